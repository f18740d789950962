"""Walks one of Gemscry's windows through the accessibility bus as a screen
reader does, and works every control through its own accessible action.

    accessibility.py main OPENED CRYSTAL...   the main window
    accessibility.py reading CRYSTAL...       a reading and Refresh only
    accessibility.py about OPENED             the About box (already open)
    accessibility.py exit OPENED              the exit screen (already open);
                                              its Exit ends the program

OPENED is the stand-in browser's log, one address a line. Exit status 0
when everything holds; a message on stderr otherwise."""
import sys
import time

import pyatspi
from gi.repository import GLib

TITLE = "Gemscry v1.10"
# What a user can act on or type into; labels are read, not reached. Roles
# are compared as roles: their display names differ between AT-SPI releases
# (a push button is pyatspi.ROLE_PUSH_BUTTON in 2.46 and "button" in 2.56).
CONTROL_ROLES = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
                 pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_LINK, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
                 pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU, pyatspi.ROLE_COMBO_BOX,
                 pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_IMAGE, pyatspi.ROLE_ICON}
TOP_LEVEL_ROLES = {pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG}


def spoken(role):
    """A role as messages name it, the same on every AT-SPI release."""
    return str(pyatspi.Role(int(role))).removeprefix("ROLE_").lower().replace("_", " ")


def fail(message):
    sys.exit(message)


def wait_until(condition, limit=5.0):
    """A window that closes while we read it leaves its objects behind for a
    moment; reading one then fails, which only means "not settled yet"."""
    def holds():
        try:
            return condition()
        except GLib.GError:
            return False

    end = time.time() + limit
    while time.time() < end:
        if holds():
            return True
        time.sleep(0.05)
    return holds()


def find_app(name="gemscry", limit=20.0):
    app = None

    def found():
        nonlocal app
        for candidate in pyatspi.Registry.getDesktop(0):
            if candidate is not None and candidate.name == name:
                app = candidate
                return True
        return False

    if not wait_until(found, limit):
        fail(f"no application named {name!r} on the accessibility bus")
    return app


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def top_levels(app):
    found = []
    for w in app:
        try:
            if w is not None and showing(w):
                found.append(w)
        except GLib.GError:
            pass  # it closed while we looked: not a showing window any more
    return found


def window(app, role):
    """The one showing top level of that role, which must be named by its caption."""
    found = []

    def look():
        found[:] = [w for w in top_levels(app) if w.getRole() == role]
        return len(found) == 1

    if not wait_until(look, 15.0):
        fail(f"not exactly one showing {spoken(role)}: "
             f"{[(spoken(w.getRole()), w.name) for w in top_levels(app)]}")
    if found[0].name != TITLE:
        fail(f"the {spoken(role)} is named {found[0].name!r}, not by its caption")
    return found[0]


def check_top_levels(app):
    for w in top_levels(app):
        try:
            role, name = w.getRole(), w.name
        except GLib.GError:
            continue  # closed since it was listed
        if role not in TOP_LEVEL_ROLES:
            fail(f"top level {name!r} has the role {spoken(role)!r}, not frame or dialog")
        if name != TITLE:
            fail(f"top level of role {spoken(role)} is named {name!r}")


def controls(win):
    """Every control a user can reach: shown, or a menu entry a menu shows."""
    result = []
    for node in descendants(win):
        role = node.getRole()
        focusable = node.getState().contains(pyatspi.STATE_FOCUSABLE)
        if role not in CONTROL_ROLES and not focusable:
            continue
        if not showing(node) and role not in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU):
            continue
        result.append(node)
    return result


def check_controls(win):
    seen = {}
    for node in controls(win):
        role, name = node.getRole(), node.name
        if role in (pyatspi.ROLE_INVALID, pyatspi.ROLE_UNKNOWN):
            fail(f"a control named {name!r} has no role")
        if not name:
            fail(f"a {spoken(role)} in {win.name!r} has no name")
        if name in seen and seen[name] != role:
            fail(f"two controls share the name {name!r}: a {spoken(seen[name])} and a {spoken(role)}")
        if name in seen and role != pyatspi.ROLE_MENU_ITEM:
            fail(f"two {spoken(role)}s share the name {name!r}")
        seen[name] = role
    return seen


def named(win, role, name):
    nodes = [n for n in descendants(win) if n.getRole() == role and n.name == name]
    if len(nodes) != 1:
        fail(f"not exactly one {spoken(role)} named {name!r} (found {len(nodes)})")
    return nodes[0]


def act(node, action):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if action not in names:
        fail(f"{spoken(node.getRole())} {node.name!r} offers {names}, not {action!r}")
    actions.doAction(names.index(action))


class Browser:
    """The stand-in browser's log: each action must add exactly one address."""

    def __init__(self, path):
        self.path = path

    def lines(self):
        with open(self.path, encoding="utf-8") as log:
            return log.read().splitlines()

    def expect(self, do, ending, what):
        before = len(self.lines())
        do()
        if not wait_until(lambda: len(self.lines()) > before, 10.0):
            fail(f"{what} opened no page")
        time.sleep(0.2)
        added = self.lines()[before:]
        if len(added) != 1 or not added[0].endswith(ending):
            fail(f"{what} opened {added}, expected one address ending {ending!r}")
        return added[0]


