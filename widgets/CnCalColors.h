// CnCalColors: the ten colours of a month calendar.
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

    // Copies the ten colours and the festival colour of Source, not its owner;
    // null is ignored.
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

private:
    TCnMonthCalendar* FOwner;
    std::array<TColor, ColorCount> FColors;
    TColor FFestivalColor = clRed;
};
