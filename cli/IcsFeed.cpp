#include "cli/IcsFeed.h"

#include <algorithm>
#include <cstdio>

#include "calendar/CnCalendar.h"
#include "calendar/DayFacts.h"
#include "calendar/Names.h"
#include "platform/DateTime.h"
#include "cli/CliText.h"
#include "cli/IcsContentLine.h"
#include "days/DayOccurrences.h"

namespace {

constexpr std::int64_t kMinutesPerDay = 24 * 60;
constexpr std::int64_t kBeijingMinutes = 8 * 60;  // UTC+8, the calendar's time
constexpr std::size_t kChunk = 1 << 16;           // bytes gathered before each write

// A / B rounded towards minus infinity (B > 0): days of a count of minutes or seconds.
std::int64_t FloorDivide(std::int64_t A, std::int64_t B) { return A >= 0 ? A / B : (A + 1) / B - 1; }

struct TGregorianDate {
    int Year, Month, Day;
};

// The Gregorian date of a standard day number (TDateTime's count names days
// Gregorian); false before Gregorian year 1.
bool GregorianDateOf(std::int64_t Number, TGregorianDate& Date) {
    return DecodeDate(DateOfStandardDay(static_cast<int>(Number)), Date.Year, Date.Month, Date.Day);
}

std::string DateDigits(const TGregorianDate& D) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", D.Year % 10000, D.Month % 100, D.Day % 100);
    return text;
}

// FNV-1a: a short key of a user's name that every run computes alike.
std::string NameHash(const std::string& Name) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : Name) h = (h ^ c) * 1099511628211ull;
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

// A term or an anniversary, on its day of the year being written.
struct TDated {
    int Number;   // standard day number of its day (UTC+8)
    int Minute;   // a term's minute of that day, 0..1440 (24:00); -1 for an anniversary
    int Index;    // the term's name index (its UID keeps it), or the anniversary's place in the request
    TSolarTerm Term = TSolarTerm::XiaoHan;  // a term's
    TTermMoment Moment = {};  // a term's moment as the calendar gives it
};

class TFeed {
public:
    TFeed(std::ostream& Out, const TIcsRequest& Request)
        : out_(Out),
          request_(Request),
          names_(NamesOf(Request.Language)),
          language_(std::string(";LANGUAGE=") + TagOf(Request.Language)),
          stamp_("DTSTAMP:" + IcsUtcText(Request.Stamp)) {}

    void Write() {
        Line("BEGIN:VCALENDAR");
        Line("VERSION:2.0");
        Line("PRODID:-//Yuelin//yuelin-cli//ZH");
        Line("CALSCALE:GREGORIAN");
        Line("METHOD:PUBLISH");
        Line("X-WR-CALNAME:" + IcsText(CalendarName()));
        for (int year = request_.FirstYear; year <= request_.LastYear && out_; ++year) WriteYear(year);
        Line("END:VCALENDAR");
        Flush(0);
    }

private:
    // "節日、節氣 2025-2026"
    std::string CalendarName() const {
        std::string parts;
        const auto add = [&](bool Wanted, const std::string& Part) {
            if (Wanted) parts += (parts.empty() ? "" : names_.ListSeparator()) + Part;
        };
        add(request_.Festivals, names_.EventKind(TEventKind::Festival));
        add(request_.Terms, names_.EventKind(TEventKind::Term));
        add(request_.LunarDays, names_.EventKind(TEventKind::LunarDate));
        add(!request_.Anniversaries.empty(), names_.EventKind(TEventKind::Anniversary));
        add(request_.Holidays != nullptr, Msg("Official days off").In(request_.Language));
        std::string years = std::to_string(request_.FirstYear);
        if (request_.LastYear != request_.FirstYear) {
            years += '-';
            years += std::to_string(request_.LastYear);
        }
        return parts + " " + years;
    }

    void Line(std::string_view Text) { AppendContentLine(buffer_, Text); }

    void Flush(std::size_t AtLeast) {
        if (buffer_.size() < AtLeast) return;
        out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        buffer_.clear();
    }

    void Begin(const std::string& Uid) {
        Line("BEGIN:VEVENT");
        Line("UID:" + Uid + "@yuelin");
        Line(stamp_);
    }

    // Summary is the calendar's words, in the feed's language, unless it is a
    // user's own; so is the description unless a user's note is in it.
    void End(const std::string& Summary, const std::string& Description, const std::string& Category,
             bool OwnWords = true, bool OwnDescription = true, const TUserDay* Reminded = nullptr) {
        Line("SUMMARY" + (OwnWords ? language_ : std::string()) + ":" + IcsText(Summary));
        if (!Description.empty())
            Line("DESCRIPTION" + (OwnDescription ? language_ : std::string()) + ":" + IcsText(Description));
        Line("CATEGORIES:" + IcsText(Category));
        Line("TRANSP:TRANSPARENT");
        if (Reminded != nullptr && Reminded->RemindDaysBefore) {
            const int days = *Reminded->RemindDaysBefore;
            Line("BEGIN:VALARM");
            Line("ACTION:DISPLAY");
            Line("DESCRIPTION:" + IcsText(Reminded->Name));
            Line(days == 0 ? std::string("TRIGGER:PT0S") : "TRIGGER:-P" + std::to_string(days) + "D");
            Line("END:VALARM");
        }
        Line("END:VEVENT");
    }

