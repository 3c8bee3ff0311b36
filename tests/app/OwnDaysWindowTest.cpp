// The user's own days in the real window: the dialog 我的日子 driven by
// keys and clicks, the mark and the name in the calendar's cells, the today
// panel's line, the watcher that shows another writer's change, a file the
// window cannot read (its line named, nothing written), what another program
// wrote kept through an edit, and the editor's checks as the input is typed.
// The window runs on 18 September 2024 with a fresh $XDG_DATA_HOME
// (HolidayData.h), so its file of days is $XDG_DATA_HOME/yuelin/days.ics.
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/OwnDaysDialog.h"
#include "app/WatchedDays.h"
#include "days/DaysStore.h"
#include "platform/Label.h"
#include "platform/UiLanguage.h"
#include "tests/app/WindowFixture.h"
#include "tests/days/UserDays.h"
#include "tests/files/TextFiles.h"

namespace {

namespace fs = std::filesystem;

std::string S(const QString& Text) { return Text.toStdString(); }

std::vector<std::string> SplitLines(const std::string& Text) {
    std::vector<std::string> lines;
    std::istringstream in(Text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

constexpr TDayCalendar L = TDayCalendar::Lunar, G = TDayCalendar::Gregorian;
// The DTSTAMP of the days a test adds: 2000-01-01 00:00:00 UTC, so that they
// occur from 2000 on.
constexpr std::int64_t kStamp = 946684800;

// A calendar of two days and a foreign component, in a file: 媽媽生日 八月十九
// (21 September 2024) with a foreign property and a foreign alarm, 結婚紀念日
// on 18 September of every year.
const std::string kTwoDays = IcsText({
    "BEGIN:VCALENDAR",
    "VERSION:2.0",
    "PRODID:-//Someone//Else//EN",
    "X-WR-CALNAME:Family",
    "BEGIN:VEVENT",
    "UID:mom@example",
    "DTSTAMP:20240101T000000Z",
    "DTSTART;VALUE=DATE:20240921",
    "RRULE:RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=8;BYMONTHDAY=19;SKIP=BACKWARD",
    "SUMMARY;LANGUAGE=zh-Hant:媽媽生日",
    "X-MINE;X-P=1:keep\\, me; as I am",
    "BEGIN:VALARM",
    "ACTION:AUDIO",
    "TRIGGER:-PT15M",
    "X-ALARM-UID:my-own",
    "END:VALARM",
    "BEGIN:VALARM",
    "ACTION:DISPLAY",
    "DESCRIPTION:媽媽生日",
    "TRIGGER:-P3D",
    "END:VALARM",
    "END:VEVENT",
    "BEGIN:VEVENT",
    "UID:wedding@example",
    "DTSTAMP:20240101T000000Z",
    "DTSTART;VALUE=DATE:20000918",
    "RRULE:FREQ=YEARLY",
    "SUMMARY:結婚紀念日",
    "END:VEVENT",
    "BEGIN:VTODO",
    "UID:todo@example",
    "DTSTAMP:20240101T000000Z",
    "SUMMARY:buy a cake",
    "END:VTODO",
    "END:VCALENDAR",
});

class OwnDaysWindow : public WindowFixture {
protected:
    void SetUp() override {
        daysFile = fs::path(qgetenv("XDG_DATA_HOME").toStdString()) / "yuelin" / "days.ics";
        if (!initialText.empty()) WriteFile(daysFile, initialText);
        WindowFixture::SetUp();
    }

    // The dialog, opened as the user opens it: by the today panel's button.
    TOwnDaysDialog* OpenDialog() {
        QTest::mouseClick(Control(*form, "OwnDaysButton"), Qt::LeftButton);
        TOwnDaysDialog* dialog = form->OwnDaysDialog();
        EXPECT_TRUE(dialog && dialog->isVisible());
        return dialog;
    }
    template <typename T = QWidget>
    T* InDialog(const char* Name) {
        return Control<T>(*form->OwnDaysDialog(), Name);
    }
    // The names of the dialog's list, top to bottom, with the texts of their rows.
    std::vector<std::string> ListRows() {
        std::vector<std::string> rows;
        auto* list = InDialog<QTreeWidget>("OwnDaysList");
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            rows.push_back(S(item->text(0) + QStringLiteral(" | ") + item->text(1) + QStringLiteral(" | ") +
                             item->text(2)));
        }
        return rows;
    }
    // Clicks the row of the list that names Name.
    void ChooseInList(const std::string& Name) {
        auto* list = InDialog<QTreeWidget>("OwnDaysList");
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (S(list->topLevelItem(i)->text(0)) == Name) {
                const QRect row = list->visualItemRect(list->topLevelItem(i));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
                return;
            }
        ADD_FAILURE() << Name << " is not in the list";
    }
    // Keys typing Text, one character a key (keyClicks knows Latin-1 keys only).
    static void TypeText(QWidget* Target, const QString& Text) {
        for (const QChar c : Text) QTest::sendKeyEvent(QTest::Click, Target, Qt::Key_unknown, QString(c), {});
    }
    static void TypeInto(QLineEdit* Edit, const QString& Text) {
        Edit->setFocus();
        Edit->selectAll();
        QTest::keyClick(Edit, Qt::Key_Backspace);
        TypeText(Edit, Text);
    }
    // The screen-reader name of the cell of a day.
    std::string CellName(int Y, int M, int D) const {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(calendar);
        return S(table->child(calendar->CellIndexOf(EncodeDate(Y, M, D)))->text(QAccessible::Name));
    }
    // Whether the cell of a day shows the mark's ink in its corner.
    bool MarkDrawn(int Y, int M, int D) const {
        const QImage shot = calendar->grab().toImage();
        const QRect mark = calendar->OwnDayMarkRect(calendar->CellIndexOf(EncodeDate(Y, M, D)));
        const qreal dpr = shot.devicePixelRatio();
        const QColor ink = calendar->DrawColor(calendar->CalColors()->OwnDayColor());
        return shot.pixelColor(QPoint(qRound((mark.left() + 1) * dpr), qRound((mark.top() + 1) * dpr))) == ink;
    }
    std::string PanelLine() const {
        auto* line = Control<TLabel>(*form, "OwnDaysValue");
        return line->isVisibleTo(form.get()) ? S(line->Caption()) : "";
    }
    TDaysPlace Place() const { return {daysFile, true}; }

    std::string initialText;  // the file as it is before the window opens; none when empty
    fs::path daysFile;
};

// The end to end path: the dialog opened by the panel's button, a lunar day
// typed and added; then the file holds it, the calendar marks the cell of its
// date and names it there, and the list shows when it falls next.
TEST_F(OwnDaysWindow, ADayAddedInTheDialogIsInTheFileAndMarksItsCell) {
    EXPECT_FALSE(fs::exists(daysFile));
    EXPECT_FALSE(calendar->CellHasOwnDay(calendar->CellIndexOf(EncodeDate(2024, 9, 17))));
    OpenDialog();
    EXPECT_TRUE(ListRows().empty());
    TypeInto(InDialog<QLineEdit>("OwnDayName"), QStringLiteral("媽媽生日"));
    EXPECT_TRUE(InDialog<QRadioButton>("OwnDayLunar")->isChecked()) << "a new day is lunar";
    Type(InDialog<TEdit>("OwnDayMonth"), "8");
    Type(InDialog<TEdit>("OwnDayDay"), "15");
    auto* remind = InDialog<QComboBox>("OwnDayRemind");
    remind->setFocus();
    for (int i = 0; i < 3; ++i) QTest::keyClick(remind, Qt::Key_Down);  // none, on the day, 1, 3 days before
    TypeText(InDialog<QPlainTextEdit>("OwnDayNote"), QStringLiteral("買蛋糕"));
    EXPECT_EQ(S(InDialog<QLabel>("OwnDayCheck")->text()), "農曆八月十五，下一次在 2025年10月6日");
    ASSERT_TRUE(InDialog<TButton>("OwnDayAdd")->isEnabled());
    QTest::mouseClick(InDialog<TButton>("OwnDayAdd"), Qt::LeftButton);

    // In the file, as the days library reads it.
    const TDaysLoad load = LoadDays(daysFile);
    EXPECT_FALSE(load.Error);
    ASSERT_EQ(load.File.Days().size(), 1u);
    const TUserDay& day = load.File.Days()[0];
    EXPECT_EQ(day.Name, "媽媽生日");
    EXPECT_EQ(day.Rule, (TDayRule{L, 8, 15, false}));
    EXPECT_EQ(day.RemindDaysBefore, 3);
    EXPECT_EQ(day.Note, "買蛋糕");
    EXPECT_EQ(day.First, (TCivilDate{2024, 9, 17})) << "it counts from the window's year";
    EXPECT_FALSE(fs::exists(fs::path(daysFile.string() + "~"))) << "no previous version of a new file";

    // In the window: the cell of 17 September 2024 (八月十五) marked and named, no other.
    QApplication::processEvents();
    for (int n = 0; n < TCnMonthCalendar::CellCount; ++n)
        EXPECT_EQ(calendar->CellHasOwnDay(n), calendar->CellDate(n) == EncodeDate(2024, 9, 17)) << n;
    EXPECT_TRUE(MarkDrawn(2024, 9, 17));
    EXPECT_FALSE(MarkDrawn(2024, 9, 16));
    const std::string name = CellName(2024, 9, 17);
    EXPECT_EQ(name.substr(name.size() - std::string("，媽媽生日").size()), "，媽媽生日") << name;
    EXPECT_EQ(CellName(2024, 9, 16).find("媽媽生日"), std::string::npos);
    // The list, and the day chosen in it.
    EXPECT_EQ(ListRows(), (std::vector<std::string>{"媽媽生日 | 2025年10月6日 | 農曆八月十五"}));
    EXPECT_EQ(form->OwnDaysDialog()->ChosenUid(), day.Uid);
    EXPECT_FALSE(InDialog<QLabel>("OwnDaysProblem")->isVisible());
    EXPECT_TRUE(errors.empty());
}

// Choosing a day fills the editor; 儲存 writes the change over it and 刪除
// removes it, each in the file and on the calendar.
TEST_F(OwnDaysWindow, ADayIsChangedAndRemovedInTheDialog) {
    ASSERT_FALSE(ChangeDays(Place(), [](TDaysFile& f) { return !f.Add(Day("", "阿公生日", {L, 8, 15}), kStamp).empty(); }).Error);
    form->OwnDays()->Reload();
    OpenDialog();
    ChooseInList("阿公生日");
    EXPECT_EQ(S(InDialog<QLineEdit>("OwnDayName")->text()), "阿公生日");
    EXPECT_EQ(S(InDialog<TEdit>("OwnDayMonth")->Text()), "8");
    EXPECT_EQ(S(InDialog<TEdit>("OwnDayDay")->Text()), "15");
    Type(InDialog<TEdit>("OwnDayDay"), "16");
    QTest::mouseClick(InDialog<TButton>("OwnDaySave"), Qt::LeftButton);
    ASSERT_EQ(LoadDays(daysFile).File.Days().size(), 1u);
    EXPECT_EQ(LoadDays(daysFile).File.Days()[0].Rule, (TDayRule{L, 8, 16, false}));
    EXPECT_TRUE(fs::exists(fs::path(daysFile.string() + "~"))) << "the previous version is kept";
    EXPECT_TRUE(calendar->CellHasOwnDay(calendar->CellIndexOf(EncodeDate(2024, 9, 18))));  // 八月十六
    EXPECT_FALSE(calendar->CellHasOwnDay(calendar->CellIndexOf(EncodeDate(2024, 9, 17))));

    ChooseInList("阿公生日");
    QTest::mouseClick(InDialog<TButton>("OwnDayRemove"), Qt::LeftButton);
    EXPECT_TRUE(LoadDays(daysFile).File.Days().empty());
    EXPECT_TRUE(ListRows().empty());
    for (int n = 0; n < TCnMonthCalendar::CellCount; ++n) EXPECT_FALSE(calendar->CellHasOwnDay(n));
}

// A day another writer adds while the window runs (the days library's one
// way of change, as `yuelin-cli days add` uses it), one written by hand and
// one added in the dialog: the watcher shows each, none is lost, and all
// three are in the file, the list and the calendar. The folder of the file
// does not exist when the window starts.
TEST_F(OwnDaysWindow, EveryWritersDayShowsUpThroughTheWatcherAndNoneIsLost) {
    ASSERT_FALSE(fs::exists(daysFile.parent_path()));
    OpenDialog();
    const TDaysChange other = ChangeDays(Place(), [](TDaysFile& f) {
        return !f.Add(Day("", "阿公生日", {L, 8, 19}), kStamp).empty();  // 21 September 2024
    });
    ASSERT_TRUE(other.Written);
    ASSERT_TRUE(QTest::qWaitFor([&] { return calendar->CellHasOwnDay(calendar->CellIndexOf(EncodeDate(2024, 9, 21))); },
                                10000))
        << "the watcher did not show the day another writer added";
    EXPECT_EQ(ListRows(), (std::vector<std::string>{"阿公生日 | 2024年9月21日 | 農曆八月十九"}));
    EXPECT_EQ(PanelLine(), "3 天後：阿公生日");

    // The dialog adds one of its own: the other writer's stays.
    TypeInto(InDialog<QLineEdit>("OwnDayName"), QStringLiteral("結婚紀念日"));
    QTest::mouseClick(InDialog<QRadioButton>("OwnDayGregorian"), Qt::LeftButton);
    Type(InDialog<TEdit>("OwnDayMonth"), "10");
    Type(InDialog<TEdit>("OwnDayDay"), "1");
    QTest::mouseClick(InDialog<TButton>("OwnDayAdd"), Qt::LeftButton);
    ASSERT_EQ(LoadDays(daysFile).File.Days().size(), 2u);

    // By hand: the file rewritten in place, with a third day before its end.
    std::string text = ReadFile(daysFile);
    const std::size_t end = text.rfind("END:VCALENDAR");
    ASSERT_NE(end, std::string::npos);
    text.insert(end, IcsText({"BEGIN:VEVENT", "UID:by-hand", "DTSTAMP:20240101T000000Z", "DTSTART;VALUE=DATE:20240925",
                          "RRULE:FREQ=YEARLY", "SUMMARY:By hand", "END:VEVENT"}));
    {
        std::ofstream out(daysFile, std::ios::binary | std::ios::trunc);
        out << text;
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return ListRows().size() == 3; }, 10000)) << "the hand's day did not show";
    EXPECT_EQ(ListRows(), (std::vector<std::string>{"阿公生日 | 2024年9月21日 | 農曆八月十九",
                                                    "By hand | 2024年9月25日 | 陽曆9月25日",
                                                    "結婚紀念日 | 2024年10月1日 | 陽曆10月1日"}))
        << "by their next date";
    for (TDate day : {EncodeDate(2024, 9, 21), EncodeDate(2024, 9, 25), EncodeDate(2024, 10, 1)})
        EXPECT_TRUE(calendar->CellHasOwnDay(calendar->CellIndexOf(day))) << day;
    std::vector<std::string> names;
    const TDaysLoad load = LoadDays(daysFile);
    for (const TUserDay& day : load.File.Days()) names.push_back(day.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"阿公生日", "結婚紀念日", "By hand"}));

    // Removed by the other writer: gone from the window as well.
    ASSERT_TRUE(ChangeDays(Place(), [](TDaysFile& f) { return f.Remove("by-hand"); }).Written);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ListRows().size() == 2; }, 10000));
    EXPECT_FALSE(calendar->CellHasOwnDay(calendar->CellIndexOf(EncodeDate(2024, 9, 25))));
    EXPECT_TRUE(errors.empty());
}

