// CnCalendar: the Chinese calendar as pure functions over integer dates.
//
// Everything the window and the month calendar show comes from here: the
// names of stems, branches, terms, mansions and signs; the historical civil
// calendar (Julian up to 4 October 1582, Gregorian from 15 October 1582, no
// year 0); and, built on its two day counts, the solar terms, the sexagenary
// cycles, the seasonal periods, new moons and lunar dates.
//
// Conventions shared by every function:
// - Dates are Year, Month, Day as int; year -1 is the year before year 1.
// - Integer division truncates towards zero and a remainder takes the sign of
//   the dividend; a result that must lie in 0..n-1 is corrected explicitly.
// - A function that finds no answer returns -1 (an index) or false (with its
//   output parameters, which follow the inputs, left unchanged unless said).
// - Nothing throws, and every int argument is accepted: where a formula
//   overflows 32 bits it wraps, as 32-bit machine arithmetic would.
// - Texts are UTF-8; a lookup of an index out of range gives the empty text.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calendar/CivilDate.h"
#include "calendar/Festival.h"
#include "calendar/LunarDate.h"
#include "calendar/SolarTerm.h"
#include "platform/DateTime.h"

// ---------------------------------------------------------------------------
// Names (Names.cpp): the fixed Chinese names of the indices used everywhere.
//   stem 0..9 from 甲, branch 0..11 from 子, Gan-Zhi 0..59 from 甲子
//   (stem = i mod 10, branch = i mod 12), zodiac animal = branch, sign 0..11
//   from 白羊, mansion 0..27 from 角, element 0..4 金木水火土, officer 0..11
//   from 建, Fu 0..2 from 初伏, solar term 0..23 from 立春, weekday 0..6 from
//   Sunday, lunar day 1..30, lunar month 1..12, festival 0..16 from 春節.
//
//   GanZhiText(0) -> "甲子"   LunarDayText(21) -> "廿一"   JieQiText(24) -> ""
//   LunarMonthText(4, true) -> "閏四月"   LunarYearText(2024) -> "甲辰(龍)年"
//
// These are the Traditional entries of the name tables; Names.h has every
// language.
// ---------------------------------------------------------------------------

extern const std::array<std::string, 24> JieQiTexts;
extern const std::array<std::string, 6> LunarDayPrefixTexts;  // 初 十 廿 卅 二 三
extern const std::array<std::string, FestivalCount> FestivalTexts;  // in FestivalsOf's order

// Builds the name tables now; they build themselves on first use anyway, and
// building again changes nothing.
void BuildGanZhiTexts();

const std::string& GanZhiText(int GanZhi);
const std::string& ShengXiaoText(int ShengXiao);
const std::string& XingZuoText(int XingZuo);
const std::string& Xiu28Text(int Xiu28);
const std::string& Xiu28FullText(int Xiu28);
const std::string& WuXingText(int WuXing);
const std::string& JianText(int Jian);
const std::string& FuText(int Fu);
const std::string& JieQiText(int JieQi);
const std::string& WeekdayText(int Weekday);
const std::string& LunarDayText(int Day);
const std::string& LunarMonthText(int Month, bool IsLeap);  // 正月, 二月 .. 十月, 冬月, 臘月; 閏 before a leap month
std::string LunarYearText(int LunarYear);                   // year Gan-Zhi, (animal), 年
const std::string& FestivalText(int Festival);

// ---------------------------------------------------------------------------
// Civil calendar (CivilCalendar.cpp): the historical calendar and its day counts.
//   CalendarDayNumber: 1 January of year 1 = 1, unbroken across 1582
//     (4 October 1582 = 577737, 15 October 1582 = 577738).
//   StandardDayNumber: CalendarDayNumber - 2 from year 1 on (1 January 2000 =
//     730120); 0 in the gap of 1582; for years before 1 what its formula gives.
//   DateOfStandardDayNumber is its inverse from 1 January of year 1 (-1) on,
//     on both sides of the reform; false for a number before it.
//
//   CalendarKindOf(1582, 10, 10) -> Gap     DayOfYearOf(1582, 10, 15) -> 288
//   WeekdayOf(2000, 1, 1) -> 6 (Saturday)  DateOfStandardDayNumber(730120) -> 2000-01-01
//   NextDayOf(1582, 10, 4) -> 1582-10-15    NextDayOf(-1, 12, 31) -> 0001-01-01
// ---------------------------------------------------------------------------

