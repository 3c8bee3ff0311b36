// The query page: what the four inputs accept, how they keep their numbers in
// range, the Calculate and Today buttons, and the month calendar's events.
#include "app/Form1.h"
#include "platform/DateTime.h"
#include "platform/Edit.h"
#include "platform/Memo.h"
#include "platform/PageControl.h"
#include "platform/UpDown.h"

namespace {

// Digits, and the control characters of editing: backspace, Enter, Escape,
// copy, paste and cut.
bool Accepted(QChar Key) {
    const char16_t c = Key.unicode();
    return (c >= u'0' && c <= u'9') || c == u'\b' || c == u'\r' || c == u'\x1b' || c == u'\x03' ||
           c == u'\x16' || c == u'\x18';
}

// The rule of an input's text, however it came (typed, pasted, dropped,
// committed by an input method, set by the program or a screen reader): only
// its digits stay; a number above Max, however long, or 0 where ZeroIsMax,
// becomes Max; then the caret goes to the end. A text without digits is left
// alone, caret and all.
void KeepInRange(TEdit* Edit, int Max, bool ZeroIsMax) {
    const QString text = Edit->Text();
    QString digits;
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9') digits += c;
    if (digits != text) {
        Edit->SetText(digits);  // runs this rule again
        return;
    }
    if (digits.isEmpty()) return;
    int value = 0;
    for (const QChar c : digits) {
        value = value * 10 + (c.unicode() - u'0');
        if (value > Max) break;  // and never overflows
    }
    if (value > Max || (ZeroIsMax && value == 0)) {
        Edit->SetText(QString::number(Max));  // runs this rule again
        return;
    }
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

void TForm1::bsSkinEdit1Change(QObject*) { KeepInRange(bsSkinEdit1, 2100, true); }
void TForm1::bsSkinEdit2Change(QObject*) { KeepInRange(bsSkinEdit2, 12, false); }
void TForm1::bsSkinEdit3Change(QObject*) { KeepInRange(bsSkinEdit3, 31, false); }
void TForm1::bsSkinEdit4Change(QObject*) { KeepInRange(bsSkinEdit4, 24, false); }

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
