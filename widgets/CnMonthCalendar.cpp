// The control's model: construction, properties, date fields and geometry.
#include "widgets/CnMonthCalendar.h"

#include <QDate>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QShowEvent>
#include <algorithm>
#include <cmath>
#include <utility>

#include "calendar/CnCalendar.h"
#include "calendar/DayTexts.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/FormatDateTime.h"
#include "platform/UiLanguage.h"
#include "widgets/CnMonthCalendarAccessible.h"
#include "widgets/NavigationLabel.h"

namespace {

// Nearest integer, halves to the even neighbour (10.5 -> 10, 11.5 -> 12).
int RoundHalfEven(double X) {
    double f = std::floor(X);
    const double rest = X - f;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(f, 2.0) != 0.0)) f += 1.0;
    return static_cast<int>(f);
}

QString FormatQ(const char* Pattern, TDateTime Moment) {
    return QString::fromStdString(FormatDateTime(Pattern, Moment));
}

QString Q(const std::string& Text) { return QString::fromStdString(Text); }

int BottomOf(const QRect& R) { return R.y() + R.height(); }

}  // namespace

TCnMonthCalendar::TCnMonthCalendar(QWidget* Parent) : QWidget(Parent) {
    InstallCnMonthCalendarAccessibility();
    // Every pixel is painted here; the repaints of single cells must not be
    // erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);  // OnMouseMove sees moves without a button too

    FLanguage = UiLanguage();
    FDate = Today();
    FViewDate = FDate;
    FToday = FDate;
    FCalColors = new TCnCalColors(this);
    FCalColors->OnChange = [this] { CalColorsChanged(); };
    UpdateDateFields();
    resize(360, 240);
    setFont(QFont(QStringLiteral("宋体"), 9));
    // Tab reaches the control; a mouse press focuses it explicitly (MouseDown),
    // so that a press on a navigation label leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    FShowGanZhi = false;

    FLabelFont = QFont(font().family());
    FLabelFont.setPointSize(12);
    FLabelFont.setBold(true);
    const struct {
        TNavigationLabel*& Label;
        const char* Name;
        const char* Caption;
        void (TCnMonthCalendar::*Step)();
        const char* Spoken;  // what a screen reader calls it
    } labels[] = {
        {lblPrevMonth, "lblPrevMonth", "<", &TCnMonthCalendar::PriorMonth, QT_TR_NOOP("上個月")},
        {lblNextMonth, "lblNextMonth", ">", &TCnMonthCalendar::NextMonth, QT_TR_NOOP("下個月")},
        {lblPrevYear, "lblPrevYear", "<<", &TCnMonthCalendar::PriorYear, QT_TR_NOOP("上一年")},
        {lblNextYear, "lblNextYear", ">>", &TCnMonthCalendar::NextYear, QT_TR_NOOP("下一年")},
    };
    for (const auto& l : labels) {
        l.Label = new TNavigationLabel(QString(), this);
        l.Label->setObjectName(QLatin1String(l.Name));
        l.Label->setAccessibleName(tr(l.Spoken));
        l.Label->hide();
        l.Label->move(10, 20);
        // Its look and size come with the layout (StyleLabels).
        l.Label->setText(QLatin1String(l.Caption));
        const auto step = l.Step;
        l.Label->OnClick = [this, step] { GuardHandler([this, step] { (this->*step)(); }); };
    }
}

TCnMonthCalendar::~TCnMonthCalendar() {
    delete FCalColors;
    // The labels are children and go with the widget.
}

QColor TCnMonthCalendar::DrawColor(TColor Color) const { return ColorToQColor(Color, palette()); }

void TCnMonthCalendar::CalColorsChanged() {
    StyleLabels();
    if (FCreated) update();
}

void TCnMonthCalendar::SetCalColors(const TCnCalColors* Value) {
    if (Value == FCalColors) return;
    FCalColors->Assign(Value);
    StyleLabels();  // the labels are widgets of their own: they repaint themselves
}

void TCnMonthCalendar::changeEvent(QEvent* Event) {
    QWidget::changeEvent(Event);
    // System colours are palette roles: a new palette is new colours.
    if (Event->type() == QEvent::PaletteChange) {
        StyleLabels();
        update();
    }
}

