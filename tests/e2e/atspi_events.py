#!/usr/bin/env python3
"""Prints, as they come, the accessibility events a screen reader hears from one program.

    atspi_events.py PID [EVENT...]

One line per event, fields after a tab: the event type, the source's role,
name and description, and its value where it has one. EVENTs are heard besides the value, name and focus
changes ("object:state-changed:showing" for the notifications). Runs until killed; the
first line, "listening", says the listener is registered.
"""
import sys

import pyatspi

EVENTS = (
    "object:property-change:accessible-value",
    "object:property-change:accessible-name",
    "object:state-changed:focused",
)


def value_of(obj):
    try:
        return str(obj.queryValue().currentValue)
    except NotImplementedError:
        return ""


def main():
    pid = int(sys.argv[1])

    def heard(event):
        source = event.source
        try:
            if source.get_process_id() != pid:
                return
            if event.type.startswith("object:state-changed") and not event.detail1:
                return  # a focus lost; the next focus gained is what is heard
            fields = [event.type, source.getRoleName(), source.name, source.description,
                      value_of(source)]
        except Exception:  # the object went away before it was read
            return
        print("\t".join(f.replace("\t", " ") for f in fields), flush=True)

    pyatspi.Registry.registerEventListener(heard, *EVENTS, *sys.argv[2:])
    print("listening", flush=True)
    pyatspi.Registry.start()


if __name__ == "__main__":
    main()
