#!/usr/bin/python3
# Reads the program's windows over the AT-SPI bus as a screen reader does, for the accessibility
# test: one JSON command a line on stdin, one JSON answer a line on stdout. Events that arrive
# between commands are kept and handed over by the "events" command.
#   {"cmd": "tree", "app": NAME, "window": TITLE}  the window's objects, nested
#   {"cmd": "events"}                               the events since the last call
#   {"cmd": "focused", "app": NAME}                 the object that has the focused state
import json
import sys

import pyatspi
from gi.repository import GLib

EVENTS = ["object:state-changed:focused", "object:text-changed", "object:selection-changed",
          "object:active-descendant-changed", "object:property-change:accessible-name",
          "object:text-caret-moved"]
kept = []


def text_of(obj):
    try:
        t = obj.queryText()
        return t.getText(0, -1)
    except Exception:
        return None


def describe(obj):
    states = obj.getState()
    out = {"role": obj.getRoleName(), "name": obj.name or "",
           "states": sorted(pyatspi.stateToString(s) for s in states.getStates())}
    text = text_of(obj)
    if text is not None:
        out["text"] = text
    try:
        h = obj.queryHypertext()
        links = []
        for i in range(h.getNLinks()):
            link = h.getLink(i)
            links.append({"start": link.startIndex, "end": link.endIndex,
                          "uri": link.getURI(0)})
        out["links"] = links
    except Exception:
        pass
    try:
        s = obj.querySelection()
        out["selected"] = [s.getSelectedChild(i).name for i in range(s.nSelectedChildren)]
    except Exception:
        pass
    try:
        t = obj.queryTable()
        out["table"] = [t.nRows, t.nColumns]
    except Exception:
        pass
    return out


def tree(obj, depth=0):
    node = describe(obj)
    if depth < 14 and obj.getRole() != pyatspi.ROLE_TABLE_CELL:
        kids = []
        for i in range(min(obj.childCount, 60)):
            child = obj.getChildAtIndex(i)
            if child is not None:
                kids.append(tree(child, depth + 1))
        node["children"] = kids
    return node


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def on_event(event):
    source = event.source
    entry = {"type": event.type, "detail1": event.detail1}
    try:
        entry.update(describe(source))
    except Exception:
        entry["role"] = "gone"
    if isinstance(event.any_data, str):
        entry["data"] = event.any_data
    kept.append(entry)


def answer(command):
    cmd = command.get("cmd")
    if cmd == "events":
        out = list(kept)
        kept.clear()
        return {"events": out}
    app = application(command.get("app", ""))
    if app is None:
        return {"error": "no application " + command.get("app", "")}
    if cmd == "tree":
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and w.name == command.get("window"):
                return {"tree": tree(w)}
        return {"error": "no window " + str(command.get("window")),
                "windows": [app.getChildAtIndex(i).name for i in range(app.childCount)]}
    if cmd == "focused":
        def search(obj, depth=0):
            if obj.getState().contains(pyatspi.STATE_FOCUSED):
                return obj
            if depth > 14 or obj.getRole() == pyatspi.ROLE_TABLE:
                if obj.getRole() == pyatspi.ROLE_TABLE:
                    for i in range(min(obj.childCount, 200)):
                        c = obj.getChildAtIndex(i)
                        if c is not None and c.getState().contains(pyatspi.STATE_FOCUSED):
                            return c
                return None
            for i in range(obj.childCount):
                c = obj.getChildAtIndex(i)
                found = search(c, depth + 1) if c is not None else None
                if found is not None:
                    return found
            return None
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and w.getState().contains(pyatspi.STATE_ACTIVE):
                found = search(w)
                return {"focused": describe(found) if found is not None else None,
                        "window": w.name}
        return {"focused": None}
    return {"error": "unknown command " + str(cmd)}


def on_input(source, condition):
    line = sys.stdin.readline()
    if not line:
        pyatspi.Registry.stop()
        return False
    try:
        reply = answer(json.loads(line))
    except Exception as e:  # the test reads the reason
        reply = {"error": repr(e)}
    sys.stdout.write(json.dumps(reply) + "\n")
    sys.stdout.flush()
    return True


pyatspi.Registry.registerEventListener(on_event, *EVENTS)
GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, on_input)
sys.stdout.write(json.dumps({"ready": True}) + "\n")
sys.stdout.flush()
pyatspi.Registry.start()