// The panel's line on 18 September 2024: today's own days and the next ones
// within 30 days, by their dates; nothing when none falls within 30 days.
TEST_F(OwnDaysWindow, TheTodayPanelNamesTodaysDaysAndTheNextWithinThirtyDays) {
    const struct {
        std::vector<TUserDay> days;
        const char* line;
    } rows[] = {
        {{Day("", "結婚紀念日", {G, 9, 18}), Day("", "媽媽生日", {L, 8, 19})}, "今天：結婚紀念日；3 天後：媽媽生日"},
        {{Day("", "媽媽生日", {L, 8, 19}), Day("", "阿公生日", {L, 8, 19}), Day("", "遠的", {L, 9, 9})}, "3 天後：媽媽生日、阿公生日"},
        {{Day("", "明天的", {G, 9, 19})}, "明天：明天的"},
        {{Day("", "第三十天", {G, 10, 18})}, "30 天後：第三十天"},
        {{Day("", "第三十一天", {G, 10, 19})}, ""},
        {{Day("", "昨天的", {G, 9, 17})}, ""},
    };
    for (const auto& r : rows) {
        fs::remove(daysFile);
        ASSERT_TRUE(ChangeDays(Place(), [&](TDaysFile& f) {
                        for (const TUserDay& day : r.days) f.Add(day, kStamp);
                        return true;
                    }).Written);
        form->OwnDays()->Reload();
        EXPECT_EQ(PanelLine(), r.line) << r.days.front().Name;
        auto* line = Control<TLabel>(*form, "OwnDaysValue");
        if (*r.line) {
            EXPECT_EQ(S(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name)), r.line);
        }
    }
}

