/*
 * Turns one table of colours, light or dark, into everything that paints the window. ApplySkin
 * compares two colours of the application palette to choose the table, then derives a QPalette and
 * a style sheet from it, so the two cannot drift apart. Both go to the window in a fixed order:
 * old sheet off, palette onto the window and its widgets, new sheet on. The calendar's seven own
 * colours and the report's text margin are set last. The tables are constant and nothing else is
 * kept between calls, so a later call simply overwrites the earlier look.
 */
#include "app/Skin.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <utility>

#include "platform/Memo.h"
#include "widgets/CnMonthCalendar.h"

namespace {

// Reads "#rrggbb": "#3d6488" gives red 61, green 100, blue 136. A string Qt cannot parse gives an
// invalid QColor, whose name() is "#000000", so a slip in a table shows up as black in the style
// sheet.
QColor C(const char* Hex) { return QColor(QLatin1String(Hex)); }

// The style sheet; {name} stands for a colour of the scheme. Colours of text
// that the palette gives (labels, the calendar) are not repeated here.
const char* const SheetTemplate = R"(
QFrame#bsSkinSplitter1 {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 {splitterFrom}, stop:1 {splitterTo});
}

QGroupBox#GroupBox1 {
    background: {panel};
    border: 1px solid {border};
    border-radius: 4px;
    margin-top: 9px;
}
QGroupBox#GroupBox1::title {
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 10px;
    padding: 0 4px;
    color: {heading};
    background: {panel};
}

TLabel { background: transparent; }
TLinkLabel { color: {heading}; }
TLinkLabel:hover { color: {linkHover}; }

QTabWidget::pane {
    background: {page};
    border: 1px solid {border};
    border-top-color: {borderStrong};
    top: -1px;
}
QTabBar::tab {
    height: 20px;
    padding: 0 12px;
    margin-right: 1px;
    color: {text};
    background: {tab};
    border: 1px solid {border};
    border-bottom: none;
    border-top-left-radius: 3px;
    border-top-right-radius: 3px;
}
QTabBar::tab:selected {
    background: {page};
    border-color: {borderStrong};
    border-top: 2px solid {accent};
}
QTabBar::tab:hover:!selected { background: {tabHover}; }

TEdit {
    background: {inputBack};
    color: {inputText};
    border: 1px solid {inputBorder};
    border-radius: 2px;
    padding: 0 2px;
    selection-background-color: {accent};
    selection-color: {accentText};
}
TEdit:hover { border-color: {inputBorderHover}; }
TEdit:focus { border-color: {accent}; }

TUpDown QToolButton {
    background: {spin};
    border: 1px solid {inputBorder};
    padding: 0;
}
TUpDown QToolButton#up { border-bottom: none; border-top-right-radius: 2px; }
TUpDown QToolButton#down { border-bottom-right-radius: 2px; }
TUpDown QToolButton:hover { background: {spinHover}; }
TUpDown QToolButton:pressed { background: {spinPressed}; }

TButton {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 {buttonTop}, stop:1 {buttonBottom});
    color: {text};
    border: 1px solid {buttonBorder};
    border-radius: 3px;
    padding: 0 2px;
}
TButton:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 {buttonHoverTop}, stop:1 {buttonHoverBottom});
    border-color: {buttonHoverBorder};
}
TButton:pressed { background: {buttonPressed}; }
TButton:focus { border-color: {accent}; }

/* The report area starts one pixel left of its page, where its left border
   would not show; its scroll bars close it on the right and at the bottom. */
TMemo {
    background: {memoBack};
    color: {memoText};
    border: none;
    border-top: 1px solid {border};
    selection-background-color: {accent};
    selection-color: {accentText};
}

