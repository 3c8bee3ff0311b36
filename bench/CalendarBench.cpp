// The calendar library's per-call costs, over every day of 1901..2100, beside
// the straightforward forms the tests keep as the oracle. The theory's
// instants that the straightforward forms read are computed before the first
// benchmark (half a minute on two cores), so they time the forms themselves.
//
// The lunar date is also timed beside two peers over the same days, when they
// were found at build time: ICU's Chinese calendar and liblunar-date's
// look-up; the ratios are printed after the run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#ifdef YUELIN_HAVE_ICU
#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#endif
#ifdef YUELIN_HAVE_LUNAR_DATE
#include <lunar-date/lunar-date.h>
#endif

#include "RatioReporter.h"
#include "calendar/CnCalendar.h"
#include "tests/oracle/SkyInstants.h"
#include "tests/oracle/StraightforwardCalendar.h"

namespace {

struct Ymd {
    int y, m, d;
};

const std::vector<Ymd>& Days() {
    static const std::vector<Ymd> days = [] {
        literal::PrepareSkyInstants(1901, 2100);
        std::vector<Ymd> v;
        for (int y = 1901; y <= 2100; ++y)
            for (int m = 1; m <= 12; ++m)
                for (int d = 1; d <= MonthDayCount(y, m); ++d) v.push_back({y, m, d});
        return v;
    }();
    return days;
}

// Runs `call` once per iteration on the next day of 1901..2100, round and round.
// A stride spreads a slow form's fewer iterations over the whole range.
template <typename Call>
void OverDays(benchmark::State& state, Call call, std::size_t stride = 1) {
    const auto& days = Days();
    std::size_t i = 0;
    for (auto _ : state) {
        const Ymd& day = days[i];
        benchmark::DoNotOptimize(call(day.y, day.m, day.d));
        i += stride;
        if (i >= days.size()) i -= days.size();
    }
    state.SetItemsProcessed(state.iterations());
}

constexpr std::size_t kSlowStride = 367;  // a prime number of days: every month and year comes round

void LunarDateOf_Fast(benchmark::State& s) {
    OverDays(s, [](int y, int m, int d) {
        int ly, lm, ld;
        bool leap;
        return LunarDateOf(y, m, d, ly, lm, ld, leap) + ld;
    });
}
void LunarDateOf_Straightforward(benchmark::State& s) {
    OverDays(s, [](int y, int m, int d) {
        int ly, lm, ld;
        bool leap;
        return literal::LunarDateOf(y, m, d, ly, lm, ld, leap) + ld;
    }, kSlowStride);
}
#ifdef YUELIN_HAVE_ICU
// ICU's Chinese calendar as a program with ICU at hand asks it: the day set as
// the milliseconds of its midnight in the calendar's zone (UTC), the lunar
// year, month, day and leap flag read back.
void LunarDate_IcuChineseCalendar(benchmark::State& s) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> cal(icu::Calendar::createInstance(
        icu::TimeZone::getGMT()->clone(), icu::Locale("zh@calendar=chinese"), status));
    if (U_FAILURE(status) || !cal || std::string(cal->getType()) != "chinese") {
        s.SkipWithError("ICU gave no Chinese calendar");
        return;
    }
    // ICU's extended year counts from 2637 BC, its months from 0.
    constexpr int kExtendedYearOffset = 2637;
    const auto lunar = [&](int y, int m, int d, int& ly, int& lm, int& ld, bool& leap) {
        const auto day = std::chrono::sys_days{std::chrono::year{y} / m / d};
        cal->setTime(static_cast<UDate>(day.time_since_epoch().count()) * U_MILLIS_PER_DAY, status);
        ly = cal->get(UCAL_EXTENDED_YEAR, status) - kExtendedYearOffset;
        lm = cal->get(UCAL_MONTH, status) + 1;
        ld = cal->get(UCAL_DATE, status);
        leap = cal->get(UCAL_IS_LEAP_MONTH, status) != 0;
    };
    // A leap month's first day, so that a calendar set up wrongly (zone,
    // counting) is not timed for the right one.
    int ly, lm, ld, ily, ilm, ild;
    bool leap, ileap;
    LunarDateOf(2023, 3, 22, ly, lm, ld, leap);
    lunar(2023, 3, 22, ily, ilm, ild, ileap);
    if (U_FAILURE(status) || ily != ly || ilm != lm || ild != ld || ileap != leap) {
        s.SkipWithError("ICU's Chinese calendar disagrees on 2023-03-22");
        return;
    }
    OverDays(s, [&](int y, int m, int d) {
        lunar(y, m, d, ly, lm, ld, leap);
        return ly + lm + ld + leap;
    });
    if (U_FAILURE(status)) s.SkipWithError(u_errorName(status));
}
#endif

