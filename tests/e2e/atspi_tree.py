#!/usr/bin/env python3
"""Prints the accessibility tree of one program, as a screen reader reads it.

    atspi_tree.py PID

One line per object, depth-first, each field after a tab:
    path  role  name  description  value  states
path is the child indexes from the program's root ("0.2.1"), value the
current value of an object with a value ("25.0 of 0.0..100.0") or its text,
states the object's AT-SPI states that a listener hears (focused, showing...).
Exits 1 when no program with that process id is on the accessibility bus.
"""
import sys

import pyatspi

HEARD_STATES = (
    pyatspi.STATE_FOCUSED,
    pyatspi.STATE_SHOWING,
    pyatspi.STATE_ENABLED,
    pyatspi.STATE_ACTIVE,
    pyatspi.STATE_EDITABLE,
    pyatspi.STATE_CHECKED,
)


def value_of(obj):
    try:
        value = obj.queryValue()
        return "%s of %s..%s" % (value.currentValue, value.minimumValue, value.maximumValue)
    except NotImplementedError:
        pass
    try:
        text = obj.queryText()
        return text.getText(0, -1)
    except NotImplementedError:
        return ""


def states_of(obj):
    states = obj.getState()
    return ",".join(pyatspi.stateToString(s) for s in HEARD_STATES if states.contains(s))


def one_line(text):
    return text.replace("\t", " ").replace("\n", " ")


def walk(obj, path):
    fields = [path, obj.getRoleName(), obj.name, obj.description, value_of(obj), states_of(obj)]
    print("\t".join(one_line(str(f)) for f in fields))
    for index in range(obj.childCount):
        child = obj.getChildAtIndex(index)
        if child is not None:
            walk(child, "%s.%d" % (path, index))


def main():
    pid = int(sys.argv[1])
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            walk(app, "0")
            return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())