// At midnight the panel's line and the dialog's next dates move on with the
// timer's tick: the day that was today falls next a year later.
TEST_F(OwnDaysWindow, AtMidnightThePanelAndTheListMoveOn) {
    ASSERT_TRUE(ChangeDays(Place(), [](TDaysFile& f) {
                    return !f.Add(Day("", "今天的", {G, 9, 18}), kStamp).empty() &&
                           !f.Add(Day("", "明天的", {G, 9, 19}), kStamp).empty();
                }).Written);
    form->OwnDays()->Reload();
    OpenDialog();
    EXPECT_EQ(PanelLine(), "今天：今天的；明天：明天的");
    EXPECT_EQ(ListRows(), (std::vector<std::string>{"今天的 | 2024年9月18日 | 陽曆9月18日",
                                                    "明天的 | 2024年9月19日 | 陽曆9月19日"}));
    SetClockSource([] { return EncodeDate(2024, 9, 19) + EncodeTime(0, 0, 1, 0); });
    Tick(*form);
    EXPECT_EQ(PanelLine(), "今天：明天的");
    EXPECT_EQ(ListRows(), (std::vector<std::string>{"明天的 | 2024年9月19日 | 陽曆9月19日",
                                                    "今天的 | 2025年9月18日 | 陽曆9月18日"}));
}

