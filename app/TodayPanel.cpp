#include "app/TodayPanel.h"

#include <QAccessibleWidget>
#include <QDate>
#include <QFontMetrics>
#include <QTime>
#include <algorithm>

#include "app/Layout.h"
#include "calendar/CnCalendar.h"
#include "calendar/DayFacts.h"
#include "calendar/Names.h"
#include "days/UserDayCalendar.h"
#include "holidays/HolidayCalendar.h"
#include "platform/Button.h"
#include "platform/Clock.h"
#include "platform/Font.h"
#include "platform/FormatDateTime.h"
#include "platform/Label.h"
#include "platform/LinkLabel.h"
#include "platform/UiLanguage.h"

namespace {

const char* const ProjectAddress = "https://github.com/qorvane/yuelin";

constexpr int RowHeight = 19;  // every label of the panel
constexpr int FirstTop = 18;   // the first row, under the title
constexpr int CaptionGap = 1;  // a caption ends in its colon or, in English, in a space
constexpr int FieldGap = 8;    // between a value and the next caption
constexpr int Margin = 2;      // inside the border
constexpr int BottomTop = 238;  // the line of the user's days, along the bottom beside the link
constexpr int LayoutWidth = 338;  // the panel's width in the window's layout

QString Q(const std::string& Text) { return QString::fromStdString(Text); }

bool IsIdeograph(QChar C) { return C.unicode() >= 0x2E80 && C.unicode() <= 0x9FFF; }

// A calendar word of the English table without the pinyin beside its
// characters: "丙午 (bǐngwǔ), Horse" -> "丙午, Horse", "胃 (wèi) / 胃土雉 (wèitǔzhì)"
// -> "胃 / 胃土雉". Brackets after anything else stay: "Day off (National Day)".
QString WithoutPinyin(const QString& Text) {
    QString shown;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        if (Text[i] == u' ' && i > 0 && IsIdeograph(Text[i - 1]) && Text.mid(i + 1, 1) == u"(") {
            const qsizetype close = Text.indexOf(u')', i + 2);
            if (close > 0) {
                i = close;
                continue;
            }
        }
        shown += Text[i];
    }
    return shown;
}

// Shows a value: Shown on the panel (Arrange cuts it where it would not fit),
// Whole in its tooltip where the two differ, and to screen readers under
// its caption. True when the panel must be laid out again: the value was cut
// to fit, or its width changed. A new value as wide as a whole one before it
// (the clock's next second: its digits share one advance) leaves every
// place as it was; a value shown already is not touched at all.
bool Show(TLabel* Label, const QString& Whole, const QString& Shown, const QString& Caption) {
    if (Label->property("shown").toString() == Shown && Label->property("whole").toString() == Whole &&
        Label->accessibleName() == Caption + Whole)
        return false;
    const bool wasCut = Label->Caption() != Label->property("shown").toString();
    const int width = Label->width();
    Label->setProperty("shown", Shown);
    Label->setProperty("whole", Whole);
    Label->SetCaption(Shown);
    Label->setToolTip(Shown == Whole ? QString() : Whole);
    Label->setAccessibleName(Caption + Whole);
    return wasCut || Label->width() != width;
}

// A value shown (Show) within Room pixels: cut where it is longer, and whole
// in its tooltip then.
void FitInto(TLabel* Label, int Room) {
    const QString shown = Label->property("shown").toString();
    const QString whole = Label->property("whole").toString();
    const QFontMetrics metrics = Label->fontMetrics();
    const bool fits = metrics.horizontalAdvance(shown) <= Room;
    Label->SetCaption(fits ? shown : metrics.elidedText(shown, Qt::ElideRight, Room));
    Label->setToolTip(fits && shown == whole ? QString() : whole);
}

// The panel as screen readers see it: its values and the link, not the
// captions, which each value's name already begins with.
class TPanelAccessible : public QAccessibleWidget {
public:
    explicit TPanelAccessible(TTodayPanel* Panel) : QAccessibleWidget(Panel, QAccessible::Grouping) {}

