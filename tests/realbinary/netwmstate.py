"""Prints every _NET_WM_STATE that an X client writes on a window, as the
client asked for it, one line per request: the window's id in hex, then the
names of the states. A window manager may rewrite the property at once (the
one of Weston's XWayland does, keeping only the states it knows), so what a
program asked for can only be seen in its requests, which the X server's
RECORD extension shows. Prints "recording" once it is in place, and runs
until it is killed."""
import struct
import sys

from Xlib import display
from Xlib.ext import record

CHANGE_PROPERTY = 18  # the core protocol's request number


def main():
    lookup = display.Display()
    recorder = display.Display()
    if not recorder.has_extension("RECORD"):
        sys.exit("the X server has no RECORD extension")
    net_wm_state = lookup.intern_atom("_NET_WM_STATE")
    context = recorder.record_create_context(0, [record.AllClients], [{
        "core_requests": (CHANGE_PROPERTY, CHANGE_PROPERTY),
        "core_replies": (0, 0),
        "ext_requests": (0, 0, 0, 0),
        "ext_replies": (0, 0, 0, 0),
        "delivered_events": (0, 0),
        "device_events": (0, 0),
        "errors": (0, 0),
        "client_started": False,
        "client_died": False,
    }])

    def seen(reply):
        if reply.category == record.StartOfData:
            print("recording", flush=True)
            return
        if reply.category != record.FromClient or reply.client_swapped:
            return
        data = reply.data
        while len(data) >= 24:
            length = struct.unpack_from("=H", data, 2)[0] * 4
            window, prop, _, form, count = struct.unpack_from("=IIIB3xI", data, 4)
            if prop == net_wm_state and form == 32:
                atoms = struct.unpack_from(f"={count}I", data, 24)
                names = " ".join(lookup.get_atom_name(a) for a in atoms)
                print(f"0x{window:x} {names}".rstrip(), flush=True)
            if length < 24:
                break
            data = data[length:]

    recorder.record_enable_context(context, seen)


main()
