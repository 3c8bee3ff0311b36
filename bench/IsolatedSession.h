// IsolatedSession: the programs a benchmark times kept from the user's session.
//
// A window that found the user's running Yuelin on the session bus would hand
// over to it and quit, and one that read the user's days and settings would
// time them: so the bus address names no socket, and the XDG data, config
// and state folders are fresh ones under Folder, for this process and every
// program it starts.
//
//   IsolateFromSession("/tmp/startup-bench.x1Y2z3");   // .../XDG_DATA_HOME etc., made
#pragma once

#include <cstdlib>
#include <filesystem>

inline void IsolateFromSession(const std::filesystem::path& Folder) {
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/yuelin-bench-bus", 1);
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"}) {
        const std::filesystem::path place = Folder / name;
        std::error_code ignored;
        std::filesystem::create_directories(place, ignored);
        setenv(name, place.c_str(), 1);
    }
}