    TTodayPanel* Panel() const { return static_cast<TTodayPanel*>(widget()); }
    QString text(QAccessible::Text T) const override {
        if (T == QAccessible::Name) return Panel()->title();
        return QAccessibleWidget::text(T);
    }
    int childCount() const override { return static_cast<int>(Panel()->SpokenChildren().size()); }
    QAccessibleInterface* child(int Index) const override {
        const std::vector<QWidget*> children = Panel()->SpokenChildren();
        if (Index < 0 || Index >= static_cast<int>(children.size())) return nullptr;
        return QAccessible::queryAccessibleInterface(children[static_cast<std::size_t>(Index)]);
    }
    int indexOfChild(const QAccessibleInterface* Child) const override {
        const std::vector<QWidget*> children = Panel()->SpokenChildren();
        for (std::size_t i = 0; i < children.size(); ++i)
            if (Child && Child->object() == children[i]) return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* childAt(int X, int Y) const override {
        for (QWidget* w : Panel()->SpokenChildren())
            if (w->isVisible() && QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).contains(X, Y))
                return QAccessible::queryAccessibleInterface(w);
        return nullptr;
    }
};

QAccessibleInterface* PanelFactory(const QString& ClassName, QObject* Object) {
    if (ClassName == QLatin1String("TTodayPanel"))
        if (auto* panel = qobject_cast<TTodayPanel*>(Object)) return new TPanelAccessible(panel);
    return nullptr;
}

}  // namespace

TTodayPanel::TTodayPanel(QWidget* Parent) : QGroupBox(Parent) {
    static const bool accessible = (QAccessible::installFactory(&PanelFactory), true);
    (void)accessible;
    setObjectName(QStringLiteral("GroupBox1"));
    // The font before the title and the labels, which are measured in it.
    setFont(CharacterHeightFont(Tahoma, 16));
    setTitle(tr("今天"));
    CreateLabels();
}

void TTodayPanel::CreateLabels() {
    constexpr int H = RowHeight;
    const auto caption = [this](const char* Name, const QString& Text, int Left, int Top, int Width) {
        return MakeLabel(this, Name, Text, Left, Top, Width, H);
    };
    const auto value = [this](const char* Name, int Left, int Top) { return MakeLabel(this, Name, {}, Left, Top, 32, H); };
    TLabel* solar = caption("bsSkinStdLabel33", tr("陽曆："), 8, 18, 48);
    solarDateValue = value("bsSkinStdLabel24", 62, 18);
    TLabel* lunar = caption("bsSkinStdLabel19", tr("陰曆："), 8, 43, 48);
    lunarDateValue = value("bsSkinStdLabel23", 62, 43);
    TLabel* year = caption("bsSkinStdLabel27", tr("年："), 24, 68, 32);
    yearGanZhiValue = value("bsSkinStdLabel22", 62, 68);
    TLabel* month = caption("bsSkinStdLabel26", tr("月："), 126, 68, 32);
    monthGanZhiValue = value("bsSkinStdLabel21", 164, 68);
    TLabel* day = caption("bsSkinStdLabel25", tr("日："), 211, 70, 32);
    dayGanZhiValue = value("bsSkinStdLabel20", 249, 70);
    TLabel* hour = caption("bsSkinStdLabel11", tr("時："), 24, 93, 32);
    hourGanZhiValue = value("bsSkinStdLabel17", 62, 93);
    clockValue = value("bsSkinStdLabel18", 142, 95);
    TLabel* sign = caption("bsSkinStdLabel32", tr("星座："), 8, 114, 48);
    zodiacSignValue = value("bsSkinStdLabel34", 62, 114);
    TLabel* mansion = caption("bsSkinStdLabel31", tr("二十八宿："), 8, 139, 80);
    mansionValue = value("bsSkinStdLabel35", 89, 139);
    TLabel* naYin = caption("bsSkinStdLabel30", tr("納音五行："), 8, 165, 80);
    naYinValue = value("bsSkinStdLabel36", 89, 168);
    TLabel* term = caption("bsSkinStdLabel29", tr("本日節氣："), 8, 190, 80);
    solarTermValue = value("bsSkinStdLabel37", 89, 193);
    TLabel* fetusGod = caption("bsSkinStdLabel28", tr("每日胎神："), 8, 215, 80);
    fetusGodValue = value("bsSkinStdLabel38", 89, 215);
    // Right of the sign of the zodiac, under the clock.
    workdayCaption = caption("WorkdayCaption", tr("作息："), 142, 114, 48);
    workdayValue = value("WorkdayValue", 190, 114);
    workdayCaption->hide();
    workdayValue->hide();

    link = Named(new TLinkLabel(this), "bsSkinLinkLabel1");
    QFont linkFont = CellHeightFont(Arial, 14);
    linkFont.setUnderline(true);
    link->setFont(linkFont);
    link->SetAutoSize(false);
    link->setGeometry(236, 235, 102, 25);
    link->setAlignment(Qt::AlignCenter);
    link->SetCaption(QStringLiteral("Qorvane Blog"));
    link->SetUrl(QUrl(QString::fromLatin1(ProjectAddress)));
    link->SetGlowSize(7);

    // The button of the user's days on the border's top right, across from
    // the title, as wide as its caption; the line about them along the
    // bottom, left of the link and in its face.
    ownDaysButton = Named(new TButton(tr("我的日子"), this), "OwnDaysButton");
    ownDaysButton->setFont(CellHeightFont(Arial, 14));
    const int buttonWidth = ownDaysButton->fontMetrics().horizontalAdvance(ownDaysButton->text()) + 12;
    ownDaysButton->setGeometry(LayoutWidth - 8 - buttonWidth, 0, buttonWidth, FirstTop);
    ownDaysValue = MakeLabel(this, "OwnDaysValue", {}, 8, BottomTop, 32, H);
    ownDaysValue->setFont(CellHeightFont(Arial, 14));
    ownDaysValue->hide();

    const auto field = [](TLabel* Caption, TLabel* Value) {
        return TField{Caption, Value, Caption ? Caption->x() : 0, Value->x(), Caption ? Caption->y() : Value->y(),
                      Value->y()};
    };
    rows = {
        {field(solar, solarDateValue)},
        {field(lunar, lunarDateValue)},
        {field(year, yearGanZhiValue), field(month, monthGanZhiValue), field(day, dayGanZhiValue)},
        {field(hour, hourGanZhiValue), field(nullptr, clockValue)},
        {field(sign, zodiacSignValue), field(workdayCaption, workdayValue)},
        {field(mansion, mansionValue)},
        {field(naYin, naYinValue)},
        {field(term, solarTermValue)},
        {field(fetusGod, fetusGodValue)},
    };
}

