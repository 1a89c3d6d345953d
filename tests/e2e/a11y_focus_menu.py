#!/usr/bin/python3
"""Waits for a menu entry of the program to take the focus (as a key press
in an open menu gives it) and prints the entries of that menu, one name a
line ("-" for a separator), in their order. Popup menus are windows of
their own that the tree under the application's root leaves out; the
focused entry leads to them.

Usage: a11y_focus_menu.py READY_FILE [SECONDS]   (READY_FILE is created once
the listener is registered, so that the keys can be sent)."""

import sys

import dbus
import dbus.mainloop.glib
from gi.repository import GLib

ACCESSIBLE = "org.a11y.atspi.Accessible"
REGISTRY = "org.a11y.atspi.Registry"
EVENT = "object:state-changed:focused"
TIMEOUT = 5


def a11y_bus():
    session = dbus.SessionBus()
    address = session.get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(dbus_interface="org.a11y.Bus")
    return dbus.bus.BusConnection(str(address))


def register(bus):
    registry = bus.get_object(REGISTRY, "/org/a11y/atspi/registry")
    try:
        registry.RegisterEvent(EVENT, dbus.Array([], signature="s"), "", dbus_interface="org.a11y.atspi.Registry")
    except dbus.DBusException:
        registry.RegisterEvent(EVENT, dbus_interface="org.a11y.atspi.Registry")


def entries_of_parent(bus, service, path):
    item = bus.get_object(service, path, introspect=False)
    parent_service, parent_path = item.Get(ACCESSIBLE, "Parent", dbus_interface="org.freedesktop.DBus.Properties",
                                           timeout=TIMEOUT)
    menu = bus.get_object(str(parent_service), str(parent_path), introspect=False)
    names = []
    for child_service, child_path in menu.GetChildren(dbus_interface=ACCESSIBLE, timeout=TIMEOUT):
        child = bus.get_object(str(child_service), str(child_path), introspect=False)
        role = str(child.GetRoleName(dbus_interface=ACCESSIBLE, timeout=TIMEOUT))
        name = str(child.Get(ACCESSIBLE, "Name", dbus_interface="org.freedesktop.DBus.Properties", timeout=TIMEOUT))
        names.append("-" if role == "separator" or not name else name)
    return names


def main():
    ready_file = sys.argv[1]
    seconds = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = a11y_bus()
    loop = GLib.MainLoop()
    result = {}

    def on_state_changed(kind, detail1, detail2, value, *rest, sender=None, path=None):
        if str(kind) != "focused" or int(detail1) != 1 or "entries" in result:
            return
        try:
            item = bus.get_object(sender, path, introspect=False)
            if str(item.GetRoleName(dbus_interface=ACCESSIBLE, timeout=TIMEOUT)) != "menu item":
                return
            result["entries"] = entries_of_parent(bus, sender, path)
        except dbus.DBusException:
            return
        loop.quit()

    bus.add_signal_receiver(on_state_changed, signal_name="StateChanged", dbus_interface="org.a11y.atspi.Event.Object",
                            sender_keyword="sender", path_keyword="path")
    register(bus)
    open(ready_file, "w").close()
    GLib.timeout_add_seconds(seconds, loop.quit)
    loop.run()
    if "entries" not in result:
        return 1
    print("\n".join(result["entries"]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
