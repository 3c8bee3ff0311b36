// The report area: the query inputs read into the query date, and the date
// report written for it.
#include "app/DateReport.h"
#include "app/Form1.h"
#include "platform/DateTime.h"
#include "platform/Edit.h"
#include "platform/Memo.h"
#include "platform/TextFormat.h"

namespace {

// An input's number, or Default when it holds none. An input holds digits
// only, and no number above its range, so nothing is negative or wraps.
quint16 ReadInput(const TEdit* Edit, int Default) {
    int value;
    if (!TryStrToInt(Edit->Text().toStdString(), value) || value < 0 || value > 65535) return Default;
    return static_cast<quint16>(value);
}

}  // namespace

void TForm1::ConvertEditToDate() {
    QueryYear = ReadInput(bsSkinEdit1, 2010);
    QueryMonth = ReadInput(bsSkinEdit2, 2);
    QueryDay = ReadInput(bsSkinEdit3, 15);
    QueryHour = ReadInput(bsSkinEdit4, 0);
}

// Clears the report area and writes the report of the inputs' date and hour;
// a date that does not exist leaves it empty and throws the date error.
void TForm1::Calc() {
    bsSkinMemo1->Clear();
    ConvertEditToDate();
    const std::vector<std::string> lines = DateReportLines(QueryYear, QueryMonth, QueryDay, QueryHour);
    for (const std::string& line : lines) bsSkinMemo1->AppendLine(QString::fromStdString(line));
    bsSkinMemo1->ScrollToTop();  // the date and the lunar date first
}