std::vector<QWidget*> TTodayPanel::SpokenChildren() const {
    std::vector<QWidget*> children;
    for (const auto& row : rows)
        for (const TField& f : row) children.push_back(f.Value);
    children.push_back(link);
    children.push_back(ownDaysValue);
    children.push_back(ownDaysButton);
    return children;
}

bool TTodayPanel::Refresh() {
    const TDateTime now = Now();
    int y, m, d;
    DecodeDate(now, y, m, d);
    today.Year = static_cast<quint16>(y);
    today.Month = static_cast<quint16>(m);
    today.Day = static_cast<quint16>(d);

    const TDateTime time = TimeOfDay();
    int hour, minute, second, millisecond;
    DecodeTime(time, hour, minute, second, millisecond);
    today.Hour = static_cast<quint16>(hour);

    const QLocale locale = UiLocale();
    const TNames& names = UiNames();
    const bool traditional = names.Language() == TLanguage::Traditional;
    // What English has no word for, it writes with its pinyin (Names.h): the
    // panel has room for the characters, the tooltip and the name for both.
    // Whether the panel must be laid out again (Show).
    bool relayout = false;
    const auto word = [&](TLabel* Label, const std::string& Text, const char* Caption) {
        const QString whole = Q(Text);
        relayout |=
            Show(Label, whole, names.Language() == TLanguage::English ? WithoutPinyin(whole) : whole, tr(Caption));
    };
    // The layout's own date and clock in Traditional Chinese, with the desktop's
    // names of months and weekdays; the language's in the others.
    //: The today panel's date, a QLocale date format.
    const QString date = traditional ? Q(FormatDateTime("dd-mmmm-yyyy (dddd)", now))
                                     : locale.toString(QDate(y, m, d), tr("dd-MMMM-yyyy (dddd)"));
    relayout |= Show(solarDateValue, date, date, tr("陽曆："));
    //: The today panel's clock, a QLocale time format: 24 hours, then 12 with the half of the day.
    const QString clock = traditional ? Q(FormatDateTime("hh:nn:ss (h:nn:ss am/pm)", time))
                                      : locale.toString(QTime(hour, minute, second), tr("HH:mm:ss (h:mm:ss ap)"));
    relayout |= Show(clockValue, clock, clock, tr("時間："));
    word(hourGanZhiValue, names.GanZhi(HourGanZhiOf(y, m, d, hour)), QT_TR_NOOP("時："));

    // The day's facts and texts change at midnight, not with every tick.
    const TCivilDate civil{y, m, d};
    const bool newDay = !shownDay || *shownDay != civil;
    if (newDay) {
        shownDay = civil;
        facts = DayFactsOf(civil, TFactsDetail::Report);
        const TDayFacts& f = facts;
        const TDaySigns signs = f.Signs.value_or(TDaySigns{});

        // A date outside the lunar range keeps the last lunar date, and its label.
        TLunarToday& L = lunarToday;
        if (f.Lunar) {
            L = {f.Lunar->Year, f.Lunar->Month, f.Lunar->Day, f.Lunar->IsLeap};
            //: The lunar date: %1 the year's number, %2 the month's, %3 the day's name (初一, 1st day).
            const QString lunar = (L.IsLeapMonth ? tr("%1 年閏 %2 月 %3") : tr("%1 年 %2 月 %3"))
                                      .arg(L.Year)
                                      .arg(L.Month)
                                      .arg(Q(names.LunarDay(L.Day)));
            Show(lunarDateValue, lunar, lunar, tr("陰曆："));
        }
        word(yearGanZhiValue, names.GanZhiAndAnimal(f.YearGanZhi, ShengXiaoOfYear(L.Year)), QT_TR_NOOP("年："));
        word(monthGanZhiValue, names.GanZhi(f.MonthGanZhi), QT_TR_NOOP("月："));
        word(dayGanZhiValue, names.GanZhi(f.DayGanZhi), QT_TR_NOOP("日："));
        word(zodiacSignValue, names.Sign(signs.Sign), QT_TR_NOOP("星座："));
        word(mansionValue, names.Mansion(signs.Mansion) + " / " + names.MansionFull(signs.Mansion),
             QT_TR_NOOP("二十八宿："));
        word(naYinValue, names.Element(signs.NaYin), QT_TR_NOOP("納音五行："));
        word(solarTermValue, f.Term ? names.Term(f.Term->Term) : std::string(), QT_TR_NOOP("本日節氣："));
        word(fetusGodValue, names.FetusGod(f.DayGanZhi), QT_TR_NOOP("每日胎神："));
        ShowWorkday(civil);
        ShowOwnDays(civil);
    }
    if (newDay || relayout) Arrange();
    return newDay;
}

