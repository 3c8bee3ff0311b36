// The official schedule of days off in the real window: read at start from
// the XDG data folders (the build's shipped files, a user's own), shown as
// the calendar's 休 and 班 badges and in its cells' names, in both looks of
// the skin; a malformed file is a line on stderr and costs only its year.
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "app/Skin.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/LocaleNames.h"
#include "tests/app/HolidayData.h"
#include "tests/app/WindowFixture.h"
#include "widgets/CnMonthCalendar.h"

namespace {

// The warnings the window writes to its log (stderr) about its schedule's
// files (the toolkit may warn of other things offscreen).
std::vector<std::string>* Warnings = nullptr;

void RecordWarning(QtMsgType Type, const QMessageLogContext&, const QString& Message) {
    if (Warnings && Type == QtWarningMsg && Message.contains(QLatin1String("holidays")))
        Warnings->push_back(Message.toStdString());
}

class HolidayWindow : public ::testing::Test {
protected:
    void SetUp() override {
        SetTimeLocale("C");
        SetErrorSink([this](const TErrorReport& r) { errors.push_back(r.Text); });
        SetClockSource([] { return EncodeDate(2026, 10, 1) + EncodeTime(10, 30, 0, 0); });
        Warnings = &warnings;
        previousHandler = qInstallMessageHandler(RecordWarning);
    }
    void TearDown() override {
        form.reset();
        qInstallMessageHandler(previousHandler);
        Warnings = nullptr;
        SetClockSource({});
        SetErrorSink({});
        SetTimeLocale("");
    }