enum class TCalendarKind : std::uint8_t {
    Gap = 0,        // 5 to 14 October 1582, days that never were
    Julian = 1,     // up to 4 October 1582
    Gregorian = 2,  // from 15 October 1582
};

TCalendarKind CalendarKindOf(int Year, int Month, int Day);
bool IsCalendarLeapYear(int Year);
int MonthDayCount(int Year, int Month);  // 0 for a month outside 1..12
int CompareCalendarDate(int Year1, int Month1, int Day1, int Year2, int Month2, int Day2);
int CompareLunarDate(int Year1, int Month1, int Day1, bool IsLeap1, int Year2, int Month2, int Day2,
                     bool IsLeap2);
int DayOfYearOf(int Year, int Month, int Day);
bool MonthDayOfDayOfYear(int DayOfYear, int Year, int& Month, int& Day);
int CalendarDayNumber(int Year, int Month, int Day);
int StandardDayNumber(int Year, int Month, int Day);
bool DateOfStandardDayNumber(int Number, int& Year, int& Month, int& Day);
// The civil day after a date: across month and year ends, from 4 to 15
// October 1582 and from year -1 to year 1. Of arguments that are no date, a
// day short of its month's end goes on by one, any other day to the first of
// the next month (1 January after December or a month outside 1..12).
void NextDayOf(int& Year, int& Month, int& Day);
int WeekdayOf(int Year, int Month, int Day);  // 0 = Sunday .. 6 = Saturday
int WeekdayOfDateTime(TDateTime Moment);

// ---------------------------------------------------------------------------
// Solar terms (SolarTerms.cpp): the 24 terms, each the moment the Sun's
// apparent longitude reaches its multiple of 15 degrees, in China Standard
// Time (UTC+8). For the series years -850..2101 the instants are those of the
// table of the sky (SkyTable.h, to the second); beyond them a closed
// trigonometric series gives them.
//   Term number N counts a civil year's terms from 1 = 小寒 to 24 = 冬至
//   (25 is the next 小寒); JieQiMoment takes the term index N - 1; names are
//   indexed (N + 21) mod 24 from 立春. The day-of-year instant c of a term has
//   its day in Floor(c) (1 = 1 January, as DayOfYearOf: from 15 October 1582
//   ten more than the days that were) and its time of day in the fraction.
//   The whole day of a term belongs to what the term opens. JieQiMoment's
//   minute is the nearest (30 s round up), 0..60. JieQiOfDay gives every term
//   of a year its one civil day, the next year's 小寒 on the December day where
//   the later Julian centuries put it.
//
//   JieQiDayOfYear(2000, 3) -> 35.8614 (立春, 4 February 2000, 20:40:23)
//   JieQiMoment(2000, 0, ...) -> 1, 6, 9, 1     JieQiOfDay(2000, 2, 4) -> 0 (立春)
//   JieQiMoment(1582, 23, ...) -> 12, 22, 9, 53  JieQiOfDay(1400, 12, 27) -> 22 (小寒 of 1401)
// ---------------------------------------------------------------------------

long double JieQiDayOfYear(int Year, int N);
bool JieQiMoment(int Year, int Index, int& Month, int& Day, int& Hour, int& Minute);
int JieQiOfDay(int Year, int Month, int Day);

