/*
 * Turns a string of bytes into one checked call of a calendar or platform function. The first byte
 * picks an entry of the table in Functions, and the entry draws its arguments from the remaining
 * bytes through a TCall, calls the function and tests the result against ranges, inverse functions
 * and sister functions. CheckContract returns an empty text when all promises held, else the
 * function, its arguments and the first broken promise. The order of the table and the order in
 * which an entry draws its arguments give the bytes their meaning, so changing either makes stored
 * inputs test something else.
 */
#include "tests/contract/CalendarContract.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <exception>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "calendar/CnCalendar.h"
#include "calendar/DateReport.h"
#include "calendar/DayTexts.h"
#include "platform/LocaleNames.h"
#include "platform/DateTime.h"
#include "platform/FormatDateTime.h"
#include "platform/TextFormat.h"

namespace {

// One call: draws its arguments from the bytes, records them for the report
// and collects the first broken promise.
class TCall {
public:
    // Keeps the pointer and copies nothing, so the bytes must outlive the call.
    TCall(const std::uint8_t* Data, std::size_t Size) : data_(Data), size_(Size) {}

    // Past the end every byte reads as 0, so an input of any length makes a complete call. An Int
    // drawn there is INT_MIN, a Bool false and a Real NaN.
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }

    // The low four bits of one byte choose a kind of number, and the kind decides how many more
    // bytes are used. Plain 32-bit values alone would almost never hit a real month or day, or the
    // limits of int, where the functions change their behaviour.
    int Int() {
        int v;
        switch (Byte() % 16) {
            case 0: v = INT_MIN; break;
            case 1: v = INT_MAX; break;
            case 2: v = -1; break;
            case 3: v = 0; break;
            case 4: v = 1; break;
            // U16 is unsigned, so the sum wraps and comes back as the negative number on
            // conversion: remainder 0 gives -850 and remainder 2951 gives 2101.
            case 5: v = -850 + U16() % 2952; break;  // the lunar table and a year beyond each end
            case 6: v = -1 + Byte() % 15; break;     // months -1..13
            case 7: v = -1 + Byte() % 34; break;     // days -1..32
            case 8: v = static_cast<std::int8_t>(Byte()); break;  // indices, hours
            case 9: v = 1 + U16() % 9999; break;     // the platform's years
            // The byte is added inward from the limit, here and in the next case, so neither sum
            // can overflow.
            case 10: v = INT_MIN + Byte(); break;
            case 11: v = INT_MAX - Byte(); break;
            case 12: v = static_cast<std::int32_t>(U32()) / 1000; break;  // years far from history
            default: v = static_cast<std::int32_t>(U32()); break;
        }
        // Arguments are noted as they are drawn, so a report lists them even when the call itself
        // throws.
        Record(std::to_string(v));
        return v;
    }

    bool Bool() {
        const bool v = Byte() & 1;
        Record(v ? "true" : "false");
        return v;
    }

    // Like Int, one byte chooses the kind, here by its low three bits: values that are not finite,
    // whole days, days with a time, raw bit patterns, the ends of the calendar and a few awkward
    // constants.
    double Real() {
        double v;
        switch (Byte() % 8) {
            case 0: v = std::numeric_limits<double>::quiet_NaN(); break;
            case 1: v = std::numeric_limits<double>::infinity(); break;
            case 2: v = -std::numeric_limits<double>::infinity(); break;
            case 3: v = static_cast<std::int32_t>(U32()); break;
            // The second term lies in 0 to just under 1, so it adds a time of day to a whole day
            // count.
            case 4: v = static_cast<std::int32_t>(U32()) + U32() / 4294967296.0; break;
            case 5: {
                // Any 64 bits are allowed, which reaches subnormal numbers, huge exponents and the
                // many forms of NaN. memcpy is the defined way to read them as a double.
                const std::uint64_t bits = std::uint64_t{U32()} << 32 | U32();
                std::memcpy(&v, &bits, sizeof v);
                break;
            }
            // Goes from 32 days before either end of the calendar to 31.75 days after it, in
            // quarter days, so both sides of each limit are tried.
            case 6: v = (Byte() & 1 ? MaxDateDays : MinDateDays) + static_cast<std::int8_t>(Byte()) / 4.0; break;
            default: {
                // 9.3e18 is just beyond the range of a signed 64-bit integer, 5e-324 is the
                // smallest positive double, and 0.9999999999999999 is the last value before a
                // whole day.
                static constexpr double kOdd[] = {1e300, -1e300, 9.3e18, -9.3e18, 5e-324, -0.0, 0.9999999999999999, 2.5};
                v = kOdd[Byte() % 8];
                break;
            }
        }
        char text[40];
        // Seventeen digits are enough to read back exactly the same double, so a reported call can
        // be repeated.
        std::snprintf(text, sizeof text, "%.17g", v);
        Record(text);
        return v;
    }

    // Only the first broken promise is kept, since later ones often follow from it. The entry runs
    // on after a failure, so code that depends on a condition must test it itself.
    void Expect(bool Condition, const std::string& What) {
        if (!Condition && broken_.empty()) broken_ = What;
    }
    bool Broken() const { return !broken_.empty(); }
    // Reads like a call, for instance "MonthDayCount(1, 13): 5 days". An empty text means that
    // nothing broke, which is also what CheckContract returns.
    std::string Report(const char* Name) const {
        return broken_.empty() ? std::string() : std::string(Name) + "(" + args_ + "): " + broken_;
    }

private:
    std::uint32_t U16() { return Byte() | std::uint32_t{Byte()} << 8; }
    std::uint32_t U32() { return U16() | U16() << 16; }
    void Record(const std::string& Arg) { args_ += (args_.empty() ? "" : ", ") + Arg; }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
    std::string args_;
    std::string broken_;
};

std::string S(long long V) { return std::to_string(V); }

// Takes long long so that any int, and bounds computed from it, compare without wrapping.
bool In(long long V, long long Lo, long long Hi) { return V >= Lo && V <= Hi; }

// The test for finite values is needed because infinity equals its own floor.
bool IsWhole(double V) { return std::isfinite(V) && V == std::floor(V); }

