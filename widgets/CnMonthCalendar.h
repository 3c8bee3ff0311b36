// CnMonthCalendar: a custom-drawn month calendar with lunar days, solar terms
// and Gan-Zhi.
//
// The control cuts its client area into eight rows of equal height: a title
// band, a band of weekday names and six rows of seven day cells. The grid
// always starts on the last Sunday before the 1st of the month, so every month
// is shown whole with some days of its neighbours. A cell shows its day number
// and, under it or on its right (CalStyle), one short text: the solar term of
// the day, else in Gan-Zhi mode the day's Gan-Zhi, else the lunar month on a
// lunar first day and the lunar day otherwise. Four labels in the title band
// ("<<" "<" ">" ">>") step by years and months.
//
// One cell model serves everything: cell n (0..41) shows the day
// FirstDate() + n in column n mod 7 (Sunday first) and row n div 7; CellRect,
// CellIndexAt and CellDate answer where a cell is, which cell is under a point
// and what day it shows, for painting, the mouse, the hover tooltip (the
// day's full description) and screen readers (a table of 6 x 7 cells, each
// named by that description).
//
// Every change of the date goes through SetDate, which raises OnChange inside
// the call and repaints as little as it can: one or two cells when the
// selection moves within the month, the title and the grid when the month
// changes. The mouse moves a highlight while the left button is held and
// commits it on release, raising OnClick (still on the old date) and then
// OnChange. Steps that would leave the years 1..9999 throw EDateError and
// change nothing; when the step comes from a key, a click or a label, the
// error goes to the application's error report instead.
//
// A schedule of days off, when the owner gives one (SetHolidayLookup), marks
// the cell of a day off with a small 休 and a make-up working day with 班 in
// a corner, and its tooltip and screen-reader name end with the status
// ("國慶節 休息日", "補班（國慶節）"). The control asks the lookup for each cell
// it paints or describes and knows nothing of where the schedule comes from.
//
// The user's own days (birthdays, memorial days), when the owner gives a
// lookup of them (SetOwnDayLookup), mark their cells with a small triangle in
// the corner away from the badge (top left; bottom left under csRight), in
// the colours' OwnDayColor, and the tooltip and screen-reader name end with
// their names. The cell's text stays what it is. The control asks the lookup
// once per cell for each grid it shows, when it first paints it, and keeps
// the answer until the grid or the lookup changes; a description asks again.
//
// Every word the control shows or tells a screen reader is in its language,
// the window's when it is made (platform/UiLanguage.h): the title ("2010年3月",
// "March 2010") and weekday names, the cells' short texts and the tooltips
// through the calendar's name table of that language (calendar/Names.h), the
// rest through Qt's translation. English texts are drawn in a narrow Latin
// face (LatinFace) at the sizes the Chinese ones get, which the English cell
// forms are chosen to fit; a text that would still overhang its cell is cut
// with an ellipsis rather than run into the next.
//
// The mode says what the cells show under their numbers: lunar days (with
// terms, festivals and months' names), the days' Gan-Zhi, or day numbers
// alone; it is ShowGanZhi and CalStyle together (csNone: day numbers). A
// right click, or the menu key, offers the three modes in a context menu,
// after the owner's own actions for the cell (OnContextMenu); any owner's
// menu can offer them too (AddModeActions). A change of the mode, by any
// path, raises modeChanged.
//
// The date is kept as a whole day: a moment given to SetDate loses its time of
// day, so the selected day is always highlighted. Today's cell has a red
// frame; the control reads the clock once, when it is made, and whoever owns
// a clock moves the frame on (SetTodayDate).
//
//   TCnMonthCalendar cal;
//   cal.OnChange = [&](QObject*) { report(cal.Year(), cal.Month(), cal.Day()); };
//   cal.SetDate(EncodeDate(2010, 3, 3));  // OnChange runs now
//   cal.NextMonth();                      // 3 April 2010, OnChange again
//   cal.CellDescription(cal.CellIndexAt(p));  // the tooltip's text for the cell under p
//   cal.SetHolidayLookup([&](const TCivilDate& d) { return schedule.StatusOf(d); });
//   cal.SetOwnDayLookup([&](const TCivilDate& d) { return days.OwnDaysOn(d); });   // 媽媽生日 marked
//   cal.SetMode(TCnCalMode::GanZhi);     // 戊申 under 6 October 2025; modeChanged
//   cal.AddModeActions(trayMenu);        // 農曆日期, 干支, 只有日期, the mode checked
#pragma once

