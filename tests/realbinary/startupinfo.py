"""Plays the launcher's part of X11 startup notification: announces a start
for each ID given ("new:"), as a launcher does before it starts a program
with DESKTOP_STARTUP_ID set, then prints every startup message that any
client sends on the screen until it is killed: one complete message a line,
then " | shown: " and the names of the top-level windows shown when the
message came. Prints "ready" once it listens and its announcements are out.

    python3 startupinfo.py ID...
"""
import sys

from Xlib import X, display, error
from Xlib.protocol import event


def shown_windows(root):
    names = []
    for child in root.query_tree().children:
        try:
            if child.get_attributes().map_state != X.IsViewable:
                continue
            name = child.get_wm_name()
        except error.XError:
            continue  # gone meanwhile
        if name:
            names.append(name if isinstance(name, str) else name.decode("latin-1"))
    return ", ".join(sorted(names))


def main():
    screen = display.Display()
    root = screen.screen().root
    begin = screen.intern_atom("_NET_STARTUP_INFO_BEGIN")
    more = screen.intern_atom("_NET_STARTUP_INFO")
    # The messages go to the root window with the property-change mask.
    root.change_attributes(event_mask=X.PropertyChangeMask)

    # A message travels in pieces of 20 bytes, ended by a nul, each sent
    # for a window of the sender's own.
    sender = root.create_window(-100, -100, 1, 1, 0, X.CopyFromParent,
                                override_redirect=True)
    for startup_id in sys.argv[1:]:
        message = f'new: ID={startup_id} NAME="Gemscry" SCREEN=0'.encode() + b"\0"
        for offset in range(0, len(message), 20):
            piece = message[offset:offset + 20].ljust(20, b"\0")
            root.send_event(event.ClientMessage(
                window=sender, client_type=begin if offset == 0 else more,
                data=(8, piece)), event_mask=X.PropertyChangeMask)
    screen.sync()
    print("ready", flush=True)

    partial = {}
    while True:
        seen = screen.next_event()
        if seen.type != X.ClientMessage or seen.client_type not in (begin, more):
            continue
        text = b"" if seen.client_type == begin else partial.get(seen.window.id, b"")
        text += bytes(seen.data[1])
        if b"\0" in text:
            partial.pop(seen.window.id, None)
            message = text.split(b"\0", 1)[0].decode("utf-8", "replace")
            # The X server handles each client's requests in order, so a
            # window mapped before the message was sent is viewable here
            # (with no window manager redirecting the map).
            print(f"{message} | shown: {shown_windows(root)}", flush=True)
        else:
            partial[seen.window.id] = text


main()
