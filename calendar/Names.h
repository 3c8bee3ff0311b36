// Names: every calendar word, in one table per language.
//
// Facts are indices and numbers (DayFacts.h); a TNames turns them into words
// and phrases of one language. Every view names a day through it, so a new
// language is a new table, not a change to the views: a view asks for a whole
// phrase (LunarDate, DateAndWeekday, HolidayStatusText, ...) and never joins
// words itself, since word order and spacing differ between languages.
// Traditional Chinese is the language the calendar has always spoken, and the
// default. The free lookups of CnCalendar.h (GanZhiText, JieQiText, ...) are
// its Traditional entries. Indices follow CnCalendar.h; an index out of range
// gives the empty text, and so does a phrase built on one.
//
// The three languages:
// - Traditional: 農曆, 驚蟄, 臘八節, 補班; lunar months 正月, 二月 .. 十月, 冬月, 臘月.
// - Simplified, in mainland usage: 农历, 惊蛰, 腊八节, 国庆节, 补班; 正月 .. 冬月, 腊月.
// - English: the established names (Awakening of Insects, Mid-Autumn Festival,
//   Dragon, Libra, Monday, "6 October 2025"); lunar dates as "15th day of the
//   8th month", "leap 6th month". What English has no word for (stems,
//   branches, Gan-Zhi, mansions, NaYin elements, officers, Fu, the fetus god)
//   is written in Traditional characters with the tone-marked pinyin beside
//   them, "甲子 (jiǎzǐ)", so the reader learns what the calendar calls it.
//
// Cell forms. A month calendar's cell has room for a few characters under
// the day's number; GanZhiShort, TermShort, FestivalShort, LunarMonthShort,
// LunarDayShort and the badges are what goes there. In Chinese they are the
// names themselves (at most three characters: 閏十月, 龍抬頭; festivals lose
// their 節). English keeps them to what a cell 47 pixels wide shows in a
// narrow face at the Chinese texts' size, at most nine letters:
//   lunar day "15" (the bare number; the cell's civil day is the big one),
//   first day of a month "8th mo.", of a leap month "Leap 6th",
//   terms by the word that tells them: "Insects", "Spring" (its start), "Rain", "Min Heat",
//   the equinoxes and solstices as "Equinox" and "Solstice" (the month says which),
//   festivals by their distinctive word: "Lantern", "Mid-Aut.", "Double 9",
//   "New Year" (春節), "NY Eve" (除夕), "Little NY" (小年), and where English
//   has no short name the pinyin English also uses: "Duanwu", "Qingming", "Hanshi",
//   Gan-Zhi as the two characters alone, "戊申" (the pinyin is in the tooltip),
//   badges, squares in a corner beside the day's number, one letter:
//   "H" (holiday) and "W" (working day).
//
//   const TNames& names = NamesOf(TLanguage::Traditional);
//   names.GanZhi(0) -> "甲子"                 names.Term(TSolarTerm::LiChun) -> "立春"
//   names.LunarDate({2023, 2, 1, true}) -> "閏二月初一"   names.LunarMonth(12, false) -> "臘月"
//   names.LunarYear(2024) -> "甲辰(龍)年"     names.Weekday(1) -> "一"
//   names.Festival(TFestival::ZhongQiu) -> "中秋節"   names.FestivalShort(TFestival::ZhongQiu) -> "中秋"
//   names.HolidayStatusText({THolidayDay::Work, THoliday::GuoQing}) -> "補班（國慶節）"
//   NamesOf(TLanguage::Simplified).Term(TSolarTerm::JingZhe) -> "惊蛰"
//   const TNames& en = NamesOf(TLanguage::English);
//   en.Term(TSolarTerm::JingZhe) -> "Awakening of Insects"    en.TermShort(...) -> "Insects"
//   en.LunarDate({2025, 8, 15, false}) -> "15th day of the 8th month"
//   en.LunarMonth(6, true) -> "leap 6th month"   en.LunarMonthShort(6, true) -> "Leap 6th"
//   en.GanZhi(0) -> "甲子 (jiǎzǐ)"           en.DateAndWeekday({2025, 10, 6}, 1) -> "Monday, 6 October 2025"
//   en.HolidayStatusText({THolidayDay::Off, THoliday::GuoQing}) -> "Day off (National Day)"
//   names.OffBlockText({{THolidayDay::Off, THoliday::GuoQing}}, 7) -> "國慶節 休假 (7 天)"
//   names.TomorrowOffText({THolidayDay::Off, THoliday::GuoQing}, 8) -> "明天起休假 8 天 (國慶節)"
//   names.DaysAheadText("媽媽生日", 3) -> "3 天後：媽媽生日"
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/CnCalendar.h"
#include "calendar/Festival.h"
#include "calendar/Holiday.h"
#include "calendar/Language.h"
#include "calendar/LunarDate.h"
#include "calendar/SolarTerm.h"