void TTodayPanel::SetHolidays(std::shared_ptr<const THolidayCalendar> Holidays) {
    holidays = std::move(Holidays);
    if (shownDay) {
        ShowWorkday(*shownDay);
        Arrange();
    }
}

void TTodayPanel::SetOwnDays(std::shared_ptr<const TUserDayCalendar> Days, const QString& Brief,
                             const QString& Problem) {
    ownDays = std::move(Days);
    ownDaysBrief = Brief;
    ownDaysProblem = Problem;
    if (shownDay) {
        ShowOwnDays(*shownDay);
        Arrange();
    }
}

void TTodayPanel::ShowOwnDays(const TCivilDate& Date) {
    // Today's facts name today's own days, as a cell's do (the tray's tooltip).
    facts.OwnDays = ownDays ? ownDays->OwnDaysOn(Date) : std::vector<TOwnDay>{};
    QString text;
    if (!ownDaysBrief.isEmpty()) {
        text = ownDaysBrief;
    } else if (ownDays && !ownDays->Empty()) {
        const TNames& names = UiNames();
        const QString separator = Q(names.ListSeparator());
        QStringList today, next;
        int nextAhead = -1;
        for (const TDayNotice& notice : ownDays->Upcoming(Date, 30)) {
            const QString name = Q(ownDays->Days()[notice.Index].Name);
            if (notice.DaysAhead == 0)
                today << name;
            else if (nextAhead < 0 || notice.DaysAhead == nextAhead)
                nextAhead = notice.DaysAhead, next << name;
        }
        // The words the reminders say too.
        QStringList parts;
        if (!today.isEmpty()) parts << Q(names.DaysAheadText(today.join(separator).toStdString(), 0));
        if (nextAhead > 0) parts << Q(names.DaysAheadText(next.join(separator).toStdString(), nextAhead));
        //: Between today's own days and the next ones.
        text = parts.join(tr("；"));
    }
    ownDaysValue->setVisible(!text.isEmpty());
    Show(ownDaysValue, ownDaysProblem.isEmpty() ? text : ownDaysProblem, text, {});
}