#include <QFont>
#include <QLocale>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <bitset>
#include <functional>
#include <optional>
#include <vector>

#include "calendar/CivilDate.h"
#include "calendar/Holiday.h"
#include "calendar/Language.h"
#include "calendar/Names.h"
#include "calendar/OwnDay.h"
#include "platform/DateTime.h"
#include "widgets/CnCalColors.h"
#include "widgets/GlyphText.h"

class QMenu;
class QPainter;
class TNavigationLabel;

// Where a cell shows its short text: under the day number, beside it, or nowhere.
enum TCnCalStyle { csBottom = 0, csRight = 1, csNone = 2 };

// What the cells show under their numbers.
enum class TCnCalMode { LunarDays, GanZhi, DayNumbers };

// A lunar date. Year is the lunar year (the civil year before the lunar new
// year is one less). Month and Day are 0 when the date cannot be converted;
// Year then holds the Gregorian year.
struct TCnLunarDate {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    bool IsLeap = false;
};

// The Gan-Zhi indices 0..59 of a date's year, solar month and day.
struct TCnGanZhiDate {
    int Year = 0;
    int Month = 0;
    int Day = 0;
};

class TCnMonthCalendar : public QWidget {
    Q_OBJECT

public:
    using TNotifyEvent = std::function<void(QObject* Sender)>;
    using TKeyEvent = std::function<void(QObject* Sender, quint16& Key, Qt::KeyboardModifiers Shift)>;
    using TMouseEvent =
        std::function<void(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)>;
    using TMouseMoveEvent = std::function<void(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y)>;
    // The context menu being made, for cell Cell (-1 outside the grid).
    using TContextMenuEvent = std::function<void(QMenu* Menu, int Cell)>;
    // A day's place in the schedule of days off. Asked once per painted cell:
    // it should be a look-up, not a computation, and must not throw.
    using THolidayLookup = std::function<THolidayStatus(const TCivilDate& Date)>;
    // The user's own days that fall on a day. Asked once per cell of a grid
    // shown, and for each description; must not throw.
    using TOwnDayLookup = std::function<std::vector<TOwnDay>(const TCivilDate& Date)>;

    // Alignment bits of DrawAlignedText.
    enum TAlignBits {
        alHCenter = 1,  // centre horizontally
        alRight = 2,    // right-align (without alHCenter)
        alVCenter = 4,  // centre vertically
        alBottom = 8,   // bottom-align (without alVCenter)
    };

    explicit TCnMonthCalendar(QWidget* Parent = nullptr);
    ~TCnMonthCalendar() override;

    // --- Events: called synchronously inside the operation that raises them.
    TNotifyEvent OnChange;    // the date changed, by any path
    TNotifyEvent OnClick;     // left-button release after a press on the control, or Enter
    TNotifyEvent OnDblClick;  // double click of any button
    TKeyEvent OnKeyDown;      // before the control's own handling; setting Key to 0 swallows the key
    TMouseEvent OnMouseDown;  // before the control's own handling
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    // The owner's actions for the cell under the pointer (from the keyboard,
    // the highlighted one), put before the modes of the context menu.
    TContextMenuEvent OnContextMenu;

    // --- Date.
    TDate Date() const { return FDate; }
    // Moves the calendar to the whole day of Value; nothing happens when that
    // is the day it holds. Throws EDateError, changing nothing, for a value
    // outside the years 1..9999.
    void SetDate(TDate Value);
    quint16 Year() const { return FYear; }
    quint16 Month() const { return FMonth; }
    quint16 Day() const { return FDay; }

    // --- Today, framed in red: the clock's day when the control was made,
    // until SetTodayDate moves the frame (the main window does at midnight).
    TDate TodayDate() const { return FToday; }
    // Frames the whole day of Value instead, repainting the cell it leaves and
    // the cell it takes; the day framed already repaints nothing.
    void SetTodayDate(TDate Value);

    // --- Navigation. Each moves the date and raises OnChange; a step out of
    // the years 1..9999 throws EDateError and changes nothing. Unlike SetDate
    // after a mouse click, each repaints the cell the highlight leaves.
    void StepTo(TDate NewDate);  // to any day
    void PriorYear();
    void NextYear();
    void PriorMonth();
    void NextMonth();
    void PriorDay();
    void NextDay();
    void PriorWeek();
    void NextWeek();
    void FirstDayOfMonth();
    void LastDayOfMonth();

