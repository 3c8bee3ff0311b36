// CnCalColors: the ten colours of a month calendar, and those of its festival
// names, of the badges of days off (休) and make-up working days (班) and of
// the mark of the user's own days.
//
// Every colour is written through one indexed setter, which runs OnChange
// (the owning calendar repaints there); Assign copies a whole set without
// running it, so a caller can change several colours and repaint once. Owner
// is the calendar that made the set, kept for its users; the set itself knows
// the calendar only through OnChange.
//
//   calendar->CalColors()->SetDaySelectTextColor(clWhite);  // repaints
//   other.Assign(calendar->CalColors());                    // copies, repaints nothing
#pragma once

#include <array>
#include <functional>

#include "widgets/Color.h"

class TCnMonthCalendar;

class TCnCalColors {
public:
    enum TIndex {
        ciBackColor = 0,          // background and every cell but the selected one
        ciTextColor = 1,          // days of the shown month, Monday to Friday
        ciTitleBackColor = 2,     // title band and the line under the weekday names
        ciTitleTextColor = 3,     // title and the navigation labels
        ciTrailingTextColor = 4,  // days of the previous and the next month
        ciSundayColor = 5,        // Sunday column of the shown month
        ciSaturdayColor = 6,      // Saturday column of the shown month
        ciWeekTextColor = 7,      // weekday names
        ciDaySelectColor = 8,     // fill of the selected cell
        ciDaySelectTextColor = 9, // texts of the selected cell
    };
    static constexpr int ColorCount = 10;

    // The initial colours of each index.
    static constexpr std::array<TColor, ColorCount> InitialColors = {
        clWindow, clWindowText, clActiveCaption, clWhite, clInactiveCaptionText,
        clRed,    clMaroon,     clActiveCaption, clActiveCaption, clWhite,
    };

    explicit TCnCalColors(TCnMonthCalendar* AOwner = nullptr);
    TCnCalColors(const TCnCalColors&) = delete;
    TCnCalColors& operator=(const TCnCalColors&) = delete;

    // The calendar that created the set (not owned); may be null.
    TCnMonthCalendar* Owner() const { return FOwner; }

    // Copies the ten colours, the festival colour, the badge colours and the
    // mark's colour of Source, not its owner; null is ignored.
    void Assign(const TCnCalColors* Source);

    TColor CalColor(int Index) const;
    // Stores the colour of an index (0..9; others are ignored) and runs
    // OnChange, changed or not.
    void SetCalColor(int Index, TColor Color);

    // Runs after every SetCalColor, not after Assign.
    std::function<void()> OnChange;

    TColor BackColor() const { return FColors[ciBackColor]; }
    TColor TextColor() const { return FColors[ciTextColor]; }
    TColor TitleBackColor() const { return FColors[ciTitleBackColor]; }
    TColor TitleTextColor() const { return FColors[ciTitleTextColor]; }
    TColor TrailingTextColor() const { return FColors[ciTrailingTextColor]; }
    TColor SundayColor() const { return FColors[ciSundayColor]; }
    TColor SaturdayColor() const { return FColors[ciSaturdayColor]; }
    TColor WeekTextColor() const { return FColors[ciWeekTextColor]; }
    TColor DaySelectColor() const { return FColors[ciDaySelectColor]; }
    TColor DaySelectTextColor() const { return FColors[ciDaySelectTextColor]; }

    void SetBackColor(TColor C) { SetCalColor(ciBackColor, C); }
    void SetTextColor(TColor C) { SetCalColor(ciTextColor, C); }
    void SetTitleBackColor(TColor C) { SetCalColor(ciTitleBackColor, C); }
    void SetTitleTextColor(TColor C) { SetCalColor(ciTitleTextColor, C); }
    void SetTrailingTextColor(TColor C) { SetCalColor(ciTrailingTextColor, C); }
    void SetSundayColor(TColor C) { SetCalColor(ciSundayColor, C); }
    void SetSaturdayColor(TColor C) { SetCalColor(ciSaturdayColor, C); }
    void SetWeekTextColor(TColor C) { SetCalColor(ciWeekTextColor, C); }
    void SetDaySelectColor(TColor C) { SetCalColor(ciDaySelectColor, C); }
    void SetDaySelectTextColor(TColor C) { SetCalColor(ciDaySelectTextColor, C); }

    // A festival's name in a cell of the shown month (not of the selected
    // cell, whose texts keep DaySelectTextColor). Beside the ten: runs OnChange.
    TColor FestivalColor() const { return FFestivalColor; }
    void SetFestivalColor(TColor C);

    // The fill of a cell's badge of a day off (休) and of a make-up working day
    // (班), in any cell; the badge's character takes BackColor, so the pair
    // must read both ways. Beside the ten: each runs OnChange.
    TColor OffBadgeColor() const { return FOffBadgeColor; }
    void SetOffBadgeColor(TColor C);
    TColor WorkBadgeColor() const { return FWorkBadgeColor; }
    void SetWorkBadgeColor(TColor C);

    // The mark of a day that is one of the user's own days, in any cell but
    // the selected one, where it takes DaySelectTextColor as the texts do.
    // Beside the ten: runs OnChange.
    TColor OwnDayColor() const { return FOwnDayColor; }
    void SetOwnDayColor(TColor C);

private:
    TCnMonthCalendar* FOwner;
    std::array<TColor, ColorCount> FColors;
    TColor FFestivalColor = clRed;
    // Dark enough for a white window: #c00000 and #4a4a4a.
    TColor FOffBadgeColor = 0x000000C0;
    TColor FWorkBadgeColor = 0x004A4A4A;
    // Amber, apart from the reds of Sundays, festivals and days off: #b35c00.
    TColor FOwnDayColor = 0x00005CB3;
};
