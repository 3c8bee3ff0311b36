/*
 * Corrects a text in two stages, stray characters first and then the range; a text that passes
 * both only has its caret moved.
 */
#include "platform/DigitInput.h"

#include "platform/Edit.h"

bool IsDigitInputKey(QChar Key) {
    const char16_t c = Key.unicode();
    return (c >= u'0' && c <= u'9') || c == u'\b' || c == u'\r' || c == u'\x1b' || c == u'\x03' ||
           c == u'\x16' || c == u'\x18';
}

void KeepInRange(TEdit* Edit, int Max, bool ZeroIsMax) {
    const QString text = Edit->Text();
    QString digits;
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9') digits += c;
    if (digits != text) {
        Edit->SetText(digits);  // runs this rule again
        // The nested run may already have replaced this text, so the digits held here are out of
        // date.
        return;
    }
    if (digits.isEmpty()) return;
    int value = 0;
    for (const QChar c : digits) {
        value = value * 10 + (c.unicode() - u'0');
        // With Max 12, "1234" stops at 123.
        if (value > Max) break;  // and never overflows
    }
    if (value > Max || (ZeroIsMax && value == 0)) {
        Edit->SetText(QString::number(Max));  // runs this rule again
        return;
    }
    Edit->SelectEnd();
}
