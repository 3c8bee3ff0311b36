// DigitInput: the rule of an input that holds a whole number, checked as it
// is typed: only digits go in, and a number above the input's largest
// becomes that largest.
//
// The key filter lets through the digits and the control characters of
// editing (backspace, Enter, Escape, copy, paste, cut); KeepInRange is the
// rule of the text however it came (typed, pasted, dropped, committed by an
// input method, set by the program or a screen reader): only its digits
// stay; a number above Max, however long, or 0 where ZeroIsMax, becomes Max;
// then the caret goes to the end. A text without digits is left alone.
//
//   edit->OnKeyPress = [](QObject*, QChar& Key) { if (!IsDigitInputKey(Key)) Key = QChar(); };
//   edit->OnChange = [edit](QObject*) { KeepInRange(edit, 12, false); };   // "13" -> "12", "a7" -> "7"
#pragma once

#include <QChar>

class TEdit;

bool IsDigitInputKey(QChar Key);

// Runs the rule on the input's text; setting the text runs OnChange, and so
// this rule, again.
void KeepInRange(TEdit* Edit, int Max, bool ZeroIsMax);