    // An all-day event of Days days from day Number, whose Gregorian date is Date.
    void AllDay(const std::string& Kind, const std::string& Key, std::int64_t Number, const TGregorianDate& Date,
                const std::string& Summary, const std::string& Description, const std::string& Category, int Days = 1,
                bool OwnWords = true, bool OwnDescription = true, const TUserDay* Reminded = nullptr) {
        TGregorianDate next;
        if (!GregorianDateOf(Number + Days, next)) return;
        const std::string date = DateDigits(Date);
        Begin(Kind + "-" + date + (Key.empty() ? "" : "-" + Key));
        Line("DTSTART;VALUE=DATE:" + date);
        Line("DTEND;VALUE=DATE:" + DateDigits(next));
        End(Summary, Description, Category, OwnWords, OwnDescription, Reminded);
    }

    // A term: an instant, in UTC; its UID carries the day the calendar marks.
    void Term(const TDated& T, const TGregorianDate& Date) {
        const std::int64_t utc = T.Number * kMinutesPerDay + T.Minute - kBeijingMinutes;
        const std::int64_t day = FloorDivide(utc, kMinutesPerDay);
        const int minute = static_cast<int>(utc - day * kMinutesPerDay);
        TGregorianDate utcDate;
        if (!GregorianDateOf(day, utcDate)) return;
        char start[40];
        std::snprintf(start, sizeof start, "DTSTART:%sT%02d%02d00Z", DateDigits(utcDate).c_str(), minute / 60,
                      minute % 60);
        Begin("term-" + DateDigits(Date) + "-" + std::to_string(T.Index));
        Line(start);
        End(names_.Term(T.Term), names_.BeijingTime(TermTimeText(PresentedTermMoment(T.Moment))),
            names_.EventKind(TEventKind::Term));
    }

    void Anniversary(const TDated& A, int Year, int Month, int Day, const TGregorianDate& Date) {
        const TUserDay& a = request_.Anniversaries[static_cast<std::size_t>(A.Index)];
        std::string description;
        if (a.Rule.Calendar == TDayCalendar::Lunar)
            if (const std::optional<TLunarDate> L = LunarDateOf(TCivilDate{Year, Month, Day}))
                description = names_.MarkedLunarDate(*L);
        if (!a.Note.empty()) description += (description.empty() ? "" : "\n") + a.Note;
        AllDay("anniversary", DayRuleKey(a.Rule) + "-" + NameHash(a.Name), A.Number, Date, a.Name, description,
               names_.EventKind(TEventKind::Anniversary), 1, false, a.Note.empty(), &a);
    }

    // The schedule's blocks that start in Year, in day order, and in the
    // feed's first year those that run into it from the year before.
    std::vector<THolidayBlock> HolidayBlocks(int Year) const {
        std::vector<THolidayBlock> blocks;
        const THolidayCalendar* c = request_.Holidays;
        // A file lists days of its own year and the years next to it only.
        if (c == nullptr || c->Empty() || Year < c->Years().front() - 1 || Year > c->Years().back() + 1)
            return blocks;
        if (Year == request_.FirstYear && Year > 1)
            for (const THolidayBlock& b : c->BlocksOf(Year - 1))
                if (b.Last.Year >= Year) blocks.push_back(b);
        const std::vector<THolidayBlock> own = c->BlocksOf(Year);
        blocks.insert(blocks.end(), own.begin(), own.end());
        return blocks;
    }

    void HolidayEvent(const THolidayBlock& B) {
        const int number = StandardDayNumber(B.First.Year, B.First.Month, B.First.Day);
        TGregorianDate date;
        if (!GregorianDateOf(number, date)) return;
        const TNames& names = names_;
        std::string kind = "holiday";
        if (!request_.Region.empty()) kind += "-" + request_.Region;
        if (B.Status.Day == THolidayDay::Work) {
            AllDay(kind, "work", number, date, names.MakeUpDayText(B.Status), "", names.MakeUpWorkday());
            return;
        }
        std::vector<THolidayStatus> days;
        for (TCivilDate d = B.First; d <= B.Last; d = NextDay(d)) days.push_back(request_.Holidays->StatusOf(d));
        const int end = StandardDayNumber(B.Last.Year, B.Last.Month, B.Last.Day) + 1;
        AllDay(kind, "off", number, date, names.OffBlockText(days, B.Days), "", names.Leave(), end - number);
    }

