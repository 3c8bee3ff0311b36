// The controls the window is built from, driven with real key and mouse events.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/DateTime.h"
#include "platform/Edit.h"
#include "platform/Font.h"
#include "platform/Label.h"
#include "platform/Memo.h"
#include "platform/PageControl.h"
#include "platform/Timer.h"
#include "platform/UpDown.h"

namespace {

// Records the error reports instead of showing message boxes.
class Controls : public ::testing::Test {
protected:
    void SetUp() override {
        SetErrorSink([this](const TErrorReport& r) { reports.push_back(r); });
        window.resize(400, 300);
    }
    // The sink holds this fixture's address, so it is dropped before the fixture and its reports
    // are destroyed.
    void TearDown() override { SetErrorSink({}); }

    std::vector<TErrorReport> reports;
    // Parent of the controls, which are locals of the tests. They are destroyed before it and
    // leave its list of children, so it doesn't delete them a second time.
    QWidget window;
};

TEST_F(Controls, SettingAnEditsTextRunsItsChangeHandlerBeforeTheSetterReturns) {
    TEdit edit(&window);
    std::vector<std::string> seen;
    edit.OnChange = [&](QObject* sender) {
        EXPECT_EQ(sender, &edit);
        seen.push_back(edit.Text().toStdString());
    };
    edit.SetText("12");
    // No event loop has run since SetText, so a handler queued for later would leave the list
    // empty here.
    ASSERT_EQ(seen, std::vector<std::string>{"12"});
    edit.SetText("12");  // no change, no handler
    EXPECT_EQ(seen.size(), 1u);
    window.show();
    QTest::keyClicks(&edit, "3");
    EXPECT_EQ(seen.back(), "123");
}

TEST_F(Controls, AChangeHandlerMayReplaceTheTextItRunsFor) {
    TEdit edit(&window);
    int runs = 0;
    edit.OnChange = [&](QObject*) {
        ++runs;
        // "13" is above 12, so the handler sets "12" and is entered again from within itself. The
        // inner run finds 12 not above 12 and sets nothing, which ends the recursion after two
        // runs.
        if (edit.Text().toInt() > 12) edit.SetText("12");
        edit.SelectEnd();
    };
    edit.SetText("13");
    EXPECT_EQ(edit.Text(), "12");
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(edit.cursorPosition(), 2);
    EXPECT_FALSE(edit.hasSelectedText());
}

TEST_F(Controls, KeyPressHandlerSeesTheTypedCharacterTheWayTheKeyboardMakesIt) {
    TEdit edit(&window);
    window.show();
    std::vector<char16_t> seen;
    edit.OnKeyPress = [&](QObject* sender, QChar& key) {
        EXPECT_EQ(sender, &edit);
        seen.push_back(key.unicode());
    };
    // Keys with a control character reach the handler as that character. Ctrl with a letter gives
    // the letter's place in the alphabet: C is 3 (0x03), V is 22 (0x16), X is 24 (0x18).
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        char16_t typed;
    } cases[] = {
        {Qt::Key_5, Qt::NoModifier, u'5'},           {Qt::Key_A, Qt::NoModifier, u'a'},
        {Qt::Key_Return, Qt::NoModifier, u'\r'},     {Qt::Key_Enter, Qt::KeypadModifier, u'\r'},
        {Qt::Key_Backspace, Qt::NoModifier, u'\b'},  {Qt::Key_Escape, Qt::NoModifier, u'\x1b'},
        {Qt::Key_C, Qt::ControlModifier, u'\x03'},   {Qt::Key_V, Qt::ControlModifier, u'\x16'},
        {Qt::Key_X, Qt::ControlModifier, u'\x18'},   {Qt::Key_Minus, Qt::NoModifier, u'-'},
        {Qt::Key_Space, Qt::NoModifier, u' '},
    };
    for (const auto& c : cases) {
        seen.clear();
        QTest::keyClick(&edit, c.key, c.modifiers);
        // One call per key: a key reported twice would fail here even with the right character.
        ASSERT_EQ(seen.size(), 1u) << c.key;
        EXPECT_EQ(seen[0], c.typed) << c.key;
    }
    // Keys that type nothing never reach the handler.
    seen.clear();
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_Delete, Qt::Key_F2, Qt::Key_Shift})
        QTest::keyClick(&edit, key);
    EXPECT_TRUE(seen.empty());
}

