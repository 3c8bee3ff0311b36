/*
 * Falls through two choices to an empty path, testing each pointer for null before reading it.
 */
#include "files/XdgBase.h"

std::filesystem::path XdgBaseFolder(const char* Value, const char* Home, const char* Default) {
    if (Value && *Value && std::filesystem::path(Value).is_absolute()) return Value;
    if (Home && *Home) return std::filesystem::path(Home) / Default;
    return {};
}