// An index in 0..Count-1, or -1 where the function may find no answer.
void ExpectIndex(TCall& c, int V, int Count, bool MayBeNone, const char* What) {
    // With a Count of 7, a result of 7 is reported as "weekday 7 outside 0..6". MayBeNone admits
    // -1 and no other negative number.
    c.Expect(In(V, 0, Count - 1) || (MayBeNone && V == -1),
             std::string(What) + " " + S(V) + " outside 0.." + S(Count - 1) + (MayBeNone ? " and not -1" : ""));
}

// A civil date the library's calendar has.
bool IsCalendarDate(int Y, int M, int D) { return In(M, 1, 12) && In(D, 1, MonthDayCount(Y, M)); }

// Check draws the arguments in a fixed order, calls the function and reports through the TCall. It
// keeps nothing between calls, so the same bytes always make the same check.
struct TFunction {
    const char* Name;
    std::function<void(TCall&)> Check;
};

// A text lookup: the empty text exactly for the indices outside the table.
TFunction Lookup(const char* Name, const std::string& (*F)(int), int First, int Last) {
    // The lambda copies the name, the function pointer and the bounds, because it lives on in the
    // table after Lookup has returned.
    return {Name, [=](TCall& c) {
                const int i = c.Int();
                const std::string& text = F(i);
                // One comparison covers both directions: with the range 0 to 59, index 59 must
                // have a text and index 60 must have none.
                c.Expect(text.empty() != In(i, First, Last),
                         In(i, First, Last) ? "empty text inside the table" : "a text outside the table");
            }};
}

// The sentinel that output parameters start from, to see whether they were written.
constexpr int kUnset = INT_MIN + 7;