#ifdef YUELIN_HAVE_LUNAR_DATE
// liblunar-date's look-up of a day alone, no field read back: the least a
// caller of it pays for a lunar date.
void LunarDate_LiblunarDateLookup(benchmark::State& s) {
    LunarDate* date = lunar_date_new();
    const auto set = [date](int y, int m, int d) {
        GError* error = nullptr;
        lunar_date_set_solar_date(date, static_cast<GDateYear>(y), static_cast<GDateMonth>(m),
                                  static_cast<GDateDay>(d), 0, &error);
        const bool ok = error == nullptr;
        if (error) g_error_free(error);
        return ok;
    };
    // Every day of the range must be one it knows, or an error path is timed.
    for (const Ymd& day : Days()) {
        if (!set(day.y, day.m, day.d)) {
            s.SkipWithError("liblunar-date refuses a day of 1901..2100");
            lunar_date_free(date);
            return;
        }
    }
    OverDays(s, [date](int y, int m, int d) {
        GError* error = nullptr;  // stays null: every day was checked above
        lunar_date_set_solar_date(date, static_cast<GDateYear>(y), static_cast<GDateMonth>(m),
                                  static_cast<GDateDay>(d), 0, &error);
        return error;
    });
    lunar_date_free(date);
}
#endif

void LunarDayOf_Fast(benchmark::State& s) {
    OverDays(s, [](int y, int m, int d) {
        double moment;
        return LunarDayOf(y, m, d, moment) + moment;
    });
}
void LunarDayOf_Straightforward(benchmark::State& s) {
    OverDays(s, [](int y, int m, int d) {
        double moment;
        return literal::LunarDayOf(y, m, d, moment) + moment;
    }, kSlowStride);
}
void JieQiOfDay_Fast(benchmark::State& s) { OverDays(s, [](int y, int m, int d) { return JieQiOfDay(y, m, d); }); }
void JieQiOfDay_Straightforward(benchmark::State& s) {
    OverDays(s, [](int y, int m, int d) { return literal::JieQiOfDay(y, m, d); }, kSlowStride);
}
void MonthGanZhiOf_Fast(benchmark::State& s) {
    OverDays(s, [](int y, int m, int d) { return MonthGanZhiOf(y, m, d); });
}
void MonthGanZhiOf_Straightforward(benchmark::State& s) {
    OverDays(s, [](int y, int m, int d) { return literal::MonthGanZhiOf(y, m, d); }, kSlowStride);
}
void DayJianOf_Fast(benchmark::State& s) { OverDays(s, [](int y, int m, int d) { return DayJianOf(y, m, d); }); }
void DayJianOf_Straightforward(benchmark::State& s) {
    OverDays(s, [](int y, int m, int d) { return literal::DayJianOf(y, m, d); }, kSlowStride);
}
void YearGanZhiOf_Fast(benchmark::State& s) {
    OverDays(s, [](int y, int m, int d) { return YearGanZhiOf(y, m, d); });
}
void YearGanZhiOf_Straightforward(benchmark::State& s) {
    OverDays(s, [](int y, int m, int d) { return literal::YearGanZhiOf(y, m, d); });
}

void DateOfLunarNewYear(benchmark::State& s) {
    int y = 1901;
    for (auto _ : s) {
        int cy, cm, cd;
        benchmark::DoNotOptimize(DateOfLunarDate(y, 1, 1, false, cy, cm, cd));
        if (++y > 2100) y = 1901;
    }
}
void DateOfLunarNewYear_Straightforward(benchmark::State& s) {
    Days();  // the theory's instants, before the clock starts
    int y = 1901;
    for (auto _ : s) {
        int cy, cm, cd;
        benchmark::DoNotOptimize(literal::DateOfLunarDate(y, 1, 1, false, cy, cm, cd));
        if (++y > 2100) y = 1901;
    }
}
// The day numbers of 1901..2100, one after the other.
const int kFirstDay = StandardDayNumber(1901, 1, 1);
const int kLastDay = StandardDayNumber(2100, 12, 31);

