// The command line's report against the real window's report area: the same
// date and hour typed into the query page and given to `yuelin-cli report`
// must show the same lines.
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Clock.h"
#include "platform/Edit.h"
#include "platform/LocaleNames.h"
#include "platform/Memo.h"
#include "widgets/CnMonthCalendar.h"
#include "Subprocess.h"
#include "tests/app/WindowFixture.h"

namespace {

class CliAgainstWindow : public WindowFixture {
protected:
    std::vector<std::string> WindowReport(int Y, int M, int D, int H) {
        Type(yearInput, std::to_string(Y));
        Type(monthInput, std::to_string(M));
        Type(dayInput, std::to_string(D));
        Type(hourInput, std::to_string(H));
        QTest::mouseClick(queryButton, Qt::LeftButton);
        return Report();
    }
    static std::vector<std::string> CliReport(int Y, int M, int D, int H) {
        char date[16];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", Y, M, D);
        const TProcessResult p = RunProcess({YUELIN_CLI_PATH, "report", date, std::to_string(H)});
        EXPECT_EQ(p.Status, 0) << p.Err;
        return SplitLines(p.Out);
    }
};

TEST_F(CliAgainstWindow, ReportLinesEqualTheReportAreasLines) {
    struct Row {
        int y, m, d, h;
    } rows[] = {
        {2000, 1, 1, 0},     // the nines, a Saturday
        {2000, 7, 7, 3},     // 小暑, a term moment of minute 60
        {2024, 8, 4, 7},     // 中伏, a Sunday
        {2000, 7, 31, 24},   // hour 24
        {2023, 3, 22, 12},   // the first day of a leap month
        {1000, 2, 15, 5},    // a Julian year whose first term lies in the December before
        {2100, 12, 31, 23},  // the lunar table's last day
    };
    for (const Row& r : rows) {
        const std::vector<std::string> window = WindowReport(r.y, r.m, r.d, r.h);
        ASSERT_FALSE(window.empty()) << r.y << "-" << r.m << "-" << r.d;
        EXPECT_EQ(CliReport(r.y, r.m, r.d, r.h), window) << r.y << "-" << r.m << "-" << r.d;
    }
    EXPECT_TRUE(errors.empty());
}

// A day that `yuelin-cli days add` writes while the window runs is marked on
// its cell and named there, and `days list` then shows it as well: the two
// programs share one file of days and neither loses the other's change.
TEST_F(CliAgainstWindow, ADayTheCommandLineAddsWhileTheWindowRunsShowsInTheWindow) {
    const std::string dataHome = qgetenv("XDG_DATA_HOME").toStdString();
    const std::vector<std::string> environment = {"XDG_DATA_HOME=" + dataHome, "YUELIN_TODAY=2024-09-18"};
    const TDate day = EncodeDate(2024, 9, 21);  // 八月十九
    ASSERT_FALSE(calendar->CellHasOwnDay(calendar->CellIndexOf(day)));

    const TProcessResult added = RunProcess({YUELIN_CLI_PATH, "days", "add", "8-19", "阿公生日"}, environment);
    ASSERT_EQ(added.Status, 0) << added.Err;
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dataHome) / "yuelin" / "days.ics"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return calendar->CellHasOwnDay(calendar->CellIndexOf(day)); }, 10000))
        << "the window did not see the day the command line added";

    const TProcessResult listed = RunProcess({YUELIN_CLI_PATH, "days", "list"}, environment);
    EXPECT_EQ(listed.Status, 0) << listed.Err;
    EXPECT_NE(listed.Out.find("阿公生日"), std::string::npos) << listed.Out;
    EXPECT_NE(listed.Out.find(added.Out.substr(0, added.Out.find('\n'))), std::string::npos) << listed.Out;
    EXPECT_TRUE(errors.empty());
}

}  // namespace
