// FixedCorrections: where the series miss the published calendars, the days
// as the calendars of their time printed them (internal to the library; the
// straightforward forms of the tests apply the same rows).
//
// Lunar days: a run of civil dates whose lunar day moves by one, wrapping
// within 1..30. The 1914..1920 rows are months reckoned for Beijing's local
// time, which began a day earlier than at UTC+8.
//   CorrectedLunarDay(1914, 11, 17, 30) -> 1      CorrectedLunarDay(2018, 11, 7, 1) -> 30
//
// Solar terms: instants near midnight that the series puts on the wrong day,
// replaced by the published minute, counted from 1 January of the year asked.
//   CorrectedTermInstant(2020, 23, c) -> true, c = 342 + 10 / 1440 (7 December 00:10)
#pragma once

// The lunar day R of a date after the fixed corrections (R itself outside them).
int CorrectedLunarDay(int Year, int Month, int Day, int R);

// Whether term N of Year has a published instant, and that instant.
bool CorrectedTermInstant(int Year, int N, long double& Instant);

// Whether any term of Year has one.
bool HasCorrectedTerms(int Year);
