#include "app/QueryPage.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "app/Layout.h"
#include "app/TodayPanel.h"
#include "app/WindowReport.h"
#include "platform/Button.h"
#include "platform/DigitInput.h"
#include "platform/Edit.h"
#include "platform/Font.h"
#include "platform/Memo.h"
#include "platform/TextFormat.h"
#include "platform/UiLanguage.h"
#include "platform/UpDown.h"
#include "widgets/CnMonthCalendar.h"

namespace {

// An input's number, or Default when it holds none. An input holds digits
// only, and no number above its range, so nothing is negative or wraps.
quint16 ReadInput(const TEdit* Edit, int Default) {
    int value;
    if (!TryStrToInt(Edit->Text().toStdString(), value) || value < 0 || value > 65535) return Default;
    return static_cast<quint16>(value);
}

}  // namespace

TQueryPage::TQueryPage(TCnMonthCalendar* Calendar, const TTodayPanel* Today, QWidget* Parent)
    : QWidget(Parent), calendar(Calendar), todayPanel(Today) {
    setObjectName(QStringLiteral("月歷尋找"));
    CreateControls();
    NameControls();
    BindHandlers();
}

void TQueryPage::CreateControls() {
    // One row of inputs at the top of the page, in the skin's font, which the
    // page holds before its controls come, so that none is first measured in
    // another font.
    const QFont skinFont = CellHeightFont(Arial, 14);
    setFont(skinFont);
    constexpr int RowTop = 3, RowHeight = 18;
    struct Input {
        TEdit*& Edit;
        const char* EditName;
        int EditLeft, EditWidth;
        TUpDown*& Spin;
        const char* SpinName;
        int SpinLeft, SpinWidth, Min, Max;
        const char* UnitName;
        QString UnitCaption;
        int UnitLeft;
    };
    // The units have room for a character: 年, or y in English.
    const Input inputs[] = {
        {yearInput, "bsSkinEdit1", 3, 46, yearSpinner, "UpDown1", 49, 17, 1, LastReportYear, "bsSkinStdLabel1",
         tr("年", "unit"), 71},
        {monthInput, "bsSkinEdit2", 89, 50, monthSpinner, "UpDown2", 139, 16, 1, 12, "bsSkinStdLabel2",
         tr("月", "unit"), 159},
        {dayInput, "bsSkinEdit3", 177, 38, daySpinner, "UpDown3", 215, 16, 1, 31, "bsSkinStdLabel3",
         tr("日", "unit"), 237},
        {hourInput, "bsSkinEdit4", 255, 36, hourSpinner, "UpDown4", 291, 16, 0, 24, "bsSkinStdLabel4",
         tr("時", "unit"), 313},
    };
    for (const Input& in : inputs) {
        in.Edit = Named(new TEdit(this), in.EditName);
        in.Edit->setGeometry(in.EditLeft, RowTop, in.EditWidth, RowHeight);
        in.Edit->setFont(skinFont);
        in.Spin = Named(new TUpDown(this), in.SpinName);
        in.Spin->setGeometry(in.SpinLeft, RowTop, in.SpinWidth, RowHeight);
        in.Spin->SetRange(in.Min, in.Max);
        in.Spin->SetAssociate(in.Edit);
        TLabel* unit = MakeLabel(this, in.UnitName, in.UnitCaption, in.UnitLeft, 8, 12, 13);
        unit->setFont(skinFont);
    }
    yearInput->setMaxLength(4);

    queryButton = Named(new TButton(tr("計算(&C)"), this), "bsSkinButton2");
    queryButton->setGeometry(331, RowTop, 53, RowHeight);
    todayButton = Named(new TButton(tr("今天(&T)"), this), "bsSkinButton1");
    todayButton->setGeometry(390, RowTop, 53, RowHeight);
    for (TButton* button : {queryButton, todayButton}) button->setFont(skinFont);

    reportArea = Named(new TMemo(this), "bsSkinMemo1");
    reportArea->setGeometry(-1, 27, 444, 522);
    // English reads in a Latin face at the same line height; Chinese characters
    // in it come from the layout's face.
    QFont reportFont = CellHeightFont(UiLanguage() == TLanguage::English ? Arial : MingLiU, 16);
    if (UiLanguage() == TLanguage::English) reportFont.setFamilies({Arial, MingLiU});
    reportArea->setFont(reportFont);
}