    // --- Language: the window's when the control was made.
    TLanguage Language() const { return FLanguage; }
    const TNames& Names() const { return NamesOf(FLanguage); }
    // The face of texts in Latin letters, whose glyphs in the Chinese faces
    // are as wide as half an ideograph each.
    static inline const QString LatinFace = QStringLiteral("Arial Narrow");

    // --- Appearance.
    TCnCalColors* CalColors() { return FCalColors; }
    const TCnCalColors* CalColors() const { return FCalColors; }
    // Copies the colours of Value (its own set or null: nothing); repaints nothing.
    void SetCalColors(const TCnCalColors* Value);
    TCnCalStyle CalStyle() const { return FCalStyle; }
    void SetCalStyle(TCnCalStyle Value);
    bool ShowGanZhi() const { return FShowGanZhi; }
    void SetShowGanZhi(bool Value);
    bool ShowMonthButton() const { return FShowMonthButton; }
    void SetShowMonthButton(bool Value);
    bool ShowYearButton() const { return FShowYearButton; }
    void SetShowYearButton(bool Value);
    // The mode: csNone is DayNumbers, else ShowGanZhi tells the other two.
    // Setting LunarDays or GanZhi from DayNumbers brings back the text's last
    // place (csBottom at first).
    TCnCalMode Mode() const;
    void SetMode(TCnCalMode Value);
    // Adds the three modes to Menu as checkable actions of one group
    // (objectNames ModeLunarDays, ModeGanZhi, ModeDayNumbers), the current
    // one checked: choosing one sets the mode, and they follow the mode
    // whoever changes it.
    void AddModeActions(QMenu* Menu);

    // --- The schedule of days off. Setting a lookup repaints the grid; an
    // empty one marks nothing.
    void SetHolidayLookup(THolidayLookup Lookup);
    bool HasHolidayLookup() const { return static_cast<bool>(FHolidayLookup); }
    // The status of day D by the lookup; Unknown without one or beyond the
    // years 1..9999.
    THolidayStatus HolidayStatusOf(TDate D) const;
    // The side of a cell's badge, in pixels, and where cell N shows it (its
    // top right corner; top left under csRight, whose short text takes the
    // right). The badge's character fills most of it; a wider one (a
    // letter of another language) widens the badge to fit it.
    int BadgeSize() const { return FBadgeSize; }
    QRect BadgeRect(int N) const;

    // --- The user's own days. Setting a lookup repaints the grid (the owner
    // sets a new one whenever the days change); an empty one marks nothing.
    void SetOwnDayLookup(TOwnDayLookup Lookup);
    bool HasOwnDayLookup() const { return static_cast<bool>(FOwnDayLookup); }
    // The own days of day D by the lookup; none without one or beyond the years 1..9999.
    std::vector<TOwnDay> OwnDaysOf(TDate D) const;
    // Whether cell N carries the mark of an own day.
    bool CellHasOwnDay(int N) const;
    // The square in which cell N draws its mark, a right triangle whose legs
    // lie along the cell's edges, a pixel inside them: top left, or bottom
    // left under csRight. Empty for N outside the grid.
    QRect OwnDayMarkRect(int N) const;

    // --- What a cell shows.
    TCnLunarDate ToLunar(TDate TheDate) const;
    TCnGanZhiDate GetGanZhi(TDate TheDate) const;
    QString GetJieQi(TDate TheDate) const;      // the solar term of the day, or empty
    QString FormatLunarDay(int Day) const;      // 初一 .. 三十; empty outside 1..30
    QString FormatLunarMonth(int Month, bool isLeap) const;  // 正月, 二月 .. 十月, 冬月, 臘月, 閏四月; 月 outside 1..12
    QString FormatLunarYear(int Year) const;    // 2010 -> 二零一零年

    // --- The cell model, in client pixels.
    static constexpr int ColumnCount = 7;
    static constexpr int RowCount = 6;
    static constexpr int CellCount = ColumnCount * RowCount;
    // The rectangle of cell N; empty for N outside 0..41.
    QRect CellRect(int N) const;
    // The cell under a client point, or -1 outside the grid (always, for an empty grid).
    int CellIndexAt(const QPoint& P) const;
    // The day cell N shows.
    TDate CellDate(int N) const { return FFirstDate + N; }
    // The cell of day D, or -1 when the grid does not show it.
    int CellIndexOf(TDate D) const;
    // The cell of the highlighted day (ViewDate), or -1.
    int HighlightedCell() const { return CellIndexOf(FViewDate); }
    // Whether cell N shows a day: cells beyond the years 1..9999 stay blank.
    bool CellShowsDay(int N) const;
    // The day of cell N in full, its lines joined by Separator: date and
    // weekday, lunar date, the day's Gan-Zhi, the solar term with its time,
    // the festivals, the status in the schedule of days off. Empty for a blank cell.
    QString CellDescription(int N, const QString& Separator = QStringLiteral("\n")) const;
    // The texts of the title band and of the weekday header's column 0..6.
    QString TitleText() const;
    QString WeekdayName(int Column) const;
    // The weekday 0..6 (0 = Sunday) the header names above column 0..6: the
    // calendar library's, which counts the days before 15 October 1582 as
    // Julian dates, so that the header of March 1582 starts with 三. Sunday
    // and Saturday colours follow it, not the column number.
    int ColumnWeekday(int Column) const;

