// yuelin-cli workday [YYYY-MM-DD]: whether a day is a working day by the
// official schedule of days off, as the exit status, for scripts and cron.
#include "calendar/Names.h"
#include "cli/CliHolidays.h"
#include "cli/CliLanguage.h"
#include "cli/Commands.h"

namespace {

// The exit statuses and words described here are set in Workday, so a change there needs one here.
constexpr const char* kDescription = CLI_TEXT(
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
    "The schedule is the one 'yuelin-cli holidays' lists.\n");

constexpr TOptionSpec kOptions[] = {RegionOption, LangOption};

// The day's status decides both the words and the exit status. A branch that has nothing to add
// leaves answerLine empty, and the plain word is filled in after the switch.
TCommandAnswer Workday(const TWords& Args, const TCliOptions& Options, const TCliContext& Context) {
    AtMost(Args, 1);
    // The date has to be known before the holidays are loaded, since its year is passed to the
    // loading.
    const TCivilDate date = Args.empty() ? TodayOf(Context) : ParseCivilDate(Args[0]);
    const TCliHolidays holidays = LoadCliHolidaysAround(Options, Context, date.Year);
    const TCliLanguage language = CliLanguageOf(Options, Context.Language);
    const TNames& names = language.Names();
    TCommandAnswer answer;
    answer.Warnings = holidays.Warnings;
    const THolidayStatus status = holidays.Calendar.StatusOf(date);
    // Left unset here because each branch of the switch sets it, the default one included.
    bool working;
    TCliText answerLine;
    const std::string& holiday = names.HolidayOf(status);
    switch (status.Day) {
    case THolidayDay::Off:
        working = false;
        // A day off without a holiday name keeps answerLine empty and so gets the bare word.
        if (!holiday.empty()) answerLine = Msg("%1 (%2)", {names.DayOff(), holiday});
        break;
    case THolidayDay::Work:
        working = true;
        answerLine = holiday.empty() ? Msg("%1 (%2)", {names.WorkingDay(), names.MakeUpWorkday()})
                                     : Msg("%1 (%2 for %3)", {names.WorkingDay(), names.MakeUpWorkday(), holiday});
        break;
    case THolidayDay::Ordinary:
        working = IsWeekdayByRule(date);
        break;
    case THolidayDay::Unknown:
    // A status without a case of its own is treated like Unknown: the weekday decides, and the
    // warning is given.
    default:
        working = IsWeekdayByRule(date);
        // Appended, so the warnings from loading the holidays stay in front. The text is made with
        // language.Messages, while the answer below uses language.Words.
        answer.Warnings += "yuelin-cli: workday: " +
                           Msg("%1: Monday to Friday count as working days", {NoScheduleText(holidays, date.Year)})
                               .In(language.Messages) +
                           "\n";
        break;
    }
    // The answer's words are the calendar's; how they stand together is the language's.
    if (answerLine.Empty()) answerLine = TCliText(working ? names.WorkingDay() : names.DayOff());
    answer.Out = answerLine.In(language.Words) + "\n";
    // Only working counts here, so a make-up Saturday ends with ExitOk and an ordinary Saturday
    // with ExitNo.
    answer.Status = working ? ExitOk : ExitNo;
    return answer;
}

}  // namespace

constexpr TCommand WorkdayCommand = {
    .Name = "workday",
    .Synopsis = "[YYYY-MM-DD]",
    .Summary = CLI_TEXT("whether a day is a working day, as the exit status"),
    .Description = kDescription,
    .Options = kOptions,
    .Answer = Workday,
};