// What screen readers call the controls that have no caption of their own.
void TQueryPage::NameControls() {
    // An input is called by the quantity it holds, which the unit after it
    // may abbreviate in another language.
    struct TText {
        const char *source, *comment;
    };
    const struct {
        TEdit* edit;
        TUpDown* spin;
        TText name;
        const char *up, *down;
    } inputs[] = {
        {yearInput, yearSpinner, QT_TRANSLATE_NOOP3("TQueryPage", "年", "input"), QT_TR_NOOP("年加一"),
         QT_TR_NOOP("年減一")},
        {monthInput, monthSpinner, QT_TRANSLATE_NOOP3("TQueryPage", "月", "input"), QT_TR_NOOP("月加一"),
         QT_TR_NOOP("月減一")},
        {dayInput, daySpinner, QT_TRANSLATE_NOOP3("TQueryPage", "日", "input"), QT_TR_NOOP("日加一"),
         QT_TR_NOOP("日減一")},
        {hourInput, hourSpinner, QT_TRANSLATE_NOOP3("TQueryPage", "時", "input"), QT_TR_NOOP("時加一"),
         QT_TR_NOOP("時減一")},
    };
    for (const auto& in : inputs) {
        in.edit->setAccessibleName(tr(in.name.source, in.name.comment));
        in.spin->SetButtonNames(tr(in.up), tr(in.down));
    }
    queryButton->setAccessibleName(tr("計算"));
    todayButton->setAccessibleName(tr("今天"));
    reportArea->setAccessibleName(tr("日期報告"));
}

void TQueryPage::BindHandlers() {
    for (TEdit* edit : {yearInput, monthInput, dayInput, hourInput})
        edit->OnKeyPress = [this](QObject*, QChar& Key) { FilterKey(Key); };
    yearInput->OnChange = [this](QObject*) { KeepInRange(yearInput, LastReportYear, true); };
    monthInput->OnChange = [this](QObject*) { KeepInRange(monthInput, 12, false); };
    dayInput->OnChange = [this](QObject*) { KeepInRange(dayInput, 31, false); };
    hourInput->OnChange = [this](QObject*) { KeepInRange(hourInput, 24, false); };
    queryButton->OnClick = [this](QObject*) { Calculate(); };
    todayButton->OnClick = [this](QObject*) {
        ShowTodayInInputs();
        Calculate();
    };
}

void TQueryPage::ChainFocusAfter(QWidget* Previous) {
    for (QWidget* next : std::initializer_list<QWidget*>{yearInput, monthInput, dayInput, hourInput, queryButton,
                                                         todayButton, reportArea}) {
        setTabOrder(Previous, next);
        Previous = next;
    }
}

void TQueryPage::FilterKey(QChar& Key) {
    if (!IsDigitInputKey(Key)) {
        Key = QChar();
        return;
    }
    if (Key == u'\r') {
        // Enter types nothing; it calculates while the year input holds a text.
        // (The toolkit delivers one event per key: no separate character to discard.)
        Key = QChar();
        if (!yearInput->Text().isEmpty()) Calculate();
    }
}

// Each input runs its rule; then the spinners.
void TQueryPage::ShowTodayInInputs() {
    const TTodayPanel::TToday& today = todayPanel->Today();
    yearInput->SetText(QString::number(today.Year));
    monthInput->SetText(QString::number(today.Month));
    dayInput->SetText(QString::number(today.Day));
    hourInput->SetText(QString::number(today.Hour));
    yearSpinner->SetPosition(today.Year);
    monthSpinner->SetPosition(today.Month);
    daySpinner->SetPosition(today.Day);
    hourSpinner->SetPosition(today.Hour);
}

void TQueryPage::Calculate() {
    reportArea->Clear();
    ReadQuery();
    ShowReport(EncodeDate(query.Year, query.Month, query.Day));  // throws for a date that does not exist
}

// Moves the month calendar to Day and writes the report of Day once, whether
// the calendar showed it already or not: the calendar's change event writes
// it when the calendar moves (the window passes it on while this page is in
// front, and the page is in front whenever it calculates). The calendar steps
// there as its navigation does, so that the highlight leaves the cell of a
// day clicked before.
void TQueryPage::ShowReport(TDate Day) {
    if (calendar->Date() == Day)
        ReportCalendarDay();
    else
        calendar->StepTo(Day);
}

void TQueryPage::ReportCalendarDay() {
    // The calendar goes on for millennia after the report's last year: past
    // it the page says so instead of reporting another day, and the inputs
    // keep the last date they held, which Calculate brings back.
    if (calendar->Year() > LastReportYear) {
        reportArea->Clear();
        reportArea->AppendLine(tr(ReportEndNotice));
        return;
    }
    yearInput->SetText(QString::number(calendar->Year()));
    monthInput->SetText(QString::number(calendar->Month()));
    dayInput->SetText(QString::number(calendar->Day()));
    ReadQuery();
    WriteReport();
}

void TQueryPage::ReadQuery() {
    query.Year = ReadInput(yearInput, 2010);
    query.Month = ReadInput(monthInput, 2);
    query.Day = ReadInput(dayInput, 15);
    query.Hour = ReadInput(hourInput, 0);
}

// A date that does not exist leaves the report area empty and throws the
// date error.
void TQueryPage::WriteReport() {
    reportArea->Clear();
    for (const QString& line : WindowReportLines(query.Year, query.Month, query.Day, query.Hour))
        reportArea->AppendLine(line);
    reportArea->ScrollToTop();  // the date and the lunar date first
}
