"""Reads Gemscry's main window through the accessibility bus as a screen
reader would: finds the crystal ball by its name and role, draws a reading
through its press action, and finds the crystal's name and description.
Exit status 0 when all of that works; a message on stderr otherwise."""
import sys
import time

import pyatspi


def find_app(name, limit=20.0):
    end = time.time() + limit
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    sys.exit(f"no application named {name!r} on the accessibility bus")


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def main():
    names = set(sys.argv[1:])
    app = find_app("gemscry")
    nodes = list(descendants(app))
    balls = [n for n in nodes if n.getRoleName() == "push button" and n.name == "Crystal ball"]
    if len(balls) != 1:
        sys.exit("the crystal ball is not a single button named 'Crystal ball'")
    ball = balls[0]
    actions = ball.queryAction()
    if actions.nActions < 1:
        sys.exit("the crystal ball offers no action")
    actions.doAction(0)

    end = time.time() + 5
    while time.time() < end and ball.name == "Crystal ball":
        time.sleep(0.1)
    crystal = ball.name
    if crystal not in names:
        sys.exit(f"after the action the ball is named {crystal!r}, not a crystal")
    texts = [n.name for n in descendants(app) if n.getRoleName() == "label"]
    if crystal not in texts:
        sys.exit(f"no label reads the crystal's name {crystal!r}")
    if not any(len(t) > 300 and "Gemscry generates" not in t for t in texts):
        sys.exit("no label reads a crystal's description")
    links = [n for n in descendants(app) if n.getRoleName() == "link"]
    if not links or any(not n.name for n in links):
        sys.exit("the link labels are not named links")
    print(f"read a {crystal} reading through the accessibility bus")


if __name__ == "__main__":
    main()
