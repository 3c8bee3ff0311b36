// The user's file of days: what it reads, what it refuses, what a change
// writes, and that every line it does not change comes back byte for byte.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "days/DaysFile.h"
#include "tests/days/UserDays.h"
#include "tests/files/TextFiles.h"

namespace {

// One-letter names keep the rule literals short: {L, 8, 15} is the fifteenth of the eighth lunar
// month, {G, 2, 29} is 29 February, and a fourth value of true marks a leap month.
constexpr TDayCalendar L = TDayCalendar::Lunar, G = TDayCalendar::Gregorian;
// Reaches the written text as DTSTAMP:20250101T000000Z. Its year also decides where a new day
// starts, so the DTSTART values expected below all fall in 2025.
constexpr std::int64_t kStamp = 1735689600;  // 2025-01-01 00:00:00 UTC
// A stamp from another year than the events, so that a start still computed in 2025 shows the year
// came from the event and not from the stamp.
constexpr std::int64_t kLater = 1767225600;  // 2026-01-01 00:00:00 UTC

// Works on a copy and changes the first match alone, so From must be long enough to name the right
// place in a file whose lines repeat. A missing From fails the test but does not stop it.
std::string Replaced(std::string Text, const std::string& From, const std::string& To) {
    const std::size_t at = Text.find(From);
    EXPECT_NE(at, std::string::npos) << From;
    // std::string::replace throws when its position lies past the end, which npos would; the guard
    // lets the test go on and report the text as well.
    if (at != std::string::npos) Text.replace(at, From.size(), To);
    return Text;
}

// A file as another program and a hand would leave it: a foreign property of
// the calendar, a time zone, a one-off event, a task and a component of its
// own; days with parameters, foreign properties and alarms of their own.
const std::string kForeign = IcsText({
    "BEGIN:VCALENDAR",
    "VERSION:2.0",
    "PRODID:-//Someone//Else//EN",
    "X-WR-CALNAME:Family",
    "BEGIN:VTIMEZONE",
    "TZID:Asia/Taipei",
    "BEGIN:STANDARD",
    "DTSTART:19700101T000000",
    "TZOFFSETFROM:+0800",
    "TZOFFSETTO:+0800",
    "END:STANDARD",
    "END:VTIMEZONE",
    "BEGIN:VEVENT",
    "UID:mom@example",
    "DTSTAMP:20240101T000000Z",
    "DTSTART;VALUE=DATE:20241006",  // a hand's birth year; 2024's 中秋 was 09-17, but DTSTART only bounds
    "RRULE:RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=8;BYMONTHDAY=15;SKIP=BACKWARD",
    "SUMMARY;X-FOO=bar;LANGUAGE=zh-Hant:媽媽生日",
    "X-MINE;X-P=1:keep\\, me; as I am",
    "CATEGORIES:Family,Birthday",
    "GEO:25.03;121.56",
    "BEGIN:VALARM",
    "ACTION:AUDIO",
    "TRIGGER:-PT15M",
    "X-ALARM-UID:my-own",
    "END:VALARM",
    "BEGIN:VALARM",
    "ACTION:DISPLAY",
    "DESCRIPTION:媽媽生日",
    "TRIGGER;RELATED=START:-P3D",
    "END:VALARM",
    "BEGIN:X-NOTE",
    "X-TEXT:nested and foreign",
    "END:X-NOTE",
    "END:VEVENT",
    "BEGIN:VEVENT",
    "UID:lunch@example",
    "DTSTAMP:20240101T000000Z",
    "DTSTART;TZID=Asia/Taipei:20250301T120000",
    "SUMMARY:a one-off lunch",
    "END:VEVENT",
    "BEGIN:VEVENT",
    "uid:grandpa@example",
    "dtstamp:20240101T000000Z",
    "dtstart;value=date:20250725",
    "rrule:freq=yearly;rscale=chinese;bymonth=6L;bymonthday=1;skip=backward",
    "summary:阿公生日\\, 家宴\\; 帶紅包",
    "description:line one\\nline two",
    "END:VEVENT",
    "BEGIN:VTODO",
    "UID:todo@example",
    "SUMMARY:buy a cake",
    "END:VTODO",
    "BEGIN:VEVENT",
    "UID:leapday@example",
    "DTSTAMP:20240101T000000Z",
    "DTSTART;VALUE=DATE:20240229",
    "RRULE:RSCALE=GREGORIAN;FREQ=YEARLY;SKIP=BACKWARD",
    "SUMMARY:Leap",
    "BEGIN:VALARM",
    "ACTION:DISPLAY",
    "DESCRIPTION:soon",
    "TRIGGER:-P1W",
    "END:VALARM",
    "END:VEVENT",
    "BEGIN:X-THING",
    "X-A:1",
    "END:X-THING",
    "END:VCALENDAR",
});

// Reading has to do two things at once: pick out the yearly days and hold on to the text of
// everything else, down to its letter case and line order.
TEST(DaysFile, ReadsTheDaysOfAFileOthersWroteAndKeepsItByteForByte) {
    const TDaysFile file = TDaysFile::Read(kForeign);
    // An ASSERT and not an EXPECT, here and on the count below, because the indexing that follows
    // would run past the end of a shorter list.
    ASSERT_FALSE(file.Problem()) << DescribeDaysProblem(file.Problem());
    // The file holds four VEVENTs, but the lunch has no RRULE and so counts as no day. It is no
    // problem either, and it stays in the text.
    ASSERT_EQ(file.Days().size(), 3u);
    const TUserDay& mom = file.Days()[0];
    EXPECT_EQ(mom.Uid, "mom@example");
    // The parameters between SUMMARY and the colon do not become part of the name.
    EXPECT_EQ(mom.Name, "媽媽生日");
    // BYMONTH and BYMONTHDAY win over DTSTART here: 6 October 2024 is not the fifteenth of the
    // eighth month, and the rule still reads as 8/15.
    EXPECT_EQ(mom.Rule, (TDayRule{L, 8, 15}));
    EXPECT_EQ(mom.RemindDaysBefore, 3);  // the first alarm whole days before; -PT15M is no such one
    // First is DTSTART as the file has it, not corrected to a day on which the rule really falls.
    EXPECT_EQ(mom.First, (TCivilDate{2024, 10, 6}));
    const TUserDay& grandpa = file.Days()[1];
    // This event is written in lower case throughout, so property names, rule parts and value
    // types must match without regard to case. The backslashes before the comma and the semicolon
    // are escapes and drop out of the name.
    EXPECT_EQ(grandpa.Name, "阿公生日, 家宴; 帶紅包");
    // The L after the month number, in bymonth=6L, is what sets the leap flag.
    EXPECT_EQ(grandpa.Rule, (TDayRule{L, 6, 1, true}));
    EXPECT_EQ(grandpa.Note, "line one\nline two");
    // No alarm at all gives an empty optional, which is not the same as 0, a reminder on the day
    // itself.
    EXPECT_EQ(grandpa.RemindDaysBefore, std::nullopt);
    const TUserDay& leap = file.Days()[2];
    EXPECT_EQ(leap.Rule, (TDayRule{G, 2, 29}));  // the month and day of DTSTART
    EXPECT_EQ(leap.RemindDaysBefore, 7);
    // Compared after all the reading above and without any change made, so parsing alone must not
    // normalise case, parameters or order.
    EXPECT_EQ(file.Text(), kForeign);
}

TEST(DaysFile, ReadsRulesAndRemindersInTheirEveryForm) {
    // Builds the smallest calendar that holds one day, so that a case differs from the next in its
    // start, rule or alarm alone. It also checks that the file reads without a problem, which
    // covers the rows whose trigger gives no reminder.
    const auto day = [](const std::string& Start, const std::string& Rule, const std::string& Alarm = "") {
        std::vector<std::string> lines = {"BEGIN:VCALENDAR", "BEGIN:VEVENT", "UID:x", "DTSTART;VALUE=DATE:" + Start,
                                          "RRULE:" + Rule};
        if (!Alarm.empty()) lines.insert(lines.end(), {"BEGIN:VALARM", "ACTION:DISPLAY", Alarm, "END:VALARM"});
        lines.insert(lines.end(), {"END:VEVENT", "END:VCALENDAR"});
        const TDaysFile file = TDaysFile::Read(IcsText(lines));
        EXPECT_FALSE(file.Problem()) << Rule << " " << DescribeDaysProblem(file.Problem());
        // A file that gave no day yields a default one, so the caller's comparison fails instead
        // of an index running out of range.
        return file.Days().empty() ? TUserDay{} : file.Days()[0];
    };
    // Month and day from DTSTART, in the rule's calendar.
    EXPECT_EQ(day("20251006", "RSCALE=CHINESE;FREQ=YEARLY").Rule, (TDayRule{L, 8, 15}));
    // 25 July 2025 is the first day of the leap sixth month, so the leap flag too comes from
    // DTSTART. The rule needs its SKIP=BACKWARD, since most years have no such month.
    EXPECT_EQ(day("20250725", "RSCALE=CHINESE;FREQ=YEARLY;SKIP=BACKWARD").Rule, (TDayRule{L, 6, 1, true}));
    // Without RSCALE the rule is Gregorian.
    EXPECT_EQ(day("20251031", "FREQ=YEARLY").Rule, (TDayRule{G, 10, 31}));
    EXPECT_EQ(day("20251031", "FREQ=YEARLY;BYMONTH=10;BYMONTHDAY=31").Rule, (TDayRule{G, 10, 31}));
    // SKIP is needed only where the day can be missing.
    EXPECT_EQ(day("20251006", "RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=8;BYMONTHDAY=15;SKIP=OMIT").Rule, (TDayRule{L, 8, 15}));
    // A date-time start counts by its date.
    EXPECT_EQ(day("20251006", "FREQ=YEARLY").First, (TCivilDate{2025, 10, 6}));
    // An empty days means the trigger is accepted but is no reminder in whole days before the
    // start. -PT48H counts, as 48 / 24 = 2, while -PT15M is no whole day, P1D comes after the
    // start, and the last two are not measured from the start.
    struct Row {
        const char* trigger;
        std::optional<int> days;
    } rows[] = {
        {"TRIGGER:-P3D", 3},  {"TRIGGER:-P1W", 7},  {"TRIGGER:-PT48H", 2}, {"TRIGGER:PT0S", 0},
        {"TRIGGER:-P0D", 0},  {"TRIGGER:P1D", {}},  {"TRIGGER:-PT15M", {}},
        {"TRIGGER;RELATED=END:-P1D", {}},            {"TRIGGER;VALUE=DATE-TIME:20251001T000000Z", {}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(day("20251006", "RSCALE=CHINESE;FREQ=YEARLY", r.trigger).RemindDaysBefore, r.days) << r.trigger;
}

// Each broken file: refused at its first faulty line, with what could be
// read before or beside it, and never changed.
TEST(DaysFile, RefusesAFileItCannotReadWhollyAndSaysWhichLine) {
    const std::string good = "BEGIN:VEVENT\r\nUID:good\r\nDTSTART;VALUE=DATE:20251006\r\n"
                              "RRULE:RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=8;BYMONTHDAY=15;SKIP=BACKWARD\r\n"
                              "SUMMARY:good\r\nEND:VEVENT\r\n";  // lines 2..7
    // The faulty event after the good one: its BEGIN on line 8, then UID on 9, DTSTART on 10, its rule on 11.
    const auto event = [&](const std::string& Start, const std::string& Rule, const std::vector<std::string>& More = {}) {
        // DTSTART and RRULE keep fixed places, because the line numbers expected in the table are
        // counted from this order.
        std::vector<std::string> lines = {"BEGIN:VEVENT", "UID:bad", "DTSTART;VALUE=DATE:" + Start, "RRULE:" + Rule};
        lines.insert(lines.end(), More.begin(), More.end());
        lines.push_back("END:VEVENT");
        return "BEGIN:VCALENDAR\r\n" + good + IcsText(lines) + "END:VCALENDAR\r\n";
    };
    // A rule that reads without a problem, for the rows whose fault lies in some other line.
    const std::string lunar = "RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=8;BYMONTHDAY=15;SKIP=BACKWARD";
    struct Row {
        const char* what;
        std::string text;
        TDaysProblemKind kind;
        int line;
        std::string detail;  // "*": any
        std::size_t read;    // days read beside the fault
    } rows[] = {
        {"a line without a colon", event("20251006", lunar, {"NOCOLON"}), TDaysProblemKind::Syntax, 12, "*", 1},
        {"a bad parameter", event("20251006", lunar, {"SUMMARY;LANGUAGE:x"}), TDaysProblemKind::Syntax, 12, "*", 1},
        {"a value that is no date", event("2025x", lunar), TDaysProblemKind::Syntax, 10, "*", 1},
        {"a date that does not exist", event("20251345", lunar), TDaysProblemKind::BadDate, 10, "20251345", 1},
        {"an unknown scale", event("20251006", "RSCALE=HEBREW;FREQ=YEARLY"), TDaysProblemKind::UnknownScale, 11,
         "HEBREW", 1},
        {"a monthly rule", event("20251006", "FREQ=MONTHLY"), TDaysProblemKind::Unfollowable, 11, "FREQ=MONTHLY", 1},
        {"every other year", event("20251006", "FREQ=YEARLY;INTERVAL=2"), TDaysProblemKind::Unfollowable, 11,
         "INTERVAL=2", 1},
        {"a count", event("20251006", "FREQ=YEARLY;COUNT=3"), TDaysProblemKind::Unfollowable, 11, "COUNT=3", 1},
        {"weekdays", event("20251006", "FREQ=YEARLY;BYDAY=MO"), TDaysProblemKind::Unfollowable, 11, "BYDAY", 1},
        {"two months", event("20251006", "RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=6,8"), TDaysProblemKind::Unfollowable,
         11, "BYMONTH with more than one month", 1},
        {"a leap month that skips", event("20250725", "RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=6L;BYMONTHDAY=1"),
         TDaysProblemKind::Unfollowable, 11, "SKIP=OMIT", 1},
        {"day 30 forward", event("20250427", "RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=3;BYMONTHDAY=30;SKIP=FORWARD"),
         TDaysProblemKind::Unfollowable, 11, "SKIP=FORWARD", 1},
        {"29 February in leap years only", event("20240229", "FREQ=YEARLY"), TDaysProblemKind::Unfollowable, 11,
         "SKIP=OMIT", 1},
        {"a thirteenth month", event("20251006", "RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=13;BYMONTHDAY=1"),
         TDaysProblemKind::Unfollowable, 11, "BYMONTH=13", 1},
        {"day 31 of a lunar month", event("20251006", "RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=8;BYMONTHDAY=31"),
         TDaysProblemKind::Unfollowable, 11, "BYMONTHDAY=31", 1},
        {"a Gregorian leap month", event("20251006", "FREQ=YEARLY;BYMONTH=2L;BYMONTHDAY=1"),
         TDaysProblemKind::Unfollowable, 11, "BYMONTH=2L", 1},
        {"a second rule", event("20251006", lunar, {"RRULE:FREQ=YEARLY"}), TDaysProblemKind::Unfollowable, 12,
         "a second RRULE", 1},
        {"a date left out", event("20251006", lunar, {"EXDATE;VALUE=DATE:20261006"}), TDaysProblemKind::Unfollowable,
         12, "EXDATE", 1},
        {"no UID", "BEGIN:VCALENDAR\r\n" + good + IcsText({"BEGIN:VEVENT", "DTSTART;VALUE=DATE:20251006", "RRULE:" + lunar,
                                                       "END:VEVENT", "END:VCALENDAR"}),
         TDaysProblemKind::MissingProperty, 8, "UID", 1},
        {"no DTSTART", "BEGIN:VCALENDAR\r\n" + good + IcsText({"BEGIN:VEVENT", "UID:x", "RRULE:" + lunar, "END:VEVENT",
                                                           "END:VCALENDAR"}),
         TDaysProblemKind::MissingProperty, 8, "DTSTART", 1},
        {"one UID twice", "BEGIN:VCALENDAR\r\n" + good + good + "END:VCALENDAR\r\n", TDaysProblemKind::DuplicateUid, 9,
         "good", 1},
        {"(a control: a plain yearly day reads)", event("20251006", "FREQ=YEARLY"), TDaysProblemKind::None, 0, "", 2},
        {"an occurrence of a day moved",
         "BEGIN:VCALENDAR\r\n" + good + IcsText({"BEGIN:VEVENT", "UID:good", "RECURRENCE-ID;VALUE=DATE:20261006",
                                             "DTSTART;VALUE=DATE:20261007", "END:VEVENT", "END:VCALENDAR"}),
         TDaysProblemKind::Unfollowable, 10, "RECURRENCE-ID", 1},
        {"a name that is no UTF-8", "BEGIN:VCALENDAR\r\n" + good + "BEGIN:VEVENT\r\nSUMMARY:\xff\xfe\r\nEND:VEVENT\r\n" +
                                       "END:VCALENDAR\r\n",
         TDaysProblemKind::NotText, 9, "", 1},
        {"an event never ended", "BEGIN:VCALENDAR\r\n" + good + "BEGIN:VEVENT\r\nUID:x\r\nEND:VCALENDAR\r\n",
         TDaysProblemKind::Structure, 10, "VCALENDAR", 1},
        {"a calendar never ended", "BEGIN:VCALENDAR\r\n" + good, TDaysProblemKind::Structure, 1, "VCALENDAR", 1},
        {"an END of another", "BEGIN:VCALENDAR\r\n" + good + "BEGIN:VEVENT\r\nEND:VTODO\r\nEND:VCALENDAR\r\n",
         TDaysProblemKind::Structure, 9, "VTODO", 1},
        {"a line after the calendar", "BEGIN:VCALENDAR\r\n" + good + "END:VCALENDAR\r\nSUMMARY:x\r\n",
         TDaysProblemKind::Structure, 9, "SUMMARY", 1},
        {"no calendar", "BEGIN:VEVENT\r\nEND:VEVENT\r\n", TDaysProblemKind::Structure, 1, "VEVENT", 0},
        {"a second calendar", "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\nBEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n",
         TDaysProblemKind::Structure, 3, "VCALENDAR", 0},
        {"a bad line in a foreign task",
         "BEGIN:VCALENDAR\r\n" + good + "BEGIN:VTODO\r\nDUE:tomorrow\r\nEND:VTODO\r\nEND:VCALENDAR\r\n",
         TDaysProblemKind::Syntax, 9, "*", 1},
    };
    for (const Row& r : rows) {
        // Not const, since the changes tried below must be refused by the object itself.
        TDaysFile file = TDaysFile::Read(r.text);
        EXPECT_EQ(file.Problem().Kind, r.kind) << r.what << ": " << DescribeDaysProblem(file.Problem());
        EXPECT_EQ(file.Problem().Line, r.line) << r.what << ": " << DescribeDaysProblem(file.Problem());
        // Rows with an asterisk check the kind and the line but leave the detail open.
        if (r.detail != "*") {
            EXPECT_EQ(file.Problem().Detail, r.detail) << r.what;
        }
        // A fault does not throw away the good day: it is still there to show, though the file may
        // no longer be changed. The control row expects 2, as both of its events read.
        EXPECT_EQ(file.Days().size(), r.read) << r.what;
        // The control row has no fault, so the refusals checked below do not hold for it.
        if (r.kind == TDaysProblemKind::None) continue;
        EXPECT_FALSE(file.CanChange()) << r.what;
        // An empty string is how Add says no. The empty UID passed in is not the reason, as a file
        // that can be changed makes up a new one for it.
        EXPECT_EQ(file.Add(Day("", "new", {L, 1, 1}), kStamp), "") << r.what;
        // In the rows that read one day, that day is this very UID, so false means the file
        // refuses and not that the day is unknown.
        EXPECT_FALSE(file.Remove("good")) << r.what;
        if (!file.Days().empty()) {
            // The day is passed back unaltered, which a readable file accepts with true and
            // without writing. False therefore comes from the state of the file.
            EXPECT_FALSE(file.Change(file.Days()[0], kStamp)) << r.what;
        }
        // Counted again after the three attempts, as a refused call must leave the list of days
        // alone too.
        EXPECT_EQ(file.Days().size(), r.read) << r.what;
    }
    EXPECT_EQ(DescribeDaysProblem({TDaysProblemKind::UnknownScale, 12, "HEBREW"}),
              "line 12: the calendar scale RSCALE=HEBREW is none that yuelin knows (CHINESE, GREGORIAN)");
}

// A change rewrites the lines of what changed and DTSTAMP; a foreign X-
// property, a parameter, a foreign alarm, a nested component and every other
// component stay as they were.
TEST(DaysFile, AChangeKeepsWhatItDoesNotUseByteForByte) {
    TDaysFile file = TDaysFile::Read(kForeign);
    ASSERT_TRUE(file.CanChange());
    // A copy: its edits reach the file through Change, which finds the event by the UID the copy
    // carries.
    TUserDay mom = file.Days()[0];
    mom.Name = "母親生日";
    mom.RemindDaysBefore = 7;
    mom.Note = "買蛋糕";
    ASSERT_TRUE(file.Change(mom, kStamp));
    std::string expected = kForeign;
    // Several events share this DTSTAMP line, so the DTSTART after it ties the match to the right
    // one. DTSTART itself stays, though it is not the rule's day, because the rule did not change.
    expected = Replaced(expected, "DTSTAMP:20240101T000000Z\r\nDTSTART;VALUE=DATE:20241006",
                        "DTSTAMP:20250101T000000Z\r\nDTSTART;VALUE=DATE:20241006");
    // The value after the colon is replaced and the parameters before it are kept.
    expected = Replaced(expected, "SUMMARY;X-FOO=bar;LANGUAGE=zh-Hant:媽媽生日\r\n",
                        "SUMMARY;X-FOO=bar;LANGUAGE=zh-Hant:母親生日\r\n");
    // The event had no note, so a new DESCRIPTION is put after its last property and before its
    // first alarm; a property placed after a nested component would be out of order.
    expected = Replaced(expected, "GEO:25.03;121.56\r\n", "GEO:25.03;121.56\r\nDESCRIPTION:買蛋糕\r\n");
    // The alarm carries the day's name as its own DESCRIPTION, so renaming the day changes it as
    // well. Seven days are written as one week, -P1W, and RELATED=START is kept.
    expected = Replaced(expected, "DESCRIPTION:媽媽生日\r\nTRIGGER;RELATED=START:-P3D",
                        "DESCRIPTION:母親生日\r\nTRIGGER;RELATED=START:-P1W");
    EXPECT_EQ(file.Text(), expected);
    // The list of days must follow the text at once, without reading the file again.
    EXPECT_EQ(file.Days()[0], mom);

    // The reminder gone: its alarm only; the foreign one stays.
    mom.RemindDaysBefore.reset();
    // The stamp is the same as in the change before, so DTSTAMP comes out equal and the removed
    // alarm is the sole difference in the text.
    ASSERT_TRUE(file.Change(mom, kStamp));
    expected = Replaced(expected, "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:母親生日\r\nTRIGGER;RELATED=START:-P1W\r\n"
                                  "END:VALARM\r\n", "");
    EXPECT_EQ(file.Text(), expected);

    // A day removed takes its VEVENT alone; one added goes before the calendar's end.
    ASSERT_TRUE(file.Remove("grandpa@example"));
    // The search relies on the lower-case uid of this event, which also shows that Remove found it
    // under that spelling.
    const std::size_t begin = expected.find("BEGIN:VEVENT\r\nuid:grandpa");
    // The task comes directly after this event, so erasing up to BEGIN:VTODO takes out the event
    // and nothing more.
    expected.erase(begin, expected.find("BEGIN:VTODO") - begin);
    EXPECT_EQ(file.Text(), expected);
    // With no UID given, Add makes one and returns it. As it differs on each run, the text below
    // is compared at its start and its end and not as a whole.
    const std::string uid = file.Add(Day("", "new", {L, 1, 1}), kStamp);
    ASSERT_FALSE(uid.empty());
    const std::string text = file.Text();
    // 15 is the length of the last line, END:VCALENDAR with its CR LF: 13 + 2. All that stood
    // before it must still be there, unchanged.
    EXPECT_EQ(text.substr(0, expected.size() - 15), expected.substr(0, expected.size() - 15));
    EXPECT_TRUE(text.ends_with("END:VEVENT\r\nEND:VCALENDAR\r\n"));

    // What it wrote reads back as it is.
    const TDaysFile again = TDaysFile::Read(text);
    ASSERT_FALSE(again.Problem()) << DescribeDaysProblem(again.Problem());
    EXPECT_EQ(again.Days(), file.Days());
}

// A new day is written as the file's format says, and read back the same.
TEST(DaysFile, WritesEachKindOfDayInTheFormatOfTheFile) {
    // A file built from nothing is an empty calendar that can be changed, with its header lines
    // already in place.
    TDaysFile file;
    ASSERT_TRUE(file.CanChange());
    EXPECT_EQ(file.Add(Day("a", "媽媽生日", {L, 8, 15}, 3), kStamp), "a");
    // The note holds a comma, a semicolon and a line break, each of which has to be written as an
    // escape; the empty optional means no alarm is written.
    EXPECT_EQ(file.Add(Day("b", "阿公生日", {L, 6, 1, true}, {}, "家宴, 帶紅包;\n早點到"), kStamp),
              "b");
    // Covers the shortest forms: 31 October exists in every year, so FREQ=YEARLY is enough and
    // DTSTART gives month and day. A reminder of 0 is written as PT0S, not left out.
    EXPECT_EQ(file.Add(Day("c", "結婚紀念日", {G, 10, 31}, 0), kStamp), "c");
    // 2025 has no 29 February, so the start falls back to the 28th. The rule must then name
    // BYMONTH=2 and BYMONTHDAY=29 itself, or reading it back from DTSTART would give the 28th.
    EXPECT_EQ(file.Add(Day("d", "Leap", {G, 2, 29}), kStamp), "d");
    EXPECT_EQ(file.Add(Day("d", "again", {L, 1, 1}), kStamp), "");  // its UID is taken
    // The whole text is compared, which also fixes the order of the properties and that events
    // stand in the order they were added; the refused second d leaves no trace.
    EXPECT_EQ(file.Text(), IcsText({
                               "BEGIN:VCALENDAR",
                               "VERSION:2.0",
                               "PRODID:-//Yuelin//days//ZH",
                               "BEGIN:VEVENT",
                               "UID:a",
                               "DTSTAMP:20250101T000000Z",
                               "DTSTART;VALUE=DATE:20251006",
                               "RRULE:RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=8;BYMONTHDAY=15;SKIP=BACKWARD",
                               "SUMMARY:媽媽生日",
                               "BEGIN:VALARM",
                               "ACTION:DISPLAY",
                               "DESCRIPTION:媽媽生日",
                               "TRIGGER:-P3D",
                               "END:VALARM",
                               "END:VEVENT",
                               "BEGIN:VEVENT",
                               "UID:b",
                               "DTSTAMP:20250101T000000Z",
                               "DTSTART;VALUE=DATE:20250725",
                               "RRULE:RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=6L;BYMONTHDAY=1;SKIP=BACKWARD",
                               "SUMMARY:阿公生日",
                               "DESCRIPTION:家宴\\, 帶紅包\\;\\n早點到",
                               "END:VEVENT",
                               "BEGIN:VEVENT",
                               "UID:c",
                               "DTSTAMP:20250101T000000Z",
                               "DTSTART;VALUE=DATE:20251031",
                               "RRULE:FREQ=YEARLY",
                               "SUMMARY:結婚紀念日",
                               "BEGIN:VALARM",
                               "ACTION:DISPLAY",
                               "DESCRIPTION:結婚紀念日",
                               "TRIGGER:PT0S",
                               "END:VALARM",
                               "END:VEVENT",
                               "BEGIN:VEVENT",
                               "UID:d",
                               "DTSTAMP:20250101T000000Z",
                               "DTSTART;VALUE=DATE:20250228",
                               "RRULE:RSCALE=GREGORIAN;FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29;SKIP=BACKWARD",
                               "SUMMARY:Leap",
                               "END:VEVENT",
                               "END:VCALENDAR",
                           }));
    const TDaysFile again = TDaysFile::Read(file.Text());
    ASSERT_FALSE(again.Problem()) << DescribeDaysProblem(again.Problem());
    // Compares every day in full, so the leap month, the escaped note, the reminder of 0 and the
    // 29 February that starts on the 28th all have to survive the round trip.
    EXPECT_EQ(again.Days(), file.Days());
    EXPECT_EQ(again.Days()[0].First, (TCivilDate{2025, 10, 6}));  // the first from 1 January of the stamp's year
}

// A new rule moves DTSTART to the new rule's first day from the same year;
// a file written by hand with LF line ends gets LF lines.
TEST(DaysFile, ANewRuleMovesItsStartAndLinesFollowTheFile) {
    // Has no DTSTAMP on purpose of the comparison below, where the change has to add that line and
    // not just replace its value.
    const std::string lf = "BEGIN:VCALENDAR\nBEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:20251006\n"
                           "RRULE:RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=8;BYMONTHDAY=15;SKIP=BACKWARD\nSUMMARY:a\n"
                           "END:VEVENT\nEND:VCALENDAR\n";
    TDaysFile file = TDaysFile::Read(lf);
    ASSERT_TRUE(file.CanChange()) << DescribeDaysProblem(file.Problem());
    TUserDay day = file.Days()[0];
    day.Rule = {L, 9, 9};
    // Stamped in 2026 while the event starts in 2025: the new start is looked for in the year of
    // the old DTSTART, so it becomes 2025-10-29 and not a day of 2026.
    ASSERT_TRUE(file.Change(day, kLater));
    EXPECT_EQ(file.Days()[0].First, (TCivilDate{2025, 10, 29}));  // 九月初九 of 2025
    // The missing DTSTAMP is added after the last property, and every line, old or new, ends in a
    // bare LF; a single CR LF would make the comparison fail.
    EXPECT_EQ(file.Text(), "BEGIN:VCALENDAR\nBEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:20251029\n"
                           "RRULE:RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=9;BYMONTHDAY=9;SKIP=BACKWARD\nSUMMARY:a\n"
                           "DTSTAMP:20260101T000000Z\nEND:VEVENT\nEND:VCALENDAR\n");
    // Nothing new: nothing written, not even DTSTAMP.
    const std::string before = file.Text();
    // Passes a stamp other than the one last written, so a needless rewrite would show as a
    // changed DTSTAMP. The call still returns true: false is for a change that was refused.
    ASSERT_TRUE(file.Change(file.Days()[0], kStamp));
    EXPECT_EQ(file.Text(), before);
    // A UID the file does not hold is refused; Change does not add the day instead.
    EXPECT_FALSE(file.Change(Day("none", "", {L, 1, 1}), kStamp));
    EXPECT_FALSE(file.Remove("none"));
}

// A day the file could not read back is refused before it is written.
TEST(DaysFile, RefusesADayItCouldNotReadBack) {
    TDaysFile file;
    // A name has to stay on one line, unlike a note, whose line breaks are accepted further down.
    EXPECT_EQ(file.Add(Day("", "two\nlines", {L, 8, 15}), kStamp), "");
    // A lunar month has at most 30 days, so 31 is out of range even though the Gregorian calendar
    // would allow it.
    EXPECT_EQ(file.Add(Day("", "x", {L, 8, 31}), kStamp), "");
    // Leap months belong to the lunar calendar, so the flag is refused with a Gregorian rule.
    EXPECT_EQ(file.Add(Day("", "x", {G, 6, 1, true}), kStamp), "");
    // A negative count would mean a reminder after the day, which reading does not take as a
    // reminder either.
    EXPECT_EQ(file.Add(Day("", "x", {L, 8, 15}, -1), kStamp), "");
    EXPECT_EQ(file.Add(Day("a\tb\x01", "x", {L, 8, 15}), kStamp), "");
    // The byte 0xFF occurs nowhere in UTF-8, so this name could not be read back as text.
    EXPECT_EQ(file.Add(Day("", "\xff", {L, 8, 15}), kStamp), "");
    EXPECT_TRUE(file.Days().empty());
    // Compared with a fresh file, to show that none of the refused days left a partial event
    // behind.
    EXPECT_EQ(file.Text(), TDaysFile().Text());
    // A leap month that never occurs falls in the ordinary one; a note's CR LF is a line break.
    ASSERT_EQ(file.Add(Day("a", "x", {L, 12, 1, true}, {}, "one\r\ntwo\rthree"), kStamp), "a");
    // CR LF counts as one break and a lone CR as one too, so two breaks come out and not three.
    // Normalising on the way in keeps the day in memory equal to the one read back below.
    EXPECT_EQ(file.Days()[0].Note, "one\ntwo\nthree");
    EXPECT_EQ(TDaysFile::Read(file.Text()).Days(), file.Days());
    TUserDay changed = file.Days()[0];
    changed.Name = "";
    EXPECT_TRUE(file.Change(changed, kStamp));  // a day may have no name
    changed.Rule.Day = 0;
    // The empty name was accepted just before, so day 0 is the one fault left: Change checks a
    // rule's range just as Add does.
    EXPECT_FALSE(file.Change(changed, kStamp));
}

TEST(DaysFile, AnEmptyFileIsACalendarStillToBeWrittenAndUidsAreNew) {
    // Empty text is not a structure problem, though a text with content outside a calendar is. It
    // reads as a new file, so the first day can be added to it.
    const TDaysFile empty = TDaysFile::Read("");
    EXPECT_FALSE(empty.Problem());
    EXPECT_TRUE(empty.Days().empty());
    EXPECT_EQ(empty.Text(), TDaysFile().Text());
    const std::string a = NewDayUid(), b = NewDayUid();
    EXPECT_NE(a, b);
    // The length of a UUID in text form: 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(a.size(), 36u);
    // After 8 digits, a hyphen, 4 digits and another hyphen, index 14 is the version digit; 4
    // marks a random UUID.
    EXPECT_EQ(a[14], '4');
}

}  // namespace
