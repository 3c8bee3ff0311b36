// WindowOptions: the window's command line,
// `yuelin [--lang TAG] [--days-file PATH] [--hidden]`.
//
// --lang names the window's language by its BCP 47 tag, zh-Hant, zh-Hans or
// en (calendar/Language.h), and overrides what the environment chooses.
// --days-file names the file of the user's own days in place of
// $XDG_DATA_HOME/yuelin/days.ics (a file in a synced folder, a test's). Each
// is `--name VALUE` or `--name=VALUE`; the last one given counts. --hidden
// starts the program in the tray alone, as it starts at login (the window
// shows when no tray comes; DesktopShell.h); a second launch with it leaves
// the running program as it is. Anything else is an error, whose message
// names what the window takes; the
// toolkit's own options are not read (the window is one fixed thing).
//
//   ParseWindowOptions({"--lang", "en"})   -> {.Language = English}
//   ParseWindowOptions({})                 -> {.Language = nullopt}: the environment's
//   ParseWindowOptions({"--days-file=/sync/days.ics"}) -> {.DaysFile = "/sync/days.ics"}
//   ParseWindowOptions({"--hidden"})       -> {.Hidden = true}
//   ParseWindowOptions({"--lang", "fr"})   -> {.Error = "yuelin: unknown language fr ..."}
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calendar/Language.h"

struct TWindowOptions {
    std::optional<TLanguage> Language;
    std::string DaysFile;  // empty: the default place
    bool Hidden = false;
    std::string Error;  // empty when the command line is good
};

TWindowOptions ParseWindowOptions(const std::vector<std::string>& Arguments);