    // The terms and anniversaries whose day lies in Year, in day order.
    std::vector<TDated> DatedEvents(int Year, int First, int Last) const {
        std::vector<TDated> dated;
        if (request_.Terms) {
            // Early Julian years put a year's first term in the December before.
            const auto add = [&](int TermYear, TSolarTerm Term) {
                TTermMoment m{};
                JieQiMoment(TermYear, IndexOf(Term), m.Month, m.Day, m.Hour, m.Minute);
                int number;
                if (m.Month == 1 && m.Day <= 0)
                    number = StandardDayNumber(TermYear, 1, 1) - 1 + m.Day;
                else if (m.Month == 12 && m.Day > 31)
                    number = StandardDayNumber(TermYear, 12, 31) + m.Day - 31;
                else if (CalendarKindOf(TermYear, m.Month, m.Day) == TCalendarKind::Gap)
                    return;  // 1582's 霜降 lands on a day that never was; the month calendar shows none either
                else
                    number = StandardDayNumber(TermYear, m.Month, m.Day);
                if (number >= First && number <= Last)
                    dated.push_back({number, m.Hour * 60 + m.Minute, NameIndexOf(Term), Term, m});
            };
            add(PreviousYear(Year), TSolarTerm::DongZhi);
            for (int index = 0; index < SolarTermCount; ++index) add(Year, TermOfIndex(index));
            add(NextYear(Year), TSolarTerm::XiaoHan);
        }
        for (std::size_t i = 0; i < request_.Anniversaries.size(); ++i)
            for (const TCivilDate& date : OccurrencesInYear(request_.Anniversaries[i], Year))
                dated.push_back({StandardDayNumber(date.Year, date.Month, date.Day), -1, static_cast<int>(i)});
        std::stable_sort(dated.begin(), dated.end(), [](const TDated& a, const TDated& b) {
            return a.Number != b.Number ? a.Number < b.Number : (a.Minute >= 0) > (b.Minute >= 0);
        });
        return dated;
    }

    void WriteYear(int Year) {
        const int first = StandardDayNumber(Year, 1, 1), last = StandardDayNumber(Year, 12, 31);
        const std::vector<TDated> dated = DatedEvents(Year, first, last);
        auto next = dated.begin();
        const std::vector<THolidayBlock> blocks = HolidayBlocks(Year);
        auto block = blocks.begin();
        for (; block != blocks.end() && block->First.Year < Year; ++block) HolidayEvent(*block);
        for (int m = 1; m <= 12; ++m)
            for (int d = 1, days = MonthDayCount(Year, m); d <= days; ++d) {
                if (CalendarKindOf(Year, m, d) == TCalendarKind::Gap) continue;
                const int number = StandardDayNumber(Year, m, d);
                TGregorianDate date;
                if (!GregorianDateOf(number, date)) continue;
                const TDayFacts facts = request_.LunarDays || request_.Festivals
                                            ? DayFactsOf({Year, m, d}, TFactsDetail::Cell)
                                            : TDayFacts{};
                if (request_.LunarDays && facts.Lunar)
                    AllDay("lunar-day", "", number, date, names_.LunarDate(*facts.Lunar), "",
                           names_.EventKind(TEventKind::LunarDate));
                if (request_.Festivals)
                    for (TFestival festival : facts.Festivals.All())
                        AllDay("festival", std::to_string(static_cast<int>(festival)), number, date,
                               names_.Festival(festival), "", names_.EventKind(TEventKind::Festival));
                for (; block != blocks.end() && block->First <= TCivilDate{Year, m, d}; ++block) HolidayEvent(*block);
                for (; next != dated.end() && next->Number <= number; ++next) {
                    if (next->Number < number) continue;  // a day without a Gregorian date
                    if (next->Minute >= 0)
                        Term(*next, date);
                    else
                        Anniversary(*next, Year, m, d, date);
                }
                Flush(kChunk);
            }
    }

    std::ostream& out_;
    const TIcsRequest& request_;
    const TNames& names_;
    const std::string language_;  // the parameter that states it: ";LANGUAGE=zh-Hant"
    const std::string stamp_;
    std::string buffer_;
};

}  // namespace

void WriteIcsFeed(std::ostream& Out, const TIcsRequest& Request) { TFeed(Out, Request).Write(); }

std::string IcsUtcText(std::int64_t UnixSeconds) {
    const std::int64_t days = FloorDivide(UnixSeconds, 86400);
    const std::int64_t seconds = UnixSeconds - days * 86400;  // 0..86399
    TGregorianDate date{1970, 1, 1};
    DecodeDate(static_cast<double>(EncodeDate(1970, 1, 1) + days), date.Year, date.Month, date.Day);
    char text[32];
    std::snprintf(text, sizeof text, "%sT%02d%02d%02dZ", DateDigits(date).c_str(), static_cast<int>(seconds / 3600),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}
