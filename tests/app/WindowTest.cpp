// The real main window, created offscreen: its frame, layout, captions, fonts,
// tab order, link and the error report of its handlers.
#include <QAccessible>
#include <QDesktopServices>
#include <QGroupBox>
#include <QImage>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <vector>

#include "app/Form1.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Clock.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/LinkLabel.h"
#include "platform/Memo.h"
#include "platform/PageControl.h"
#include "platform/UiLanguage.h"
#include "platform/UpDown.h"
#include "tests/app/WindowFixture.h"

namespace {

const char* const Title = "Qorvane: Yuelin V1.0";

// Unlike WindowFixture, this fixture builds the window without showing it, so a test that needs it
// on screen calls show() itself. It also keeps whole error reports, not just their text, because a
// test compares a report's title.
class Window : public ::testing::Test {
protected:
    void SetUp() override {
        // The cast is unchecked, so the program that runs these tests must have created a
        // TApplication as its application object.
        static_cast<TApplication*>(QCoreApplication::instance())->SetTitle(QString::fromUtf8(Title));
        // The sink and the clock go in before the window exists, so whatever its constructor
        // reports lands in this list and whatever time it reads is 18 September 2024, 10:30.
        SetErrorSink([this](const TErrorReport& r) { reports.push_back(r); });
        SetClockSource([] { return EncodeDate(2024, 9, 18) + EncodeTime(10, 30, 0, 0); });
        form = std::make_unique<TForm1>();
    }
    void TearDown() override {
        // The window goes first, while the sink and the clock are still in place. The sink writes
        // to a member of this fixture, so it must not outlive the test.
        form.reset();
        SetClockSource({});
        SetErrorSink({});
    }
    template <typename T = QWidget>
    T* Find(const char* Name) {
        // Searches children at any depth and gives null when no child has both the name and the
        // type T. The window itself is not among its own children.
        return form->findChild<T*>(QString::fromUtf8(Name));
    }

    std::vector<TErrorReport> reports;
    std::unique_ptr<TForm1> form;
};

// Where the program lives on in a tray, closing only hides the window and
// says so; elsewhere it closes as it always has.
TEST_F(Window, ClosingHidesTheWindowOnlyWhereTheProgramLivesOnInATray) {
    // Qt would otherwise ask the program to quit once its last visible window closes. The setting
    // belongs to the whole process, so it is turned back on at the end for the tests that follow.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QSignalSpy hidden(form.get(), &TForm1::hiddenOnClose);
    form->show();
    form->SetHideOnClose(true);
    EXPECT_FALSE(form->close()) << "the close was refused";
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(hidden.count(), 1);
    form->Present();
    EXPECT_TRUE(form->isVisible());
    form->SetHideOnClose(false);
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->isVisible());
    // Still 1 after the second close: a real close gives no hiddenOnClose signal, so a listener
    // can tell the two apart.
    EXPECT_EQ(hidden.count(), 1);
    QGuiApplication::setQuitOnLastWindowClosed(true);
}

TEST_F(Window, ClientAreaIsFixedAt800By570WithMinimizeButNoMaximize) {
    EXPECT_EQ(form->size(), QSize(800, 570));
    // Minimum, maximum and actual size are equal, which is what pins the window: the resize to
    // 1000 by 700 at the end is clamped back to 800 by 570.
    EXPECT_EQ(form->minimumSize(), QSize(800, 570));
    EXPECT_EQ(form->maximumSize(), QSize(800, 570));
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_EQ(form->windowTitle().toStdString(), Title);
    EXPECT_EQ(form->objectName(), "Form1");
    EXPECT_FALSE(form->windowIcon().isNull());
    form->show();
    form->resize(1000, 700);
    EXPECT_EQ(form->size(), QSize(800, 570));
}

