// The name tables and their lookups: the words of each language, and the
// free lookups of the library, which are the Traditional words.
#include "calendar/Names.h"

#include <algorithm>
#include <array>
#include <string>

#include "calendar/CnCalendar.h"

namespace {

const std::array<std::string, 10> GanTexts = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
const std::array<std::string, 12> ZhiTexts = {"子", "丑", "寅", "卯", "辰", "巳",
                                              "午", "未", "申", "酉", "戌", "亥"};
const std::array<std::string, 12> ShengXiaoTexts = {"鼠", "牛", "虎", "兔", "龍", "蛇",
                                                    "馬", "羊", "猴", "雞", "狗", "豬"};
const std::array<std::string, 12> XingZuoTexts = {"白羊", "金牛", "雙子", "巨蟹", "獅子", "處女",
                                                  "天秤", "天蝎", "射手", "摩羯", "寶瓶", "雙魚"};
const std::array<std::string, 28> Xiu28Texts = {"角", "亢", "氐", "房", "心", "尾", "箕",
                                                "斗", "牛", "女", "虛", "危", "室", "壁",
                                                "奎", "婁", "胃", "昴", "畢", "觜", "參",
                                                "井", "鬼", "柳", "星", "張", "翼", "軫"};
const std::array<std::string, 28> Xiu28FullTexts = {
    "角木蛟", "亢金龍", "氐土貉", "房日兔", "心月狐", "尾火虎", "箕水豹",
    "斗木獬", "牛金牛", "女土蝠", "虛日鼠", "危月燕", "室火豬", "壁水獝",
    "奎木狼", "婁金狗", "胃土雉", "昴日雞", "畢月烏", "觜火猴", "參水猿",
    "井木犴", "鬼金羊", "柳土獐", "星日馬", "張月鹿", "翼火蛇", "軫水蚓"};
const std::array<std::string, 5> WuXingTexts = {"金", "木", "水", "火", "土"};
const std::array<std::string, 12> JianTexts = {"建", "除", "滿", "平", "定", "執",
                                               "破", "危", "成", "收", "開", "閉"};
const std::array<std::string, 3> FuTexts = {"初伏", "中伏", "末伏"};
const std::array<std::string, 7> WeekdayTexts = {"日", "一", "二", "三", "四", "五", "六"};
// Indexed from 1; entry 0 is never read.
const std::array<std::string, 11> LunarDayDigitTexts = {"", "一", "二", "三", "四", "五",
                                                        "六", "七", "八", "九", "十"};

const std::string EmptyText;

std::array<std::string, 60> GanZhiTexts;
std::array<std::string, 31> LunarDayTexts;    // entry 0 unused
std::array<std::string, 13> LunarMonthTexts;  // entry 0 unused
std::array<std::string, 13> LeapMonthTexts;   // entry 0 unused

template <std::size_t N>
const std::string& Lookup(const std::array<std::string, N>& table, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? table[index] : EmptyText;
}

// The lunar day names are put together once, by the same rule as the Gan-Zhi.
void BuildLunarDayTexts() {
    for (int d = 1; d <= 30; ++d) {
        int t = d / 10, u = d % 10;
        if (u == 0) {
            if (t == 1) {
                t = 0;           // 初十
            } else {
                t += 2;          // 二十, 三十
            }
            u = 10;
        }
        LunarDayTexts[d] = LunarDayPrefixTexts[t] + LunarDayDigitTexts[u];
    }
}

// Months by the same digits: 一月 .. 十月, 十一月, 十二月; a leap month 閏 before.
void BuildLunarMonthTexts() {
    for (int m = 1; m <= 12; ++m) {
        const std::string digits =
            m <= 10 ? LunarDayDigitTexts[m] : LunarDayDigitTexts[10] + LunarDayDigitTexts[m - 10];
        LunarMonthTexts[m] = digits + "月";
        LeapMonthTexts[m] = "閏" + LunarMonthTexts[m];
    }
}

}  // namespace