// The kinds of event a feed offers, as its categories name them.
enum class TEventKind : std::uint8_t {
    Festival,     // 節日
    Term,         // 節氣
    LunarDate,    // 農曆日期
    Anniversary,  // 紀念日, a user's own date
};

class TNames {
public:
    TLanguage Language() const;

    const std::string& Stem(int Gan) const;
    const std::string& Branch(int Zhi) const;
    const std::string& GanZhi(int GanZhi) const;
    const std::string& GanZhiShort(int GanZhi) const;         // a cell's
    const std::string& Animal(int ShengXiao) const;
    const std::string& Sign(int XingZuo) const;
    const std::string& Mansion(int Xiu28) const;
    const std::string& MansionFull(int Xiu28) const;
    const std::string& Element(int WuXing) const;
    const std::string& Officer(int Jian) const;
    const std::string& Fu(int Fu) const;
    const std::string& Term(TSolarTerm Term) const;
    const std::string& TermShort(TSolarTerm Term) const;      // a cell's
    const std::string& TermByNameIndex(int NameIndex) const;  // 0..23 from 立春
    const std::string& Weekday(int Weekday) const;            // 0 = Sunday: "一", "Mon"
    const std::string& LunarDay(int Day) const;               // 1..30: "十五", "15th day"
    const std::string& LunarDayShort(int Day) const;          // a cell's: "十五", "15"
    const std::string& LunarMonth(int Month, bool IsLeap) const;       // 1..12: "八月", "8th month"
    const std::string& LunarMonthShort(int Month, bool IsLeap) const;  // a cell's: "八月", "8th mo."
    const std::string& Festival(TFestival Festival) const;
    // The name a month calendar's cell has room for: 中秋 for 中秋節.
    const std::string& FestivalShort(TFestival Festival) const;
    // A holiday of the official schedule: "國慶節"; empty for THoliday::Other.
    const std::string& Holiday(THoliday Holiday) const;
    // A status's holiday: the canonical name, or the name as written.
    const std::string& HolidayOf(const THolidayStatus& Status) const;
    const std::string& DayOff() const;         // "休息日"
    const std::string& WorkingDay() const;     // "工作日"
    const std::string& MakeUpWorkday() const;  // "補班"
    const std::string& OffBadge() const;       // "休", a cell's mark
    const std::string& WorkBadge() const;      // "班"
    // The same marks where a list has room for a word: "休", "班"; "Off", "Work".
    const std::string& OffMark() const;
    const std::string& WorkMark() const;
    const std::string& NoSchedule() const;     // "尚無放假安排": a year no schedule covers
    // A day's status as one phrase: "國慶節 休息日", "補班（國慶節）"; empty when ordinary or unknown.
    std::string HolidayStatusText(const THolidayStatus& Status) const;
    const std::string& Leave() const;  // "休假": days off in a row, as a calendar event names them
    // A block of days off named by its holidays, each once, in order: "國慶節 休假 (7 天)",
    // "中秋節、國慶節 休假 (8 天)"; "休假 (3 天)" without a name. A name as a file writes it stays so.
    std::string OffBlockText(const std::vector<THolidayStatus>& Holidays, int Days) const;
    // A make-up working day as an event names it: "補班 (國慶節)"; "補班" without a name.
    std::string MakeUpDayText(const THolidayStatus& Status) const;

