// SolarTerm: the 24 solar terms as one type, and its three numberings.
//
// The library counts a civil year's terms three ways: the term number N,
// 1 = 小寒 .. 24 = 冬至 (25 is the next year's 小寒), on which the series are
// written; the index N - 1 that JieQiMoment takes; and the name index, 0..23
// from 立春, of the name tables and JieQiOfDay. TSolarTerm is the term itself,
// in calendar order from 小寒; these functions are the only conversions.
//
//   TermOfNumber(1) -> XiaoHan   TermOfNumber(25) -> XiaoHan   NumberOf(DongZhi) -> 24
//   NameIndexOf(LiChun) -> 0     TermOfNameIndex(23) -> DaHan  IndexOf(LiChun) -> 2
#pragma once

#include <cstdint>
#include <optional>

enum class TSolarTerm : std::uint8_t {
    XiaoHan, DaHan,        // 小寒 大寒
    LiChun, YuShui,        // 立春 雨水
    JingZhe, ChunFen,      // 驚蟄 春分
    QingMing, GuYu,        // 清明 穀雨
    LiXia, XiaoMan,        // 立夏 小滿
    MangZhong, XiaZhi,     // 芒種 夏至
    XiaoShu, DaShu,        // 小暑 大暑
    LiQiu, ChuShu,         // 立秋 處暑
    BaiLu, QiuFen,         // 白露 秋分
    HanLu, ShuangJiang,    // 寒露 霜降
    LiDong, XiaoXue,       // 立冬 小雪
    DaXue, DongZhi,        // 大雪 冬至
};

inline constexpr int SolarTermCount = 24;

// Index 0..23 in calendar order from 小寒: JieQiMoment's term index.
constexpr int IndexOf(TSolarTerm Term) { return static_cast<int>(Term); }
constexpr TSolarTerm TermOfIndex(int Index) {  // Index 0..23
    return static_cast<TSolarTerm>(Index);
}

// Term number N 1..24 (25, the next 小寒, gives 小寒 too).
constexpr int NumberOf(TSolarTerm Term) { return IndexOf(Term) + 1; }
constexpr TSolarTerm TermOfNumber(int N) {  // N 1..25
    return TermOfIndex((N - 1) % SolarTermCount);
}

// Name index 0..23 from 立春, as the name tables and JieQiOfDay count.
constexpr int NameIndexOf(TSolarTerm Term) { return (IndexOf(Term) + 22) % SolarTermCount; }
constexpr TSolarTerm TermOfNameIndex(int NameIndex) {  // NameIndex 0..23
    return TermOfIndex((NameIndex + 2) % SolarTermCount);
}
// A name index as the library returns it, where -1 (or anything out of range) means none.
constexpr std::optional<TSolarTerm> TermOfNameIndexOrNone(int NameIndex) {
    if (NameIndex < 0 || NameIndex >= SolarTermCount) return std::nullopt;
    return TermOfNameIndex(NameIndex);
}
