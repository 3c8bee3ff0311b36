// The name tables of the three languages and their lookups, and the free
// lookups of the library, which are the Traditional words.
#include "calendar/Names.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "calendar/CnCalendar.h"
#include "calendar/Pinyin.h"

// Builds one table set of words and phrase patterns for each of Traditional Chinese, Simplified
// Chinese and English, and answers each name request from it. NamesOf makes a language's set when
// it is first asked for; the Chinese sets share SetChineseWords, and the English set is derived
// from the Traditional one. Single words go through Lookup, which turns an index out of range into
// empty text, and composed phrases go through Fill, which puts the parts into the language's own
// pattern. The phrase methods test for that empty text to decide whether to shorten a phrase or
// drop it. Array positions are the only link between a word and its index or enum value, so the
// order of entries must agree across all three languages.
template <std::size_t N>
using TWords = std::array<std::string, N>;

// The order starts at 立春, not at 小寒, the first term of a civil year. The English and Simplified
// term lists follow the same order, and NameIndexOf supplies positions in it.
const TWords<24> JieQiTexts = {
    "立春", "雨水", "驚蟄", "春分", "清明", "穀雨", "立夏", "小滿", "芒種", "夏至", "小暑", "大暑",
    "立秋", "處暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至", "小寒", "大寒"};

// Positions matter to ChineseLunarDays: 0, 1 and 2 go before the digits 1 to 9, while 4 and 5
// serve only for 二十 and 三十. That builder does not reach entry 3.
const TWords<6> LunarDayPrefixTexts = {"初", "十", "廿", "卅", "二", "三"};

// Indexed by the numeric value of TFestival, as are the short names and the other languages'
// lists. Inserting a festival means inserting it at the same position in each of them.
const TWords<FestivalCount> FestivalTexts = {
    "春節", "元宵節", "龍抬頭", "上巳節", "端午節", "七夕",   "中元節", "中秋節", "重陽節",
    "寒衣節", "下元節", "臘八節", "小年",   "除夕",   "寒食節", "清明節", "冬至節"};

// The words of one language. Lunar months are indexed from 1 and lunar days
// from 1; entry 0 of those tables is never read.
struct TNames::TTables {
    TLanguage Language;
    TWords<10> Stems;
    TWords<12> Branches;
    // The two differ only in English, where the full form carries pinyin and the short form is the
    // bare characters.
    TWords<60> GanZhi, GanZhiShort;
    TWords<12> Animals, Signs;
    TWords<28> Mansions, MansionsFull;
    TWords<5> Elements;
    TWords<12> Officers;
    TWords<3> Fu;
    TWords<24> Terms, TermsShort;  // by name index, from 立春
    TWords<7> Weekdays, WeekdayNames;
    // Filled only for English. The Chinese tables leave the entries empty, and their date patterns
    // have no slot for a month's name.
    TWords<12> CivilMonths;  // January .. December, where a civil date names its month
    TWords<31> LunarDays, LunarDaysShort;
    // Leap months have tables of their own, with the leap word already in the text, so a lookup
    // only has to choose the table and never joins strings.
    TWords<13> LunarMonths, LeapMonths, LunarMonthsShort, LeapMonthsShort;
    TWords<FestivalCount> Festivals, FestivalsShort;
    TWords<HolidayCount> Holidays;
    TWords<2> MoonPhases;  // new, full
    TWords<4> EventKinds;
    TWords<60> FetusGods;  // by the day's Gan-Zhi
    // The badge and the mark are the same word in Chinese. English has a single letter for the
    // badge and a short word for the mark.
    std::string DayOff, WorkingDay, MakeUpWorkday, OffBadge, WorkBadge, OffMark, WorkMark;
    std::string NoSchedule;  // a year no schedule covers
    std::string Leave;       // days off in a row, as a calendar event names them
    std::string EventOpen, EventClose;  // around an event's count of days, or a make-up day's holiday
    std::string DaysUnit;               // after the count: " 天"
    std::string ListSeparator, NeverWas;
    // Phrases, with {0}, {1}, ... standing for their parts in this language's order.
    std::string LunarDatePattern;        // {0} month, {1} day
    std::string LunarYearPattern;        // {0} Gan-Zhi, {1} animal
    std::string LunarDateYearPattern;    // {0} lunar year, {1} lunar date
    std::string MarkedLunarPattern;      // {0} a lunar date, with or without its year
    std::string CivilDatePattern;        // {0} year, {1} month, {2} day, {3} the month's name
    std::string CivilMonthPattern;       // {0} year, {1} month, {2} the month's name
    std::string CivilMonthDayPattern;    // {0} month, {1} day, {2} the month's name
    std::string DateWeekdayPattern;      // {0} date, {1} weekday
    std::string DayOfGanZhiPattern;      // {0} Gan-Zhi
    std::string GanZhiAnimalPattern;     // {0} Gan-Zhi, {1} animal
    std::string YearAndMonthPattern;     // {0} year's Gan-Zhi, {1} animal, {2} month's Gan-Zhi
    std::string DayOffPattern;           // {0} holiday, {1} DayOff
    std::string MakeUpPattern;           // {0} holiday, {1} MakeUpWorkday
    std::string BeijingTimePattern;      // {0} "HH:MM"
    std::string DateRangePattern;        // {0} first day, {1} last day
    // Reminders: tomorrow at work, tomorrow's days off ({0} their count,
    // one day or more), a user's day today, tomorrow or {1} days ahead ({0} its name).
    std::string TomorrowMakeUp, TomorrowOffOnePattern, TomorrowOffPattern;
    std::string TodayPattern, TomorrowPattern, DaysAheadPattern;
};