TEST_F(Controls, AKeyPressHandlerCanDropOrReplaceTheCharacter) {
    TEdit edit(&window);
    window.show();
    edit.OnKeyPress = [](QObject*, QChar& key) {
        // A null QChar drops the character. Backspace arrives as a character too, so a filter that
        // wants it to work has to let '\b' through.
        if (key == u'x') key = u'7';
        else if (!key.isDigit() && key != u'\b') key = QChar();
    };
    // 1 and 2 are kept, a, the minus and the space are dropped, and x becomes 7, hence "127".
    QTest::keyClicks(&edit, "1a-2 x");
    EXPECT_EQ(edit.Text(), "127");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.Text(), "12");
}

// Found by the monkey test: a key that typed two units (a character beyond
// 16 bits) or an input method's commit went past the handler into the text.
TEST_F(Controls, TextTypedSeveralUnitsAtOnceGoesThroughTheHandlerUnitByUnit) {
    TEdit edit(&window);
    window.show();
    std::vector<char16_t> seen;
    edit.OnKeyPress = [&](QObject*, QChar& key) {
        seen.push_back(key.unicode());
        if (key < u'0' || key > u'9') key = QChar();
    };
    QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QString::fromUcs4(U"😆"), Qt::NoModifier);
    EXPECT_EQ(edit.Text(), "");
    // U+1F606 in UTF-16: less 0x10000 it is 0xF606, whose upper ten bits give 0xD83D and lower ten
    // 0xDE06. The filter sees and drops both halves, so no lone surrogate stays in the text.
    EXPECT_EQ(seen, (std::vector<char16_t>{0xD83D, 0xDE06}));
    // The edit is not cleared between the rows, so each shown text includes what the rows before
    // it left: the third row adds nothing to "204".
    struct Row { QString commit; QString shown; } rows[] = {
        {QStringLiteral("二〇二四"), QStringLiteral("")},
        {QStringLiteral("20二4"), QStringLiteral("204")},
        {QStringLiteral("１２"), QStringLiteral("204")},  // full-width digits are no digits of the filter
    };
    for (const Row& r : rows) {
        QInputMethodEvent commit;
        commit.setCommitString(r.commit);
        // Sent straight to the edit, so the test needs no input method installed, and the text is
        // up to date when the call returns.
        QApplication::sendEvent(&edit, &commit);
        EXPECT_EQ(edit.Text(), r.shown) << r.commit.toStdString();
    }
}