// A file the window cannot read: the panel and the dialog name its faulty
// line, the dialog lists what could be read and changes nothing, and the
// file stays byte for byte what it was, whatever is clicked or typed. Once
// it is fixed on disk, the window reads it and editing works again.
class BrokenFileWindow : public OwnDaysWindow {
protected:
    void SetUp() override {
        std::string text = kTwoDays;
        const std::string good = "RRULE:FREQ=YEARLY\r\n";
        text.replace(text.find(good), good.size(), "RRULE:RSCALE=HEBREW;FREQ=YEARLY\r\n");  // line 27
        initialText = text;
        OwnDaysWindow::SetUp();
    }
};

TEST_F(BrokenFileWindow, TheWindowNamesTheFaultyLineShowsWhatItReadAndWritesNothing) {
    ASSERT_EQ(TDaysFile::Read(initialText).Problem().Line, 27);
    EXPECT_EQ(PanelLine(), "days.ics 第 27 行有誤");
    TOwnDaysDialog* dialog = OpenDialog();
    auto* problem = InDialog<QLabel>("OwnDaysProblem");
    EXPECT_TRUE(problem->isVisible());
    EXPECT_EQ(S(problem->text()).rfind("第 27 行：不認得的曆法 RSCALE=HEBREW", 0), 0u) << S(problem->text());
    EXPECT_EQ(ListRows(), (std::vector<std::string>{"媽媽生日 | 2024年9月21日 | 農曆八月十九"})) << "what it could read";
    EXPECT_TRUE(calendar->CellHasOwnDay(calendar->CellIndexOf(EncodeDate(2024, 9, 21))));

    // Every way to change something: nothing works, nothing is written.
    EXPECT_FALSE(InDialog<QGroupBox>("OwnDayEditor")->isEnabled());
    for (const char* button : {"OwnDayAdd", "OwnDaySave", "OwnDayRemove"})
        EXPECT_FALSE(InDialog<TButton>(button)->isEnabled()) << button;
    ChooseInList("媽媽生日");
    TypeInto(InDialog<QLineEdit>("OwnDayName"), QStringLiteral("新名字"));
    for (const char* button : {"OwnDayAdd", "OwnDaySave", "OwnDayRemove"})
        QTest::mouseClick(InDialog<TButton>(button), Qt::LeftButton);
    dialog->activateWindow();
    for (Qt::Key key : {Qt::Key_A, Qt::Key_S, Qt::Key_D}) QTest::keyClick(dialog, key, Qt::AltModifier);
    form->OpenOwnDays({2024, 9, 17});
    QTest::mouseClick(InDialog<TButton>("OwnDayAdd"), Qt::LeftButton);
    EXPECT_EQ(ReadFile(daysFile), initialText);
    EXPECT_FALSE(fs::exists(fs::path(daysFile.string() + "~")));
    EXPECT_TRUE(errors.empty()) << "no box";

    // Fixed on disk: read, and editable again.
    WriteFile(daysFile, kTwoDays);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !problem->isVisible(); }, 10000));
    EXPECT_EQ(ListRows().size(), 2u);
    EXPECT_TRUE(InDialog<QGroupBox>("OwnDayEditor")->isEnabled());
    EXPECT_EQ(PanelLine(), "今天：結婚紀念日；3 天後：媽媽生日");
}

