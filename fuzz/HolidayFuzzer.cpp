// The libFuzzer target of the schedule files: every input is one file read
// and checked, then, when it is taken, asked through the holiday calendar and
// written as the iCalendar feed's events. A broken promise stops the run like
// a crash, and libFuzzer keeps the input.
//
// The input: one byte of flags (1: the file is named for a year, 2: the feed
// in simplified characters), one byte that names the year (2000 and that
// many), then the file's text.
//
// What the loader promises for any text: it returns (a sanitizer or an
// escaped exception is a crash); a refused file adds nothing to a calendar
// and says why in one quiet line of UTF-8; a taken file has a year 1..9999,
// the one its name gives, and days that exist, each once, within a year of
// it. Its days then read back with their flags, fall into blocks that cover
// each of them once, and come out as events with UIDs of their own, in UTF-8.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/IcsFeed.h"
#include "fuzz/TextChecks.h"
#include "holidays/HolidayCalendar.h"
#include "holidays/HolidayFile.h"

namespace {

void Check(bool Holds, const char* What, std::string_view Text) {
    if (Holds) return;
    std::fprintf(stderr, "the holiday loader broke its promise: %s\nfile: %.300s\n", What,
                 std::string(Text).c_str());
    std::abort();
}

// The events' UIDs, start and end dates of a feed, unfolded.
struct TEventDates {
    std::string Uid, Start, End;
};

std::vector<TEventDates> Events(std::string Feed) {
    for (std::size_t at; (at = Feed.find("\r\n ")) != std::string::npos;) Feed.erase(at, 3);
    std::vector<TEventDates> events;
    std::istringstream lines(Feed);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == "BEGIN:VEVENT") events.emplace_back();
        if (events.empty()) continue;
        if (line.rfind("UID:", 0) == 0) events.back().Uid = line.substr(4);
        if (line.rfind("DTSTART;VALUE=DATE:", 0) == 0) events.back().Start = line.substr(19);
        if (line.rfind("DTEND;VALUE=DATE:", 0) == 0) events.back().End = line.substr(17);
    }
    return events;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    if (Size < 2) return 0;
    std::optional<int> nameYear;
    if ((Data[0] & 1) != 0) nameYear = 2000 + Data[1];
    const std::string_view text(reinterpret_cast<const char*>(Data + 2), Size - 2);

    const THolidayFile file = ParseHolidayFile(text, nameYear);
    THolidayCalendar calendar;
    calendar.Add(file);
    if (!file.Ok()) {
        Check(ValidUtf8(file.Error) && OneQuietLine(file.Error + "\n"), "a refusal that is not one quiet line", text);
        Check(calendar.Empty(), "a refused file added a year", text);
        Check(calendar.StatusOf({2026, 10, 1}).Day == THolidayDay::Unknown, "a refused file added a day", text);
        return 0;
    }
    Check(file.Year >= 1 && file.Year <= 9999, "a year outside 1..9999", text);
    Check(!nameYear || *nameYear == file.Year, "a year other than the file's name", text);
    Check(calendar.Years() == std::vector<int>{file.Year}, "the calendar's years are not the file's", text);

    std::set<TCivilDate> listed;
    for (const THolidayFileDay& day : file.Days) {
        Check(IsCivilDate(day.Date), "a day that does not exist", text);
        Check(day.Date.Year >= file.Year - 1 && day.Date.Year <= file.Year + 1, "a day more than a year away", text);
        Check(listed.insert(day.Date).second, "a day listed twice", text);
        Check(ValidUtf8(day.Name), "a name that is not UTF-8", text);
        const THolidayStatus status = calendar.StatusOf(day.Date);
        Check(status.Day == (day.IsOffDay ? THolidayDay::Off : THolidayDay::Work), "a day read back wrong", text);
        Check(calendar.IsWorkingDay(day.Date) == !day.IsOffDay, "a day's working day read back wrong", text);
        Check(status.Holiday != THoliday::Other || status.Written == day.Name, "a name read back wrong", text);
    }

    // Every listed day in exactly one block; a block of days off all off and
    // as long as it says, a make-up day a block of one.
    std::set<TCivilDate> covered;
    std::size_t inFeed = 0;
    const int firstFeedYear = std::max(1, file.Year - 1), lastFeedYear = std::min(2100, file.Year + 1);
    for (int year = std::max(1, file.Year - 1); year <= file.Year + 1; ++year) {
        const std::vector<THolidayBlock> blocks = calendar.BlocksOf(year);
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            const THolidayBlock& b = blocks[i];
            Check(b.First.Year == year, "a block of another year", text);
            Check(i == 0 || blocks[i - 1].Last < b.First, "blocks out of order or overlapping", text);
            Check(b.Status == calendar.StatusOf(b.First), "a block's status is not its first day's", text);
            Check(b.Status.Day == THolidayDay::Off || b.Days == 1, "a make-up block of more than a day", text);
            int days = 0;
            for (TCivilDate d = b.First; d <= b.Last && days <= b.Days; d = NextDay(d), ++days) {
                Check(calendar.StatusOf(d).Day == b.Status.Day, "a block's day of another kind", text);
                Check(covered.insert(d).second, "a day in two blocks", text);
            }
            Check(days == b.Days, "a block's length is not its days", text);
            Check(b.Status.Day != THolidayDay::Off || calendar.StatusOf(NextDay(b.Last)).Day != THolidayDay::Off,
                  "a block of days off that stops before its last", text);
            if (year >= firstFeedYear && year <= lastFeedYear) ++inFeed;
            else if (year == firstFeedYear - 1 && b.Last.Year >= firstFeedYear) ++inFeed;
        }
    }
    Check(covered == listed, "the blocks do not cover the listed days", text);

    if (firstFeedYear > lastFeedYear) return 0;  // years past the lunar table's have no feed
    TIcsRequest request;
    request.FirstYear = firstFeedYear;
    request.LastYear = lastFeedYear;
    request.Language = (Data[0] & 2) != 0 ? TLanguage::Simplified : TLanguage::Traditional;
    request.Holidays = &calendar;
    request.Region = "cn";
    std::ostringstream out;
    WriteIcsFeed(out, request);
    Check(ValidUtf8(out.str()), "a feed that is not UTF-8", text);
    const std::vector<TEventDates> events = Events(out.str());
    // Two days of year 1 have no Gregorian date; a block on them is left out.
    Check(events.size() <= inFeed && events.size() + 2 >= inFeed, "a feed without one event per block", text);
    std::set<std::string> uids;
    for (const TEventDates& e : events) {
        Check(uids.insert(e.Uid).second, "two events with one UID", text);
        Check(e.Start.size() == 8 && e.End.size() == 8 && e.Start < e.End, "an event that ends before it starts",
              text);
    }
    return 0;
}
