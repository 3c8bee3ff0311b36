#include "app/DateReport.h"

#include "calendar/DateReport.h"
#include "platform/DateTime.h"
#include "platform/LocaleNames.h"

std::vector<std::string> DateReportLines(int Y, int M, int D, int H) {
    EncodeDate(Y, M, D);  // throws for a date the window does not have
    const TDayFacts facts = DayFactsOf({Y, M, D}, TFactsDetail::Report);
    if (facts.NeverWas()) return {NamesOf().NeverWas()};
    const TLocaleNames& locale = LocaleNames();
    return DateReportLines(facts, H, {locale.LongMonthNames, locale.LongDayNames});
}
