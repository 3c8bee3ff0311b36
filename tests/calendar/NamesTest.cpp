#include <gtest/gtest.h>

#include "calendar/CnCalendar.h"

namespace {

TEST(Names, GanZhiTextsPairStemsAndBranchesCyclically) {
    EXPECT_EQ(GanZhiText(0), "甲子");
    EXPECT_EQ(GanZhiText(1), "乙丑");
    EXPECT_EQ(GanZhiText(10), "甲戌");
    EXPECT_EQ(GanZhiText(59), "癸亥");
    // Rebuilding changes nothing and keeps the returned references valid.
    const std::string* first = &GanZhiText(0);
    BuildGanZhiTexts();
    EXPECT_EQ(first, &GanZhiText(0));
    EXPECT_EQ(*first, "甲子");
}

TEST(Names, LunarDayNamesFollowThePrefixRule) {
    const char* expected[31] = {"",     "初一", "初二", "初三", "初四", "初五", "初六", "初七",
                                "初八", "初九", "初十", "十一", "十二", "十三", "十四", "十五",
                                "十六", "十七", "十八", "十九", "二十", "廿一", "廿二", "廿三",
                                "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};
    for (int d = 1; d <= 30; ++d) EXPECT_EQ(LunarDayText(d), expected[d]) << d;
}

// Characters that look alike across the scripts, by their code points.
TEST(Names, LookAlikeEntriesAreSpelledExactly) {
    EXPECT_EQ(JieQiText(2), "\u9A5A\u87C4");        // 驚蟄, not 惊蟄
    EXPECT_EQ(JieQiText(5), "\u7A40\u96E8");        // 穀雨, not 谷雨
    EXPECT_EQ(JieQiText(8), "\u8292\u7A2E");        // 芒種, not 芒种
    EXPECT_EQ(XingZuoText(7), "\u5929\u874E");      // 天蝎
    EXPECT_EQ(Xiu28FullText(13), "\u58C1\u6C34\u735D");  // 壁水獝
    EXPECT_EQ(JieQiTexts[0], "立春");
    EXPECT_EQ(LunarDayPrefixTexts[3], "卅");
}

TEST(Names, EveryLookupGivesEmptyTextOutsideItsRange) {
    struct Row {
        const std::string& (*lookup)(int);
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
        for (int bad : {-1, r.size, INT32_MIN, INT32_MAX}) EXPECT_EQ(r.lookup(bad), "") << r.first << bad;
    }
    EXPECT_EQ(JieQiText(22), "小寒");
}

}  // namespace
