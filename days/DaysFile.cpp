/*
 * Keeps an iCalendar text as a tree of lines and, beside it, the list of yearly days found in its
 * events. Read builds both and holds on to the problem on the earliest line; Add, Change and
 * Remove edit tree and list together and leave the lines they have no reason to touch as they
 * were. days_ and events_ run in parallel: events_ gives, for the day at the same place, the
 * position of its event among the calendar's children. The changing methods ask CanChange first
 * and answer a refusal with an empty text or false.
 */
#include "days/DaysFile.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <random>

#include "calendar/CivilDate.h"
#include "days/DayOccurrences.h"
#include "days/DayRecurrence.h"
#include "days/IcsProperty.h"
#include "platform/DateTime.h"

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// The value of a content line as it is written, for a detail: "2025x".
std::string ValueText(const TIcsLine& Line) {
    // Unfolded first, because a long line may be broken anywhere, even before its colon.
    const std::string unfolded = UnfoldedLine(Line.Raw);
    // The value follows the first ":" outside a quoted parameter value.
    bool quoted = false;
    for (std::size_t i = 0; i < unfolded.size(); ++i) {
        // In DTSTART;X="a:b":2025x the colon inside the quotes is passed over, and the result is
        // "2025x".
        if (unfolded[i] == '"') quoted = !quoted;
        if (unfolded[i] == ':' && !quoted) return unfolded.substr(i + 1);
    }
    return "";
}

// The first line of the component (its own or a nested one's) that the
// library cannot read.
TDaysProblem SyntaxOf(const TIcsNode& Component) {
    // Children are taken in their order and nested components are entered where they stand, so the
    // first problem found is the first in the text.
    for (const TIcsNode& child : Component.Children) {
        if (child.IsComponent()) {
            if (TDaysProblem p = SyntaxOf(child)) return p;
        } else if (!child.Line.Name.empty()) {
            const TIcsProperty p(child.Line.Raw);
            if (!p.Error().empty()) return {TDaysProblemKind::Syntax, child.Line.Line, p.Error()};
        }
    }
    return {};
}

// The whole days before the start of an alarm's TRIGGER, when that is how it
// reminds: relative to the start, not after it, a whole number of days.
std::optional<int> ReminderDays(const TIcsNode& Alarm) {
    // A result of none means only that this alarm is not a reminder in whole days; it is not
    // reported as a problem.
    const TIcsNode* line = Alarm.Find("TRIGGER");
    if (line == nullptr) return std::nullopt;
    const TIcsProperty p(line->Line.Raw);
    if (p.Get() == nullptr) return std::nullopt;
    if (icalparameter* related = icalproperty_get_first_parameter(p.Get(), ICAL_RELATED_PARAMETER);
        related != nullptr && icalparameter_get_related(related) == ICAL_RELATED_END)
        return std::nullopt;
    const icaltriggertype trigger = icalproperty_get_trigger(p.Get());
    if (!icaltime_is_null_time(trigger.time)) return std::nullopt;  // a moment of its own
    // The duration is negative before the start: -259200 seconds gives 3 days, 0 gives the day
    // itself, and -3600 is refused as no whole day.
    const int seconds = icaldurationtype_as_int(trigger.duration);
    if (seconds > 0 || seconds % kSecondsPerDay != 0) return std::nullopt;
    return static_cast<int>(-seconds / kSecondsPerDay);
}