// A term's moment as people read it: a rounded minute of 60 becomes the next
// whole hour of the same day (23:60 is 24:00, never the next day), and a day
// before January or after December becomes a day of the month before or after
// the year (early Julian years put their first term before 1 January).
//   PresentedTermMoment({7, 7, 2, 60}) -> {7, 7, 3, 0}
struct TTermMoment {
    int Month, Day, Hour, Minute;
};
TTermMoment PresentedTermMoment(TTermMoment Moment);
// Its time of day as "HH:MM" (of the moment given, presented or not).
std::string TermTimeText(TTermMoment Moment);

// The same as values: the term of a day, and a term of a year on the day and
// at the time people read it (presented as above), in the civil year that day
// falls in (early Julian years put 小寒 in the December before).
//   SolarTermOfDay({2000, 2, 4}) -> LiChun
//   TermTimeOf(2000, TSolarTerm::XiaoShu) -> {XiaoShu, {2000, 7, 7}, 3, 0}
struct TTermTime {
    TSolarTerm Term;
    TCivilDate Date;
    int Hour, Minute;  // 0..24, 0..59 (UTC+8)
};
std::optional<TSolarTerm> SolarTermOfDay(const TCivilDate& Date);
TTermTime TermTimeOf(int Year, TSolarTerm Term);

// ---------------------------------------------------------------------------
// Sexagenary cycles (SexagenaryCycle.cpp): Gan-Zhi of year, solar month, day
// and double hour. The solar year begins on the day of 立春, solar month m
// (1..12, branch (m + 1) mod 12) on the day of term 2m + 1; the day cycle runs
// on the unbroken CalendarDayNumber.
//
//   DayGanZhiOf(2000, 1, 1) -> 54 (戊午)    YearGanZhiOf(2000, 2, 4) -> 16 (庚辰)
//   MonthGanZhiOf(2000, 2, 4) -> 14 (戊寅)  HourGanZhiOf(2000, 1, 1, 23) -> 0 (甲子)
// ---------------------------------------------------------------------------

int CombineGanZhi(int Gan, int Zhi);  // -1 for a stem and branch of different parity
bool SplitGanZhi(int GanZhi, int& Gan, int& Zhi);
int GanZhiOfYear(int Year);
int ZhiOfYear(int Year);
int ShengXiaoOfYear(int Year);
int DayGanZhiOf(int Year, int Month, int Day);
int YearGanZhiOf(int Year, int Month, int Day);
void SolarMonthOf(int& Year, int& Month, int Day);
int MonthGanZhiOf(int Year, int Month, int Day);
int HourGanZhiOf(int Year, int Month, int Day, int Hour);  // Hour 0..24

// ---------------------------------------------------------------------------
// Day signs (DaySigns.cpp): the other signs of a day.
//
//   XingZuoOf(3, 21) -> 0 (白羊)     Xiu28Of(2000, 1, 1) -> 16 (胃)
//   DayNaYinOf(2000, 1, 1) -> 3 (火)  DayJianOf(2000, 2, 14) -> 0 (建)
//   TaiShenTextOf(2000, 1, 1) -> "房床碓外正東"
// ---------------------------------------------------------------------------

int XingZuoOf(int Month, int Day);
int Xiu28Of(int Year, int Month, int Day);
int NaYinOfGanZhi(int Gan, int Zhi);  // -1 for a pair that is no Gan-Zhi
int DayNaYinOf(int Year, int Month, int Day);
int DayJianOf(int Year, int Month, int Day);  // -1 when no 寅 day anchors the officers
void TaiShenTextOf(int Year, int Month, int Day, std::string& Text);
std::string TaiShenTextOf(int Year, int Month, int Day);
std::string TaiShenTextOfGanZhi(int DayGanZhi);  // empty outside 0..59

// ---------------------------------------------------------------------------
// Seasonal periods (SeasonalPeriods.cpp): the nine nines from the 冬至 day, the
// three Fu from the 庚 days after 夏至 and 立秋, the plum rains from 芒種 and 小暑.
//
//   ShuJiuOf(2000, 12, 21, ...) -> true, 1, 1    SanFuOf(2000, 7, 31, ...) -> true, 1 (中伏), 1
//   RuMeiOf(2000, ...) -> true, 6, 7             ChuMeiOf(2000, ...) -> true, 7, 12
// ---------------------------------------------------------------------------

