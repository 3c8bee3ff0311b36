// The value types and the facts of a day: the term type's numberings, the
// civil date and its years, and TDayFacts against the library's functions.
#include "calendar/DayFacts.h"

#include <gtest/gtest.h>

#include "calendar/DateReport.h"
#include "calendar/DayTexts.h"
#include "calendar/Names.h"
#include "platform/DateTime.h"
#include "platform/LocaleNames.h"

namespace {

TEST(SolarTermType, EveryTermKeepsItsThreeNumberings) {
    for (int index = 0; index < SolarTermCount; ++index) {
        const TSolarTerm term = TermOfIndex(index);
        const int n = index + 1;
        EXPECT_EQ(IndexOf(term), index);
        EXPECT_EQ(NumberOf(term), n);
        EXPECT_EQ(TermOfNumber(n), term);
        // The name index the tables use: (N + 21) mod 24, from 立春.
        EXPECT_EQ(NameIndexOf(term), (n + 21) % 24);
        EXPECT_EQ(TermOfNameIndex(NameIndexOf(term)), term);
        EXPECT_EQ(NamesOf().Term(term), JieQiText(NameIndexOf(term)));
    }
    EXPECT_EQ(TermOfNumber(25), TSolarTerm::XiaoHan);  // the next year's 小寒
    EXPECT_EQ(NamesOf().Term(TSolarTerm::LiChun), "立春");
    EXPECT_EQ(NamesOf().Term(TSolarTerm::DongZhi), "冬至");
    EXPECT_EQ(TermOfNameIndexOrNone(-1), std::nullopt);
    EXPECT_EQ(TermOfNameIndexOrNone(24), std::nullopt);
}

TEST(CivilDateValue, YearsSkipYearZeroAndTheReformSkipsTenDays) {
    EXPECT_EQ(NextYear(-1), 1);
    EXPECT_EQ(PreviousYear(1), -1);
    EXPECT_EQ(NextYear(2024), 2025);
    EXPECT_EQ(PreviousYear(-849), -850);
    EXPECT_EQ(NextDay({1582, 10, 4}), (TCivilDate{1582, 10, 15}));
    EXPECT_EQ(NextDay({-1, 12, 31}), (TCivilDate{1, 1, 1}));
    struct Row {
        TCivilDate date;
        bool exists;
    } rows[] = {
        {{100, 2, 29}, true},   {{900, 2, 29}, true},    {{1500, 2, 29}, true},  {{1700, 2, 29}, false},
        {{1582, 10, 4}, true},  {{1582, 10, 5}, false},  {{1582, 10, 14}, false}, {{1582, 10, 15}, true},
        {{2023, 2, 29}, false}, {{2024, 2, 29}, true},   {{2024, 13, 1}, false}, {{2024, 4, 31}, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(IsCivilDate(r.date), r.exists) << r.date.Year << "-" << r.date.Month << "-" << r.date.Day;
        if (r.exists) {
            EXPECT_EQ(CivilDateOf(DayNumberOf(r.date)), r.date);
        }
    }
}

// The one day count: TDateTime and the standard day number count the same
// days, so a day's number and its TDateTime go back and forth unchanged, and
// the number names the calendar's day (Julian before the reform).
TEST(DayCountBridge, RoundTripsAcrossTheReform) {
    EXPECT_EQ(StandardDayNumberOf(EncodeDate(2000, 1, 1) + 0.75), 730120);
    EXPECT_EQ(DateOfStandardDay(577736), EncodeDate(1582, 10, 15));
    EXPECT_EQ(StandardDayNumberOf(EncodeDate(1582, 10, 15)), StandardDayNumber(1582, 10, 15));
    // The day before the reform: proleptic Gregorian 14 October, Julian 4 October.
    EXPECT_EQ(StandardDayNumberOf(EncodeDate(1582, 10, 14)), StandardDayNumber(1582, 10, 4));
    for (TDate day = EncodeDate(1, 1, 1); day <= EncodeDate(2200, 1, 1); day += 1) {
        const int number = StandardDayNumberOf(day);
        ASSERT_EQ(DateOfStandardDay(number), day);
        int y, m, d;
        DecodeDate(day, y, m, d);
        if (y >= 1583) {
            ASSERT_EQ(number, StandardDayNumber(y, m, d)) << y << "-" << m << "-" << d;
        }
        const TCivilDate civil = CivilDateOf(number);
        ASSERT_TRUE(IsCivilDate(civil)) << number;
        ASSERT_EQ(DayNumberOf(civil), number);
    }
}

// Telling days: a new year's eve before 立春, a leap month, a term and
// festival, a Julian day, the last lunar year and past it, and a day that never was.
TEST(DayFacts, AgreeWithTheLibrarysFunctions) {
    const TCivilDate days[] = {{2024, 2, 9},  {2024, 2, 10}, {2023, 3, 22}, {2020, 12, 7}, {2025, 10, 6},
                               {2025, 4, 4},  {1500, 3, 1},  {900, 2, 29},  {1, 1, 1},     {2100, 12, 31},
                               {2101, 1, 1},  {9999, 12, 31}};
    for (const TCivilDate& d : days) {
        SCOPED_TRACE(std::to_string(d.Year) + "-" + std::to_string(d.Month) + "-" + std::to_string(d.Day));
        const TDayFacts f = DayFactsOf(d, TFactsDetail::Report);
        EXPECT_EQ(f.Weekday, WeekdayOf(d.Year, d.Month, d.Day));
        EXPECT_EQ(f.DayGanZhi, DayGanZhiOf(d.Year, d.Month, d.Day));
        EXPECT_EQ(f.MonthGanZhi, MonthGanZhiOf(d.Year, d.Month, d.Day));
        EXPECT_EQ(f.YearGanZhi, YearGanZhiOf(d.Year, d.Month, d.Day));
        int ly, lm, ld;
        bool leap;
        const bool lunar = LunarDateOf(d.Year, d.Month, d.Day, ly, lm, ld, leap);
        ASSERT_EQ(f.Lunar.has_value(), lunar);
        if (lunar) {
            EXPECT_EQ(*f.Lunar, (TLunarDate{ly, lm, ld, leap}));
            EXPECT_EQ(f.Animal, ShengXiaoOfYear(ly));
            EXPECT_EQ(f.LunarYearGanZhi, GanZhiOfYear(ly));
        } else {
            EXPECT_EQ(f.Animal, -1);
        }
        const int term = JieQiOfDay(d.Year, d.Month, d.Day);
        ASSERT_EQ(f.Term.has_value(), term >= 0);
        if (f.Term) {
            EXPECT_EQ(NameIndexOf(f.Term->Term), term);
            EXPECT_EQ(f.Term->Date, d);
        }
        std::vector<std::string> festivals;
        for (TFestival x : f.Festivals.All()) festivals.push_back(NamesOf().Festival(x));
        EXPECT_EQ(festivals, FestivalsOf(d.Year, d.Month, d.Day));
        ASSERT_TRUE(f.Signs);
        EXPECT_EQ(f.Signs->Officer, DayJianOf(d.Year, d.Month, d.Day));
        EXPECT_EQ(f.Signs->StandardDayNumber, StandardDayNumber(d.Year, d.Month, d.Day));
        EXPECT_EQ(NamesOf().FetusGod(f.DayGanZhi), TaiShenTextOf(d.Year, d.Month, d.Day));
    }
    const TDayFacts gap = DayFactsOf({1582, 10, 10});
    EXPECT_TRUE(gap.NeverWas());
    EXPECT_FALSE(gap.Lunar || gap.Term);
    EXPECT_EQ(gap.Weekday, -1);
    EXPECT_TRUE(gap.Festivals.Empty());
}

// Before the reform every view names the Julian day: its weekday is the
// calendar's, and the report's first line and its 星期 line agree.
TEST(DayFacts, WeekdaysBeforeTheReformAreTheJulianCalendars) {
    const TLocaleNames english = EnglishLocaleNames();
    struct Row {
        TCivilDate date;
        int weekday;
        const char* firstLine;
    } rows[] = {
        {{100, 2, 29}, 6, "陽曆: 29-February-0100 (Saturday) Hour: 0\r"},
        {{900, 2, 29}, 5, "陽曆: 29-February-0900 (Friday) Hour: 0\r"},
        {{1500, 3, 1}, 0, "陽曆: 01-March-1500 (Sunday) Hour: 0\r"},  // proleptic Gregorian: a Thursday
        {{1582, 10, 4}, 4, "陽曆: 04-October-1582 (Thursday) Hour: 0\r"},
        {{1582, 10, 15}, 5, "陽曆: 15-October-1582 (Friday) Hour: 0\r"},
    };
    for (const Row& r : rows) {
        const TDayFacts f = DayFactsOf(r.date, TFactsDetail::Report);
        EXPECT_EQ(f.Weekday, r.weekday) << r.firstLine;
        const std::vector<std::string> lines = DateReportLines(f, 0, {english.LongMonthNames, english.LongDayNames});
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], r.firstLine);
        EXPECT_NE(std::find(lines.begin(), lines.end(), "星期：" + std::to_string(r.weekday)), lines.end());
    }
    EXPECT_TRUE(DateReportLines(DayFactsOf({1582, 10, 10}), 0, {english.LongMonthNames, english.LongDayNames}).empty());
}

