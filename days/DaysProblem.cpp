/*
 * Builds the English sentence for a problem in two steps: the kind picks the wording around
 * Detail, then the line number goes in front.
 */
#include "days/DaysProblem.h"

std::string DescribeDaysProblem(const TDaysProblem& P) {
    std::string what;
    switch (P.Kind) {
        // Returns before the prefix is added, so no problem gives an empty string whatever Line
        // holds.
        case TDaysProblemKind::None: return "";
        case TDaysProblemKind::NotText: what = "not UTF-8 text"; break;
        case TDaysProblemKind::Syntax: what = "cannot be read: " + P.Detail; break;
        case TDaysProblemKind::Structure: what = "BEGIN and END do not pair: " + P.Detail; break;
        case TDaysProblemKind::MissingProperty: what = "a day without " + P.Detail; break;
        case TDaysProblemKind::BadDate: what = "no day of the years 1..9999: " + P.Detail; break;
        case TDaysProblemKind::UnknownScale:
            what = "the calendar scale RSCALE=" + P.Detail + " is none that yuelin knows (CHINESE, GREGORIAN)";
            break;
        case TDaysProblemKind::Unfollowable: what = "a rule yuelin cannot follow: " + P.Detail; break;
        case TDaysProblemKind::DuplicateUid: what = "a second day with UID " + P.Detail; break;
    }
    return P.Line > 0 ? "line " + std::to_string(P.Line) + ": " + what : what;
}
