// Festival: the traditional festivals as one type, and the set of a day's.
//
// The lunar festivals fall on their day of an ordinary month, 除夕 on the day
// before 正月初一, 寒食節 the day before the 清明 term day and 清明節, 冬至節 on
// their term days (FestivalsOf in CnCalendar.h). A day has at most a few; the
// set keeps them in this order, which is also the order of the name tables.
//
//   TFestivalSet s;  s.Add(TFestival::ZhongQiu);
//   s.Has(TFestival::ZhongQiu) -> true    s.First() -> ZhongQiu    s.Empty() -> false
//   for (TFestival f : s.All()) ...
#pragma once

#include <cstdint>
#include <vector>

enum class TFestival : std::uint8_t {
    ChunJie,      // 春節 1/1
    YuanXiao,     // 元宵節 1/15
    LongTaiTou,   // 龍抬頭 2/2
    ShangSi,      // 上巳節 3/3
    DuanWu,       // 端午節 5/5
    QiXi,         // 七夕 7/7
    ZhongYuan,    // 中元節 7/15
    ZhongQiu,     // 中秋節 8/15
    ChongYang,    // 重陽節 9/9
    HanYi,        // 寒衣節 10/1
    XiaYuan,      // 下元節 10/15
    LaBa,         // 臘八節 12/8
    XiaoNian,     // 小年 12/23
    ChuXi,        // 除夕, the eve of the lunar new year
    HanShi,       // 寒食節, the day before the 清明 term day
    QingMingJie,  // 清明節, on the 清明 term day
    DongZhiJie,   // 冬至節, on the 冬至 term day
};

inline constexpr int FestivalCount = 17;

class TFestivalSet {
public:
    void Add(TFestival F) { bits_ |= Bit(F); }
    bool Has(TFestival F) const { return (bits_ & Bit(F)) != 0; }
    bool Empty() const { return bits_ == 0; }
    TFestival First() const {  // of a set that is not empty
        return static_cast<TFestival>(__builtin_ctz(bits_));
    }
    std::vector<TFestival> All() const {
        std::vector<TFestival> all;
        for (int i = 0; i < FestivalCount; ++i)
            if (bits_ & (1u << i)) all.push_back(static_cast<TFestival>(i));
        return all;
    }
    friend bool operator==(const TFestivalSet&, const TFestivalSet&) = default;

private:
    static constexpr std::uint32_t Bit(TFestival F) { return 1u << static_cast<int>(F); }
    std::uint32_t bits_ = 0;
};