TEST_F(Controls, ClipboardKeysStillWorkWhenTheHandlerKeepsThem) {
    TEdit source(&window), target(&window);
    window.show();
    auto keepControls = [](QObject*, QChar& key) {
        // The three control characters are Ctrl+C, Ctrl+V and Ctrl+X as the handler sees them.
        // They are left unchanged so that the commands go ahead.
        if (!key.isDigit() && key != u'\x03' && key != u'\x16' && key != u'\x18') key = QChar();
    };
    source.OnKeyPress = target.OnKeyPress = keepControls;
    source.SetText("2024");
    source.selectAll();
    QTest::keyClick(&source, Qt::Key_C, Qt::ControlModifier);
    target.setFocus();
    QTest::keyClick(&target, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(target.Text(), "2024");
}

// Pasted or dropped text went into the edit as it came, past the handler
// that filters what is typed.
TEST_F(Controls, PastedAndDroppedTextGoesThroughTheHandlerAsTyped) {
    TEdit edit(&window);
    window.show();
    edit.OnKeyPress = [](QObject*, QChar& key) {
        // U+0016 is the Ctrl+V key press itself, kept so that the paste can start. The pasted
        // characters then come through this same filter one by one.
        if ((key < u'0' || key > u'9') && key != u'\x16') key = QChar();
    };
    const auto byKey = [&](Qt::Key Key, Qt::KeyboardModifiers Modifiers) {
        // Key and Modifiers are copied because they end with the call to byKey, while the returned
        // function runs later. The edit outlives it and is held by reference.
        return [&, Key, Modifiers] { QTest::keyClick(&edit, Key, Modifiers); };
    };
    const auto byMenu = [&] {
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(2, 2), edit.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&edit, &menuEvent);
        // The menu is still open when sendEvent returns, so it can be found as the active popup.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // ASSERT_TRUE returns from this lambda only, not from the test, and needs the lambda to
        // return void.
        ASSERT_TRUE(menu);
        for (QAction* action : menu->actions())
            if (action->text().contains(QStringLiteral("Paste"))) action->trigger();
        // Left open, this menu would still be the active popup when the next text is tried.
        menu->close();
    };
    const auto byDrop = [&] {  // a drag enters the edit, then drops after its text
        QMimeData data;
        data.setText(QApplication::clipboard()->text());
        // Close to the right edge, well past the single "9", so the drop position falls at the end
        // of the text.
        const QPoint end(edit.width() - 2, 5);
        QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&edit, &enter);
        QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&edit, &drop);
    };
    const struct {
        const char* how;
        std::function<void()> insert;
    } ways[] = {
        {"Ctrl+V", byKey(Qt::Key_V, Qt::ControlModifier)},
        {"Shift+Insert", byKey(Qt::Key_Insert, Qt::ShiftModifier)},
        {"context menu", byMenu},
        {"drop", byDrop},
    };
    // With "-65535" the minus is dropped. A paste replaces the selected "9" and gives "65535"; a
    // drop lands after it and gives "965535". Line breaks, the tab and U+0001 go the same way as
    // the minus.
    const struct {
        QString text;
        const char* shown;  // in an edit showing "9"; the paste replaces it, the drop comes after it
        const char* dropped;
    } texts[] = {
        {QStringLiteral("-65535"), "65535", "965535"},
        {QStringLiteral("1\r\n2\t3\x01"), "123", "9123"},
        {QStringLiteral("--"), "9", "9"},  // nothing kept: nothing changes
        {QStringLiteral("１２"), "9", "9"},
    };
    for (const auto& way : ways) {
        for (const auto& t : texts) {
            edit.SetText(QStringLiteral("9"));
            edit.setFocus();
            // The selection is what a paste replaces. It also shows that a paste with nothing left
            // after filtering doesn't delete the selected text.
            edit.selectAll();
            QApplication::clipboard()->setText(t.text);
            way.insert();
            // The std::string makes this a comparison of text; two const char pointers would
            // compare addresses.
            const bool drop = way.how == std::string("drop");
            EXPECT_EQ(edit.Text().toStdString(), drop ? t.dropped : t.shown) << way.how << " " << t.text.toStdString();
        }
    }
    EXPECT_TRUE(reports.empty());
}

// Ctrl+A typed U+0001, which a filter of digits dropped: it never selected.
TEST_F(Controls, EditingCommandsActWhateverTheHandlerKeeps) {
    TEdit edit(&window);
    window.show();
    std::vector<char16_t> seen;
    edit.OnKeyPress = [&](QObject*, QChar& key) {
        seen.push_back(key.unicode());
        if (!key.isDigit()) key = QChar();
    };
    QTest::keyClicks(&edit, "31");
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit.selectedText(), "31");
    // The 7 replaces both digits only if Ctrl+A has selected them; otherwise the text would still
    // hold the 31.
    QTest::keyClick(&edit, Qt::Key_7);
    EXPECT_EQ(edit.Text(), "7");
    // One undo takes back the typed 7 and the removal of the selection together.
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit.Text(), "31");
    // Neither Ctrl+A nor Ctrl+Z shows up: these commands act without asking the handler, unlike
    // the clipboard keys above.
    EXPECT_EQ(seen, (std::vector<char16_t>{u'3', u'1', u'7'}));
}