// Built once, at the first use. The position of an entry is the value of the first byte that
// selects it, so new entries go at the end. A single byte can reach at most 256 of them.
const std::vector<TFunction>& Functions() {
    static const std::vector<TFunction> functions = {
        // --- Names.
        Lookup("GanZhiText", GanZhiText, 0, 59),
        Lookup("ShengXiaoText", ShengXiaoText, 0, 11),
        Lookup("XingZuoText", XingZuoText, 0, 11),
        Lookup("Xiu28Text", Xiu28Text, 0, 27),
        Lookup("Xiu28FullText", Xiu28FullText, 0, 27),
        Lookup("WuXingText", WuXingText, 0, 4),
        Lookup("JianText", JianText, 0, 11),
        Lookup("FuText", FuText, 0, 2),
        Lookup("JieQiText", JieQiText, 0, 23),
        Lookup("WeekdayText", WeekdayText, 0, 6),
        Lookup("LunarDayText", LunarDayText, 1, 30),
        {"BuildGanZhiTexts", [](TCall& c) {
             BuildGanZhiTexts();  // again: the same texts
             c.Expect(GanZhiText(0) == "甲子" && GanZhiText(59) == "癸亥", "texts changed by a rebuild");
         }},

        // --- Civil calendar.
        {"CalendarKindOf", [](TCall& c) {
             // Declarators are evaluated one after another, so the bytes go to y, then m, then d.
             // Drawing inside the call's argument list would leave that order to the compiler.
             const int y = c.Int(), m = c.Int(), d = c.Int();
             const auto kind = static_cast<int>(CalendarKindOf(y, m, d));
             c.Expect(In(kind, 0, 2), "kind " + S(kind));
             // Kind 0 must stand for exactly the ten dates from 5 to 14 October 1582, whatever
             // other numbers are drawn, impossible months included.
             c.Expect((kind == 0) == (y == 1582 && m == 10 && In(d, 5, 14)), "gap " + S(kind));
         }},
        {"IsCalendarLeapYear", [](TCall& c) {
             const int y = c.Int();
             // Must hold for every int, year 0 and the limits included, so both functions have to
             // share one leap year rule.
             c.Expect(MonthDayCount(y, 2) == (IsCalendarLeapYear(y) ? 29 : 28), "February disagrees");
         }},
        {"MonthDayCount", [](TCall& c) {
             const int y = c.Int(), m = c.Int();
             const int n = MonthDayCount(y, m);
             // Months outside 1 to 12 have 0 days. IsCalendarDate relies on this kind of answer to
             // stay false for them.
             c.Expect(In(m, 1, 12) ? In(n, 28, 31) : n == 0, S(n) + " days");
         }},
        {"CompareCalendarDate", [](TCall& c) {
             const int y1 = c.Int(), m1 = c.Int(), d1 = c.Int(), y2 = c.Int(), m2 = c.Int(), d2 = c.Int();
             const int r = CompareCalendarDate(y1, m1, d1, y2, m2, d2);
             c.Expect(In(r, -1, 1), "result " + S(r));
             // Swapping the two dates must turn the sign round. Years at both limits of int catch
             // a comparison made by subtraction, whose difference would not fit an int.
             c.Expect(CompareCalendarDate(y2, m2, d2, y1, m1, d1) == -r, "not antisymmetric");
             c.Expect((r == 0) == (y1 == y2 && m1 == m2 && d1 == d2), "equality disagrees");
         }},
        {"CompareLunarDate", [](TCall& c) {
             const int y1 = c.Int(), m1 = c.Int(), d1 = c.Int();
             const bool l1 = c.Bool();
             const int y2 = c.Int(), m2 = c.Int(), d2 = c.Int();
             const bool l2 = c.Bool();
             const int r = CompareLunarDate(y1, m1, d1, l1, y2, m2, d2, l2);
             c.Expect(In(r, -1, 1), "result " + S(r));
             c.Expect(CompareLunarDate(y2, m2, d2, l2, y1, m1, d1, l1) == -r, "not antisymmetric");
             // The leap flag is part of the date: month 4 and leap month 4 of the same year must
             // not compare as equal.
             c.Expect((r == 0) == (y1 == y2 && m1 == m2 && d1 == d2 && l1 == l2), "equality disagrees");
         }},
        {"DayOfYearOf", [](TCall& c) {
             const int y = c.Int(), m = c.Int(), d = c.Int();
             const int n = DayOfYearOf(y, m, d);
             // The function has already been called, so impossible dates still test that it gets
             // through without an exception; only its number is left unchecked.
             if (!IsCalendarDate(y, m, d)) return;
             c.Expect(In(n, 1, 366), "day of the year " + S(n));
             int mm = kUnset, dd = kUnset;
             // IsCalendarDate also accepts 5 to 14 October 1582, so the count within the year has
             // to number those days too and split back to them.
             c.Expect(MonthDayOfDayOfYear(n, y, mm, dd) && mm == m && dd == d, "does not split back");
         }},
        {"MonthDayOfDayOfYear", [](TCall& c) {
             const int n = c.Int(), y = c.Int();
             int m = kUnset, d = kUnset;
             if (MonthDayOfDayOfYear(n, y, m, d)) {
                 c.Expect(IsCalendarDate(y, m, d), "gave " + S(m) + "-" + S(d));
                 c.Expect(DayOfYearOf(y, m, d) == n, "does not count back");
             } else {
                 c.Expect(m == -1 && d == -1, "outputs not -1 on failure");
                 // Every year has at least 365 numbered days, so only 366, or a number outside the
                 // year, may be refused.
                 c.Expect(!In(n, 1, 365), "refused a day of the year");
             }
         }},
        {"CalendarDayNumber", [](TCall& c) {
             const int y = c.Int(), m = c.Int(), d = c.Int();
             // The check below leaves out the last day of a month, where d + 1 is no date, and 4
             // October 1582, where d + 1 is 5 and falls in the gap.
             const int n = CalendarDayNumber(y, m, d);
             // Consecutive days of the calendar have consecutive numbers (the 1582 gap has none).
             if (In(y, 1, 9999) && IsCalendarDate(y, m, d) && CalendarKindOf(y, m, d) != TCalendarKind::Gap &&
                 !(y == 1582 && m == 10 && d == 4) && d < MonthDayCount(y, m))
                 c.Expect(CalendarDayNumber(y, m, d + 1) == n + 1, "the next day is not the next number");
         }},
        {"StandardDayNumber", [](TCall& c) {
             const int y = c.Int(), m = c.Int(), d = c.Int();
             const int n = StandardDayNumber(y, m, d);
             // Gap dates get 0 here. For the other dates of the years 1 to 9999, the result must
             // stay exactly 2 below CalendarDayNumber.
             if (CalendarKindOf(y, m, d) == TCalendarKind::Gap) c.Expect(n == 0, "the gap numbered " + S(n));
             if (In(y, 1, 9999) && IsCalendarDate(y, m, d) && CalendarKindOf(y, m, d) != TCalendarKind::Gap)
                 c.Expect(n == CalendarDayNumber(y, m, d) - 2, "not the running number less 2");
         }},
        {"DateOfStandardDayNumber", [](TCall& c) {
             const int n = c.Int();
             int y = kUnset, m = kUnset, d = kUnset;
             if (DateOfStandardDayNumber(n, y, m, d)) {
                 // The lowest number with a date is -1. A success must also number back to n, so
                 // two numbers can never share a date.
                 c.Expect(n >= -1, "a date before year 1");
                 c.Expect(y >= 1 && IsCalendarDate(y, m, d) && StandardDayNumber(y, m, d) == n,
                          "gave " + S(y) + "-" + S(m) + "-" + S(d));
             } else {
                 // On failure this function leaves its outputs alone, while MonthDayOfDayOfYear
                 // sets them to -1. Callers may depend on either, so each entry checks its own
                 // form.
                 c.Expect(y == kUnset && m == kUnset && d == kUnset, "outputs written on failure");
             }
         }},
        {"WeekdayOf", [](TCall& c) {
             const int y = c.Int(), m = c.Int(), d = c.Int();
             // Even an impossible date must give 0 to 6 here; -1 is not accepted.
             ExpectIndex(c, WeekdayOf(y, m, d), 7, false, "weekday");
         }},
        {"WeekdayOfDateTime", [](TCall& c) { ExpectIndex(c, WeekdayOfDateTime(c.Real()), 7, false, "weekday"); }},

        // --- Solar terms.
        {"JieQiDayOfYear", [](TCall& c) {
             const int y = c.Int(), n = c.Int();
             // The term number is any int, not just a real term, and the formula must still give a
             // finite value.
             const long double v = JieQiDayOfYear(y, n);
             c.Expect(std::isfinite(v), "not finite");
         }},
        {"JieQiMoment", [](TCall& c) {
             const int y = c.Int(), i = c.Int();
             int m = kUnset, d = kUnset, h = kUnset, mi = kUnset;
             if (!JieQiMoment(y, i, m, d, h, mi)) {
                 // Together with the check after this block, success and failure are tied to the
                 // index: 0 to 23 must be answered for any year, everything else refused.
                 c.Expect(!In(i, 0, 23), "refused a term index");
                 c.Expect(m == kUnset && d == kUnset && h == kUnset && mi == kUnset, "outputs written on failure");
                 return;
             }
             c.Expect(In(i, 0, 23), "accepted a term index outside 0..23");
             // The month is checked for every year, the time only where the day count is below a
             // thousand million. That count is asked for with i + 1, because JieQiDayOfYear
             // numbers the terms one higher than JieQiMoment.
             c.Expect(In(m, 1, 12), "month " + S(m));
             // Where the instant is a day count of int, the time of day is a time of day
             // (far from history the instant drifts out of the year, and the day with it).
             if (std::fabs(JieQiDayOfYear(y, i + 1)) < 1e9L)
                 c.Expect(In(h, 0, 23) && In(mi, 0, 60), "time " + S(h) + ":" + S(mi));
         }},
        {"JieQiOfDay", [](TCall& c) {
             const int y = c.Int(), m = c.Int(), d = c.Int();
             ExpectIndex(c, JieQiOfDay(y, m, d), 24, true, "term");
         }},

        // --- Sexagenary cycles.
        {"CombineGanZhi", [](TCall& c) {
             const int g = c.Int(), z = c.Int();
             const int r = CombineGanZhi(g, z);
             ExpectIndex(c, r, 60, true, "Gan-Zhi");
             // Stem and branch advance together, so only numbers of equal parity ever meet: 4 and
             // 0 do, 0 and 1 do not. The range tests stand first, which keeps g - z from
             // overflowing.
             const bool pair = In(g, 0, 9) && In(z, 0, 11) && (g - z) % 2 == 0;
             c.Expect((r != -1) == pair, pair ? "refused a pair" : "combined no pair");
             // The two remainders fix the index, since 10 and 12 first come round together at 60:
             // stem 4 with branch 0 can only be 24.
             if (r != -1) c.Expect(r % 10 == g && r % 12 == z, "not the pair's index");
         }},
        {"SplitGanZhi", [](TCall& c) {
             const int i = c.Int();
             int g = kUnset, z = kUnset;
             if (SplitGanZhi(i, g, z)) {
                 c.Expect(In(i, 0, 59), "split an index outside 0..59");
                 // Splitting and combining must undo each other, so an error in one function shows
                 // up against the other.
                 c.Expect(In(g, 0, 9) && In(z, 0, 11) && CombineGanZhi(g, z) == i, "not the index's pair");
             } else {
                 c.Expect(!In(i, 0, 59), "refused an index");
                 c.Expect(g == -1 && z == -1, "outputs not -1 on failure");
             }
         }},
        {"GanZhiOfYear", [](TCall& c) {
             const int y = c.Int();
             const int r = GanZhiOfYear(y);
             ExpectIndex(c, r, 60, false, "Gan-Zhi");
             // The cycle of 60 holds the cycle of 12 five times, so the remainder by 12 is the
             // year's branch.
             c.Expect(r % 12 == ZhiOfYear(y), "branch disagrees with ZhiOfYear");
         }},
        {"ZhiOfYear", [](TCall& c) { ExpectIndex(c, ZhiOfYear(c.Int()), 12, false, "branch"); }},
        {"ShengXiaoOfYear", [](TCall& c) {
             const int y = c.Int();
             ExpectIndex(c, ShengXiaoOfYear(y), 12, false, "animal");
         }},
        {"DayGanZhiOf", [](TCall& c) {
             const int y = c.Int(), m = c.Int(), d = c.Int();
             ExpectIndex(c, DayGanZhiOf(y, m, d), 60, false, "Gan-Zhi");
         }},
        {"YearGanZhiOf", [](TCall& c) {
             const int y = c.Int(), m = c.Int(), d = c.Int();
             ExpectIndex(c, YearGanZhiOf(y, m, d), 60, false, "Gan-Zhi");
         }},
        {"SolarMonthOf", [](TCall& c) {
             const int y = c.Int(), m = c.Int(), d = c.Int();
             // SolarMonthOf changes year and month in place, so it works on copies and the drawn
             // values stay for the comparison.
             int sy = y, sm = m;
             SolarMonthOf(sy, sm, d);
             c.Expect(In(sm, 1, 12), "solar month " + S(sm));
             // The year before 1 is -1, as there is no year 0. The subtraction is unsigned so that
             // INT_MIN wraps instead of overflowing.
             const int previous = y == 1 ? -1 : static_cast<int>(static_cast<std::uint32_t>(y) - 1u);
             c.Expect(sy == y || sy == previous, "solar year " + S(sy));
         }},
        {"MonthGanZhiOf", [](TCall& c) {
             const int y = c.Int(), m = c.Int(), d = c.Int();
             ExpectIndex(c, MonthGanZhiOf(y, m, d), 60, false, "Gan-Zhi");
         }},
        {"HourGanZhiOf", [](TCall& c) {
             const int y = c.Int(), m = c.Int(), d = c.Int(), h = c.Int();
             // Only a negative hour may go without an answer; 24 or INT_MAX must still give an
             // index.
             ExpectIndex(c, HourGanZhiOf(y, m, d, h), 60, h < 0, "Gan-Zhi");
         }},

        // --- Day signs.
        {"XingZuoOf", [](TCall& c) {
             const int m = c.Int(), d = c.Int();
             ExpectIndex(c, XingZuoOf(m, d), 12, false, "sign");
         }},
        {"Xiu28Of", [](TCall& c) {
             const int y = c.Int(), m = c.Int(), d = c.Int();
             ExpectIndex(c, Xiu28Of(y, m, d), 28, false, "mansion");
         }},
        {"NaYinOfGanZhi", [](TCall& c) {
             const int g = c.Int(), z = c.Int();
             const int r = NaYinOfGanZhi(g, z);
             ExpectIndex(c, r, 5, true, "element");
             // The same rule for a pair as in CombineGanZhi: the element exists for exactly the
             // sixty valid combinations.
             const bool pair = In(g, 0, 9) && In(z, 0, 11) && (g - z) % 2 == 0;
             c.Expect((r != -1) == pair, pair ? "no element for a Gan-Zhi" : "an element for no Gan-Zhi");
         }},
        {"DayNaYinOf", [](TCall& c) {
             const int y = c.Int(), m = c.Int(), d = c.Int();
             ExpectIndex(c, DayNaYinOf(y, m, d), 5, false, "element");
         }},
        {"DayJianOf", [](TCall& c) {
             const int y = c.Int(), m = c.Int(), d = c.Int();
             // This sign may be missing, so -1 passes, unlike for the other signs of a day above.
             ExpectIndex(c, DayJianOf(y, m, d), 12, true, "officer");
         }},
        {"TaiShenTextOf", [](TCall& c) {
             const int y = c.Int(), m = c.Int(), d = c.Int();
             std::string text = "stale";
             // The old content shows whether the text was written. If it were merely added to, the
             // comparison with the returning form would fail.
             TaiShenTextOf(y, m, d, text);
             c.Expect(!text.empty() && text != "stale", "no text");
             c.Expect(TaiShenTextOf(y, m, d) == text, "the two forms disagree");
         }},

        // --- Seasonal periods.
        {"ShuJiuOf", [](TCall& c) {
             const int y = c.Int(), m = c.Int(), d = c.Int();
             int nine = kUnset, day = kUnset;
             if (ShuJiuOf(y, m, d, nine, day))
                 c.Expect(In(nine, 1, 9) && In(day, 1, 9), "nine " + S(nine) + " day " + S(day));
             else
                 c.Expect(nine == -1 && day == -1, "outputs not -1 on failure");
         }},
        {"SanFuOf", [](TCall& c) {
             const int y = c.Int(), m = c.Int(), d = c.Int();
             int fu = kUnset, day = kUnset;
             // The middle period, 1, may run to day 20; the first and the last end at day 10.
             if (SanFuOf(y, m, d, fu, day))
                 c.Expect(In(fu, 0, 2) && In(day, 1, fu == 1 ? 20 : 10), "Fu " + S(fu) + " day " + S(day));
             else
                 c.Expect(fu == -1 && day == -1, "outputs not -1 on failure");
         }},
        {"RuMeiOf", [](TCall& c) {
             const int y = c.Int();
             int m = kUnset, d = kUnset;
             const bool found = RuMeiOf(y, m, d);
             // A real date passes with either return value. The pair -1 and -1 passes only when
             // the function returned false.
             c.Expect(IsCalendarDate(y, m, d) || (!found && m == -1 && d == -1), "gave " + S(m) + "-" + S(d));
         }},
        {"ChuMeiOf", [](TCall& c) {
             const int y = c.Int();
             int m = kUnset, d = kUnset;
             const bool found = ChuMeiOf(y, m, d);
             c.Expect(IsCalendarDate(y, m, d) || (!found && m == -1 && d == -1), "gave " + S(m) + "-" + S(d));
         }},

        // --- New moon.
        {"FractionOf", [](TCall& c) {
             const double x = c.Real();
             const double r = FractionOf(x);
             // The result is checked for positive finite numbers only. For the others the call
             // just has to return without an exception.
             if (std::isfinite(x) && x > 0) c.Expect(r >= 0 && r < 1, "fraction " + std::to_string(r));
         }},
        {"FractionModulo", [](TCall& c) {
             const double x = c.Real(), m = c.Real();
             // No promise is checked about the value. The entry makes sure that zero, infinite and
             // NaN arguments raise no exception.
             FractionModulo(x, m);
         }},
        {"LunationAngle", [](TCall& c) {
             const double k = c.Real(), T = c.Real(), rate = c.Real(), c0 = c.Real(), c2 = c.Real(), c3 = c.Real();
             LunationAngle(k, T, rate, c0, c2, c3);
         }},
        {"LunarDayOf", [](TCall& c) {
             const int y = c.Int(), m = c.Int(), d = c.Int();
             // Starts at -7 because -1 is a valid answer for the moment and could not show that it
             // was written.
             double moment = -7;
             const double day = LunarDayOf(y, m, d, moment);
             c.Expect(day == -1 || (IsWhole(day) && day >= 1 && day <= 30), "lunar day " + std::to_string(day));
             c.Expect(std::isfinite(moment) && moment != -7, "moment " + std::to_string(moment));
             // On real dates the moment is a fraction of the day or -1. Elsewhere it only has to
             // be finite, as checked above.
             if (In(y, 1, 9999) && IsCalendarDate(y, m, d))
                 c.Expect(moment == -1 || (moment >= 0 && moment < 1), "moment " + std::to_string(moment));
         }},

        // --- Lunar dates.
        {"LeapMonthOf", [](TCall& c) {
             const int y = c.Int();
             const int r = LeapMonthOf(y);
             // 0 means a year without a leap month, -1 a year the table does not have. Year 0
             // counts as such although it lies between the limits.
             c.Expect(In(y, -849, 2100) && y != 0 ? In(r, 0, 12) : r == -1, "leap month " + S(r));
         }},
        {"LeapMonthOrZero", [](TCall& c) {
             const int y = c.Int();
             const int r = LeapMonthOrZero(y);
             // Differs from LeapMonthOf only where that gives -1: there the answer must be 0, so
             // callers can calculate with it.
             c.Expect(In(r, 0, 12) && (r == 0 || r == LeapMonthOf(y)), "leap month " + S(r));
         }},
        {"LeapMonthCountOf", [](TCall& c) {
             const int y = c.Int();
             const int r = LeapMonthCountOf(y);
             // The count for 2100 is the ceiling for every int, so years before and after the
             // table have to stay within it as well.
             c.Expect(In(r, 0, LeapMonthCountOf(2100)), "count " + S(r));
         }},
        {"LunarMonthOf", [](TCall& c) {
             const int y = c.Int(), m = c.Int(), d = c.Int();
             const double r = LunarMonthOf(y, m, d);
             c.Expect(IsWhole(r), "month " + std::to_string(r));
             // 0 where the day has no lunar month: outside the table, the ten days
             // of 1582, arguments far from any date.
             c.Expect(std::fabs(r) <= 12, "month " + std::to_string(r));
             // Table years and real dates must have a month. The check above leaves the sign open
             // and bounds only the size.
             if (In(y, -849, 2100) && IsCivilDate({y, m, d})) c.Expect(r != 0, "no month for a day of the table");
         }},
        {"LunarMonthDayOf", [](TCall& c) {
             const int y = c.Int(), m = c.Int(), d = c.Int();
             int lm = kUnset, ld = kUnset;
             // A bool has no spare value for "unset", so it starts as true, and a failed call has
             // to leave it true.
             bool leap = true;
             if (LunarMonthDayOf(y, m, d, lm, ld, leap)) {
                 c.Expect(In(y, -849, 2100), "converted a year outside the table");
                 c.Expect(In(lm, 1, 12) && In(ld, 1, 30), "gave " + S(lm) + "/" + S(ld));
             } else {
                 c.Expect(!In(y, -849, 2100) || !IsCivilDate({y, m, d}), "refused a date of the table");
                 c.Expect(lm == kUnset && ld == kUnset && leap, "outputs written on failure");
             }
         }},
        {"LunarDateOf", [](TCall& c) {
             const int y = c.Int(), m = c.Int(), d = c.Int();
             int ly = kUnset, lm = kUnset, ld = kUnset;
             bool leap = true;
             if (LunarDateOf(y, m, d, ly, lm, ld, leap)) {
                 c.Expect(In(y, -849, 2100), "converted a year outside the table");
                 // The formula puts the days of a year 0 in 1 BC.
                 const int civil = y == 0 ? -1 : y;
                 // Days before the lunar new year belong to the year before: 2 February 2024 is
                 // still in lunar 2023. PreviousYear and NextYear are used instead of y - 1 and y
                 // + 1 because the count of years has no 0.
                 c.Expect(ly == civil || ly == PreviousYear(civil) || ly == NextYear(civil), "lunar year " + S(ly));
                 c.Expect(In(lm, 1, 12) && In(ld, 1, 30), "gave " + S(lm) + "/" + S(ld));
                 // A date may be marked as leap only when its lunar year has a leap month and it
                 // is that very month.
                 c.Expect(!leap || LeapMonthOf(ly) == lm, "a leap month of no year");
                 // Year 0 is left out because its days are given as those of year -1 and could not
                 // come back as year 0.
                 if (y != 0 && IsCivilDate({y, m, d})) {
                     int cy = kUnset, cm = kUnset, cd = kUnset;
                     c.Expect(DateOfLunarDate(ly, lm, ld, leap, cy, cm, cd) && cy == y && cm == m && cd == d,
                              "a lunar date that does not come back");
                 }
             } else {
                 c.Expect(!In(y, -849, 2100) || !IsCivilDate({y, m, d}), "refused a date of the table");
                 c.Expect(ly == kUnset && lm == kUnset && ld == kUnset && leap, "outputs written on failure");
             }
         }},
        {"DateOfLunarDate", [](TCall& c) {
             const int ly = c.Int(), lm = c.Int(), ld = c.Int();
             const bool leap = c.Bool();
             int y = kUnset, m = kUnset, d = kUnset;
             if (DateOfLunarDate(ly, lm, ld, leap, y, m, d)) {
                 c.Expect(In(y, -849, 2100) && IsCivilDate({y, m, d}), "gave " + S(y) + "-" + S(m) + "-" + S(d));
                 int cy = kUnset, cm = kUnset, cd = kUnset;
                 // Starts as the opposite of the expected flag, so a conversion that forgets to
                 // write it fails the comparison.
                 bool cl = !leap;
                 c.Expect(LunarDateOf(y, m, d, cy, cm, cd, cl) && cy == ly && cm == lm && cd == ld && cl == leap,
                          "the date found is another lunar date");
             } else {
                 // A refusal is not questioned here; the entry for LunarDateOf covers that, by
                 // requiring each lunar date it gives to convert back.
                 c.Expect(y == kUnset && m == kUnset && d == kUnset, "outputs written on failure");
             }
         }},

        // --- The platform's date and number services, which the window feeds
        // with what the user types.
        {"EncodeDate", [](TCall& c) {
             const int y = c.Int(), m = c.Int(), d = c.Int();
             // Decided before the call and used on both paths: a valid date must be built, an
             // invalid one must throw EDateError. Any other exception passes through and is
             // reported by CheckContract.
             const bool valid = IsValidDate(y, m, d);
             try {
                 const TDate day = EncodeDate(y, m, d);
                 c.Expect(valid, "built a date that does not exist");
                 c.Expect(day >= MinDateDays && day <= MaxDateDays, "day " + std::to_string(day));
                 int yy = kUnset, mm = kUnset, dd = kUnset;
                 c.Expect(DecodeDate(day, yy, mm, dd) && yy == y && mm == m && dd == d, "does not split back");
                 TDate again = -1;
                 // The form without exceptions must give the very same day. It starts from -1, so
                 // a success that writes nothing is noticed unless the day itself is -1.
                 c.Expect(TryEncodeDate(y, m, d, again) && again == day, "TryEncodeDate disagrees");
             } catch (const EDateError&) {
                 c.Expect(!valid, "refused a date that exists");
             }
         }},
        {"DecodeDate", [](TCall& c) {
             const double moment = c.Real();
             int y = kUnset, m = kUnset, d = kUnset;
             if (DecodeDate(moment, y, m, d))
                 c.Expect(IsValidDate(y, m, d), "gave " + S(y) + "-" + S(m) + "-" + S(d));
             else
                 c.Expect(y == 0 && m == 0 && d == 0, "outputs not 0 on failure");
         }},
        {"EncodeTime", [](TCall& c) {
             const int h = c.Int(), n = c.Int(), s = c.Int(), ms = c.Int();
             const bool valid = In(h, 0, 23) && In(n, 0, 59) && In(s, 0, 59) && In(ms, 0, 999);
             try {
                 const TDateTime t = EncodeTime(h, n, s, ms);
                 // A time is a fraction of a day, so even 23:59:59.999 must stay below 1 and not
                 // become the next day.
                 c.Expect(valid && t >= 0 && t < 1, "time " + std::to_string(t));
             } catch (const EDateError&) {
                 c.Expect(!valid, "refused a time that exists");
             }
         }},
        {"DecodeTime", [](TCall& c) {
             int h = kUnset, n = kUnset, s = kUnset, ms = kUnset;
             // Nothing is returned to signal failure, so NaN and infinity must give a proper time
             // of day too. Rounding must not produce second 60 or hour 24 either.
             DecodeTime(c.Real(), h, n, s, ms);
             c.Expect(In(h, 0, 23) && In(n, 0, 59) && In(s, 0, 59) && In(ms, 0, 999),
                      "time " + S(h) + ":" + S(n) + ":" + S(s) + "." + S(ms));
         }},
        {"DayOfWeek", [](TCall& c) {
             const int w = DayOfWeek(c.Real());
             // Counts from 1 to 7, while WeekdayOfDateTime counts from 0 to 6; the two must not be
             // mixed up.
             c.Expect(In(w, 1, 7), "weekday " + S(w));
         }},
        {"IncMonth", [](TCall& c) {
             const double moment = c.Real();
             const int months = c.Int();
             // Throwing EDateError is an accepted answer for a moment or a shift that leaves the
             // calendar. A returned moment, however, has to be one that DecodeDate can split.
             try {
                 int y, m, d;
                 c.Expect(DecodeDate(IncMonth(moment, months), y, m, d), "moved out of the calendar");
             } catch (const EDateError&) {
             }
         }},
        {"FormatDateTime", [](TCall& c) {
             const double moment = c.Real();
             const std::string text = FormatDateTime("dd-mmmm-yyyy (dddd) ddd mm m hh:nn:ss (h am/pm)", moment);
             // Holds for moments that are no date as well, so callers can show the result without
             // a check of their own.
             c.Expect(!text.empty(), "no text");
         }},
        {"IntToStr", [](TCall& c) {
             const int v = c.Int();
             int back = kUnset;
             c.Expect(TryStrToInt(IntToStr(v), back) && back == v, "does not read back");
             // Adding a "0" multiplies by ten: 214748364 gives 2147483640, which fits an int,
             // while 214748365 gives 2147483650, which does not and must return the default 7. The
             // range test also keeps v * 10 from overflowing.
             c.Expect(StrToIntDef(IntToStr(v) + "0", 7) == (v >= -214748364 && v <= 214748364 ? v * 10 : 7),
                      "ten times the number read wrongly");
         }},

        // --- Added later; kept last so that the seeds' first bytes keep their functions.
        Lookup("FestivalText", FestivalText, 0, FestivalCount - 1),
        {"LunarMonthText", [](TCall& c) {
             const int m = c.Int();
             const bool leap = c.Bool();
             const std::string& text = LunarMonthText(m, leap);
             c.Expect(text.empty() != In(m, 1, 12), In(m, 1, 12) ? "no name for a month" : "a name for no month");
             // The character 閏 at the start is all that tells a leap month's name from the
             // ordinary one, so it must be there exactly when the flag is set.
             c.Expect(text.empty() || (text.rfind("閏", 0) == 0) == leap, "閏 disagrees with the leap flag");
         }},
        {"LunarYearText", [](TCall& c) {
             const std::string text = LunarYearText(c.Int());
             // 年 takes three bytes in UTF-8. The size must be more than that, so a bare 年 without
             // a year's name fails.
             c.Expect(text.size() > 3 && text.substr(text.size() - 3) == "年", "not a year's name: " + text);
         }},
        {"FestivalsOf", [](TCall& c) {
             const int y = c.Int(), m = c.Int(), d = c.Int();
             const std::vector<std::string> festivals = FestivalsOf(y, m, d);
             int ly, lm, ld;
             bool leap;
             const bool lunar = LunarDateOf(y, m, d, ly, lm, ld, leap);
             // Starts below index 0 so that the first festival of the table can pass. The indices
             // must then rise strictly, which rules out repeats and fixes which festival comes
             // first.
             int last = -1;
             for (const std::string& f : festivals) {
                 int i = 0;
                 while (i < FestivalCount && FestivalTexts[static_cast<std::size_t>(i)] != f) ++i;
                 c.Expect(i > last, "not a festival, or out of the table's order: " + f);
                 // The first fourteen entries of the table depend on the lunar date; those from
                 // index 14 on may fall on days without one.
                 c.Expect(lunar || i >= 14, "a lunar festival on a day without a lunar date: " + f);
                 last = i;
             }
         }},
        {"DayCellText", [](TCall& c) {
             const int y = c.Int(), m = c.Int(), d = c.Int();
             const bool ganZhi = c.Bool();
             bool term = false;
             const std::string& text = DayCellText(y, m, d, ganZhi, &term);
             c.Expect(term == (JieQiOfDay(y, m, d) >= 0), "the term flag disagrees");
             // A solar term goes before other cell text, whichever mode the drawn flag chooses.
             c.Expect(!term || text == JieQiText(JieQiOfDay(y, m, d)), "a term day without its term");
             // Twelve bytes are four characters of three bytes each, or eight columns on a
             // terminal, as 閏十一月 needs.
             c.Expect(text.size() <= 4 * 3, "longer than a cell holds: " + text);
         }},
        {"DayDescriptionLines", [](TCall& c) {
             const int y = c.Int(), m = c.Int(), d = c.Int();
             const std::vector<std::string> lines = DayDescriptionLines(y, m, d);
             c.Expect(lines.size() >= 2 && lines.size() <= 6, S(static_cast<long long>(lines.size())) + " lines");
             for (const std::string& line : lines) c.Expect(!line.empty(), "an empty line");
             // Joining n lines takes n - 1 separators, so with "|" the text is longer by that many
             // bytes: three lines make a difference of 2.
             c.Expect(DayDescription(y, m, d, "|").size() ==
                          DayDescription(y, m, d, "").size() + lines.size() - 1,
                      "the joined form disagrees");
         }},
        {"NextDayOf", [](TCall& c) {
             const int y = c.Int(), m = c.Int(), d = c.Int();
             // NextDayOf steps its arguments in place; the copies leave the starting day for the
             // comparisons.
             int ny = y, nm = m, nd = d;
             NextDayOf(ny, nm, nd);
             if (!IsCalendarDate(y, m, d)) return;  // no date: what its arithmetic gives
             // Stepping on must not land in year 0 unless it started there, so the day after the
             // end of year -1 belongs to year 1.
             c.Expect(IsCalendarDate(ny, nm, nd) && (ny != 0 || y == 0), "gave " + S(ny) + "-" + S(nm) + "-" + S(nd));
             // The running day number goes on by one, across 1582 too.
             if (In(y, 1, 9998) && CalendarKindOf(y, m, d) != TCalendarKind::Gap)
                 c.Expect(CalendarDayNumber(ny, nm, nd) == CalendarDayNumber(y, m, d) + 1, "not the next day");
         }},
        {"TermTimeText", [](TCall& c) {
             const int h = c.Int(), mi = c.Int();
             const std::string text = TermTimeText({1, 1, h, mi});
             // Hour 24 and minute 60 are written out as they are, not carried over. Outside these
             // ranges the text is left unchecked.
             if (In(h, 0, 24) && In(mi, 0, 60))
                 c.Expect(text == (h < 10 ? "0" : "") + S(h) + ":" + (mi < 10 ? "0" : "") + S(mi), "time " + text);
         }},
        {"CivilDateOf", [](TCall& c) {
             const int n = c.Int();
             const TCivilDate d = CivilDateOf(n);
             // The empty date stands for "no day" and is accepted only below -1, the number where
             // the calendar begins.
             if (d == TCivilDate{}) return c.Expect(n < -1, "no day for " + S(n));
             c.Expect(IsCivilDate(d) && DayNumberOf(d) == n, "not the day of " + S(n));
             // INT_MAX is tested first, because n + 1 would overflow there.
             c.Expect(n == INT_MAX || NextDay(d) == CivilDateOf(n + 1), "the next number is not the next day");
         }},
        {"DaysAfter", [](TCall& c) {
             const TCivilDate d{c.Int(), c.Int(), c.Int()};
             const int k = c.Int();
             const TCivilDate a = DaysAfter(d, k);
             // No answer is accepted for any start and distance; only a date that was given is
             // checked further.
             if (a == TCivilDate{}) return;
             // The way back is checked up to year 5000000, about 1826 million days, which still
             // fits an int. INT_MIN is left out because -k would overflow.
             c.Expect(IsCivilDate(a), "not a day");
             // Back again, where the day count of Date does not wrap.
             if (IsCivilDate(d) && In(d.Year, 1, 5000000) && k != INT_MIN)
                 c.Expect(DaysAfter(a, -k) == d, "not back to the day");
         }},
        {"IsoDateText", [](TCall& c) {
             const TCivilDate d{c.Int(), c.Int(), c.Int()};
             const std::string text = IsoDateText(d);
             // The size is tested first, so the cuts at 0, 5 and 8 lie inside the text. The year
             // keeps four digits: year 33 begins with "0033".
             if (IsCivilDate(d) && In(d.Year, 1, 9999))
                 c.Expect(text.size() == 10 && std::stoi(text.substr(0, 4)) == d.Year &&
                              std::stoi(text.substr(5, 2)) == d.Month && std::stoi(text.substr(8, 2)) == d.Day,
                          "not the date: " + text);
         }},
        {"FestivalOfTerm", [](TCall& c) {
             // Inside braces the draws run from left to right, so the bytes fill year, month and
             // day in that order.
             const TDayFacts f = DayFactsOf({c.Int(), c.Int(), c.Int()});
             if (const std::optional<TFestival> festival = FestivalOfTerm(f))
                 c.Expect(f.Term && f.Festivals.Has(*festival), "a festival the day does not have");
         }},
        {"DayFactsOf", [](TCall& c) {
             const TCivilDate d{c.Int(), c.Int(), c.Int()};
             const TDayFacts f = DayFactsOf(d, TFactsDetail::Report);
             const bool civil = IsCivilDate(d);
             // Something that is no day must give empty facts with weekday -1, so a caller can
             // tell it from a day that merely has no term or festival.
             c.Expect(civil || (!f.Lunar && !f.Term && f.Weekday == -1 && f.Festivals.Empty()), "facts of no day");
             if (civil) {
                 c.Expect(f.Weekday == WeekdayOf(d.Year, d.Month, d.Day), "another weekday");
                 c.Expect(f.Term.has_value() == (JieQiOfDay(d.Year, d.Month, d.Day) >= 0), "another term");
                 // Lunar facts may be missing on a real day, as the lunar table does not cover
                 // every year. When present they must be in range.
                 c.Expect(!f.Lunar || (In(f.Lunar->Month, 1, 12) && In(f.Lunar->Day, 1, 30)), "no lunar date");
             }
             const std::string& cell = *CellTextOf(f, c.Bool() ? TCellMode::GanZhi : TCellMode::Lunar).Text;
             c.Expect(cell.size() <= 4 * 3, "longer than a cell holds: " + cell);
             const TLocaleNames english = EnglishLocaleNames();
             // The mask turns any int into options 0 to 31, so every combination of the five bits
             // can come up. The names are passed in as English ones.
             const std::vector<std::string> report =
                 DateReportLines(f, c.Int() & 31, {english.LongMonthNames, english.LongDayNames});
             c.Expect(report.empty() != civil, civil ? "no report of a day" : "a report of no day");
         }},
        {"CivilDateOfLunar", [](TCall& c) {
             const TLunarDate l{c.Int(), c.Int(), c.Int(), c.Bool()};
             const std::optional<TCivilDate> d = CivilDateOfLunar(l);
             // Converting back must give the same lunar date with its leap flag. That no day was
             // found is accepted without a check.
             if (d) c.Expect(LunarDateOf(*d) == l, "a day of another lunar date");
         }},
        {"MoonPhasesOf", [](TCall& c) {
             const int y = c.Int(), offset = c.Int();
             const std::vector<TMoonPhaseTime> phases = MoonPhasesOf(y, offset);
             // The offset is any int, so this must hold however far it shifts the times.
             c.Expect(In(y, -849, 2100) || phases.empty(), "phases outside the lunar table");
             c.Expect(phases.size() <= 28, S(static_cast<long long>(phases.size())) + " phases in a year");
             for (std::size_t i = 0; i < phases.size(); ++i) {
                 const TMoonPhaseTime& p = phases[i];
                 c.Expect(p.Date.Year == y && IsCivilDate(p.Date), "a day of another year or none");
                 c.Expect(In(p.Hour, 0, 23) && In(p.Minute, 0, 59) && In(p.Second, 0, 59), "no time of day");
                 // Neighbours must differ in phase and lie on different, rising days, so the list
                 // never has two phases on one day.
                 if (i > 0) c.Expect(p.Phase != phases[i - 1].Phase && phases[i - 1].Date < p.Date, "out of order");
             }
         }},
        {"MoonPhaseOfDay", [](TCall& c) {
             const TCivilDate d{c.Int(), c.Int(), c.Int()};
             const std::optional<TMoonPhaseTime> p = MoonPhaseOfDay(d, c.Int());
             // A day without a phase is an ordinary answer. A phase that is given must carry the
             // date asked for, after the offset is applied.
             if (p) c.Expect(p->Date == d && In(p->Hour, 0, 23) && In(p->Minute, 0, 59) && In(p->Second, 0, 59),
                             "a phase of another day");
         }},
    };
    return functions;
}

}  // namespace

int ContractFunctionCount() { return static_cast<int>(Functions().size()); }

// at throws std::out_of_range for a number outside the table. A negative one becomes a huge index
// in the cast and is caught the same way.
const char* ContractFunctionName(int Function) { return Functions().at(static_cast<std::size_t>(Function)).Name; }

std::string CheckContract(const std::uint8_t* Data, std::size_t Size) {
    // Without a first byte there is no function to choose, so an empty input counts as passed.
    if (Size == 0) return {};
    // The remainder makes every byte select an entry. Bytes below the size of the table select the
    // entry at their own position.
    const TFunction& f = Functions()[Data[0] % Functions().size()];
    TCall call(Data + 1, Size - 1);
    try {
        f.Check(call);
    } catch (const std::exception& e) {
        // An exception that leaves the entry is a broken promise. If an earlier one was already
        // recorded, that one stays in the report.
        call.Expect(false, std::string("threw: ") + e.what());
    } catch (...) {
        call.Expect(false, "threw something");
    }
    return call.Report(f.Name);
}
