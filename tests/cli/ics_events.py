# Reads an iCalendar file with Debian's python3-icalendar and prints what it
# found: the calendar's name, then one line per event, its fields separated by
# tabs: UID, start, end ("-" for none), summary, description ("-"), category,
# transparency, and the number of errors the parser noted.
import sys

import icalendar

with open(sys.argv[1], "rb") as f:
    calendar = icalendar.Calendar.from_ical(f.read())
print(calendar["X-WR-CALNAME"])
for event in calendar.walk("VEVENT"):
    end = event.decoded("DTEND").isoformat() if "DTEND" in event else "-"
    print("\t".join([
        str(event["UID"]),
        event.decoded("DTSTART").isoformat(),
        end,
        str(event["SUMMARY"]),
        str(event.get("DESCRIPTION", "-")),
        ",".join(str(c) for c in event["CATEGORIES"].cats),
        str(event["TRANSP"]),
        str(len(event.errors)),
    ]))