// Each rectangle is relative to the control's own parent, so an input on the query page starts
// near 0, 0 although the page lies right of the calendar. A spinner touches its input: bsSkinEdit1
// starts at 3 and is 46 wide, so UpDown1 starts at 49.
TEST_F(Window, EveryControlSitsAtItsPlaceWithItsSize) {
    const struct {
        const char* name;
        QRect rect;
    } controls[] = {
        {"bsSkinSplitter1", {0, 0, 3, 570}},
        {"CnMonthCalendar1", {3, 0, 335, 300}},
        {"bsSkinPageControl1", {340, 0, 460, 569}},
        {"GroupBox1", {0, 305, 338, 264}},
        {"bsSkinEdit1", {3, 3, 46, 18}},
        {"UpDown1", {49, 3, 17, 18}},
        {"bsSkinStdLabel1", {71, 8, 12, 13}},
        {"bsSkinEdit2", {89, 3, 50, 18}},
        {"UpDown2", {139, 3, 16, 18}},
        {"bsSkinStdLabel2", {159, 8, 12, 13}},
        {"bsSkinEdit3", {177, 3, 38, 18}},
        {"UpDown3", {215, 3, 16, 18}},
        {"bsSkinStdLabel3", {237, 8, 12, 13}},
        {"bsSkinEdit4", {255, 3, 36, 18}},
        {"UpDown4", {291, 3, 16, 18}},
        {"bsSkinStdLabel4", {313, 8, 12, 13}},
        {"bsSkinButton2", {331, 3, 53, 18}},
        {"bsSkinButton1", {390, 3, 53, 18}},
        {"bsSkinMemo1", {-1, 27, 444, 522}},
        {"bsSkinStdLabel33", {8, 18, 48, 19}},
        {"bsSkinStdLabel19", {8, 43, 48, 19}},
        {"bsSkinStdLabel27", {24, 68, 32, 19}},
        // After the year's value, "甲辰 (龍)", wider than the layout's room for it.
        {"bsSkinStdLabel26", {136, 68, 32, 19}},
        {"bsSkinStdLabel25", {211, 70, 32, 19}},
        {"bsSkinStdLabel11", {24, 93, 32, 19}},
        {"bsSkinStdLabel32", {8, 114, 48, 19}},
        {"bsSkinStdLabel31", {8, 139, 80, 19}},
        {"bsSkinStdLabel30", {8, 165, 80, 19}},
        {"bsSkinStdLabel29", {8, 190, 80, 19}},
        {"bsSkinStdLabel28", {8, 215, 80, 19}},
        {"bsSkinLinkLabel1", {236, 235, 102, 25}},
    };
    for (const auto& c : controls) {
        QWidget* w = Find(c.name);
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(w->geometry(), c.rect) << c.name;
    }
    // Value labels start where the layout puts them and take the height of their row.
    const struct {
        const char* name;
        QPoint at;
    } values[] = {
        {"bsSkinStdLabel24", {62, 18}},  {"bsSkinStdLabel23", {62, 43}},  {"bsSkinStdLabel22", {62, 68}},
        {"bsSkinStdLabel21", {169, 68}}, {"bsSkinStdLabel20", {249, 70}}, {"bsSkinStdLabel17", {62, 93}},
        {"bsSkinStdLabel18", {142, 95}}, {"bsSkinStdLabel34", {62, 114}}, {"bsSkinStdLabel35", {89, 139}},
        {"bsSkinStdLabel36", {89, 168}}, {"bsSkinStdLabel37", {89, 193}}, {"bsSkinStdLabel38", {89, 215}},
    };
    // Only position and height are compared. The width of a value depends on its text, so a fixed
    // number for it would tie this test to the day shown.
    for (const auto& v : values) {
        QWidget* w = Find(v.name);
        ASSERT_NE(w, nullptr) << v.name;
        EXPECT_EQ(w->pos(), v.at) << v.name;
        EXPECT_EQ(w->height(), 19) << v.name;
        EXPECT_EQ(w->parentWidget(), Find<QGroupBox>("GroupBox1")) << v.name;
    }
    // The query page's controls live on the page, the page in the page control.
    EXPECT_EQ(Find<TEdit>("bsSkinEdit1")->parentWidget(), Find<QWidget>("月歷尋找"));
    EXPECT_EQ(Find<TMemo>("bsSkinMemo1")->parentWidget(), Find<QWidget>("月歷尋找"));
    EXPECT_EQ(Find<TPageControl>("bsSkinPageControl1")->widget(0), Find<QWidget>("月歷尋找"));
}

