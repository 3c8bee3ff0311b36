// The tray's picture of a day (TrayIconImage.h) and the tray icon with its menu (TrayIcon.h).
#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/Autostart.h"
#include "app/Form1.h"
#include "app/TrayIcon.h"
#include "app/TrayIconImage.h"
#include "calendar/DayTexts.h"
#include "holidays/HolidayCalendar.h"
#include "platform/Clock.h"
#include "platform/UiLanguage.h"
#include "tests/app/HolidayData.h"
#include "widgets/CnMonthCalendar.h"

namespace {

namespace fs = std::filesystem;

// Checks the tray from the day's facts to the finished icon: TrayDayOf reduces facts to a short
// text and two flags, PaintTrayIcon and TrayIconOf draw them, and TTrayIcon shows the result with
// a tooltip and a menu. The picture tests count pixels by colour or by sharpness, so they need no
// stored images. The menu tests run a real TForm1 under a clock fixed at 9:00 on 6 October 2025
// and trigger actions found by object name. The autostart entry lies in a temporary folder, so the
// user's own login settings stay untouched.
TDayFacts FactsOf(const TCivilDate& Date, THolidayDay Holiday = THolidayDay::Ordinary) {
    TDayFacts facts = DayFactsOf(Date, TFactsDetail::Cell);
    // The day's status is set by hand, so the picture tests do not depend on the schedule files.
    facts.Holiday.Day = Holiday;
    return facts;
}

// The pixels of Image within Area whose colour is near Colour.
int Near(const QImage& Image, const QRect& Area, QRgb Colour) {
    int n = 0;
    for (int y = Area.top(); y <= Area.bottom(); ++y)
        for (int x = Area.left(); x <= Area.right(); ++x) {
            const QRgb p = Image.pixel(x, y);
            // Only opaque pixels count, each channel less than 24 from the colour's. Blended glyph
            // edges therefore mostly drop out, and the alpha of Colour is ignored, which lets
            // callers write plain 0xb83b32.
            n += qAlpha(p) == 255 && std::abs(qRed(p) - qRed(Colour)) < 24 && std::abs(qGreen(p) - qGreen(Colour)) < 24 &&
                 std::abs(qBlue(p) - qBlue(Colour)) < 24;
        }
    return n;
}

// The squares of two by two pixels (from the top left) that are not of one
// colour: none in a picture stretched to twice its size.
int MixedSquares(const QImage& Image) {
    // Stepping by two keeps the squares from overlapping and aligned with the blocks that doubling
    // produces; a 44 by 44 image has 22 * 22 = 484 of them.
    int mixed = 0;
    for (int y = 0; y + 1 < Image.height(); y += 2)
        for (int x = 0; x + 1 < Image.width(); x += 2) {
            const QRgb p = Image.pixel(x, y);
            mixed += Image.pixel(x + 1, y) != p || Image.pixel(x, y + 1) != p || Image.pixel(x + 1, y + 1) != p;
        }
    return mixed;
}

TEST(TrayIconImage, TheDayIsItsLunarDayInTheCellsFormWithItsFestivalAndDayOff) {
    const struct {
        TDayFacts facts;
        TLanguage language;
        // In order: the text, whether it is a festival, whether it is a day off. A make-up working
        // day leaves the last flag false just as an ordinary day does, and a date without a lunar
        // day gives an empty text.
        TTrayDay day;
    } rows[] = {
        {FactsOf({2025, 10, 6}, THolidayDay::Off), TLanguage::Traditional, {QStringLiteral("十五"), true, true}},
        {FactsOf({2025, 10, 5}, THolidayDay::Off), TLanguage::Traditional, {QStringLiteral("十四"), false, true}},
        {FactsOf({2025, 9, 22}), TLanguage::Traditional, {QStringLiteral("初一"), false, false}},  // not the month's name
        {FactsOf({2025, 9, 28}, THolidayDay::Work), TLanguage::Traditional, {QStringLiteral("初七"), false, false}},
        {FactsOf({2025, 10, 6}), TLanguage::English, {QStringLiteral("15"), true, false}},
        {FactsOf({2101, 1, 1}), TLanguage::Traditional, {QString(), false, false}},
    };
    for (const auto& r : rows) EXPECT_EQ(TrayDayOf(r.facts, NamesOf(r.language)), r.day) << r.day.Text.toStdString();
}

// At twice the scale the picture is drawn at the device's pixels, painted
// into the tray (an XEmbed tray) or as the icon's pixmap (a StatusNotifierItem
// host), not the small picture stretched.
TEST(TrayIconImage, AtScaleTwoItIsDrawnAtTheDevicesPixels) {
    const TTrayDay day{QStringLiteral("十五"), false, false};
    const QImage painted = PaintTrayIcon(day, 22, 2);
    EXPECT_EQ(painted.size(), QSize(44, 44));
    EXPECT_EQ(painted.devicePixelRatio(), 2.0);
    const QPixmap pixmap = TrayIconOf(day).pixmap(QSize(22, 22), 2.0);
    EXPECT_EQ(pixmap.size(), QSize(44, 44));
    EXPECT_EQ(pixmap.devicePixelRatio(), 2.0);
    // scaled() without a smooth mode repeats pixels, so each source pixel becomes one plain
    // square. The zero below proves that the measure recognises a stretched picture.
    const QImage stretched = PaintTrayIcon(day, 22, 1).scaled(44, 44);
    EXPECT_EQ(MixedSquares(stretched), 0);
    // At least a tenth of the 484 squares must be mixed: more than 48 in integer arithmetic.
    for (const QImage& sharp : {painted, pixmap.toImage()}) EXPECT_GT(MixedSquares(sharp), 44 * 44 / 4 / 10);
    for (int side : {16, 22, 24, 32, 48}) EXPECT_EQ(TrayIconOf(day).pixmap(side).size(), QSize(side, side));
}

// The lunar day in ink, a festival's in red; the band red, a day off's green.
TEST(TrayIconImage, AFestivalsDayIsRedAndADayOffsBandGreen) {
    constexpr QRgb red = 0xb83b32, green = 0x2f8a3e, ink = 0x1f2328;
    // The band rectangle lies wholly inside the coloured band, so all 32 * 6 = 192 of its pixels
    // must match; the text rectangle also holds paper, so there a minimum of 20 is enough.
    const QRect band(8, 3, 32, 6), text(4, 14, 40, 28);  // of a 48-pixel picture
    const QImage plain = PaintTrayIcon({QStringLiteral("十五"), false, false}, 48);
    const QImage festival = PaintTrayIcon({QStringLiteral("十五"), true, false}, 48);
    const QImage off = PaintTrayIcon({QStringLiteral("十五"), false, true}, 48);
    EXPECT_EQ(Near(plain, band, red), band.width() * band.height());
    EXPECT_EQ(Near(off, band, green), band.width() * band.height());
    EXPECT_GT(Near(plain, text, ink), 20);
    EXPECT_EQ(Near(plain, text, red), 0);
    EXPECT_GT(Near(festival, text, red), 20);
    EXPECT_EQ(Near(festival, text, ink), 0);
    EXPECT_EQ(Near(PaintTrayIcon({QString(), false, false}, 48), text, ink), 0) << "no lunar day, a blank page";
    EXPECT_EQ(qAlpha(plain.pixel(0, 0)), 0) << "the corners show the tray";
}

class TrayIcon : public ::testing::Test {
protected:
    // The clock is fixed before the form is made, because the form takes today from it on
    // creation.
    void SetUp() override {
        SetClockSource([] { return EncodeDate(2025, 10, 6) + EncodeTime(9, 0, 0, 0); });
        form = std::make_unique<TForm1>();
        entry = fs::path(home.path().toStdString()) / "autostart" / "io.github.qorvane.yuelin.desktop";
        tray = std::make_unique<TTrayIcon>(*form, entry);
    }
    // The tray was built on a reference to the form, so it goes first; the clock is released once
    // nothing reads it.
    void TearDown() override {
        tray.reset();
        form.reset();
        SetClockSource({});
    }
    QAction* Item(const char* Name) const {
        QAction* action = tray->Menu().findChild<QAction*>(QLatin1String(Name));
        // EXPECT rather than ASSERT, since the ASSERT macros can only be used in functions
        // returning void.
        EXPECT_NE(action, nullptr) << Name;
        return action;
    }
    // The menu as a user opens it.
    void Open() { emit tray->Menu().aboutToShow(); }

