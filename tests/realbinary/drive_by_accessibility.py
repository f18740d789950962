"""Works Gemscry the way a screen-reader user does, through the
accessibility bus.

  drive_by_accessibility.py press NAME   waits for the button NAME and presses it
  drive_by_accessibility.py find NAME    waits for the button NAME
  drive_by_accessibility.py close-main   File > Exit in the main window; waits
                                         until the exit screen has taken its place
  drive_by_accessibility.py shown CRYSTAL...
                                         prints the crystal name that a label of
                                         the main window shows, then the longest
                                         label's text (the paragraph), a line each

Exit status 0 when each step was found and taken; a message on stderr
otherwise. Whether the program then does what it should is for the caller
to see."""
import sys
import time

import pyatspi
from gi.repository import GLib

from accessibility import descendants, find_app


def wait_for(app, what, test, limit=10.0):
    end = time.time() + limit
    while time.time() < end:
        try:
            found = [n for n in descendants(app) if test(n)]
        except GLib.GError:
            found = []  # a window was closing while it was read
        if found:
            return found[0]
        time.sleep(0.1)
    sys.exit(f"no {what} within {limit:.0f} s")


def press(node, what):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if "Press" not in names:
        sys.exit(f"{what} offers no Press action, only {names}")
    try:
        actions.doAction(names.index("Press"))
    except GLib.GError:
        pass  # a press that ends the program may go unanswered


def is_button(name):
    return lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == name


def close_main(app):
    # The main window is the one with Refresh; the ball's name changes with
    # every reading.
    wait_for(app, "main window", is_button("Refresh"))
    exit_entry = wait_for(app, "File > Exit entry",
                          lambda n: n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == "Exit")
    press(exit_entry, "File > Exit")
    wait_for(app, "exit screen", is_button("Refer A Friend Now"))
    end = time.time() + 5
    while main_window_left(app):
        if time.time() > end:
            sys.exit("the main window stayed beside the exit screen")
        time.sleep(0.1)


def main_window_left(app):
    try:
        return any(is_button("Refresh")(n) for n in descendants(app))
    except GLib.GError:
        return True  # still being taken down; look again


def shown(app, crystals):
    def labels():
        return [n.name for n in descendants(app) if n.getRoleName() == "label"]

    names = wait_for(app, "label with a crystal's name",
                     lambda n: n.getRoleName() == "label" and n.name in crystals)
    print(names.name)
    print(max(labels(), key=len))


def main():
    app = find_app("gemscry")
    if sys.argv[1:] == ["close-main"]:
        close_main(app)
    elif sys.argv[1:2] == ["shown"] and len(sys.argv) > 2:
        shown(app, set(sys.argv[2:]))
    elif sys.argv[1:2] == ["find"] and len(sys.argv) == 3:
        wait_for(app, f"button {sys.argv[2]!r}", is_button(sys.argv[2]))
    elif sys.argv[1:2] == ["press"] and len(sys.argv) == 3:
        press(wait_for(app, f"button {sys.argv[2]!r}", is_button(sys.argv[2])), sys.argv[2])
    else:
        sys.exit(__doc__)


main()
