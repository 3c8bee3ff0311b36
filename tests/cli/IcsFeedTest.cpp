// The iCalendar feed in the process: its lines, the anniversaries' days, the
// terms' instants, the Gregorian dates before the reform, the simplified names,
// the time stamp, and the official schedule's blocks and their UIDs.
#include "cli/IcsFeed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/IcsContentLine.h"
#include "cli/LunarAnniversary.h"
#include "holidays/HolidaySources.h"

namespace {

TCliContext Context() {
    TCliContext context;
    context.Now = EncodeDate(2024, 9, 18) + EncodeTime(10, 30, 0, 0);
    context.UnixNow = 1726655400;  // the same moment, 2024-09-18 10:30 UTC
    context.SourceDateEpoch = "1735689600";  // 2025-01-01 00:00 UTC
    return context;
}

// The feed of `yuelin-cli ics Args`, unfolded: one logical line per entry.
std::vector<std::string> FeedLines(std::vector<std::string> Args, const TCliContext& Context = ::Context()) {
    Args.insert(Args.begin(), "ics");
    const TCliResult result = RunCli(Args, Context);
    EXPECT_EQ(result.Status, ExitOk) << result.Error;
    if (!result.Write) return {};
    std::ostringstream out;
    result.Write(out);
    std::string text = out.str();
    for (std::size_t at; (at = text.find("\r\n ")) != std::string::npos;) text.erase(at, 3);
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// The lines of the event whose UID starts with Uid, from BEGIN to END.
std::vector<std::string> Event(const std::vector<std::string>& Lines, const std::string& Uid) {
    for (std::size_t i = 0; i < Lines.size(); ++i)
        if (Lines[i].rfind("UID:" + Uid, 0) == 0) {
            std::size_t end = i;
            while (end < Lines.size() && Lines[end] != "END:VEVENT") ++end;
            return std::vector<std::string>(Lines.begin() + static_cast<std::ptrdiff_t>(i) - 1,
                                            Lines.begin() + static_cast<std::ptrdiff_t>(end) + 1);
        }
    return {};
}

bool Contains(const std::vector<std::string>& Lines, const std::string& Line) {
    return std::find(Lines.begin(), Lines.end(), Line) != Lines.end();
}

// The shipped mainland files, as the build lays them out.
const THolidayCalendar& Shipped() {
    static const THolidayLoad load =
        LoadHolidays({std::filesystem::path(YUELIN_BUILD_DATA) / "yuelin" / "holidays" / "cn"});
    return load.Calendar;
}

// The unfolded lines of the feed of the shipped schedule alone over the years.
std::vector<std::string> HolidayFeedLines(int First, int Last, TLanguage Language = TLanguage::Traditional) {
    TIcsRequest request;
    request.FirstYear = First;
    request.LastYear = Last;
    request.Language = Language;
    request.Stamp = 1735689600;
    request.Holidays = &Shipped();
    request.Region = "cn";
    std::ostringstream out;
    WriteIcsFeed(out, request);
    std::string text = out.str();
    for (std::size_t at; (at = text.find("\r\n ")) != std::string::npos;) text.erase(at, 3);
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST(IcsContentLine, TextValuesEscapeWhatTheRfcNames) {
    struct Row {
        const char* text;
        const char* escaped;
    } rows[] = {
        {"阿公, 阿嬤", "阿公\\, 阿嬤"},    {"a;b", "a\\;b"},       {"C:\\tmp", "C:\\\\tmp"},
        {"one\ntwo", "one\\ntwo"},        {"one\r\ntwo", "one\\ntwo"}, {"one\rtwo", "one\\ntwo"},
        {"tab\there", "tab\there"},       {"bell\a\x7f", "bell"},  // controls TEXT cannot hold
        {"中秋節: 8/15", "中秋節: 8/15"},  // colon and slash stay
    };
    for (const Row& r : rows) EXPECT_EQ(IcsText(r.text), r.escaped) << r.text;
}

// Lines of every length around the limit, of one-, three- and four-octet
// characters: each physical line at most 75 octets, cut only between
// characters, and unfolding gives the line back.
TEST(IcsContentLine, FoldsAt75OctetsNeverInsideACharacter) {
    for (const std::string unit : {"a", "節", "𠀋"})
        for (std::size_t prefix = 0; prefix < 4; ++prefix)
            for (std::size_t count = 1; count < 100; ++count) {
                std::string line = "SUMMARY:" + std::string(prefix, 'x');
                for (std::size_t i = 0; i < count; ++i) line += unit;
                std::string out;
                AppendContentLine(out, line);
                ASSERT_EQ(out.substr(out.size() - 2), "\r\n");
                std::string unfolded;
                std::size_t start = 0;
                for (std::size_t end; (end = out.find("\r\n", start)) != std::string::npos; start = end + 2) {
                    std::string physical = out.substr(start, end - start);
                    ASSERT_LE(physical.size(), IcsLineOctets) << line;
                    if (start > 0) {
                        ASSERT_EQ(physical[0], ' ') << line;
                        physical.erase(0, 1);
                    }
                    ASSERT_FALSE(physical.empty());
                    ASSERT_NE(static_cast<unsigned char>(physical[0]) & 0xC0, 0x80) << "cut inside a character: " << line;
                    unfolded += physical;
                }
                EXPECT_EQ(unfolded, line);
                // Folded only when needed.
                EXPECT_EQ(out.find("\r\n ") == std::string::npos, line.size() <= IcsLineOctets) << line;
            }
}

// The days an anniversary falls on are the days library's (tests/days); here,
// how the command line reads one.
TEST(LunarAnniversary, ReadsTheDayAndTheNameAsWritten) {
    struct Row {
        const char* spec;
        TDayRule rule;
        const char* name;
    } rows[] = {
        {"L2-1:閏月生", {TDayCalendar::Lunar, 2, 1, true}, "閏月生"},
        {"閏2-1:閏月生", {TDayCalendar::Lunar, 2, 1, true}, "閏月生"},  // 閏 written out
        {"2-1:正月生", {TDayCalendar::Lunar, 2, 1}, "正月生"},
        {"12-30:除夕生", {TDayCalendar::Lunar, 12, 30}, "除夕生"},
        {"l6-1:a:b", {TDayCalendar::Lunar, 6, 1, true}, "a:b"},  // a name may hold a colon
    };
    for (const Row& r : rows) {
        const TAnniversary a = ParseAnniversary(r.spec);
        EXPECT_EQ(a.Rule, r.rule) << r.spec;
        EXPECT_EQ(a.Name, r.name) << r.spec;
    }
    EXPECT_EQ(AnniversaryDateKey(ParseAnniversary("閏4-10:x")), "L4-10");
}

// A term's DTSTART is its Beijing minute less eight hours, in UTC; a minute
// of 60 is the next hour; the calendar's day names the UID.
TEST(IcsFeed, TermsAreUtcInstantsOfTheirBeijingMinute) {
    struct Row {
        const char* years;
        const char* uid;
        const char* start;
        const char* beijing;
    } rows[] = {
        {"1979", "term-19790120-23@", "DTSTART:19790120T160000Z", "DESCRIPTION;LANGUAGE=zh-Hant:北京時間 24:00"},  // 大寒 23:59:55
        {"2020", "term-20201207-20@", "DTSTART:20201206T160900Z", "DESCRIPTION;LANGUAGE=zh-Hant:北京時間 00:09"},  // 大雪, day before in UTC
        {"2025", "term-20251008-16@", "DTSTART:20251008T004100Z", "DESCRIPTION;LANGUAGE=zh-Hant:北京時間 08:41"},  // 寒露
    };
    for (const Row& r : rows) {
        const std::vector<std::string> event = Event(FeedLines({"--years", r.years, "--terms"}), r.uid);
        ASSERT_FALSE(event.empty()) << r.uid;
        EXPECT_TRUE(Contains(event, r.start)) << r.uid;
        EXPECT_TRUE(Contains(event, r.beijing)) << r.uid;
        EXPECT_TRUE(Contains(event, "CATEGORIES:節氣")) << r.uid;
        for (const std::string& line : event) EXPECT_NE(line.rfind("DTEND", 0), 0u) << r.uid << ": an instant has no end";
    }
}

// The calendar is Julian up to 1582-10-04; iCalendar counts Gregorian days.
TEST(IcsFeed, DatesBeforeTheReformAreWrittenAsGregorianDates) {
    // 臘八節 1500 falls on Julian 1500-01-08, nine days behind the Gregorian count.
    EXPECT_NE(FestivalsText(1500).find("1500-01-08\t臘八節"), std::string::npos);
    EXPECT_TRUE(Contains(Event(FeedLines({"--years", "1500", "--festivals"}), "festival-15000117-11@"),
                         "SUMMARY;LANGUAGE=zh-Hant:臘八節"));
    // Across the reform the days run on without a gap: 九月十八 is 1582-10-04, 九月十九 1582-10-15.
    const std::vector<std::string> reform = FeedLines({"--years", "1582", "--lunar-days"});
    EXPECT_TRUE(Contains(Event(reform, "lunar-day-15821014@"), "SUMMARY;LANGUAGE=zh-Hant:九月十八"));
    EXPECT_TRUE(Contains(Event(reform, "lunar-day-15821014@"), "DTEND;VALUE=DATE:15821015"));
    EXPECT_TRUE(Contains(Event(reform, "lunar-day-15821015@"), "SUMMARY;LANGUAGE=zh-Hant:九月十九"));
    // Julian 0001-01-01 and -02 fall in 1 BC, which iCalendar has no date for.
    const std::vector<std::string> first = FeedLines({"--years", "1", "--lunar-days"});
    const auto start = std::find_if(first.begin(), first.end(),
                                    [](const std::string& l) { return l.rfind("DTSTART", 0) == 0; });
    ASSERT_NE(start, first.end());
    EXPECT_EQ(*start, "DTSTART;VALUE=DATE:00010101");
    EXPECT_TRUE(Contains(Event(first, "lunar-day-00010101@"), "SUMMARY;LANGUAGE=zh-Hant:冬月廿一"));  // Julian 0001-01-03
    // The Xin's lunar year 19 begins on Julian 0018-12-26: an anniversary of
    // its first day is in the feed of 18, beside that of lunar year 18.
    const std::vector<std::string> xin = FeedLines({"--years", "18", "--anniversary", "1-1:x"});
    EXPECT_TRUE(Contains(xin, "DTSTART;VALUE=DATE:00180104"));
    EXPECT_TRUE(Contains(xin, "DTSTART;VALUE=DATE:00181224"));
}

TEST(IcsFeed, SimplifiedWritesTheCalendarsNamesAndLeavesTheUsersAlone) {
    const std::vector<std::string> lines = FeedLines({"--years", "2025", "--festivals", "--terms", "--lunar-days",
                                                      "--anniversary", "8-15:中秋節團圓飯", "--simplified"});
    for (const char* line : {"X-WR-CALNAME:节日、节气、农历日期、纪念日 2025", "SUMMARY;LANGUAGE=zh-Hans:中秋节", "SUMMARY;LANGUAGE=zh-Hans:闰六月初一",
                             "SUMMARY;LANGUAGE=zh-Hans:惊蛰", "SUMMARY;LANGUAGE=zh-Hans:处暑", "SUMMARY;LANGUAGE=zh-Hans:小满", "SUMMARY;LANGUAGE=zh-Hans:腊八节", "SUMMARY;LANGUAGE=zh-Hans:龙抬头",
                             "SUMMARY;LANGUAGE=zh-Hans:重阳节", "DESCRIPTION;LANGUAGE=zh-Hans:农历八月十五", "CATEGORIES:纪念日",
                             "SUMMARY:中秋節團圓飯"})  // the user's name as given
        EXPECT_TRUE(Contains(lines, line)) << line;
    // No traditional form of a calendar name is left, except in the user's name.
    for (const std::string& line : lines) {
        if (line == "SUMMARY:中秋節團圓飯") continue;
        for (const char* traditional : {"節", "閏", "氣", "曆", "時", "間", "龍", "頭", "陽", "臘", "蟄", "滿", "處", "紀"})
            EXPECT_EQ(line.find(traditional), std::string::npos) << line;
    }
}

TEST(IcsFeed, WithoutOptionsThisYearAndTheNextWithFestivalsAndTerms) {
    const std::vector<std::string> lines = FeedLines({});
    EXPECT_TRUE(Contains(lines, "X-WR-CALNAME:節日、節氣 2024-2025"));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "CATEGORIES:節日"), 2 * 17);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "CATEGORIES:節氣"), 2 * 24);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "BEGIN:VEVENT"), 2 * (17 + 24));
    // An anniversary alone asks for nothing else.
    EXPECT_TRUE(Contains(FeedLines({"--anniversary", "1-1:x"}), "X-WR-CALNAME:紀念日 2024-2025"));
}