QScrollBar:vertical { background: {scrollTrack}; width: 8px; margin: 0; }
QScrollBar:horizontal { background: {scrollTrack}; height: 8px; margin: 0; }
QScrollBar::handle { background: {scrollHandle}; border-radius: 2px; }
QScrollBar::handle:hover { background: {scrollHandleHover}; }
QScrollBar::handle:vertical { min-height: 24px; margin: 2px 2px; }
QScrollBar::handle:horizontal { min-width: 24px; margin: 2px 2px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
QAbstractScrollArea::corner { background: {scrollTrack}; }

/* What the user's file of days cannot do, in the dialog of the days. */
QLabel#OwnDaysProblem { color: {warning}; }

QToolTip {
    color: {text};
    background-color: {toolTipBack};
    border: 1px solid {toolTipBorder};
    padding: 2px;
}
)";

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference. The
// QColor fields are written as web colours, but the TColor fields at the end have blue in the high
// byte and red in the low one: 0x002828C6 is red c6, green 28, blue 28.
const TSkinScheme& LightScheme() {
    // Designated initialisers must follow the order in which TSkinScheme declares its fields. A
    // field left out still compiles and is value-initialised, which makes a QColor invalid and a
    // TColor zero, so a new field needs a value both here and in the dark table.
    static const TSkinScheme scheme = {
        .Dark = false,
        .Face = C("#eef2f6"),
        .Panel = C("#ffffff"),
        .Page = C("#f7f9fb"),
        .Text = C("#24313d"),
        .Dim = C("#5f6a75"),
        .Heading = C("#3d6488"),
        .LinkHover = C("#0b5cd5"),
        .Accent = C("#42668b"),
        .AccentText = C("#ffffff"),
        .Border = C("#c8d2dc"),
        .BorderStrong = C("#b4c0cc"),
        .InputBack = C("#ffffff"),
        .InputText = C("#000000"),
        .InputBorder = C("#b8c4cf"),
        .InputBorderHover = C("#8fa3b6"),
        .ButtonTop = C("#fbfcfd"),
        .ButtonBottom = C("#e8edf2"),
        .ButtonBorder = C("#aebbc8"),
        .ButtonHoverTop = C("#f4f8fc"),
        .ButtonHoverBottom = C("#dce6f0"),
        .ButtonHoverBorder = C("#7f97ae"),
        .ButtonPressed = C("#cfdbe7"),
        .Tab = C("#e3e9ef"),
        .TabHover = C("#edf2f7"),
        .Spin = C("#eef2f6"),
        .SpinHover = C("#dde6ef"),
        .SpinPressed = C("#c9d6e3"),
        .MemoBack = C("#fffffc"),
        .MemoText = C("#000000"),
        .ScrollTrack = C("#f1f4f7"),
        .ScrollHandle = C("#c4ced8"),
        .ScrollHandleHover = C("#a9b7c5"),
        .SplitterFrom = C("#d3dbe3"),
        .SplitterTo = C("#c2ccd6"),
        .ToolTipBack = C("#ffffff"),
        .ToolTipBorder = C("#b4c0cc"),
        // The calendar's own colours.
        .WeekText = clActiveCaption,
        .Sunday = clRed,
        .Saturday = clMaroon,
        .Festival = 0x000000C0,  // #c00000, darker than the Sundays' red so that it reads on white
        .OffBadge = 0x002828C6,   // #c62828
        .WorkBadge = 0x006B6056,  // #56606b
        .OwnDay = 0x00005CB3,     // #b35c00, amber
    };
    return scheme;
}

