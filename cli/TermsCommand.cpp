// yuelin-cli terms [YYYY]: the year's 24 solar terms and their moments.
#include "cli/CliLanguage.h"
#include "cli/Commands.h"
#include "cli/JsonOutput.h"
#include "cli/YearEvents.h"

namespace {

// Lists a year's solar terms as text or as JSON, both made from YearTerms so that they agree in
// order and moments. Terms settles the year and the language, then hands the text form to
// TermsText, which needs neither the options nor the context.
constexpr const char* kDescription = CLI_TEXT(
    "Prints the year's 24 solar terms in calendar order, 小寒 first, one a line:\n"
    "the name, the date and the local time (UTC+8) of the moment, as in the\n"
    "report's term table:\n"
    "\n"
    "  小寒 2024-01-06 04:49\n"
    "\n"
    "Without arguments: the current year. A moment rounded to minute 60 shows as\n"
    "the next hour (possibly 24:00, to stay on the day the calendar marks). In\n"
    "early Julian years the first term falls in the December before the year.\n");

constexpr TOptionSpec kOptions[] = {
    {"--json", nullptr,
     CLI_TEXT("one JSON document instead: an array of {\"name\", \"index\", \"date\", \"time\"}, in the same order, "
              "the index 0..23 counting from 立春 in every language")},
    LangOption,
};

std::string Terms(const TWords& Args, const TCliOptions& Options, const TCliContext& Context) {
    AtMost(Args, 1);
    // Without an argument the year comes from the context rather than from a clock read here, so a
    // caller can fix the day.
    const int year = Args.empty() ? CivilToday(Context).Year : ParseYear(Args[0]);
    const TNames& names = CliLanguageOf(Options, Context.Language).Names();
    return Options.Has("--json") ? TermsJson(YearTerms(year), names) : TermsText(year, names);
}

}  // namespace

constexpr TCommand TermsCommand = {
    .Name = "terms",
    .Synopsis = "[YYYY]",
    .Summary = CLI_TEXT("the year's 24 solar terms and their moments"),
    .Description = kDescription,
    .Options = kOptions,
    .Run = Terms,
};

std::string TermsText(int Year, const TNames& Names) {
    std::string out;
    // The year printed is that of the term's own date, not the Year asked for: in early Julian
    // years the first term falls in the December before, and printing Year would move it twelve
    // months on.
    for (const TTermTime& t : YearTerms(Year))
        out += Names.Term(t.Term) + " " + DateText(t.Date.Year, t.Date.Month, t.Date.Day) + " " + TermTime(t) + "\n";
    return out;
}