TEST(IcsFeed, TimeStampIsSourceDateEpochElseNow) {
    TCliContext context = Context();
    EXPECT_TRUE(Contains(FeedLines({"--years", "2025"}, context), "DTSTAMP:20250101T000000Z"));
    context.SourceDateEpoch = "";  // set but empty: as if not set
    EXPECT_TRUE(Contains(FeedLines({"--years", "2025"}, context), "DTSTAMP:20240918T103000Z"));
    context.SourceDateEpoch.reset();
    EXPECT_TRUE(Contains(FeedLines({"--years", "2025"}, context), "DTSTAMP:20240918T103000Z"));
    EXPECT_EQ(IcsUtcText(0), "19700101T000000Z");
    EXPECT_EQ(IcsUtcText(253402300799), "99991231T235959Z");
    for (const char* bad : {"soon", "-1", "253402300800", "99999999999999999999999"}) {
        context.SourceDateEpoch = bad;
        const TCliResult r = RunCli({"ics", "--years", "2025"}, context);
        EXPECT_EQ(r.Status, ExitBadInput) << bad;
        EXPECT_FALSE(r.Write) << bad;
    }
}

// A block of days off is one event from its first day to the day after its
// last, named by its holidays; a make-up day is an event of its own. The UID
// holds the region, the first day and the kind.
TEST(IcsFeed, HolidayBlocksAndMakeUpDaysAreEventsOfTheirOwn) {
    struct Row {
        int year;
        const char* uid;
        const char* summary;
        const char* start;
        const char* end;  // the day after the last
        const char* category;
    } rows[] = {
        {2026, "holiday-cn-20261001-off@yuelin", "國慶節 休假 (7 天)", "20261001", "20261008", "休假"},
        {2026, "holiday-cn-20261010-work@yuelin", "補班 (國慶節)", "20261010", "20261011", "補班"},
        {2026, "holiday-cn-20260104-work@yuelin", "補班 (元旦)", "20260104", "20260105", "補班"},  // a Sunday
        {2026, "holiday-cn-20260925-off@yuelin", "中秋節 休假 (3 天)", "20260925", "20260928", "休假"},
        // Mid-Autumn and National Day in one block: named by both, in order.
        {2023, "holiday-cn-20230929-off@yuelin", "中秋節、國慶節 休假 (8 天)", "20230929", "20231007", "休假"},
        // "国庆节、中秋节" is one canonical holiday.
        {2020, "holiday-cn-20201001-off@yuelin", "國慶節 休假 (8 天)", "20201001", "20201009", "休假"},
        // The Spring Festival extended to 2 February.
        {2020, "holiday-cn-20200124-off@yuelin", "春節 休假 (10 天)", "20200124", "20200203", "休假"},
        // A one-off day keeps the name the file gives it.
        {2015, "holiday-cn-20150903-off@yuelin", "中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日 休假 (3 天)",
         "20150903", "20150906", "休假"},
        {2015, "holiday-cn-20150906-work@yuelin", "補班 (中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日)",
         "20150906", "20150907", "補班"},
        // A block across the new year belongs to the year it starts in, and
        // the next year's feed has it too.
        {2016, "holiday-cn-20161231-off@yuelin", "元旦 休假 (3 天)", "20161231", "20170103", "休假"},
        {2017, "holiday-cn-20161231-off@yuelin", "元旦 休假 (3 天)", "20161231", "20170103", "休假"},
    };
    for (const Row& r : rows) {
        const std::vector<std::string> event = Event(HolidayFeedLines(r.year, r.year), r.uid);
        ASSERT_FALSE(event.empty()) << r.year << " " << r.uid;
        EXPECT_TRUE(Contains(event, std::string("SUMMARY;LANGUAGE=zh-Hant:") + r.summary)) << r.uid;
        EXPECT_TRUE(Contains(event, std::string("DTSTART;VALUE=DATE:") + r.start)) << r.uid;
        EXPECT_TRUE(Contains(event, std::string("DTEND;VALUE=DATE:") + r.end)) << r.uid;
        EXPECT_TRUE(Contains(event, std::string("CATEGORIES:") + r.category)) << r.uid;
        EXPECT_TRUE(Contains(event, "TRANSP:TRANSPARENT")) << r.uid;
    }
    // The make-up days of New Year 2007 lie in 2006: not in 2007's feed.
    const std::vector<std::string> y2007 = HolidayFeedLines(2007, 2007);
    EXPECT_TRUE(Event(y2007, "holiday-cn-20061230-work@").empty());
    EXPECT_FALSE(Event(HolidayFeedLines(2006, 2006), "holiday-cn-20061230-work@").empty());
    EXPECT_TRUE(Contains(Event(y2007, "holiday-cn-20070101-off@"), "DTEND;VALUE=DATE:20070104"));
}

