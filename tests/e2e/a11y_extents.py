#!/usr/bin/python3
"""Prints where the first object with the given accessible name (and role,
when given) lies on the screen: "x y width height". The end-to-end tests
click toolbar buttons there.

Usage: a11y_extents.py NAME [ROLE]"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import a11y_dump  # noqa: E402

COMPONENT = "org.a11y.atspi.Component"
SCREEN = 0


def main():
    if len(sys.argv) not in (2, 3):
        return 2
    name = sys.argv[1]
    role = sys.argv[2] if len(sys.argv) == 3 else None
    bus = a11y_dump.a11y_bus()
    nodes = []
    for service in a11y_dump.application_roots(bus):
        a11y_dump.walk(bus, service, a11y_dump.ROOT, 0, nodes)
    for _, node_role, node_name, service, path in nodes:
        if node_name == name and role in (None, node_role):
            obj = bus.get_object(service, path, introspect=False)
            x, y, w, h = obj.GetExtents(SCREEN, dbus_interface=COMPONENT, timeout=a11y_dump.TIMEOUT)
            print(int(x), int(y), int(w), int(h))
            return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())