TEST_F(Controls, SpinnerWritesItsPositionAsPlainDigitsWithinItsRange) {
    TEdit edit(&window);
    TUpDown spin(&window);
    spin.SetAssociate(&edit);
    spin.SetRange(1, 2100);
    std::vector<std::string> changes;
    // Bound after SetAssociate and SetRange, so the list holds only changes that SetPosition
    // causes.
    edit.OnChange = [&](QObject*) { changes.push_back(edit.Text().toStdString()); };
    spin.SetPosition(2024);
    EXPECT_EQ(edit.Text(), "2024");  // no thousands separator
    EXPECT_EQ(changes, std::vector<std::string>{"2024"});
    spin.SetPosition(3000);
    // Out of range positions are moved to the nearer end: 3000 to 2100, and -5 below to 1.
    EXPECT_EQ(spin.Position(), 2100);
    EXPECT_EQ(edit.Text(), "2100");
    spin.SetPosition(-5);
    EXPECT_EQ(edit.Text(), "1");
}

TEST_F(Controls, SpinnerStepsFromTheNumberTheEditShowsAndStopsAtItsEnds) {
    TEdit edit(&window);
    TUpDown spin(&window);
    spin.SetAssociate(&edit);
    spin.SetRange(0, 24);
    spin.setGeometry(100, 0, 16, 18);
    window.show();
    spin.SetPosition(5);
    // The spinner's own position is still 5. A step from there would give 6; the expected 21 shows
    // that the edit's text is read first.
    edit.SetText("20");  // typed over
    QTest::keyClick(&edit, Qt::Key_Up);
    EXPECT_EQ(edit.Text(), "21");
    EXPECT_EQ(spin.Position(), 21);
    // From 21 three steps reach 24; the last two must leave it there rather than wrap round to 0.
    for (int i = 0; i < 5; ++i) QTest::keyClick(&edit, Qt::Key_Up);
    EXPECT_EQ(edit.Text(), "24");
    QTest::keyClick(&edit, Qt::Key_Down);
    EXPECT_EQ(edit.Text(), "23");
    // The arrow buttons: the upper one steps up, the lower one down.
    auto* up = spin.findChild<QToolButton*>("up");
    // The buttons are found by object name, so their order on screen is checked separately.
    EXPECT_LT(up->geometry().bottom(), spin.findChild<QToolButton*>("down")->geometry().top());
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(edit.Text(), "24");
    QTest::mouseClick(spin.findChild<QToolButton*>("down"), Qt::LeftButton);
    EXPECT_EQ(edit.Text(), "23");
    // A text that is no number steps from the last position.
    edit.SetText("ab");
    QTest::keyClick(&edit, Qt::Key_Down);
    // The last position was 23, so one step down from unreadable text gives 22.
    EXPECT_EQ(edit.Text(), "22");
    spin.SetPosition(0);
    // Already at the lower end: the step changes nothing.
    QTest::keyClick(&edit, Qt::Key_Down);
    EXPECT_EQ(edit.Text(), "0");
}

TEST_F(Controls, LabelWidthFollowsItsCaptionAndItsHeightStays) {
    TLabel label(&window);
    label.setFont(CharacterHeightFont("Tahoma", 16));
    // The width of 32 is only a start, replaced by the first SetCaption; the height of 19 is what
    // has to last.
    label.setGeometry(10, 10, 32, 19);
    label.SetCaption(QStringLiteral("二十八宿："));
    EXPECT_EQ(label.width(), label.fontMetrics().horizontalAdvance(QStringLiteral("二十八宿：")));
    EXPECT_EQ(label.height(), 19);
    label.SetCaption(QStringLiteral("年："));
    EXPECT_EQ(label.width(), label.fontMetrics().horizontalAdvance(QStringLiteral("年：")));
    label.SetAutoSize(false);
    label.SetCaption(QStringLiteral("a much longer caption than before"));
    // With automatic sizing off, the width is still the one measured for the caption before.
    EXPECT_EQ(label.width(), label.fontMetrics().horizontalAdvance(QStringLiteral("年：")));
}

