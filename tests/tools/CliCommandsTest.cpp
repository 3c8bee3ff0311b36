/*
 * Runs the commands of yuelin-cli inside the test process through RunCli and checks the status,
 * output and error text it returns. The fixture fixes the locale and the current moment, so
 * commands given no date have a known default. Some expectations come from the functions that
 * produce the reports, others are written out, and lunar and solar are checked by feeding the
 * result of one to the other. Two tests also sweep long ranges of years through the calendar
 * functions directly.
 */
#include "tools/CliCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/DateReport.h"
#include "calendar/CnCalendar.h"
#include "platform/LocaleNames.h"
#include "tools/CliArguments.h"
#include "tools/LunarToCivil.h"
#include "Subprocess.h"

namespace {

class CliCommands : public ::testing::Test {
protected:
    void SetUp() override {
        SetTimeLocale("C");
        // A date and a time add up to one moment. Commands that fall back on it see 18 September
        // 2024, hour 10.
        context.Now = EncodeDate(2024, 9, 18) + EncodeTime(10, 30, 0, 0);
    }
    void TearDown() override { SetTimeLocale(""); }

    // Args starts with the command; no program name goes before it.
    TCliResult Run(const std::vector<std::string>& Args) const { return RunCli(Args, context); }

    TCliContext context;
};

TEST_F(CliCommands, ReportIsTheWindowsReportLineForLine) {
    std::vector<std::string> expected = DateReportLines(2000, 7, 7, 3);
    EXPECT_EQ(SplitLines(Run({"report", "2000-07-07", "3"}).Out), expected);
    EXPECT_EQ(expected[0], "陽曆: 07-July-2000 (Friday) Hour: 3\r");  // the carriage return stays
    // Today at the current hour, and a date without an hour at hour 0.
    EXPECT_EQ(SplitLines(Run({"report"}).Out), DateReportLines(2024, 9, 18, 10));
    EXPECT_EQ(SplitLines(Run({"report", "2024-09-18"}).Out), DateReportLines(2024, 9, 18, 0));
    // Hour 24 is accepted too and handed to the report as 24.
    EXPECT_EQ(SplitLines(Run({"report", "2024-09-18", "24"}).Out), DateReportLines(2024, 9, 18, 24));
    // After the lunar table: no lunar line, still a report.
    EXPECT_EQ(SplitLines(Run({"report", "9999-12-31", "23"}).Out), DateReportLines(9999, 12, 31, 23));
}

TEST_F(CliCommands, TermsFollowTheReportsTermTable) {
    const std::vector<std::string> expected = {
        "小寒 2000-01-06 09:01", "大寒 2000-01-21 02:23", "立春 2000-02-04 20:40", "雨水 2000-02-19 16:33",
        "惊蟄 2000-03-05 14:43", "春分 2000-03-20 15:35", "清明 2000-04-04 19:32", "谷雨 2000-04-20 02:40",
        "立夏 2000-05-05 12:50", "小滿 2000-05-21 01:49", "芒种 2000-06-05 16:59", "夏至 2000-06-21 09:48",
        "小暑 2000-07-07 03:14", "大暑 2000-07-22 20:43", "立秋 2000-08-07 13:03", "處暑 2000-08-23 03:49",
        "白露 2000-09-07 15:59", "秋分 2000-09-23 01:28", "寒露 2000-10-08 07:38", "霜降 2000-10-23 10:47",
        "立冬 2000-11-07 10:48", "小雪 2000-11-22 08:19", "大雪 2000-12-07 03:37", "冬至 2000-12-21 21:37",
    };
    EXPECT_EQ(SplitLines(Run({"terms", "2000"}).Out), expected);
    // Without a year the command takes the one in context.Now.
    EXPECT_EQ(Run({"terms"}).Out, TermsText(2024));
}

TEST_F(CliCommands, AnEarlyJulianYearsFirstTermFallsInTheDecemberBefore) {
    // 1582's 小寒 comes out of the library as January -5, 21:09.
    EXPECT_EQ(SplitLines(TermsText(1582))[0], "小寒 1581-12-26 21:09");
    // Every year of the window: 24 lines in calendar order, each a real date.
    for (int year = 1; year <= 9999; ++year) {
        const std::vector<std::string> lines = SplitLines(TermsText(year));
        ASSERT_EQ(lines.size(), 24u) << year;
        for (int k = 0; k < 24; ++k) {
            const std::string& line = lines[static_cast<std::size_t>(k)];
            ASSERT_EQ(line.substr(0, line.find(' ')), JieQiText((k + 22) % 24)) << year;
            int y, m, d, h, mi;
            // The text after the first space is the date and time. All five numbers must be read
            // before going on, since the variables start without values.
            ASSERT_EQ(std::sscanf(line.c_str() + line.find(' ') + 1, "%d-%d-%d %d:%d", &y, &m, &d, &h, &mi), 5)
                << line;
            // Only the first line may carry the year before, and then only in December.
            EXPECT_TRUE(y == year || (k == 0 && y == year - 1 && m == 12)) << year << ": " << line;
            EXPECT_TRUE(d >= 1 && d <= MonthDayCount(y, m)) << year << ": " << line;
            // Hour 24 is within the accepted range, so a reader of these lines should not count on
            // 0 to 23.
            EXPECT_TRUE(h >= 0 && h <= 24 && mi >= 0 && mi <= 59) << year << ": " << line;
        }
    }
}

TEST_F(CliCommands, LunarGivesWhatSolarTakesBack) {
    // The output has plain fields, a tab, then the text for people. The two rows of October 1582
    // show lunar days 18 and 19 on either side of the reform: the lunar count runs on while the
    // civil date jumps.
    struct Row {
        const char* date;
        const char* lunar;
    } rows[] = {
        {"2023-03-22", "2023 2 1 leap\t癸卯(兔)年閏二月初一\n"},
        {"2024-02-10", "2024 1 1\t甲辰(龍)年一月初一\n"},
        {"2024-02-09", "2023 12 30\t癸卯(兔)年十二月三十\n"},
        {"2033-12-22", "2033 11 1 leap\t癸丑(牛)年閏十一月初一\n"},
        {"2000-01-01", "1999 11 25\t己卯(兔)年十一月廿五\n"},
        {"2100-12-31", "2100 12 1\t庚申(猴)年十二月初一\n"},
        {"1582-10-04", "1582 9 18\t壬午(馬)年九月十八\n"},
        {"1582-10-15", "1582 9 19\t壬午(馬)年九月十九\n"},
        {"0001-01-01", "0 11 19\t辛酉(雞)年十一月十九\n"},  // the library names lunar year 0 as year 1
    };
    for (const Row& r : rows) {
        const TCliResult lunar = Run({"lunar", r.date});
        // Stops here on failure, because the output is cut into arguments below.
        ASSERT_EQ(lunar.Status, ExitOk) << r.date << lunar.Error;
        EXPECT_EQ(lunar.Out, r.lunar) << r.date;
        std::vector<std::string> args = {"solar"};
        std::string fields = lunar.Out.substr(0, lunar.Out.find('\t'));
        // Each pass moves the first word into args and erases it with its space. The last word has
        // no space after it, so it is added after the loop. "2023 2 1 leap" becomes solar 2023 2 1
        // leap, which must give 2023-03-22.
        for (std::size_t p; (p = fields.find(' ')) != std::string::npos; fields.erase(0, p + 1))
            args.push_back(fields.substr(0, p));
        args.push_back(fields);
        EXPECT_EQ(Run(args).Out, std::string(r.date) + "\n") << r.date;
    }
}

TEST_F(CliCommands, SolarFindsEveryLunarDateTheCalendarGivesADay) {
    // Every day of 1..2100 that the window has: its lunar date leads to a day
    // with that same lunar date (the library gives some lunar dates of the
    // early centuries to two days).
    int searched = 0;
    for (int year = 1; year <= 2100; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= DaysInGregorianMonth(year, month); ++day) {
                // The days dropped by the reform have no lunar date to look up.
                if (CalendarKindOf(year, month, day) == TCalendarKind::Gap) continue;
                TLunarDate L{};
                ASSERT_TRUE(LunarDateOf(year, month, day, L.Year, L.Month, L.Day, L.IsLeap));
                TCivilDate found{};
                ASSERT_TRUE(CivilDateOfLunar(L, found)) << year << "-" << month << "-" << day;
                TLunarDate back{};
                LunarDateOf(found.Year, found.Month, found.Day, back.Year, back.Month, back.Day, back.IsLeap);
                // The lunar dates are compared, not the civil ones, because the day found may be
                // the other of two days that share a lunar date.
                ASSERT_TRUE(back.Year == L.Year && back.Month == L.Month && back.Day == L.Day &&
                            back.IsLeap == L.IsLeap)
                    << year << "-" << month << "-" << day;
                int y, m, d;
                // Counts the dates that DateOfLunarDate cannot place although CivilDateOfLunar has
                // just found a day for them.
                if (!DateOfLunarDate(L.Year, L.Month, L.Day, L.IsLeap, y, m, d)) ++searched;
            }
    EXPECT_GT(searched, 0);  // the day-by-day search is exercised, not only the bisection
}

TEST_F(CliCommands, SolarRefusesLunarDatesThatDoNotExist) {
    // Each row is refused for a different reason. In the second, 2100 12 1 is 2100-12-31, so day
    // 29 would be 2101-01-28, after the lunar table's last year.
    struct Row {
        std::vector<std::string> args;
        const char* error;
    } rows[] = {
        {{"solar", "2023", "3", "30"},
         "yuelin-cli: solar: lunar date 2023 3 30 does not exist: that month has 29 days\n"},
        {{"solar", "2100", "12", "29"}, "yuelin-cli: solar: no day has the lunar date 2100 12 29 in the lunar table\n"},
        {{"solar", "2023", "3", "1", "leap"},
         "yuelin-cli: solar: lunar year 2023 has no leap month 3 (its leap month is 2)\n"},
        {{"solar", "2101", "1", "1"}, "yuelin-cli: solar: lunar year 2101 is outside -849..2100\n"},
    };
    for (const Row& r : rows) {
        const TCliResult result = Run(r.args);
        EXPECT_EQ(result.Status, ExitBadInput);
        EXPECT_EQ(result.Error, r.error);
        // A refusal leaves the output empty, so a script reading it gets no partial date.
        EXPECT_TRUE(result.Out.empty());
    }
}

TEST_F(CliCommands, LunarRefusesTheReformsGapAndYearsAfterTheTable) {
    // A date inside the reform's gap has its own message, distinct from a date outside the table.
    EXPECT_EQ(Run({"lunar", "1582-10-10"}).Error,
              "yuelin-cli: lunar: 1582-10-10 never was: the calendar reform went from 1582-10-04 to 1582-10-15\n");
    EXPECT_EQ(Run({"lunar", "2101-01-01"}).Error,
              "yuelin-cli: lunar: 2101-01-01 lies outside the lunar table's years -849..2100\n");
}

TEST_F(CliCommands, MonthWithAYearOnlyGivesItsTwelveMonths) {
    const std::string year = Run({"month", "2024"}).Out;
    std::string expected;
    for (const char* month : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}) {
        // An extra newline goes between two months, none before the first or after the last.
        if (!expected.empty()) expected += '\n';
        expected += Run({"month", "2024", month}).Out;
    }
    EXPECT_EQ(year, expected);
    EXPECT_NE(year.find("[18]"), std::string::npos);  // today, 18 September
    EXPECT_EQ(Run({"month"}).Out, Run({"month", "2024", "9"}).Out);
}

