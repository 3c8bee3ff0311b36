// VirtualKey: the desktop's virtual-key codes, and Qt's keys mapped onto them.
//
// Key handlers of the month calendar see these codes, so a handler can test
// or swallow a key by number (0 = no key).
//
//   VirtualKeyOf(Qt::Key_Left)  -> VK_LEFT (37)
//   VirtualKeyOf(Qt::Key_Enter) -> VK_RETURN (13)   // the keypad's Enter too
//   VirtualKeyOf(Qt::Key_A)     -> 65
#pragma once

#include <QtGlobal>

inline constexpr quint16 VK_BACK = 8;
inline constexpr quint16 VK_TAB = 9;
inline constexpr quint16 VK_RETURN = 13;
inline constexpr quint16 VK_SHIFT = 16;
inline constexpr quint16 VK_CONTROL = 17;
inline constexpr quint16 VK_MENU = 18;  // Alt
inline constexpr quint16 VK_PAUSE = 19;
inline constexpr quint16 VK_CAPITAL = 20;
inline constexpr quint16 VK_ESCAPE = 27;
inline constexpr quint16 VK_SPACE = 32;
inline constexpr quint16 VK_PRIOR = 33;  // Page Up
inline constexpr quint16 VK_NEXT = 34;   // Page Down
inline constexpr quint16 VK_END = 35;
inline constexpr quint16 VK_HOME = 36;
inline constexpr quint16 VK_LEFT = 37;
inline constexpr quint16 VK_UP = 38;
inline constexpr quint16 VK_RIGHT = 39;
inline constexpr quint16 VK_DOWN = 40;
inline constexpr quint16 VK_INSERT = 45;
inline constexpr quint16 VK_DELETE = 46;
inline constexpr quint16 VK_F1 = 112;  // F1..F24 are 112..135

// The virtual-key code of a Qt key; 0 for a key without one.
quint16 VirtualKeyOf(int QtKey);
