// FixedCorrections: where the calendars of their time reckoned otherwise than
// the instants of the sky at UTC+8, the days as they printed them (internal to
// the library; the straightforward forms of the tests apply the same rows).
//
// Lunar days: a run of civil dates whose lunar day moves by one, wrapping
// within 1..30. Each row of the table says why it is there.
//   CorrectedLunarDay(1914, 11, 17, 30) -> 1      CorrectedLunarDay(1914, 11, 16, 29) -> 29
#pragma once

// The lunar day R of a date after the fixed corrections (R itself outside them).
int CorrectedLunarDay(int Year, int Month, int Day, int R);