void TTodayPanel::ShowWorkday(const TCivilDate& Date) {
    // No schedule at all (a region without data, or marks turned off): no row.
    const bool any = holidays && !holidays->Empty();
    workdayCaption->setVisible(any);
    workdayValue->setVisible(any);
    if (!any) {
        facts.Holiday = {};
        Show(workdayValue, {}, {}, tr("作息："));
        return;
    }
    const TNames& names = UiNames();
    const THolidayStatus status = holidays->StatusOf(Date);
    facts.Holiday = status;
    QString text;
    switch (status.Day) {
    case THolidayDay::Unknown:
        text = Q(names.NoSchedule());
        break;
    case THolidayDay::Ordinary:
        text = Q(IsWeekdayByRule(Date) ? names.WorkingDay() : names.DayOff());
        break;
    case THolidayDay::Off: {
        const std::string& holiday = names.HolidayOf(status);
        //: A day off and its holiday.
        text = holiday.empty() ? Q(names.DayOff()) : tr("%1 (%2)").arg(Q(names.DayOff()), Q(holiday));
        break;
    }
    case THolidayDay::Work:
        //: A working day (%1) that makes up for a day off (%2).
        text = tr("%1 (%2)", "make-up").arg(Q(names.WorkingDay()), Q(names.MakeUpWorkday()));
        break;
    }
    Show(workdayValue, text, text, tr("作息："));
}

void TTodayPanel::Arrange() {
    const int right = width() - Margin;
    // Each field's place on its line: left to right where the layout has
    // them, pushed right by what comes before, and on a line of its own
    // (from the row's first caption, closed up) when it would cross the
    // right edge.
    struct TPlaced {
        const TField* Field;
        int CaptionX, ValueX;
    };
    std::vector<std::vector<TPlaced>> lines;
    bool designed = true;  // every field on its row
    for (const auto& row : rows) {
        const int start = row.front().Caption ? row.front().CaptionLeft : row.front().ValueLeft;
        bool wrapped = false;
        lines.emplace_back();
        int cursor = 0;
        for (const TField& f : row) {
            if (!f.Value->isVisibleTo(this)) continue;
            const int captionWidth = f.Caption ? f.Caption->width() : 0;
            const int valueWidth = f.Value->fontMetrics().horizontalAdvance(f.Value->property("shown").toString());
            const auto place = [&](int From, bool AsLaidOut) {
                const int cx = AsLaidOut && f.Caption ? std::max(f.CaptionLeft, From) : From;
                const int vx = f.Caption ? cx + captionWidth + CaptionGap : cx;
                return TPlaced{&f, cx, AsLaidOut ? std::max(vx, f.ValueLeft) : vx};
            };
            const bool first = lines.back().empty();
            TPlaced p = place(first ? 0 : cursor + FieldGap, !wrapped);
            if (!first && p.ValueX + valueWidth > right) {
                lines.emplace_back();
                wrapped = true;
                designed = false;
                p = place(start, false);
            }
            lines.back().push_back(p);
            cursor = p.ValueX + valueWidth;
        }
    }
    // The layout's rows where every field kept its row; else lines as close
    // as they need to be: the height above the bottom line (the link and the
    // user's days) shared out.
    const int count = static_cast<int>(lines.size());
    const int bottom = link->y();
    const int pitch = designed || count < 2 ? 25 : std::min(25, (bottom - RowHeight - FirstTop) / (count - 1));
    for (int i = 0; i < count; ++i) {
        for (const TPlaced& p : lines[static_cast<std::size_t>(i)]) {
            const TField& f = *p.Field;
            if (f.Caption) f.Caption->move(p.CaptionX, designed ? f.Top : FirstTop + i * pitch);
            f.Value->move(p.ValueX, designed ? f.ValueTop : FirstTop + i * pitch);
            FitInto(f.Value, right - p.ValueX);
        }
    }
    // The line of the user's days ends where the link begins.
    FitInto(ownDaysValue, link->x() - FieldGap - ownDaysValue->x());
}