// A change that cannot be written says why in the dialog, not in a box: here
// the folder of a file named by the window's option does not exist.
TEST_F(OwnDaysWindow, AChangeThatCannotBeWrittenSaysWhyInTheDialog) {
    QTemporaryDir folder;
    const fs::path file = fs::path(folder.path().toStdString()) / "missing" / "days.ics";
    form = std::make_unique<TForm1>(nullptr, file.string());
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    OpenDialog();
    TypeInto(InDialog<QLineEdit>("OwnDayName"), QStringLiteral("媽媽生日"));
    QTest::mouseClick(InDialog<TButton>("OwnDayAdd"), Qt::LeftButton);
    auto* problem = InDialog<QLabel>("OwnDaysProblem");
    EXPECT_TRUE(problem->isVisible());
    EXPECT_EQ(S(problem->text()), "資料夾 " + file.parent_path().string() + " 不存在");
    EXPECT_FALSE(fs::exists(file.parent_path()));
    EXPECT_TRUE(errors.empty());
}

// An edit through the dialog of a file another program wrote keeps all it
// does not change: its foreign properties, parameters, alarms and
// components. Only the changed day's SUMMARY, its DTSTAMP and its display
// alarm's DESCRIPTION differ.
class ForeignFileWindow : public OwnDaysWindow {
protected:
    void SetUp() override {
        initialText = kTwoDays;
        OwnDaysWindow::SetUp();
    }
};

