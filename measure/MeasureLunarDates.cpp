// yuelin-measure-lunar-dates: the calendar's lunar dates and term days beside
// two independent calendars, ICU's Chinese calendar and lunar-javascript, on
// every civil day of a range of years. It prints how many days each pair
// differs on, the runs of days where both peers agree with each other and not
// with the calendar (with the calendar's new moon of such a month), and the
// term days that differ from lunar-javascript's (with the calendar's instant).
//
//   cmake --build build --target yuelin-measure-lunar-dates
//   npm install --prefix /tmp/peer lunar-javascript
//   build/measure/yuelin-measure-lunar-dates days 1645 1900 |
//       NODE_PATH=/tmp/peer/node_modules node measure/lunar-javascript-days.js > /tmp/ljs.tsv
//   build/measure/yuelin-measure-lunar-dates compare 1645 1900 /tmp/ljs.tsv
//
// A measurement, not a test: the peers are not part of the project, and no
// figure of theirs goes into the tests.
#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/CnCalendar.h"
#include "calendar/ContinuousDays.h"

namespace {

struct TLabel {
    int Year = 0, Month = 0, Day = 0;
    bool IsLeap = false;
    bool Known = false;

    bool operator==(const TLabel& o) const {
        return Known == o.Known && (!Known || (Year == o.Year && Month == o.Month && Day == o.Day && IsLeap == o.IsLeap));
    }
};

std::string Text(const TLabel& L) {
    if (!L.Known) return "none";
    return std::to_string(L.Year) + '/' + (L.IsLeap ? "L" : "") + std::to_string(L.Month) + '/' + std::to_string(L.Day);
}

std::string DateText(const TCivilDate& D) {
    char s[24];
    std::snprintf(s, sizeof s, "%s%04d-%02d-%02d", D.Year < 0 ? "-" : "", std::abs(D.Year), D.Month, D.Day);
    return s;
}

std::vector<TCivilDate> DaysOf(int First, int Last) {
    std::vector<TCivilDate> days;
    for (TCivilDate d{First, 1, 1}; d.Year <= Last && d.Year >= First; d = NextDay(d)) days.push_back(d);
    return days;
}

// lunar-javascript's terms are named in Simplified Chinese, from 立春 as JieQiTexts.
const char* const kSimplifiedTerms[24] = {"立春", "雨水", "惊蛰", "春分", "清明", "谷雨", "立夏", "小满",
                                          "芒种", "夏至", "小暑", "大暑", "立秋", "处暑", "白露", "秋分",
                                          "寒露", "霜降", "立冬", "小雪", "大雪", "冬至", "小寒", "大寒"};

int TermOfName(const std::string& Name) {
    for (int i = 0; i < 24; ++i)
        if (Name == kSimplifiedTerms[i]) return i;
    return Name == "-" ? -1 : -2;
}

struct TPeerDay {
    TLabel Lunar;
    int Term = -1;
};

class TIcu {
public:
    TIcu() {
        UErrorCode status = U_ZERO_ERROR;
        cal_.reset(icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(), icu::Locale("zh@calendar=chinese"),
                                                 status));
        if (U_FAILURE(status) || !cal_ || std::string(cal_->getType()) != "chinese") cal_.reset();
    }
    bool Ready() const { return cal_ != nullptr; }

    // The day as the milliseconds of its midnight (UTC); ICU's extended year
    // counts from 2637 BC, its months from 0.
    TLabel LunarOf(const TCivilDate& D) {
        UErrorCode status = U_ZERO_ERROR;
        const double unixDays = ContinuousDayNumber(D.Year, D.Month, D.Day) - 719163.0;
        cal_->setTime(unixDays * U_MILLIS_PER_DAY, status);
        TLabel L;
        L.Year = cal_->get(UCAL_EXTENDED_YEAR, status) - 2637;
        if (L.Year <= 0) --L.Year;  // the civil years' count has no year 0
        L.Month = cal_->get(UCAL_MONTH, status) + 1;
        L.Day = cal_->get(UCAL_DATE, status);
        L.IsLeap = cal_->get(UCAL_IS_LEAP_MONTH, status) != 0;
        L.Known = U_SUCCESS(status);
        return L;
    }

private:
    std::unique_ptr<icu::Calendar> cal_;
};

TLabel OursOf(const TCivilDate& D) {
    TLabel L;
    L.Known = LunarDateOf(D.Year, D.Month, D.Day, L.Year, L.Month, L.Day, L.IsLeap);
    return L;
}