namespace {

// Lookup returns references, so its answer for a bad index needs an object that outlives the call;
// a temporary string would dangle.
const std::string EmptyText;

// The result refers into Table itself, so it stays valid only as long as that table does. Callers
// pass tables that live on, not ones built for the call.
template <std::size_t N>
const std::string& Lookup(const TWords<N>& Table, int Index) {
    // The sign is tested before the cast, so -1 yields empty text, as does an index of N or more.
    // Callers can therefore pass an unknown value without testing it first.
    return Index >= 0 && static_cast<std::size_t>(Index) < N ? Table[static_cast<std::size_t>(Index)] : EmptyText;
}

// The pattern with each {k} replaced by part k.
std::string Fill(std::string_view Pattern, std::initializer_list<std::string_view> Parts) {
    // One pass from left to right writes into a new string, and inserted parts are not scanned
    // again, so a name that itself contains "{1}" comes out unchanged. For example "{1} of the
    // {0}" with the parts "1st month" and "1st day" gives "1st day of the 1st month".
    std::string text;
    for (std::size_t i = 0; i < Pattern.size(); ++i) {
        // A slot is exactly three bytes with a single digit, which limits a pattern to ten parts;
        // "{10}" would be copied as plain text. The length test comes first so the two bytes ahead
        // can be read. Scanning by byte is sound in UTF-8, because no byte of a multi-byte
        // character equals a brace or a digit.
        const bool slot = Pattern[i] == '{' && i + 2 < Pattern.size() && Pattern[i + 2] == '}' &&
                          Pattern[i + 1] >= '0' && Pattern[i + 1] <= '9';
        if (!slot) {
            text += Pattern[i];
            continue;
        }
        const auto k = static_cast<std::size_t>(Pattern[i + 1] - '0');
        // A slot whose part was not passed disappears from the text. The reverse also holds: a
        // part with no slot is ignored, which lets callers pass the month's name to patterns that
        // don't use it.
        if (k < Parts.size()) text += Parts.begin()[k];
        // The loop's own step adds the third, so the digit and the closing brace are skipped.
        i += 2;
    }
    return text;
}

// The length in bytes of the first Count characters of UTF-8 text.
std::size_t CharactersLength(std::string_view Text, int Count) {
    // Each turn takes one lead byte and then the continuation bytes after it. Three Chinese
    // characters of three bytes each give 9. Text with fewer than Count characters gives its whole
    // length, so the result is always a valid position for substr.
    std::size_t at = 0;
    for (; Count > 0 && at < Text.size(); --Count) {
        ++at;
        while (at < Text.size() && (static_cast<unsigned char>(Text[at]) & 0xC0) == 0x80) ++at;  // continuation bytes
    }
    return at;
}

// ---------------------------------------------------------------------------
// Chinese, in both scripts.

const TWords<10> kStems = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
const TWords<12> kBranches = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
// Index 0 is Sunday, as in the English weekday lists.
const TWords<7> kWeekdays = {"日", "一", "二", "三", "四", "五", "六"};
const TWords<11> kDigits = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
const TWords<5> kElements = {"金", "木", "水", "火", "土"};
const TWords<3> kFu = {"初伏", "中伏", "末伏"};

TWords<60> GanZhiOfStemsAndBranches() {
    TWords<60> texts;
    // The two cycles advance together and meet again after 60 steps, the least common multiple of
    // 10 and 12. Index 0 is 甲子, index 10 is 甲戌 (stem 0, branch 10) and index 59 is 癸亥 (stem 9,
    // branch 11).
    for (std::size_t i = 0; i < 60; ++i) texts[i] = kStems[i % 10] + kBranches[i % 12];
    return texts;
}

// 初一 .. 初十, 十一 .. 十九, 二十, 廿一 .. 廿九, 三十.
TWords<31> ChineseLunarDays() {
    TWords<31> days;
    for (std::size_t d = 1; d <= 30; ++d) {
        // The tens choose the prefix and the units the digit: day 21 has t = 2 and u = 1, giving
        // 廿一, and day 5 has t = 0, giving 初五.
        std::size_t t = d / 10, u = d % 10;
        // Round tens end in 十 and need other prefixes. Day 10 moves to prefix 0 for 初十, day 20 to
        // prefix 4 for 二十 and day 30 to prefix 5 for 三十; without the shift day 20 would read 廿十.
        if (u == 0) {
            t = t == 1 ? 0 : t + 2;  // 初十; 二十, 三十
            u = 10;
        }
        days[d] = LunarDayPrefixTexts[t] + kDigits[u];
    }
    return days;
}

// 正月, 二月 .. 十月, then the winter months by their own names.
TWords<13> ChineseLunarMonths(const std::string& Eleventh, const std::string& Twelfth) {
    TWords<13> months;
    months[1] = "正月";
    // The first month is not called 一月 in the lunar calendar, so the numbered names start at 2.
    // The last two are passed in because 臘月 is written differently in the two scripts.
    for (std::size_t m = 2; m <= 10; ++m) months[m] = kDigits[m] + "月";
    months[11] = Eleventh;
    months[12] = Twelfth;
    return months;
}

TWords<13> LeapMonthsOf(const TWords<13>& Months, const std::string& Leap) {
    TWords<13> leap;
    // Starting at 1 keeps entry 0 empty. If the leap word were put there too, month 0 would look
    // like a real month and LunarDate would no longer reject it.
    for (std::size_t m = 1; m <= 12; ++m) leap[m] = Leap + Months[m];
    return leap;
}

// Sets only the words and patterns written alike in both scripts. The caller must add the rest:
// animals, signs, mansions, officers, terms, months, festivals, holidays and the phrases whose
// characters differ.
void SetChineseWords(TNames::TTables& t) {
    t.Stems = kStems;
    t.Branches = kBranches;
    t.GanZhi = t.GanZhiShort = GanZhiOfStemsAndBranches();
    t.Elements = kElements;
    t.Fu = kFu;
    t.Weekdays = kWeekdays;
    for (std::size_t w = 0; w < 7; ++w) t.WeekdayNames[w] = "星期" + kWeekdays[w];
    t.LunarDays = t.LunarDaysShort = ChineseLunarDays();
    t.LunarDatePattern = "{0}{1}";
    t.LunarYearPattern = "{0}({1})年";
    t.LunarDateYearPattern = "{0}{1}";
    t.CivilDatePattern = "{0}年{1}月{2}日";
    t.CivilMonthPattern = "{0}年{1}月";
    t.CivilMonthDayPattern = "{0}月{1}日";
    t.DateWeekdayPattern = "{0} {1}";
    t.DayOfGanZhiPattern = "{0}日";
    t.GanZhiAnimalPattern = "{0} ({1})";
    t.YearAndMonthPattern = "{0}({1})年{2}月";
    t.DayOffPattern = "{0} {1}";
    // The parts arrive as holiday first and word second, whatever the language; the pattern alone
    // turns them round, giving 補班（春節） in the Traditional set.
    t.MakeUpPattern = "{1}（{0}）";
    t.ListSeparator = "、";
    t.Leave = "休假";
    t.EventOpen = " (";
    t.EventClose = ")";
    t.DaysUnit = " 天";
    t.OffBadge = t.OffMark = "休";
    t.WorkBadge = t.WorkMark = "班";
    t.MoonPhases = {"朔", "望"};
    t.DateRangePattern = "{0} 至 {1}";
    t.TodayPattern = "今天：{0}";
    t.TomorrowPattern = "明天：{0}";
}

// The fetus god's places and directions (DaySigns.cpp) as mainland China writes them.
std::string SimplifiedFetusGod(std::string Text) {
    static constexpr std::pair<std::string_view, std::string_view> kCharacters[] = {
        {"門", "门"}, {"廁", "厕"}, {"廚", "厨"}, {"爐", "炉"}, {"倉", "仓"},
        {"庫", "库"}, {"雞", "鸡"}, {"盧", "卢"}, {"東", "东"}, {"內", "内"},
    };
    // The search resumes at the place just replaced. It cannot match there again, since the
    // simplified character differs from the traditional one, so the loop moves on and ends.
    // Characters not in the list pass through unchanged, so a new character in the source texts
    // may need a pair here.
    for (const auto& [traditional, simplified] : kCharacters)
        for (std::size_t at = Text.find(traditional); at != std::string::npos; at = Text.find(traditional, at))
            Text.replace(at, traditional.size(), simplified);
    return Text;
}

// The Traditional set also feeds the English one, which adds pinyin to many of these words by
// position. A change to a stem, mansion, officer or fetus-god text here therefore changes the
// English text too.
TNames::TTables TraditionalTables() {
    TNames::TTables t;
    t.Language = TLanguage::Traditional;
    SetChineseWords(t);
    t.Animals = {"鼠", "牛", "虎", "兔", "龍", "蛇", "馬", "羊", "猴", "雞", "狗", "豬"};
    t.Signs = {"白羊", "金牛", "雙子", "巨蟹", "獅子", "處女", "天秤", "天蝎", "射手", "摩羯", "寶瓶", "雙魚"};
    t.Mansions = {"角", "亢", "氐", "房", "心", "尾", "箕", "斗", "牛", "女", "虛", "危", "室", "壁",
                  "奎", "婁", "胃", "昴", "畢", "觜", "參", "井", "鬼", "柳", "星", "張", "翼", "軫"};
    t.MansionsFull = {"角木蛟", "亢金龍", "氐土貉", "房日兔", "心月狐", "尾火虎", "箕水豹",
                      "斗木獬", "牛金牛", "女土蝠", "虛日鼠", "危月燕", "室火豬", "壁水獝",
                      "奎木狼", "婁金狗", "胃土雉", "昴日雞", "畢月烏", "觜火猴", "參水猿",
                      "井木犴", "鬼金羊", "柳土獐", "星日馬", "張月鹿", "翼火蛇", "軫水蚓"};
    t.Officers = {"建", "除", "滿", "平", "定", "執", "破", "危", "成", "收", "開", "閉"};
    t.Terms = t.TermsShort = JieQiTexts;
    // The ordinary months must be filled before the next line, which builds the leap names from
    // them.
    t.LunarMonths = t.LunarMonthsShort = ChineseLunarMonths("冬月", "臘月");
    t.LeapMonths = t.LeapMonthsShort = LeapMonthsOf(t.LunarMonths, "閏");
    t.Festivals = FestivalTexts;
    // What a cell has room for: the name without its 節.
    t.FestivalsShort = {"春節", "元宵", "龍抬頭", "上巳", "端午", "七夕", "中元", "中秋", "重陽",
                        "寒衣", "下元", "臘八",   "小年", "除夕", "寒食", "清明", "冬至"};
    // The order is that of THoliday's values, since Holiday casts the value straight to an index.
    t.Holidays = {"元旦", "春節", "清明節", "勞動節", "端午節", "中秋節", "國慶節", ""};
    t.EventKinds = {"節日", "節氣", "農曆日期", "紀念日"};
    for (int g = 0; g < 60; ++g) t.FetusGods[static_cast<std::size_t>(g)] = TaiShenTextOfGanZhi(g);
    t.DayOff = "休息日";
    t.WorkingDay = "工作日";
    t.MakeUpWorkday = "補班";
    t.NoSchedule = "尚無放假安排";
    t.NeverWas = "這一天不存在：1582年改曆，10月4日之後是10月15日";
    t.MarkedLunarPattern = "農曆{0}";
    t.BeijingTimePattern = "北京時間 {0}";
    t.TomorrowMakeUp = "明天補班";
    // Chinese has no separate plural, so one pattern serves for one day and for several, and the
    // count is printed in both cases.
    t.TomorrowOffOnePattern = t.TomorrowOffPattern = "明天起休假 {0} 天";
    t.DaysAheadPattern = "{1} 天後：{0}";
    return t;
}

// Most Simplified words are written out rather than converted, so a wording change in
// TraditionalTables has to be repeated here by hand. Only the fetus-god texts are converted by
// program.
TNames::TTables SimplifiedTables() {
    TNames::TTables t;
    t.Language = TLanguage::Simplified;
    SetChineseWords(t);
    t.Animals = {"鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "狗", "猪"};
    t.Signs = {"白羊", "金牛", "双子", "巨蟹", "狮子", "处女", "天秤", "天蝎", "射手", "摩羯", "宝瓶", "双鱼"};
    t.Mansions = {"角", "亢", "氐", "房", "心", "尾", "箕", "斗", "牛", "女", "虚", "危", "室", "壁",
                  "奎", "娄", "胃", "昴", "毕", "觜", "参", "井", "鬼", "柳", "星", "张", "翼", "轸"};
    t.MansionsFull = {"角木蛟", "亢金龙", "氐土貉", "房日兔", "心月狐", "尾火虎", "箕水豹",
                      "斗木獬", "牛金牛", "女土蝠", "虚日鼠", "危月燕", "室火猪", "壁水獝",
                      "奎木狼", "娄金狗", "胃土雉", "昴日鸡", "毕月乌", "觜火猴", "参水猿",
                      "井木犴", "鬼金羊", "柳土獐", "星日马", "张月鹿", "翼火蛇", "轸水蚓"};
    t.Officers = {"建", "除", "满", "平", "定", "执", "破", "危", "成", "收", "开", "闭"};
    // Same order as JieQiTexts, beginning with 立春; a term's name index is used for both.
    t.Terms = t.TermsShort = {"立春", "雨水", "惊蛰", "春分", "清明", "谷雨", "立夏", "小满",
                              "芒种", "夏至", "小暑", "大暑", "立秋", "处暑", "白露", "秋分",
                              "寒露", "霜降", "立冬", "小雪", "大雪", "冬至", "小寒", "大寒"};
    t.LunarMonths = t.LunarMonthsShort = ChineseLunarMonths("冬月", "腊月");
    t.LeapMonths = t.LeapMonthsShort = LeapMonthsOf(t.LunarMonths, "闰");
    t.Festivals = {"春节", "元宵节", "龙抬头", "上巳节", "端午节", "七夕",   "中元节", "中秋节", "重阳节",
                   "寒衣节", "下元节", "腊八节", "小年",   "除夕",   "寒食节", "清明节", "冬至节"};
    t.FestivalsShort = {"春节", "元宵", "龙抬头", "上巳", "端午", "七夕", "中元", "中秋", "重阳",
                        "寒衣", "下元", "腊八",   "小年", "除夕", "寒食", "清明", "冬至"};
    t.Holidays = {"元旦", "春节", "清明节", "劳动节", "端午节", "中秋节", "国庆节", ""};
    t.EventKinds = {"节日", "节气", "农历日期", "纪念日"};
    for (int g = 0; g < 60; ++g) t.FetusGods[static_cast<std::size_t>(g)] = SimplifiedFetusGod(TaiShenTextOfGanZhi(g));
    t.DayOff = "休息日";
    t.WorkingDay = "工作日";
    t.MakeUpWorkday = "补班";
    t.NoSchedule = "尚无放假安排";
    t.NeverWas = "这一天不存在：1582年改历，10月4日之后是10月15日";
    t.MarkedLunarPattern = "农历{0}";
    t.BeijingTimePattern = "北京时间 {0}";
    t.TomorrowMakeUp = "明天补班";
    t.TomorrowOffOnePattern = t.TomorrowOffPattern = "明天起休假 {0} 天";
    t.DaysAheadPattern = "{1} 天后：{0}";
    return t;
}

// ---------------------------------------------------------------------------
// English.

std::string Ordinal(int N) {
    // The teens are tested before the last digit: 11, 12 and 13 take "th", while 1, 21 and 22 give
    // "1st", "21st" and "22nd".
    const int tens = N % 100, units = N % 10;
    const char* suffix = tens >= 11 && tens <= 13 ? "th" : units == 1 ? "st" : units == 2 ? "nd" : units == 3 ? "rd" : "th";
    return std::to_string(N) + suffix;
}

// Positions are kept, so an index into the Chinese table finds the same item in the result.
template <std::size_t N>
TWords<N> EachWithPinyin(const TWords<N>& Chinese) {
    TWords<N> words;
    for (std::size_t i = 0; i < N; ++i) words[i] = WithPinyin(Chinese[i]);
    return words;
}

// Chinese has to be a complete Traditional set. Its stems, branches, mansions, elements, officers,
// Fu and fetus-god texts are kept in characters with pinyin added, while the other words are
// written here in English.
TNames::TTables EnglishTables(const TNames::TTables& Chinese) {
    TNames::TTables t;
    t.Language = TLanguage::English;
    t.Stems = EachWithPinyin(Chinese.Stems);
    t.Branches = EachWithPinyin(Chinese.Branches);
    t.GanZhi = EachWithPinyin(Chinese.GanZhi);
    t.GanZhiShort = Chinese.GanZhi;
    t.Animals = {"Rat", "Ox", "Tiger", "Rabbit", "Dragon", "Snake", "Horse", "Goat", "Monkey", "Rooster", "Dog", "Pig"};
    t.Signs = {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo",
               "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
    t.Mansions = EachWithPinyin(Chinese.Mansions);
    t.MansionsFull = EachWithPinyin(Chinese.MansionsFull);
    t.Elements = EachWithPinyin(Chinese.Elements);
    t.Officers = EachWithPinyin(Chinese.Officers);
    t.Fu = EachWithPinyin(Chinese.Fu);
    // The list begins at 立春 like the Chinese one, so Winter Solstice is at index 21 in each
    // language.
    t.Terms = {"Start of Spring", "Rain Water",      "Awakening of Insects", "Spring Equinox",
               "Pure Brightness", "Grain Rain",      "Start of Summer",      "Grain Buds",
               "Grain in Ear",    "Summer Solstice", "Minor Heat",           "Major Heat",
               "Start of Autumn", "End of Heat",     "White Dew",            "Autumn Equinox",
               "Cold Dew",        "Frost's Descent", "Start of Winter",      "Minor Snow",
               "Major Snow",      "Winter Solstice", "Minor Cold",           "Major Cold"};
    // A cell has room for seven or eight letters of a narrow face: the word
    // that tells the term, the month telling the two equinoxes and the two
    // solstices apart.
    t.TermsShort = {"Spring",   "Rain",     "Insects", "Equinox",  "Bright",   "Grain",
                    "Summer",   "Buds",     "Ears",    "Solstice", "Min Heat", "Maj Heat",
                    "Autumn",   "Heat End", "Dew",     "Equinox",  "Cold Dew", "Frost",
                    "Winter",   "Min Snow", "Maj Snow", "Solstice", "Min Cold", "Maj Cold"};
    t.Weekdays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    t.WeekdayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    t.CivilMonths = {"January", "February", "March",     "April",   "May",      "June",
                     "July",    "August",   "September", "October", "November", "December"};
    // Days run from 1 to 30 and entry 0 stays empty, which is how LunarDate recognises a day of 0.
    for (int d = 1; d <= 30; ++d) {
        t.LunarDays[static_cast<std::size_t>(d)] = Ordinal(d) + " day";
        t.LunarDaysShort[static_cast<std::size_t>(d)] = std::to_string(d);
    }
    for (int m = 1; m <= 12; ++m) {
        const auto i = static_cast<std::size_t>(m);
        t.LunarMonths[i] = Ordinal(m) + " month";
        // Reuses the ordinary name set on the line before, so month 2 gives "leap 2nd month".
        t.LeapMonths[i] = "leap " + t.LunarMonths[i];
        t.LunarMonthsShort[i] = Ordinal(m) + " mo.";
        t.LeapMonthsShort[i] = "Leap " + Ordinal(m);
    }
    t.Festivals = {"Spring Festival",       "Lantern Festival",    "Dragon Head-Raising Day", "Shangsi Festival",
                   "Dragon Boat Festival",  "Qixi Festival",       "Ghost Festival",          "Mid-Autumn Festival",
                   "Double Ninth Festival", "Winter Clothing Day", "Xiayuan Festival",        "Laba Festival",
                   "Little New Year",       "New Year's Eve",      "Cold Food Festival",      "Qingming Festival",
                   "Winter Solstice Festival"};
    t.FestivalsShort = {"New Year", "Lantern",  "Dragon",  "Shangsi", "Duanwu", "Qixi",
                        "Ghost",    "Mid-Aut.", "Double 9", "Clothing", "Xiayuan", "Laba",
                        "Little NY", "NY Eve",  "Hanshi",  "Qingming", "Solstice"};
    t.Holidays = {"New Year's Day",      "Spring Festival", "Qingming Festival", "Labour Day", "Dragon Boat Festival",
                  "Mid-Autumn Festival", "National Day",    ""};
    t.MoonPhases = {"New moon", "Full moon"};
    t.EventKinds = {"Festival", "Solar term", "Lunar date", "Anniversary"};
    // Place and direction read apart: 房床碓外正東 (fángchuángduì wàizhèngdōng).
    for (std::size_t g = 0; g < 60; ++g) {
        const std::string& text = Chinese.FetusGods[g];
        // The split is a byte position worked out from whole characters, because cutting by a
        // fixed number of bytes could land inside one. For text of three characters or fewer it
        // equals the length, and the second substr is then empty instead of throwing.
        const std::size_t place = CharactersLength(text, 3);
        t.FetusGods[g] = text + " (" + PinyinOf(text.substr(0, place)) + " " + PinyinOf(text.substr(place)) + ")";
    }
    t.DayOff = "Day off";
    t.WorkingDay = "Workday";
    t.MakeUpWorkday = "Make-up workday";
    t.NoSchedule = "No schedule yet";
    // A badge is a square in the cell's corner beside the day's number: one letter.
    t.OffBadge = "H";   // holiday
    t.WorkBadge = "W";  // working day
    t.OffMark = "Off";
    t.WorkMark = "Work";
    t.ListSeparator = ", ";
    t.Leave = "holiday";
    t.EventOpen = " (";
    t.EventClose = ")";
    t.DaysUnit = " days";
    t.NeverWas = "This day never was: in the reform of 1582, 15 October followed 4 October";
    // The parts come as month and then day, and English reverses them. LunarDateYearPattern does
    // the same with the year and the date.
    t.LunarDatePattern = "{1} of the {0}";
    t.LunarYearPattern = "Year of the {1} {0}";
    t.LunarDateYearPattern = "{1}, {0}";
    t.MarkedLunarPattern = "Lunar calendar: {0}";
    // Slot 1, the month's number, is left out and slot 3, its name, is used instead: the parts
    // 2024, 2, 10 and February give "10 February 2024".
    t.CivilDatePattern = "{2} {3} {0}";
    t.CivilMonthPattern = "{2} {0}";
    t.CivilMonthDayPattern = "{1} {2}";
    t.DateWeekdayPattern = "{1}, {0}";
    t.DayOfGanZhiPattern = "Day {0}";
    t.GanZhiAnimalPattern = "{0}, {1}";
    t.YearAndMonthPattern = "Year of the {1} {0}, month {2}";
    t.DayOffPattern = "{1} ({0})";
    t.MakeUpPattern = "{1} ({0})";
    t.BeijingTimePattern = "{0} Beijing time";
    t.DateRangePattern = "{0} to {1}";
    t.TomorrowMakeUp = "Make-up workday tomorrow";
    // Has no slot, so the count that TomorrowOffText passes is simply not shown.
    t.TomorrowOffOnePattern = "A day off tomorrow";
    t.TomorrowOffPattern = "{0} days off from tomorrow";
    t.TodayPattern = "Today: {0}";
    t.TomorrowPattern = "Tomorrow: {0}";
    t.DaysAheadPattern = "In {1} days: {0}";
    return t;
}

const TNames::TTables& TraditionalWords() {
    // Held once in a function-local static, so Traditional and English share one build whichever
    // is asked for first. The language guarantees that concurrent first calls initialise it only
    // once.
    static const TNames::TTables tables = TraditionalTables();
    return tables;
}

}  // namespace

// Each table is built on its first use, so nothing reads one before it is whole.
const TNames& NamesOf(TLanguage Language) {
    // Each case keeps its own statics, so asking for one language does not build the others,
    // except that English needs the Traditional words. The tables are declared before the TNames
    // made from them and are therefore destroyed after it.
    switch (Language) {
    case TLanguage::Simplified: {
        static const TNames::TTables tables = SimplifiedTables();
        static const TNames names(tables);
        return names;
    }
    case TLanguage::English: {
        static const TNames::TTables tables = EnglishTables(TraditionalWords());
        static const TNames names(tables);
        return names;
    }
    // Leaves the switch for the shared return below, which also catches a value that matches no
    // case; such a value gets the Traditional names.
    case TLanguage::Traditional: break;
    }
    static const TNames names(TraditionalWords());
    return names;
}

TLanguage TNames::Language() const { return t_.Language; }
const std::string& TNames::Stem(int Gan) const { return Lookup(t_.Stems, Gan); }
const std::string& TNames::Branch(int Zhi) const { return Lookup(t_.Branches, Zhi); }
const std::string& TNames::GanZhi(int GanZhi) const { return Lookup(t_.GanZhi, GanZhi); }
const std::string& TNames::GanZhiShort(int GanZhi) const { return Lookup(t_.GanZhiShort, GanZhi); }
const std::string& TNames::Animal(int ShengXiao) const { return Lookup(t_.Animals, ShengXiao); }
const std::string& TNames::Sign(int XingZuo) const { return Lookup(t_.Signs, XingZuo); }
const std::string& TNames::Mansion(int Xiu28) const { return Lookup(t_.Mansions, Xiu28); }
const std::string& TNames::MansionFull(int Xiu28) const { return Lookup(t_.MansionsFull, Xiu28); }
const std::string& TNames::Element(int WuXing) const { return Lookup(t_.Elements, WuXing); }
const std::string& TNames::Officer(int Jian) const { return Lookup(t_.Officers, Jian); }
const std::string& TNames::Fu(int Fu) const { return Lookup(t_.Fu, Fu); }
// A TSolarTerm is not itself a position in the tables. NameIndexOf converts it to the order that
// begins at 立春, whereas TermByNameIndex expects that position ready-made.
const std::string& TNames::Term(TSolarTerm Term) const { return Lookup(t_.Terms, NameIndexOf(Term)); }
const std::string& TNames::TermShort(TSolarTerm Term) const { return Lookup(t_.TermsShort, NameIndexOf(Term)); }
const std::string& TNames::TermByNameIndex(int NameIndex) const { return Lookup(t_.Terms, NameIndex); }
const std::string& TNames::Weekday(int Weekday) const { return Lookup(t_.Weekdays, Weekday); }
const std::string& TNames::Festival(TFestival F) const { return Lookup(t_.Festivals, static_cast<int>(F)); }
const std::string& TNames::FestivalShort(TFestival F) const {
    return Lookup(t_.FestivalsShort, static_cast<int>(F));
}
const std::string& TNames::FetusGod(int DayGanZhi) const { return Lookup(t_.FetusGods, DayGanZhi); }
const std::string& TNames::EventKind(TEventKind Kind) const { return Lookup(t_.EventKinds, static_cast<int>(Kind)); }

// Entry 0 of the lunar tables is empty, so day 0 and month 0 need no test of their own.
const std::string& TNames::LunarDay(int Day) const { return Lookup(t_.LunarDays, Day); }
const std::string& TNames::LunarDayShort(int Day) const { return Lookup(t_.LunarDaysShort, Day); }

// A number outside 1..12 gives empty text in either table. Whether the year really has that leap
// month is not checked here.
const std::string& TNames::LunarMonth(int Month, bool IsLeap) const {
    return Lookup(IsLeap ? t_.LeapMonths : t_.LunarMonths, Month);
}

const std::string& TNames::LunarMonthShort(int Month, bool IsLeap) const {
    return Lookup(IsLeap ? t_.LeapMonthsShort : t_.LunarMonthsShort, Month);
}

std::string TNames::LunarDate(const TLunarDate& D) const {
    const std::string& month = LunarMonth(D.Month, D.IsLeap);
    const std::string& day = LunarDay(D.Day);
    // Either part missing makes the whole date empty rather than half a phrase. The three methods
    // built on this one test for that, so a default TLunarDate, with month and day 0, gives empty
    // text from all of them.
    if (month.empty() || day.empty()) return {};
    return Fill(t_.LunarDatePattern, {month, day});
}

std::string TNames::LunarYear(int Year) const {
    // Gan-Zhi 40 and animal 4 give "甲辰(龍)年" in Traditional, from stem 0, branch 4 and the pattern
    // "{0}({1})年".
    return Fill(t_.LunarYearPattern, {GanZhi(GanZhiOfYear(Year)), Animal(ShengXiaoOfYear(Year))});
}

std::string TNames::LunarDateWithYear(const TLunarDate& D) const {
    const std::string date = LunarDate(D);
    // The date is tested before the year is added; otherwise an invalid date would come out as a
    // year with nothing after it.
    return date.empty() ? date : Fill(t_.LunarDateYearPattern, {LunarYear(D.Year), date});
}

std::string TNames::MarkedLunarDate(const TLunarDate& D) const {
    const std::string date = LunarDate(D);
    return date.empty() ? date : Fill(t_.MarkedLunarPattern, {date});
}

// Adds the calendar's mark around the date with its year, where MarkedLunarDate marks the date
// alone. Lunar 1/1 of a 甲辰 year reads "農曆甲辰(龍)年正月初一" in Traditional.
std::string TNames::LunarDateInFull(const TLunarDate& D) const {
    const std::string date = LunarDateWithYear(D);
    return date.empty() ? date : Fill(t_.MarkedLunarPattern, {date});
}

std::string TNames::CivilDate(const TCivilDate& D) const {
    // Months count from 1 and the table from 0, hence the subtraction; a month outside 1..12 has
    // no name.
    const std::string& month = D.Month >= 1 && D.Month <= 12 ? Lookup(t_.CivilMonths, D.Month - 1) : EmptyText;
    // Fill takes views, and the strings made by to_string live until the full expression ends,
    // after Fill has copied them into its own result. Storing such a list of views first and
    // filling later would leave them dangling.
    return Fill(t_.CivilDatePattern, {std::to_string(D.Year), std::to_string(D.Month), std::to_string(D.Day), month});
}

std::string TNames::CivilMonthDay(int Month, int Day) const {
    const std::string& name = Month >= 1 && Month <= 12 ? Lookup(t_.CivilMonths, Month - 1) : EmptyText;
    return Fill(t_.CivilMonthDayPattern, {std::to_string(Month), std::to_string(Day), name});
}

std::string TNames::CivilMonth(int Year, int Month) const {
    const std::string& name = Month >= 1 && Month <= 12 ? Lookup(t_.CivilMonths, Month - 1) : EmptyText;
    return Fill(t_.CivilMonthPattern, {std::to_string(Year), std::to_string(Month), name});
}

std::string TNames::WeekdayName(int W) const { return Lookup(t_.WeekdayNames, W); }

std::string TNames::DateAndWeekday(const TCivilDate& D, int W) const {
    const std::string& weekday = Lookup(t_.WeekdayNames, W);
    // With a weekday outside 0..6 the date is given alone, without the pattern's stray separator.
    return weekday.empty() ? CivilDate(D) : Fill(t_.DateWeekdayPattern, {CivilDate(D), weekday});
}

// Even without a Gan-Zhi the phrase is said, so a description keeps its line.
std::string TNames::DayOfGanZhi(int G) const { return Fill(t_.DayOfGanZhiPattern, {GanZhi(G)}); }

std::string TNames::GanZhiAndAnimal(int G, int ShengXiao) const {
    const std::string& animal = Animal(ShengXiao);
    // Without an animal the Gan-Zhi stands alone; without a Gan-Zhi the result is empty even if
    // the animal is known.
    if (GanZhi(G).empty() || animal.empty()) return GanZhi(G);
    return Fill(t_.GanZhiAnimalPattern, {GanZhi(G), animal});
}

std::string TNames::GanZhiYearAndMonth(int YearGanZhi, int MonthGanZhi) const {
    // Besides dropping a phrase with a missing part, this limits YearGanZhi to 0..59, so the
    // remainder taken below is never negative.
    if (GanZhi(YearGanZhi).empty() || GanZhi(MonthGanZhi).empty()) return {};
    // The animal follows the branch, which repeats every 12 steps of the 60: year 40 has branch 40
    // % 12 = 4, 辰, and so animal 4, the dragon.
    return Fill(t_.YearAndMonthPattern, {GanZhi(YearGanZhi), Animal(YearGanZhi % 12), GanZhi(MonthGanZhi)});
}

std::string TNames::BeijingTime(const std::string& Clock) const { return Fill(t_.BeijingTimePattern, {Clock}); }

const std::string& TNames::ListSeparator() const { return t_.ListSeparator; }
const std::string& TNames::NeverWas() const { return t_.NeverWas; }
const std::string& TNames::MoonPhase(TMoonPhase Phase) const {
    return Lookup(t_.MoonPhases, static_cast<int>(Phase));
}
const std::string& TNames::Holiday(THoliday H) const { return Lookup(t_.Holidays, static_cast<int>(H)); }
const std::string& TNames::HolidayOf(const THolidayStatus& S) const {
    // For Other the name is the text carried by the status, not a table word, so it is the same in
    // every language. The reference then points into S, and callers must not keep it longer than
    // S.
    return S.Holiday == THoliday::Other ? S.Written : Holiday(S.Holiday);
}
const std::string& TNames::DayOff() const { return t_.DayOff; }
const std::string& TNames::WorkingDay() const { return t_.WorkingDay; }
const std::string& TNames::MakeUpWorkday() const { return t_.MakeUpWorkday; }
const std::string& TNames::OffBadge() const { return t_.OffBadge; }
const std::string& TNames::WorkBadge() const { return t_.WorkBadge; }
const std::string& TNames::OffMark() const { return t_.OffMark; }
const std::string& TNames::WorkMark() const { return t_.WorkMark; }
const std::string& TNames::NoSchedule() const { return t_.NoSchedule; }
std::string TNames::HolidayStatusText(const THolidayStatus& S) const {
    const std::string& name = HolidayOf(S);
    // The bare word is used when the holiday has no name, which avoids empty brackets or a leading
    // space. With a name the result is "春節 休息日" in Traditional and "Day off (Spring Festival)" in
    // English.
    if (S.Day == THolidayDay::Off) return name.empty() ? t_.DayOff : Fill(t_.DayOffPattern, {name, t_.DayOff});
    if (S.Day == THolidayDay::Work)
        return name.empty() ? t_.MakeUpWorkday : Fill(t_.MakeUpPattern, {name, t_.MakeUpWorkday});
    // A day that is neither off nor a make-up day has no text, and empty is the caller's sign of
    // that.
    return {};
}

const std::string& TNames::Leave() const { return t_.Leave; }

std::string TNames::OffBlockText(const std::vector<THolidayStatus>& Holidays, int Days) const {
    std::vector<std::string> names;
    for (const THolidayStatus& s : Holidays) {
        // A copy rather than a reference, because it may be moved into the list below.
        std::string name = HolidayOf(s);
        // Statuses may repeat a holiday, for instance one status for each day of a block. Keeping
        // only the first sight of each name preserves their order, and unnamed ones are left out.
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(std::move(name));
    }
    std::string text;
    // The separator goes before every name but the first, which is the one met while text is still
    // empty.
    for (const std::string& name : names) text += (text.empty() ? "" : t_.ListSeparator) + name;
    // The space parts the names from the word for leave, so it is added only when there are names.
    // Two holidays over 8 days read "中秋節、國慶節 休假 (8 天)", and with no names the text starts at 休假.
    if (!text.empty()) text += ' ';
    return text + t_.Leave + t_.EventOpen + std::to_string(Days) + t_.DaysUnit + t_.EventClose;
}

std::string TNames::MakeUpDayText(const THolidayStatus& S) const {
    const std::string& name = HolidayOf(S);
    const std::string& word = t_.MakeUpWorkday;
    // Unlike HolidayStatusText this does not look at S.Day, so the caller must already know it is
    // a make-up day. It also uses the event brackets, giving "補班 (春節)" rather than the full-width
    // ones of MakeUpPattern.
    return name.empty() ? word : word + t_.EventOpen + name + t_.EventClose;
}

const std::string& TNames::TomorrowMakeUp() const { return t_.TomorrowMakeUp; }

std::string TNames::TomorrowOffText(const THolidayStatus& Holiday, int Days) const {
    // English needs its own wording for a single day: 1 gives "A day off tomorrow" and 3 gives "3
    // days off from tomorrow". A named holiday follows in brackets.
    const std::string text = Fill(Days == 1 ? t_.TomorrowOffOnePattern : t_.TomorrowOffPattern, {std::to_string(Days)});
    const std::string& name = HolidayOf(Holiday);
    return name.empty() ? text : text + t_.EventOpen + name + t_.EventClose;
}

std::string TNames::DaysAheadText(const std::string& Name, int Days) const {
    // Only 0 and 1 have words of their own; other counts take the pattern with the number, so 5
    // gives "In 5 days: " and the name. A negative count would land there too, so callers should
    // pass 0 or more.
    const std::string& pattern = Days == 0 ? t_.TodayPattern : Days == 1 ? t_.TomorrowPattern : t_.DaysAheadPattern;
    return Fill(pattern, {Name, std::to_string(Days)});
}

std::string TNames::DateRange(const TCivilDate& First, const TCivilDate& Last) const {
    // Both ends are written in full, even within one month or year, and their order is taken as
    // given.
    return Fill(t_.DateRangePattern, {CivilDate(First), CivilDate(Last)});
}

// The tables build themselves on first use; this only makes it happen now.
void BuildGanZhiTexts() { NamesOf(TLanguage::Traditional); }

namespace {
// The free functions below go through this, so the first one called builds the Traditional set.
// Most of them return references into data kept in statics, which callers need not copy for
// ordinary use.
const TNames& Traditional() { return NamesOf(TLanguage::Traditional); }
}  // namespace

const std::string& GanZhiText(int GanZhi) { return Traditional().GanZhi(GanZhi); }
const std::string& ShengXiaoText(int ShengXiao) { return Traditional().Animal(ShengXiao); }
const std::string& XingZuoText(int XingZuo) { return Traditional().Sign(XingZuo); }
const std::string& Xiu28Text(int Xiu28) { return Traditional().Mansion(Xiu28); }
const std::string& Xiu28FullText(int Xiu28) { return Traditional().MansionFull(Xiu28); }
const std::string& WuXingText(int WuXing) { return Traditional().Element(WuXing); }
const std::string& JianText(int Jian) { return Traditional().Officer(Jian); }
const std::string& FuText(int Fu) { return Traditional().Fu(Fu); }
// Takes the position counted from 立春, so 0 is 立春 and 23 is 大寒; a TSolarTerm value must go through
// NameIndexOf first.
const std::string& JieQiText(int JieQi) { return Traditional().TermByNameIndex(JieQi); }
const std::string& WeekdayText(int Weekday) { return Traditional().Weekday(Weekday); }
const std::string& LunarDayText(int Day) { return Traditional().LunarDay(Day); }
const std::string& LunarMonthText(int Month, bool IsLeap) { return Traditional().LunarMonth(Month, IsLeap); }
// Returned by value, unlike its neighbours, because the phrase is composed anew on each call.
std::string LunarYearText(int LunarYear) { return Traditional().LunarYear(LunarYear); }
// Reads the list directly instead of going through NamesOf, so it does not cause the Traditional
// set to be built. The words are the same, since that set copies its festivals from this list.
const std::string& FestivalText(int Festival) { return Lookup(FestivalTexts, Festival); }
