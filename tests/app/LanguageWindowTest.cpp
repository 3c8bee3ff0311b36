// The real window in each of its three languages: the texts that tell the
// language (the calendar's title and a cell, the today panel, the report,
// the captions), and the fit of every text to its place in the fixed
// 800 x 570 window, measured with the fonts the project installs.
#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTreeWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "app/OwnDaysDialog.h"
#include "app/WindowOptions.h"
#include "app/WindowReport.h"
#include "calendar/Names.h"
#include "days/DaysStore.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Clock.h"
#include "platform/Label.h"
#include "platform/LinkLabel.h"
#include "platform/LocaleNames.h"
#include "platform/Memo.h"
#include "platform/PageControl.h"
#include "platform/UiLanguage.h"
#include "tests/app/HolidayData.h"
#include "tests/app/WindowFixture.h"
#include "widgets/NavigationLabel.h"

namespace {

std::string S(const QString& Text) { return Text.toStdString(); }

// A window made in a language at 10:30 of a day, with the shipped schedule
// of days off and English month names where Traditional Chinese takes the
// desktop's.
class LanguageWindow : public ::testing::TestWithParam<TLanguage> {
protected:
    void SetUp() override { SetTimeLocale("C"); }
    void TearDown() override {
        form.reset();
        SetUiLanguage(TLanguage::Traditional);
        SetClockSource({});
        SetErrorSink({});
        SetTimeLocale("");
    }
    TForm1& Open(int Year, int Month, int Day) {
        form.reset();
        SetUiLanguage(GetParam());
        SetErrorSink([](const TErrorReport& r) { ADD_FAILURE() << r.Text; });
        SetClockSource([=] { return EncodeDate(Year, Month, Day) + EncodeTime(10, 30, 0, 0); });
        form = std::make_unique<TForm1>();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        calendar = Control<TCnMonthCalendar>(*form, "CnMonthCalendar1");
        return *form;
    }
    std::string Shown(const char* Name) const { return S(Control<TLabel>(*form, Name)->Caption()); }
    static std::string NameOf(QObject* Object) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(Object);
        return a ? S(a->text(QAccessible::Name)) : "(none)";
    }
    // Days of the user's in the window's file of days ($XDG_DATA_HOME is the test's own).
    static void WriteDays(const std::vector<TUserDay>& Days) {
        const TDaysPlace place = DaysPlaceOf("", TDaysEnvironment::OfProcess());
        std::filesystem::remove(place.File);
        ChangeDays(place, [&](TDaysFile& File) {
            for (const TUserDay& day : Days) File.Add(day, 946684800);  // from 2000 on
            return true;
        });
    }
    static TUserDay Day(const std::string& Name, TDayRule Rule) {
        TUserDay day;
        day.Name = Name;
        day.Rule = Rule;
        return day;
    }
    std::string CellName(int Y, int M, int D) const {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(calendar);
        return S(table->child(calendar->CellIndexOf(EncodeDate(Y, M, D)))->text(QAccessible::Name));
    }

    THolidayData holidayData;
    std::unique_ptr<TForm1> form;
    TCnMonthCalendar* calendar = nullptr;
};

std::string LanguageName(const ::testing::TestParamInfo<TLanguage>& Info) {
    switch (Info.param) {
    case TLanguage::Simplified: return "Simplified";
    case TLanguage::English: return "English";
    case TLanguage::Traditional: break;
    }
    return "Traditional";
}