TEST_F(ForeignFileWindow, AnEditThroughTheDialogKeepsWhatAnotherProgramWrote) {
    OpenDialog();
    ChooseInList("媽媽生日");
    EXPECT_EQ(InDialog<QComboBox>("OwnDayRemind")->currentData().toInt(), 3) << "the display alarm's reminder";
    TypeInto(InDialog<QLineEdit>("OwnDayName"), QStringLiteral("媽媽的生日"));
    QTest::mouseClick(InDialog<TButton>("OwnDaySave"), Qt::LeftButton);
    const std::vector<std::string> before = SplitLines(initialText), after = SplitLines(ReadFile(daysFile));
    ASSERT_EQ(before.size(), after.size());
    std::vector<std::string> changed;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (before[i] != after[i]) changed.push_back(after[i].substr(0, after[i].find_first_of(";:")));
    // The display alarm says the day's new name too; the audio alarm is another program's.
    EXPECT_EQ(changed, (std::vector<std::string>{"DTSTAMP", "SUMMARY", "DESCRIPTION"}));
    EXPECT_NE(std::find(after.begin(), after.end(), "SUMMARY;LANGUAGE=zh-Hant:媽媽的生日\r"), after.end())
        << "the parameter stays on the new name";
    EXPECT_EQ(ReadFile(fs::path(daysFile.string() + "~")), initialText);
    EXPECT_EQ(ListRows(), (std::vector<std::string>{"結婚紀念日 | 2024年9月18日 | 陽曆9月18日",
                                                    "媽媽的生日 | 2024年9月21日 | 農曆八月十九"}));
}

