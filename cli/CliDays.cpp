/*
 * Resolves where the user's days are kept and turns the store's results into exceptions. Reading
 * and changing both settle the place first, then call the store, then hand its error to one check
 * that returns for None and throws for the failures it lists. Content that the store refuses
 * becomes an input error; the other failures become a system failure with the path and the reason
 * where there is one.
 */
#include "cli/CliDays.h"

#include <cstring>

#include "cli/ArgumentText.h"

namespace {

TCliText Reason(int Error) { return TCliText(std::strerror(Error)); }

std::string PathText(const std::filesystem::path& Path) { return Escaped(Path.string()); }

// Throws for a failure of the store.
void Check(const TDaysStoreError& E) {
    // Errno is put into words only where a folder, lock or file operation failed. Refused takes
    // its reason from Problem instead, and NoPlace has neither a path nor a reason to show.
    switch (E.Failure) {
        case TDaysStoreFailure::None: return;
        case TDaysStoreFailure::Refused:
            throw ECliInputError(Msg("%1: %2; it is left as it is until it is fixed",
                                     {PathText(E.Path), DaysProblemText(E.Problem)}));
        case TDaysStoreFailure::NoPlace:
            throw ECliFailure(Msg("no folder of the user's for the days: neither XDG_DATA_HOME nor HOME is set "
                                  "(give --file)"));
        case TDaysStoreFailure::NoFolder:
            throw ECliFailure(Msg("the folder %1 does not exist: %2", {PathText(E.Path), Reason(E.Errno)}));
        case TDaysStoreFailure::MakeFolder:
            throw ECliFailure(Msg("cannot make the folder %1: %2", {PathText(E.Path), Reason(E.Errno)}));
        case TDaysStoreFailure::Lock:
            throw ECliFailure(Msg("cannot lock %1: %2; nothing was changed", {PathText(E.Path), Reason(E.Errno)}));
        case TDaysStoreFailure::Read:
            throw ECliFailure(Msg("cannot read %1: %2", {PathText(E.Path), Reason(E.Errno)}));
        case TDaysStoreFailure::KeepPrevious:
            throw ECliFailure(
                Msg("cannot keep the previous version as %1: %2; nothing was changed", {PathText(E.Path), Reason(E.Errno)}));
        case TDaysStoreFailure::Write:
            throw ECliFailure(
                Msg("cannot write %1: %2; the file is as it was", {PathText(E.Path), Reason(E.Errno)}));
    }
}

}  // namespace

TCliText DaysProblemText(const TDaysProblem& P) {
    const std::string line = std::to_string(P.Line);
    const TCliText detail(Shown(P.Detail));
    switch (P.Kind) {
        case TDaysProblemKind::None: return {};
        case TDaysProblemKind::NotText: return Msg("line %1 is not UTF-8 text", {line});
        case TDaysProblemKind::Syntax: return Msg("line %1 cannot be read: %2", {line, detail});
        case TDaysProblemKind::Structure: return Msg("line %1: BEGIN and END do not pair (%2)", {line, detail});
        case TDaysProblemKind::MissingProperty: return Msg("line %1: a day without %2", {line, detail});
        case TDaysProblemKind::BadDate: return Msg("line %1: %2 is no day of the years 1..9999", {line, detail});
        case TDaysProblemKind::UnknownScale:
            return Msg("line %1: the calendar scale RSCALE=%2 is none that yuelin knows (CHINESE, GREGORIAN)",
                       {line, detail});
        case TDaysProblemKind::Unfollowable: return Msg("line %1: a rule yuelin cannot follow: %2", {line, detail});
        case TDaysProblemKind::DuplicateUid: return Msg("line %1: a second day with UID %2", {line, detail});
    }
    // Reached only by a value outside the cases above, which gets the same empty text as None.
    return {};
}

TDaysPlace CliDaysPlace(const TCliOptions& Options, const TCliContext& Context) {
    const std::vector<std::string> files = Options.ValuesOf("--file");
    if (files.size() > 1) throw ECliInputError(Msg("--file takes one file"));
    // DaysPlaceOf below receives an empty string when --file is absent, so an empty value passed
    // on would look the same as no option at all.
    if (!files.empty() && files.front().empty()) throw ECliInputError(Msg("--file needs a file's path"));
    TDaysEnvironment environment;
    environment.XdgDataHome = Context.Holidays.XdgDataHome;
    environment.Home = Context.Holidays.Home;
    return DaysPlaceOf(files.empty() ? std::string() : files.front(), environment);
}

TCliDays LoadCliDays(const TCliOptions& Options, const TCliContext& Context) {
    TCliDays days;
    days.Place = CliDaysPlace(Options, Context);
    // An empty File means that no place was found. That is settled before LoadDays, so the user
    // reads which variables are unset instead of an error about a file without a name.
    if (days.Place.File.empty()) Check({TDaysStoreFailure::NoPlace, 0, {}, {}});
    days.Load = LoadDays(days.Place.File);
    Check(days.Load.Error);
    return days;
}

TDaysFile ChangeCliDays(const TCliOptions& Options, const TCliContext& Context,
                        const std::function<bool(TDaysFile&)>& Edit) {
    const TDaysPlace place = CliDaysPlace(Options, Context);
    // Stands before ChangeDays, so without the context's permission Edit does not run. It comes
    // after the place is resolved, so a wrong --file is still reported first, as bad input.
    if (!Context.ChangesDays) throw ECliFailure(Msg("this run may not change the file of days"));
    TDaysChange change = ChangeDays(place, Edit);
    Check(change.Error);
    // File is a member of a local, which a plain return would copy; the move avoids that.
    return std::move(change.File);
}