// The Mid-Autumn Festival of 2025, a day off of the National Day's week.
TEST_P(LanguageWindow, TellingTextsOfTheMidAutumnFestivalAreInTheLanguage) {
    struct TTexts {
        const char *title, *cellStart, *festival, *weekday, *date, *lunar, *year, *yearName, *workday, *report0,
            *report2, *tab, *today, *panel;
    };
    const TTexts traditional{"2025年10月", "2025年10月6日 星期一，農曆乙巳(蛇)年八月十五", "中秋節", "一",
                             "06-October-2025 (Monday)", "2025 年 8 月 十五", "乙巳 (蛇)", "年：乙巳 (蛇)",
                             "休息日 (國慶節)", "陽曆: 06-October-2025 (Monday) Hour: 10\r", "年：乙巳 (蛇)",
                             "月歷尋找", "今天(&T)", "今天"};
    const TTexts simplified{"2025年10月", "2025年10月6日 星期一，农历乙巳(蛇)年八月十五", "中秋节", "一",
                            "2025年10月6日 星期一", "2025 年 8 月 十五", "乙巳 (蛇)", "年：乙巳 (蛇)",
                            "休息日 (国庆节)", "公历：2025年10月6日 星期一", "农历：八月十五",
                            "日历查询", "今天(&T)", "今天"};
    const TTexts english{"October 2025",
                         "Monday, 6 October 2025; Lunar calendar: 15th day of the 8th month, Year of the Snake",
                         "Mid-Autumn Festival", "Mon", "Monday, 6 October 2025", "15th day of month 8, 2025",
                         "乙巳, Snake", "Year: 乙巳 (yǐsì), Snake", "Day off (National Day)",
                         "Date: Monday, 6 October 2025",
                         "Lunar date: 15th day of the 8th month", "Date lookup",
                         "&Today", "Today"};
    const TTexts& t = GetParam() == TLanguage::English ? english
                      : GetParam() == TLanguage::Simplified ? simplified
                                                             : traditional;
    TForm1& f = Open(2025, 10, 6);

    EXPECT_EQ(S(calendar->TitleText()), t.title);
    EXPECT_EQ(NameOf(calendar), t.title);  // the table screen readers find
    const std::string cell = CellName(2025, 10, 6);
    EXPECT_EQ(cell.rfind(t.cellStart, 0), 0u) << cell;
    EXPECT_NE(cell.find(t.festival), std::string::npos) << cell;
    EXPECT_EQ(S(calendar->WeekdayName(1)), t.weekday);

    EXPECT_EQ(Shown("bsSkinStdLabel24"), t.date);
    EXPECT_EQ(Shown("bsSkinStdLabel23"), t.lunar);
    EXPECT_EQ(Shown("bsSkinStdLabel22"), t.year);
    EXPECT_EQ(NameOf(Control(f, "bsSkinStdLabel22")), t.yearName);
    EXPECT_EQ(Shown("WorkdayValue"), t.workday);

    const QStringList report = Control<TMemo>(f, "bsSkinMemo1")->Lines();
    ASSERT_GT(report.size(), 2);
    EXPECT_EQ(S(report[0]), t.report0);
    EXPECT_EQ(S(report[2]), t.report2);

    EXPECT_EQ(S(Control<TPageControl>(f, "bsSkinPageControl1")->tabText(0)), t.tab);
    EXPECT_EQ(S(Control<TButton>(f, "bsSkinButton1")->text()), t.today);
    EXPECT_EQ(S(Control<QGroupBox>(f, "GroupBox1")->title()), t.panel);
}

