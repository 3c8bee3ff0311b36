// DayFacts: what the calendar knows of one civil day, computed once.
//
// Every view of a day (a month calendar's cell, its tooltip and screen-reader
// name, the report, the today panel, the command line's lines, JSON and feed)
// renders these facts; none asks the library again. Facts are indices and
// numbers, not words: Names.h names them in a language.
//
// Two Gan-Zhi of the year: YearGanZhi turns at 立春 like those of the month and
// the day (the report's 年：); LunarYearGanZhi and Animal turn with the lunar
// year (the lunar date's 癸卯(兔)年). A day that never was (5..14 October 1582)
// has its date and kind and nothing else; a day past the lunar table (2101 on)
// has no lunar date, lunar year or animal.
//
// What is computed is chosen by the detail: a cell needs less than a report.
// Fields left out keep their "none" values (-1, nullopt, an empty set).
//
//   DayFactsOf({2024, 2, 9})  -> Lunar {2023, 12, 30}, LunarYearGanZhi 癸卯, Animal 兔,
//                                YearGanZhi 甲辰 (after 立春), Festivals {除夕}
//   DayFactsOf({2020, 12, 7}).Term -> {DaXue, {2020, 12, 7}, 0, 10}
//   DayFactsOf({1500, 3, 1}).Weekday -> 0 (Sunday: the Julian day)
//   DayFactsOf({2101, 1, 1}).Lunar -> nullopt
//   FestivalOfTerm(DayFactsOf({2024, 4, 4})) -> QingMingJie
//
// Views that do not know a field simply ignore it, so a new kind of fact is a
// new field here and one more line in the views that show it.
#pragma once

#include <optional>
#include <vector>

#include "calendar/CnCalendar.h"
#include "calendar/Holiday.h"
#include "calendar/OwnDay.h"

// The further signs of a day that the report and the today panel show.
struct TDaySigns {
    int Sign = -1;      // of the zodiac, XingZuoOf
    int Mansion = -1;   // Xiu28Of
    int NaYin = -1;     // DayNaYinOf
    int Officer = -1;   // DayJianOf
    int Fu = -1, FuDay = 0;       // San Fu: period 0..2 and its day from 1, or -1
    int Nine = -1, NineDay = 0;   // the nine nines: nine from 1 and its day from 1, or -1
    int PlumInMonth = 0, PlumInDay = 0, PlumOutMonth = 0, PlumOutDay = 0;  // 入梅, 出梅 of the year
    int CalendarDayNumber = 0, StandardDayNumber = 0;
};

enum class TFactsDetail {
    GanZhiCell,  // the term and the day's Gan-Zhi: a cell in the Gan-Zhi mode
    Cell,    // and the lunar date and festivals
    Day,     // and the weekday, the Gan-Zhi of year and month, the lunar year, the moon's phase
    Report,  // and the signs
};

struct TDayFacts {
    TCivilDate Date;
    TCalendarKind Kind = TCalendarKind::Gregorian;
    int Weekday = -1;  // 0 = Sunday, by the civil calendar (Julian before the reform)
    std::optional<TLunarDate> Lunar;
    int YearGanZhi = -1;       // turns at 立春
    int LunarYearGanZhi = -1;  // turns at the lunar new year
    int Animal = -1;           // of the lunar year
    int MonthGanZhi = -1, DayGanZhi = -1;
    std::optional<TTermTime> Term;  // the term whose day this is, with its time
    TFestivalSet Festivals;
    std::optional<TMoonPhaseTime> MoonPhase;  // a new or full moon on the day (Day detail on)
    std::optional<TDaySigns> Signs;  // with TFactsDetail::Report
    // The official schedule's word on the day. The calendar cannot know it
    // (the schedule is data): DayFactsOf leaves it Unknown, and a view with a
    // holiday calendar at hand fills it in.
    THolidayStatus Holiday;
    // The user's own days that fall on the day, in the order of their file.
    // Data as well: DayFactsOf leaves it empty, and a view with the user's
    // days at hand fills it in (days/UserDayCalendar.h).
    std::vector<TOwnDay> OwnDays;

    bool NeverWas() const { return Kind == TCalendarKind::Gap; }
};

// Date should exist in the civil calendar (IsCivilDate) or be one of the days
// that never were; other values give facts with nothing but the date.
TDayFacts DayFactsOf(const TCivilDate& Date, TFactsDetail Detail = TFactsDetail::Day);

// The festival that is the day's term as well, which says the term for it:
// 清明節 on 清明, 冬至節 on 冬至; nullopt on any other day.
std::optional<TFestival> FestivalOfTerm(const TDayFacts& Facts);