// The editor's checks as the input is typed: the month up to 12, the day up
// to 30 in a lunar month and to the month's days in a Gregorian one (29 in
// February), only digits; a leap month only where some year of 1900..2100
// has it; 新增 only for a whole day.
TEST_F(OwnDaysWindow, TheEditorChecksTheInputAsItIsTyped) {
    OpenDialog();
    auto* month = InDialog<TEdit>("OwnDayMonth");
    auto* day = InDialog<TEdit>("OwnDayDay");
    auto* leap = InDialog<QCheckBox>("OwnDayLeap");
    auto* add = InDialog<TButton>("OwnDayAdd");
    auto* check = InDialog<QLabel>("OwnDayCheck");
    const struct {
        bool lunar;
        const char *name, *month, *day;
        bool clickLeap;
        const char *monthShown, *dayShown;
        bool leapEnabled, leapChecked, addEnabled;
        const char* said;  // the start of the line under the editor
    } rows[] = {
        {true, "a", "8", "15", false, "8", "15", true, false, true, "農曆八月十五，下一次在 2025年10月6日"},
        {true, "a", "8", "31", false, "8", "30", true, false, true, "農曆八月三十"},  // no day 31 in a lunar month
        {true, "a", "13", "1", false, "12", "1", false, false, true, "農曆臘月初一"},
        {true, "a", "6", "1", true, "6", "1", true, true, true, "農曆閏六月初一，下一次在 2025年7月25日"},
        {true, "a", "12", "1", true, "12", "1", false, false, true, "農曆臘月初一"},  // no 閏十二月 in 1900..2100
        {false, "a", "2", "30", false, "2", "29", false, false, true, "陽曆2月29日，下一次在 2025年2月28日"},
        {false, "a", "4", "31", false, "4", "30", false, false, true, "陽曆4月30日"},
        {false, "a", "1", "31", false, "1", "31", false, false, true, "陽曆1月31日"},
        {false, "a", "a1b", "9x", false, "1", "9", false, false, true, "陽曆1月9日"},  // digits only
        {true, "a", "0", "1", false, "0", "1", false, false, false, "請輸入月份（1 到 12）"},
        {true, "a", "5", "0", false, "5", "0", true, false, false, "請輸入日（1 到 30）"},
        {true, "", "5", "5", false, "5", "5", true, false, false, "請輸入名稱"},
    };
    for (const auto& r : rows) {
        const std::string what = std::string(r.lunar ? "lunar " : "Gregorian ") + r.month + "/" + r.day;
        QTest::mouseClick(InDialog<QRadioButton>(r.lunar ? "OwnDayLunar" : "OwnDayGregorian"), Qt::LeftButton);
        if (leap->isChecked()) QTest::mouseClick(leap, Qt::LeftButton);
        TypeInto(InDialog<QLineEdit>("OwnDayName"), QString::fromUtf8(r.name));
        Type(month, r.month);
        Type(day, r.day);
        if (r.clickLeap) QTest::mouseClick(leap, Qt::LeftButton);
        EXPECT_EQ(S(month->Text()), r.monthShown) << what;
        EXPECT_EQ(S(day->Text()), r.dayShown) << what;
        EXPECT_EQ(leap->isEnabled(), r.leapEnabled) << what;
        EXPECT_EQ(leap->isChecked(), r.leapChecked) << what;
        EXPECT_EQ(add->isEnabled(), r.addEnabled) << what;
        EXPECT_EQ(S(check->text()).rfind(r.said, 0), 0u) << what << ": " << S(check->text());
    }
    // A day that fits one month and not the next, or not the other calendar, is cut to fit.
    QTest::mouseClick(InDialog<QRadioButton>("OwnDayGregorian"), Qt::LeftButton);
    Type(month, "1");
    Type(day, "31");
    Type(month, "2");
    EXPECT_EQ(S(day->Text()), "29");
    Type(month, "1");
    Type(day, "31");
    QTest::mouseClick(InDialog<QRadioButton>("OwnDayLunar"), Qt::LeftButton);
    EXPECT_EQ(S(day->Text()), "30");
    EXPECT_TRUE(LoadDays(daysFile).File.Days().empty()) << "checking writes nothing";
}