    // --- Geometry, in client pixels.
    // Recomputes the cells, the bands, the fitted font sizes and the label
    // places; runs on creation, resize and style change only.
    void CalcLayout();
    // The largest point size, 4..72, at which Text fits the box in the current
    // font, or in the face of Latin texts.
    int FitFontSize(const QString& Text, int MaxWidth, int MaxHeight, bool Latin = false) const;
    // The font of a text in the current language at a point size: the
    // control's own, or for English the Latin face with the control's behind
    // it for the characters it lacks.
    QFont TextFont(int PointSize, bool Bold = false) const;
    // Splits the date and finds the grid's first day.
    void UpdateDateFields();
    // The cell of a day of the grid (empty for other days).
    QRect DateCellRect(TDate D) const { return CellRect(CellIndexOf(D)); }
    // Moves the highlight to the cell under a point of the grid.
    void SelectCellAt(int X, int Y);

    QRect TitleRect() const { return FTitleRect; }
    QRect WeekRect() const { return FWeekRect; }
    QRect DaysRect() const { return FDaysRect; }
    int CellWidth() const { return FCellWidth; }
    int CellHeight() const { return FCellHeight; }
    TDate FirstDate() const { return FFirstDate; }
    TDate ViewDate() const { return FViewDate; }
    int TitleTextSize() const { return FTitleTextSize; }
    int WeekTextSize() const { return FWeekTextSize; }
    int DaySize() const { return FDaySize; }
    int LunarDaySize() const { return FLunarDaySize; }
    int LabelTextSize() const { return LBTextSize; }
    // The four navigation labels from left to right: <<, <, >, >>.
    std::array<TNavigationLabel*, 4> NavigationLabels() const {
        return {lblPrevYear, lblPrevMonth, lblNextMonth, lblNextYear};
    }

    // --- Drawing helpers.
    // Draws Text in Box by the alignment bits, in the painter's font and pen; a
    // text wider than the box overhangs it.
    void DrawAlignedText(QPainter& Canvas, const QString& Text, const QRect& Box, int Alignment) const;
    // Draws the short text of the cell of D into Box by CalStyle, in the lunar
    // text size and the painter's pen.
    // Festival: the colour of a festival's name, or null to keep the pen.
    void DrawLunarText(QPainter& Canvas, const QRect& Box, TDate D, const QColor* Festival = nullptr) const;

    // A system colour or a red-green-blue colour of this control's palette.
    QColor DrawColor(TColor Color) const;

signals:
    // Beside OnChange and OnClick, for Qt-style connections; emitted right after them.
    void changed();
    void clicked();
    // The mode changed, by any path.
    void modeChanged();

protected:
    virtual void Change();
    virtual void Click();
    virtual void KeyDown(quint16& Key, Qt::KeyboardModifiers Shift);
    virtual void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    virtual void MouseMove(Qt::MouseButtons Buttons, Qt::KeyboardModifiers Shift, int X, int Y);
    virtual void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    virtual void DoEnter();
    virtual void DoExit();
    virtual void CreateWnd();
    virtual void Resize();