    // The window, made now (it reads the schedule as it starts) and shown.
    void Open() {
        form = std::make_unique<TForm1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        calendar = Control<TCnMonthCalendar>(*form, "CnMonthCalendar1");
        calendar->clearFocus();
    }
    void ShowDay(int Y, int M, int D) {
        calendar->SetDate(EncodeDate(Y, M, D));
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    int CellOf(int Y, int M, int D) const { return calendar->CellIndexOf(EncodeDate(Y, M, D)); }
    // The screen reader's name of a day's cell; empty for a day the grid does not show.
    QString NameOf(int Y, int M, int D) const {
        QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(calendar)->child(CellOf(Y, M, D));
        EXPECT_TRUE(cell) << Y << "-" << M << "-" << D << " is not in the grid";
        return cell ? cell->text(QAccessible::Name) : QString();
    }
    // Pixels of colour C in a rectangle of the calendar's client pixels, read
    // from the calendar's own grab at whatever device pixel ratio it has.
    int Count(const QRect& Client, const QColor& C) const {
        const QImage shot = calendar->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal dpr = shot.devicePixelRatio();
        int n = 0;
        for (int y = int(std::floor(Client.top() * dpr)); y < int(std::ceil((Client.bottom() + 1) * dpr)); ++y)
            for (int x = int(std::floor(Client.left() * dpr)); x < int(std::ceil((Client.right() + 1) * dpr)); ++x)
                n += shot.pixelColor(x, y) == C;
        return n;
    }
    int BadgePixels(int Y, int M, int D, const QColor& C) const {
        return Count(calendar->BadgeRect(CellOf(Y, M, D)), C);
    }
    int BadgeArea() const { return calendar->BadgeSize() * calendar->BadgeSize(); }
    // The badge colours of the look the window has now.
    QColor Fill(TColor C) const { return ColorToQColor(C, calendar->palette()); }

    std::vector<std::string> errors, warnings;
    std::unique_ptr<TForm1> form;
    TCnMonthCalendar* calendar = nullptr;
    QtMessageHandler previousHandler = nullptr;
};

// The days of the must-show list: 1 October 2026 is a day off of 國慶節, the
// Sunday 4 January 2026 a make-up working day of 元旦; a year no file covers
// has no mark at all and its cells say nothing of a schedule.
TEST_F(HolidayWindow, TheShippedScheduleMarksTheCalendarAndNamesItsCells) {
    const THolidayData data;
    Open();
    const QColor off = Fill(LightScheme().OffBadge), work = Fill(LightScheme().WorkBadge);
    const struct {
        int y, m, d;
        THolidayDay mark;
        const char* status;  // the name's end, or null
    } rows[] = {
        {2026, 10, 1, THolidayDay::Off, "國慶節 休息日"},
        {2026, 10, 7, THolidayDay::Off, "國慶節 休息日"},
        {2026, 10, 10, THolidayDay::Work, "補班（國慶節）"},
        {2026, 10, 8, THolidayDay::Ordinary, nullptr},
        {2026, 1, 4, THolidayDay::Work, "補班（元旦）"},
        {2026, 1, 1, THolidayDay::Off, "元旦 休息日"},
        {2015, 9, 3, THolidayDay::Off, nullptr},  // a one-off day, named as its file writes it
        {2006, 12, 31, THolidayDay::Work, "補班（元旦）"},  // a Sunday, listed by the notice of 2007
    };
    for (const auto& r : rows) {
        ShowDay(r.y, r.m, r.d == 1 ? 2 : 1);  // another day is selected
        const std::string what = std::to_string(r.y) + "-" + std::to_string(r.m) + "-" + std::to_string(r.d);
        const QString name = NameOf(r.y, r.m, r.d);
        switch (r.mark) {
        case THolidayDay::Off:
            EXPECT_GT(BadgePixels(r.y, r.m, r.d, off), BadgeArea() / 2) << what;
            EXPECT_EQ(BadgePixels(r.y, r.m, r.d, work), 0) << what;
            EXPECT_TRUE(name.contains(QStringLiteral("休"))) << what;
            break;
        case THolidayDay::Work:
            EXPECT_GT(BadgePixels(r.y, r.m, r.d, work), BadgeArea() / 2) << what;
            EXPECT_EQ(BadgePixels(r.y, r.m, r.d, off), 0) << what;
            EXPECT_TRUE(name.contains(QStringLiteral("補班"))) << what;
            break;
        default:
            EXPECT_EQ(BadgePixels(r.y, r.m, r.d, off) + BadgePixels(r.y, r.m, r.d, work), 0) << what;
            EXPECT_FALSE(name.contains(QStringLiteral("休息日")) || name.contains(QStringLiteral("補班"))) << what;
        }
        if (r.status) {
            EXPECT_TRUE(name.endsWith(QStringLiteral("，") + QString::fromUtf8(r.status))) << name.toStdString();
            EXPECT_TRUE(calendar->CellDescription(CellOf(r.y, r.m, r.d)).endsWith(QString::fromUtf8(r.status)));
        }
    }
    ShowDay(2015, 9, 1);
    EXPECT_TRUE(NameOf(2015, 9, 3).endsWith(QStringLiteral("纪念日 休息日"))) << NameOf(2015, 9, 3).toStdString();

    ShowDay(2031, 6, 3);  // past the shipped files
    EXPECT_EQ(Count(calendar->DaysRect(), off) + Count(calendar->DaysRect(), work), 0);
    for (int n = 0; n < TCnMonthCalendar::CellCount; ++n)
        EXPECT_FALSE(calendar->CellDescription(n).contains(QStringLiteral("休息日"))) << n;
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// The badges keep their contrast in both looks: the fill against the panel
// around it is the character against the fill, each at least 4.5:1, as the
// grabbed pixels show them.
TEST_F(HolidayWindow, BothLooksPaintTheBadgesInTheSkinsColours) {
    const THolidayData data;
    Open();
    ShowDay(2026, 10, 15);
    const auto luminance = [](const QColor& C) {
        const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(C.redF()) + 0.7152 * linear(C.greenF()) + 0.0722 * linear(C.blueF());
    };
    const auto contrast = [&](const QColor& A, const QColor& B) {
        const double a = luminance(A), b = luminance(B);
        return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
    };
    const auto check = [&](const TSkinScheme& Scheme, const char* Look) {
        const QColor panel = Scheme.Panel, off = Fill(Scheme.OffBadge), work = Fill(Scheme.WorkBadge);
        EXPECT_GE(contrast(off, panel), 4.5) << Look;
        EXPECT_GE(contrast(work, panel), 4.5) << Look;
        EXPECT_EQ(Fill(calendar->CalColors()->BackColor()), panel) << Look << ": the cells stand on the panel";
        EXPECT_GT(BadgePixels(2026, 10, 1, off), BadgeArea() / 2) << Look;
        EXPECT_GT(BadgePixels(2026, 10, 1, panel), 0) << Look << ": 休 cut out in the panel's colour";
        EXPECT_GT(BadgePixels(2026, 10, 10, work), BadgeArea() / 2) << Look;
        EXPECT_GT(BadgePixels(2026, 10, 10, panel), 0) << Look;
    };
    check(LightScheme(), "light");
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
    const QPalette saved = QApplication::palette();
    QApplication::setPalette(dark);
    QCoreApplication::processEvents();
    ASSERT_TRUE(IsDarkPalette(QApplication::palette()));
    check(DarkScheme(), "dark");
    QApplication::setPalette(saved);
    QCoreApplication::processEvents();
}

// A user's file for a year the shipped data lacks is used as it is dropped
// into the user's folder; one for a shipped year replaces that year whole.
TEST_F(HolidayWindow, AFileDroppedIntoTheUsersFolderIsUsed) {
    const THolidayData data;
    data.WriteUserFile("2027.json", R"({"year": 2027, "papers": [], "days": [
        {"name": "国庆节", "date": "2027-09-26", "isOffDay": false},
        {"name": "国庆节", "date": "2027-10-01", "isOffDay": true},
        {"name": "国庆节", "date": "2027-10-02", "isOffDay": true}]})");
    data.WriteUserFile("2026.json", R"({"year": 2026, "papers": [], "days": [
        {"name": "国庆节", "date": "2026-10-09", "isOffDay": true}]})");
    Open();
    const QColor off = Fill(LightScheme().OffBadge), work = Fill(LightScheme().WorkBadge);
    ShowDay(2027, 10, 15);
    EXPECT_GT(BadgePixels(2027, 10, 1, off), BadgeArea() / 2);
    EXPECT_GT(BadgePixels(2027, 9, 26, work), BadgeArea() / 2);
    EXPECT_TRUE(NameOf(2027, 10, 1).endsWith(QStringLiteral("國慶節 休息日")));
    EXPECT_TRUE(NameOf(2027, 9, 26).endsWith(QStringLiteral("補班（國慶節）")));
    ShowDay(2026, 10, 15);
    EXPECT_GT(BadgePixels(2026, 10, 9, off), BadgeArea() / 2) << "the user's 2026";
    EXPECT_EQ(BadgePixels(2026, 10, 1, off), 0) << "the shipped 2026 is replaced";
    EXPECT_TRUE(warnings.empty());
}

