// A long run of the real window's today panel: 100,000 timer ticks with the
// clock one second on each time, from 22:00 on 30 January 2014 through the
// lunar new year at midnight (31 January), the end of January at the next
// midnight and on to 01:46:40 on 1 February. After every tick each label of
// the panel shows what a fresh computation from the clock gives, and at the
// end the process holds no more than 1 MB of resident memory beyond what it
// held when the window had first shown. (The memory is checked where the
// allocator gives freed memory back: not under AddressSanitizer, whose
// quarantine keeps freed blocks, and whose leak check covers the run there.)
#include <QTest>
#include <array>
#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include "app/Form1.h"
#include "app/TodayPanel.h"
#include "calendar/CnCalendar.h"
#include "platform/Clock.h"
#include "platform/FormatDateTime.h"
#include "platform/Label.h"
#include "platform/LocaleNames.h"
#include "platform/TextFormat.h"
#include "platform/Timer.h"
#include "tests/app/WindowFixture.h"

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kFreedMemoryIsReturned = false;
#else
constexpr bool kFreedMemoryIsReturned = true;
#endif

namespace {

constexpr int kTicks = 100000;

// Resident memory of this process, in bytes.
long ResidentBytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

// The moment `Seconds` after midnight of `Day`, built from whole seconds so
// that a long run does not drift.
TDateTime MomentAt(TDate Day, long Seconds) {
    const long s = Seconds % 86400;
    return ComposeDateTime(Day + static_cast<double>(Seconds / 86400),
                           EncodeTime(static_cast<int>(s / 3600), static_cast<int>(s / 60 % 60),
                                      static_cast<int>(s % 60), 0));
}

// What the panel's labels must show at a moment, computed afresh from the
// library and the date services, in the order of kValueNames below.
std::array<std::string, 12> TodayTexts(TDateTime Now) {
    int y, m, d, h, mi, s, ms;
    DecodeDate(Now, y, m, d);
    DecodeTime(TimePart(Now), h, mi, s, ms);
    int ly, lm, ld;
    bool leap;
    EXPECT_TRUE(LunarDateOf(y, m, d, ly, lm, ld, leap));
    const int xiu = Xiu28Of(y, m, d);
    return {FormatDateTime("dd-mmmm-yyyy (dddd)", Now),
            FormatDateTime("hh:nn:ss (h:nn:ss am/pm)", TimePart(Now)),
            GanZhiText(HourGanZhiOf(y, m, d, h)),
            Format(leap ? "%d 年閏 %d 月 %s" : "%d 年 %d 月 %s", {ly, lm, LunarDayText(ld)}),
            GanZhiText(YearGanZhiOf(y, m, d)) + " (" + ShengXiaoText(ShengXiaoOfYear(ly)) + ")",
            GanZhiText(MonthGanZhiOf(y, m, d)),
            GanZhiText(DayGanZhiOf(y, m, d)),
            XingZuoText(XingZuoOf(m, d)),
            Xiu28Text(xiu) + " / " + Xiu28FullText(xiu),
            WuXingText(DayNaYinOf(y, m, d)),
            JieQiText(JieQiOfDay(y, m, d)),
            TaiShenTextOf(y, m, d)};
}

// The panel's value labels, in the order of TodayTexts.
constexpr const char* kValueNames[12] = {"bsSkinStdLabel24", "bsSkinStdLabel18", "bsSkinStdLabel17", "bsSkinStdLabel23",
                                         "bsSkinStdLabel22", "bsSkinStdLabel21", "bsSkinStdLabel20", "bsSkinStdLabel34",
                                         "bsSkinStdLabel35", "bsSkinStdLabel36", "bsSkinStdLabel37", "bsSkinStdLabel38"};

class LongRun : public ::testing::Test {
protected:
    void SetUp() override { SetTimeLocale("C"); }
    void TearDown() override {
        SetClockSource({});
        SetTimeLocale("");
    }
};

TEST_F(LongRun, AHundredThousandTicksKeepThePanelRightAndTheMemoryFlat) {
    // The run's landmarks, as the library has them.
    int ly, lm, ld;
    bool leap;
    ASSERT_TRUE(LunarDateOf(2014, 1, 30, ly, lm, ld, leap));
    ASSERT_EQ(ly, 2013);  // the last day of the lunar year 2013 ...
    ASSERT_TRUE(LunarDateOf(2014, 1, 31, ly, lm, ld, leap));
    ASSERT_EQ(ly * 10000 + lm * 100 + ld, 20140101);  // ... and the first of 2014

    const TDate day = EncodeDate(2014, 1, 30);
    const long start = 22 * 3600;
    TDateTime clock = MomentAt(day, start);
    SetClockSource([&clock] { return clock; });
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    std::array<const TLabel*, 12> labels;
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i] = Control<TLabel>(form, kValueNames[i]);
    const TTodayPanel::TToday& today = Control<TTodayPanel>(form, "GroupBox1")->Today();

    QCoreApplication::processEvents();
    const long atStart = ResidentBytes();
    int wrong = 0;
    const auto began = std::chrono::steady_clock::now();
    for (int tick = 1; tick <= kTicks; ++tick) {
        clock = MomentAt(day, start + tick);
        Tick(form);
        if (tick % 100 == 0) QCoreApplication::processEvents();  // paint now and then, as the desktop would

        const auto want = TodayTexts(clock);
        for (std::size_t i = 0; i < want.size(); ++i) {
            if (labels[i]->Caption().toStdString() != want[i] && ++wrong <= 5)
                ADD_FAILURE() << "tick " << tick << ": " << labels[i]->objectName().toStdString() << " shows '"
                              << labels[i]->Caption().toStdString() << "', not '" << want[i] << "'";
        }
        int y, m, d;
        DecodeDate(clock, y, m, d);
        if ((today.Year != y || today.Month != m || today.Day != d) && ++wrong <= 5)
            ADD_FAILURE() << "tick " << tick << ": today is " << today.Year << "-" << today.Month << "-" << today.Day;
    }
    QCoreApplication::processEvents();
    const long end = ResidentBytes();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("%d ticks in %.1f s; resident memory %.2f MB at the start, %.2f MB at the end\n", kTicks, seconds,
                atStart / 1048576.0, end / 1048576.0);

    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss", clock), "2014-02-01 01:46:40");
    EXPECT_EQ(labels[0]->Caption().toStdString(), "01-February-2014 (Saturday)");
    EXPECT_EQ(labels[3]->Caption().toStdString(), "2014 年 1 月 初二");
    EXPECT_EQ(labels[4]->Caption().toStdString(), "癸巳 (馬)");  // before 立春, in the year of the horse
    if (kFreedMemoryIsReturned) {
        EXPECT_LE(end - atStart, 1 << 20);
    }
}

}  // namespace