std::string TermInstantText(int Year, int NameIndex) {
    const TTermTime t = TermTimeOf(Year, TermOfNameIndex(NameIndex));
    char s[16];
    std::snprintf(s, sizeof s, "%02d:%02d", t.Hour, t.Minute);
    return s;
}

int Days(int First, int Last) {
    for (const TCivilDate& d : DaysOf(First, Last)) std::printf("%s\n", DateText(d).c_str());
    return 0;
}

int Compare(int First, int Last, const char* PeerFile) {
    std::map<std::string, TPeerDay> peer;
    std::ifstream in(PeerFile);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string date, term;
        TPeerDay p;
        if (!(fields >> date >> p.Lunar.Year >> p.Lunar.Month >> p.Lunar.Day >> term)) continue;
        p.Lunar.IsLeap = p.Lunar.Month < 0;
        if (p.Lunar.Month < 0) p.Lunar.Month = -p.Lunar.Month;
        p.Lunar.Known = true;
        p.Term = TermOfName(term);
        peer[date] = p;
    }
    TIcu icu;
    if (!icu.Ready()) {
        std::fprintf(stderr, "ICU gave no Chinese calendar\n");
        return 1;
    }
    long days = 0, missing = 0, oursLjs = 0, oursIcu = 0, ljsIcu = 0, both = 0, termDays = 0;
    std::string runFirst, runLast, runText;
    const auto endRun = [&] {
        if (!runFirst.empty()) std::printf("  %s..%s %s\n", runFirst.c_str(), runLast.c_str(), runText.c_str());
        runFirst.clear();
    };
    std::printf("days where ICU and lunar-javascript agree and the calendar does not:\n");
    std::vector<std::string> terms;
    for (const TCivilDate& d : DaysOf(First, Last)) {
        const std::string date = DateText(d);
        const auto found = peer.find(date);
        if (found == peer.end()) {
            ++missing;
            continue;
        }
        ++days;
        const TLabel ours = OursOf(d), ljs = found->second.Lunar, byIcu = icu.LunarOf(d);
        oursLjs += !(ours == ljs);
        oursIcu += !(ours == byIcu);
        ljsIcu += !(ljs == byIcu);
        if (ljs == byIcu && !(ours == ljs)) {
            ++both;
            if (runFirst.empty()) {
                runFirst = date;
                // The new moon of the month that begins here or the next day.
                std::string moon = "no new moon that day or the next";
                for (const TCivilDate& day : {d, NextDay(d)})
                    if (const std::optional<TMoonPhaseTime> m = MoonPhaseOfDay(day);
                        m && m->Phase == TMoonPhase::NewMoon && moon.starts_with("no")) {
                        char s[64];
                        std::snprintf(s, sizeof s, "new moon %s %02d:%02d:%02d UTC+8", DateText(day).c_str(),
                                      m->Hour, m->Minute, m->Second);
                        moon = s;
                    }
                runText = "calendar " + Text(ours) + ", peers " + Text(ljs) + " (" + moon + ")";
            }
            runLast = date;
        } else {
            endRun();
        }
        const int ourTerm = JieQiOfDay(d.Year, d.Month, d.Day);
        if (ourTerm != found->second.Term) {
            ++termDays;
            if (ourTerm >= 0)
                terms.push_back("  " + date + " " + JieQiText(ourTerm) + " at " + TermInstantText(d.Year, ourTerm) +
                                " here, not lunar-javascript's");
            else if (found->second.Term >= 0)
                terms.push_back("  " + date + " " + JieQiText(found->second.Term) + " for lunar-javascript");
        }
    }
    endRun();
    std::printf("term days that differ from lunar-javascript's (each term that moves shows twice):\n");
    for (const std::string& t : terms) std::printf("%s\n", t.c_str());
    std::printf("days %ld (%ld without a peer line)\n", days, missing);
    std::printf("lunar dates: calendar vs lunar-javascript %ld days, calendar vs ICU %ld, ICU vs lunar-javascript %ld\n",
                oursLjs, oursIcu, ljsIcu);
    std::printf("days where both peers agree and differ from the calendar: %ld\n", both);
    std::printf("term days that differ from lunar-javascript: %ld\n", termDays);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "days" && argc == 4) return Days(std::atoi(argv[2]), std::atoi(argv[3]));
    if (what == "compare" && argc == 5) return Compare(std::atoi(argv[2]), std::atoi(argv[3]), argv[4]);
    std::fprintf(stderr, "usage: %s days FIRST LAST | compare FIRST LAST PEER.tsv\n", argv[0]);
    return 2;
}