TEST_F(Controls, LabelClickIsAPressAndReleaseOverIt) {
    TLabel label(&window);
    label.setGeometry(10, 10, 60, 19);
    label.SetCaption("<<");
    int clicks = 0;
    label.OnClick = [&](QObject* sender) {
        EXPECT_EQ(sender, &label);
        ++clicks;
    };
    window.show();
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(5, 5));
    // x = 200 lies beyond the label, yet the release is delivered to it, so the label has to
    // compare the position itself.
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(200, 5));  // released elsewhere
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(&label, Qt::RightButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, MemoKeepsEachAppendedLineAsOneLine) {
    TMemo memo(&window);
    memo.AppendLine(QStringLiteral("陽曆: 03-March-2010 (Wednesday) Hour: 9\r"));
    memo.AppendLine(QStringLiteral("年：庚寅 (虎)"));
    memo.AppendLine(QString());
    ASSERT_EQ(memo.Lines().size(), 3);
    // Lines() gives back the text as appended, with its '\r', while the document below shows it
    // without.
    EXPECT_EQ(memo.Lines()[0].toStdString(), "陽曆: 03-March-2010 (Wednesday) Hour: 9\r");
    // Three lines, three blocks: the '\r' opens no block of its own, and the null string still
    // takes up an empty one.
    EXPECT_EQ(memo.document()->blockCount(), 3);
    EXPECT_EQ(memo.document()->findBlockByNumber(0).text().toStdString(), "陽曆: 03-March-2010 (Wednesday) Hour: 9");
    EXPECT_TRUE(memo.isReadOnly());
    memo.Clear();
    EXPECT_TRUE(memo.Lines().isEmpty());
    EXPECT_TRUE(memo.toPlainText().isEmpty());
    window.show();
    memo.setFocus();
    // The memo has the focus and is read-only, so typing must leave it empty.
    QTest::keyClicks(&memo, "typed");
    EXPECT_TRUE(memo.toPlainText().isEmpty());
}

TEST_F(Controls, PageChangeEventIsRaisedByTheUserNotByTheProgram) {
    TPageControl pages(&window);
    pages.setGeometry(0, 0, 300, 200);
    int changes = 0;
    pages.OnChange = [&](QObject* sender) {
        EXPECT_EQ(sender, &pages);
        ++changes;
    };
    pages.AddPage(new QWidget, "one");
    pages.AddPage(new QWidget, "two");
    pages.SetActivePageIndex(1);
    pages.SetActivePageIndex(0);
    // Neither adding pages nor switching there and back in code counts as a change by the user.
    EXPECT_EQ(changes, 0);
    window.show();
    // Page 0 is active again, so the click on tab 1 is a real change.
    QTest::mouseClick(pages.tabBar(), Qt::LeftButton, {}, pages.tabBar()->tabRect(1).center());
    EXPECT_EQ(pages.ActivePageIndex(), 1);
    EXPECT_EQ(changes, 1);
}

TEST_F(Controls, TimerTicksFromCreationAtItsInterval) {
    TTimer timer;
    int ticks = 0;
    timer.OnTimer = [&](QObject* sender) {
        EXPECT_EQ(sender, &timer);
        ++ticks;
    };
    EXPECT_TRUE(timer.Enabled());
    timer.SetInterval(20);
    // Ends as soon as two ticks have come; the 2000 ms are only the limit for a slow machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 2000));
    timer.SetEnabled(false);
    const int stopped = ticks;
    // Three intervals of 20 ms, enough for a timer still running to show itself.
    QTest::qWait(60);
    EXPECT_EQ(ticks, stopped);
}

TEST_F(Controls, CellHeightFontsFitTheirLineAndCharacterHeightFontsKeepTheirEm) {
    for (int cell : {13, 14, 16, 19}) {
        const QFont font = CellHeightFont("Arial", cell);
        EXPECT_LE(QFontMetrics(font).height(), cell) << cell;
        QFont larger = font;
        // One pixel more no longer fits, so the font chosen is the largest whose line stays within
        // the cell, not merely one that fits.
        larger.setPixelSize(font.pixelSize() + 1);
        EXPECT_GT(QFontMetrics(larger).height(), cell) << cell;
    }
    EXPECT_EQ(CharacterHeightFont("Tahoma", 16).pixelSize(), 16);
    EXPECT_EQ(CharacterHeightFont("Tahoma", 16).family(), "Tahoma");
}