TEST_F(Window, CaptionsAreThoseOfTheLayout) {
    const struct {
        const char* name;
        const char* caption;
    } labels[] = {
        {"bsSkinStdLabel33", "陽曆："},     {"bsSkinStdLabel19", "陰曆："},     {"bsSkinStdLabel27", "年："},
        {"bsSkinStdLabel26", "月："},       {"bsSkinStdLabel25", "日："},       {"bsSkinStdLabel11", "時："},
        {"bsSkinStdLabel32", "星座："},     {"bsSkinStdLabel31", "二十八宿："}, {"bsSkinStdLabel30", "納音五行："},
        {"bsSkinStdLabel29", "本日節氣："}, {"bsSkinStdLabel28", "每日胎神："}, {"bsSkinStdLabel1", "年"},
        {"bsSkinStdLabel2", "月"},          {"bsSkinStdLabel3", "日"},          {"bsSkinStdLabel4", "時"},
        {"bsSkinLinkLabel1", "Qorvane Blog"},
    };
    for (const auto& l : labels) {
        auto* label = Find<TLabel>(l.name);
        ASSERT_NE(label, nullptr) << l.name;
        EXPECT_EQ(label->Caption().toStdString(), l.caption) << l.name;
    }
    EXPECT_EQ(Find<TButton>("bsSkinButton2")->text().toStdString(), "計算(&C)");
    EXPECT_EQ(Find<TButton>("bsSkinButton1")->text().toStdString(), "今天(&T)");
    EXPECT_EQ(Find<QGroupBox>("GroupBox1")->title().toStdString(), "今天");
    ASSERT_EQ(Find<TPageControl>("bsSkinPageControl1")->count(), 1);
    EXPECT_EQ(Find<TPageControl>("bsSkinPageControl1")->tabText(0).toStdString(), "月歷尋找");
    EXPECT_EQ(Find<TPageControl>("bsSkinPageControl1")->ActivePageIndex(), 0);
    EXPECT_EQ(Find<QWidget>("月歷尋找")->objectName().toStdString(), "月歷尋找");
}