// The event's reminder: the place of its first alarm that reminds whole days
// before, or -1.
int ReminderAlarm(const TIcsNode& Event, std::optional<int>* Days = nullptr) {
    // The place returned is an index into Event.Children, so it holds only until lines are added
    // or removed there.
    for (std::size_t i = 0; i < Event.Children.size(); ++i) {
        const TIcsNode& child = Event.Children[i];
        if (child.Component != "VALARM") continue;
        if (const std::optional<int> days = ReminderDays(child)) {
            if (Days != nullptr) *Days = days;
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Has three outcomes: a yearly day (IsDay), a problem, or neither, for an event without an RRULE.
// When there is a problem, Day may be partly filled and is not to be used.
struct TEventRead {
    bool IsDay = false;
    TUserDay Day;
    TDaysProblem Problem;
    std::string Uid;        // of any event, for an override's check
    TIcsLine Override;      // RECURRENCE-ID, when the event is one
};

TEventRead ReadEvent(const TIcsNode& Event) {
    TEventRead read;
    // Runs before anything else, so the lines read below have already been accepted by the
    // library.
    if (TDaysProblem p = SyntaxOf(Event)) {
        read.Problem = std::move(p);
        return read;
    }
    const TIcsNode *uid = nullptr, *start = nullptr, *rule = nullptr, *summary = nullptr, *description = nullptr;
    const TIcsLine* further = nullptr;  // a second RRULE, or dates a yearly day cannot have
    for (const TIcsNode& child : Event.Children) {
        if (child.IsComponent()) continue;
        const std::string& name = child.Line.Name;
        // Keeps the first line of each name; later ones with the same name are ignored here.
        const auto first = [&](const TIcsNode*& Slot) {
            if (Slot == nullptr) Slot = &child;
        };
        if (name == "UID") first(uid);
        else if (name == "DTSTART") first(start);
        else if (name == "SUMMARY") first(summary);
        else if (name == "DESCRIPTION") first(description);
        else if (name == "RECURRENCE-ID") read.Override = child.Line;
        else if (name == "RRULE") {
            // The second RRULE goes to further, which also takes the first RDATE, EXDATE or
            // EXRULE, whichever stands earlier.
            if (rule == nullptr) rule = &child;
            else if (further == nullptr) further = &child.Line;
        } else if ((name == "RDATE" || name == "EXDATE" || name == "EXRULE") && further == nullptr) {
            further = &child.Line;
        }
    }
    if (uid != nullptr) {
        const TIcsProperty p(uid->Line.Raw);
        // Read even for an event without a rule, since an override is matched to its day by this
        // text.
        if (const char* text = icalproperty_get_uid(p.Get())) read.Uid = text;
    }
    if (rule == nullptr) return read;  // an event of another kind, kept as it is

    // Returns a copy of read with IsDay still false, so each refusal can be a single return.
    const auto refuse = [&](TDaysProblemKind Kind, int Line, std::string Detail) {
        read.Problem = {Kind, Line, std::move(Detail)};
        return read;
    };
    if (further != nullptr)
        return refuse(TDaysProblemKind::Unfollowable, further->Line,
                      further->Name == "RRULE" ? "a second RRULE" : further->Name);
    // A missing line has no number of its own, so the event's BEGIN line is reported.
    if (uid == nullptr) return refuse(TDaysProblemKind::MissingProperty, Event.Line.Line, "UID");
    if (start == nullptr) return refuse(TDaysProblemKind::MissingProperty, Event.Line.Line, "DTSTART");

    const TIcsProperty startProperty(start->Line.Raw);
    const icaltimetype first = icalproperty_get_dtstart(startProperty.Get());
    const std::optional<TCivilDate> firstDay = CivilDateOfGregorian(first.year, first.month, first.day);
    // A date such as 30 February ends here, with the text as written for the detail.
    if (!firstDay) return refuse(TDaysProblemKind::BadDate, start->Line.Line, ValueText(start->Line));

    const TIcsProperty ruleProperty(rule->Line.Raw);
    const TRecurrenceRead recurrence = ReadRecurrence(icalproperty_get_rrule(ruleProperty.Get()), first);
    // ReadRecurrence knows no line numbers; the RRULE's is added here.
    if (recurrence.Problem != TDaysProblemKind::None)
        return refuse(recurrence.Problem, rule->Line.Line, recurrence.Detail);

    TUserDay& day = read.Day;
    day.Uid = read.Uid;
    day.Rule = recurrence.Rule;
    day.First = *firstDay;
    if (summary != nullptr) {
        const TIcsProperty p(summary->Line.Raw);
        if (const char* text = icalproperty_get_summary(p.Get())) day.Name = text;
        if (!IsDayText(day.Name)) return refuse(TDaysProblemKind::NotText, summary->Line.Line, "SUMMARY");
    }
    if (description != nullptr) {
        const TIcsProperty p(description->Line.Raw);
        if (const char* text = icalproperty_get_description(p.Get())) day.Note = text;
        if (!IsDayText(day.Note, true)) return refuse(TDaysProblemKind::NotText, description->Line.Line, "DESCRIPTION");
    }
    // RemindDaysBefore stays empty when no alarm reminds in whole days.
    ReminderAlarm(Event, &day.RemindDaysBefore);
    read.IsDay = true;
    return read;
}

// The Gregorian date of a civil day, as DTSTART writes it.
icaltimetype IcalDateOf(const TCivilDate& Date) {
    // The date goes through the day number because the calendar's own dates are Julian before the
    // reform while iCalendar's are Gregorian: 1582-09-21 is written as 1582-10-01. The null date
    // has no time of day, so DTSTART becomes a plain date.
    icaltimetype t = icaltime_null_date();
    DecodeDate(DateOfStandardDay(DayNumberOf(Date)), t.year, t.month, t.day);
    return t;
}

TCivilDate CivilDateOfStamp(std::int64_t Stamp) {
    // Rounds down for moments before 1970 too: -1 gives (0 / 86400) - 1 = -1, the day before,
    // where plain division would give 0.
    const std::int64_t days = Stamp >= 0 ? Stamp / kSecondsPerDay : (Stamp + 1) / kSecondsPerDay - 1;
    return CivilDateOf(DayNumberOf({1970, 1, 1}) + static_cast<int>(days));
}

std::string StampLine(std::int64_t Stamp) {
    return PropertyText(icalproperty_new_dtstamp(
        icaltime_from_timet_with_zone(static_cast<time_t>(Stamp), 0, icaltimezone_get_utc_timezone())));
}

std::string StartLine(const TCivilDate& First) { return PropertyText(icalproperty_new_dtstart(IcalDateOf(First))); }

std::string RuleLine(const TUserDay& Day) {
    // The rule's text depends on the Gregorian month and day of DTSTART, so both lines must be
    // made from the same First.
    const icaltimetype first = IcalDateOf(Day.First);
    return "RRULE:" + RecurrenceText(Day.Rule, first.month, first.day) + "\r\n";
}

icaltriggertype TriggerOf(int DaysBefore) {
    icaltriggertype trigger{};
    // A null time marks the trigger as relative, the form that ReminderDays reads back.
    trigger.time = icaltime_null_time();
    trigger.duration = icaldurationtype_from_int(-DaysBefore * static_cast<int>(kSecondsPerDay));
    return trigger;
}

// The place of the event's first nested component, where a new property goes.
std::size_t PropertyEnd(const TIcsNode& Event) {
    for (std::size_t i = 0; i < Event.Children.size(); ++i)
        if (Event.Children[i].IsComponent()) return i;
    return Event.Children.size();
}

TIcsNode LineNode(std::string Raw) {
    TIcsNode node;
    // The name is taken before Raw is moved away on the next line.
    node.Line.Name = ContentLineName(Raw);
    node.Line.Raw = std::move(Raw);
    return node;
}

}  // namespace

// A new file starts with a bare calendar, and with no days or events.
TDaysFile::TDaysFile() : document_(NewIcsDocument()) {}

TDaysFile TDaysFile::Read(std::string_view Text) {
    TDaysFile file;
    const auto note = [&](TDaysProblem P) {
        // Keeps the problem with the smallest line number, whatever order they are found in; on
        // the same line the first one reported stays.
        if (P && (!file.problem_ || P.Line < file.problem_.Line)) file.problem_ = std::move(P);
    };
    note(ReadIcsDocument(Text, file.document_));
    // Gathered during the walk and judged after it, because an override may stand before the event
    // of its day.
    std::vector<std::pair<std::string, TIcsLine>> overrides;
    const std::vector<TIcsNode>& children = file.document_.Calendar.Children;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const TIcsNode& child = children[i];
        if (!child.IsComponent()) {
            if (!child.Line.Name.empty())
                if (const TIcsProperty p(child.Line.Raw); !p.Error().empty())
                    note({TDaysProblemKind::Syntax, child.Line.Line, p.Error()});
            continue;
        }
        if (child.End.Raw.empty()) continue;  // cut short by a problem of the structure
        if (child.Component != "VEVENT") {
            // Other components are checked for readable lines only and do not become days.
            note(SyntaxOf(child));
            continue;
        }
        TEventRead read = ReadEvent(child);
        if (read.Problem) {
            note(std::move(read.Problem));
            continue;
        }
        if (!read.Override.Raw.empty()) overrides.emplace_back(read.Uid, read.Override);
        if (!read.IsDay) continue;
        // The first event with a UID keeps it. The UID line looked up next must exist, since
        // ReadEvent refuses an event with a rule but no UID.
        if (file.Find(read.Day.Uid) != nullptr) {
            const TIcsNode* uid = child.Find("UID");
            note({TDaysProblemKind::DuplicateUid, uid->Line.Line, read.Day.Uid});
            continue;
        }
        file.days_.push_back(std::move(read.Day));
        // Pushed together with the day, so both lists keep the same length and order.
        file.events_.push_back(i);
    }
    // An occurrence of a day moved or changed on its own is more than a yearly rule.
    for (const auto& [uid, line] : overrides)
        if (file.Find(uid) != nullptr) note({TDaysProblemKind::Unfollowable, line.Line, "RECURRENCE-ID"});
    return file;
}

// The pointer leads into days_, so adding or removing a day can invalidate it.
const TUserDay* TDaysFile::Find(std::string_view Uid) const {
    for (const TUserDay& day : days_)
        if (day.Uid == Uid) return &day;
    return nullptr;
}

bool CanHold(const TUserDay& Day) {
    const TDayRuleFault fault = CheckDayRule(Day.Rule);
    // A missing reminder counts as 0 here. LeapNeverOccurs is accepted because LunarOccurrence
    // moves such a day to the ordinary month of the same number.
    return !Day.Uid.empty() && IsDayText(Day.Uid) && IsDayText(Day.Name) && IsDayText(Day.Note, true) &&
           Day.RemindDaysBefore.value_or(0) >= 0 &&
           (fault == TDayRuleFault::None || fault == TDayRuleFault::LeapNeverOccurs);
}

TUserDay TDaysFile::Completed(TUserDay Day, std::int64_t Stamp) const {
    // A note's line breaks as iCalendar text has them: LF alone.
    std::string note;
    // A CR before an LF is dropped and a lone CR becomes LF, so "a\r\nb\rc" turns into "a\nb\nc".
    for (std::size_t i = 0; i < Day.Note.size(); ++i) {
        if (Day.Note[i] != '\r') note += Day.Note[i];
        else if (i + 1 == Day.Note.size() || Day.Note[i + 1] != '\n') note += '\n';
    }
    Day.Note = std::move(note);
    // A default date stands for a First that was not given. It becomes the rule's first day from 1
    // January of the stamp's UTC year on, or the stamp's own day when the rule has none.
    if (Day.First == TCivilDate{}) {
        const TCivilDate today = CivilDateOfStamp(Stamp);
        Day.First = FirstOccurrenceFrom(Day.Rule, today.Year).value_or(today);
    }
    return Day;
}

TIcsNode TDaysFile::NewComponent(const std::string& Name) const {
    TIcsNode node;
    node.Component = Name;
    // The line number is 0 because the component was made here and not read from a text.
    node.Line = {Line("BEGIN:" + Name + "\r\n"), "BEGIN", 0};
    node.End = {Line("END:" + Name + "\r\n"), "END", 0};
    return node;
}

TIcsNode TDaysFile::NewAlarm(const TUserDay& Day) const {
    TIcsNode alarm = NewComponent("VALARM");
    // RFC 5545 asks for an action, a description and a trigger in a display alarm; the day's name
    // serves as the description.
    for (icalproperty* p : {icalproperty_new_action(ICAL_ACTION_DISPLAY), icalproperty_new_description(Day.Name.c_str()),
                            icalproperty_new_trigger(TriggerOf(Day.RemindDaysBefore.value_or(0)))})
        alarm.Children.push_back(LineNode(Line(PropertyText(p))));
    return alarm;
}

std::string TDaysFile::Add(TUserDay Day, std::int64_t Stamp) {
    if (!CanChange()) return "";
    // The UID is made before the checks, so that a new one passes through them as well.
    if (Day.Uid.empty()) Day.Uid = NewDayUid();
    if (Find(Day.Uid) != nullptr || !CanHold(Day)) return "";
    Day = Completed(std::move(Day), Stamp);

    // The event is built apart and joins the document only when it is finished, after the last
    // refusal.
    TIcsNode event = NewComponent("VEVENT");
    const auto add = [&](const std::string& Text) { event.Children.push_back(LineNode(Line(Text))); };
    add(PropertyText(icalproperty_new_uid(Day.Uid.c_str())));
    add(StampLine(Stamp));
    add(StartLine(Day.First));
    add(RuleLine(Day));
    add(PropertyText(icalproperty_new_summary(Day.Name.c_str())));
    if (!Day.Note.empty()) add(PropertyText(icalproperty_new_description(Day.Note.c_str())));
    // The alarm comes after the event's properties, the order that PropertyEnd relies on.
    if (Day.RemindDaysBefore) event.Children.push_back(NewAlarm(Day));
    document_.Calendar.Children.push_back(std::move(event));
    // Taken after the push, so it is the new event's own position.
    events_.push_back(document_.Calendar.Children.size() - 1);
    days_.push_back(Day);
    return Day.Uid;
}

bool TDaysFile::Change(TUserDay Day, std::int64_t Stamp) {
    if (!CanChange()) return false;
    const auto found = std::find_if(days_.begin(), days_.end(), [&](const TUserDay& d) { return d.Uid == Day.Uid; });
    if (found == days_.end() || !CanHold(Day)) return false;
    const std::size_t index = static_cast<std::size_t>(found - days_.begin());
    // A copy, since the edits below compare against the old values up to the end, when the list's
    // entry is replaced.
    const TUserDay old = *found;
    // A new rule from the same bound: its first day from the same year on.
    if (Day.Rule != old.Rule && Day.First == old.First)
        Day.First = FirstOccurrenceFrom(Day.Rule, old.First.Year).value_or(old.First);
    // Done before the comparisons, so a note that differs from the stored one only in CR LF line
    // breaks counts as unchanged.
    Day = Completed(std::move(Day), Stamp);
    TIcsNode& event = EventOf(index);

    // The first line of a name becomes Text: replaced in place, added among
    // the properties, or removed when Text is empty.
    const auto set = [&](TIcsNode& Node, const char* Name, const std::string& Text) {
        auto line = std::find_if(Node.Children.begin(), Node.Children.end(),
                                 [&](const TIcsNode& c) { return !c.IsComponent() && c.Line.Name == Name; });
        if (Text.empty()) {
            // Removing a line that is not there does nothing.
            if (line != Node.Children.end()) Node.Children.erase(line);
        } else if (line != Node.Children.end()) {
            // Only the text changes; the line keeps its place among the others.
            line->Line.Raw = Line(Text);
        } else {
            // New properties go before the first nested component, because iCalendar has an
            // event's properties ahead of its alarms.
            Node.Children.insert(Node.Children.begin() + static_cast<std::ptrdiff_t>(PropertyEnd(Node)),
                                 LineNode(Line(Text)));
        }
    };
    // A text property's new value, its parameters kept.
    const auto text = [&](TIcsNode& Node, const char* Name, const std::string& Value,
                          icalproperty* (*Make)(const char*), void (*Assign)(icalproperty*, const char*)) {
        if (Value.empty()) return set(Node, Name, "");
        const TIcsNode* line = Node.Find(Name);
        // The existing line is parsed so that a parameter such as LANGUAGE outlives the new value;
        // only without a usable line is the property made anew.
        TIcsProperty p = line != nullptr ? TIcsProperty(line->Line.Raw) : TIcsProperty();
        if (p.Get() == nullptr) return set(Node, Name, PropertyText(Make(Value.c_str())));
        Assign(p.Get(), Value.c_str());
        set(Node, Name, p.Text());
    };

    if (Day.Name != old.Name) {
        text(event, "SUMMARY", Day.Name, icalproperty_new_summary, icalproperty_set_summary);
        // The reminder's words are the day's name, unless someone wrote others.
        if (const int alarm = ReminderAlarm(event); alarm >= 0) {
            TIcsNode& node = event.Children[static_cast<std::size_t>(alarm)];
            const TIcsNode* words = node.Find("DESCRIPTION");
            const TIcsProperty p = words != nullptr ? TIcsProperty(words->Line.Raw) : TIcsProperty();
            // An alarm without a description is left alone, and so is one whose words differ from
            // the old name.
            const char* said = p.Get() != nullptr ? icalproperty_get_description(p.Get()) : nullptr;
            if (said != nullptr && old.Name == said)
                text(node, "DESCRIPTION", Day.Name, icalproperty_new_description, icalproperty_set_description);
        }
    }
    if (Day.Note != old.Note)
        text(event, "DESCRIPTION", Day.Note, icalproperty_new_description, icalproperty_set_description);
    if (Day.First != old.First) set(event, "DTSTART", StartLine(Day.First));
    // A new First alone also needs a new RRULE: "FREQ=YEARLY" takes its day from DTSTART, so
    // moving DTSTART would otherwise move the rule.
    if (Day.Rule != old.Rule || Day.First != old.First) set(event, "RRULE", RuleLine(Day));
    if (Day.RemindDaysBefore != old.RemindDaysBefore) {
        // Looked up again, because the edits above may have added or removed lines and so shifted
        // the alarm's place.
        const int alarm = ReminderAlarm(event);
        if (!Day.RemindDaysBefore) {
            // Removes the one alarm that was read as the reminder; other alarms stay.
            if (alarm >= 0) event.Children.erase(event.Children.begin() + alarm);
        } else if (alarm >= 0) {
            TIcsNode& node = event.Children[static_cast<std::size_t>(alarm)];
            // The TRIGGER line is there, since ReminderAlarm picks an alarm only after reading its
            // trigger.
            TIcsProperty p(node.Find("TRIGGER")->Line.Raw);
            icalproperty_set_trigger(p.Get(), TriggerOf(*Day.RemindDaysBefore));
            set(node, "TRIGGER", p.Text());
        } else {
            event.Children.push_back(NewAlarm(Day));
        }
    }
    // Without a change DTSTAMP keeps its old value, so the text stays as it was.
    if (Day == old) return true;
    set(event, "DTSTAMP", StampLine(Stamp));
    *found = std::move(Day);
    return true;
}

bool TDaysFile::Remove(std::string_view Uid) {
    if (!CanChange()) return false;
    const auto found = std::find_if(days_.begin(), days_.end(), [&](const TUserDay& d) { return d.Uid == Uid; });
    if (found == days_.end()) return false;
    const std::size_t index = static_cast<std::size_t>(found - days_.begin());
    // Read before events_ loses this entry, as the shift below needs it.
    const std::size_t event = events_[index];
    document_.Calendar.Children.erase(document_.Calendar.Children.begin() + static_cast<std::ptrdiff_t>(event));
    days_.erase(found);
    events_.erase(events_.begin() + static_cast<std::ptrdiff_t>(index));
    // Events behind the removed one have moved up by one: {2, 5, 7} without 5 becomes {2, 6}.
    for (std::size_t& e : events_)
        if (e > event) --e;
    return true;
}

// Fills 128 bits with random words and then sets the version and variant bits: a second word of
// 0xABCD1234 becomes 0xABCD4234 and is printed as "abcd-4234".
std::string NewDayUid() {
    std::random_device random;
    std::uint32_t words[4];
    for (std::uint32_t& w : words) w = random();
    words[1] = (words[1] & 0xFFFF0FFFu) | 0x00004000u;  // version 4: random
    words[2] = (words[2] & 0x3FFFFFFFu) | 0x80000000u;  // the RFC 4122 variant
    // The text has 32 hex digits and 4 hyphens, 36 characters, and needs one more byte for the
    // closing zero.
    char text[40];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%04x%08x", words[0], words[1] >> 16, words[1] & 0xFFFFu,
                  words[2] >> 16, words[2] & 0xFFFFu, words[3]);
    return text;
}
