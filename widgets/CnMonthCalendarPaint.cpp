// The control's painting, and the texts a cell shows.
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>
#include <cmath>

#include "calendar/CnCalendar.h"
#include "calendar/DayTexts.h"
#include "calendar/Names.h"
#include "widgets/CnMonthCalendar.h"

namespace {

// The digits of lunar names; index 0 is 日 and never stands for a zero.
const char* const LunarDigits[11] = {"日", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};

QString Digit(int I) { return I >= 0 && I <= 10 ? QString::fromUtf8(LunarDigits[I]) : QString(); }

QString Q(const std::string& Text) { return QString::fromStdString(Text); }

int BottomOf(const QRect& R) { return R.y() + R.height(); }
int RightOf(const QRect& R) { return R.x() + R.width(); }

}  // namespace

// --- Texts ---------------------------------------------------------------

TCnLunarDate TCnMonthCalendar::ToLunar(TDate TheDate) const {
    int y, m, d;
    DecodeDate(TheDate, y, m, d);
    TCnLunarDate L;
    int ly = 0, lm = 0, ld = 0;
    bool leap = false;
    if (LunarDateOf(y, m, d, ly, lm, ld, leap))
        L = {ly, lm, ld, leap};
    else
        L = {y, 0, 0, false};
    return L;
}

TCnGanZhiDate TCnMonthCalendar::GetGanZhi(TDate TheDate) const {
    int y, m, d;
    DecodeDate(TheDate, y, m, d);
    return {YearGanZhiOf(y, m, d), MonthGanZhiOf(y, m, d), DayGanZhiOf(y, m, d)};
}

QString TCnMonthCalendar::GetJieQi(TDate TheDate) const {
    int y, m, d;
    DecodeDate(TheDate, y, m, d);
    const int term = JieQiOfDay(y, m, d);
    return term >= 0 && term < 24 ? Q(JieQiTexts[term]) : QString();
}

QString TCnMonthCalendar::FormatLunarDay(int Day) const { return Q(LunarDayText(Day)); }

QString TCnMonthCalendar::FormatLunarMonth(int Month, bool isLeap) const {
    // Outside 1..12 the month keeps its 月 (and 閏), with no number before it.
    if (Month < 1 || Month > 12) return isLeap ? QStringLiteral("閏月") : QStringLiteral("月");
    return Q(LunarMonthText(Month, isLeap));
}

QString TCnMonthCalendar::FormatLunarYear(int Year) const {
    // Four places, digit by digit, 零 for an empty place. Meant for 0..9999;
    // a place whose digit falls outside the table stays empty.
    const QString zero = QStringLiteral("零");
    int t = Year / 1000;
    QString s = t == 0 ? zero : Digit(t);
    Year -= 1000 * t;
    if (Year >= 100) {
        t = Year / 100;
        s += Digit(t);
        Year -= 100 * t;
    } else {
        s += zero;
    }
    if (Year >= 10) {
        t = Year / 10;
        s += Digit(t);
        Year -= 10 * t;
    } else {
        s += zero;
    }
    s += Year != 0 ? Digit(Year) : zero;
    return s + QStringLiteral("年");
}

// --- Drawing helpers ----------------------------------------------------

const TCnMonthCalendar::TPaintFonts& TCnMonthCalendar::PaintFonts() const {
    TPaintFonts& f = FFonts;
    if (f.Base != font() || f.Language != FLanguage || f.TitleSize != FTitleTextSize || f.WeekSize != FWeekTextSize ||
        f.DaySize != FDaySize || f.LunarSize != FLunarDaySize || f.BadgeSize != FBadgeTextSize) {
        f.Base = font();
        f.Language = FLanguage;
        f.TitleSize = FTitleTextSize;
        f.WeekSize = FWeekTextSize;
        f.DaySize = FDaySize;
        f.LunarSize = FLunarDaySize;
        f.BadgeSize = FBadgeTextSize;
        f.Title = TGlyphText(TextFont(FTitleTextSize, true), this);
        f.Week = TGlyphText(TextFont(FWeekTextSize), this);
        f.Day = TGlyphText(SizedFont(FDaySize), this);
        f.Lunar = TGlyphText(TextFont(FLunarDaySize), this);
        f.LunarCjk = TGlyphText(SizedFont(FLunarDaySize), this);
        // Unsmoothed: at this size the strokes of 班 would blur into the fill
        // and never reach the contrast the two colours are chosen for.
        QFont badge = TextFont(FBadgeTextSize);
        badge.setStyleStrategy(QFont::NoAntialias);
        f.Badge = TGlyphText(badge, this);
        const TNames& names = Names();
        f.OffBadge = f.Badge.Layout(Q(names.OffBadge()));
        f.WorkBadge = f.Badge.Layout(Q(names.WorkBadge()));
    }
    return f;
}