// Entries 2, 5 and 8 mix scripts on purpose: 惊蟄, 谷雨, 芒种.
const std::array<std::string, 24> JieQiTexts = {
    "立春", "雨水", "惊蟄", "春分", "清明", "谷雨", "立夏", "小滿", "芒种", "夏至", "小暑", "大暑",
    "立秋", "處暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至", "小寒", "大寒"};

const std::array<std::string, 6> LunarDayPrefixTexts = {"初", "十", "廿", "卅", "二", "三"};

const std::array<std::string, FestivalCount> FestivalTexts = {
    "春節", "元宵節", "龍抬頭", "上巳節", "端午節", "七夕",   "中元節", "中秋節", "重陽節",
    "寒衣節", "下元節", "臘八節", "小年",   "除夕",   "寒食節", "清明節", "冬至節"};

namespace {
// What a cell has room for: the name without its 節.
const std::array<std::string, FestivalCount> FestivalShortTexts = {
    "春節", "元宵", "龍抬頭", "上巳", "端午", "七夕", "中元", "中秋", "重陽",
    "寒衣", "下元", "臘八",   "小年", "除夕", "寒食", "清明", "冬至"};
}  // namespace

namespace {
const std::array<std::string, HolidayCount> HolidayTexts = {
    "元旦", "春節", "清明節", "勞動節", "端午節", "中秋節", "國慶節", ""};
}  // namespace

// The words of one language. Built tables (Gan-Zhi, lunar days and months)
// are filled at start-up, before anything can look them up.
struct TNames::TTables {
    const std::array<std::string, 10>& Stems;
    const std::array<std::string, 12>& Branches;
    const std::array<std::string, 60>& GanZhi;
    const std::array<std::string, 12>& Animals;
    const std::array<std::string, 12>& Signs;
    const std::array<std::string, 28>& Mansions;
    const std::array<std::string, 28>& MansionsFull;
    const std::array<std::string, 5>& Elements;
    const std::array<std::string, 12>& Officers;
    const std::array<std::string, 3>& Fu;
    const std::array<std::string, 24>& Terms;  // by name index, from 立春
    const std::array<std::string, 7>& Weekdays;
    const std::array<std::string, 31>& LunarDays;
    const std::array<std::string, 13>& LunarMonths;
    const std::array<std::string, 13>& LeapMonths;
    const std::array<std::string, FestivalCount>& Festivals;
    const std::array<std::string, FestivalCount>& FestivalsShort;
    const char* YearOpen;   // between a year's Gan-Zhi and its animal
    const char* YearClose;  // after the animal
    const char *YearMark, *MonthMark, *DayMark;  // after a civil date's numbers
    const char* WeekdayPrefix;
    const char* LunarPrefix;
    const char* GanZhiDayMark;
    std::string ListSeparator;
    std::string NeverWas;
    std::array<std::string, 2> MoonPhases;  // new, full
    const std::array<std::string, HolidayCount>& Holidays;
    std::string DayOff, WorkingDay, MakeUpWorkday, OffBadge, WorkBadge;
    const char *MakeUpOpen, *MakeUpClose;  // around the holiday a make-up day serves
    std::string Leave;
    const char *EventOpen, *EventClose;  // an event's count of days, or a make-up day's holiday
    const char* DaysUnit;                // after the count: " 天"
};

namespace {
const TNames::TTables kTraditionalTables = {
    GanTexts,      ZhiTexts,      GanZhiTexts,     ShengXiaoTexts,  XingZuoTexts,     Xiu28Texts,
    Xiu28FullTexts, WuXingTexts,  JianTexts,       FuTexts,         JieQiTexts,       WeekdayTexts,
    LunarDayTexts, LunarMonthTexts, LeapMonthTexts, FestivalTexts,  FestivalShortTexts, "(", ")年",
    "年", "月", "日", "星期", "農曆", "日", "、",
    "這一天不存在：1582年改曆，10月4日之後是10月15日",
    {"朔", "望"},
    HolidayTexts, "休息日", "工作日", "補班", "休", "班", "（", "）",
    "休假", " (", ")", " 天",
};
const TNames kTraditional(kTraditionalTables);
}  // namespace