TEST(CellText, TermThenFestivalThenLunarDayOrMonth) {
    struct Row {
        TCivilDate date;
        TCellMode mode;
        const char* text;
        TCellTextKind kind;
    } rows[] = {
        {{2025, 10, 6}, TCellMode::Lunar, "中秋", TCellTextKind::Festival},
        {{2024, 2, 10}, TCellMode::Lunar, "春節", TCellTextKind::Festival},
        {{2024, 2, 9}, TCellMode::Lunar, "除夕", TCellTextKind::Festival},
        {{2024, 2, 4}, TCellMode::Lunar, "立春", TCellTextKind::Term},
        {{2025, 4, 4}, TCellMode::Lunar, "清明", TCellTextKind::Term},  // the term, not 清明節
        {{2024, 3, 10}, TCellMode::Lunar, "二月", TCellTextKind::Lunar},
        {{2024, 3, 11}, TCellMode::Lunar, "龍抬頭", TCellTextKind::Festival},
        {{2024, 3, 12}, TCellMode::Lunar, "初三", TCellTextKind::Lunar},
        {{2025, 10, 6}, TCellMode::GanZhi, "戊申", TCellTextKind::GanZhi},
        {{2101, 1, 2}, TCellMode::Lunar, "", TCellTextKind::None},
        {{1582, 10, 14}, TCellMode::Lunar, "", TCellTextKind::None},  // never was: no 霜降
    };
    for (const Row& r : rows) {
        const TCellText cell = CellTextOf(DayFactsOf(r.date, TFactsDetail::Cell), r.mode);
        EXPECT_EQ(*cell.Text, r.text) << r.date.Year << "-" << r.date.Month << "-" << r.date.Day;
        EXPECT_EQ(cell.Kind, r.kind) << r.text;
    }
}

TEST(DayDescription, ADayThatNeverWasSaysSo) {
    EXPECT_EQ(DayDescriptionLines(1582, 10, 10),
              (std::vector<std::string>{"1582年10月10日", "這一天不存在：1582年改曆，10月4日之後是10月15日"}));
}

}  // namespace