// The calendar's context menu opens the dialog, or starts a new day on the
// date of the cell under the pointer (from the keyboard, of the highlighted
// cell), its lunar month and day in the editor; outside the grid it offers
// the dialog alone. After them, always, the calendar's own modes.
TEST_F(OwnDaysWindow, TheCalendarsMenuStartsANewDayOnTheCellsDate) {
    // The actions after the separator: the modes the calendar's own menu offers.
    const auto modes = [](const QMenu* Menu) {
        QStringList names;
        bool after = false;
        for (const QAction* action : Menu->actions()) {
            if (after) names << action->objectName();
            after = after || action->isSeparator();
        }
        return names;
    };
    const QStringList allModes{QStringLiteral("ModeLunarDays"), QStringLiteral("ModeGanZhi"),
                               QStringLiteral("ModeDayNumbers")};
    const QPoint at = calendar->CellRect(calendar->CellIndexOf(EncodeDate(2024, 9, 17))).center();
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, calendar->mapToGlobal(at));
    QApplication::sendEvent(calendar, &menuEvent);
    auto* menu = calendar->findChild<QMenu*>(QStringLiteral("OwnDaysMenu"));
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->actions().size(), 6);
    EXPECT_EQ(S(menu->actions()[0]->text()), "我的日子…");
    EXPECT_EQ(modes(menu), allModes);
    menu->actions()[1]->trigger();
    menu->close();
    delete menu;  // now, not later: the next menu is found by its name
    ASSERT_TRUE(form->OwnDaysDialog() && form->OwnDaysDialog()->isVisible());
    EXPECT_TRUE(InDialog<QRadioButton>("OwnDayLunar")->isChecked());
    EXPECT_EQ(S(InDialog<TEdit>("OwnDayMonth")->Text()), "8");
    EXPECT_EQ(S(InDialog<TEdit>("OwnDayDay")->Text()), "15");
    EXPECT_TRUE(InDialog<QLineEdit>("OwnDayName")->text().isEmpty());
    EXPECT_EQ(form->OwnDaysDialog()->ChosenUid(), "");

    // From the keyboard, for the highlighted day (18 September 2024, 八月十六);
    // outside the grid, the dialog alone.
    QContextMenuEvent keyEvent(QContextMenuEvent::Keyboard, QPoint(0, 0), calendar->mapToGlobal(QPoint(0, 0)));
    QApplication::sendEvent(calendar, &keyEvent);
    menu = calendar->findChild<QMenu*>(QStringLiteral("OwnDaysMenu"));
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->actions().size(), 6);
    menu->actions()[1]->trigger();
    menu->close();
    delete menu;
    EXPECT_EQ(S(InDialog<TEdit>("OwnDayDay")->Text()), "16");
    const QPoint title = calendar->TitleRect().center();
    QContextMenuEvent titleEvent(QContextMenuEvent::Mouse, title, calendar->mapToGlobal(title));
    QApplication::sendEvent(calendar, &titleEvent);
    menu = calendar->findChild<QMenu*>(QStringLiteral("OwnDaysMenu"));
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->actions().size(), 5);
    EXPECT_EQ(modes(menu), allModes);
    menu->close();
}

}  // namespace
