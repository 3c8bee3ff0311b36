// XdgBase: the user's base folders, as freedesktop's base-directory rules
// name them: the variable's folder when it is set to an absolute path; else
// (unset, empty or relative, which the rules ignore) the default under the
// home folder; and none without a home either.
//
//   XdgBaseFolder("/home/a/.data", "/home/a", ".local/share")  -> "/home/a/.data"
//   XdgBaseFolder("data", "/home/a", ".local/share")           -> "/home/a/.local/share"
//   XdgBaseFolder(nullptr, "/home/a", ".config")               -> "/home/a/.config"
//   XdgBaseFolder(nullptr, nullptr, ".local/state")            -> ""
#pragma once

#include <filesystem>

// Value: the variable (XDG_DATA_HOME, XDG_CONFIG_HOME, XDG_STATE_HOME), Home:
// HOME; either null or empty when unset. Default: the folder under the home.
std::filesystem::path XdgBaseFolder(const char* Value, const char* Home, const char* Default);
