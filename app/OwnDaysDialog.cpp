/*
 * Lists the user's own days and lets them be added, changed and removed through a TWatchedDays.
 * Each edit of an input ends in CheckInput, which words the verdict and switches the buttons. A
 * button's handler gathers the inputs into a TUserDay and passes TWatchedDays::Change a function
 * that edits the file; the changed signal makes Refresh rebuild the list, and Report then shows a
 * failure or selects the day. The flag refreshing keeps the rebuilding of the list from reaching
 * the inputs. Days are told apart by Uid throughout, never by name or row.
 */
#include "app/OwnDaysDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <ctime>

#include "app/DaysMessages.h"
#include "app/Layout.h"
#include "app/WatchedDays.h"
#include "calendar/LunarDate.h"
#include "days/DayOccurrences.h"
#include "platform/Button.h"
#include "platform/Clock.h"
#include "platform/DigitInput.h"
#include "platform/Edit.h"
#include "platform/Font.h"
#include "platform/UiLanguage.h"
#include "platform/UpDown.h"

namespace {

QString Q(const std::string& Text) { return QString::fromStdString(Text); }

// The Uid sits in column 0 of each row under this role; ChosenUid and Choose read it back.
constexpr int UidRole = Qt::UserRole;
// The reminders the editor offers, in whole days before the day; -1 for none.
constexpr int Reminders[] = {-1, 0, 1, 3, 7};

// The list, the verdict and the first year of a new day all take today from here, so they agree on
// the date.
TCivilDate TodayOfClock() {
    int y, m, d;
    DecodeDate(Today(), y, m, d);
    return {y, m, d};
}

// An input's number, 0 for none (an input holds a few digits at most).
int NumberIn(const TEdit* Edit) { return Edit->Text().isEmpty() ? 0 : Edit->Text().toInt(); }

}  // namespace

TOwnDaysDialog::TOwnDaysDialog(TWatchedDays* Days, QWidget* Parent) : QDialog(Parent), days(Days) {
    setObjectName(QStringLiteral("OwnDaysDialog"));
    setWindowTitle(tr("我的日子"));
    setModal(false);
    CreateControls();
    BindHandlers();
    lunarChoice->setChecked(true);
    monthInput->SetText(QStringLiteral("1"));
    dayInput->SetText(QStringLiteral("1"));
    // Ends in CheckInput, so the verdict and the buttons fit the first values set above.
    Refresh();
}