void TCnMonthCalendar::SetCalStyle(TCnCalStyle Value) {
    if (Value == FCalStyle) return;
    const TCnCalMode before = Mode();
    FCalStyle = Value;
    if (Value != csNone) FTextStyle = Value;
    CalcLayout();
    update();
    ModeSet(before);
}

QLocale TCnMonthCalendar::Locale() const { return LocaleOf(FLanguage); }

void TCnMonthCalendar::SetShowGanZhi(bool Value) {
    if (Value == FShowGanZhi) return;
    const TCnCalMode before = Mode();
    FShowGanZhi = Value;
    update();
    ModeSet(before);
}

void TCnMonthCalendar::SetShowMonthButton(bool Value) {
    FShowMonthButton = Value;
    lblPrevMonth->setVisible(Value);
    lblNextMonth->setVisible(Value);
}

void TCnMonthCalendar::SetShowYearButton(bool Value) {
    FShowYearButton = Value;
    lblNextYear->setVisible(Value);
    lblPrevYear->setVisible(Value);
}

void TCnMonthCalendar::UpdateDateFields() {
    int y, m, d;
    DecodeDate(FDate, y, m, d);
    FYear = static_cast<quint16>(y);
    FMonth = static_cast<quint16>(m);
    FDay = static_cast<quint16>(d);
    const TDate first = EncodeDate(y, m, 1);
    int w = DayOfWeek(first);
    if (w == 1) w = 8;  // a month that begins on a Sunday shows the whole week before
    FFirstDate = first + 1 - w;
}

// --- The cell model ------------------------------------------------------

QRect TCnMonthCalendar::CellRect(int N) const {
    if (N < 0 || N >= CellCount) return {};
    return QRect(FDaysRect.x() + FCellWidth * (N % ColumnCount), FDaysRect.y() + FCellHeight * (N / ColumnCount),
                 FCellWidth, FCellHeight);
}

int TCnMonthCalendar::CellIndexAt(const QPoint& P) const {
    // Left and top edges inside, right and bottom outside; an empty grid has no inside.
    if (!FDaysRect.contains(P)) return -1;
    const int c = (P.x() - FDaysRect.x()) / FCellWidth;
    const int r = (P.y() - FDaysRect.y()) / FCellHeight;
    return r * ColumnCount + c;
}

int TCnMonthCalendar::CellIndexOf(TDate D) const {
    const double n = D - FFirstDate;
    return n >= 0 && n < CellCount && n == std::floor(n) ? static_cast<int>(n) : -1;
}

bool TCnMonthCalendar::CellShowsDay(int N) const {
    const TDate D = CellDate(N);
    return N >= 0 && N < CellCount && D >= MinDateDays && D <= MaxDateDays;
}

QString TCnMonthCalendar::CellDescription(int N, const QString& Separator) const {
    if (!CellShowsDay(N)) return {};
    int y, m, d;
    DecodeDate(CellDate(N), y, m, d);
    TDayFacts facts = DayFactsOf({y, m, d});
    facts.Holiday = HolidayStatusOf(CellDate(N));
    facts.OwnDays = OwnDaysOf(CellDate(N));
    return Q(DayDescription(facts, Names(), Separator.toStdString()));
}

// --- The schedule of days off -------------------------------------------

void TCnMonthCalendar::SetHolidayLookup(THolidayLookup Lookup) {
    FHolidayLookup = std::move(Lookup);
    if (FCreated) update(FDaysRect);
}

THolidayStatus TCnMonthCalendar::HolidayStatusOf(TDate D) const {
    int y, m, d;
    if (!FHolidayLookup || !DecodeDate(D, y, m, d)) return {};
    return FHolidayLookup({y, m, d});
}

QRect TCnMonthCalendar::BadgeRect(int N) const {
    const QRect cell = CellRect(N);
    if (cell.isEmpty() || FBadgeSize <= 0) return {};
    // Inside the outline of today, on the corner of the focus frame: away
    // from the day number as far as it can be.
    constexpr int inset = 1;
    const int x = FCalStyle == csRight ? cell.x() + inset : cell.x() + cell.width() - inset - FBadgeWidth;
    return QRect(x, cell.y() + inset, FBadgeWidth, FBadgeSize);
}

// --- The user's own days ------------------------------------------------

void TCnMonthCalendar::SetOwnDayLookup(TOwnDayLookup Lookup) {
    FOwnDayLookup = std::move(Lookup);
    FOwnDayCellsFirst.reset();
    if (FCreated) update(FDaysRect);
}