// The user's own days in the language: the today panel's line, the rule
// and the next date in the dialog's list, the dialog's title and button; the
// names stay as the user wrote them.
TEST_P(LanguageWindow, TheUsersDaysAreToldInTheLanguage) {
    WriteDays({Day("Mom's birthday", {TDayCalendar::Lunar, 8, 18}), Day("婚禮", {TDayCalendar::Gregorian, 10, 6})});
    TForm1& f = Open(2025, 10, 6);  // 八月十五: 八月十八 is 9 October
    struct TTexts {
        const char *line, *title, *button, *row0, *row1;
    };
    const TTexts traditional{"今天：婚禮；3 天後：Mom's birthday", "我的日子", "我的日子",
                             "婚禮 | 2025年10月6日 | 陽曆10月6日", "Mom's birthday | 2025年10月9日 | 農曆八月十八"};
    const TTexts simplified{"今天：婚禮；3 天后：Mom's birthday", "我的日子", "我的日子",
                            "婚禮 | 2025年10月6日 | 公历10月6日", "Mom's birthday | 2025年10月9日 | 农历八月十八"};
    const TTexts english{"Today: 婚禮; In 3 days: Mom's birthday", "My days", "My days",
                         "婚禮 | 6 October 2025 | 6 October (Gregorian)",
                         "Mom's birthday | 9 October 2025 | Lunar calendar: 18th day of the 8th month"};
    const TTexts& t = GetParam() == TLanguage::English ? english
                      : GetParam() == TLanguage::Simplified ? simplified
                                                             : traditional;
    auto* line = Control<TLabel>(f, "OwnDaysValue");
    EXPECT_EQ(S(line->property("whole").toString()), t.line);
    EXPECT_EQ(NameOf(line), t.line);
    const std::string shown = Shown("OwnDaysValue");
    if (shown != t.line) {  // cut to its room, whole in the tooltip
        EXPECT_EQ(shown.substr(shown.size() - 3), "…");
        EXPECT_EQ(std::string(t.line).rfind(shown.substr(0, shown.size() - 3), 0), 0u) << shown;
        EXPECT_EQ(S(line->toolTip()), t.line);
    }
    auto* button = Control<TButton>(f, "OwnDaysButton");
    EXPECT_EQ(S(button->text()), t.button);
    QTest::mouseClick(button, Qt::LeftButton);
    TOwnDaysDialog* dialog = f.OwnDaysDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(S(dialog->windowTitle()), t.title);
    auto* list = Control<QTreeWidget>(*dialog, "OwnDaysList");
    ASSERT_EQ(list->topLevelItemCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        EXPECT_EQ(S(item->text(0) + " | " + item->text(1) + " | " + item->text(2)), i == 0 ? t.row0 : t.row1);
    }
}

// Beyond 2100 the report says where it ends, in the language.
TEST_P(LanguageWindow, TheReportsEndIsSaidInTheLanguage) {
    TForm1& f = Open(2025, 10, 6);
    calendar->SetDate(EncodeDate(2101, 1, 1));
    const char* notice = GetParam() == TLanguage::English      ? "The report ends with the year 2100"
                         : GetParam() == TLanguage::Simplified ? "报告只到 2100 年"
                                                               : "報告只到 2100 年";
    EXPECT_EQ(S(Control<TMemo>(f, "bsSkinMemo1")->Lines().value(0)), notice);
}

// Screen readers hear each thing once, in the language: the cells and the
// table by the calendar's names, each value of the today panel once (its
// caption is not a node of its own), the scroll buttons of the tabs and the
// strip along the edge named, and no node of the window without a name but
// the containers that group named ones.
TEST_P(LanguageWindow, EveryNodeScreenReadersFindIsNamedOnceInTheLanguage) {
    TForm1& f = Open(2025, 10, 6);
    std::vector<std::string> names;
    int unnamedLeaves = 0;
    std::string unnamed;
    const auto walk = [&](auto&& self, QAccessibleInterface* node, int depth) -> void {
        if (!node || depth > 12) return;
        const std::string name = S(node->text(QAccessible::Name));
        if (!name.empty()) names.push_back(name);
        // A scroll bar is known by its orientation and value; a client area, by what it holds.
        const bool speaksForItself = node->role() == QAccessible::ScrollBar || node->role() == QAccessible::Client;
        if (name.empty() && node->childCount() == 0 && !speaksForItself && !node->state().invisible) {
            ++unnamedLeaves;
            unnamed += (node->object() ? S(node->object()->objectName()) : "?") + " ";
        }
        for (int i = 0; i < node->childCount(); ++i) self(self, node->child(i), depth + 1);
    };
    walk(walk, QAccessible::queryAccessibleInterface(&f), 0);
    EXPECT_EQ(unnamedLeaves, 0) << unnamed;

    const auto count = [&](const std::string& Text) {
        int n = 0;
        for (const std::string& name : names) n += name.find(Text) != std::string::npos;
        return n;
    };
    const bool english = GetParam() == TLanguage::English;
    // The year's value is heard once, under its caption; the caption alone never.
    const std::string yearCaption = english ? "Year: " : "年：";
    EXPECT_EQ(count(yearCaption + (english ? "乙巳 (yǐsì)" : "乙巳 (")), 1);
    for (const std::string& name : names) EXPECT_NE(name, yearCaption) << "the caption is a node of its own";
    // Qt's own English names are not heard in another language, and the
    // tabs' two scroll buttons are told apart.
    EXPECT_EQ(count("Scroll Left") + count("Scroll Right"), 0);
    EXPECT_EQ(count(english ? "Scroll tabs left" : GetParam() == TLanguage::Simplified ? "向左滚动" : "向左捲動"), 1);
    // The cell of the Mid-Autumn Festival and the table.
    EXPECT_EQ(count(english ? "Mid-Autumn Festival" : GetParam() == TLanguage::Simplified ? "中秋节" : "中秋節"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), english ? "October 2025" : "2025年10月"), 1);
}