// Date order across the year, the table's order within a day, and the
// current year by default.
TEST_F(CliCommands, FestivalsInDateOrderThenTheTablesOrder) {
    const std::vector<std::string> lines = SplitLines(Run({"festivals", "2030"}).Out);
    // Only the ten characters of the date are compared, which sorts correctly because the fields
    // are padded with zeros. Festivals of one day count as equal here; their order is checked
    // below.
    EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
        return a.substr(0, 10) < b.substr(0, 10);
    }));
    const auto at = std::find(lines.begin(), lines.end(), "2030-04-05\t上巳節");
    // The iterator is dereferenced next, so a missing line must end the test here.
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*(at + 1), "2030-04-05\t清明節");
    EXPECT_EQ(lines.size(), 17u);
    EXPECT_EQ(Run({"festivals"}).Out, FestivalsText(2024));
}

TEST_F(CliCommands, HelpForEveryCommandAndNothingElseOnItsLine) {
    for (const char* command : {"report", "month", "terms", "lunar", "solar", "festivals", "today", "ics"}) {
        for (const char* help : {"--help", "-h"}) {
            const TCliResult r = Run({command, help});
            EXPECT_EQ(r.Status, ExitOk);
            // Searching backwards from position 0 can match only at the very start, so a result of
            // 0 means the output begins with this text.
            EXPECT_EQ(r.Out.rfind(std::string("Usage: yuelin-cli ") + command, 0), 0u) << command;
            EXPECT_TRUE(r.Error.empty());
        }
        // Help wins over bad arguments around it.
        EXPECT_EQ(Run({command, "nonsense", "--help"}).Out, Run({"help", command}).Out);
    }
    EXPECT_EQ(Run({"--help"}).Out.rfind("Usage: yuelin-cli COMMAND", 0), 0u);
    // YUELIN_VERSION must be a string literal, since it is joined to its neighbours at compile
    // time.
    EXPECT_EQ(Run({"--version"}).Out, "yuelin-cli " YUELIN_VERSION "\n");
}

}  // namespace