// Has the same lifetime as the light table and fills the same fields, so either can be handed to
// SkinPalette and SkinStyleSheet, neither of which looks at Dark.
const TSkinScheme& DarkScheme() {
    // Mind the byte order when changing the TColor values below: #ff8a8a is 0x008A8AFF, while
    // 0x00FF8A8A would be the blue #8a8aff.
    static const TSkinScheme scheme = {
        .Dark = true,
        .Face = C("#1d2329"),
        .Panel = C("#151a1f"),
        .Page = C("#1a2026"),
        .Text = C("#dbe3ea"),
        .Dim = C("#9aa3ad"),
        .Heading = C("#8fb6dc"),
        .LinkHover = C("#b9d4ee"),
        .Accent = C("#335a82"),
        .AccentText = C("#ffffff"),
        .Border = C("#34404b"),
        .BorderStrong = C("#3f4c58"),
        .InputBack = C("#0f1317"),
        .InputText = C("#eef2f6"),
        .InputBorder = C("#3c4853"),
        .InputBorderHover = C("#566573"),
        .ButtonTop = C("#2b333b"),
        .ButtonBottom = C("#232a31"),
        .ButtonBorder = C("#45525e"),
        .ButtonHoverTop = C("#323c45"),
        .ButtonHoverBottom = C("#2a333b"),
        .ButtonHoverBorder = C("#61758a"),
        .ButtonPressed = C("#36424e"),
        .Tab = C("#232a31"),
        .TabHover = C("#2a323a"),
        .Spin = C("#232a31"),
        .SpinHover = C("#2d3740"),
        .SpinPressed = C("#36424e"),
        .MemoBack = C("#111519"),
        .MemoText = C("#e3e9ef"),
        .ScrollTrack = C("#181d22"),
        .ScrollHandle = C("#3a4651"),
        .ScrollHandleHover = C("#4b5966"),
        .SplitterFrom = C("#2a3139"),
        .SplitterTo = C("#232a31"),
        .ToolTipBack = C("#232a31"),
        .ToolTipBorder = C("#45525e"),
        // The accent (the title band, white text on it) is too dark for the
        // weekday names on a dark panel, and red and maroon days too.
        .WeekText = 0x00E4C09C,  // $00BBGGRR: #9cc0e4
        .Sunday = 0x008A8AFF,    // #ff8a8a
        .Saturday = 0x009A9AD8,  // #d89a9a
        .Festival = 0x008A8AFF,  // #ff8a8a, as the Sundays
        // Light fills on the dark panel, their characters cut out in its dark.
        .OffBadge = 0x008A8AFF,   // #ff8a8a
        .WorkBadge = 0x00C8BEB4,  // #b4bec8
        .OwnDay = 0x004DB7FF,     // #ffb74d, amber
    };
    return scheme;
}

// Compares HSL lightness, from 0 to 255, in the palette's current colour group; equal values count
// as light. The schemes' own palettes get the answer they should: the light one has text at about
// 48 on a window at 242, the dark one text at about 226 on a window at 35.
bool IsDarkPalette(const QPalette& Palette) {
    return Palette.color(QPalette::WindowText).lightness() > Palette.color(QPalette::Window).lightness();
}

// Starts from a palette with no role set and fills in each role listed below. A role missing from
// the list would stay unset, and a widget would then take it from outside the scheme.
QPalette SkinPalette(const TSkinScheme& S) {
    QPalette p;
    // Inactive gets the same colours as Active, so the palette does not change the window's look
    // when it loses the focus.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Only WindowText, Text and ButtonText differ when disabled, taking Dim in place of Text;
        // surfaces, borders and selection stay as they are.
        const bool off = group == QPalette::Disabled;
        // The table is built anew for each group because those three entries depend on off.
        const std::pair<QPalette::ColorRole, QColor> roles[] = {
            {QPalette::Window, S.Face},
            {QPalette::WindowText, off ? S.Dim : S.Text},  // disabled window text: the calendar's other months
            {QPalette::Base, S.Panel},
            {QPalette::AlternateBase, S.Page},
            {QPalette::Text, off ? S.Dim : S.Text},
            {QPalette::PlaceholderText, S.Dim},
            {QPalette::Button, S.ButtonBottom},
            {QPalette::ButtonText, off ? S.Dim : S.Text},
            {QPalette::BrightText, S.AccentText},
            {QPalette::Light, S.ButtonTop},
            {QPalette::Midlight, S.ButtonBottom},
            {QPalette::Mid, S.Border},
            {QPalette::Dark, S.BorderStrong},
            {QPalette::Shadow, S.ButtonBorder},
            {QPalette::Highlight, S.Accent},
            {QPalette::HighlightedText, S.AccentText},
            {QPalette::Link, S.Heading},
            {QPalette::LinkVisited, S.Heading},
            {QPalette::ToolTipBase, S.ToolTipBack},
            {QPalette::ToolTipText, S.Text},
        };
        for (const auto& [role, colour] : roles) p.setColor(group, role, colour);
    }
    return p;
}

