#!/bin/sh
# The built window read over the desktop's real accessibility bus (AT-SPI),
# as a screen reader reads it: a virtual X server, a private D-Bus session, the
# accessibility bus started here (Qt never starts it), the window with Qt's
# AT-SPI bridge forced on, and AtSpiBusTest.py, a client of Debian's pyatspi,
# reading the month calendar. Every wait has a limit, and whatever was started
# is stopped again. The window speaks the language its environment chooses;
# a language tag after the client's name tells the client which to expect.
# The window's data folder ($XDG_DATA_HOME) is a fresh one holding a file of
# the user's days with one day, 媽媽生日 on the lunar 八月十五, whose cell
# the client looks for.
# Usage: AtSpiBusTest.sh YUELIN_PROGRAM CLIENT_SCRIPT [zh-Hans|en]
set -eu
program=$1
client=$2
language=${3:-}
launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb dbus-run-session dbus-send /usr/bin/python3 "$launcher"; do
    command -v "$tool" >/dev/null 2>&1 || { echo "missing $tool (scripts/bootstrap installs it)" >&2; exit 1; }
done

. "$(dirname "$0")/VirtualDisplay.sh"
start_virtual_display 800x600x24
mkdir -p "$work/data/yuelin"
printf '%s\r\n' BEGIN:VCALENDAR VERSION:2.0 'PRODID:-//Yuelin//AT-SPI test//EN' \
    BEGIN:VEVENT UID:atspi-mid-autumn DTSTAMP:20240101T000000Z 'DTSTART;VALUE=DATE:20240917' \
    'RRULE:RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=8;BYMONTHDAY=15;SKIP=BACKWARD' 'SUMMARY:媽媽生日' \
    END:VEVENT END:VCALENDAR >"$work/data/yuelin/days.ics"
XDG_DATA_HOME=$work/data
export XDG_DATA_HOME
XDG_RUNTIME_DIR=$work
export XDG_RUNTIME_DIR
unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS

# Inside the session: the accessibility bus, the window, the client.
dbus-run-session -- sh -eu -c '
    program=$1 client=$2 launcher=$3 language=$4
    "$launcher" --launch-immediately &
    bus=$!
    window=""
    stop() {
        status=$?
        if [ -n "$window" ]; then kill "$window" 2>/dev/null || true; wait "$window" 2>/dev/null || true; fi
        kill "$bus" 2>/dev/null || true
        wait "$bus" 2>/dev/null || true
        exit $status
    }
    trap stop EXIT
    # Asking whether the name has an owner starts nothing, unlike a call to it.
    tries=0
    until dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true"; do
        tries=$((tries + 1))
        if [ $tries -gt 100 ] || ! kill -0 "$bus" 2>/dev/null; then
            echo "the accessibility bus did not start" >&2; exit 1
        fi
        sleep 0.1
    done
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
    window=$!
    /usr/bin/python3 -I "$client" $language
' atspi-test "$program" "$client" "$launcher" "$language"