void DateOfStandardDayNumber_Fast(benchmark::State& s) {
    int n = kFirstDay;
    for (auto _ : s) {
        int y, m, d;
        benchmark::DoNotOptimize(DateOfStandardDayNumber(n, y, m, d));
        if (++n > kLastDay) n = kFirstDay;
    }
}
void DateOfStandardDayNumber_Straightforward(benchmark::State& s) {
    int n = kFirstDay;
    for (auto _ : s) {
        int y, m, d;
        benchmark::DoNotOptimize(literal::DateOfStandardDayNumber(n, y, m, d));
        if (++n > kLastDay) n = kFirstDay;
    }
}
void JieQiDayOfYear_(benchmark::State& s) {
    int y = 1901, n = 1;
    for (auto _ : s) {
        benchmark::DoNotOptimize(JieQiDayOfYear(y, n));
        if (++n > 24) n = 1, y = y == 2100 ? 1901 : y + 1;
    }
}
void MoonPhasesOf_(benchmark::State& s) {
    int y = 1901;
    for (auto _ : s) {
        benchmark::DoNotOptimize(MoonPhasesOf(y).size());
        if (++y > 2100) y = 1901;
    }
}
void MoonPhaseOfDay_(benchmark::State& s) {
    OverDays(s, [](int y, int m, int d) { return MoonPhaseOfDay({y, m, d}).has_value(); });
}
void DayGanZhiOf_(benchmark::State& s) { OverDays(s, [](int y, int m, int d) { return DayGanZhiOf(y, m, d); }); }
void HourGanZhiOf_(benchmark::State& s) {
    OverDays(s, [](int y, int m, int d) { return HourGanZhiOf(y, m, d, d % 24); });
}
void Xiu28Of_(benchmark::State& s) { OverDays(s, [](int y, int m, int d) { return Xiu28Of(y, m, d); }); }
void XingZuoOf_(benchmark::State& s) { OverDays(s, [](int, int m, int d) { return XingZuoOf(m, d); }); }
void DayNaYinOf_(benchmark::State& s) { OverDays(s, [](int y, int m, int d) { return DayNaYinOf(y, m, d); }); }
void CalendarDayNumber_(benchmark::State& s) {
    OverDays(s, [](int y, int m, int d) { return CalendarDayNumber(y, m, d); });
}
void StandardDayNumber_(benchmark::State& s) {
    OverDays(s, [](int y, int m, int d) { return StandardDayNumber(y, m, d); });
}
void FestivalsOf_(benchmark::State& s) {
    OverDays(s, [](int y, int m, int d) { return FestivalsOf(y, m, d).size(); });
}
void DayDescription_(benchmark::State& s) {
    OverDays(s, [](int y, int m, int d) { return DayDescription(y, m, d).size(); });
}

}  // namespace

BENCHMARK(LunarDateOf_Fast);
BENCHMARK(LunarDateOf_Straightforward)->Iterations(2000);
#ifdef YUELIN_HAVE_ICU
BENCHMARK(LunarDate_IcuChineseCalendar);
#endif
#ifdef YUELIN_HAVE_LUNAR_DATE
BENCHMARK(LunarDate_LiblunarDateLookup);
#endif
BENCHMARK(DateOfLunarNewYear);
BENCHMARK(DateOfLunarNewYear_Straightforward)->Iterations(2000);
BENCHMARK(LunarDayOf_Fast);
BENCHMARK(LunarDayOf_Straightforward)->Iterations(20000);
BENCHMARK(JieQiOfDay_Fast);
BENCHMARK(JieQiOfDay_Straightforward);
BENCHMARK(MonthGanZhiOf_Fast);
BENCHMARK(MonthGanZhiOf_Straightforward);
BENCHMARK(DayJianOf_Fast);
BENCHMARK(DayJianOf_Straightforward);
BENCHMARK(YearGanZhiOf_Fast);
BENCHMARK(YearGanZhiOf_Straightforward);
BENCHMARK(DateOfStandardDayNumber_Fast);
BENCHMARK(DateOfStandardDayNumber_Straightforward);
BENCHMARK(JieQiDayOfYear_);
BENCHMARK(MoonPhasesOf_);
BENCHMARK(MoonPhaseOfDay_);
BENCHMARK(DayGanZhiOf_);
BENCHMARK(HourGanZhiOf_);
BENCHMARK(Xiu28Of_);
BENCHMARK(XingZuoOf_);
BENCHMARK(DayNaYinOf_);
BENCHMARK(CalendarDayNumber_);
BENCHMARK(StandardDayNumber_);
BENCHMARK(FestivalsOf_);
BENCHMARK(DayDescription_);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("LunarDateOf / ICU ChineseCalendar", "LunarDateOf_Fast", "LunarDate_IcuChineseCalendar",
                        0.06);
    reporter.PrintRatio("LunarDateOf / liblunar-date bare lookup", "LunarDateOf_Fast",
                        "LunarDate_LiblunarDateLookup", 1.0);
    benchmark::Shutdown();
    return 0;
}