def read_a_reading(win, crystals):
    """Draws a reading by the ball's action, reads it back, and Refresh."""
    ball = named(win, pyatspi.ROLE_PUSH_BUTTON, "Crystal ball")
    act(ball, "Press")
    if not wait_until(lambda: ball.name != "Crystal ball"):
        fail("the ball's action drew no reading")
    crystal = ball.name
    if crystal not in crystals:
        fail(f"after the action the ball is named {crystal!r}, not a crystal")
    labels = [n.name for n in descendants(win) if n.getRole() == pyatspi.ROLE_LABEL]
    if crystal not in labels:
        fail(f"no label reads the crystal's name {crystal!r}")
    if not any(len(t) > 300 and "Gemscry generates" not in t for t in labels):
        fail("no label reads a crystal's description")
    if ball.queryAction().nActions != 0:
        fail("the ball still offers an action during a reading")
    act(named(win, pyatspi.ROLE_PUSH_BUTTON, "Refresh"), "Press")
    if not wait_until(lambda: ball.name == "Crystal ball"):
        fail("Refresh did not bring the ball back")
    print(f"main window: drew {crystal} and put the ball back")


def walk_main(app, browser, crystals):
    check_top_levels(app)
    win = window(app, pyatspi.ROLE_FRAME)
    names = check_controls(win)
    print(f"main window: {len(names)} named controls")
    read_a_reading(win, crystals)

    # One promotional link, the one in front; its twin is out of the tree.
    promotions = {"Co-branding offer": "?page=co-brand", "Home business opportunity": "?page=fully-branded"}
    links = [n for n in descendants(win) if n.getRole() == pyatspi.ROLE_LINK]
    shown = [n for n in links if n.name in promotions]
    if len(shown) != 1:
        fail(f"{len(shown)} promotional links are reachable: {[n.name for n in shown]}")
    for link in links:
        page = promotions.get(link.name, "?page=home-page")
        browser.expect(lambda: act(link, "Press"), page, f"link {link.name!r}")

    for entry, page in (("Online Help", "?page=help-web-page"), ("Visit Us Online", "?page=home-page"),
                        ("Check for Software Update", "?page=download-web-page"), ("Donate", "?page=donate")):
        browser.expect(lambda: act(named(win, pyatspi.ROLE_MENU_ITEM, entry), "Press"), page, f"menu entry {entry!r}")
    # Switched off as built: hidden, and without an action a reader could use.
    hidden = [n for n in descendants(win) if n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == "Make Money Online"]
    if any(n.queryAction().nActions for n in hidden):
        before = len(browser.lines())
        act(hidden[0], hidden[0].queryAction().getName(0))
        time.sleep(0.3)
        if len(browser.lines()) != before:
            fail("the hidden entry 'Make Money Online' opened a page")
    print("main window: every link and menu entry opened its page")


def walk_about(app, browser):
    check_top_levels(app)
    box = window(app, pyatspi.ROLE_DIALOG)
    names = check_controls(box)
    print(f"About box: {len(names)} named controls")
    browser.expect(lambda: act(named(box, pyatspi.ROLE_LINK, "Click here to visit Velmora"), "Press"),
                   "?page=home-page", "the home-page link")
    browser.expect(lambda: act(named(box, pyatspi.ROLE_LINK, "Click here for more details."), "Press"),
                   "?page=fully-branded", "the details link")
    act(named(box, pyatspi.ROLE_PUSH_BUTTON, "OK"), "Press")
    if not wait_until(lambda: not [w for w in top_levels(app) if w.getRole() == pyatspi.ROLE_DIALOG]):
        fail("OK did not close the About box")
    print("About box: both links opened their pages and OK closed it")


def walk_exit(app, browser):
    check_top_levels(app)
    win = window(app, pyatspi.ROLE_FRAME)
    names = check_controls(win)
    prompts = ["Your Name", "Your Email Address", "Friend's Name", "Friend's Email Address", "Your Message"]
    for prompt in prompts:
        if names.get(prompt) != pyatspi.ROLE_TEXT:
            fail(f"no text field named {prompt!r}")
    print(f"exit screen: {len(names)} named controls, the five fields among them")

    check = named(win, pyatspi.ROLE_CHECK_BOX, "Click Here To Visit Velmora Now")
    browser.expect(lambda: act(check, "Toggle"), "?page=home-page", "the tick box")
    if not wait_until(lambda: not check.getState().contains(pyatspi.STATE_CHECKED)):
        fail("the tick box stayed ticked")
    browser.expect(lambda: act(named(win, pyatspi.ROLE_LINK, "Click Here To Visit Velmora Softwares"), "Press"),
                   "?page=velmorasoftwares", "the programs link")

    values = {"Your Name": "Ann", "Your Email Address": "ann@x.example",
              "Friend's Name": "Bo", "Friend's Email Address": "bo@y.example"}
    for prompt, value in values.items():
        field = named(win, pyatspi.ROLE_TEXT, prompt)
        field.queryEditableText().setTextContents(value)
        if field.name != prompt:
            fail(f"the field {prompt!r} is named {field.name!r} once it holds input")
    address = browser.expect(lambda: act(named(win, pyatspi.ROLE_PUSH_BUTTON, "Refer A Friend Now"), "Press"),
                             "/gemscry/", "Refer A Friend Now")
    if "?page=vlsw-refer-a-friend&taf1=Ann&taf2=ann@x.example&" not in address:
        fail(f"the referral went out as {address}")
    print("exit screen: tick box, link and referral worked through their actions")

    try:
        act(named(win, pyatspi.ROLE_PUSH_BUTTON, "Exit"), "Press")
    except Exception:  # the program may end before it answers
        pass


def main():
    mode = sys.argv[1]
    app = find_app()
    if mode == "reading":
        read_a_reading(window(app, pyatspi.ROLE_FRAME), set(sys.argv[2:]))
        return
    browser = Browser(sys.argv[2])
    if mode == "main":
        walk_main(app, browser, set(sys.argv[3:]))
    elif mode == "about":
        walk_about(app, browser)
    elif mode == "exit":
        walk_exit(app, browser)
    else:
        fail(f"unknown mode {mode!r}")


if __name__ == "__main__":
    main()
