"""What a screen reader reads of Yuelin's month calendar over AT-SPI.

Finds the window's application on the accessibility bus, the 42 cells of its
month calendar and the selected one, reads that cell's name, gives the
calendar the focus and presses the Right arrow key, and expects the selected
cell to be the next day then. It pages forward from there to the next
Mid-Autumn Festival (the first cell on or after that day whose name tells
中秋節) and expects that cell, and no other of its grid, to name the user's day
on 八月十五, 媽媽生日, which the harness put into the window's file of days.
Then it pages to October 2026 with Page Up and Page Down and expects the cell
of 1 October to name its holiday, 國慶節, and its 休 (the window reads the
shipped schedule of days off).

Given a language (zh-Hans or en, the window's by its environment), it reads
the calendar in that language instead: the navigation buttons' names, and,
pressing them to go to October 2025, the table's name and the cell of
6 October, named with the Mid-Autumn Festival (中秋节, "Mid-Autumn Festival").

Run by AtSpiBusTest.sh with /usr/bin/python3 and Debian's pyatspi; exits 0
when all of it holds.
"""
import datetime
import re
import sys
import time

import pyatspi

APPLICATION = "Qorvane: Yuelin V1.0"
KEY_RIGHT = 0xFF53  # the X keysyms of the Right arrow, Page Up and Page Down
KEY_PAGE_UP = 0xFF55
KEY_PAGE_DOWN = 0xFF56
NATIONAL_DAY = datetime.date(2026, 10, 1)
OWN_DAY = "媽媽生日"  # the harness's file of days: every lunar 八月十五


def fail(message):
    print("AtSpiBusTest: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, find, seconds=30):
    """The first answer of find() that is not None, asked until the time is up."""
    end = time.monotonic() + seconds
    while True:
        try:
            found = find()
        except Exception:  # the window's objects appear one by one
            found = None
        if found is not None:
            return found
        if time.monotonic() > end:
            fail(what + " did not appear within %d s" % seconds)
        time.sleep(0.2)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == APPLICATION:
            return app
    return None


def cells_of(node, depth=0):
    found = []
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        if child.getRole() == pyatspi.ROLE_TABLE_CELL:
            found.append(child)
        elif depth < 8:
            found.extend(cells_of(child, depth + 1))
    return found


def calendar_cells(app):
    cells = cells_of(app)
    return cells if len(cells) == 42 else None


def selected(cells):
    """The one selected cell; None while a move is half read."""
    chosen = [c for c in cells if c.getState().contains(pyatspi.STATE_SELECTED)]
    return chosen[0] if len(chosen) == 1 else None


MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
          "November", "December"]


def day_of(name):
    """The date a cell's name begins with: 2026年12月16日 星期三，... or Wednesday, 16 December 2026; ..."""
    match = re.match(r"(\d+)年(\d+)月(\d+)日 ", name)
    if match:
        return datetime.date(*map(int, match.groups()))
    match = re.match(r"\w+, (\d+) (\w+) (\d+)", name)
    if match and match.group(2) in MONTHS:
        return datetime.date(int(match.group(3)), MONTHS.index(match.group(2)) + 1, int(match.group(1)))
    fail("a cell's name does not begin with its date: %r" % name)


# What a language calls the four navigation buttons (<< < > >>), the month of
# the Mid-Autumn Festival of 2025, the cell of that day and the festival.
LANGUAGES = {
    "zh-Hans": (["上一年", "上个月", "下个月", "下一年"], "2025年10月", "2025年10月6日 星期一", "中秋节"),
    "en": (["Previous year", "Previous month", "Next month", "Next year"], "October 2025",
           "Monday, 6 October 2025", "Mid-Autumn Festival"),
}
MID_AUTUMN = datetime.date(2025, 10, 6)


def read_in(language, app, cells):
    """The calendar read in another language, paged to October 2025 by its buttons."""
    buttons, month, day, festival = LANGUAGES[language]
    table = cells[0].parent
    pressable = [table.getChildAtIndex(42 + i) for i in range(4)]
    names = [b.name for b in pressable]
    print("buttons: %s" % names)
    if names != buttons:
        fail("the navigation buttons are not named in %s: %r" % (language, names))

    shown = wait_for("one selected cell", lambda: selected(cells))
    at = day_of(shown.name)
    # A year, then a month a press, each waited for.
    while (at.year, at.month) != (MID_AUTUMN.year, MID_AUTUMN.month):
        months = (at.year - MID_AUTUMN.year) * 12 + at.month - MID_AUTUMN.month
        if months >= 12:
            button = pressable[0]
        elif months <= -12:
            button = pressable[3]
        else:
            button = pressable[1] if months > 0 else pressable[2]
        button.queryAction().doAction(0)

        def moved(before=at):
            now = selected(calendar_cells(app) or [])
            return day_of(now.name) if now is not None and day_of(now.name) != before else None

        at = wait_for("the calendar's next month after a press", moved, seconds=15)

    if table.name != month:
        fail("the table is not named %r in %s: %r" % (month, language, table.name))

    def mid_autumn():
        for cell in calendar_cells(app) or []:
            if cell.name.startswith(day):
                return cell.name
        return None

    name = wait_for("the cell of 2025-10-06", mid_autumn, seconds=15)
    print("2025-10-06: " + name)
    if festival not in name:
        fail("the cell of 2025-10-06 does not name %r: %r" % (festival, name))


