// Autostart: starting at login, the way freedesktop desktops start programs.
//
// The program starts at login when $XDG_CONFIG_HOME/autostart (~/.config
// when the variable is unset or not absolute) holds its desktop entry,
// io.github.qorvane.yuelin.desktop, which starts it in the tray alone
// (Exec=yuelin --hidden). Turning it on writes that entry atomically
// (DurableFile.h), making the folder when it is missing; turning it off
// removes the entry. The entry's presence is the state, unless the entry says
// it is turned off (Hidden=true, or X-GNOME-Autostart-enabled=false, as a
// desktop's settings write it): turning such an entry on again changes only
// those keys, under a lock on the folder, and an entry that cannot be read is
// left as it is. Standard C++ and POSIX only.
//
//   const auto file = AutostartFile(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
//   SetAutostart(file, true)   -> 0; the entry is there
//   AutostartEnabled(file)     -> true
//   SetAutostart(file, false)  -> 0; the entry is gone (ENOENT from neither)
#pragma once

#include <filesystem>
#include <string>

// The entry's path for these values of XDG_CONFIG_HOME and HOME (null or
// empty when unset); empty when neither gives a folder.
std::filesystem::path AutostartFile(const char* ConfigHome, const char* Home);
// The entry the program writes.
std::string AutostartEntry();
bool AutostartEnabled(const std::filesystem::path& File);
// 0, or the errno of what failed (the entry then as it was).
int SetAutostart(const std::filesystem::path& File, bool Enabled);
