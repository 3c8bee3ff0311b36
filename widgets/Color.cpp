#include "widgets/Color.h"

namespace {

struct TRole {
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
};

// The palette role nearest to each system colour number; captions map onto
// the selection colours, which is where Qt themes keep their accent.
TRole RoleOfSystemColor(unsigned Number) {
    constexpr auto A = QPalette::Active;
    constexpr auto I = QPalette::Inactive;
    constexpr auto D = QPalette::Disabled;
    switch (Number) {
    case 0: return {A, QPalette::Mid};              // scroll bar
    case 1: return {A, QPalette::Dark};             // desktop
    case 2: return {A, QPalette::Highlight};        // active caption
    case 3: return {I, QPalette::Highlight};        // inactive caption
    case 4: return {A, QPalette::Window};           // menu
    case 5: return {A, QPalette::Base};             // window background
    case 6: return {A, QPalette::Shadow};           // window frame
    case 7: return {A, QPalette::WindowText};       // menu text
    case 8: return {A, QPalette::Text};             // window text
    case 9: return {A, QPalette::HighlightedText};  // caption text
    case 10:                                        // active border
    case 11: return {A, QPalette::Button};          // inactive border
    case 12: return {A, QPalette::Mid};             // application workspace
    case 13: return {A, QPalette::Highlight};
    case 14: return {A, QPalette::HighlightedText};
    case 15: return {A, QPalette::Button};          // button face
    case 16: return {A, QPalette::Dark};            // button shadow
    case 17: return {D, QPalette::Text};            // grey text
    case 18: return {A, QPalette::ButtonText};
    case 19: return {D, QPalette::WindowText};      // inactive caption text
    case 20: return {A, QPalette::Light};           // button highlight
    case 21: return {A, QPalette::Shadow};          // 3D dark shadow
    case 22: return {A, QPalette::Midlight};        // 3D light
    case 23: return {A, QPalette::ToolTipText};
    case 24: return {A, QPalette::ToolTipBase};
    case 26: return {A, QPalette::Link};            // hot-tracked item
    case 27: return {A, QPalette::Highlight};       // gradient of the active caption
    case 28: return {I, QPalette::Highlight};       // gradient of the inactive caption
    case 29: return {A, QPalette::Highlight};       // menu highlight
    case 30: return {A, QPalette::Window};          // menu bar
    default: return {A, QPalette::Window};
    }
}

}  // namespace

QColor ColorToQColor(TColor Color, const QPalette& Palette) {
    if (IsSystemColor(Color)) {
        const TRole r = RoleOfSystemColor(Color & 0xFF);
        return Palette.color(r.Group, r.Role);
    }
    return QColor(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF);
}
