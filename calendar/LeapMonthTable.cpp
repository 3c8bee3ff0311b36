// The leap-month table: the leap month of every lunar year, one hexadecimal
// digit a year as published, the years the calendar renumbered its months,
// and the running count of the calendar's leap months.
#include <array>

#include "calendar/CnCalendar.h"
#include "calendar/LeapMonthTable.h"

// Position P holds the year P of the astronomers' count, in which year 0 is
// 1 BC: lunar year Y is at Y + 849 from year 1 on and at Y + 850 before it.
// (The table's leap months come every 32 or 33 months across 1 BC only with
// a year 0 counted.) "0" is no leap month, "1".."c" its number. The years
// 1648..1661 have the leap months of the Qing's official calendar (時憲曆),
// not the older placement the table was published with.
constexpr char LeapMonthDigits[LeapMonthDigitCount + 1] =
    "0c0080050010a0070030c0080050010a0070030c0080050020a0070030c0080050020a0070030c0090050020a0070030c009"  // -849..-750
    "0050020a0060030c0060030c00900600c0c0060c00c00c00c0c000600c0c0006090303030006000c00c060c0006c00000c0c"  // -749..-650
    "0c0060003030006c00009009c0090c00c009000300030906030030c0c00060c00090c0060600c0030060c00c003006009060"  // -649..-550
    "030c0060060c0090900c00090c0090c00c006030006060003030c0c00030c0060030c0090060030c0090300c0080050020a0"  // -549..-450
    "060030c0080050020b0070030c0090050010a0070030b0090060020a0070040c0080050020a0060030c0080050020b007003"  // -449..-350
    "0c0090050010a0070030b0090060020a0070040c0080050020a0060030c0080050020b0070030c0090050000c00900909009"  // -349..-250
    "0090900900900909009009090090090090900900909009009009090090090900900900909009009090090090900900900909"  // -249..-150
    "00900909009009009090090090900900900909009009090060030c0090050010a0070030b008005001090070040c00800500"  // -149..-50
    "20a0060030c0090040010a0060030c0090050010a0070030b0080050010a008005001090050020a0060030c0080040010a00"  // -49..50
    "60030c0090050010a0070030b0080050010a0070030b008005001090070040c0080050020a0060030c0080040010a0060030"  // 51..150
    "c0090050010a0070030b008005001090070040c0080050020a0060030c0080040010a0060030c0090050010a0060030c0090"  // 151..250
    "050010a0070030b008005001090070040c0080050020a0060030c0080040010a0070030b0080050010a0070040c008005002"  // 251..350
    "0a0060030c0080040010a0070030c0090050010a0070030b0080050020a0060030c0080040010a0060030c0090050050020a"  // 351..450
    "0060030c0090050010b0070030c0090050010a0070040c0080040020a0060030c0080050020a0060030c0090050010a00700"  // 451..550
    "30b0080040020a0060040c0090050020b0070030c00a0050010a0070030b0090050020a0070030c0080040020a0060030c00"  // 551..650
    "90050010a0070030c0090050030b007005001090050020a007004001090060020c0070050c0090060030b0080040020a0060"  // 651..750
    "030b0080040010a0060030b0080050010a0050040c0080050010a0060030c0080050010b0070030c007005001090070030b0"  // 751..850
    "070040020a0060030c0080040020a0070030b0090050010a0060040c0080050020a0060040c0080050010b0070030c007005"  // 851..950
    "001090070030c0080050020a0070030c0090050020a0070030c0090050020a0060040c0090050020a0060040c0090050010b"  // 951..1050
    "0070030c0080050030b007004001090060020c008004002090060020a008004001090050030b0080040020a0060040b00800"  // 1051..1150
    "40c00a0060020b007005001090060030b0070050020a0060020c008004002090070030c008005002090070040c0080040020"  // 1151..1250
    "a0060040b0090050010a0060030b0080050020a0060040c0080050010b00700300108005001090070030c0080050020a0070"  // 1251..1350
    "03001090050030a0070030b0090050020a0060040c0090050030b0070040c0090050010c0070040c0080060020b00700400a"  // 1351..1450
    "090060020b007003002090060020a005004001090050030b007004001090050040c0080040c00a0060020c00700500109006"  // 1451..1550
    "0030b0070050020a0060020c008004002090060030b008004002090060030b0080040020a0060040b0080040010b00600400"  // 1551..1650
    "2060050030700600400207005003080060040030700500307006004003070050030800600400307005004090060040030700"  // 1651..1750
    "500409006005002070050030a006005003070050040020600400206005003002060040030700500409006004003070050040"  // 1751..1850
    "8007005003080050040a00600500307005004002060050030800500400206005002070050040020600500307006004002070"  // 1851..1950
    "050030800600400307005004080060040a006005003080050040020700500409006004002060050030b00600500207005003"  // 1951..2050
    "08006004003070050040800600400307005004080060040020"  // 2051..2100
    ;