// Every label, button, tab and title shows its whole text in its place, and
// no two controls overlap, on days whose texts are long in some language:
// the Mid-Autumn Festival with its day off, a Wednesday of September, a leap
// month's first day, the Spring Festival, a commemoration day's long name and
// a year no schedule covers.
TEST_P(LanguageWindow, EveryTextFitsItsPlaceAndNoControlOverlapsAnother) {
    const struct {
        int y, m, d;
    } days[] = {{2025, 10, 6}, {2024, 9, 18}, {2023, 3, 22}, {2026, 2, 17}, {2015, 9, 3}, {2031, 6, 3}};
    for (const auto& day : days) {
        // The user's days of the longest kind of line: some today, some within the month.
        WriteDays({Day("結婚紀念日 (1990)", {TDayCalendar::Gregorian, day.m, day.d}),
                   Day("Grandmother's 80th birthday", {TDayCalendar::Gregorian, day.m, day.d}),
                   Day("媽媽生日", {TDayCalendar::Gregorian, day.m % 12 + 1, 1})});
        TForm1& f = Open(day.y, day.m, day.d);
        EXPECT_TRUE(Control(f, "OwnDaysValue")->isVisible());
        const std::string when = std::to_string(day.y) + "-" + std::to_string(day.m) + "-" + std::to_string(day.d);

        // Texts against their widgets.
        for (QLabel* label : f.findChildren<QLabel*>()) {
            if (!label->isVisibleTo(&f) || qobject_cast<TNavigationLabel*>(label)) continue;
            const int text = label->fontMetrics().horizontalAdvance(label->text());
            EXPECT_LE(text, label->contentsRect().width()) << when << " " << S(label->objectName()) << ": "
                                                             << S(label->text());
        }
        for (QAbstractButton* button : f.findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(&f) || button->text().isEmpty()) continue;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const int text = button->fontMetrics().horizontalAdvance(QString(button->text()).remove(u'&'));
            EXPECT_LE(text, room.width()) << when << " " << S(button->objectName()) << ": " << S(button->text());
        }
        auto* panel = Control<QGroupBox>(f, "GroupBox1");
        QStyleOptionGroupBox box;
        box.initFrom(panel);
        box.text = panel->title();
        box.subControls = QStyle::SC_GroupBoxLabel;
        const QRect title = panel->style()->subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxLabel, panel);
        EXPECT_LE(QFontMetrics(panel->font()).horizontalAdvance(panel->title()), title.width()) << when;
        QTabBar* tabs = Control<TPageControl>(f, "bsSkinPageControl1")->tabBar();
        EXPECT_LE(tabs->fontMetrics().horizontalAdvance(tabs->tabText(0)), tabs->tabRect(0).width() - 24) << when;

        // Controls against each other and against their parent's edges.
        for (QWidget* parent : {static_cast<QWidget*>(&f), static_cast<QWidget*>(panel),
                                Control<QWidget>(f, "月歷尋找")}) {
            // The strip along the window's edge lies over the panel's border, as laid out.
            std::vector<QWidget*> shown;
            for (QObject* child : parent->children())
                if (auto* w = qobject_cast<QWidget*>(child);
                    w && w->isVisibleTo(&f) && w->objectName() != QLatin1String("bsSkinSplitter1"))
                    shown.push_back(w);
            for (std::size_t i = 0; i < shown.size(); ++i) {
                const std::string name = when + " " + S(shown[i]->objectName());
                // The report area's frame lies one pixel outside its page, as laid out.
                if (shown[i]->objectName() != QLatin1String("bsSkinMemo1")) {
                    EXPECT_TRUE(parent->rect().contains(shown[i]->geometry())) << name;
                }
                // A text of the panel ends inside its border.
                if (parent == panel && !qobject_cast<TLinkLabel*>(shown[i])) {
                    EXPECT_LT(shown[i]->geometry().right(), panel->width() - 1) << name;
                }
                for (std::size_t j = i + 1; j < shown.size(); ++j)
                    EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                        << name << " overlaps " << S(shown[j]->objectName());
            }
        }

        // The calendar's title between its navigation labels, the weekday
        // names in their columns.
        const QFontMetrics titleFont(calendar->TextFont(calendar->TitleTextSize(), true), calendar);
        const int titleWidth = titleFont.horizontalAdvance(calendar->TitleText());
        const int titleLeft = calendar->TitleRect().center().x() - titleWidth / 2;
        const auto labels = calendar->NavigationLabels();
        EXPECT_GT(titleLeft, labels[1]->geometry().right()) << when << " " << S(calendar->TitleText());
        EXPECT_LT(titleLeft + titleWidth, labels[2]->geometry().left()) << when << " " << S(calendar->TitleText());
        const QFontMetrics weekFont(calendar->TextFont(calendar->WeekTextSize()), calendar);
        for (int c = 0; c < TCnMonthCalendar::ColumnCount; ++c)
            EXPECT_LE(weekFont.horizontalAdvance(calendar->WeekdayName(c)), calendar->CellWidth())
                << S(calendar->WeekdayName(c));

    }
}