    // Reminders of what comes. Tomorrow a make-up working day: "明天補班",
    // "Make-up workday tomorrow".
    const std::string& TomorrowMakeUp() const;
    // Tomorrow the first of Days days off in a row, named by the holiday of
    // its first day: "明天起休假 8 天 (國慶節)", "8 days off from tomorrow
    // (National Day)", "A day off tomorrow"; without a name "明天起休假 3 天".
    std::string TomorrowOffText(const THolidayStatus& Holiday, int Days) const;
    // A user's own day, Days ahead: "今天：媽媽生日", "明天：媽媽生日",
    // "3 天後：媽媽生日"; "Today: Mum's birthday", "In 3 days: Mum's birthday".
    std::string DaysAheadText(const std::string& Name, int Days) const;
    // A span of days: "2025年10月1日 至 2025年10月8日", "1 October 2025 to 8 October 2025".
    std::string DateRange(const TCivilDate& First, const TCivilDate& Last) const;
    // The fetus god's place and direction on a day of this Gan-Zhi.
    const std::string& FetusGod(int DayGanZhi) const;
    const std::string& EventKind(TEventKind Kind) const;  // "節氣", "Solar term"

    // Month and day together: "閏二月初一", "1st day of the leap 2nd month";
    // empty for a month or day out of range.
    std::string LunarDate(const TLunarDate& Date) const;
    // The lunar year by its Gan-Zhi and animal: "甲辰(龍)年", "Year of the Dragon 甲辰 (jiǎchén)".
    std::string LunarYear(int LunarYear) const;
    // The lunar date with its year: "癸卯(兔)年閏二月初一",
    // "1st day of the leap 2nd month, Year of the Rabbit 癸卯 (guǐmǎo)".
    std::string LunarDateWithYear(const TLunarDate& Date) const;
    // A lunar date said to be one: "農曆八月十五", "Lunar calendar: 15th day of the 8th month".
    std::string MarkedLunarDate(const TLunarDate& Date) const;
    // A phase of the moon: "朔" (new), "望" (full).
    const std::string& MoonPhase(TMoonPhase Phase) const;

    // Phrases of a day's description.
    std::string CivilDate(const TCivilDate& Date) const;     // "2025年10月6日", "6 October 2025"
    std::string CivilMonth(int Year, int Month) const;       // "2025年10月", "October 2025"
    std::string CivilMonthDay(int Month, int Day) const;     // "2月29日", "29 February": a day of every year
    std::string WeekdayName(int Weekday) const;              // "星期一", "Monday"; empty out of range
    // The date and its weekday: "2025年10月6日 星期一", "Monday, 6 October 2025".
    std::string DateAndWeekday(const TCivilDate& Date, int Weekday) const;
    // "農曆乙巳(蛇)年八月十五", "Lunar calendar: 15th day of the 8th month, Year of the Snake 乙巳 (yǐsì)"
    std::string LunarDateInFull(const TLunarDate& Date) const;
    std::string DayOfGanZhi(int GanZhi) const;               // "戊申日", "Day 戊申 (wùshēn)"
    const std::string& ListSeparator() const;                // between festivals: "、", ", "
    const std::string& NeverWas() const;                     // of the days the reform skipped
    // A Gan-Zhi and an animal, as the report and the today panel give a year:
    // "丙午 (馬)", "丙午 (bǐngwǔ), Horse".
    std::string GanZhiAndAnimal(int GanZhi, int ShengXiao) const;
    // A month calendar's title, the Gan-Zhi of its year (with the animal) and
    // month: "甲辰(龍)年丙寅月", "Year of the Dragon 甲辰 (jiǎchén), month 丙寅 (bǐngyín)".
    std::string GanZhiYearAndMonth(int YearGanZhi, int MonthGanZhi) const;
    // A clock time in China Standard Time: "北京時間 08:41", "08:41 Beijing time".
    std::string BeijingTime(const std::string& Clock) const;

    struct TTables;  // the words themselves, one set per language
    explicit TNames(const TTables& Tables) : t_(Tables) {}

private:
    const TTables& t_;
};

const TNames& NamesOf(TLanguage Language = TLanguage::Traditional);
