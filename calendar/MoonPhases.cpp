// The new and full moons of a year, and of a day, from the table of the sky.
#include <cmath>
#include <cstdint>

#include "calendar/CnCalendar.h"
#include "calendar/ContinuousDays.h"
#include "calendar/SkyTable.h"

namespace {

constexpr double kMeanLunation = 29.530588853;

// The lunation whose new moon opens the civil year's new-moon scan, as the
// lunar calendar counts it (lunation 0: 31 December 1899).
std::int64_t ScanLunation(int Year) {
    return static_cast<std::int64_t>(std::floor((MoonScanYear(Year) - 1900) * 12.3685L));
}

// The civil date of a day of the unbroken count, if it is a day of Year.
bool DateOfDay(std::int64_t Number, int Year, TCivilDate& Date) {
    return DateOfContinuousDayNumber(Number, Date) && Date.Year == Year;
}

bool PhaseTime(std::int64_t Phase, int Year, int UtcOffset, TMoonPhaseTime& Time) {
    std::int64_t instant;
    if (!cal::TablePhaseInstant(Phase, instant)) return false;
    TCivilDate date;
    if (!DateOfDay(cal::LocalDayOf(instant, UtcOffset), Year, date)) return false;
    const std::int64_t second = cal::LocalSecondOfDay(instant, UtcOffset);
    Time = {Phase & 1 ? TMoonPhase::FullMoon : TMoonPhase::NewMoon, date, static_cast<int>(second / 3600),
            static_cast<int>(second / 60 % 60), static_cast<int>(second % 60)};
    return true;
}

bool InLunarTable(int Year) { return Year >= FirstLunarYear && Year <= LastLunarYear; }

}  // namespace

std::vector<TMoonPhaseTime> MoonPhasesOf(int Year, int UtcOffset) {
    std::vector<TMoonPhaseTime> phases;
    if (!InLunarTable(Year)) return phases;
    // The year lies within the scan's lunations, from the one before its first.
    const std::int64_t first = ScanLunation(Year) - 1;
    for (std::int64_t phase = 2 * first; phase <= 2 * (first + 15) + 1; ++phase) {
        TMoonPhaseTime time;
        if (PhaseTime(phase, Year, UtcOffset, time)) phases.push_back(time);
    }
    return phases;
}

std::optional<TMoonPhaseTime> MoonPhaseOfDay(const TCivilDate& Date, int UtcOffset) {
    if (!InLunarTable(Date.Year) || !IsCivilDate(Date)) return std::nullopt;
    const std::int64_t day = ContinuousDayNumber(Date.Year, Date.Month, Date.Day);
    // The new moon of the scan's first lunation, then the mean lunation to the day.
    const std::int64_t k0 = ScanLunation(Date.Year);
    std::int64_t instant;
    if (!cal::TablePhaseInstant(2 * k0, instant)) return std::nullopt;
    const std::int64_t k = k0 + static_cast<std::int64_t>(
                                    std::floor((day - cal::LocalDayOf(instant, UtcOffset)) / kMeanLunation));
    for (std::int64_t phase = 2 * k - 2; phase <= 2 * k + 3; ++phase) {
        TMoonPhaseTime time;
        if (PhaseTime(phase, Date.Year, UtcOffset, time) && time.Date == Date) return time;
    }
    return std::nullopt;
}
