// A monkey test of the real window: twenty thousand random events from a
// fixed seed (typing any characters, input-method text, long pasted texts,
// clicks, double clicks and drags anywhere, every navigation key with and
// without modifiers, the buttons, their mnemonics and Enter), and after every
// one the window must still agree with itself:
// - the month calendar's Year, Month, Day and first grid date are those of its
//   Date, a whole day of the years 1..9999, with the highlight on it;
// - the report area is empty (after a date error), says that the report ends
//   with 2100 when the calendar's date is later, or holds exactly the report
//   of the calendar's date at the hour the hour input held when it was written;
// - every input holds digits only, a number its clamp allows or none, and a
//   typed character outside digits and the editing keys changed nothing;
// - the one error ever reported is the date error.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <map>
#include <random>

#include "tests/app/WindowFixture.h"
#include <string>
#include <vector>

#include "app/DateReport.h"
#include "app/Form1.h"
#include "app/QueryPage.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Clock.h"
#include "platform/Edit.h"
#include "platform/LocaleNames.h"
#include "platform/Memo.h"
#include "platform/PageControl.h"
#include "platform/TextFormat.h"
#include "platform/UpDown.h"

namespace {

constexpr int kEvents = 20000;
constexpr unsigned kSeed = 20100303;
const std::string kDateError = "Invalid argument to date encode";

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    int opened = 0;
    Q_INVOKABLE void open(const QUrl&) { ++opened; }
};

// Characters a user can produce: digits most of all, the rest of ASCII,
// Chinese, full-width digits, characters beyond the 16-bit range, controls.
QString RandomCharacter(std::mt19937& random) {
    const int kind = std::uniform_int_distribution<int>(0, 99)(random);
    auto pick = [&](char32_t lo, char32_t hi) {
        const char32_t c = std::uniform_int_distribution<char32_t>(lo, hi)(random);
        return QString::fromUcs4(&c, 1);
    };
    if (kind < 45) return pick(U'0', U'9');
    if (kind < 70) return pick(U' ', U'~');
    if (kind < 80) return pick(U'\u4e00', U'\u9fa5');
    if (kind < 85) return pick(U'\uff10', U'\uff19');  // ０..９
    if (kind < 90) return pick(U'\U0001F300', U'\U0001F64F');
    if (kind < 95) return pick(U'\u00a0', U'\u2fff');
    return pick(U'\x01', U'\x1f');
}

QString RandomText(std::mt19937& random, int Length) {
    QString s;
    const int style = std::uniform_int_distribution<int>(0, 3)(random);
    for (int i = 0; i < Length; ++i) {
        if (style == 0)
            s += QChar(u'0' + std::uniform_int_distribution<int>(0, 9)(random));
        else if (style == 1 && i % 50 == 49)
            s += QStringLiteral("\n");
        else
            s += RandomCharacter(random);
    }
    return s;
}

class Monkey : public WindowFixture {
protected:
    void SetUp() override {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &links, "open");
        WindowFixture::SetUp();
        form->activateWindow();  // mnemonics belong to the active window
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        edits = {yearInput, monthInput, dayInput, hourInput};

