// A full paint of the month calendar, offscreen into an image, beside a full
// paint of Qt's own calendar widget of the same size; the ratios of the two
// are printed after the run, without and with the marks of the schedule of
// days off (October 2026, the build's shipped files: nine of its cells carry
// a 休 or 班 badge), and with those and the marks of a file of 200 of the
// user's own days besides, for a grid painted again and for each paint of a
// grid shown anew, whose cells ask the days afresh.
//
// Each benchmark paints once before it is timed, so that loading the fonts and
// filling the glyph caches is not counted.
#include <benchmark/benchmark.h>

#include <QCalendarWidget>
#include <QImage>

#include "RatioReporter.h"
#include "calendar/DayTexts.h"
#include "days/DaysFile.h"
#include "days/UserDayCalendar.h"

#include "holidays/HolidaySources.h"
#include "platform/Application.h"
#include "platform/DateTime.h"
#include "widgets/CnMonthCalendar.h"

namespace {

constexpr int Width = 335;
constexpr int Height = 300;

// The calendar as the main window sets it up.
void SetUp(TCnMonthCalendar& Cal) {
    Cal.resize(Width, Height);
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(12);
    Cal.setFont(font);
    Cal.CalColors()->SetDaySelectTextColor(clWhite);
    Cal.SetShowMonthButton(true);
    Cal.SetShowYearButton(true);
    Cal.SetDate(EncodeDate(2010, 3, 3));
    Cal.show();
}

void PaintLoop(benchmark::State& State, QWidget& Widget) {
    QImage image(Widget.size(), QImage::Format_ARGB32_Premultiplied);
    Widget.render(&image);  // warm-up
    for (auto _ : State) {
        Widget.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_MonthCalendarPaint(benchmark::State& State, TCnCalStyle Style, bool GanZhi) {
    TCnMonthCalendar cal;
    SetUp(cal);
    cal.SetCalStyle(Style);
    cal.SetShowGanZhi(GanZhi);
    PaintLoop(State, cal);
}

// The shipped schedule, read from the build's data folder as the window reads its own.
const THolidayCalendar& Schedule() {
    static const THolidayLoad load = LoadHolidays({std::string(YUELIN_BUILD_DATA) + "/yuelin/holidays/cn"});
    return load.Calendar;
}

// October 2026, with its marks (the lookup the window gives the calendar) or
// without: the difference is what the marks cost.
void BM_MonthCalendarPaintOctober2026(benchmark::State& State, bool Marks) {
    if (Marks && !Schedule().Covers(2026)) {
        State.SkipWithError("no schedule for 2026 in " YUELIN_BUILD_DATA);
        return;
    }
    TCnMonthCalendar cal;
    SetUp(cal);
    cal.SetDate(EncodeDate(2026, 10, 15));
    if (Marks) cal.SetHolidayLookup([](const TCivilDate& Date) { return Schedule().StatusOf(Date); });
    PaintLoop(State, cal);
}

// 200 of the user's days, as their file holds them after being read: lunar
// and Gregorian, leap months, day 30 and 29 February among them, some two on
// a date. Twelve of the 42 cells of October 2026 carry a mark.
const TUserDayCalendar& TwoHundredDays() {
    static const TUserDayCalendar days = [] {
        TDaysFile file;
        for (int i = 0; i < 200; ++i) {
            TUserDay day;
            day.Name = "日子 " + std::to_string(i);
            const bool lunar = i % 3 != 0;
            day.Rule = lunar ? TDayRule{TDayCalendar::Lunar, 1 + i % 12, 1 + (i * 7) % 30, i % 50 == 6}
                             : TDayRule{TDayCalendar::Gregorian, 1 + i % 12, 1 + (i * 11) % 28};
            if (i == 3) day.Rule = {TDayCalendar::Gregorian, 2, 29, false};
            day.RemindDaysBefore = i % 4 == 0 ? std::optional<int>(3) : std::nullopt;
            file.Add(day, 946684800);  // from 2000 on
        }
        const TDaysFile read = TDaysFile::Read(file.Text());
        return TUserDayCalendar(read.Days());
    }();
    return days;
}

void SetOwnDays(TCnMonthCalendar& Cal) {
    Cal.SetOwnDayLookup([](const TCivilDate& Date) { return TwoHundredDays().OwnDaysOn(Date); });
}

// October 2026 with the badges of days off and the marks of 200 of the
// user's days: the paint of a grid shown before (the marks known), or the
// paint of each grid shown anew, the calendar stepping between October and
// November, so that every paint asks its 42 cells' days again.
void BM_MonthCalendarPaintOwnDays(benchmark::State& State, bool NewGrid) {
    if (!Schedule().Covers(2026)) {
        State.SkipWithError("no schedule for 2026 in " YUELIN_BUILD_DATA);
        return;
    }
    TCnMonthCalendar cal;
    SetUp(cal);
    cal.SetDate(EncodeDate(2026, 10, 15));
    cal.SetHolidayLookup([](const TCivilDate& Date) { return Schedule().StatusOf(Date); });
    SetOwnDays(cal);
    QImage image(cal.size(), QImage::Format_ARGB32_Premultiplied);
    cal.render(&image);  // warm-up: fonts, glyphs, and the days' dates of 2026
    int marked = 0;
    for (int n = 0; n < TCnMonthCalendar::CellCount; ++n) marked += cal.CellHasOwnDay(n);
    const TDate months[2] = {EncodeDate(2026, 10, 15), EncodeDate(2026, 11, 15)};
    int i = 0;
    for (auto _ : State) {
        if (NewGrid) cal.SetDate(months[++i & 1]);
        cal.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    State.counters["marked_cells"] = marked;
}

// Only the calendar look-ups a full paint of the grid makes, without drawing:
// a paint's cost less this is what the drawing itself costs.
void BM_MonthCalendarLookups(benchmark::State& State, bool GanZhi) {
    TCnMonthCalendar cal;
    SetUp(cal);
    for (auto _ : State) {
        for (int n = 0; n < 42; ++n) {
            int y, m, d;
            DecodeDate(cal.FirstDate() + n, y, m, d);
            const TFactsDetail detail = GanZhi ? TFactsDetail::GanZhiCell : TFactsDetail::Cell;
            benchmark::DoNotOptimize(
                CellTextOf(DayFactsOf({y, m, d}, detail), GanZhi ? TCellMode::GanZhi : TCellMode::Lunar));
        }
        if (GanZhi) benchmark::DoNotOptimize(cal.GetGanZhi(cal.Date()));  // the title
    }
}

// The hover tooltip's text of one cell (the day's description), cell after
// cell through the grid; a screen reader's cell name costs the same.
void BM_CellToolTipText(benchmark::State& State) {
    TCnMonthCalendar cal;
    SetUp(cal);
    int n = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(cal.CellDescription(n));
        n = (n + 1) % TCnMonthCalendar::CellCount;
    }
}

void BM_QCalendarWidgetPaint(benchmark::State& State) {
    QCalendarWidget cal;
    cal.resize(Width, Height);
    cal.setSelectedDate(QDate(2010, 3, 3));
    cal.show();
    PaintLoop(State, cal);
}

BENCHMARK_CAPTURE(BM_MonthCalendarPaint, bottom_lunar, csBottom, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MonthCalendarPaint, bottom_ganzhi, csBottom, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MonthCalendarPaintOctober2026, marks, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MonthCalendarPaintOctober2026, no_marks, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MonthCalendarPaintOwnDays, same_grid, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MonthCalendarPaintOwnDays, new_grid, true)->Unit(benchmark::kMicrosecond);
// Day numbers only: what the drawing costs without the calendar library.
BENCHMARK_CAPTURE(BM_MonthCalendarPaint, none_day_numbers, csNone, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MonthCalendarLookups, lunar, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MonthCalendarLookups, ganzhi, true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CellToolTipText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QCalendarWidgetPaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("month calendar paint (lunar) / QCalendarWidget paint", "BM_MonthCalendarPaint/bottom_lunar",
                        "BM_QCalendarWidgetPaint", 0.3);
    reporter.PrintRatio("month calendar paint (October 2026, 休/班 marks) / QCalendarWidget paint",
                        "BM_MonthCalendarPaintOctober2026/marks", "BM_QCalendarWidgetPaint", 0.3);
    reporter.PrintRatio("month calendar paint (October 2026, 休/班 and 200 own days) / QCalendarWidget paint",
                        "BM_MonthCalendarPaintOwnDays/same_grid", "BM_QCalendarWidgetPaint", 0.3);
    reporter.PrintRatio("month calendar paint of a grid shown anew (200 own days) / QCalendarWidget paint",
                        "BM_MonthCalendarPaintOwnDays/new_grid", "BM_QCalendarWidgetPaint", 0.3);
    benchmark::Shutdown();
    return 0;
}