std::vector<TOwnDay> TCnMonthCalendar::OwnDaysOf(TDate D) const {
    int y, m, d;
    if (!FOwnDayLookup || !DecodeDate(D, y, m, d)) return {};
    return FOwnDayLookup({y, m, d});
}

const std::bitset<TCnMonthCalendar::CellCount>& TCnMonthCalendar::OwnDayCells() const {
    if (FOwnDayCellsFirst != FFirstDate) {
        FOwnDayCells.reset();
        if (FOwnDayLookup)
            for (int n = 0; n < CellCount; ++n) FOwnDayCells[n] = !OwnDaysOf(CellDate(n)).empty();
        FOwnDayCellsFirst = FFirstDate;
    }
    return FOwnDayCells;
}

bool TCnMonthCalendar::CellHasOwnDay(int N) const { return N >= 0 && N < CellCount && OwnDayCells()[N]; }

QRect TCnMonthCalendar::OwnDayMarkRect(int N) const {
    const QRect cell = CellRect(N);
    if (cell.isEmpty() || FOwnDayMarkSize <= 0) return {};
    // Inside the outline of today, in the corner across from the badge: in
    // csBottom and csNone the day number stands centred below it (the short
    // text, an English one as wide as the cell, fills the bottom), in
    // csRight it stands centred on the cell's height above it.
    constexpr int inset = 1;
    const int y = FCalStyle == csRight ? cell.y() + cell.height() - inset - FOwnDayMarkSize : cell.y() + inset;
    return QRect(cell.x() + inset, y, FOwnDayMarkSize, FOwnDayMarkSize);
}

QString TCnMonthCalendar::TitleText() const {
    if (FShowGanZhi) {
        const TCnGanZhiDate g = GetGanZhi(FDate);
        return Q(Names().GanZhiYearAndMonth(g.Year, g.Month));
    }
    //: The month calendar's title: a QLocale date format of the month shown.
    return Locale().toString(QDate(FYear, FMonth, 1), tr("yyyy年M月"));
}

int TCnMonthCalendar::ColumnWeekday(int Column) const {
    // The days of a column are a week apart: one before 1 January 0001 (a
    // blank cell) has the weekday of the day under it.
    const TDate day = FFirstDate + Column;
    return WeekdayOfDateTime(day < MinDateDays ? day + 7 : day);
}

QString TCnMonthCalendar::WeekdayName(int Column) const { return Q(Names().Weekday(ColumnWeekday(Column))); }

QFont TCnMonthCalendar::SizedFont(int PointSize, bool Bold) const {
    QFont f = font();
    f.setPointSize(PointSize > 0 ? PointSize : 1);
    f.setBold(Bold);
    return f;
}

QFont TCnMonthCalendar::TextFont(int PointSize, bool Bold) const {
    QFont f = SizedFont(PointSize, Bold);
    if (FLanguage == TLanguage::English) f.setFamilies({LatinFace, f.family()});
    return f;
}

int TCnMonthCalendar::FitFontSize(const QString& Text, int MaxWidth, int MaxHeight, bool Latin) const {
    QFont f = font();
    if (Latin) f.setFamilies({LatinFace, f.family()});
    // A text grows with its size, so the answer lies between the largest size
    // seen to fit and the smallest seen not to. Each size measured is a font
    // loaded, so the next one tried is where the text's measures at the last
    // one, scaled, put the edge: two or three sizes instead of one for every
    // point up to the answer.
    constexpr int Least = 4, Most = 72;
    int fits = Least, overflows = Most + 1;  // 4 is the answer when 5 does not fit
    int size = std::clamp(MaxHeight * 2 / 3, Least + 1, Most);
    while (overflows - fits > 1) {
        f.setPointSize(size);
        const QFontMetrics fm(f, this);
        const int width = fm.horizontalAdvance(Text), height = fm.height();
        const bool fit = width <= MaxWidth && height <= MaxHeight;
        (fit ? fits : overflows) = size;
        double scale = height > 0 ? double(MaxHeight) / height : 1.0;
        if (width > 0) scale = std::min(scale, double(MaxWidth) / width);
        size = std::clamp(static_cast<int>(std::floor(size * scale)), fits + 1, overflows - 1);
    }
    return fits;
}