// Every block and make-up day of the shipped years, each under a UID of its
// own; a day off and a make-up day never share one.
TEST(IcsFeed, HolidayUidsAreUniqueOverEveryShippedYear) {
    const std::vector<std::string> lines = HolidayFeedLines(2007, 2026);
    EXPECT_TRUE(Contains(lines, "X-WR-CALNAME:放假安排 2007-2026"));
    std::vector<std::string> uids;
    std::size_t off = 0, work = 0;
    for (const std::string& line : lines)
        if (line.rfind("UID:", 0) == 0) uids.push_back(line.substr(4));
    for (const std::string& uid : uids) {
        ASSERT_EQ(uid.rfind("holiday-cn-", 0), 0u) << uid;  // the schedule alone
        off += uid.ends_with("-off@yuelin");
        work += uid.ends_with("-work@yuelin");
    }
    EXPECT_EQ(off + work, uids.size());
    EXPECT_EQ(std::set<std::string>(uids.begin(), uids.end()).size(), uids.size());
    // As many events as the calendar has blocks, one run of days off each.
    std::size_t blocks = 0, workBlocks = 0;
    for (int year = 2007; year <= 2026; ++year)
        for (const THolidayBlock& b : Shipped().BlocksOf(year)) {
            ++blocks;
            workBlocks += b.Status.Day == THolidayDay::Work;
        }
    EXPECT_EQ(uids.size(), blocks);
    EXPECT_EQ(work, workBlocks);
    // The same feed again gives the same UIDs in the same order.
    std::vector<std::string> again;
    for (const std::string& line : HolidayFeedLines(2007, 2026))
        if (line.rfind("UID:", 0) == 0) again.push_back(line.substr(4));
    EXPECT_EQ(again, uids);
}