void TCnMonthCalendar::DrawAlignedText(QPainter& Canvas, const QString& Text, const QRect& Box,
                                       int Alignment) const {
    DrawAlignedText(Canvas, TGlyphText(Canvas.font()), Text, Box, Alignment);
}

void TCnMonthCalendar::DrawAlignedText(QPainter& Canvas, const TGlyphText& Font, const QString& Text,
                                       const QRect& Box, int Alignment) const {
    const TGlyphText::TLine line = Font.Layout(Text);
    int x = Box.x();
    int y = Box.y();
    if (Alignment & alHCenter)
        x += (Box.width() - line.Width) / 2;
    else if (Alignment & alRight)
        x += Box.width() - line.Width;
    if (Alignment & alVCenter)
        y += (Box.height() - Font.Height()) / 2;
    else if (Alignment & alBottom)
        y += Box.height() - Font.Height();
    Font.Draw(Canvas, line, x, y);
}

void TCnMonthCalendar::DrawLunarText(QPainter& Canvas, const QRect& Box, TDate D, const QColor* Festival) const {
    int y, m, d;
    DecodeDate(D, y, m, d);
    // Only what a cell shows is computed: not the Gan-Zhi of year and month.
    const TNames& names = Names();
    const TCellText cell = FShowGanZhi
                               ? CellTextOf(DayFactsOf({y, m, d}, TFactsDetail::GanZhiCell), TCellMode::GanZhi, names)
                               : CellTextOf(DayFactsOf({y, m, d}, TFactsDetail::Cell), TCellMode::Lunar, names);
    QString s = Q(*cell.Text);
    if (s.isEmpty()) return;
    // The pen keeps the day number's colour, but for a festival's name where one is given.
    if (Festival != nullptr && cell.Kind == TCellTextKind::Festival) Canvas.setPen(*Festival);
    // Chinese characters in an English cell take the Chinese face straight
    // away, not as the Latin face's fallback.
    const bool chinese = s.front().unicode() >= 0x2E80;
    const TGlyphText& font = chinese ? PaintFonts().LunarCjk : PaintFonts().Lunar;
    if (FLanguage == TLanguage::English && !chinese) {
        // Words, not characters two to a line: on one line, cut where the box ends.
        const int room = FCalStyle == csRight ? Box.width() - 2 : Box.width();
        if (font.Layout(s).Width > room) s = QFontMetrics(font.Font()).elidedText(s, Qt::ElideRight, room);
        if (FCalStyle == csRight)
            DrawAlignedText(Canvas, font, s, QRect(Box.x() + 2, Box.y(), room, Box.height()), alVCenter);
        else if (FCalStyle == csBottom)
            DrawAlignedText(Canvas, font, s, Box, alHCenter);
        return;
    }
    switch (FCalStyle) {
    case csRight: {
        // Two characters a line, the first line ending at the cell's middle.
        const int h = font.Height();
        const int y = FCellHeight / 2 + Box.y() - h;
        font.Draw(Canvas, font.Layout(s.left(2)), Box.x() + 2, y);
        if (s.size() > 2) font.Draw(Canvas, font.Layout(s.mid(2, 2)), Box.x() + 2, y + h);
        break;
    }
    case csBottom:
        DrawAlignedText(Canvas, font, s, Box, alHCenter);
        break;
    case csNone:
        break;
    }
}

