#!/usr/bin/env python3
"""Prints the items of the first menu of one program that takes the focus.

    atspi_menu.py PID

A popup menu is no child of its program's accessible object: a screen
reader meets it when one of its items takes the focus. The first line,
"listening", says the listener is registered; then one line per item of
that item's menu, its name (without the shortcut, which Qt gives apart),
separators left out; then the program ends.
"""
import sys

import pyatspi


def main():
    pid = int(sys.argv[1])

    def heard(event):
        source = event.source
        try:
            if (source.get_process_id() != pid or not event.detail1
                    or source.getRole() != pyatspi.ROLE_MENU_ITEM):
                return
            menu = source.parent
            names = [menu.getChildAtIndex(i).name for i in range(menu.childCount)]
        except Exception:  # the menu went away before it was read
            return
        for name in names:
            if name:
                print(name.split("\t")[0], flush=True)
        pyatspi.Registry.stop()

    pyatspi.Registry.registerEventListener(heard, "object:state-changed:focused")
    print("listening", flush=True)
    pyatspi.Registry.start()


if __name__ == "__main__":
    main()