TEST(IcsFeed, SimplifiedWritesTheHolidaysWordsTooButNotAFilesOwnName) {
    const std::vector<std::string> y2026 = HolidayFeedLines(2026, 2026, TLanguage::Simplified);
    for (const char* line : {"SUMMARY;LANGUAGE=zh-Hans:国庆节 休假 (7 天)", "SUMMARY;LANGUAGE=zh-Hans:补班 (国庆节)", "SUMMARY;LANGUAGE=zh-Hans:劳动节 休假 (5 天)",
                             "SUMMARY;LANGUAGE=zh-Hans:春节 休假 (9 天)", "CATEGORIES:补班", "CATEGORIES:休假"})
        EXPECT_TRUE(Contains(y2026, line)) << line;
    for (const std::string& line : y2026)
        for (const char* traditional : {"節", "補", "勞", "動", "國", "慶"})
            EXPECT_EQ(line.find(traditional), std::string::npos) << line;
    // A name the file writes stays as written.
    const std::vector<std::string> y2015 = HolidayFeedLines(2015, 2015, TLanguage::Simplified);
    EXPECT_TRUE(Contains(Event(y2015, "holiday-cn-20150906-work@"),
                         "SUMMARY;LANGUAGE=zh-Hans:补班 (中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日)"));
}

// A year outside the schedule's files has no holiday events; the events of
// the other kinds stay as they were.
TEST(IcsFeed, YearsWithoutAScheduleHaveNoHolidayEvents) {
    const std::vector<std::string> lines = HolidayFeedLines(2027, 2030);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "BEGIN:VEVENT"), 0);
    TIcsRequest request;
    request.FirstYear = request.LastYear = 2026;
    request.Festivals = true;
    std::ostringstream plain, empty;
    WriteIcsFeed(plain, request);
    const THolidayCalendar none;
    request.Holidays = &none;
    WriteIcsFeed(empty, request);
    std::string withNone = empty.str();
    const std::string name = "X-WR-CALNAME:節日、放假安排 2026";
    ASSERT_NE(withNone.find(name), std::string::npos);
    withNone.replace(withNone.find(name), name.size(), "X-WR-CALNAME:節日 2026");
    EXPECT_EQ(withNone, plain.str());
}

}  // namespace