bool ShuJiuOf(int Year, int Month, int Day, int& Nine, int& NineDay);
bool SanFuOf(int Year, int Month, int Day, int& Fu, int& FuDay);
bool RuMeiOf(int Year, int& Month, int& Day);
bool ChuMeiOf(int Year, int& Month, int& Day);

// ---------------------------------------------------------------------------
// New moon (NewMoon.cpp): the lunar day from the instants of the new and full
// moons (UTC+8), scanned over fifteen lunations around the date: for the years
// -850..2101 those of the table of the sky (SkyTable.h), beyond them a series
// of a mean lunation and seven periodic terms.
//   LunarDayOf gives the lunar day 1..30 (-1 when no new moon of the scan lies
//   0..29 days before the date) and, as Moment, the fraction of the day of the
//   new moon on day 1 or of the following full moon on its day, else -1.
//   A day before year 1 is taken at its place in the days counted back from
//   1 January of year 1 without a break (the standard day number's formula
//   keeps a year 0 there), so its moon is the moon of that day.
//
//   LunarDayOf(2024, 2, 10, m) -> 1 (m ~ 0.29)   LunarDayOf(2024, 2, 9, m) -> 30
//   LunarDayOf(-2, 2, 5, m) -> 1 (the new moon of the eclipse of 2 BC)
//   FractionOf(-2.25) -> -4.25 (not a fractional part below -1; callers rely on it)
// ---------------------------------------------------------------------------

double FractionOf(double x);
double FractionModulo(double x, double m);
double LunationAngle(double k, double T, double rate, double c0, double c2, double c3);
double LunarDayOf(int Year, int Month, int Day, double& Moment);

// ---------------------------------------------------------------------------
// Moon phases (MoonPhases.cpp): the new moons (朔) and full moons (望) of a
// civil year at their instants to the second, from the table of the sky, in
// order; for the years -849..2100, none outside them. The instants are in
// China Standard Time unless another offset from UTC (in seconds) is given.
//
//   MoonPhasesOf(2025)[0] -> {FullMoon, {2025, 1, 14}, 6, 26, 50}
//   MoonPhasesOf(2025)[1] -> {NewMoon, {2025, 1, 29}, 20, 35, 54}
//   MoonPhaseOfDay({2025, 1, 29}) -> that new moon    MoonPhaseOfDay({2025, 1, 30}) -> nullopt
// ---------------------------------------------------------------------------

enum class TMoonPhase : std::uint8_t {
    NewMoon,   // 朔
    FullMoon,  // 望
};
struct TMoonPhaseTime {
    TMoonPhase Phase;
    TCivilDate Date;
    int Hour, Minute, Second;

    friend bool operator==(const TMoonPhaseTime&, const TMoonPhaseTime&) = default;
};
inline constexpr int ChinaStandardTimeOffset = 8 * 3600;  // seconds east of UTC

std::vector<TMoonPhaseTime> MoonPhasesOf(int Year, int UtcOffset = ChinaStandardTimeOffset);
std::optional<TMoonPhaseTime> MoonPhaseOfDay(const TCivilDate& Date, int UtcOffset = ChinaStandardTimeOffset);