// Each line of the report on one row of the report area, on sixty days in a
// row (every Gan-Zhi of the day and its fetus god) with a leap month, the
// nine nines and the San Fu among them.
TEST_P(LanguageWindow, EveryReportLineFitsOneRowOfTheReportArea) {
    TForm1& f = Open(2025, 10, 6);
    TMemo* report = Control<TMemo>(f, "bsSkinMemo1");
    const QFontMetrics metrics = report->fontMetrics();
    for (const TDate first : {EncodeDate(2023, 3, 1), EncodeDate(2024, 7, 1), EncodeDate(2024, 12, 21)})
        for (TDate day = first; day < first + 60; ++day) {
            int y, m, d;
            DecodeDate(day, y, m, d);
            for (const QString& line : WindowReportLines(y, m, d, 23))
                EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), report->viewport()->width()) << S(line);
        }
}

// Every short text a cell can show, in the cell's font, and the badges in
// theirs: within the cell, and the badge within its corner.
TEST_P(LanguageWindow, EveryCellTextTheCalendarCanShowFitsItsCell) {
    Open(2025, 10, 6);
    const TNames& names = NamesOf(GetParam());
    std::vector<std::string> words;
    for (int i = 0; i < SolarTermCount; ++i) words.push_back(names.TermShort(TermOfIndex(i)));
    for (int i = 0; i < FestivalCount; ++i) words.push_back(names.FestivalShort(static_cast<TFestival>(i)));
    for (int m = 1; m <= 12; ++m)
        for (bool leap : {false, true}) words.push_back(names.LunarMonthShort(m, leap));
    for (int d = 1; d <= 30; ++d) words.push_back(names.LunarDayShort(d));
    for (int g = 0; g < 60; ++g) words.push_back(names.GanZhiShort(g));
    const QFontMetrics cellFont(calendar->TextFont(calendar->LunarDaySize()), calendar);
    for (const std::string& word : words)
        EXPECT_LE(cellFont.horizontalAdvance(QString::fromStdString(word)), calendar->CellWidth()) << word;
    EXPECT_LE(cellFont.height(), calendar->CellHeight() - (calendar->CellHeight() / 5) * 3);

    const int badge = calendar->BadgeRect(0).width();
    EXPECT_EQ(badge, calendar->BadgeSize()) << "a badge stays square";
}

