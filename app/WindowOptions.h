// WindowOptions: the window's command line, `yuelin [--lang TAG]`.
//
// The one option names the window's language by its BCP 47 tag, zh-Hant,
// zh-Hans or en (calendar/Language.h), as `--lang TAG` or `--lang=TAG`, and
// overrides what the environment chooses. Anything else is an error, whose
// message names what the window takes; the toolkit's own options are not
// read (the window is one fixed thing).
//
//   ParseWindowOptions({"--lang", "en"})   -> {.Language = English}
//   ParseWindowOptions({})                 -> {.Language = nullopt}: the environment's
//   ParseWindowOptions({"--lang", "fr"})   -> {.Error = "yuelin: unknown language fr ..."}
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calendar/Language.h"

struct TWindowOptions {
    std::optional<TLanguage> Language;
    std::string Error;  // empty when the command line is good
};

TWindowOptions ParseWindowOptions(const std::vector<std::string>& Arguments);