// A broken file is skipped whole with one line naming it on stderr, no box
// and no error report; the shipped file of its year is read instead, and the
// other years go on.
TEST_F(HolidayWindow, AMalformedFileIsOneWarningLineAndCostsOnlyItself) {
    const THolidayData data;
    const auto broken = data.WriteUserFile("2026.json", R"({"year": 2026, "days": [{"name": "国庆节", )");
    const auto wrong = data.WriteUserFile("2027.json", R"({"year": 2027, "days": [
        {"name": "国庆节", "date": "2027-02-30", "isOffDay": true}]})");
    Open();
    ASSERT_EQ(warnings.size(), 2u);
    for (const auto& file : {broken, wrong}) {
        int lines = 0;
        for (const std::string& w : warnings) lines += w.find(file.string() + ":") == 0;
        EXPECT_EQ(lines, 1) << file;
    }
    for (const std::string& w : warnings) EXPECT_EQ(w.find('\n'), std::string::npos) << w;
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ShowDay(2026, 10, 15);
    EXPECT_GT(BadgePixels(2026, 10, 1, Fill(LightScheme().OffBadge)), BadgeArea() / 2) << "the shipped 2026";
    ShowDay(2027, 2, 15);
    EXPECT_FALSE(NameOf(2027, 2, 28).contains(QStringLiteral("休息日"))) << "2027's only file was refused";
}

// YUELIN_REGION=none turns the marks off, as does a territory without files.
TEST_F(HolidayWindow, NoRegionOrARegionWithoutFilesMarksNothing) {
    for (const char* region : {"none", "tw"}) {
        const THolidayData data(region);
        Open();
        ShowDay(2026, 10, 15);
        EXPECT_FALSE(calendar->HasHolidayLookup()) << region;
        EXPECT_EQ(Count(calendar->DaysRect(), Fill(LightScheme().OffBadge)), 0) << region;
        EXPECT_FALSE(NameOf(2026, 10, 1).contains(QStringLiteral("休息日"))) << region;
        form.reset();
    }
}

}  // namespace
