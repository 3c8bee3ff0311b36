// yuelin-cli days list|add|remove ...: the user's own days, kept in their
// iCalendar file (days/DaysFile.h) for the window, the feed and any calendar.
#include <algorithm>

#include "cli/ArgumentText.h"
#include "cli/CliDays.h"
#include "cli/CliLanguage.h"
#include "cli/Commands.h"
#include "cli/JsonOutput.h"
#include "cli/LunarAnniversary.h"
#include "days/DayOccurrences.h"
#include "days/UserDayCalendar.h"

namespace {

// The whole text is one key in the table of translations, so a change to any word here needs the
// same change in the translations' source text.
constexpr const char* kDescription = CLI_TEXT(
    "Keeps your own days, lunar birthdays and memorial days, in an iCalendar file\n"
    "that the window, the command line and any calendar program read:\n"
    "\n"
    "  yuelin-cli days add 8-15 媽媽生日 --remind 3\n"
    "  yuelin-cli days add L6-1 阿公生日\n"
    "  yuelin-cli days add --gregorian 2-29 小明生日\n"
    "  yuelin-cli days list\n"
    "  yuelin-cli days remove 阿公生日\n"
    "\n"
    "list prints the days, the soonest first, one a line, separated by tabs: the\n"
    "next date, the day's key (8-15; L6-1 for a leap month; G2-29 for a Gregorian\n"
    "day), the day in words, the name, the reminder's days before (- for none)\n"
    "and the UID. A lunar day has no next date after 2100 (-).\n"
    "\n"
    "add takes a lunar day [L|閏]M-D (month 1..12, day 1..30; L or 閏 for a leap\n"
    "month) or --gregorian M-D, then the NAME, and prints the new day's UID. Day\n"
    "30 falls on the 29th in a month of 29 days; a leap-month day falls in the\n"
    "ordinary month in years without that leap month; 29 February falls on 28\n"
    "February in common years. The day counts from its date in this year on.\n"
    "\n"
    "remove takes a UID or a NAME, and prints the UID of the day it removed; a NAME\n"
    "that several days have is refused, and they are listed.\n"
    "\n"
    "The file is $XDG_DATA_HOME/yuelin/days.ics (~/.local/share/yuelin/days.ics),\n"
    "or --file PATH. A change is written whole to a new file that then replaces\n"
    "the old one at once, under a lock on days.ics.lock, so that changes made at\n"
    "the same time (in the window) are all kept; the previous version stays as\n"
    "days.ics~. What the change does not touch, and what other programs wrote\n"
    "into the file, stays as it is. A file that cannot be read wholly (a bad line,\n"
    "an unknown RSCALE, a rule yuelin cannot follow) is never changed: every\n"
    "command refuses it with exit status 2 and names its line. A folder that is\n"
    "missing or read-only, or a full disk, is exit status 1, the file as it was.\n");

constexpr TOptionSpec kOptions[] = {
    {"--json", nullptr,
     CLI_TEXT("list: one JSON document instead, an array of {\"uid\", \"name\", \"calendar\" (\"lunar\" or "
              "\"gregorian\"), \"month\", \"day\", \"leap\", \"key\", \"text\", \"remind\", \"note\", \"first\", "
              "\"next\", \"days_until\"}, null where there is none")},
    {"--gregorian", "M-D", CLI_TEXT("add: a day of the Gregorian calendar instead of a lunar one")},
    {"--remind", "N", CLI_TEXT("add: a reminder N days before the day (0..365; 0 on the day)")},
    {"--note", "TEXT", CLI_TEXT("add: a note kept with the day")},
    DaysFileOption,
    LangOption,
};

// The help of --remind states 0..365 in its own words, so the two must change together.
constexpr int kLongestReminder = 365;

// The one value of an option given at most once, or none.
std::optional<std::string> OneValue(const TCliOptions& Options, const char* Name) {
    const std::vector<std::string> values = Options.ValuesOf(Name);
    if (values.size() > 1) throw ECliInputError(Msg("%1 is given more than once", {std::string(Name)}));
    // Only an absent option gives no value. One given with an empty value yields an empty string,
    // which callers still treat as given.
    if (values.empty()) return std::nullopt;
    return values.front();
}

// Refuses the options that only `days add` takes.
void AddOptionsRefused(const TCliOptions& Options, const std::string& Action) {
    // One options table serves all three actions, so these options are accepted for list and
    // remove as well; without this refusal they would be ignored silently.
    for (const char* name : {"--gregorian", "--remind", "--note"})
        if (Options.Has(name)) throw ECliInputError(Msg("%1 goes with add, not with %2", {std::string(name), Action}));
}

// "閏六月初一", "2月29日": the day of every year, in words.
std::string DayText(const TDayRule& Rule, const TNames& Names) {
    if (Rule.Calendar == TDayCalendar::Gregorian) return Names.CivilMonthDay(Rule.Month, Rule.Day);
    // A rule recurs every year and has no year of its own, so 0 fills that place in the date.
    return Names.LunarDate({0, Rule.Month, Rule.Day, Rule.IsLeap});
}

// A name as a list's field: a name holds no control character but the tab,
// which would start another field.
std::string Field(std::string Text) {
    std::replace(Text.begin(), Text.end(), '\t', ' ');
    return Text;
}

// Gathers the entries once and only then chooses between JSON and lines, so both forms show the
// same days in the same order.
std::string List(const TWords& Args, const TCliOptions& Options, const TCliContext& Context) {
    AtMost(Args, 1);
    AddOptionsRefused(Options, "list");
    const TCliDays days = LoadCliDays(Options, Context);
    const TCivilDate today = TodayOf(Context);
    const TNames& names = CliLanguageOf(Options, Context.Language).Names();
    const TUserDayCalendar calendar(days.Load.File.Days());
    std::vector<TDaysListEntry> entries;
    for (const TDayNotice& n : calendar.ByNextOccurrence(today)) {
        // The notices are in order of their next date, while Index refers to the calendar's own
        // list, so the day has to be fetched from there.
        const TUserDay& day = calendar.Days()[n.Index];
        TDaysListEntry entry{day, DayText(day.Rule, names), std::nullopt, -1};
        // The comma puts both assignments under the one condition, so Next and DaysUntil are set
        // together or not at all. A day that falls today has 0 ahead and gets its date; a negative
        // count leaves no date and -1.
        if (n.DaysAhead >= 0) entry.Next = n.Date, entry.DaysUntil = n.DaysAhead;
        entries.push_back(std::move(entry));
    }
    if (Options.Has("--json")) return DaysJson(entries);
    std::string out;
    // Missing values print as "-", so each line keeps its six fields. The reminder is tested for
    // presence and not for its value: a reminder of 0, on the day itself, prints 0.
    for (const TDaysListEntry& e : entries)
        out += (e.Next ? IsoDateText(*e.Next) : "-") + "\t" + DayRuleKey(e.Day.Rule) + "\t" + e.Text + "\t" +
               Field(e.Day.Name) + "\t" + (e.Day.RemindDaysBefore ? std::to_string(*e.Day.RemindDaysBefore) : "-") +
               "\t" + Escaped(e.Day.Uid) + "\n";
    return out;
}

// The day is built and checked in full before ChangeCliDays is called, so a bad argument throws
// without the store being entered.
std::string Add(const TWords& Args, const TCliOptions& Options, const TCliContext& Context) {
    if (Options.Has("--json")) throw ECliInputError(Msg("--json goes with list, not with add"));
    const std::optional<std::string> gregorian = OneValue(Options, "--gregorian");
    // With --gregorian the date comes from the option, leaving "add NAME"; otherwise it is "add
    // 8-15 NAME". Either way the name is the last word counted, at Args[words - 1]. A name with
    // blanks must arrive as one argument, since a further word is refused.
    const std::size_t words = gregorian ? 2 : 3;  // add, [M-D,] NAME
    if (Args.size() < words)
        throw ECliInputError(gregorian ? Msg("add needs a NAME after --gregorian M-D")
                                       : Msg("add needs a day and a NAME: [L|閏]M-D NAME (or --gregorian M-D NAME)"));
    AtMost(Args, words);
    TUserDay day;
    day.Rule = gregorian ? ParseDayRule(*gregorian, TDayCalendar::Gregorian) : ParseDayRule(Args[1], TDayCalendar::Lunar);
    day.Name = Args[words - 1];
    if (day.Name.empty()) throw ECliInputError(Msg("the NAME is empty"));
    if (!IsDayText(day.Name))
        throw ECliInputError(Msg("the NAME %1 is not text: UTF-8 without control characters", {Quoted(day.Name)}));
    if (const std::optional<std::string> remind = OneValue(Options, "--remind"))
        day.RemindDaysBefore = static_cast<int>(ParseNumber(*remind, 0, kLongestReminder,
                                                            CLI_TEXT("reminder %1 is outside %2..%3 days"),
                                                            CLI_TEXT("%1 is not a number of days")));
    if (const std::optional<std::string> note = OneValue(Options, "--note")) {
        if (!IsDayText(*note, true))
            throw ECliInputError(Msg("the note %1 is not text: UTF-8 without control characters", {Quoted(*note)}));
        day.Note = *note;
    }
    const TCivilDate today = TodayOf(Context);
    // The search starts from this year and not from today, so a day whose date has already passed
    // this year still counts from that date. If the rule yields no occurrence, today stands in, so
    // First is set in either case.
    day.First = FirstOccurrenceFrom(day.Rule, today.Year).value_or(today);
    // Edit returns only a bool, so the UID leaves it through this captured string. It is printed
    // after ChangeCliDays has returned, and so not when the store reported a failure; if it is
    // still empty then, nothing was added and that is an error of its own.
    std::string uid;
    ChangeCliDays(Options, Context, [&](TDaysFile& File) {
        uid = File.Add(day, Context.UnixNow);
        return !uid.empty();
    });
    if (uid.empty()) throw ECliFailure(Msg("the day could not be added"));
    return uid + "\n";
}

// Accepts either a UID or a name and settles inside the edit which day is meant, so the choice and
// the removal work on the same state of the file.
std::string Remove(const TWords& Args, const TCliOptions& Options, const TCliContext& Context) {
    if (Options.Has("--json")) throw ECliInputError(Msg("--json goes with list, not with remove"));
    AddOptionsRefused(Options, "remove");
    if (Args.size() < 2) throw ECliInputError(Msg("remove needs the UID or the NAME of a day"));
    AtMost(Args, 2);
    const std::string& which = Args[1];
    std::string removed;
    ChangeCliDays(Options, Context, [&](TDaysFile& File) {
        // Read under the lock: the file as it is now decides.
        const TUserDay* day = File.Find(which);
        // Names are compared only when Find has no match, so a word that Find knows wins over a
        // day that merely has it as its name. The comparison is exact, with no partial matches.
        if (day == nullptr) {
            std::vector<const TUserDay*> named;
            for (const TUserDay& d : File.Days())
                if (d.Name == which) named.push_back(&d);
            if (named.empty()) throw ECliInputError(Msg("no day has the UID or the NAME %1", {Quoted(which)}));
            // Choosing among several would remove a day the user may not have meant. The throw
            // comes before File.Remove, and the message lists each UID with its key, as in "uid-a
            // (8-15), uid-b (L6-1)", so that the user can repeat the command with one of them.
            if (named.size() > 1) {
                std::string list;
                for (const TUserDay* d : named)
                    list += (list.empty() ? "" : ", ") + Escaped(d->Uid) + " (" + DayRuleKey(d->Rule) + ")";
                throw ECliInputError(
                    Msg("%1 names %2 days: %3; give the UID of one", {Quoted(which), std::to_string(named.size()), list}));
            }
            day = named.front();
        }
        // The UID is copied first, because day points at an entry that the removal may do away
        // with, and the copy is still needed for the output.
        removed = day->Uid;
        return File.Remove(removed);
    });
    // The UID comes from the file, where another program may have written it, so it is escaped for
    // printing as in the list.
    return Escaped(removed) + "\n";
}

// The action's word stays in Args when it is passed on, so the limits in the three functions count
// it: list allows 1 word, remove 2, and add 2 or 3.
std::string Days(const TWords& Args, const TCliOptions& Options, const TCliContext& Context) {
    if (Args.empty()) throw ECliInputError(Msg("missing what to do: list, add or remove"));
    const std::string& action = Args[0];
    if (action == "list") return List(Args, Options, Context);
    if (action == "add") return Add(Args, Options, Context);
    if (action == "remove") return Remove(Args, Options, Context);
    throw ECliInputError(Msg("unknown %1: expected list, add or remove", {Quoted(action)}));
}

}  // namespace

// Commands.h declares this object extern, and that gives the constexpr definition external
// linkage; without the include, the registry could not link to it. Stream and Answer keep their
// null defaults, so the output is one string from Run and errors leave as exceptions.
constexpr TCommand DaysCommand = {
    .Name = "days",
    .Synopsis = "list | add [L|閏]M-D NAME | remove UID|NAME",
    .Summary = CLI_TEXT("your own days, lunar birthdays and memorial days, kept in a file"),
    .Description = kDescription,
    .Options = kOptions,
    .Run = Days,
};