// Every place where the toolkit calls a handler: an exception becomes one report
// with the application title and its text, and the next event is handled.
TEST_F(Controls, AnExceptionLeavingAnyHandlerIsReportedOnceAndTheNextEventIsHandled) {
    static_cast<TApplication*>(QCoreApplication::instance())->SetTitle("Yuelin controls");
    window.show();
    struct Case {
        const char* name;
        // Each event has its own handler signature; bind wraps a plain body in the right one so
        // that the loop below can treat them alike.
        std::function<void(std::function<void()>)> bind;  // binds a handler body
        std::function<void()> raise;                      // raises the event once
    };
    TEdit edit(&window);
    edit.setGeometry(0, 0, 60, 18);
    TButton button("Go", &window);
    button.setGeometry(0, 30, 60, 18);
    TLabel label(&window);
    label.setGeometry(0, 60, 60, 18);
    label.SetCaption("label");
    TPageControl pages(&window);
    pages.setGeometry(100, 0, 200, 150);
    pages.AddPage(new QWidget, "one");
    pages.AddPage(new QWidget, "two");
    TTimer timer;
    timer.SetInterval(5);
    TUpDown spin(&window);
    TEdit spinEdit(&window);
    spin.SetAssociate(&spinEdit);
    spin.SetRange(0, 100);
    int page = 0;
    // Outside the loop because the timer case's raise watches it to learn that a tick has come.
    int runs = 0;  // of the bound handler body
    const std::vector<Case> cases = {
        {"edit change", [&](auto body) { edit.OnChange = [body](QObject*) { body(); }; },
         [&] { edit.SetText(edit.Text() + "1"); }},
        {"typed key", [&](auto body) { edit.OnKeyPress = [body](QObject*, QChar&) { body(); }; },
         [&] { QTest::keyClick(&edit, Qt::Key_7); }},
        {"button click", [&](auto body) { button.OnClick = [body](QObject*) { body(); }; },
         [&] { QTest::mouseClick(&button, Qt::LeftButton); }},
        {"label click", [&](auto body) { label.OnClick = [body](QObject*) { body(); }; },
         [&] { QTest::mouseClick(&label, Qt::LeftButton); }},
        {"page change", [&](auto body) { pages.OnChange = [body](QObject*) { body(); }; },
         [&] {
             // Switches between tabs 1 and 0, since a click on the tab already active would change
             // nothing and run no handler.
             page = 1 - page;
             QTest::mouseClick(pages.tabBar(), Qt::LeftButton, {}, pages.tabBar()->tabRect(page).center());
         }},
        {"spinner step", [&](auto body) { spinEdit.OnChange = [body](QObject*) { body(); }; },
         [&] { QTest::keyClick(&spinEdit, Qt::Key_Up); }},
        // Until the next tick has run, however long a loaded machine takes to deliver it.
        {"timer tick", [&](auto body) { timer.OnTimer = [body](QObject*) { body(); }; },
         [&] {
             const int seen = runs;
             EXPECT_TRUE(QTest::qWaitFor([&] { return runs > seen; }, 10000)) << "the timer did not tick";
         }},
    };
    for (const Case& c : cases) {
        reports.clear();
        runs = 0;
        bool thrown = false;
        c.bind([&] {
            ++runs;
            // Throws on the first run only. The timer may tick more than once during a raise, and
            // each further throw would add a report.
            if (!thrown) {
                thrown = true;
                EncodeDate(2023, 2, 29);
            }
        });
        c.raise();
        // ASSERT, not EXPECT: reports[0] is read next and must exist.
        ASSERT_EQ(reports.size(), 1u) << c.name;
        EXPECT_EQ(reports[0].Title, "Yuelin controls") << c.name;
        EXPECT_EQ(reports[0].Text, "Invalid argument to date encode") << c.name;
        const int before = runs;
        c.raise();
        // Greater, not equal to before + 1, as the timer may tick several times in one raise.
        EXPECT_GT(runs, before) << c.name;
        EXPECT_EQ(reports.size(), 1u) << c.name;
        // The bound body refers to thrown, which ends with this pass of the loop, so it is
        // replaced before a later event can call it.
        c.bind([] {});
    }
    timer.SetEnabled(false);
}

}  // namespace
