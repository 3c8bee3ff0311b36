// The query page: what the four inputs accept, how they keep their numbers in
// range, the Calculate and Today buttons, and the month calendar's events.
#include "app/Form1.h"
#include "platform/DateTime.h"
#include "platform/Edit.h"
#include "platform/Memo.h"
#include "platform/PageControl.h"
#include "platform/TextFormat.h"
#include "platform/UpDown.h"

namespace {

// Digits, and the control characters of editing: backspace, Enter, Escape,
// copy, paste and cut.
bool Accepted(QChar Key) {
    const char16_t c = Key.unicode();
    return (c >= u'0' && c <= u'9') || c == u'\b' || c == u'\r' || c == u'\x1b' || c == u'\x03' ||
           c == u'\x16' || c == u'\x18';
}

// Replaces an input's number by Limit when Replace says so; then puts the caret
// at the end. A text that is no integer is left alone, caret and all.
template <typename Replace>
void Clamp(TEdit* Edit, const char* Limit, Replace replace) {
    int value;
    if (!TryStrToInt(Edit->Text().toStdString(), value)) return;
    if (replace(value)) Edit->SetText(QString::fromLatin1(Limit));  // runs this clamp once more
    Edit->SelectEnd();
}

}  // namespace

void TForm1::bsSkinEdit1KeyPress(QObject*, QChar& Key) {
    if (!Accepted(Key)) {
        Key = QChar();
        return;
    }
    if (Key == u'\r') {
        // Enter types nothing; it calculates while the year input holds a text.
        // (The toolkit delivers one event per key: no separate character to discard.)
        Key = QChar();
        if (!bsSkinEdit1->Text().isEmpty()) bsSkinButton2Click(nullptr);
    }
}

void TForm1::bsSkinEdit1Change(QObject*) { Clamp(bsSkinEdit1, "2100", [](int v) { return v > 2100 || v == 0; }); }
void TForm1::bsSkinEdit2Change(QObject*) { Clamp(bsSkinEdit2, "12", [](int v) { return v > 12; }); }
void TForm1::bsSkinEdit3Change(QObject*) { Clamp(bsSkinEdit3, "31", [](int v) { return v > 31; }); }
void TForm1::bsSkinEdit4Change(QObject*) { Clamp(bsSkinEdit4, "24", [](int v) { return v > 24; }); }

// Calculate: the report of the query date at the query hour, with the month
// calendar on that date.
void TForm1::bsSkinButton2Click(QObject*) {
    bsSkinMemo1->Clear();
    ConvertEditToDate();
    ShowReport(EncodeDate(QueryYear, QueryMonth, QueryDay));  // throws for a date that does not exist
}

// Moves the month calendar to Day and writes the report of Day once, whether
// the calendar showed it already or not: the calendar's change event writes
// it when the calendar moves. The calendar steps there as its navigation
// does, so that the highlight leaves the cell of a day clicked before.
void TForm1::ShowReport(TDate Day) {
    if (CnMonthCalendar1->Date() == Day)
        CnMonthCalendar1Click(nullptr);
    else
        CnMonthCalendar1->StepTo(Day);
}

// Today's date and hour of the last refresh into the inputs (each runs its
// clamp) and their spinners.
void TForm1::ShowTodayInInputs() {
    bsSkinEdit1->SetText(QString::number(TodayYear));
    bsSkinEdit2->SetText(QString::number(TodayMonth));
    bsSkinEdit3->SetText(QString::number(TodayDay));
    bsSkinEdit4->SetText(QString::number(TodayHour));
    UpDown1->SetPosition(TodayYear);
    UpDown2->SetPosition(TodayMonth);
    UpDown3->SetPosition(TodayDay);
    UpDown4->SetPosition(TodayHour);
}

void TForm1::bsSkinButton1Click(QObject*) {
    ShowTodayInInputs();
    bsSkinButton2Click(nullptr);
}

void TForm1::bsSkinPageControl1Change(QObject*) {
    if (bsSkinPageControl1->ActivePageIndex() == 0) bsSkinButton2Click(nullptr);
}

// Serves both the change and the click of the month calendar: with the query
// page in front, the calendar's day goes into the inputs and the report is
// written for it at the hour in the hour input.
void TForm1::CnMonthCalendar1Click(QObject*) {
    if (bsSkinPageControl1->ActivePageIndex() != 0) return;
    bsSkinEdit1->SetText(QString::number(CnMonthCalendar1->Year()));
    bsSkinEdit2->SetText(QString::number(CnMonthCalendar1->Month()));
    bsSkinEdit3->SetText(QString::number(CnMonthCalendar1->Day()));
    ConvertEditToDate();
    Calc();
}
