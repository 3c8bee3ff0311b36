// StraightforwardCalendar: the library's functions in their straightforward
// form, step by step as the calendar defines them, in namespace literal.
//
// The library computes the same results faster (fewer series terms, closed
// forms, bounds that skip evaluations whose outcome is already known); the
// oracle tests compare the two bit for bit.
#pragma once

#include <string>
#include <vector>

#include "calendar/CnCalendar.h"

namespace literal {

int DayOfYearOf(int Year, int Month, int Day);
int CalendarDayNumber(int Year, int Month, int Day);
int StandardDayNumber(int Year, int Month, int Day);
bool DateOfStandardDayNumber(int Number, int& Year, int& Month, int& Day);
// StandardDayNumber from year 0 on, CalendarDayNumber - 2 before: the days
// counted without a break, which the moon is read at.
int ContinuousDayNumber(int Year, int Month, int Day);
long double JieQiDayOfYear(int Year, int N);
bool JieQiMoment(int Year, int Index, int& Month, int& Day, int& Hour, int& Minute);
int JieQiOfDay(int Year, int Month, int Day);
int DayGanZhiOf(int Year, int Month, int Day);
int YearGanZhiOf(int Year, int Month, int Day);
void SolarMonthOf(int& Year, int& Month, int Day);
int MonthGanZhiOf(int Year, int Month, int Day);
int Xiu28Of(int Year, int Month, int Day);
int DayJianOf(int Year, int Month, int Day);
double LunarDayOf(int Year, int Month, int Day, double& Moment);
double LunarMonthOf(int Year, int Month, int Day);
bool LunarMonthDayOf(int Year, int Month, int Day, int& LunarMonth, int& LunarDay, bool& IsLeapMonth);
bool LunarDateOf(int Year, int Month, int Day, int& LunarYear, int& LunarMonth, int& LunarDay,
                 bool& IsLeapMonth);
bool DateOfLunarDate(int LunarYear, int LunarMonth, int LunarDay, bool IsLeapMonth, int& Year, int& Month,
                     int& Day);
std::vector<std::string> FestivalsOf(int Year, int Month, int Day);

}  // namespace literal