const TNames& NamesOf(TLanguage) { return kTraditional; }

const std::string& TNames::Stem(int Gan) const { return Lookup(t_.Stems, Gan); }
const std::string& TNames::Branch(int Zhi) const { return Lookup(t_.Branches, Zhi); }
const std::string& TNames::GanZhi(int GanZhi) const { return Lookup(t_.GanZhi, GanZhi); }
const std::string& TNames::Animal(int ShengXiao) const { return Lookup(t_.Animals, ShengXiao); }
const std::string& TNames::Sign(int XingZuo) const { return Lookup(t_.Signs, XingZuo); }
const std::string& TNames::Mansion(int Xiu28) const { return Lookup(t_.Mansions, Xiu28); }
const std::string& TNames::MansionFull(int Xiu28) const { return Lookup(t_.MansionsFull, Xiu28); }
const std::string& TNames::Element(int WuXing) const { return Lookup(t_.Elements, WuXing); }
const std::string& TNames::Officer(int Jian) const { return Lookup(t_.Officers, Jian); }
const std::string& TNames::Fu(int Fu) const { return Lookup(t_.Fu, Fu); }
const std::string& TNames::Term(TSolarTerm Term) const { return Lookup(t_.Terms, NameIndexOf(Term)); }
const std::string& TNames::TermByNameIndex(int NameIndex) const { return Lookup(t_.Terms, NameIndex); }
const std::string& TNames::Weekday(int Weekday) const { return Lookup(t_.Weekdays, Weekday); }
const std::string& TNames::Festival(TFestival F) const { return Lookup(t_.Festivals, static_cast<int>(F)); }
const std::string& TNames::FestivalShort(TFestival F) const {
    return Lookup(t_.FestivalsShort, static_cast<int>(F));
}
std::string TNames::FetusGod(int DayGanZhi) const { return TaiShenTextOfGanZhi(DayGanZhi); }

const std::string& TNames::LunarDay(int Day) const {
    return Day >= 1 && Day <= 30 ? t_.LunarDays[Day] : EmptyText;
}

const std::string& TNames::LunarMonth(int Month, bool IsLeap) const {
    if (Month < 1 || Month > 12) return EmptyText;
    return IsLeap ? t_.LeapMonths[Month] : t_.LunarMonths[Month];
}

std::string TNames::LunarDate(const TLunarDate& D) const {
    if (LunarMonth(D.Month, D.IsLeap).empty() || LunarDay(D.Day).empty()) return {};
    return LunarMonth(D.Month, D.IsLeap) + LunarDay(D.Day);
}

std::string TNames::LunarYear(int Year) const {
    return GanZhi(GanZhiOfYear(Year)) + t_.YearOpen + Animal(ShengXiaoOfYear(Year)) + t_.YearClose;
}

std::string TNames::CivilDate(const TCivilDate& D) const {
    return std::to_string(D.Year) + t_.YearMark + std::to_string(D.Month) + t_.MonthMark + std::to_string(D.Day) +
           t_.DayMark;
}

std::string TNames::WeekdayName(int W) const {
    const std::string& name = Weekday(W);
    return name.empty() ? name : t_.WeekdayPrefix + name;
}

std::string TNames::LunarDateInFull(const TLunarDate& D) const {
    return t_.LunarPrefix + LunarYear(D.Year) + LunarDate(D);
}

