# Sourced by the end-to-end tests. start_virtual_display SIZE makes a private
# folder, $work, and starts an X server of that screen size (800x600x24) on a
# free display, exported as DISPLAY. At exit, however the test ends, the
# server is stopped and the folder removed, keeping the test's status.
start_virtual_display() {
    work=$(mktemp -d)
    chmod 700 "$work"
    xvfb=""
    cleanup() {
        status=$?
        if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
        rm -rf "$work"
        exit $status
    }
    trap cleanup EXIT
    trap 'exit 1' INT TERM HUP

    # The X server picks a free display itself and writes its number once it
    # accepts clients.
    Xvfb -displayfd 5 -screen 0 "$1" -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
    tries=0
    until grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null; do
        tries=$((tries + 1))
        if [ $tries -gt 100 ] || ! kill -0 "$xvfb" 2>/dev/null; then
            echo "the X server did not start" >&2; cat "$work/xvfb.log" >&2; exit 1
        fi
        sleep 0.1
    done
    DISPLAY=:$(cat "$work/display")
    export DISPLAY
}