TEST_F(Window, InputsSpinnersAndReportAreaAreSetUpAsLaidOut) {
    const struct {
        TUpDown* spin;
        TEdit* edit;
        int min, max;
    } spins[] = {
        {Find<TUpDown>("UpDown1"), Find<TEdit>("bsSkinEdit1"), 1, 2100},
        {Find<TUpDown>("UpDown2"), Find<TEdit>("bsSkinEdit2"), 1, 12},
        {Find<TUpDown>("UpDown3"), Find<TEdit>("bsSkinEdit3"), 1, 31},
        {Find<TUpDown>("UpDown4"), Find<TEdit>("bsSkinEdit4"), 0, 24},
    };
    for (const auto& s : spins) {
        EXPECT_EQ(s.spin->Associate(), s.edit) << s.spin->objectName().toStdString();
        EXPECT_EQ(s.spin->Min(), s.min) << s.spin->objectName().toStdString();
        EXPECT_EQ(s.spin->Max(), s.max) << s.spin->objectName().toStdString();
    }
    EXPECT_EQ(Find<TEdit>("bsSkinEdit1")->maxLength(), 4);
    EXPECT_GT(Find<TEdit>("bsSkinEdit2")->maxLength(), 4);
    EXPECT_TRUE(Find<TMemo>("bsSkinMemo1")->isReadOnly());
    EXPECT_EQ(Find<TMemo>("bsSkinMemo1")->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(Find<TMemo>("bsSkinMemo1")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(Find<TMemo>("bsSkinMemo1")->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(Find<TCnMonthCalendar>("CnMonthCalendar1")->ShowMonthButton());
    EXPECT_TRUE(Find<TCnMonthCalendar>("CnMonthCalendar1")->ShowYearButton());
    EXPECT_EQ(Find<TCnMonthCalendar>("CnMonthCalendar1")->CalColors()->DaySelectTextColor(), 0x00FFFFFFu);
}

// QFont::family() gives the name asked for, not the font the system put in its place, so the faces
// can be compared on a machine that has none of them installed.
TEST_F(Window, FontsKeepTheFacesAndPixelHeightsOfTheLayout) {
    const struct {
        const char* name;
        const char* face;
        int pixels;  // em size, or -1 for a cell height checked below
    } fonts[] = {
        {"Form1", "Tahoma", 11},
        {"CnMonthCalendar1", "宋体", 12},
        {"GroupBox1", "Tahoma", 16},
        {"bsSkinStdLabel33", "Tahoma", 16},
        {"bsSkinStdLabel24", "Tahoma", 16},
        {"bsSkinEdit1", "Arial", -1},
        {"bsSkinButton2", "Arial", -1},
        {"bsSkinStdLabel1", "Arial", -1},
        {"bsSkinLinkLabel1", "Arial", -1},
        {"bsSkinMemo1", "新細明體", -1},
    };
    for (const auto& f : fonts) {
        // The window is not its own child, so Find cannot return it. Wrapping the name in
        // std::string compares characters instead of pointers.
        QWidget* w = f.name == std::string("Form1") ? form.get() : Find(f.name);
        ASSERT_NE(w, nullptr) << f.name;
        EXPECT_EQ(w->font().family().toStdString(), f.face) << f.name;
        if (f.pixels > 0) {
            EXPECT_EQ(w->font().pixelSize(), f.pixels) << f.name;
        }
    }
    // Cell heights: the whole line of the font fits the height the layout gives.
    EXPECT_LE(QFontMetrics(Find<TEdit>("bsSkinEdit1")->font()).height(), 14);
    // A range rather than one number, since the height that comes out depends on the font
    // installed: 12 to 14 pixels for an input, 14 to 16 for the report area.
    EXPECT_GE(QFontMetrics(Find<TEdit>("bsSkinEdit1")->font()).height(), 12);
    EXPECT_LE(QFontMetrics(Find<TMemo>("bsSkinMemo1")->font()).height(), 16);
    EXPECT_GE(QFontMetrics(Find<TMemo>("bsSkinMemo1")->font()).height(), 14);
    EXPECT_LE(QFontMetrics(Find<TPageControl>("bsSkinPageControl1")->tabBar()->font()).height(), 14);
    EXPECT_TRUE(Find<TLinkLabel>("bsSkinLinkLabel1")->font().underline());
}

TEST_F(Window, TabOrderRunsFromTheCalendarThroughTheButtonOfTheUsersDaysAndTheQueryPage) {
    form->show();
    // Keyboard focus needs an active window; without one QApplication::focusWidget() is null and
    // there is no widget to send Tab to.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    Find<TCnMonthCalendar>("CnMonthCalendar1")->setFocus();
    // The calendar stands at both ends, so the list proves that the order closes into a ring: 11
    // entries, 10 presses of Tab. Spinners, the splitter and the link are absent because Tab must
    // pass over them. The last step also shows that Tab leaves the report area.
    const std::vector<QWidget*> expected = {
        Find("CnMonthCalendar1"), Find("OwnDaysButton"), Find<TPageControl>("bsSkinPageControl1")->tabBar(),
        Find("bsSkinEdit1"),      Find("bsSkinEdit2"),
        Find("bsSkinEdit3"),      Find("bsSkinEdit4"),
        Find("bsSkinButton2"),    Find("bsSkinButton1"),
        Find("bsSkinMemo1"),      Find("CnMonthCalendar1"),
    };
    std::vector<QWidget*> visited = {QApplication::focusWidget()};
    for (std::size_t i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget());
    }
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(visited[i], expected[i]) << "stop " << i << ": "
                                           << (visited[i] ? visited[i]->objectName().toStdString() : "none");
}

// QDesktopServices calls its handler by method name through the meta-object, so the class needs
// Q_OBJECT and an invokable method taking a QUrl. Being declared in a .cpp file, it also needs the
// moc file included at the end.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> opened;
    Q_INVOKABLE void open(const QUrl& Url) { opened.push_back(Url); }
};

TEST_F(Window, LinkLabelOpensTheProjectPageInTheBrowser) {
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    form->show();
    EXPECT_EQ(Find<TLinkLabel>("bsSkinLinkLabel1")->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(Find<TLinkLabel>("bsSkinLinkLabel1"), Qt::LeftButton);
    // Unset before the ASSERT below, which could leave the test early and let Qt keep a pointer to
    // the destroyed catcher.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    ASSERT_EQ(catcher.opened.size(), 1u);
    EXPECT_EQ(catcher.opened[0].toString().toStdString(), "https://github.com/qorvane/yuelin");
}

TEST_F(Window, AnExceptionInAHandlerIsReportedOnceAndTheNextClickIsHandled) {
    int clicks = 0;
    // Replaces the window's own handler, so the click does nothing but count. The count goes up
    // before the throw: 2023 has no 29 February, so the first call ends in the exception and the
    // second returns normally.
    Find<TButton>("bsSkinButton2")->OnClick = [&](QObject*) {
        ++clicks;
        if (clicks == 1) EncodeDate(2023, 2, 29);
    };
    form->show();
    QTest::mouseClick(Find<TButton>("bsSkinButton2"), Qt::LeftButton);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Title, Title);
    EXPECT_EQ(reports[0].Text, "Invalid argument to date encode");
    QTest::mouseClick(Find<TButton>("bsSkinButton2"), Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(Window, EveryChineseCaptionIsDrawnWithGlyphsOfAnInstalledFont) {
    for (const TLabel* label : form->findChildren<TLabel*>()) {
        for (const QChar c : label->Caption()) {
            // Code units below 0x2E80, such as Latin letters, digits and ASCII brackets, are
            // passed over; of "甲辰 (龍)" only three characters are looked up. The fullwidth colon,
            // U+FF1A, lies above the limit and is checked.
            if (c.unicode() < 0x2E80) continue;
            QFont font = label->font();
            bool found = QFontMetrics(font).inFont(c);
            // The substitutes are fetched once, before the loop body changes the family, so the
            // list stays that of the label's own font. One font with the glyph is enough.
            for (const QString& sub : QFont::substitutes(font.family())) {
                font.setFamily(sub);
                found = found || QFontMetrics(font).inFont(c);
            }
            EXPECT_TRUE(found) << label->objectName().toStdString() << " " << QString(c).toStdString();
        }
    }
}

// What a screen reader calls a widget.
std::string NameOf(QObject* Widget) {
    // Qt keeps ownership of the interface, so it is not deleted here. A widget without one gives
    // "(none)", which makes the failed comparison readable.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(Widget);
    return a ? a->text(QAccessible::Name).toStdString() : "(none)";
}

TEST_F(Window, ScreenReadersFindEveryControlNamedInTheWindowsLanguage) {
    // A spinner holds two tool buttons inside one widget, so each half is found by its own object
    // name and has its own spoken name.
    const auto up = [&](const char* Spin) { return Find<TUpDown>(Spin)->findChild<QToolButton*>("up"); };
    const auto down = [&](const char* Spin) { return Find<TUpDown>(Spin)->findChild<QToolButton*>("down"); };
    const struct {
        QObject* widget;
        const char* name;
    } rows[] = {
        {Find("bsSkinEdit1"), "年"},       {Find("bsSkinEdit2"), "月"},       {Find("bsSkinEdit3"), "日"},
        {Find("bsSkinEdit4"), "時"},       {up("UpDown1"), "年加一"},         {down("UpDown1"), "年減一"},
        {up("UpDown2"), "月加一"},         {down("UpDown2"), "月減一"},       {up("UpDown3"), "日加一"},
        {down("UpDown3"), "日減一"},       {up("UpDown4"), "時加一"},         {down("UpDown4"), "時減一"},
        {Find("bsSkinButton2"), "計算"},   {Find("bsSkinButton1"), "今天"},   {Find("bsSkinMemo1"), "日期報告"},
        {Find("bsSkinStdLabel24"), "陽曆：18-September-2024 (Wednesday)"},
        {Find("bsSkinStdLabel18"), "時間：10:30:00 (10:30:00 am)"},
    };
    for (const auto& r : rows) {
        ASSERT_TRUE(r.widget) << r.name;
        EXPECT_EQ(NameOf(r.widget), r.name);
    }
    // Every value of the today panel, under the caption it shows beside.
    const struct {
        const char* value;
        const char* caption;
    } values[] = {
        {"bsSkinStdLabel23", "陰曆："},     {"bsSkinStdLabel22", "年："},       {"bsSkinStdLabel21", "月："},
        {"bsSkinStdLabel20", "日："},       {"bsSkinStdLabel17", "時："},       {"bsSkinStdLabel34", "星座："},
        {"bsSkinStdLabel35", "二十八宿："}, {"bsSkinStdLabel36", "納音五行："}, {"bsSkinStdLabel38", "每日胎神："},
    };
    for (const auto& v : values) {
        const TLabel* value = Find<TLabel>(v.value);
        // Without this check an empty value would pass with the bare caption as its name.
        ASSERT_FALSE(value->Caption().isEmpty()) << v.caption;
        // The value is read from the label at run time, so the table holds captions only: "年：" and
        // "甲辰 (龍)" must give "年：甲辰 (龍)".
        EXPECT_EQ(NameOf(Find(v.value)), v.caption + value->Caption().toStdString());
    }
    // A value's name follows the value.
    SetClockSource([] { return EncodeDate(2024, 9, 22) + EncodeTime(10, 30, 0, 0); });
    // Tick runs the timer's handler directly, so the panel takes up the new clock without waiting.
    // 22 September 2024 is the autumn equinox; the 18th has no solar term, which is why this label
    // is missing from the table above.
    Tick(*form);
    EXPECT_EQ(NameOf(Find<TLabel>("bsSkinStdLabel37")), "本日節氣：秋分");
}

TEST_F(Window, InEnglishScreenReadersHearEnglishNames) {
    // The language is in force only while this second window is built. It is put back before the
    // checks, for the tests that follow, so the English names read below are ones the window kept
    // from its construction.
    SetUiLanguage(TLanguage::English);
    TForm1 english;
    SetUiLanguage(TLanguage::Traditional);
    EXPECT_EQ(NameOf(Control(english, "bsSkinEdit1")), "Year");
    EXPECT_EQ(NameOf(Control(english, "UpDown4")->findChild<QToolButton*>("down")), "Hour down");
    EXPECT_EQ(NameOf(Control(english, "bsSkinButton2")), "Show");
    EXPECT_EQ(NameOf(Control(english, "bsSkinStdLabel34")), "Sign: Virgo");
    EXPECT_EQ(NameOf(Control(english, "CnMonthCalendar1")->findChild<QLabel*>("lblPrevYear")), "Previous year");
}

}  // namespace

#include "WindowTest.moc"