void TOwnDaysDialog::CreateControls() {
    // A little larger than the window's own face: the dialog has the room.
    const QFont face = CharacterHeightFont(Tahoma, 14);
    const QFontMetrics metrics(face);
    setFont(face);
    problem = Named(new QLabel(this), "OwnDaysProblem");
    problem->setWordWrap(true);
    problem->setTextInteractionFlags(Qt::TextSelectableByMouse);

    list = Named(new QTreeWidget(this), "OwnDaysList");
    list->setColumnCount(3);
    list->setHeaderLabels({tr("名稱"), tr("下一次"), tr("日子")});
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setAllColumnsShowFocus(true);
    list->header()->setStretchLastSection(true);
    list->setAccessibleName(tr("我的日子"));

    editor = Named(new QGroupBox(tr("日子"), this), "OwnDayEditor");
    nameInput = Named(new QLineEdit(editor), "OwnDayName");
    nameInput->setAccessibleName(tr("名稱"));
    lunarChoice = Named(new QRadioButton(tr("農曆"), editor), "OwnDayLunar");
    gregorianChoice = Named(new QRadioButton(tr("陽曆"), editor), "OwnDayGregorian");
    monthInput = Named(new TEdit(editor), "OwnDayMonth");
    // The second argument of tr tells apart two uses of one word: here the spoken name of an
    // input, further down the unit printed after it. Each can have its own translation.
    monthInput->setAccessibleName(tr("月", "input"));
    monthInput->setMaxLength(2);
    monthSpinner = Named(new TUpDown(editor), "OwnDayMonthSpinner");
    monthSpinner->SetRange(1, 12);
    monthSpinner->SetAssociate(monthInput);
    monthSpinner->SetButtonNames(tr("月加一"), tr("月減一"));
    dayInput = Named(new TEdit(editor), "OwnDayDay");
    dayInput->setAccessibleName(tr("日", "input"));
    dayInput->setMaxLength(2);
    daySpinner = Named(new TUpDown(editor), "OwnDayDaySpinner");
    daySpinner->SetRange(1, 30);
    daySpinner->SetAssociate(dayInput);
    daySpinner->SetButtonNames(tr("日加一"), tr("日減一"));
    // Room for three digits although two can be typed, plus 12 pixels for the frame and margins.
    for (TEdit* edit : {monthInput, dayInput}) edit->setFixedWidth(metrics.horizontalAdvance(u'0') * 3 + 12);
    for (TUpDown* spin : {monthSpinner, daySpinner}) spin->setFixedSize(16, monthInput->sizeHint().height());
    leapChoice = Named(new QCheckBox(tr("閏月"), editor), "OwnDayLeap");
    remindChoice = Named(new QComboBox(editor), "OwnDayRemind");
    remindChoice->setAccessibleName(tr("提醒"));
    // The number of days travels as the item's data. ShowDay looks an item up by it and TypedDay
    // reads it back, so the captions can change freely but -1 must go on meaning none.
    for (int ahead : Reminders)
        remindChoice->addItem(ahead < 0 ? tr("不提醒") : ahead == 0 ? tr("當天") : tr("%n 天前", nullptr, ahead), ahead);
    noteInput = Named(new QPlainTextEdit(editor), "OwnDayNote");
    noteInput->setAccessibleName(tr("備註"));
    // Otherwise Tab would be typed into the note and the keyboard could not leave it that way.
    noteInput->setTabChangesFocus(true);
    noteInput->setFixedHeight(metrics.lineSpacing() * 3 + 12);

    auto* date = new QHBoxLayout;
    date->setSpacing(2);
    date->addWidget(monthInput);
    date->addWidget(monthSpinner);
    date->addWidget(new QLabel(tr("月", "unit"), editor));
    date->addSpacing(8);
    date->addWidget(dayInput);
    date->addWidget(daySpinner);
    date->addWidget(new QLabel(tr("日", "unit"), editor));
    date->addSpacing(12);
    date->addWidget(leapChoice);
    date->addStretch();
    auto* calendarRow = new QHBoxLayout;
    calendarRow->addWidget(lunarChoice);
    calendarRow->addWidget(gregorianChoice);
    calendarRow->addStretch();

    auto* grid = new QGridLayout(editor);
    const auto caption = [&](const QString& Text, QWidget* Buddy, int Row) {
        auto* label = new QLabel(Text, editor);
        label->setBuddy(Buddy);
        grid->addWidget(label, Row, 0, Qt::AlignRight | Qt::AlignVCenter);
    };
    caption(tr("名稱(&M)："), nameInput, 0);
    grid->addWidget(nameInput, 0, 1);
    caption(tr("曆法："), lunarChoice, 1);
    grid->addLayout(calendarRow, 1, 1);
    caption(tr("日期："), monthInput, 2);
    grid->addLayout(date, 2, 1);
    caption(tr("提醒："), remindChoice, 3);
    grid->addWidget(remindChoice, 3, 1, Qt::AlignLeft);
    caption(tr("備註："), noteInput, 4);
    grid->addWidget(noteInput, 4, 1);
    grid->setColumnStretch(1, 1);

    check = Named(new QLabel(this), "OwnDayCheck");
    check->setWordWrap(true);

    addButton = Named(new TButton(tr("新增(&A)"), this), "OwnDayAdd");
    saveButton = Named(new TButton(tr("儲存(&S)"), this), "OwnDaySave");
    removeButton = Named(new TButton(tr("刪除(&D)"), this), "OwnDayRemove");
    clearButton = Named(new TButton(tr("清空(&E)"), this), "OwnDayClear");
    closeButton = Named(new TButton(tr("關閉"), this), "OwnDaysClose");
    auto* buttons = new QHBoxLayout;
    // The ampersand only marks the shortcut letter and is not drawn, so it is left out of the
    // measured width.
    for (TButton* b : {addButton, saveButton, removeButton, clearButton, closeButton})
        b->setMinimumSize(metrics.horizontalAdvance(QString(b->text()).remove(u'&')) + 24, metrics.height() + 8);
    for (TButton* b : {addButton, saveButton, removeButton, clearButton}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(closeButton);

    // Each control its own face, as the window's style sheet hands none down.
    for (QWidget* w : findChildren<QWidget*>()) w->setFont(face);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(problem);
    layout->addWidget(list, 1);
    layout->addWidget(editor);
    layout->addWidget(check);
    layout->addLayout(buttons);
    resize(560, 480);
}

void TOwnDaysDialog::BindHandlers() {
    connect(days, &TWatchedDays::changed, this, [this] { Refresh(); });
    // The largest day depends on both the calendar and the month, so this runs after a change of
    // either. It must come before CheckInput, whose verdict quotes the spinner's maximum.
    const auto limitDay = [this] {
        const int month = NumberIn(monthInput);
        const int longest =
            LongestDayOf(lunarChoice->isChecked() ? TDayCalendar::Lunar : TDayCalendar::Gregorian, month);
        const int largest = longest > 0 ? longest : 31;  // no month yet: any day a month has
        daySpinner->SetRange(1, largest);
        KeepInRange(dayInput, largest, false);
    };
    for (TEdit* edit : {monthInput, dayInput})
        edit->OnKeyPress = [](QObject*, QChar& Key) {
            // Enter types nothing here either.
            if (!IsDigitInputKey(Key) || Key == u'\r') Key = QChar();
        };
    monthInput->OnChange = [this, limitDay](QObject*) {
        // The month is brought into range first, because limitDay reads it from the input.
        KeepInRange(monthInput, 12, false);
        limitDay();
        CheckInput();
    };
    dayInput->OnChange = [this, limitDay](QObject*) {
        limitDay();
        CheckInput();
    };
    // The two radio buttons share a parent and exclude each other, so choosing the Gregorian one
    // also toggles this one. One connection covers both directions.
    connect(lunarChoice, &QRadioButton::toggled, this, [this, limitDay] {
        limitDay();
        CheckInput();
    });
    connect(leapChoice, &QCheckBox::toggled, this, [this] { CheckInput(); });
    connect(nameInput, &QLineEdit::textChanged, this, [this] { CheckInput(); });
    connect(noteInput, &QPlainTextEdit::textChanged, this, [this] { CheckInput(); });
    connect(remindChoice, &QComboBox::currentIndexChanged, this, [this] { CheckInput(); });
    connect(list, &QTreeWidget::itemSelectionChanged, this, [this] {
        // Refresh clears and refills the list; without this check reselecting the day would
        // overwrite what the user has typed but not saved.
        if (refreshing) return;
        // With nothing selected the Uid is empty and the inputs keep their contents; CheckInput
        // still runs, to switch off Save and Remove.
        const std::string uid = ChosenUid();
        for (const TUserDay& day : days->Days())
            if (day.Uid == uid) ShowDay(day);
        CheckInput();
    });
    addButton->OnClick = [this](QObject*) { Add(); };
    saveButton->OnClick = [this](QObject*) { Save(); };
    removeButton->OnClick = [this](QObject*) { Remove(); };
    clearButton->OnClick = [this](QObject*) {
        // Calendar, month, day and leap month are left as they are. Dropping the selection makes
        // the next entry a new day, as Save needs a chosen one.
        list->clearSelection();
        nameInput->clear();
        noteInput->clear();
        remindChoice->setCurrentIndex(0);
        nameInput->setFocus();
    };
    closeButton->OnClick = [this](QObject*) { close(); };
}

std::string TOwnDaysDialog::ChosenUid() const {
    const QList<QTreeWidgetItem*> chosen = list->selectedItems();
    return chosen.isEmpty() ? std::string() : chosen.front()->data(0, UidRole).toString().toStdString();
}

namespace {

// A rule in words: "農曆八月十五", "Lunar calendar: 1st day of the leap 6th month", "陽曆2月29日".
QString RuleText(const TDayRule& Rule) {
    // A rule has no year, so 0 is passed for it. The Gregorian branch formats within 2000 because
    // that is a leap year: 29 February would be an invalid QDate in 2001, and the format does not
    // show the year.
    if (Rule.Calendar == TDayCalendar::Lunar) return Q(UiNames().MarkedLunarDate({0, Rule.Month, Rule.Day, Rule.IsLeap}));
    //: A Gregorian month and day of every year, a QLocale date format.
    const QString monthDay = UiLocale().toString(QDate(2000, Rule.Month, Rule.Day), TOwnDaysDialog::tr("M月d日"));
    //: A day of the Gregorian calendar, every year (%1: its month and day).
    return TOwnDaysDialog::tr("陽曆%1").arg(monthDay);
}

}  // namespace

void TOwnDaysDialog::ShowProblem() {
    // One label serves three messages, the strongest winning: a file that cannot be read, then no
    // place for a file, then the failure of the last change. The last one stays until the next
    // Report replaces it.
    QString said = failure;
    if (days->LoadError())
        said = DaysErrorText(days->LoadError()) + QLatin1Char('\n') + tr("檔案修好之前，這裡不能變更日子。");
    else if (days->Place().File.empty())
        said = DaysErrorText({TDaysStoreFailure::NoPlace, 0, {}, {}});
    problem->setText(said);
    // A hidden label takes no room in the layout.
    problem->setVisible(!said.isEmpty());
}

void TOwnDaysDialog::Refresh() {
    refreshing = true;
    // Read before the list is cleared, as clearing deletes the items. If the day is gone from the
    // file, no row matches and nothing is selected afterwards.
    const std::string chosen = ChosenUid();
    ShowProblem();

    list->clear();
    const TUserDayCalendar& calendar = *days->Calendar();
    const TNames& names = UiNames();
    // The rows come in the order of the next occurrence, and Index leads back to the day itself. A
    // negative DaysAhead stands for a day without a next date, shown as a dash.
    for (const TDayNotice& notice : calendar.ByNextOccurrence(TodayOfClock())) {
        const TUserDay& day = calendar.Days()[notice.Index];
        const QString next = notice.DaysAhead < 0 ? QStringLiteral("—") : Q(names.CivilDate(notice.Date));
        auto* item = new QTreeWidgetItem(list, {Q(day.Name), next, RuleText(day.Rule)});
        item->setData(0, UidRole, Q(day.Uid));
        if (!day.Note.empty()) item->setToolTip(0, Q(day.Note));
        if (day.Uid == chosen) item->setSelected(true);
    }
    // Only the first two columns are fitted; the third stretches over the rest.
    for (int c = 0; c < 2; ++c) {
        list->resizeColumnToContents(c);
        list->setColumnWidth(c, list->columnWidth(c) + 12);  // room between the columns
    }
    // While changes are barred the list can still be read and scrolled, but the inputs are off.
    editor->setEnabled(days->CanChange());
    // Has to be cleared before CheckInput, which returns at once while it is set.
    refreshing = false;
    CheckInput();
}

// Gives no rule when the inputs do not form one; an empty input counts as 0. The leap choice is
// read only for the lunar calendar, so a tick left over cannot get into a Gregorian rule.
std::optional<TDayRule> TOwnDaysDialog::TypedRule() const {
    TDayRule rule;
    rule.Calendar = lunarChoice->isChecked() ? TDayCalendar::Lunar : TDayCalendar::Gregorian;
    rule.Month = NumberIn(monthInput);
    rule.Day = NumberIn(dayInput);
    rule.IsLeap = rule.Calendar == TDayCalendar::Lunar && leapChoice->isChecked();
    if (CheckDayRule(rule) != TDayRuleFault::None) return std::nullopt;
    return rule;
}

void TOwnDaysDialog::CheckInput() {
    if (refreshing) return;
    const bool lunar = lunarChoice->isChecked();
    const int month = NumberIn(monthInput);
    // A leap month only where some year has it.
    const std::vector<int> leapYears = lunar && month >= 1 && month <= 12 ? LeapYearsOf(month) : std::vector<int>{};
    {
        // Unticking would emit toggled and call CheckInput again from within itself. The tick is
        // corrected here, before TypedRule reads it below.
        const QSignalBlocker quiet(leapChoice);
        if (leapYears.empty()) leapChoice->setChecked(false);
        leapChoice->setEnabled(!leapYears.empty());
        QStringList years;
        // The tooltip names at most four years, this year included.
        const int thisYear = TodayOfClock().Year;
        for (int year : leapYears)
            if (year >= thisYear && years.size() < 4) years << QString::number(year);
        //: The years from now on whose lunar calendar has the leap month (%1: a list of years).
        leapChoice->setToolTip(leapYears.empty() ? tr("1900 到 2100 年之間沒有這個閏月")
                                                 : tr("有這個閏月的年份：%1").arg(years.join(tr("、"))));
    }

    const QString name = nameInput->text().trimmed();
    const std::optional<TDayRule> rule = TypedRule();
    // The first fault found is the one shown. The month is tested before the rule because either
    // input can leave the rule empty: with no month and day 5, the user is asked for the month.
    QString verdict;
    if (name.isEmpty())
        verdict = tr("請輸入名稱");
    else if (!IsDayText(name.toStdString()))
        verdict = tr("名稱不能含控制字元");
    else if (month < 1)
        verdict = tr("請輸入月份（1 到 12）");
    else if (!rule)
        //: %1: the largest day of the month, 30 for a lunar one.
        verdict = tr("請輸入日（1 到 %1）").arg(daySpinner->Max());
    else if (!IsDayText(noteInput->toPlainText().toStdString(), true))
        verdict = tr("備註不能含控制字元");
    // An empty verdict also means that the rule is present, which the dereferences below rely on.
    const bool whole = verdict.isEmpty();
    if (whole) {
        const std::optional<TCivilDate> next = NextOccurrence(*rule, TodayOfClock());
        //: A day as typed: its rule (%1) and the date it falls on next (%2).
        verdict = next ? tr("%1，下一次在 %2").arg(RuleText(*rule), Q(UiNames().CivilDate(*next))) : RuleText(*rule);
    }
    check->setText(verdict);

    // Add needs valid inputs, Save also a chosen day. Remove needs only the chosen day, so it
    // works whatever has been typed meanwhile.
    const bool editable = days->CanChange();
    const bool chosen = !ChosenUid().empty();
    addButton->setEnabled(editable && whole);
    saveButton->setEnabled(editable && whole && chosen);
    removeButton->setEnabled(editable && chosen);
}

// The order matters: calendar and month go in before the day, whose limit is worked out from them;
// set first, day 30 could be measured against a February still in the input. The leap tick follows
// the month, since CheckInput takes it away where that month has no leap years.
void TOwnDaysDialog::ShowDay(const TUserDay& Day) {
    nameInput->setText(Q(Day.Name));
    (Day.Rule.Calendar == TDayCalendar::Lunar ? lunarChoice : gregorianChoice)->setChecked(true);
    monthInput->SetText(QString::number(Day.Rule.Month));
    dayInput->SetText(QString::number(Day.Rule.Day));
    monthSpinner->SetPosition(Day.Rule.Month);
    daySpinner->SetPosition(Day.Rule.Day);
    leapChoice->setChecked(Day.Rule.IsLeap);
    // A reminder another program wrote (2 days before) is offered as it is.
    const int ahead = Day.RemindDaysBefore.value_or(-1);
    int index = remindChoice->findData(ahead);
    // With the five choices of the editor, 2 days is found nowhere and becomes index 5. The item
    // stays in the box, so the next day with the same reminder finds it.
    if (index < 0) {
        remindChoice->addItem(tr("%n 天前", nullptr, ahead), ahead);
        index = remindChoice->count() - 1;
    }
    remindChoice->setCurrentIndex(index);
    noteInput->setPlainText(Q(Day.Note));
}

void TOwnDaysDialog::StartNewDayOn(const TCivilDate& Date) {
    // Without a selection Save is off, so the inputs can only be added as a new day, not written
    // over the one shown before.
    list->clearSelection();
    nameInput->clear();
    noteInput->clear();
    remindChoice->setCurrentIndex(0);
    int year, month, day;
    bool leap;
    // The lunar date is preferred; a date for which none is found falls back to the Gregorian
    // rule, with the leap mark off.
    if (LunarDateOf(Date.Year, Date.Month, Date.Day, year, month, day, leap)) {
        lunarChoice->setChecked(true);
    } else {
        gregorianChoice->setChecked(true);
        month = Date.Month, day = Date.Day, leap = false;
    }
    monthInput->SetText(QString::number(month));
    dayInput->SetText(QString::number(day));
    leapChoice->setChecked(leap);
    // Called outright, because inputs that already held these values give no change to react to.
    CheckInput();
    nameInput->setFocus();
}

// Carries only what can be typed. Uid and First keep their defaults: Add fills in First and gets
// the Uid from the file, Save copies the typed fields onto the stored day. Callers test TypedRule
// first, so the fallback rule is not used.
TUserDay TOwnDaysDialog::TypedDay() const {
    TUserDay day;
    day.Name = nameInput->text().trimmed().toStdString();
    day.Rule = TypedRule().value_or(TDayRule{});
    const int ahead = remindChoice->currentData().toInt();
    if (ahead >= 0) day.RemindDaysBefore = ahead;
    day.Note = noteInput->toPlainText().toStdString();
    return day;
}

void TOwnDaysDialog::Add() {
    if (!TypedRule()) return;
    TUserDay day = TypedDay();
    // The day counts from this year of the window's clock on.
    day.First = FirstOccurrenceFrom(day.Rule, TodayOfClock().Year).value_or(TCivilDate{});
    std::string uid;
    // The function edits the file it is given and returns whether there is something to write. The
    // new Uid comes out through the capture and is selected only if the change was written.
    const TDaysChange change = days->Change([&](TDaysFile& File) {
        uid = File.Add(day, std::time(nullptr));
        return !uid.empty();
    });
    Report(change.Error ? DaysErrorText(change.Error) : QString(), change.Written ? uid : "");
}

void TOwnDaysDialog::Save() {
    // The Uid and the inputs are both taken before Change, since reading the file again rebuilds
    // the list they belong to.
    const std::string uid = ChosenUid();
    if (uid.empty() || !TypedRule()) return;
    const TUserDay typed = TypedDay();
    bool found = false;
    const TDaysChange change = days->Change([&](TDaysFile& File) {
        const TUserDay* old = File.Find(uid);
        // The day has gone from the file meanwhile; found stays false, which tells this case from
        // an unchanged day, where false is returned too but no message is due.
        if (!old) return false;
        found = true;
        TUserDay day = *old;  // what another program changed of it meanwhile stays, but for what is typed here
        day.Name = typed.Name;
        day.Rule = typed.Rule;
        day.RemindDaysBefore = typed.RemindDaysBefore;
        day.Note = typed.Note;
        // Nothing is written when the inputs equal the stored day.
        return day != *old && File.Change(day, std::time(nullptr));
    });
    QString said;
    if (change.Error)
        said = DaysErrorText(change.Error);
    else if (!found)
        said = tr("這個日子已不在檔案裡，另一個程式刪除了它");
    Report(said, uid);
}

void TOwnDaysDialog::Remove() {
    const std::string uid = ChosenUid();
    if (uid.empty()) return;
    // Nothing is said if the day was already gone, as the outcome is the one asked for.
    const TDaysChange change = days->Change([&](TDaysFile& File) { return File.Remove(uid); });
    Report(change.Error ? DaysErrorText(change.Error) : QString(), "");
}

// An empty Failure wipes the message of an earlier change. An empty Uid leaves the selection
// alone.
void TOwnDaysDialog::Report(const QString& Failure, const std::string& Uid) {
    // A change written was listed already, when the file was read again.
    failure = Failure;
    ShowProblem();
    if (!Uid.empty()) Choose(Uid);
}

// Selecting a row that was not selected runs the list's handler, which loads the stored day into
// the inputs. A Uid that is not listed changes nothing.
void TOwnDaysDialog::Choose(const std::string& Uid) {
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        if (item->data(0, UidRole).toString().toStdString() == Uid) {
            list->setCurrentItem(item);
            item->setSelected(true);
            return;
        }
    }
}
