/*
 * Checks the words the calendar shows, from plain index lookups up to whole phrases about a day
 * and the pinyin readings added to Chinese names. For the phrases, a day's facts are worked out
 * once and held in a closure, which is then given the Traditional, Simplified and English tables
 * in turn, so one row of expectations covers three languages. A later test gathers the words of
 * each table and looks for gaps, characters of the wrong script and cell forms too long for a
 * calendar cell. The tests share no state of their own, and each can run alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calendar/CnCalendar.h"
#include "calendar/DayFacts.h"
#include "calendar/DayTexts.h"
#include "calendar/Names.h"
#include "calendar/Pinyin.h"

namespace {

// The index counts through the sixty pairs, with the stem repeating every 10 and the branch every
// 12. Index 10 is back at the first stem, 甲, but has reached the eleventh branch, 戌, giving 甲戌;
// index 59 is stem 9 and branch 11, 癸亥, the last pair before the cycle closes.
TEST(Names, GanZhiTextsPairStemsAndBranchesCyclically) {
    EXPECT_EQ(GanZhiText(0), "甲子");
    EXPECT_EQ(GanZhiText(1), "乙丑");
    EXPECT_EQ(GanZhiText(10), "甲戌");
    EXPECT_EQ(GanZhiText(59), "癸亥");
    // Rebuilding changes nothing and keeps the returned references valid.
    const std::string* first = &GanZhiText(0);
    // The pointer was taken before this call on purpose. The next two checks cover different
    // failures: the address shows that the string was not moved, the text that it was not left
    // altered or appended to.
    BuildGanZhiTexts();
    EXPECT_EQ(first, &GanZhiText(0));
    EXPECT_EQ(*first, "甲子");
}

// Days 1 to 10 begin with 初, 11 to 19 with 十 and 21 to 29 with 廿. Days 20 and 30 break the pattern
// as 二十 and 三十, so the whole month is spelled out here rather than built by a second copy of the
// rule.
TEST(Names, LunarDayNamesFollowThePrefixRule) {
    // Slot 0 is padding, so that expected[d] is the name of day d; the loop starts at 1.
    const char* expected[31] = {"",     "初一", "初二", "初三", "初四", "初五", "初六", "初七",
                                "初八", "初九", "初十", "十一", "十二", "十三", "十四", "十五",
                                "十六", "十七", "十八", "十九", "二十", "廿一", "廿二", "廿三",
                                "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};
    for (int d = 1; d <= 30; ++d) EXPECT_EQ(LunarDayText(d), expected[d]) << d;
}

// Characters that look alike across the scripts, by their code points.
TEST(Names, LookAlikeEntriesAreSpelledExactly) {
    // Written as escapes because the wrong variant is hard to see in an editor, and a literal
    // pasted from the table would repeat its mistake.
    EXPECT_EQ(JieQiText(2), "\u9A5A\u87C4");        // 驚蟄, not 惊蟄
    EXPECT_EQ(JieQiText(5), "\u7A40\u96E8");        // 穀雨, not 谷雨
    EXPECT_EQ(JieQiText(8), "\u8292\u7A2E");        // 芒種, not 芒种
    EXPECT_EQ(XingZuoText(7), "\u5929\u874E");      // 天蝎
    EXPECT_EQ(Xiu28FullText(13), "\u58C1\u6C34\u735D");  // 壁水獝
    // The array has the same order as the lookup: entry 0 is 立春 in both.
    EXPECT_EQ(JieQiTexts[0], "立春");
    // Day 30 is nevertheless expected as 三十, so this prefix does not give that day's name.
    EXPECT_EQ(LunarDayPrefixTexts[3], "卅");
}

// A lookup returns a reference, so even a bad index must yield a real string, the empty one, and
// not fail or wrap round to another name.
TEST(Names, EveryLookupGivesEmptyTextOutsideItsRange) {
    struct Row {
        // The lookups in the table share this signature, so a plain function pointer is enough to
        // run them through one loop.
        const std::string& (*lookup)(int);
        // The number of indexes accepted, 0 to size - 1. LunarDayText has 31 for days up to 30,
        // because its index is the day itself and index 0 gives empty text.
        int size;
        const char* first;
        const char* last;
    } rows[] = {
        {GanZhiText, 60, "甲子", "癸亥"},       {ShengXiaoText, 12, "鼠", "豬"},
        {XingZuoText, 12, "白羊", "雙魚"},      {Xiu28Text, 28, "角", "軫"},
        {Xiu28FullText, 28, "角木蛟", "軫水蚓"}, {WuXingText, 5, "金", "土"},
        {JianText, 12, "建", "閉"},             {FuText, 3, "初伏", "末伏"},
        {JieQiText, 24, "立春", "大寒"},        {WeekdayText, 7, "日", "六"},
        {LunarDayText, 31, "", "三十"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.lookup(0), r.first);
        EXPECT_EQ(r.lookup(r.size - 1), r.last);
        // The indexes -1 and size are the nearest ones outside, for instance -1 and 12 for the
        // animals; the two extremes would expose a bounds check whose arithmetic overflows.
        for (int bad : {-1, r.size, INT32_MIN, INT32_MAX}) EXPECT_EQ(r.lookup(bad), "") << r.first << bad;
    }
    // The terms are counted from 立春, not from January, so 小寒 and 大寒 come last, at 22 and 23.
    EXPECT_EQ(JieQiText(22), "小寒");
}

// Telling days through the three tables: the words that differ between the
// scripts, the months with names of their own, a leap month, and English word
// order and ordinals.
TEST(Names, TellingDaysInThreeLanguages) {
    using TSay = std::function<std::string(const TNames&)>;
    // Rows below dereference the Lunar and Signs of these facts without a check, so a date added
    // for such a row must have them.
    const auto facts = [](int y, int m, int d) { return DayFactsOf({y, m, d}, TFactsDetail::Report); };
    // The closure keeps its own copy of the facts, because f is gone once this helper returns. Its
    // return type is deduced as a plain string, so the text is copied out before the temporary
    // cell result is destroyed.
    const auto cell = [](const TDayFacts& f, TCellMode mode = TCellMode::Lunar) {
        return [f, mode](const TNames& n) { return *CellTextOf(f, mode, n).Text; };
    };
    const auto line = [](const TDayFacts& f, std::size_t i) {
        return [f, i](const TNames& n) { return DayDescriptionLines(f, n).at(i); };
    };
    const auto lunar = [](const TDayFacts& f) { return [f](const TNames& n) { return n.LunarDateWithYear(*f.Lunar); }; };
    // The dates are picked for their edge cases. 14 January 2025 comes before the lunar new year
    // of 29 January, so it is still in the Dragon year 甲辰; 25 July 2025 and 22 December 2033 open
    // leap months, whose cells show the month and not 初一; the Mid-Autumn cell shows the festival
    // in place of 十五.
    const TDayFacts midAutumn = facts(2025, 10, 6), leapSixth = facts(2025, 7, 25), fourthOfFirst = facts(2026, 2, 20),
                    jingZhe = facts(2025, 3, 5), mangZhong = facts(2025, 6, 5), winterMonth = facts(2025, 12, 20),
                    lastMonth = facts(2026, 1, 19), nines = facts(2000, 1, 1), fullMoon = facts(2025, 1, 14),
                    leapWinter = facts(2033, 12, 22), neverWas = facts(1582, 10, 10);
    // One phrase and its expected text in each language; what is only the label printed on
    // failure.
    struct Row {
        const char* what;
        TSay say;
        const char *traditional, *simplified, *english;
    } rows[] = {
        {"festival", line(midAutumn, 3), "中秋節", "中秋节", "Mid-Autumn Festival"},
        {"festival's cell", cell(midAutumn), "中秋", "中秋", "Mid-Aut."},
        {"date and weekday", line(midAutumn, 0), "2025年10月6日 星期一", "2025年10月6日 星期一", "Monday, 6 October 2025"},
        {"a day of every year", [](const TNames& n) { return n.CivilMonthDay(2, 29); }, "2月29日", "2月29日",
         "29 February"},
        {"lunar date in full", line(midAutumn, 1), "農曆乙巳(蛇)年八月十五", "农历乙巳(蛇)年八月十五",
         "Lunar calendar: 15th day of the 8th month, Year of the Snake 乙巳 (yǐsì)"},
        {"day's Gan-Zhi", line(midAutumn, 2), "戊申日", "戊申日", "Day 戊申 (wùshēn)"},
        {"Gan-Zhi cell", cell(midAutumn, TCellMode::GanZhi), "戊申", "戊申", "戊申"},
        {"leap month's first day", cell(leapSixth), "閏六月", "闰六月", "Leap 6th"},
        {"leap month's date", lunar(leapSixth), "乙巳(蛇)年閏六月初一", "乙巳(蛇)年闰六月初一",
         "1st day of the leap 6th month, Year of the Snake 乙巳 (yǐsì)"},
        {"new moon", line(leapSixth, 3), "朔 03:11", "朔 03:11", "New moon 03:11"},
        {"first month", lunar(fourthOfFirst), "丙午(馬)年正月初四", "丙午(马)年正月初四",
         "4th day of the 1st month, Year of the Horse 丙午 (bǐngwǔ)"},
        {"lunar day's cell", cell(fourthOfFirst), "初四", "初四", "4"},
        {"驚蟄's cell", cell(jingZhe), "驚蟄", "惊蛰", "Insects"},
        {"驚蟄 and its time", line(jingZhe, 3), "驚蟄 16:07", "惊蛰 16:07", "Awakening of Insects 16:07"},
        {"芒種", line(mangZhong, 3), "芒種 17:56", "芒种 17:56", "Grain in Ear 17:56"},
        {"穀雨", [](const TNames& n) { return n.Term(TSolarTerm::GuYu); }, "穀雨", "谷雨", "Grain Rain"},
        {"eleventh month's cell", cell(winterMonth), "冬月", "冬月", "11th mo."},
        {"twelfth month's cell", cell(lastMonth), "臘月", "腊月", "12th mo."},
        {"leap eleventh month", cell(leapWinter), "閏冬月", "闰冬月", "Leap 11th"},
        {"twelfth month in full", line(fullMoon, 1), "農曆甲辰(龍)年臘月十五", "农历甲辰(龙)年腊月十五",
         "Lunar calendar: 15th day of the 12th month, Year of the Dragon 甲辰 (jiǎchén)"},
        {"full moon", line(fullMoon, 3), "望 06:27", "望 06:27", "Full moon 06:27"},
        {"marked lunar date", [&](const TNames& n) { return n.MarkedLunarDate(*nines.Lunar); }, "農曆冬月廿五",
         "农历冬月廿五", "Lunar calendar: 25th day of the 11th month"},
        {"fetus god", [&](const TNames& n) { return n.FetusGod(nines.DayGanZhi); }, "房床碓外正東", "房床碓外正东",
         "房床碓外正東 (fángchuángduì wàizhèngdōng)"},
        {"mansion", [&](const TNames& n) { return n.Mansion(nines.Signs->Mansion) + "/" + n.MansionFull(nines.Signs->Mansion); },
         "胃/胃土雉", "胃/胃土雉", "胃 (wèi)/胃土雉 (wèitǔzhì)"},
        {"apostrophe in pinyin", [](const TNames& n) { return n.MansionFull(21); }, "井木犴", "井木犴", "井木犴 (jǐngmù'àn)"},
        {"officer and element", [&](const TNames& n) { return n.Officer(nines.Signs->Officer) + " " + n.Element(nines.Signs->NaYin); },
         "破 火", "破 火", "破 (pò) 火 (huǒ)"},
        {"sign and animal", [&](const TNames& n) { return n.Sign(midAutumn.Signs->Sign) + " " + n.Animal(midAutumn.Animal); },
         "天秤 蛇", "天秤 蛇", "Libra Snake"},
        {"year as the report gives it", [&](const TNames& n) { return n.GanZhiAndAnimal(nines.YearGanZhi, nines.Animal); },
         "己卯 (兔)", "己卯 (兔)", "己卯 (jǐmǎo), Rabbit"},
        {"month calendar's title", [&](const TNames& n) { return n.GanZhiYearAndMonth(lastMonth.YearGanZhi, lastMonth.MonthGanZhi); },
         "乙巳(蛇)年己丑月", "乙巳(蛇)年己丑月", "Year of the Snake 乙巳 (yǐsì), month 己丑 (jǐchǒu)"},
        {"ordinals", [](const TNames& n) {
             // 11, 12 and 13 take "th" although they end in 1, 2 and 3, while 21, 22 and 23 return
             // to "st", "nd" and "rd". Joining the days with a bar lets one row check them all.
             std::string days;
             for (int d : {1, 2, 3, 11, 12, 13, 21, 22, 23, 30}) days += n.LunarDay(d) + "|";
             return days;
         },
         "初一|初二|初三|十一|十二|十三|廿一|廿二|廿三|三十|", "初一|初二|初三|十一|十二|十三|廿一|廿二|廿三|三十|",
         "1st day|2nd day|3rd day|11th day|12th day|13th day|21st day|22nd day|23rd day|30th day|"},
        {"festivals of one day", [](const TNames& n) { return DayDescriptionLines(DayFactsOf({2025, 4, 4}), n).back(); },
         "清明節", "清明节", "Qingming Festival"},
        {"day off", [](const TNames& n) { return n.HolidayStatusText({THolidayDay::Off, THoliday::GuoQing, {}}); },
         "國慶節 休息日", "国庆节 休息日", "Day off (National Day)"},
        {"make-up working day", [](const TNames& n) { return n.HolidayStatusText({THolidayDay::Work, THoliday::ChunJie, {}}); },
         "補班（春節）", "补班（春节）", "Make-up workday (Spring Festival)"},
        {"a day off named as written", [](const TNames& n) { return n.HolidayStatusText({THolidayDay::Off, THoliday::Other, "某纪念日"}); },
         "某纪念日 休息日", "某纪念日 休息日", "Day off (某纪念日)"},
        {"a feed's words", [](const TNames& n) { return n.EventKind(TEventKind::LunarDate) + " " + n.BeijingTime("08:41"); },
         "農曆日期 北京時間 08:41", "农历日期 北京时间 08:41", "Lunar date 08:41 Beijing time"},
        {"tomorrow at work", [](const TNames& n) { return n.TomorrowMakeUp(); }, "明天補班", "明天补班",
         "Make-up workday tomorrow"},
        {"tomorrow's days off", [](const TNames& n) { return n.TomorrowOffText({THolidayDay::Off, THoliday::GuoQing, {}}, 8); },
         "明天起休假 8 天 (國慶節)", "明天起休假 8 天 (国庆节)", "8 days off from tomorrow (National Day)"},
        {"tomorrow's day off, unnamed", [](const TNames& n) { return n.TomorrowOffText({THolidayDay::Off, THoliday::Other, {}}, 1); },
         "明天起休假 1 天", "明天起休假 1 天", "A day off tomorrow"},
        {"a user's day ahead", [](const TNames& n) {
             // The counts 0, 1 and 3 reach the three wordings: today, tomorrow and a number of
             // days.
             return n.DaysAheadText("阿公生日", 0) + "|" + n.DaysAheadText("阿公生日", 1) + "|" + n.DaysAheadText("阿公生日", 3);
         },
         "今天：阿公生日|明天：阿公生日|3 天後：阿公生日", "今天：阿公生日|明天：阿公生日|3 天后：阿公生日",
         "Today: 阿公生日|Tomorrow: 阿公生日|In 3 days: 阿公生日"},
        {"a span of days", [](const TNames& n) { return n.DateRange({2025, 10, 1}, {2025, 10, 8}); },
         "2025年10月1日 至 2025年10月8日", "2025年10月1日 至 2025年10月8日", "1 October 2025 to 8 October 2025"},
        {"a day that never was", line(neverWas, 1), "這一天不存在：1582年改曆，10月4日之後是10月15日",
         "这一天不存在：1582年改历，10月4日之后是10月15日",
         "This day never was: in the reform of 1582, 15 October followed 4 October"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.say(NamesOf(TLanguage::Traditional)), r.traditional) << r.what;
        EXPECT_EQ(r.say(NamesOf(TLanguage::Simplified)), r.simplified) << r.what;
        EXPECT_EQ(r.say(NamesOf(TLanguage::English)), r.english) << r.what;
    }
    // Compares addresses, so the default has to be the same table object and not merely an equal
    // one.
    EXPECT_EQ(&NamesOf(), &NamesOf(TLanguage::Traditional));  // the default
}

// Counts code points in UTF-8 text by skipping continuation bytes, those of the form 10xxxxxx. 初一
// is six bytes, E5 88 9D E4 B8 80, of which only E5 and E4 count, giving 2. A byte length would
// make Chinese cells look three times too long.
std::size_t CharacterCount(const std::string& Text) {
    std::size_t count = 0;
    for (unsigned char c : Text) count += (c & 0xC0) != 0x80;
    return count;
}

struct TWordsOf {
    std::vector<std::string> All, Cells;  // every word; the cell forms among them
};

// Calls the table's lookups over their valid ranges and copies the results. Nothing here finds new
// words by itself: a word added to TNames goes unchecked until it is also gathered here, through
// cell if it must fit a calendar cell.
TWordsOf WordsOf(const TNames& n) {
    TWordsOf w;
    const auto all = [&](const std::string& s) { w.All.push_back(s); };
    const auto cell = [&](const std::string& s) { w.All.push_back(s), w.Cells.push_back(s); };
    for (int i = 0; i < 10; ++i) all(n.Stem(i));
    // The commas keep these calls in one statement, so the loop covers them all without braces.
    for (int i = 0; i < 12; ++i) all(n.Branch(i)), all(n.Animal(i)), all(n.Sign(i)), all(n.Officer(i));
    for (int i = 0; i < 60; ++i) all(n.GanZhi(i)), cell(n.GanZhiShort(i)), all(n.FetusGod(i));
    for (int i = 0; i < 28; ++i) all(n.Mansion(i)), all(n.MansionFull(i));
    for (int i = 0; i < 5; ++i) all(n.Element(i));
    for (int i = 0; i < 3; ++i) all(n.Fu(i));
    for (int i = 0; i < SolarTermCount; ++i) all(n.Term(TermOfIndex(i))), cell(n.TermShort(TermOfIndex(i)));
    for (int i = 0; i < 7; ++i) all(n.Weekday(i)), all(n.WeekdayName(i));
    for (int d = 1; d <= 30; ++d) all(n.LunarDay(d)), cell(n.LunarDayShort(d));
    for (int m = 1; m <= 12; ++m)
        for (bool leap : {false, true}) all(n.LunarMonth(m, leap)), cell(n.LunarMonthShort(m, leap));
    for (int i = 0; i < FestivalCount; ++i)
        all(n.Festival(static_cast<TFestival>(i))), cell(n.FestivalShort(static_cast<TFestival>(i)));
    // Stops one short of HolidayCount, so the last enumerator is not asked for a name.
    // THoliday::Other is named by the text that comes with the day, as the rows above show.
    for (int i = 0; i < HolidayCount - 1; ++i) all(n.Holiday(static_cast<THoliday>(i)));
    for (TMoonPhase p : {TMoonPhase::NewMoon, TMoonPhase::FullMoon}) all(n.MoonPhase(p));
    for (TEventKind k : {TEventKind::Festival, TEventKind::Term, TEventKind::LunarDate, TEventKind::Anniversary})
        all(n.EventKind(k));
    all(n.DayOff()), all(n.WorkingDay()), all(n.MakeUpWorkday()), cell(n.OffBadge()), cell(n.WorkBadge());
    all(n.ListSeparator()), all(n.NeverWas()), all(n.LunarYear(2024)), all(n.CivilDate({2025, 1, 1})),
        all(n.CivilMonthDay(2, 29));
    all(n.TomorrowMakeUp()), all(n.TomorrowOffText({THolidayDay::Off, THoliday::ChunJie, {}}, 9));
    // The name is left empty so that only the table's own wording is checked; a user's text may be
    // in either script.
    all(n.DaysAheadText("", 0)), all(n.DaysAheadText("", 1)), all(n.DaysAheadText("", 7));
    return w;
}

// A table left short by one word compiles, and gives an empty text; a word in
// the other script is the fault the Traditional table once had.
TEST(Names, EveryTableIsWholeInItsOwnScriptAndItsCellFormsFit) {
    // The set searched for in the Simplified table. A character belongs here only if Simplified
    // text never uses it; one shared by both scripts would fail correct words.
    const char* kTraditionalOnly[] = {"節", "閏", "農", "曆", "龍", "馬", "雞", "豬", "雙", "處", "寶", "蟄", "滿",
                                      "種", "穀", "臘", "陽", "頭", "門", "東", "廁", "廚", "爐", "倉", "庫", "盧",
                                      "內", "虛", "婁", "畢", "參", "張", "軫", "烏", "執", "開", "閉", "勞", "國",
                                      "補", "這", "後", "獅", "時", "間", "紀", "氣"};
    const char* kSimplifiedOnly[] = {"节", "闰", "农", "历", "龙", "马", "鸡", "猪", "双", "处", "宝", "蛰", "满",
                                     "种", "谷", "腊", "阳", "头", "门", "东", "厕", "厨", "炉", "仓", "库", "卢",
                                     "内", "虚", "娄", "毕", "参", "张", "轸", "乌", "执", "开", "闭", "劳", "国",
                                     "补", "这", "后", "狮", "时", "间", "纪", "气", "惊"};
    // The arrays decay to pointers here and differ in length, so each row carries its own count.
    const struct {
        TLanguage language;
        const char* const* foreign;
        std::size_t foreignCount;
        // The longest cell form allowed, in characters, not bytes. Three fits 閏六月, and nine just
        // fits "Leap 11th".
        std::size_t cellCharacters;
    } languages[] = {
        {TLanguage::Traditional, kSimplifiedOnly, std::size(kSimplifiedOnly), 3},
        {TLanguage::Simplified, kTraditionalOnly, std::size(kTraditionalOnly), 3},
        {TLanguage::English, kSimplifiedOnly, std::size(kSimplifiedOnly), 9},  // its characters are Traditional
    };
    for (const auto& l : languages) {
        const TNames& names = NamesOf(l.language);
        EXPECT_EQ(names.Language(), l.language);
        const TWordsOf words = WordsOf(names);
        // The search compares bytes, which is sound in UTF-8: a whole character's bytes cannot
        // match from the middle of another. The emptiness check is separate because an empty word
        // contains no foreign character and would pass the search.
        for (const std::string& word : words.All) {
            EXPECT_FALSE(word.empty()) << TagOf(l.language);
            for (std::size_t i = 0; i < l.foreignCount; ++i)
                EXPECT_EQ(word.find(l.foreign[i]), std::string::npos) << TagOf(l.language) << ": " << word;
        }
        for (const std::string& word : words.Cells)
            EXPECT_LE(CharacterCount(word), l.cellCharacters) << TagOf(l.language) << ": " << word;
    }
}

TEST(Pinyin, ReadingsOfTheCalendarsOwnNames) {
    // The readings are those used in calendar names: 參 is shēn, as in the mansion. The apostrophe
    // in jǐngmù'àn shows where the last syllable starts, which is not needed when 犴 stands first.
    const struct {
        const char* hanzi;
        const char* pinyin;
    } rows[] = {
        {"甲子", "jiǎzǐ"},  {"癸亥", "guǐhài"}, {"女土蝠", "nǚtǔfú"}, {"參水猿", "shēnshuǐyuán"},
        {"井木犴", "jǐngmù'àn"},  // a syllable from a vowel is set off
        {"犴", "àn"},            // but not the first
        {"中秋", ""},            // 秋 is no character of ours
        {"", ""},
    };
    // One character without a reading empties the whole result, so a name never gets a partial
    // reading.
    for (const auto& r : rows) EXPECT_EQ(PinyinOf(r.hanzi), r.pinyin) << r.hanzi;
    // The reading goes in brackets after the text. Where there is none, the text comes back
    // unchanged, without empty brackets.
    EXPECT_EQ(WithPinyin("甲子"), "甲子 (jiǎzǐ)");
    EXPECT_EQ(WithPinyin("中秋"), "中秋");
}

}  // namespace