void TCnMonthCalendar::DrawFocusFrame(QPainter& Canvas, const QRect& R) const {
    // The desktop's focus frame: every other pixel of the border inverted.
    // Each point is drawn once, so the corners are inverted once.
    if (R.width() <= 0 || R.height() <= 0) return;
    const int l = R.x(), t = R.y(), r = RightOf(R) - 1, b = BottomOf(R) - 1;
    QPolygon points;
    for (int x = l; x <= r; ++x) {
        if (((x + t) & 1) == 0) points << QPoint(x, t);
        if (b > t && ((x + b) & 1) == 0) points << QPoint(x, b);
    }
    for (int y = t + 1; y < b; ++y) {
        if (((l + y) & 1) == 0) points << QPoint(l, y);
        if (r > l && ((r + y) & 1) == 0) points << QPoint(r, y);
    }
    Canvas.save();
    Canvas.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    Canvas.setPen(QPen(QColor(255, 255, 255), 0));
    Canvas.drawPoints(points);
    Canvas.restore();
}

// --- Paint --------------------------------------------------------------

TCnMonthCalendar::TCellInks TCnMonthCalendar::CellInks() const {
    const TCnCalColors& C = *FCalColors;
    TCellInks inks{DrawColor(C.BackColor()),      DrawColor(C.TextColor()),     DrawColor(C.TrailingTextColor()),
                   DrawColor(C.SundayColor()),    DrawColor(C.SaturdayColor()), DrawColor(C.DaySelectColor()),
                   DrawColor(C.DaySelectTextColor()), DrawColor(C.FestivalColor()), DrawColor(C.OffBadgeColor()),
                   DrawColor(C.WorkBadgeColor()), DrawColor(C.OwnDayColor()), {}};
    for (int c = 0; c < ColumnCount; ++c) {
        const int weekday = ColumnWeekday(c);
        inks.Column[c] = weekday == 0 ? inks.Sunday : weekday == 6 ? inks.Saturday : inks.Text;
    }
    return inks;
}

void TCnMonthCalendar::PaintTitle(QPainter& Canvas, const TPaintFonts& Fonts) const {
    Canvas.fillRect(FTitleRect, DrawColor(FCalColors->TitleBackColor()));
    Canvas.setPen(DrawColor(FCalColors->TitleTextColor()));
    DrawAlignedText(Canvas, Fonts.Title, TitleText(), FTitleRect, alHCenter | alVCenter);
}

void TCnMonthCalendar::PaintWeekHeader(QPainter& Canvas, const TPaintFonts& Fonts) const {
    Canvas.setPen(DrawColor(FCalColors->WeekTextColor()));
    for (int i = 0; i < ColumnCount; ++i) {
        // Header cell i stands above grid column i.
        const QRect cell(FWeekRect.x() + i * FCellWidth, FWeekRect.y(), FCellWidth, FCellHeight);
        DrawAlignedText(Canvas, Fonts.Week, WeekdayName(i), cell, alHCenter | alVCenter);
    }
    // A rule under the names, 2 pixels in from the band's ends and bottom.
    const int y = BottomOf(FWeekRect) - 2;
    const int lastX = RightOf(FWeekRect) - 3;
    if (lastX >= 2) {
        Canvas.setPen(QPen(DrawColor(FCalColors->TitleBackColor()), 0));
        Canvas.drawLine(2, y, lastX, y);
    }
}