void TCnMonthCalendar::CalcLayout() {
    FCellWidth = width() / 7;
    FCellHeight = height() / 8;
    FTitleRect = QRect(0, 0, width(), FCellHeight);

    FTitleTextSize =
        FitFontSize(FormatQ("yyyy年mm月", FDate), FTitleRect.width(), RoundHalfEven(0.8 * FTitleRect.height()));
    LBTextSize = RoundHalfEven(0.8 * FTitleTextSize);
    FWeekTextSize = FitFontSize(FormatQ("ddd", FDate), RoundHalfEven(1.2 * FCellWidth), FCellHeight);
    if (FLanguage == TLanguage::English) {
        // English names are wider than one ideograph: the widest stays inside
        // its column, with room to tell it from the next.
        const TNames& names = Names();
        for (int w = 0; w < 7; ++w)
            FWeekTextSize =
                std::min(FWeekTextSize, FitFontSize(Q(names.Weekday(w)), FCellWidth - 8, FCellHeight, true));
    }

    // The samples only measure: the widest day number and a one- or
    // two-character lunar text.
    const QString dd = FormatQ("dd", FDate);
    switch (FCalStyle) {
    case csNone:
        FDaySize = FitFontSize(dd, FCellWidth, FCellHeight);
        break;
    case csRight:
        FDaySize = FitFontSize(dd, (FCellWidth / 3) * 2, FCellHeight);
        FLunarDaySize = FitFontSize(QStringLiteral("九"), FCellWidth / 3, FCellHeight / 2);
        break;
    case csBottom:
        FDaySize = FitFontSize(dd, FCellWidth, (FCellHeight / 5) * 3);
        FLunarDaySize = FitFontSize(QStringLiteral("九九"), FCellWidth, (FCellHeight / 5) * 2);
        break;
    }

    // The badge of a day off: about a third of the cell's shorter side, its
    // character as large as fits with a pixel of margin.
    FBadgeSize = std::max(8, RoundHalfEven(0.33 * std::min(FCellWidth, FCellHeight)));
    FBadgeTextSize = FitFontSize(QStringLiteral("休"), FBadgeSize - 2, FBadgeSize + FBadgeSize / 3);
    // A word takes the badge's height and as much width as it needs.
    const QFontMetrics badge(TextFont(FBadgeTextSize), this);
    FBadgeWidth = FBadgeSize;
    for (const std::string& word : {Names().OffBadge(), Names().WorkBadge()})
        FBadgeWidth = std::max(FBadgeWidth, badge.horizontalAdvance(Q(word)) + 2);
    // The mark of an own day: smaller than the badge, big enough to see.
    FOwnDayMarkSize = std::max(5, RoundHalfEven(0.22 * std::min(FCellWidth, FCellHeight)));

    FWeekRect = QRect(0, BottomOf(FTitleRect), 7 * FCellWidth, FCellHeight);
    FDaysRect = QRect(0, BottomOf(FWeekRect), 7 * FCellWidth, 6 * FCellHeight);

    StyleLabels();
    PlaceLabels();
}

void TCnMonthCalendar::StyleLabels() {
    if (LBTextSize <= 0) return;  // no layout yet
    QFont f = FLabelFont;
    f.setPointSize(LBTextSize);
    const QColor c = DrawColor(FCalColors->TitleTextColor());
    for (TNavigationLabel* l : {lblPrevMonth, lblNextMonth, lblPrevYear, lblNextYear}) l->SetLook(f, c);
}

void TCnMonthCalendar::PlaceLabels() {
    const int T = BottomOf(FTitleRect);
    const int W = FTitleRect.x() + FTitleRect.width();
    const int S = RoundHalfEven(1.2 * LBTextSize);
    lblPrevMonth->move(40, RoundHalfEven((T - lblPrevMonth->height()) / 2.0));
    lblNextMonth->move(W - 30 - S, lblPrevMonth->y());
    lblPrevYear->move(10, RoundHalfEven((T - lblPrevYear->height()) / 2.0));
    lblNextYear->move(W - 10 - S, lblPrevYear->y());
}

void TCnMonthCalendar::CreateWnd() {
    FCreated = true;
    CalcLayout();
}

void TCnMonthCalendar::Resize() { CalcLayout(); }

void TCnMonthCalendar::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    // Qt sends the first resize just before the control is first shown or
    // rendered: that is when it gets its layout.
    if (!FCreated)
        CreateWnd();
    else
        Resize();
}

void TCnMonthCalendar::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    if (!FCreated) CreateWnd();
}