def next_mid_autumn(app, start, shown):
    """Pages forward a month a key from the month of shown, the selected day,
    until a cell on or after start names 中秋節; returns that cell's name and
    the names of the grid's other cells."""
    day = shown
    for _ in range(14):
        cells = calendar_cells(app) or []
        found = sorted((day_of(c.name), c.name) for c in cells if "中秋節" in c.name and day_of(c.name) >= start)
        if found:
            return found[0][1], [c.name for c in cells if day_of(c.name) != found[0][0]]
        pyatspi.Registry.generateKeyboardEvent(KEY_PAGE_DOWN, None, pyatspi.KEY_SYM)
        step = day.month  # the month after day's, counted from 0
        month = (day.year + step // 12, step % 12 + 1)

        def paged():
            now = selected(calendar_cells(app) or [])
            return day_of(now.name) if now is not None and (day_of(now.name).year, day_of(now.name).month) == month else None

        day = wait_for("the month %d-%02d after a page key" % month, paged, seconds=15)
    fail("no Mid-Autumn Festival within 14 months of %s" % start)


def main():
    app = wait_for("the window's application", application)
    cells = wait_for("the calendar's 42 cells", lambda: calendar_cells(app))
    if len(sys.argv) > 1:
        read_in(sys.argv[1], app, cells)
        return
    before = wait_for("one selected cell", lambda: selected(cells))
    name = before.name
    print("selected: " + name)
    if "農曆" not in name:
        fail("the selected cell does not tell its lunar date: %r" % name)

    table = before.parent
    if table.getRole() != pyatspi.ROLE_TABLE or not table.queryComponent().grabFocus():
        fail("the calendar, a table, did not take the focus")
    # The key goes where the pointer is: there is no window manager to give
    # the window the keyboard.
    x, y, width, height = before.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(x + width // 2, y + height // 2, pyatspi.MOUSE_ABS)
    pyatspi.Registry.generateKeyboardEvent(KEY_RIGHT, None, pyatspi.KEY_SYM)

    def moved():
        now = selected(calendar_cells(app) or [])
        return now.name if now is not None and now.name != name else None

    after = wait_for("a new selected cell after the Right key", moved, seconds=15)
    print("after Right: " + after)
    if day_of(after) != day_of(name) + datetime.timedelta(days=1):
        fail("the Right key selected %s after %s" % (day_of(after), day_of(name)))

    # The cell of the user's day's next occurrence names it, and no other cell of its grid does.
    own, others = next_mid_autumn(app, day_of(name), day_of(after))
    print("next 八月十五: " + own)
    if OWN_DAY not in own:
        fail("the cell of the next 八月十五 does not name %s: %r" % (OWN_DAY, own))
    named = [n for n in others if OWN_DAY in n]
    if named:
        fail("other cells name %s: %r" % (OWN_DAY, named))
    after = wait_for("one selected cell", lambda: selected(calendar_cells(app) or [])).name

    # A month a key, each waited for: a key sent before the last one is read may be lost.
    day = day_of(after)
    while (day.year, day.month) != (NATIONAL_DAY.year, NATIONAL_DAY.month):
        later = (NATIONAL_DAY.year, NATIONAL_DAY.month) > (day.year, day.month)
        pyatspi.Registry.generateKeyboardEvent(KEY_PAGE_DOWN if later else KEY_PAGE_UP, None, pyatspi.KEY_SYM)
        step = (day.month - 1 + (1 if later else -1))
        month = (day.year + step // 12, step % 12 + 1)

        def paged():
            now = selected(calendar_cells(app) or [])
            return day_of(now.name) if now is not None and (day_of(now.name).year, day_of(now.name).month) == month else None

        day = wait_for("the month %d-%02d after a page key" % month, paged, seconds=15)

    def national_day():
        for cell in calendar_cells(app) or []:
            if cell.name.startswith("%d年%d月%d日 " % (NATIONAL_DAY.year, NATIONAL_DAY.month, NATIONAL_DAY.day)):
                return cell.name
        return None

    holiday = wait_for("the cell of 2026-10-01", national_day, seconds=15)
    print("2026-10-01: " + holiday)
    if "國慶節" not in holiday or "休" not in holiday:
        fail("the cell of 2026-10-01 does not name 國慶節 and 休: %r" % holiday)


if __name__ == "__main__":
    main()
