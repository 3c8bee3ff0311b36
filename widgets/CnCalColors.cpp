/*
 * Stores a calendar's colours and runs OnChange after each single change, even to an equal value.
 */
#include "widgets/CnCalColors.h"

TCnCalColors::TCnCalColors(TCnMonthCalendar* AOwner) : FOwner(AOwner), FColors(InitialColors) {}

// Leaves FOwner and OnChange alone, so the target stays tied to its own calendar.
void TCnCalColors::Assign(const TCnCalColors* Source) {
    if (Source && Source != this) {
        FColors = Source->FColors;
        FFestivalColor = Source->FFestivalColor;
        FOffBadgeColor = Source->FOffBadgeColor;
        FWorkBadgeColor = Source->FWorkBadgeColor;
        FOwnDayColor = Source->FOwnDayColor;
    }
}

// Kept outside FColors, so this setter runs OnChange itself instead of going through SetCalColor.
void TCnCalColors::SetFestivalColor(TColor Color) {
    FFestivalColor = Color;
    if (OnChange) OnChange();
}

void TCnCalColors::SetOffBadgeColor(TColor Color) {
    FOffBadgeColor = Color;
    if (OnChange) OnChange();
}

void TCnCalColors::SetWorkBadgeColor(TColor Color) {
    FWorkBadgeColor = Color;
    if (OnChange) OnChange();
}

void TCnCalColors::SetOwnDayColor(TColor Color) {
    FOwnDayColor = Color;
    if (OnChange) OnChange();
}

// An index outside 0 to 9 reads as black.
TColor TCnCalColors::CalColor(int Index) const {
    return Index >= 0 && Index < ColorCount ? FColors[Index] : clBlack;
}

void TCnCalColors::SetCalColor(int Index, TColor Color) {
    if (Index < 0 || Index >= ColorCount) return;
    FColors[Index] = Color;
    if (OnChange) OnChange();
}
