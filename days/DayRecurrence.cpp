/*
 * Converts between a day's rule and an RRULE: one function writes the value's text, the other
 * takes the structure libical parsed and either fills a rule or names the part that stands in the
 * way. Reading goes through scale, frequency, unsupported parts, month and day, range and at last
 * SKIP, and the first failure ends it.
 */
#include "days/DayRecurrence.h"

#include <strings.h>

#include <optional>

#include "calendar/CivilDate.h"
#include "calendar/LunarDate.h"
#include "days/DayOccurrences.h"

namespace {

// libical ends a BY list with this mark, so a list that begins with it was not given.
bool Empty(const short* Values) { return Values[0] == ICAL_RECURRENCE_ARRAY_MAX; }

// How many values a BY list holds.
int Count(const short* Values, int Size) {
    // Size bounds the walk, since a full list may have no end mark.
    int n = 0;
    while (n < Size && Values[n] != ICAL_RECURRENCE_ARRAY_MAX) ++n;
    return n;
}

TRecurrenceRead Refused(TDaysProblemKind Kind, std::string Detail) {
    // A fresh result, so a refusal does not carry a half-filled rule.
    TRecurrenceRead r;
    r.Problem = Kind;
    r.Detail = std::move(Detail);
    return r;
}

const char* SkipName(icalrecurrencetype_skip Skip) {
    const char* name = icalrecur_skip_to_string(Skip);
    // OMIT is what RFC 7529 assumes when a rule has no SKIP.
    return name != nullptr ? name : "OMIT";
}

}  // namespace

std::string RecurrenceText(const TDayRule& Rule, int FirstMonth, int FirstDay) {
    const std::string month = std::to_string(Rule.Month), day = std::to_string(Rule.Day);
    if (Rule.Calendar == TDayCalendar::Lunar)
        return "RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=" + month + (Rule.IsLeap ? "L" : "") + ";BYMONTHDAY=" + day +
               ";SKIP=BACKWARD";
    // Tested before the short form below: even with DTSTART on 29 February the rule needs its SKIP
    // for common years.
    if (Rule.Month == 2 && Rule.Day == 29)
        return "RSCALE=GREGORIAN;FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29;SKIP=BACKWARD";
    // A rule for 31 October with DTSTART on 31 October needs no BY parts; with DTSTART on another
    // day the reader would take that day instead, so month and day are written out.
    if (Rule.Month == FirstMonth && Rule.Day == FirstDay) return "FREQ=YEARLY";
    return "FREQ=YEARLY;BYMONTH=" + month + ";BYMONTHDAY=" + day;
}

TRecurrenceRead ReadRecurrence(const icalrecurrencetype& R, const icaltimetype& Start) {
    TRecurrenceRead read;
    TDayRule& rule = read.Rule;
    const char* scale = R.rscale;
    // RRULE without RSCALE is Gregorian, and the scale's name is compared without regard to case.
    if (scale == nullptr || *scale == '\0' || strcasecmp(scale, "GREGORIAN") == 0)
        rule.Calendar = TDayCalendar::Gregorian;
    else if (strcasecmp(scale, "CHINESE") == 0)
        rule.Calendar = TDayCalendar::Lunar;
    else
        return Refused(TDaysProblemKind::UnknownScale, scale);

    const auto unfollowable = [](std::string Detail) { return Refused(TDaysProblemKind::Unfollowable, std::move(Detail)); };
    if (R.freq != ICAL_YEARLY_RECURRENCE) {
        const char* freq = icalrecur_freq_to_string(R.freq);
        return unfollowable(std::string("FREQ=") + (freq != nullptr ? freq : "?"));
    }
    // An interval of 1 is the plain yearly rule; a larger one would leave out years.
    if (R.interval > 1) return unfollowable("INTERVAL=" + std::to_string(R.interval));
    if (R.count != 0) return unfollowable("COUNT=" + std::to_string(R.count));
    if (!icaltime_is_null_time(R.until)) return unfollowable(std::string("UNTIL=") + icaltime_as_ical_string(R.until));
    const struct {
        const short* values;
        const char* name;
    } unsupported[] = {{R.by_second, "BYSECOND"},   {R.by_minute, "BYMINUTE"},   {R.by_hour, "BYHOUR"},
                       {R.by_day, "BYDAY"},         {R.by_year_day, "BYYEARDAY"}, {R.by_week_no, "BYWEEKNO"},
                       {R.by_set_pos, "BYSETPOS"}};
    for (const auto& part : unsupported)
        if (!Empty(part.values)) return unfollowable(part.name);
    if (Count(R.by_month, ICAL_BY_MONTH_SIZE) > 1) return unfollowable("BYMONTH with more than one month");
    if (Count(R.by_month_day, ICAL_BY_MONTHDAY_SIZE) > 1) return unfollowable("BYMONTHDAY with more than one day");

    // The month and day the rule does not name are DTSTART's, in the rule's scale.
    const std::optional<TCivilDate> start = CivilDateOfGregorian(Start.year, Start.month, Start.day);
    const bool namesMonth = !Empty(R.by_month), namesDay = !Empty(R.by_month_day);
    if (rule.Calendar == TDayCalendar::Lunar) {
        std::optional<TLunarDate> lunar;
        // DTSTART is converted only when a part is missing, so a rule that names both month and
        // day is read even if DTSTART lies outside the lunar table.
        if (!namesMonth || !namesDay) {
            if (start) lunar = LunarDateOf(*start);
            if (!lunar) return unfollowable("DTSTART outside the lunar table's years, and no BYMONTH or BYMONTHDAY");
        }
        rule.Month = namesMonth ? icalrecurrencetype_month_month(R.by_month[0]) : lunar->Month;
        // The leap mark comes from the same source as the month: libical packs both into one
        // BYMONTH value, and a leap mark from DTSTART would not belong to a month named by the
        // rule.
        rule.IsLeap = namesMonth ? icalrecurrencetype_month_is_leap(R.by_month[0]) != 0 : lunar->IsLeap;
        rule.Day = namesDay ? R.by_month_day[0] : lunar->Day;
    } else {
        if (namesMonth && icalrecurrencetype_month_is_leap(R.by_month[0]))
            return unfollowable("BYMONTH=" + std::to_string(icalrecurrencetype_month_month(R.by_month[0])) + "L");
        rule.Month = namesMonth ? icalrecurrencetype_month_month(R.by_month[0]) : Start.month;
        rule.Day = namesDay ? R.by_month_day[0] : Start.day;
    }
    // LeapNeverOccurs is let through, as CanHold does too.
    const TDayRuleFault fault = CheckDayRule(rule);
    if (fault == TDayRuleFault::Month) return unfollowable("BYMONTH=" + std::to_string(rule.Month));
    if (fault == TDayRuleFault::Day) return unfollowable("BYMONTHDAY=" + std::to_string(rule.Day));

    // Where the day can be missing, only the anniversary rules are followed.
    const bool canMiss = rule.Calendar == TDayCalendar::Lunar ? rule.IsLeap || rule.Day == 30
                                                              : rule.Month == 2 && rule.Day == 29;
    // Lunar 8-15 passes with whatever SKIP it has, while lunar 8-30 needs BACKWARD because that
    // month may have only 29 days.
    if (canMiss && R.skip != ICAL_SKIP_BACKWARD) return unfollowable(std::string("SKIP=") + SkipName(R.skip));
    return read;
}