std::string TNames::DayOfGanZhi(int G) const { return GanZhi(G) + t_.GanZhiDayMark; }
const std::string& TNames::ListSeparator() const { return t_.ListSeparator; }
const std::string& TNames::NeverWas() const { return t_.NeverWas; }
const std::string& TNames::MoonPhase(TMoonPhase Phase) const {
    return Lookup(t_.MoonPhases, static_cast<int>(Phase));
}
const std::string& TNames::Holiday(THoliday H) const { return Lookup(t_.Holidays, static_cast<int>(H)); }
const std::string& TNames::HolidayOf(const THolidayStatus& S) const {
    return S.Holiday == THoliday::Other ? S.Written : Holiday(S.Holiday);
}
const std::string& TNames::DayOff() const { return t_.DayOff; }
const std::string& TNames::WorkingDay() const { return t_.WorkingDay; }
const std::string& TNames::MakeUpWorkday() const { return t_.MakeUpWorkday; }
const std::string& TNames::OffBadge() const { return t_.OffBadge; }
const std::string& TNames::WorkBadge() const { return t_.WorkBadge; }
std::string TNames::HolidayStatusText(const THolidayStatus& S) const {
    const std::string& name = HolidayOf(S);
    if (S.Day == THolidayDay::Off)
        return name.empty() ? t_.DayOff : name + " " + t_.DayOff;
    if (S.Day == THolidayDay::Work)
        return name.empty() ? t_.MakeUpWorkday : t_.MakeUpWorkday + t_.MakeUpOpen + name + t_.MakeUpClose;
    return {};
}

const std::string& TNames::Leave() const { return t_.Leave; }

namespace {
std::string InForm(const std::string& Word, TNames::TWordForm Form) { return Form ? Form(Word) : Word; }
}  // namespace

// A canonical holiday's name in the feed's form; a name as written stays as it is.
std::string TNames::HolidayInForm(const THolidayStatus& S, TWordForm Form) const {
    return S.Holiday == THoliday::Other ? S.Written : InForm(Holiday(S.Holiday), Form);
}

std::string TNames::OffBlockText(const std::vector<THolidayStatus>& Holidays, int Days, TWordForm Form) const {
    std::vector<std::string> names;
    for (const THolidayStatus& s : Holidays) {
        std::string name = HolidayInForm(s, Form);
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(std::move(name));
    }
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : t_.ListSeparator) + name;
    if (!text.empty()) text += ' ';
    return text + InForm(t_.Leave, Form) + t_.EventOpen + std::to_string(Days) + t_.DaysUnit + t_.EventClose;
}

std::string TNames::MakeUpDayText(const THolidayStatus& S, TWordForm Form) const {
    const std::string name = HolidayInForm(S, Form);
    const std::string word = InForm(t_.MakeUpWorkday, Form);
    return name.empty() ? word : word + t_.EventOpen + name + t_.EventClose;
}

void BuildGanZhiTexts() {
    for (int i = 0; i < 60; ++i) GanZhiTexts[i] = GanTexts[i % 10] + ZhiTexts[i % 12];
}

const std::string& GanZhiText(int GanZhi) { return kTraditional.GanZhi(GanZhi); }
const std::string& ShengXiaoText(int ShengXiao) { return kTraditional.Animal(ShengXiao); }
const std::string& XingZuoText(int XingZuo) { return kTraditional.Sign(XingZuo); }
const std::string& Xiu28Text(int Xiu28) { return kTraditional.Mansion(Xiu28); }
const std::string& Xiu28FullText(int Xiu28) { return kTraditional.MansionFull(Xiu28); }
const std::string& WuXingText(int WuXing) { return kTraditional.Element(WuXing); }
const std::string& JianText(int Jian) { return kTraditional.Officer(Jian); }
const std::string& FuText(int Fu) { return kTraditional.Fu(Fu); }
const std::string& JieQiText(int JieQi) { return kTraditional.TermByNameIndex(JieQi); }
const std::string& WeekdayText(int Weekday) { return kTraditional.Weekday(Weekday); }
const std::string& LunarDayText(int Day) { return kTraditional.LunarDay(Day); }
const std::string& LunarMonthText(int Month, bool IsLeap) { return kTraditional.LunarMonth(Month, IsLeap); }
std::string LunarYearText(int LunarYear) { return kTraditional.LunarYear(LunarYear); }
const std::string& FestivalText(int Festival) { return Lookup(FestivalTexts, Festival); }

namespace {
// The library's initialisation, after every table above is constructed (tables
// of one file are built in the order they are defined) and before main.
[[maybe_unused]] const bool Initialised = (BuildGanZhiTexts(), BuildLunarDayTexts(), BuildLunarMonthTexts(), true);
}  // namespace
