// Names: every calendar word, in one table per language.
//
// Facts are indices and numbers (DayFacts.h); a TNames turns them into words
// of one language. Every view names a day through it, so a new language is a
// new table, not a change to the views. Traditional Chinese is the language
// the calendar has always spoken, and the default. The free lookups of
// CnCalendar.h (GanZhiText, JieQiText, ...) are its Traditional entries.
// Indices follow CnCalendar.h; an index out of range gives the empty text.
//
//   const TNames& names = NamesOf(TLanguage::Traditional);
//   names.GanZhi(0) -> "甲子"                 names.Term(TSolarTerm::LiChun) -> "立春"
//   names.LunarDate({2023, 2, 1, true}) -> "閏二月初一"
//   names.LunarYear(2024) -> "甲辰(龍)年"     names.Weekday(1) -> "一"
//   names.Festival(TFestival::ZhongQiu) -> "中秋節"   names.FestivalShort(TFestival::ZhongQiu) -> "中秋"
//   names.HolidayStatusText({THolidayDay::Work, THoliday::GuoQing}) -> "補班（國慶節）"
//   names.OffBlockText({{THolidayDay::Off, THoliday::GuoQing}}, 7) -> "國慶節 休假 (7 天)"
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/Festival.h"
#include "calendar/CnCalendar.h"
#include "calendar/Holiday.h"
#include "calendar/LunarDate.h"
#include "calendar/SolarTerm.h"

enum class TLanguage : std::uint8_t {
    Traditional,  // 繁體中文
};

class TNames {
public:
    const std::string& Stem(int Gan) const;
    const std::string& Branch(int Zhi) const;
    const std::string& GanZhi(int GanZhi) const;
    const std::string& Animal(int ShengXiao) const;
    const std::string& Sign(int XingZuo) const;
    const std::string& Mansion(int Xiu28) const;
    const std::string& MansionFull(int Xiu28) const;
    const std::string& Element(int WuXing) const;
    const std::string& Officer(int Jian) const;
    const std::string& Fu(int Fu) const;
    const std::string& Term(TSolarTerm Term) const;
    const std::string& TermByNameIndex(int NameIndex) const;  // 0..23 from 立春
    const std::string& Weekday(int Weekday) const;            // 0 = Sunday
    const std::string& LunarDay(int Day) const;               // 1..30
    const std::string& LunarMonth(int Month, bool IsLeap) const;  // 1..12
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
    // A day's status as one phrase: "國慶節 休息日", "補班（國慶節）"; empty when ordinary or unknown.
    std::string HolidayStatusText(const THolidayStatus& Status) const;
    const std::string& Leave() const;  // "休假": days off in a row, as a calendar event names them
    // How a feed writes this table's words (its simplified characters, say); names as a file writes them
    // are never passed through it.
    using TWordForm = std::string (*)(std::string_view Word);
    // A block of days off named by its holidays, each once, in order: "國慶節 休假 (7 天)",
    // "中秋節、國慶節 休假 (8 天)"; "休假 (3 天)" without a name.
    std::string OffBlockText(const std::vector<THolidayStatus>& Holidays, int Days,
                             TWordForm Form = nullptr) const;
    // A make-up working day as an event names it: "補班 (國慶節)"; "補班" without a name.
    std::string MakeUpDayText(const THolidayStatus& Status, TWordForm Form = nullptr) const;
    // The fetus god's place and direction on a day of this Gan-Zhi.
    std::string FetusGod(int DayGanZhi) const;

    // Month and day together: "閏二月初一"; empty for a month or day out of range.
    std::string LunarDate(const TLunarDate& Date) const;
    // The lunar year by its Gan-Zhi and animal: "甲辰(龍)年".
    std::string LunarYear(int LunarYear) const;
    // A phase of the moon: "朔" (new), "望" (full).
    const std::string& MoonPhase(TMoonPhase Phase) const;

    // Phrases of a day's description.
    std::string CivilDate(const TCivilDate& Date) const;     // "2025年10月6日"
    std::string WeekdayName(int Weekday) const;              // "星期一"; empty out of range
    std::string LunarDateInFull(const TLunarDate& Date) const;  // "農曆乙巳(蛇)年八月十五"
    std::string DayOfGanZhi(int GanZhi) const;               // "戊申日"
    const std::string& ListSeparator() const;                // between festivals: "、"
    const std::string& NeverWas() const;                     // of the days the reform skipped

    struct TTables;  // the words themselves, one set per language
    explicit TNames(const TTables& Tables) : t_(Tables) {}

private:
    std::string HolidayInForm(const THolidayStatus& Status, TWordForm Form) const;

    const TTables& t_;
};

const TNames& NamesOf(TLanguage Language = TLanguage::Traditional);
