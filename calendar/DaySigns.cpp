// The signs of a day besides its Gan-Zhi: sign of the zodiac, lunar mansion,
// five element (NaYin), the twelve officers and the fetus god.
#include <array>
#include <cstdint>

#include "calendar/Arithmetic.h"
#include "calendar/CnCalendar.h"
#include "calendar/Names.h"
#include "calendar/SolarTermYear.h"

using cal::PositiveMod;
using cal::Wrap32;

namespace {

// Month * 100 + day on which each sign begins; boundary i opens sign (i + 10) mod 12.
constexpr std::array<int, 12> kSignBoundaries = {120, 219, 321, 421, 521, 622,
                                                 723, 823, 923, 1023, 1123, 1222};

// The numbers of stems (by stem mod 5) and branches (by branch mod 6).
constexpr std::array<int, 6> kStemBranchNumbers = {9, 8, 7, 6, 5, 4};

// The fetus god's place and direction by the day's Gan-Zhi (38 reads 盧, as listed).
const std::array<const char*, 60> kTaiShenPlaces = {
    "占門碓", "碓磨廁", "廚灶爐", "倉庫門", "房床廁", "占門床", "占碓磨", "廚灶廁", "倉庫爐", "房床門",
    "門雞栖", "碓磨床", "廚灶碓", "倉庫廁", "房床爐", "占大門", "碓磨栖", "廚灶床", "倉庫碓", "房床廁",
    "占門爐", "碓磨門", "廚灶栖", "倉庫碓", "房床碓", "占門廁", "碓磨爐", "廚灶爐", "倉庫栖", "占房床",
    "占門碓", "碓磨廁", "廚灶爐", "倉庫門", "房床栖", "占門床", "占碓磨", "廚灶廁", "倉庫盧", "房床門",
    "門雞栖", "碓磨床", "廚灶碓", "倉庫廁", "倉庫廁", "占大門", "碓磨栖", "廚灶床", "倉庫碓", "房床廁",
    "占門爐", "碓磨門", "廚灶栖", "倉庫床", "房床碓", "占門廁", "碓磨爐", "廚灶門", "倉庫栖", "占門床"};
const std::array<const char*, 60> kTaiShenDirections = {
    "外東南", "外東南", "外正南", "外正南", "外正南", "外正南", "外正南", "外西南", "外西南", "外西南",
    "外西南", "外西南", "在西南", "外正西", "外正西", "外正西", "外正西", "外正西", "外西北", "外西北",
    "外西北", "外西北", "外西北", "外正北", "外正北", "外正北", "外正北", "外正北", "外正北", "房內北",
    "房內北", "房內北", "房內北", "房內北", "房內南", "房內南", "房內南", "房內南", "房內南", "房內南",
    "房內東", "房內東", "房內東", "房內東", "房內東", "外東北", "外東北", "外東北", "外東北", "外東北",
    "外東北", "外正東", "外正東", "外正東", "外正東", "外正東", "外東南", "外東南", "外東南", "外東南"};

}  // namespace

int XingZuoOf(int Month, int Day) {
    const std::int64_t v = std::int64_t{Month} * 100 + Day;
    int sign = 9;  // 摩羯 before 20 January and from 22 December
    for (int i = 0; i < 12; ++i)
        if (kSignBoundaries[i] <= v) sign = (i + 10) % 12;
    return sign;
}

int Xiu28Of(int Year, int Month, int Day) {
    return PositiveMod(Wrap32(std::int64_t{CalendarDayNumber(Year, Month, Day)} + 22), 28);
}

int NaYinOfGanZhi(int Gan, int Zhi) {
    if (Gan < 0 || Gan > 9 || Zhi < 0 || Zhi > 11) return -1;  // no stem or no branch
    if ((Gan + Zhi) % 2 != 0) return -1;
    // 2k and 2k + 1 share an element: add the numbers of the pair and its partner.
    const int pg = Gan % 2 == 0 ? Gan + 1 : Gan - 1;
    const int pz = Gan % 2 == 0 ? Zhi + 1 : Zhi - 1;
    const int sum = kStemBranchNumbers[Gan % 5] + kStemBranchNumbers[Zhi % 6] +
                    kStemBranchNumbers[pg % 5] + kStemBranchNumbers[pz % 6];
    static constexpr int kElementOfRemainder[5] = {2, 3, 4, 1, 0};  // 水 火 土 木 金
    return kElementOfRemainder[sum % 5];
}

int DayNaYinOf(int Year, int Month, int Day) {
    int Gan, Zhi;
    SplitGanZhi(DayGanZhiOf(Year, Month, Day), Gan, Zhi);
    return NaYinOfGanZhi(Gan, Zhi);
}

int DayJianOf(int Year, int Month, int Day) {
    // 建 falls on the first 寅 day after 立春; the officer advances daily and
    // repeats on each month-opening term day.
    const TSolarTermYear terms(Year);
    const int L = terms.TermDay(3);
    std::int64_t A = -1;
    for (std::int64_t k = std::int64_t{L} + 1; k <= std::int64_t{L} + 13; ++k) {
        int m, d;
        if (MonthDayOfDayOfYear(Wrap32(k), Year, m, d) && DayGanZhiOf(Year, m, d) % 12 == 2) {
            A = Wrap32(k);
            break;
        }
    }
    if (A == -1) return -1;
    const int doy = DayOfYearOf(Year, Month, Day);
    if (doy == A) return 0;
    std::int64_t r = doy - A;
    if (doy < A) {
        for (int N : {3, 1})
            if (!terms.TermDayAtMost(N, doy)) ++r;
    } else {
        for (int N = 5; N <= 23; N += 2)
            if (terms.TermDayAtMost(N, doy)) --r;
    }
    return PositiveMod(r, 12);
}

std::string TaiShenTextOfGanZhi(int DayGanZhi) {
    if (DayGanZhi < 0 || DayGanZhi > 59) return {};
    return std::string(kTaiShenPlaces[DayGanZhi]) + kTaiShenDirections[DayGanZhi];
}

void TaiShenTextOf(int Year, int Month, int Day, std::string& Text) {
    Text = NamesOf(TLanguage::Traditional).FetusGod(DayGanZhiOf(Year, Month, Day));  // 0..59
}

std::string TaiShenTextOf(int Year, int Month, int Day) {
    std::string Text;
    TaiShenTextOf(Year, Month, Day, Text);
    return Text;
}
