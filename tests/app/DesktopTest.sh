#!/bin/sh
# The built program on a real desktop, one part at a time: a virtual X
# server, a private D-Bus session, a fresh home, and Debian's own desktop
# parts started here as a user's session starts them: trayer as the XEmbed
# tray, dunst as the notification server. Every wait has a limit, and
# whatever was started is stopped again.
#   tray           `yuelin --hidden`, started before the tray, puts its icon
#                  into the tray once the tray comes and shows no window; the
#                  icon is the day's picture (tray-shot compares and saves
#                  it); a left click shows the window, another hides it
#   notifications  on 2025-10-06 dunst receives the reminders of 中秋節 and
#                  of the user's 結婚紀念日; a restart on the same day sends
#                  none again
#   single         a second `yuelin` exits 0 and the first one shows its one
#                  window; without a session bus each launch runs alone
#   autostart      登入時啟動 in the tray's menu writes a valid autostart
#                  entry, and chosen again removes it
# Usage: DesktopTest.sh tray|notifications|single|autostart YUELIN TRAY_SHOT OUT_DIR
# (The script runs itself again inside the session, with its folder as a fifth argument.)
set -eu
part=$1
program=$2
trayshot=$3
out=$4
in_session() {
    started=""
    stop() {
        status=$?
        for pid in $started; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
        exit $status
    }
    trap stop EXIT
    fail() {
        echo "DesktopTest $part: $*" >&2
        echo "the windows:" >&2
        xwininfo -root -tree >&2 || true
        for log in "$work"/yuelin-*.log; do [ -s "$log" ] && { echo "${log##*/}:"; cat "$log"; } >&2; done
        exit 1
    }

    # Runs COMMAND every tenth of a second until it succeeds, at most SECONDS.
    wait_for() {
        what=$1 seconds=$2
        shift 2
        tries=0
        until "$@" >/dev/null 2>&1; do
            tries=$((tries + 1))
            [ $tries -le $((seconds * 10)) ] || fail "$what did not happen within $seconds s"
            sleep 0.1
        done
    }
    has_owner() {
        dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
            "string:$1" 2>/dev/null | grep -q "boolean true"
    }
    # The visible main windows of the program: its class and the window's fixed size.
    main_windows() {
        for w in $(xdotool search --onlyvisible --class yuelin 2>/dev/null); do
            eval "$(xdotool getwindowgeometry --shell "$w")"
            [ "$WIDTH" = 800 ] && [ "$HEIGHT" = 570 ] && echo "$w"
        done
        return 0
    }
    no_main_window() { [ -z "$(main_windows)" ]; }
    one_main_window() { [ "$(main_windows | wc -l)" -eq 1 ]; }
    three_main_windows() { [ "$(main_windows | wc -l)" -eq 3 ]; }
    # The program's window embedded in the tray's panel.
    panel() { xdotool search --name "^panel\$" | head -n 1; }
    tray_icon() {
        p=$(panel)
        [ -n "$p" ] || return 1
        xwininfo -id "$p" -tree | grep "\"yuelin\"" | grep -o "0x[0-9a-f]*" | head -n 1 | grep .
    }
    start_tray() {
        trayer --edge bottom --align right --widthtype request --height 32 --transparent false --SetDockType true \
            >"$work/trayer.log" 2>&1 &
        started="$! $started"
        wait_for "the tray" 10 panel
        "$trayshot" wait || fail "the tray takes no icons"
    }
    # The program in the background; its log in $work/yuelin-N.log.
    launches=0
    launch() {
        launches=$((launches + 1))
        "$program" "$@" >"$work/yuelin-$launches.log" 2>&1 &
        started="$! $started"
        last=$!
    }
    stop_last() { kill "$last"; wait "$last" 2>/dev/null || true; }
    # Whether the tray shows the icon drawn, as the program draws 2025-10-06
    # (the program reads its today from YUELIN_TODAY); its place in X, Y,
    # WIDTH and HEIGHT. Until the icon has been drawn, Qt takes no click on it.
    icon_drawn() {
        icon=$(tray_icon) || return 1
        eval "$(xdotool getwindowgeometry --shell "$icon")"
        "$trayshot" "$X" "$Y" "$WIDTH" "$HEIGHT" 2025-10-06 "$work/tray.png"
    }
    log_has() { grep -q -- "$2" "$work/yuelin-$1.log"; }
    # Waits for the process to end by itself, at most SECONDS; its exit status in $ended.
    wait_exit() {
        pid=$1 seconds=$2 tries=0
        while kill -0 "$pid" 2>/dev/null; do
            tries=$((tries + 1))
            [ $tries -le $((seconds * 10)) ] || fail "the launch did not end within $seconds s"
            sleep 0.1
        done
        ended=0
        wait "$pid" || ended=$?
    }

    # Clicks BUTTON on the icon, as a hand does: the pointer comes to the icon
    # first, and the click follows. Qt may miss a click that comes with the
    # pointer in one go, so it is clicked again (at most five times) until
    # CHECK, run for up to three seconds after each click, holds.
    click_icon() {
        button=$1
        shift
        clicks=0
        while :; do
            clicks=$((clicks + 1))
            [ $clicks -le 5 ] || return 1
            xdotool mousemove --sync 0 0
            xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
            sleep 0.3
            xdotool click "$button"
            tries=0
            while [ $tries -lt 30 ]; do
                "$@" && return 0
                tries=$((tries + 1))
                sleep 0.1
            done
        done
    }
    menu_open() { [ "$(xdotool search --onlyvisible --class yuelin | wc -l)" -ge 2 ]; }

    case "$part" in
    tray)
        # As at login, where the panel may come up after the program: started
        # hidden before there is a tray, it waits, and goes into the tray when
        # one comes.
        YUELIN_TODAY=2025-10-06 launch --hidden
        wait_for "the program on the session bus" 30 has_owner io.github.qorvane.yuelin
        sleep 1
        no_main_window || fail "--hidden showed the window while waiting for a tray"
        start_tray
        wait_for "an icon in the tray" 15 tray_icon
        wait_for "the day's picture in the tray" 15 icon_drawn
        no_main_window || fail "--hidden showed the window"
        "$trayshot" "$X" "$Y" "$WIDTH" "$HEIGHT" 2025-10-06 "$out/tray-2025-10-06.png" "$out/tray-2025-10-06-large.png"
        # A left click shows the window, another hides it again.
        click_icon 1 one_main_window || fail "a click on the icon did not show the window"
        click_icon 1 no_main_window || fail "a second click on the icon did not hide the window"
        ;;
    notifications)
        dunst >"$work/dunst.log" 2>&1 &
        started="$! $started"
        wait_for "the notification server" 10 has_owner org.freedesktop.Notifications
        export YUELIN_TODAY=2025-10-06 QT_LOGGING_RULES=yuelin.reminders.info=true
        # A user's day, written by hand as another program would.
        printf '%s\r\n' BEGIN:VCALENDAR VERSION:2.0 PRODID:-//test//EN BEGIN:VEVENT UID:wedding@test \
            DTSTAMP:20000101T000000Z DTSTART\;VALUE=DATE:20001006 RRULE:FREQ=YEARLY SUMMARY:結婚紀念日 \
            END:VEVENT END:VCALENDAR >"$work/days.ics"
        launch --days-file "$work/days.ics"
        wait_for "the reminder of 中秋節" 15 log_has 1 "sent 2025-10-06 festival 7"
        wait_for "the reminder of the user's day" 15 log_has 1 "sent 2025-10-06 own 0 wedding@test"
        stop_last
        dunstctl close-all
        wait_for "the notifications in the history" 5 sh -c "dunstctl history | grep -q 中秋節"
        dunstctl history | grep -q 結婚紀念日 || fail "the user's day is not in the history"
        count=$(dunstctl count history)
        grep -q "2025-10-06 festival 7" "$XDG_STATE_HOME/yuelin/reminders-sent" || fail "nothing recorded as sent"
        # The same day again: the day's pass runs, and sends nothing.
        launch --days-file "$work/days.ics"
        wait_for "the second start's reminders" 15 log_has 2 "2025-10-06: 2 reminders, 0 to send"
        stop_last
        dunstctl close-all
        [ "$(dunstctl count displayed)" -eq 0 ] && [ "$(dunstctl count history)" -eq "$count" ] ||
            fail "the restart sent a reminder again"
        ;;
    single)
        start_tray
        launch --hidden
        first=$last
        wait_for "the first program in the tray" 30 tray_icon
        no_main_window || fail "--hidden showed the window"
        for again in "" "" --hidden; do
            # How long the launch takes is told, not judged: a loaded machine stretches it.
            began=$(date +%s%N)
            "$program" $again >"$work/again.log" 2>&1 &
            wait_exit $! 30
            echo "DesktopTest single: a second launch${again:+ $again} ended with $ended in $((($(date +%s%N) - began) / 1000000)) ms"
            [ "$ended" -eq 0 ] || { cat "$work/again.log" >&2; fail "a second launch $again exited with $ended"; }
            wait_for "the first program's one window" 30 one_main_window
        done
        kill -0 "$first" || fail "the first program has gone"
        # Without a session bus each launch runs on its own, with a window of its own.
        DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus launch
        DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus launch
        wait_for "three windows" 30 three_main_windows
        ;;
    autostart)
        start_tray
        YUELIN_TODAY=2025-10-06 launch --hidden
        wait_for "the icon in the tray" 15 icon_drawn
        entry=$XDG_CONFIG_HOME/autostart/io.github.qorvane.yuelin.desktop
        # The menu from the icon; 登入時啟動 is the last item but 結束, reached from the end.
        toggle() {
            click_icon 3 menu_open || fail "the icon's menu did not open"
            xdotool key Up Up Return
        }
        toggle
        wait_for "the autostart entry" 10 test -f "$entry"
        problems=$(desktop-file-validate "$entry" 2>&1) || true
        [ -z "$problems" ] || fail "the entry does not validate: $problems"
        grep -qx "Exec=yuelin --hidden" "$entry" || fail "the entry does not start the program in the tray"
        toggle
        wait_for "the autostart entry removed" 10 test ! -e "$entry"
        ;;
    *)
        fail "no such part"
        ;;
    esac
    echo "DesktopTest $part: passed"
    exit 0
}

if [ $# -eq 5 ]; then
    work=$5
    in_session
fi
for tool in Xvfb dbus-run-session dbus-send xdotool xwininfo trayer dunst dunstctl desktop-file-validate; do
    command -v "$tool" >/dev/null 2>&1 || { echo "missing $tool (scripts/bootstrap installs it)" >&2; exit 1; }
done

. "$(dirname "$0")/VirtualDisplay.sh"
start_virtual_display 1024x768x24
XDG_RUNTIME_DIR=$work
HOME=$work/home
XDG_CONFIG_HOME=$HOME/.config
XDG_STATE_HOME=$HOME/.local/state
mkdir -p "$HOME"
export DISPLAY XDG_RUNTIME_DIR HOME XDG_CONFIG_HOME XDG_STATE_HOME
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS XDG_CURRENT_DESKTOP
export QT_QPA_PLATFORM=xcb

dbus-run-session -- sh -eu "$0" "$part" "$program" "$trayshot" "$out" "$work"