    THolidayData holidayData;
    QTemporaryDir home;
    fs::path entry;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TTrayIcon> tray;
};

TEST_F(TrayIcon, TheMenuOffersTheWindowTheReportTheModesStartAtLoginAndQuit) {
    QStringList items;
    // Hidden actions are skipped, which keeps the own-days item out of the expected list until it
    // has a handler.
    for (QAction* a : tray->Menu().actions())
        if (a->isVisible()) items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(items.join(QLatin1Char('|')), QStringLiteral("顯示視窗|今日報告|月曆顯示|-|登入時啟動|-|結束"));
    QMenu* modes = tray->Menu().findChild<QMenu*>(QStringLiteral("TrayMode"));
    ASSERT_NE(modes, nullptr);
    ASSERT_EQ(modes->actions().size(), 3);
    // The mode is tested both ways: a change in the calendar moves the menu's check mark, and
    // choosing a menu item changes the calendar.
    form->Calendar().SetMode(TCnCalMode::GanZhi);
    EXPECT_TRUE(modes->actions()[1]->isChecked());
    modes->actions()[2]->trigger();
    EXPECT_EQ(form->Calendar().Mode(), TCnCalMode::DayNumbers);
}

TEST_F(TrayIcon, MyDaysShowsOnceThereIsSomethingToOpen) {
    QAction* own = Item("TrayOwnDays");
    EXPECT_FALSE(own->isVisible());
    int opened = 0;
    // Setting the handler is what makes the item visible; triggering it then calls the handler
    // once.
    tray->SetOwnDaysHandler([&] { ++opened; });
    EXPECT_TRUE(own->isVisible());
    EXPECT_EQ(own->text(), QStringLiteral("我的日子"));
    own->trigger();
    EXPECT_EQ(opened, 1);
}

TEST_F(TrayIcon, StartAtLoginIsCheckedWhileTheEntryIsThereAndTogglesIt) {
    QAction* autostart = Item("TrayAutostart");
    ASSERT_TRUE(autostart->isCheckable());
    Open();
    EXPECT_FALSE(autostart->isChecked());
    autostart->trigger();
    EXPECT_TRUE(autostart->isChecked());
    EXPECT_TRUE(AutostartEnabled(entry));
    autostart->trigger();
    EXPECT_FALSE(autostart->isChecked());
    EXPECT_FALSE(fs::exists(entry));
    // Written or removed by another hand: the menu tells when it opens.
    ASSERT_EQ(SetAutostart(entry, true), 0);
    // The check mark is read again from the file on aboutToShow, so a change made outside the menu
    // appears only after it is opened again.
    Open();
    EXPECT_TRUE(autostart->isChecked());
    fs::remove(entry);
    Open();
    EXPECT_FALSE(autostart->isChecked());
}

TEST_F(TrayIcon, ItsPictureAndTooltipAreTodaysAndTurnWithTheDay) {
    tray->ShowDay(form->TodayFacts());
    EXPECT_EQ(tray->Day(), (TTrayDay{QStringLiteral("十五"), true, true}));
    EXPECT_EQ(tray->Icon().toolTip(), QStringLiteral("2025年10月6日 星期一\n農曆乙巳(蛇)年八月十五\n戊申日\n中秋節\n國慶節 休息日"));
    // The cache key changes when the icon is replaced, so an equal key shows that the second
    // ShowDay kept the picture.
    const qint64 picture = tray->Icon().icon().cacheKey();
    tray->ShowDay(form->TodayFacts());
    EXPECT_EQ(tray->Icon().icon().cacheKey(), picture) << "the same day is not drawn again";

    TDayFacts next = DayFactsOf({2025, 10, 7}, TFactsDetail::Report);
    // The status is filled in from the form's schedule, so that the tooltip and DayDescription
    // below work from the same complete facts.
    next.Holiday = form->Holidays().StatusOf(next.Date);
    tray->ShowDay(next);
    EXPECT_EQ(tray->Day().Text, QStringLiteral("十六"));
    EXPECT_NE(tray->Icon().icon().cacheKey(), picture);
    EXPECT_EQ(tray->Icon().toolTip().toStdString(), DayDescription(next, UiNames()));
}

TEST_F(TrayIcon, AClickShowsOrHidesTheWindowAndTheMenuBringsItOrTodaysReport) {
    // The form starts hidden, so the first Trigger shows it and the next one hides it; Context in
    // between changes nothing.
    emit tray->Icon().activated(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(form->isVisible());
    emit tray->Icon().activated(QSystemTrayIcon::Context);
    EXPECT_TRUE(form->isVisible()) << "the menu's click is the menu's";
    emit tray->Icon().activated(QSystemTrayIcon::Trigger);
    EXPECT_FALSE(form->isVisible());
    Item("TrayShow")->trigger();
    EXPECT_TRUE(form->isVisible());
    form->hide();
    // With the window hidden and the calendar on another date, the report item has to do both:
    // show the window and return to the fixed clock's today.
    form->Calendar().SetDate(EncodeDate(2000, 1, 1));
    Item("TrayReport")->trigger();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->Calendar().Date(), EncodeDate(2025, 10, 6));
}

}  // namespace