INSTANTIATE_TEST_SUITE_P(ThreeLanguages, LanguageWindow,
                         ::testing::Values(TLanguage::Traditional, TLanguage::Simplified, TLanguage::English),
                         LanguageName);

TEST(WindowOptions, LangNamesTheLanguageDaysFileTheFileOfDaysHiddenStartsInTheTrayAndNothingElseIsTaken) {
    const struct {
        std::vector<std::string> arguments;
        std::optional<TLanguage> language;
        const char* daysFile;
        bool hidden;
        const char* error;  // the start of the message, or "" for none
    } rows[] = {
        {{}, std::nullopt, "", false, ""},
        {{"--lang", "en"}, TLanguage::English, "", false, ""},
        {{"--lang=zh-Hans"}, TLanguage::Simplified, "", false, ""},
        {{"--lang", "zh-TW"}, TLanguage::Traditional, "", false, ""},
        {{"--lang", "en", "--lang", "zh-Hant"}, TLanguage::Traditional, "", false, ""},  // the last one wins
        {{"--lang"}, std::nullopt, "", false, "yuelin: --lang needs a language"},
        {{"--lang", "fr"}, std::nullopt, "", false, "yuelin: unknown language fr"},
        {{"--lang", "zh_CN"}, std::nullopt, "", false, "yuelin: unknown language zh_CN"},  // a locale, not a tag
        {{"-platform", "xcb"}, std::nullopt, "", false, "yuelin: unknown argument -platform"},
        {{"--days-file", "/sync/days.ics"}, std::nullopt, "/sync/days.ics", false, ""},
        {{"--days-file=/sync/days.ics", "--lang=en"}, TLanguage::English, "/sync/days.ics", false, ""},
        {{"--days-file", "a.ics", "--days-file", "b.ics"}, std::nullopt, "b.ics", false, ""},
        {{"--days-file"}, std::nullopt, "", false, "yuelin: --days-file needs a file"},
        {{"--days-file="}, std::nullopt, "", false, "yuelin: --days-file needs a file"},
        {{"--days", "a.ics"}, std::nullopt, "", false, "yuelin: unknown argument --days"},
        {{"--hidden"}, std::nullopt, "", true, ""},
        {{"--lang", "en", "--hidden"}, TLanguage::English, "", true, ""},
        {{"--hidden", "--lang=en", "--days-file=d.ics"}, TLanguage::English, "d.ics", true, ""},
        {{"--hidden=yes"}, std::nullopt, "", false, "yuelin: unknown argument --hidden=yes"},
        {{"--lang", "--hidden"}, std::nullopt, "", false, "yuelin: unknown language --hidden"},
    };
    for (const auto& r : rows) {
        const TWindowOptions options = ParseWindowOptions(r.arguments);
        std::string line;
        for (const std::string& a : r.arguments) line += a + " ";
        EXPECT_EQ(options.Language, r.language) << line;
        EXPECT_EQ(options.DaysFile, r.daysFile) << line;
        EXPECT_EQ(options.Hidden, r.hidden) << line;
        EXPECT_EQ(options.Error.rfind(r.error, 0), 0u) << line << ": " << options.Error;
        EXPECT_EQ(options.Error.empty(), *r.error == '\0') << line;
        if (!options.Error.empty()) {
            EXPECT_NE(options.Error.find("[--hidden]"), std::string::npos) << "the usage names it";
        }
    }
}

}  // namespace
