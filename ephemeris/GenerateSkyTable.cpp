// yuelin-sky-table: writes the calendar's table of instants from the theory
// of Sky.h, and lists the instants the built calendar library holds, for the
// tools that measure them against other ephemerides.
//
//   yuelin-sky-table generate calendar/SkyTableData.cpp   # some minutes on two cores
//   yuelin-sky-table list 1645 2100
//
// `list` prints one line per instant of the series years FIRST..LAST (terms)
// and per new and full moon of those years: the kind (term, new, full), its
// number in the table, its Julian Day (UT) and the Delta T it was computed with.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "calendar/SkyTable.h"
#include "ephemeris/Sky.h"

namespace {

// The first lunation of a civil year's new-moon scan, as the calendar counts it.
std::int64_t ScanLunation(int Year) { return static_cast<std::int64_t>(std::floor((Year - 1900) * 12.3685L)); }

struct TSeries {
    std::string Name;
    std::int64_t First = 0;
    std::int32_t Count = 0, Period = 0, KnotShift = 0;
    std::vector<std::int64_t> Knots;
    std::vector<std::uint16_t> Low;
    std::vector<std::uint8_t> High;  // empty when every offset fits 16 bits
    std::int64_t LargestOffset = 0;
};

// The theory's instants of Count numbers from First; kept in the folder that
// YUELIN_SKY_CACHE names, if set, for a rerun that changes only the format.
std::vector<double> Instants(const std::string& Name, std::int64_t First, std::int32_t Count,
                             double (*Instant)(std::int64_t)) {
    const char* cache = std::getenv("YUELIN_SKY_CACHE");
    const std::string path = cache ? std::string(cache) + "/" + Name + ".raw" : std::string();
    std::vector<double> values(static_cast<std::size_t>(Count));
    if (cache) {
        std::ifstream in(path, std::ios::binary);
        if (in.read(reinterpret_cast<char*>(values.data()), static_cast<std::streamsize>(Count * sizeof(double))))
            return values;
    }
    values = sky::ComputeInParallel(First, Count, Instant);
    if (cache)
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(values.data()), static_cast<std::streamsize>(Count * sizeof(double)));
    return values;
}

// The mean new (full) moon of a phase in UT seconds: the mean lunation of the
// Meeus series, the Delta T of its year. The moon's periodic terms move the
// true one up to 14 hours from it.
double MeanPhase(std::int64_t Phase) {
    const double k = static_cast<double>((Phase >> 1) - 1237) + static_cast<double>(Phase & 1) / 2;
    const double T = k / 1236.85;
    const double jde = 2451550.09766 + 29.530588861 * k + T * T * (0.00015437 + T * (-0.00000015 + T * 0.00000000073));
    return (jde - sky::DeltaT(sky::YearOfJd(jde)) / 86400.0 - sky::kSdnEpochJd) * 86400.0;
}

// The instants of Count numbers from First, as knots every 2^KnotShift rows
// and offsets from the line between them. The knots are the theory's own
// instants (Knot null: for the terms, whose periodic part is small and the
// same for a column year after year) or a mean model's.
TSeries Fit(const std::string& Name, std::int64_t First, std::int32_t Count, std::int32_t Period,
            std::int32_t KnotShift, double (*Instant)(std::int64_t), double (*Knot)(std::int64_t)) {
    TSeries s;
    s.Name = Name;
    s.First = First;
    s.Count = Count;
    s.Period = Period;
    s.KnotShift = KnotShift;
    std::fprintf(stderr, "%s: %d instants...\n", Name.c_str(), Count);
    const std::vector<double> values = Instants(Name, First, Count, Instant);
    const std::int64_t rows = Count / Period;
    const std::int64_t knots = ((rows - 1) >> KnotShift) + 2;
    const std::vector<double> knotValues = sky::ComputeInParallel(0, knots * Period, [&](std::int64_t i) {
        const std::int64_t number = First + ((i / Period) << KnotShift) * Period + i % Period;
        if (Knot) return Knot(number);
        return number - First < Count ? values[static_cast<std::size_t>(number - First)] : Instant(number);
    });
    for (double v : knotValues) s.Knots.push_back(sky::RoundedSecond(v));

    // The line alone: the library's own reading with every offset 0.
    const std::vector<std::uint16_t> zeros(static_cast<std::size_t>(Count), 0);
    const cal::TInstantSeries line{First, Count, Period, KnotShift, s.Knots.data(), zeros.data(), nullptr};
    std::vector<std::int64_t> offsets(static_cast<std::size_t>(Count));
    for (std::int64_t i = 0; i < Count; ++i) {
        offsets[i] = sky::RoundedSecond(values[i]) - line.At(First + i);
        s.LargestOffset = std::max<std::int64_t>(s.LargestOffset, offsets[i] < 0 ? -offsets[i] : offsets[i]);
    }
    if (s.LargestOffset >= 65536) {
        std::fprintf(stderr, "%s: an offset of %lld s does not fit 17 bits\n", Name.c_str(),
                     static_cast<long long>(s.LargestOffset));
        std::exit(1);
    }
    const bool wide = s.LargestOffset >= 32768;
    if (wide) s.High.assign(static_cast<std::size_t>((Count + 7) / 8), 0);
    for (std::int64_t i = 0; i < Count; ++i) {
        const std::uint32_t bits = static_cast<std::uint32_t>(offsets[i]) & 0x1FFFF;
        s.Low.push_back(static_cast<std::uint16_t>(bits & 0xFFFF));
        if (wide && (bits >> 16)) s.High[i >> 3] |= static_cast<std::uint8_t>(1u << (i & 7));
    }
    // Read back as the library reads it.
    const cal::TInstantSeries table{First,         Count, Period, KnotShift, s.Knots.data(), s.Low.data(),
                                    wide ? s.High.data() : nullptr};
    for (std::int64_t i = 0; i < Count; ++i)
        if (table.At(First + i) != sky::RoundedSecond(values[i])) {
            std::fprintf(stderr, "%s: instant %lld reads back wrong\n", Name.c_str(), static_cast<long long>(i));
            std::exit(1);
        }
    std::fprintf(stderr, "%s: largest offset %lld s\n", Name.c_str(), static_cast<long long>(s.LargestOffset));
    return s;
}

