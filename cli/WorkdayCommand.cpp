// yuelin-cli workday [YYYY-MM-DD]: whether a day is a working day by the
// official schedule of days off, as the exit status, for scripts and cron.
#include "calendar/Names.h"
#include "cli/CliHolidays.h"
#include "cli/Commands.h"

namespace {

constexpr const char* kDescription =
    "Tells whether a day, today without YYYY-MM-DD, is a working day by the\n"
    "official schedule of days off: prints 工作日 and exits with 0, or prints\n"
    "休息日 and exits with 1. A holiday's day off names it, 休息日 (國慶節), and\n"
    "so does a make-up working day on a weekend, 工作日 (補班 國慶節). For\n"
    "scripts and cron:\n"
    "\n"
    "  yuelin-cli workday >/dev/null && run-the-report\n"
    "\n"
    "A day whose year has no schedule counts by the ordinary week, Monday to\n"
    "Friday working, and one line on stderr says so. Bad input exits with 2.\n"
    "The schedule is the one 'yuelin-cli holidays' lists.\n";

constexpr TOptionSpec kOptions[] = {RegionOption};

TCommandAnswer Workday(const TWords& Args, const TCliOptions& Options, const TCliContext& Context) {
    AtMost(Args, 1);
    const TCivilDate date = Args.empty() ? TodayOf(Context) : ParseCivilDate(Args[0]);
    const TCliHolidays holidays = LoadCliHolidaysAround(Options, Context, date.Year);
    const TNames& names = NamesOf();
    TCommandAnswer answer;
    answer.Warnings = holidays.Warnings;
    const THolidayStatus status = holidays.Calendar.StatusOf(date);
    bool working;
    std::string why;
    switch (status.Day) {
    case THolidayDay::Off:
        working = false;
        why = names.HolidayOf(status);
        break;
    case THolidayDay::Work:
        working = true;
        why = names.MakeUpWorkday() + " " + names.HolidayOf(status);
        break;
    case THolidayDay::Ordinary:
        working = IsWeekdayByRule(date);
        break;
    case THolidayDay::Unknown:
    default:
        working = IsWeekdayByRule(date);
        answer.Warnings += "yuelin-cli: workday: " + NoScheduleText(holidays, date.Year) +
                           ": Monday to Friday count as working days\n";
        break;
    }
    answer.Out = (working ? names.WorkingDay() : names.DayOff()) + (why.empty() ? "" : " (" + why + ")") + "\n";
    answer.Status = working ? ExitOk : ExitNo;
    return answer;
}

}  // namespace

constexpr TCommand WorkdayCommand = {
    .Name = "workday",
    .Synopsis = "[YYYY-MM-DD]",
    .Summary = "whether a day is a working day, as the exit status",
    .Description = kDescription,
    .Options = kOptions,
    .Answer = Workday,
};