    bool event(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;

private:
    // Raises modeChanged when the mode is no longer Before.
    void ModeSet(TCnCalMode Before);
    // A colour of the set changed: restyle the labels, repaint everything
    // once the control is shown.
    void CalColorsChanged();
    // Tells screen readers what changed after the highlight (OldView) or the
    // grid (OldFirst) moved: the highlighted cell is selected and, with the
    // focus, focused; another month is a new table.
    void AnnounceHighlight(TDate OldView, TDate OldFirst);
    // Focus event of the highlighted cell.
    void AnnounceFocusedCell();
    // The hover tooltip of the cell under a point; none outside the grid.
    void ShowCellToolTip(const QPoint& P, const QPoint& GlobalP);
    // The fonts of the four labels follow the layout and the title colour.
    void StyleLabels();
    void PlaceLabels();
    QFont SizedFont(int PointSize, bool Bold = false) const;
    QLocale Locale() const;
    void DrawAlignedText(QPainter& Canvas, const TGlyphText& Font, const QString& Text, const QRect& Box,
                         int Alignment) const;

    // The four fonts of a paint, prepared again only when the control's font
    // or a fitted size changes.
    struct TPaintFonts {
        QFont Base;
        TLanguage Language = TLanguage::Traditional;
        int TitleSize = -1, WeekSize = -1, DaySize = -1, LunarSize = -1, BadgeSize = -1;
        TGlyphText Title, Week, Day, Lunar, Badge;
        TGlyphText LunarCjk;  // in English, the Chinese face for a cell's Chinese text (a Gan-Zhi)
        TGlyphText::TLine OffBadge, WorkBadge;  // 休 and 班, laid out once
    };
    const TPaintFonts& PaintFonts() const;
    void DrawFocusFrame(QPainter& Canvas, const QRect& R) const;

    // The colours of one paint, looked up once for all cells, and the ink of
    // the shown month's days in each column.
    struct TCellInks {
        QColor Back, Text, Trailing, Sunday, Saturday, Select, SelectText, Festival, OffBadge, WorkBadge, OwnDay;
        std::array<QColor, ColumnCount> Column;
    };
    TCellInks CellInks() const;
    void PaintTitle(QPainter& Canvas, const TPaintFonts& Fonts) const;
    void PaintWeekHeader(QPainter& Canvas, const TPaintFonts& Fonts) const;
    void PaintCell(QPainter& Canvas, const TPaintFonts& Fonts, const TCellInks& Inks, int N);
    void PaintBadge(QPainter& Canvas, const TPaintFonts& Fonts, const TCellInks& Inks, int N, THolidayDay Day) const;
    void PaintOwnDayMark(QPainter& Canvas, const QColor& Ink, int N) const;
    // Which cells of the grid shown carry the mark: asked of the lookup when
    // the grid or the lookup is new, kept otherwise.
    const std::bitset<CellCount>& OwnDayCells() const;

    TDate FDate = 0;
    TDate FViewDate = 0;
    TDate FToday = 0;
    TCnCalColors* FCalColors = nullptr;
    quint16 FYear = 0;
    quint16 FMonth = 0;
    quint16 FDay = 0;
    TDate FFirstDate = 0;
    QRect FTitleRect;
    QRect FWeekRect;
    QRect FDaysRect;
    // The cell in which the highlight was last painted; the paint of the
    // highlighted cell records it. A move of the highlight repaints this cell,
    // which wipes the old highlight, and the focus frame lives in it. It is
    // not always the cell of FViewDate: a date set from outside after a click
    // asks for no repaint (SetDate), and the highlight stays painted here.
    QRect FPaintedSelectionRect;
    bool FNeedUpdate = false;
    int FCellWidth = 0;
    int FCellHeight = 0;
    bool FShowGanZhi = false;
    TCnCalStyle FCalStyle = csBottom;
    TCnCalStyle FTextStyle = csBottom;  // where the text went before the mode of day numbers
    int FTitleTextSize = 0;
    int FWeekTextSize = 0;
    int FDaySize = 0;
    int FLunarDaySize = 0;
    int FBadgeSize = 0;
    int FBadgeWidth = 0;
    int FBadgeTextSize = 0;
    int FOwnDayMarkSize = 0;
    TLanguage FLanguage = TLanguage::Traditional;
    THolidayLookup FHolidayLookup;
    TOwnDayLookup FOwnDayLookup;
    mutable std::bitset<CellCount> FOwnDayCells;
    mutable std::optional<TDate> FOwnDayCellsFirst;  // the grid FOwnDayCells is of; none: not known
    TNavigationLabel* lblPrevMonth = nullptr;
    TNavigationLabel* lblNextMonth = nullptr;
    TNavigationLabel* lblPrevYear = nullptr;
    TNavigationLabel* lblNextYear = nullptr;
    int LBTextSize = 0;
    bool FShowMonthButton = false;
    bool FShowYearButton = false;

    bool FCreated = false;  // shown (or rendered) once: the layout exists
    bool FClicked = false;  // a left press on the control awaits its release
    int FToolTipCell = -1;  // the cell whose tooltip is up, or -1
    QFont FLabelFont;       // face of the labels, taken from the control's font when they were made
    mutable TPaintFonts FFonts;
};