namespace {

// The years whose months the calendar of the time renumbered: it began the
// year a month or more earlier or later than before, skipping a month or
// counting one twice, which the table's digits do not show. A year keeps 12
// or 13 months all the same: a skipped month takes the place of the year's
// leap month, and a month counted twice is the year's leap month, after the
// month it repeats. Where the table has a leap month, LeapMonthOf gives the
// one here.
struct TRenumberedYear {
    int Year, LeapMonth;
    const char* Reason;
};

constexpr TRenumberedYear kRenumberedYears[] = {
    {-723, 12, "the new year moves from the month of the winter solstice to the month after it"},
    // Three months counted twice in four years: the new year moves from about
    // the tenth month's place back to the first month's.
    {-258, 12, "the new year moves back to the first month's place"},
    {-257, 1, "the new year moves back to the first month's place"},
    {-255, 1, "the new year moves back to the first month's place"},
    {8, 0, "Wang Mang's Xin begins 9 with the twelfth month of 8: no leap first month"},
    {23, 12, "the Xin's count of months ends: its twelfth month again"},
    {238, 0, "the Wei's Jingchu calendar (237) begins the year with the twelfth month: no leap tenth month"},
    {239, 12, "the Wei returns to the first month: the twelfth month again (後十二月)"},
};

constexpr int PositionOf(int Year) { return Year >= 1 ? Year + 849 : Year + 850; }

constexpr int DigitOf(int Year) {
    const char c = LeapMonthDigits[PositionOf(Year)];
    return c >= 'a' ? c - 'a' + 10 : c - '0';
}

constexpr int CalendarLeapMonthOf(int Year) {
    for (const TRenumberedYear& r : kRenumberedYears)
        if (r.Year == Year) return r.LeapMonth;
    return DigitOf(Year);
}

// Entry i: the calendar's leap months of the lunar years -849 up to the i-th
// (year 0 has no entry: there is no lunar year 0).
constexpr std::array<int, LeapMonthYearCount> BuildLeapMonthCounts() {
    std::array<int, LeapMonthYearCount> counts{};
    int running = 0, i = 0;
    for (int y = FirstLunarYear; y <= LastLunarYear; ++y) {
        if (y == 0) continue;
        running += CalendarLeapMonthOf(y) != 0;
        counts[i++] = running;
    }
    return counts;
}

constexpr int IndexOf(int Year) { return Year >= 1 ? Year - FirstLunarYear - 1 : Year - FirstLunarYear; }

// Built from the digits and the renumbered years when the program is compiled.
constexpr std::array<int, LeapMonthYearCount> LeapMonthCounts = BuildLeapMonthCounts();

}  // namespace

int LeapMonthOf(int Year) {
    if (Year < FirstLunarYear || Year > LastLunarYear || Year == 0) return -1;
    return CalendarLeapMonthOf(Year);
}

int LeapMonthOrZero(int Year) {
    const int leap = LeapMonthOf(Year);
    return leap == -1 ? 0 : leap;
}

int LeapMonthCountOf(int Year) {
    if (Year < FirstLunarYear) return 0;
    if (Year > LastLunarYear) Year = LastLunarYear;
    if (Year == 0) Year = -1;  // no lunar year 0: the count of the year before
    return LeapMonthCounts[IndexOf(Year)];
}
