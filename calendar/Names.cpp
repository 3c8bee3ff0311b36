// The name tables and their lookups.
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

void BuildGanZhiTexts() {
    for (int i = 0; i < 60; ++i) GanZhiTexts[i] = GanTexts[i % 10] + ZhiTexts[i % 12];
}

const std::string& GanZhiText(int GanZhi) { return Lookup(GanZhiTexts, GanZhi); }
const std::string& ShengXiaoText(int ShengXiao) { return Lookup(ShengXiaoTexts, ShengXiao); }
const std::string& XingZuoText(int XingZuo) { return Lookup(XingZuoTexts, XingZuo); }
const std::string& Xiu28Text(int Xiu28) { return Lookup(Xiu28Texts, Xiu28); }
const std::string& Xiu28FullText(int Xiu28) { return Lookup(Xiu28FullTexts, Xiu28); }
const std::string& WuXingText(int WuXing) { return Lookup(WuXingTexts, WuXing); }
const std::string& JianText(int Jian) { return Lookup(JianTexts, Jian); }
const std::string& FuText(int Fu) { return Lookup(FuTexts, Fu); }
const std::string& JieQiText(int JieQi) { return Lookup(JieQiTexts, JieQi); }
const std::string& WeekdayText(int Weekday) { return Lookup(WeekdayTexts, Weekday); }

const std::string& LunarDayText(int Day) {
    return Day >= 1 && Day <= 30 ? LunarDayTexts[Day] : EmptyText;
}

const std::string& LunarMonthText(int Month, bool IsLeap) {
    if (Month < 1 || Month > 12) return EmptyText;
    return IsLeap ? LeapMonthTexts[Month] : LunarMonthTexts[Month];
}

std::string LunarYearText(int LunarYear) {
    return GanZhiText(GanZhiOfYear(LunarYear)) + "(" + ShengXiaoText(ShengXiaoOfYear(LunarYear)) + ")年";
}

const std::string& FestivalText(int Festival) { return Lookup(FestivalTexts, Festival); }

namespace {
// The library's initialisation, after every table above is constructed (tables
// of one file are built in the order they are defined) and before main.
[[maybe_unused]] const bool Initialised = (BuildGanZhiTexts(), BuildLunarDayTexts(), BuildLunarMonthTexts(), true);
}  // namespace