void TCnMonthCalendar::PaintCell(QPainter& Canvas, const TPaintFonts& Fonts, const TCellInks& Inks, int N) {
    const QRect R = CellRect(N);
    const int c = N % ColumnCount;
    const TDate D = CellDate(N);
    int y, m, d;
    const bool inCalendar = DecodeDate(D, y, m, d);

    QColor ink = m != FMonth ? Inks.Trailing : Inks.Column[c];
    // The focus frame goes over everything the cell shows, so that no mark hides a part of it.
    const bool focusFrame = D == FViewDate && hasFocus();
    if (D == FViewDate) {
        Canvas.fillRect(R, Inks.Select);
        ink = Inks.SelectText;
        FPaintedSelectionRect = R;
    } else {
        Canvas.fillRect(R, Inks.Back);
    }
    if (D == FToday) {
        Canvas.setPen(QPen(QColor(255, 0, 0), 0));
        Canvas.setBrush(Qt::NoBrush);
        Canvas.drawRect(R.adjusted(0, 0, -1, -1));
    }
    if (!inCalendar) {  // beyond the years 1..9999: a blank cell
        if (focusFrame) DrawFocusFrame(Canvas, R.adjusted(2, 2, -2, -2));
        return;
    }

    Canvas.setPen(ink);
    // Festivals stand out in the shown month, but not in the selected cell.
    const QColor* festival = D != FViewDate && m == FMonth ? &Inks.Festival : nullptr;
    const QString s = QString::number(d);
    switch (FCalStyle) {
    case csNone:
        DrawAlignedText(Canvas, Fonts.Day, s, R, alHCenter | alVCenter);
        break;
    case csRight: {
        const int third2 = (FCellWidth / 3) * 2;
        QRect B(R.x(), R.y(), third2, FCellHeight);
        DrawAlignedText(Canvas, Fonts.Day, s, B, alRight | alVCenter);
        B.translate(third2, 0);
        DrawLunarText(Canvas, B, D, festival);
        break;
    }
    case csBottom: {
        const QRect B(R.x(), R.y(), FCellWidth, (FCellHeight / 5) * 3);
        DrawAlignedText(Canvas, Fonts.Day, s, B, alHCenter | alBottom);
        DrawLunarText(Canvas, QRect(R.x(), BottomOf(B), FCellWidth, (FCellHeight / 5) * 2), D, festival);
        break;
    }
    }
    // Last, so that a wide day number never covers it.
    if (FHolidayLookup) {
        const THolidayDay status = FHolidayLookup({y, m, d}).Day;
        if (status == THolidayDay::Off || status == THolidayDay::Work) PaintBadge(Canvas, Fonts, Inks, N, status);
    }
    if (FOwnDayLookup && OwnDayCells()[N]) PaintOwnDayMark(Canvas, D == FViewDate ? Inks.SelectText : Inks.OwnDay, N);
    if (focusFrame) DrawFocusFrame(Canvas, R.adjusted(2, 2, -2, -2));
}

void TCnMonthCalendar::PaintOwnDayMark(QPainter& Canvas, const QColor& Ink, int N) const {
    // Whole pixels, no smoothing: at this size a soft edge would only blur it.
    const QRect B = OwnDayMarkRect(N);
    const int l = B.x(), t = B.y(), r = B.x() + B.width(), b = B.y() + B.height();
    QPolygon corner;
    if (FCalStyle == csRight)
        corner << QPoint(l, t) << QPoint(l, b) << QPoint(r, b);
    else
        corner << QPoint(l, t) << QPoint(r, t) << QPoint(l, b);
    Canvas.save();
    Canvas.setRenderHint(QPainter::Antialiasing, false);
    Canvas.setPen(Qt::NoPen);
    Canvas.setBrush(Ink);
    Canvas.drawPolygon(corner);
    Canvas.restore();
}

void TCnMonthCalendar::PaintBadge(QPainter& Canvas, const TPaintFonts& Fonts, const TCellInks& Inks, int N,
                                  THolidayDay Day) const {
    // A filled square with its character cut out in the window's colour: the
    // badge reads the same on the plain and on the selected cell.
    const QRect B = BadgeRect(N);
    Canvas.fillRect(B, Day == THolidayDay::Off ? Inks.OffBadge : Inks.WorkBadge);
    const TGlyphText::TLine& line = Day == THolidayDay::Off ? Fonts.OffBadge : Fonts.WorkBadge;
    Canvas.setPen(Inks.Back);
    Fonts.Badge.Draw(Canvas, line, B.x() + (B.width() - line.Width) / 2,
                     B.y() + (B.height() - Fonts.Badge.Height()) / 2);
}

void TCnMonthCalendar::paintEvent(QPaintEvent* Event) {
    const QRegion& Region = Event->region();
    QPainter Canvas(this);

    // What belongs to neither the title nor the grid (the weekday band and the
    // margins right of and below the grid) shows the background.
    const QColor back = DrawColor(FCalColors->BackColor());
    for (const QRect& r : Region.subtracted(FTitleRect).subtracted(FDaysRect)) Canvas.fillRect(r, back);

    const TPaintFonts& fonts = PaintFonts();
    if (Region.intersects(FTitleRect)) PaintTitle(Canvas, fonts);
    if (Region.intersects(FWeekRect)) PaintWeekHeader(Canvas, fonts);
    if (!Region.intersects(FDaysRect)) return;  // also an empty grid
    const TCellInks inks = CellInks();
    for (int n = 0; n < CellCount; ++n)
        if (Region.intersects(CellRect(n))) PaintCell(Canvas, fonts, inks, n);
}
