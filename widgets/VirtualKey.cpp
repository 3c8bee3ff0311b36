/*
 * Turns a Qt key into a virtual-key code by arithmetic for letters, digits and function keys and
 * by a switch for the other named keys; it keeps no state and sees no modifiers.
 */
#include "widgets/VirtualKey.h"

#include <Qt>

quint16 VirtualKeyOf(int QtKey) {
    // Letters and digits share their codes with upper-case ASCII.
    if ((QtKey >= Qt::Key_A && QtKey <= Qt::Key_Z) || (QtKey >= Qt::Key_0 && QtKey <= Qt::Key_9))
        return static_cast<quint16>(QtKey);
    // Both numberings run without gaps here, so the offset carries over: F5 gives 112 + 4 = 116.
    // F25 and above fall through to 0.
    if (QtKey >= Qt::Key_F1 && QtKey <= Qt::Key_F24) return static_cast<quint16>(VK_F1 + (QtKey - Qt::Key_F1));
    switch (QtKey) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab, so a handler must check the Shift modifier to tell the
    // direction.
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    // Punctuation, for example, ends here.
    default: return 0;
    }
}