template <typename T>
void WriteArray(std::ofstream& out, const char* type, const std::string& name, const std::vector<T>& values,
                int perLine) {
    out << "constexpr " << type << ' ' << name << "[] = {\n";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i % perLine == 0) out << "   ";
        out << ' ' << static_cast<long long>(values[i]) << ',';
        if (i % perLine == static_cast<std::size_t>(perLine - 1) || i + 1 == values.size()) out << '\n';
    }
    out << "};\n";
}

void WriteSeries(std::ofstream& out, const TSeries& s) {
    WriteArray(out, "std::int64_t", "k" + s.Name + "Knots", s.Knots, 6);
    WriteArray(out, "std::uint16_t", "k" + s.Name + "Offsets", s.Low, 16);
    if (!s.High.empty()) WriteArray(out, "std::uint8_t", "k" + s.Name + "High", s.High, 24);
}

void WriteDefinition(std::ofstream& out, const TSeries& s) {
    out << "const TInstantSeries " << s.Name << "InstantSeries{" << s.First << ", " << s.Count << ", " << s.Period
        << ", " << s.KnotShift << ", k" << s.Name << "Knots, k" << s.Name << "Offsets, "
        << (s.High.empty() ? "nullptr" : "k" + s.Name + "High") << "};\n";
}

int Generate(const char* path) {
    const int first = cal::FirstSkyTableYear, last = cal::LastSkyTableYear;
    const TSeries terms = Fit("Term", cal::TermNumberOf(first, 0), 24 * (last - first + 1), 24, 6, sky::TermInstant,
                              nullptr);
    const std::int64_t firstLunation = ScanLunation(first) - 1, lastLunation = ScanLunation(last) + 13;
    const TSeries phases = Fit("Phase", 2 * firstLunation, static_cast<std::int32_t>(2 * (lastLunation - firstLunation + 1)),
                               2, 10, sky::PhaseInstant, MeanPhase);

    std::ofstream out(path);
    out << "// The instants of the solar terms and of the new and full moons for the years\n"
           "// " << first << ".." << last << ", in seconds of UT (SkyTable.h). Generated from VSOP87, ELP2000-82B,\n"
           "// the IAU 2006 precession, nutation, aberration and the Espenak-Meeus Delta T\n"
           "// (ephemeris/Sky.h) by `yuelin-sky-table generate`; do not edit.\n"
           "// Largest offsets from the knots' lines: terms "
        << terms.LargestOffset << " s, moon phases " << phases.LargestOffset
        << " s.\n"
           "#include \"calendar/SkyTable.h\"\n\nnamespace cal {\n\nnamespace {\n\n";
    WriteSeries(out, terms);
    out << '\n';
    WriteSeries(out, phases);
    out << "\n}  // namespace\n\n";
    WriteDefinition(out, terms);
    WriteDefinition(out, phases);
    out << "\n}  // namespace cal\n";
    return out ? 0 : 1;
}

void PrintInstant(const char* kind, std::int64_t number, std::int64_t seconds) {
    const double jd = static_cast<double>(seconds) / 86400.0 + sky::kSdnEpochJd;
    const double year = sky::YearOfJd(jd);
    const double deltaT = sky::DeltaT(year);
    std::printf("%s %lld %.8f %.3f\n", kind, static_cast<long long>(number), jd, deltaT);
}

int List(int first, int last) {
    for (int y = first; y <= last; ++y)
        for (int i = 0; i < 24; ++i) {
            std::int64_t s;
            if (cal::TableTermInstant(cal::TermNumberOf(y, i), s)) PrintInstant("term", cal::TermNumberOf(y, i), s);
        }
    // The phases whose instants fall in those years (Julian Days of 1 January, roughly).
    const double from = sky::kSdnEpochJd + 365.2425 * (first - 1) - 1, to = sky::kSdnEpochJd + 365.2425 * last;
    for (std::int64_t k = ScanLunation(first) - 2; k <= ScanLunation(last) + 14; ++k)
        for (int half = 0; half < 2; ++half) {
            std::int64_t s;
            if (!cal::TablePhaseInstant(2 * k + half, s)) continue;
            const double jd = static_cast<double>(s) / 86400.0 + sky::kSdnEpochJd;
            if (jd >= from && jd < to) PrintInstant(half ? "full" : "new", 2 * k + half, s);
        }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && !std::strcmp(argv[1], "generate")) return Generate(argv[2]);
    if (argc == 4 && !std::strcmp(argv[1], "list")) return List(std::atoi(argv[2]), std::atoi(argv[3]));
    std::fprintf(stderr, "usage: yuelin-sky-table generate FILE.cpp | list FIRST LAST\n");
    return 2;
}