        // The hour the report was written for: the hour input's at that moment.
        reportHour = HourInput();
        QObject::connect(reportArea, &QPlainTextEdit::textChanged, [this] { reportHour = HourInput(); });
        // A context menu or any other popup that a click opens is closed again.
        popupCloser.setInterval(20);
        QObject::connect(&popupCloser, &QTimer::timeout, [this] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                ++popups;
                popup->close();
            }
        });
        popupCloser.start();
    }
    void TearDown() override {
        popupCloser.stop();
        WindowFixture::TearDown();
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }
    void OnError(const TErrorReport& Report) override { ++errorCounts[Report.Text]; }

    int Uniform(int Lo, int Hi) { return std::uniform_int_distribution<int>(Lo, Hi)(random); }
    bool Chance(int Percent) { return Uniform(0, 99) < Percent; }

    // The hour as the window reads it: the input's number, 0 for none.
    int HourInput() const { return StrToIntDef(hourInput->Text().toStdString(), 0); }

    QWidget* Focused() const {
        QWidget* w = QApplication::focusWidget();
        return w ? w : form.get();
    }

    Qt::KeyboardModifiers RandomModifiers() {
        Qt::KeyboardModifiers m;
        if (Chance(15)) m |= Qt::ShiftModifier;
        if (Chance(12)) m |= Qt::ControlModifier;
        if (Chance(8)) m |= Qt::AltModifier;
        if (Chance(3)) m |= Qt::MetaModifier;
        return m;
    }

    // A point of the window: anywhere, in the month calendar (its grid and
    // labels), or on one of the query page's controls.
    QPoint RandomPoint() {
        const int where = Uniform(0, 99);
        if (where < 40) return {Uniform(-5, 804), Uniform(-5, 574)};
        if (where < 75) {
            const QRect cal = calendar->geometry();
            return {Uniform(cal.left(), cal.right()), Uniform(cal.top(), cal.bottom())};
        }
        QWidget* controls[] = {yearInput, monthInput,   dayInput, hourInput,
                               yearSpinner,     monthSpinner,       daySpinner,     hourSpinner,
                               queryButton, todayButton, reportArea,
                               pages->tabBar()};
        QWidget* w = controls[Uniform(0, std::size(controls) - 1)];
        const QPoint local(Uniform(0, std::max(0, w->width() - 1)), Uniform(0, std::max(0, w->height() - 1)));
        return w->mapTo(form.get(), local);
    }

    // The widget under a point of the window, and the point in its coordinates.
    std::pair<QWidget*, QPoint> At(QPoint P) {
        QWidget* w = form->childAt(P);
        if (!w) w = form.get();
        return {w, w->mapFrom(form.get(), P)};
    }

    Qt::MouseButton RandomButton() {
        const int b = Uniform(0, 99);
        return b < 80 ? Qt::LeftButton : b < 93 ? Qt::RightButton : Qt::MiddleButton;
    }

    // --- The events.

    void TypeCharacters() {
        QWidget* target = Focused();
        auto* edit = qobject_cast<TEdit*>(target);
        if (edit && Chance(40)) {  // over the whole text
            QTest::keyClick(edit, Qt::Key_End);
            QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
        }
        const Qt::KeyboardModifiers mods = Chance(10) ? Qt::ShiftModifier : Qt::NoModifier;
        for (int n = Uniform(1, 8); n > 0; --n) {
            const QString c = RandomCharacter(random);
            const QString before = edit ? edit->Text() : QString();
            const char16_t u = c.size() == 1 ? c[0].unicode() : 0;
            const Qt::Key key = u >= u'0' && u <= u'9' ? Qt::Key(u) : u >= u'a' && u <= u'z' ? Qt::Key(u - 32)
                                                                                              : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, target, key, c, mods);
            const bool accepted = u >= u'0' && u <= u'9';  // the editing keys are sent as keys, not here
            if (edit && !accepted && u != u'\b' && u != u'\r' && u != u'\x1b' && u != u'\x03' && u != u'\x16' &&
                u != u'\x18' && u != u'\x1a' && u != u'\x19' && u != u'\x01')  // Ctrl+Z, Ctrl+Y, Ctrl+A act
                Expect(edit->Text() == before, "typing U+" + std::to_string(c.toUcs4().value(0)) + " changed " +
                                                   edit->objectName().toStdString() + " to '" +
                                                   edit->Text().toStdString() + "'");
        }
    }

    // Text committed by an input method (Chinese or full-width digits, mostly).
    void InputMethodText() {
        auto* edit = qobject_cast<TEdit*>(Focused());
        if (!edit) return;
        const QString before = edit->Text();
        const QString text = RandomText(random, Uniform(1, 6));
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(edit, &event);
        QString kept;
        for (QChar c : text)
            if (c >= u'0' && c <= u'9') kept += c;
        if (kept.isEmpty())
            Expect(edit->Text() == before, "input-method text '" + text.toStdString() + "' changed " +
                                               edit->objectName().toStdString());
    }

    void Paste() {
        if (Chance(50)) Click(RandomControlPoint(), Qt::LeftButton, Qt::NoModifier);  // into an input
        const int length = Chance(30) ? Uniform(1000, 5000) : Uniform(1, 12);
        QString text = RandomText(random, length);
        if (Chance(25)) {
            const char* const numbers[] = {"-5", "+7", "0024", "99999999999", "2101", "0", "-0", "+", "3 ", "12abc"};
            text = QString::fromLatin1(numbers[Uniform(0, std::size(numbers) - 1)]);
        }
        QApplication::clipboard()->setText(text);
        if (Chance(80))
            QTest::keyClick(Focused(), Qt::Key_V, Qt::ControlModifier);
        else
            QTest::keyClick(Focused(), Qt::Key_Insert, Qt::ShiftModifier);
    }

    QPoint RandomControlPoint() {
        QWidget* w = edits[Uniform(0, 3)];
        return w->mapTo(form.get(), QPoint(Uniform(0, w->width() - 1), Uniform(0, w->height() - 1)));
    }

    // What a user does most: replaces an input's number and often presses
    // Enter. The numbers lean to the ends of each range and beyond.
    void TypeQuery() {
        const int i = Uniform(0, 3);
        TEdit* edit = edits[i];
        Click(edit->mapTo(form.get(), edit->rect().center()), Qt::LeftButton, Qt::NoModifier);
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
        static const int ends[4][6] = {{1, 2, 1582, 2099, 2100, 0}, {0, 1, 2, 12, 13, 5},
                                       {0, 1, 28, 29, 30, 31},       {0, 1, 23, 24, 25, 12}};
        static const int tops[4] = {2100, 13, 32, 25};
        const int v = Chance(50) ? ends[i][Uniform(0, 5)] : Uniform(0, tops[i]);
        QTest::keyClicks(edit, QString::number(v));
        action = "query " + edit->objectName().toStdString() + " " + std::to_string(v);
        if (Chance(50)) QTest::keyClick(edit, Qt::Key_Return);
    }

    void PressKey() {
        static const Qt::Key keys[] = {
            Qt::Key_Left,  Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down,   Qt::Key_PageUp, Qt::Key_PageDown,
            Qt::Key_Home,  Qt::Key_End,   Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter,
            Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Space, Qt::Key_Insert, Qt::Key_F1,
            Qt::Key_A,     Qt::Key_C,     Qt::Key_V,      Qt::Key_X,      Qt::Key_Z,      Qt::Key_Y,
            Qt::Key_T,     Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt,   Qt::Key_Menu,   Qt::Key_0};
        const Qt::Key key = keys[Uniform(0, std::size(keys) - 1)];
        const Qt::KeyboardModifiers mods = RandomModifiers();
        action = "key " + std::to_string(key) + " mods " + std::to_string(mods.toInt()) + " to " +
                 Focused()->objectName().toStdString();
        QTest::keyClick(Focused(), key, mods);
    }

    void Mnemonic() {
        QTest::keyClick(Focused(), Chance(50) ? Qt::Key_C : Qt::Key_T, Qt::AltModifier);
        ++mnemonics;
    }

    // The mouse, as the window system delivers it: a press, moves and a
    // release go to the widget pressed (the implicit grab), a right press also
    // asks for a context menu, a double click is press, release, double
    // click, release.
    static void Mouse(QWidget* W, QEvent::Type Type, QPoint P, Qt::MouseButton Button, Qt::MouseButtons Buttons,
                      Qt::KeyboardModifiers Mods) {
        QMouseEvent e(Type, QPointF(P), QPointF(W->mapToGlobal(P)), Button, Buttons, Mods);
        QApplication::sendEvent(W, &e);
    }
    static void Press(QWidget* W, QPoint P, Qt::MouseButton Button, Qt::KeyboardModifiers Mods) {
        Mouse(W, QEvent::MouseButtonPress, P, Button, Button, Mods);
        if (Button == Qt::RightButton) {
            QContextMenuEvent menu(QContextMenuEvent::Mouse, P, W->mapToGlobal(P), Mods);
            QApplication::sendEvent(W, &menu);
        }
    }
    static void Release(QWidget* W, QPoint P, Qt::MouseButton Button, Qt::KeyboardModifiers Mods) {
        Mouse(W, QEvent::MouseButtonRelease, P, Button, Qt::NoButton, Mods);
    }

    void Click(QPoint P, Qt::MouseButton Button, Qt::KeyboardModifiers Mods) {
        auto [w, local] = At(P);
        Describe("click", w, local, Button, Mods);
        Press(w, local, Button, Mods);
        Release(w, local, Button, Mods);
    }

    void DoubleClick() {
        auto [w, local] = At(RandomPoint());
        const Qt::MouseButton button = RandomButton();
        const Qt::KeyboardModifiers mods = RandomModifiers();
        Describe("double click", w, local, button, mods);
        Press(w, local, button, mods);
        Release(w, local, button, mods);
        Mouse(w, QEvent::MouseButtonDblClick, local, button, button, mods);
        Release(w, local, button, mods);
    }

    // Press, a few moves with the button held (anywhere, also outside the
    // widget), release; checked in between too.
    void Drag() {
        const Qt::MouseButton button = RandomButton();
        auto [w, local] = At(RandomPoint());
        Describe("drag", w, local, button, {});
        Press(w, local, button, Qt::NoModifier);
        for (int n = Uniform(1, 6); n > 0; --n) {
            Mouse(w, QEvent::MouseMove, w->mapFrom(form.get(), RandomPoint()), Qt::NoButton, button, Qt::NoModifier);
            CheckCalendar(/*Held=*/button == Qt::LeftButton);
        }
        Release(w, w->mapFrom(form.get(), RandomPoint()), button, Qt::NoModifier);
    }

    void Wheel() {
        auto [w, local] = At(RandomPoint());
        QWheelEvent wheel(QPointF(local), QPointF(w->mapToGlobal(local)), QPoint(), QPoint(0, Chance(50) ? 120 : -120),
                          Qt::NoButton, RandomModifiers(), Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &wheel);
    }

    void Describe(const char* What, QWidget* W, QPoint P, Qt::MouseButton Button, Qt::KeyboardModifiers Mods) {
        action = std::string(What) + " " + std::to_string(Button) + " mods " + std::to_string(Mods.toInt()) + " on " +
                 W->metaObject()->className() + " " + W->objectName().toStdString() + " at " +
                 std::to_string(P.x()) + "," + std::to_string(P.y());
    }

    void OneEvent() {
        const int e = Uniform(0, 999);
        action = "event kind " + std::to_string(e);
        if (e < 80) TypeQuery();
        else if (e < 230) TypeCharacters();
        else if (e < 270) InputMethodText();
        else if (e < 310) Paste();
        else if (e < 560) PressKey();
        else if (e < 760) Click(RandomPoint(), RandomButton(), Chance(85) ? Qt::NoModifier : RandomModifiers());
        else if (e < 800) DoubleClick();
        else if (e < 880) Drag();
        else if (e < 920) Click(RandomControlPoint(), Qt::LeftButton, Qt::NoModifier);
        else if (e < 950) {
            QWidget* button = Chance(70) ? queryButton : todayButton;
            Click(button->mapTo(form.get(), button->rect().center()), Qt::LeftButton, Qt::NoModifier);
        }
        else if (e < 975) QTest::keyClick(edits[Uniform(0, 3)], Qt::Key_Return);
        else if (e < 980) Mnemonic();
        else Wheel();
        // A mnemonic presses its button as a click does, a moment later.
        for (TButton* b : {queryButton, todayButton})
            if (b->isDown()) Expect(QTest::qWaitFor([b] { return !b->isDown(); }, 1000), "a button stays down");
        QCoreApplication::processEvents();  // paint what changed
    }

    // --- The checks.

    void Expect(bool Condition, const std::string& What) {
        if (!Condition && failures.size() < 10)
            failures.push_back("event " + std::to_string(event) + " (" + action + "): " + What);
    }

    void CheckCalendar(bool Held = false) {
        const TCnMonthCalendar* cal = calendar;
        const TDate date = cal->Date();
        int y, m, d;
        Expect(date == DatePart(date) && DecodeDate(date, y, m, d), "the calendar's date " + std::to_string(date));
        if (!DecodeDate(date, y, m, d)) return;
        Expect(cal->Year() == y && cal->Month() == m && cal->Day() == d,
               "Year, Month, Day " + std::to_string(cal->Year()) + "-" + std::to_string(cal->Month()) + "-" +
                   std::to_string(cal->Day()) + " for " + std::to_string(y) + "-" + std::to_string(m) + "-" +
                   std::to_string(d));
        const TDate first = EncodeDate(y, m, 1);
        const int w = DayOfWeek(first);
        Expect(cal->FirstDate() == first + 1 - (w == 1 ? 8 : w), "first grid date " + std::to_string(cal->FirstDate()));
        if (!Held) Expect(cal->ViewDate() == date, "the highlight is off the date");
    }

    void CheckReport() {
        const QStringList& lines = reportArea->Lines();
        if (lines.isEmpty()) return;
        const TCnMonthCalendar* cal = calendar;
        if (cal->Year() > TQueryPage::LastReportYear) {
            ++reportsPastTheEnd;
            Expect(lines.size() == 1 && lines[0] == QString::fromUtf8(TQueryPage::ReportEndNotice),
                   "after 2100 the report area holds '" + lines[0].toStdString() + "'");
            return;
        }
        const int year = cal->Year();
        const auto key = std::tuple(year, int{cal->Month()}, int{cal->Day()}, reportHour);
        auto cached = expected.find(key);
        if (cached == expected.end())
            cached = expected.emplace(key, DateReportLines(year, cal->Month(), cal->Day(), reportHour)).first;
        const std::vector<std::string>& want = cached->second;
        bool same = static_cast<std::size_t>(lines.size()) == want.size();
        for (qsizetype i = 0; same && i < lines.size(); ++i) same = lines[i].toStdString() == want[i];
        Expect(same, "the report is not that of " + std::to_string(year) + "-" + std::to_string(cal->Month()) + "-" +
                         std::to_string(cal->Day()) + " at " + std::to_string(reportHour) + ": its first line is '" +
                         lines[0].toStdString() + "'");
        if (reportHour != HourInput()) ++reportsOfEarlierHour;
    }

    // Each input holds digits only: a number its clamp allows, or none.
    void CheckInputs() {
        struct Limit { TEdit* edit; int max; bool noZero; } limits[] = {
            {yearInput, 2100, true}, {monthInput, 12, false},
            {dayInput, 31, false},  {hourInput, 24, false}};
        for (const Limit& l : limits) {
            for (const QChar c : l.edit->Text())
                if (c < u'0' || c > u'9') {
                    Expect(false, l.edit->objectName().toStdString() + " holds " + l.edit->Text().toStdString());
                    break;
                }
            int v;
            if (TryStrToInt(l.edit->Text().toStdString(), v))
                Expect(v <= l.max && !(l.noZero && v == 0),
                       l.edit->objectName().toStdString() + " holds " + l.edit->Text().toStdString());
        }
        Expect(yearInput->Text().size() <= 4, "the year input holds more than 4 characters");
    }

    void CheckErrors() {
        for (const auto& [text, count] : errorCounts) Expect(text == kDateError, "an error report '" + text + "'");
    }

    std::mt19937 random{kSeed};
    std::vector<TEdit*> edits;
    UrlCatcher links;
    QTimer popupCloser;
    std::map<std::string, int> errorCounts;
    int reportHour = 0;
    int event = 0;
    int popups = 0;
    int mnemonics = 0;
    int reportsPastTheEnd = 0;
    int reportsOfEarlierHour = 0;
    std::string action;  // what the current event is, for the failure messages
    std::vector<std::string> failures;
    std::map<std::tuple<int, int, int, int>, std::vector<std::string>> expected;
};

TEST_F(Monkey, TwentyThousandRandomEventsLeaveTheWindowConsistent) {
    const auto start = std::chrono::steady_clock::now();
    std::map<int, int> yearsVisited;
    for (event = 1; event <= kEvents && failures.empty(); ++event) {
        OneEvent();
        CheckCalendar();
        CheckReport();
        CheckInputs();
        CheckErrors();
        ++yearsVisited[calendar->Year() / 100];
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const std::string& f : failures) ADD_FAILURE() << f;
    EXPECT_GT(event, kEvents) << "stopped early";

    // What the run went through, for whoever reads the log.
    int dateErrors = errorCounts.count(kDateError) ? errorCounts.at(kDateError) : 0;
    std::printf("%d events in %.1f s: %d date errors, %d popups closed, %d mnemonics, %d link clicks, "
                "%d checks of the report area after 2100, %d of a report at an earlier hour, %zu centuries\n",
                event - 1, seconds, dateErrors, popups, mnemonics, links.opened, reportsPastTheEnd,
                reportsOfEarlierHour, yearsVisited.size());
    EXPECT_GT(dateErrors, 0) << "the run never met the date error";
}

}  // namespace

#include "MonkeyTest.moc"