// Fills the template by plain text replacement. A placeholder without an entry in the table would
// stay in the sheet as {name}, which Qt cannot read as a colour, so a new name has to be added in
// both places.
QString SkinStyleSheet(const TSkinScheme& S) {
    // Face and Dim have no entry because the sheet does not use them; they reach the widgets
    // through the palette alone. The warning colour borrows Festival, the one TColor here, which
    // is converted first: the light scheme's 0x000000C0 becomes #c00000.
    const std::pair<const char*, QColor> colours[] = {
        {"panel", S.Panel},
        {"page", S.Page},
        {"text", S.Text},
        {"heading", S.Heading},
        {"linkHover", S.LinkHover},
        {"accent", S.Accent},
        {"accentText", S.AccentText},
        {"border", S.Border},
        {"borderStrong", S.BorderStrong},
        {"inputBack", S.InputBack},
        {"inputText", S.InputText},
        {"inputBorder", S.InputBorder},
        {"inputBorderHover", S.InputBorderHover},
        {"buttonTop", S.ButtonTop},
        {"buttonBottom", S.ButtonBottom},
        {"buttonBorder", S.ButtonBorder},
        {"buttonHoverTop", S.ButtonHoverTop},
        {"buttonHoverBottom", S.ButtonHoverBottom},
        {"buttonHoverBorder", S.ButtonHoverBorder},
        {"buttonPressed", S.ButtonPressed},
        {"tab", S.Tab},
        {"tabHover", S.TabHover},
        {"spin", S.Spin},
        {"spinHover", S.SpinHover},
        {"spinPressed", S.SpinPressed},
        {"memoBack", S.MemoBack},
        {"memoText", S.MemoText},
        {"scrollTrack", S.ScrollTrack},
        {"scrollHandle", S.ScrollHandle},
        {"scrollHandleHover", S.ScrollHandleHover},
        {"splitterFrom", S.SplitterFrom},
        {"splitterTo", S.SplitterTo},
        {"toolTipBack", S.ToolTipBack},
        {"toolTipBorder", S.ToolTipBorder},
        {"warning", ColorToQColor(S.Festival, {})},
    };
    QString sheet = QString::fromUtf8(SheetTemplate);
    // Both braces belong to the search text, so {border} leaves {borderStrong} alone, and the
    // braces of the rules, followed by a space or a line break, never match. The order of the
    // entries does not matter, since the inserted text has no braces. With the light scheme
    // "color: {heading};" becomes "color: #3d6488;". name() drops any alpha, so the colours must
    // be opaque.
    for (const auto& [name, colour] : colours)
        sheet.replace(QLatin1Char('{') + QLatin1String(name) + QLatin1Char('}'), colour.name());
    return sheet;
}

// Call it once the window's widgets exist: one created later is not reached by the loop below and
// needs another call. All three pointers are used unchecked, so none may be null.
void ApplySkin(QWidget* Window, TCnMonthCalendar* Calendar, TMemo* ReportArea) {
    // The application's palette is asked, not the window's: the window carries the palette set
    // here last time, which would confirm the earlier choice for ever and miss a change of the
    // desktop's colours.
    const TSkinScheme& scheme = IsDarkPalette(QGuiApplication::palette()) ? DarkScheme() : LightScheme();
    // Under a style sheet Qt hands no palette down from parent to child, and
    // it keeps each widget's palette as it found it when the sheet came: so
    // the sheet goes, every widget takes the scheme's palette, the sheet comes
    // back on top of it.
    Window->setStyleSheet(QString());
    const QPalette palette = SkinPalette(scheme);
    // findChildren does not return the window itself, so it takes the palette separately.
    Window->setPalette(palette);
    // The search goes down through every level, so widgets nested in the tabs and panels are
    // reached too, the calendar and the report area among them.
    for (QWidget* w : Window->findChildren<QWidget*>()) w->setPalette(palette);
    Window->setStyleSheet(SkinStyleSheet(scheme));
    // These colours are not palette roles, so they are handed over one by one. All seven are set
    // for either scheme; one set only for the dark scheme would linger after a switch back to the
    // light one.
    TCnCalColors* colours = Calendar->CalColors();
    colours->SetWeekTextColor(scheme.WeekText);
    colours->SetSundayColor(scheme.Sunday);
    colours->SetSaturdayColor(scheme.Saturday);
    colours->SetFestivalColor(scheme.Festival);
    colours->SetOffBadgeColor(scheme.OffBadge);
    colours->SetWorkBadgeColor(scheme.WorkBadge);
    colours->SetOwnDayColor(scheme.OwnDay);
    // The margin belongs to the text document, not to the widget's style, so neither palette nor
    // sheet can set it. Qt's default is 4 pixels; 1 pixel gives the text 3 more on each side, 6
    // across the width.
    ReportArea->document()->setDocumentMargin(ReportMargin);
}