// ---------------------------------------------------------------------------
// Lunar dates (LunarDate.cpp, LeapMonthTable.cpp): civil dates to lunar dates
// and back for the years -849 to 2100. A lunation (a new-moon day to the day
// before the next, LunarDayOf) is one month and carries one label. The
// months are counted from the first month of lunar year 2000: each lunar
// year has 12 months, or 13 with its leap month, which follows the ordinary
// month of its number; LeapMonthOf gives it, from LeapMonthDigits (one digit
// a year, "0" for none, "1".."c") and the few years whose calendar renumbered
// its months (LeapMonthTable.cpp says which and why). The lunar year changes
// only on 1/1; it is the civil year, the one before it until the lunar new
// year, or the next one from a new year in the autumn before (before 256 BC)
// or in the December before (the Xin's years 9..23).
//   LunarMonthOf gives the month negative for a leap month (-2: leap 2nd month),
//   0 where the day has none. LunarMonthDayOf and LunarDateOf answer false for a
//   year outside -849..2100 and for a day without a lunar date (the ten days
//   of the 1582 gap, arguments far from any date). DateOfLunarDate is their
//   inverse: the day of a lunar date, false for a lunar date no day has.
//
//   LunarDateOf(2023, 3, 22, ...) -> 2023, 2, 1, leap
//   LunarDateOf(1422, 1, 10, ...) -> 1421, 12, 17 (1422's 閏十二月 ends its year)
//   DateOfLunarDate(2024, 1, 1, false, ...) -> 2024-02-10
// ---------------------------------------------------------------------------

// Position P is the astronomers' year P (-849..2100, year 0 is 1 BC): lunar
// year Y is at Y + 849 from year 1 on, Y + 850 before it.
extern const char LeapMonthDigits[2951];

int LeapMonthOf(int Year);       // 0 none, 1..12, -1 outside -849..2100 and for year 0
int LeapMonthOrZero(int Year);
int LeapMonthCountOf(int Year);  // the leap months of -849..Year; 0 before, 2100's after
double LunarMonthOf(int Year, int Month, int Day);
bool LunarMonthDayOf(int Year, int Month, int Day, int& LunarMonth, int& LunarDay, bool& IsLeapMonth);
bool LunarDateOf(int Year, int Month, int Day, int& LunarYear, int& LunarMonth, int& LunarDay,
                 bool& IsLeapMonth);
bool DateOfLunarDate(int LunarYear, int LunarMonth, int LunarDay, bool IsLeapMonth, int& Year, int& Month,
                     int& Day);

// ---------------------------------------------------------------------------
// Festivals (Festivals.cpp): the traditional festivals of a civil date, in the
// order of FestivalTexts. The lunar ones fall on their day of an ordinary
// month, never of a leap month (有閏月，沒有閏節): 春節 1/1, 元宵節 1/15,
// 龍抬頭 2/2, 上巳節 3/3, 端午節 5/5, 七夕 7/7, 中元節 7/15, 中秋節 8/15,
// 重陽節 9/9, 寒衣節 10/1, 下元節 10/15, 臘八節 12/8, 小年 12/23, and 除夕 on
// the day whose next day is 正月初一. The others follow the terms: 寒食節 the
// day before the 清明 term day, 清明節 on it, 冬至節 on the 冬至 term day. A
// day without a lunar date (outside -849..2100) has no lunar festival.
//
//   FestivalsOf(2025, 10, 6) -> {"中秋節"}     FestivalsOf(2022, 1, 31) -> {"除夕"}
//   FestivalsOf(2009, 6, 23 (閏五月初一)) -> {}  FestivalsOf(2025, 4, 3) -> {"寒食節"}
// ---------------------------------------------------------------------------

std::vector<std::string> FestivalsOf(int Year, int Month, int Day);
// The same as a set (Festival.h), for views that name festivals themselves;
// the second form for a civil date whose lunar date and term are known.
TFestivalSet FestivalSetOf(int Year, int Month, int Day);
TFestivalSet FestivalSetOf(const TCivilDate& Date, const std::optional<TLunarDate>& Lunar,
                           std::optional<TSolarTerm> Term);

// ---------------------------------------------------------------------------
// Day texts (DayTexts.cpp, DayTexts.h): the forms by year, month and day of the
// cell text and the description; DayTexts.h renders them from a day's facts.
// ---------------------------------------------------------------------------

const std::string& DayCellText(int Year, int Month, int Day, bool ShowGanZhi = false, bool* IsTerm = nullptr);
std::vector<std::string> DayDescriptionLines(int Year, int Month, int Day);
std::string DayDescription(int Year, int Month, int Day, const std::string& Separator = "\n");
