#!/usr/bin/python3
"""Prints what the program shows to assistive technology: one line per
object, "<depth> <role>\t<name>", walked from the application's root over
the accessibility bus. The end-to-end tests read window texts, labels and
list entries from it.

Usage: a11y_dump.py [--under NAME]   (only the subtree of the first object
called NAME, for example a list by its accessible name)
       a11y_dump.py --extents NAME   (the first object called NAME on the
screen: "x y width height")."""

import sys

import dbus

ACCESSIBLE = "org.a11y.atspi.Accessible"
ROOT = "/org/a11y/atspi/accessible/root"


def a11y_bus():
    session = dbus.SessionBus()
    address = session.get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(dbus_interface="org.a11y.Bus")
    return dbus.bus.BusConnection(str(address))


# Members of the bus that are not applications may never answer.
TIMEOUT = 5


def prop(obj, name):
    return obj.Get(ACCESSIBLE, name, dbus_interface="org.freedesktop.DBus.Properties", timeout=TIMEOUT)


def walk(bus, service, path, depth, out):
    obj = bus.get_object(service, path, introspect=False)
    name = str(prop(obj, "Name"))
    role = str(obj.GetRoleName(dbus_interface=ACCESSIBLE, timeout=TIMEOUT))
    out.append((depth, role, name, service, path))
    for child_service, child_path in obj.GetChildren(dbus_interface=ACCESSIBLE, timeout=TIMEOUT):
        walk(bus, str(child_service), str(child_path), depth + 1, out)


def application_roots(bus):
    names = bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus").ListNames(
        dbus_interface="org.freedesktop.DBus")
    for service in names:
        if not str(service).startswith(":"):
            continue
        try:
            obj = bus.get_object(str(service), ROOT, introspect=False)
            if str(obj.GetRoleName(dbus_interface=ACCESSIBLE, timeout=1)) == "application":
                yield str(service)
        except dbus.DBusException:
            continue


def main():
    under = None
    extents_of = None
    if len(sys.argv) == 3 and sys.argv[1] == "--under":
        under = sys.argv[2]
    if len(sys.argv) == 3 and sys.argv[1] == "--extents":
        extents_of = sys.argv[2]
    bus = a11y_bus()
    nodes = []
    for service in application_roots(bus):
        walk(bus, service, ROOT, 0, nodes)
    if extents_of is not None:
        node = next((node for node in nodes if node[2] == extents_of), None)
        if node is None:
            return 1
        obj = bus.get_object(node[3], node[4], introspect=False)
        # Coordinate type 0: the screen.
        x, y, width, height = obj.GetExtents(dbus.UInt32(0), dbus_interface="org.a11y.atspi.Component",
                                             timeout=TIMEOUT)
        print(f"{int(x)} {int(y)} {int(width)} {int(height)}")
        return 0
    if under is not None:
        start = next((i for i, node in enumerate(nodes) if node[2] == under), None)
        if start is None:
            return 1
        top = nodes[start][0]
        end = start + 1
        while end < len(nodes) and nodes[end][0] > top:
            end += 1
        nodes = nodes[start:end]
    for depth, role, name, _, _ in nodes:
        print(f"{depth} {role}\t{name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
