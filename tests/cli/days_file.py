# Reads a file of days with Debian's python3-icalendar and prints one line per
# event, its fields separated by tabs: UID, start date, summary, description
# ("-" for none), the TRIGGERs of its alarms (comma-separated, "-" for none)
# and the names of the properties the parser could not read ("-" for none).
import sys

import icalendar

with open(sys.argv[1], "rb") as f:
    calendar = icalendar.Calendar.from_ical(f.read())
for event in calendar.walk("VEVENT"):
    triggers = [alarm["TRIGGER"].to_ical().decode() for alarm in event.walk("VALARM")]
    print("\t".join([
        str(event["UID"]),
        event.decoded("DTSTART").isoformat(),
        str(event.get("SUMMARY", "-")),
        str(event.get("DESCRIPTION", "-")),
        ",".join(triggers) or "-",
        ",".join(sorted({name for name, _ in event.errors})) or "-",
    ]))
