#!/usr/bin/python3
# A screen reader's walk through the running program over the desktop's
# accessibility bus: on every page, after "Berechnen", every field and every
# result says its name and its value, and no name stands twice in the window.
# Run by screen-reader-walk.sh, which starts the bus, a display and the program.
import os
import sys
import warnings
import time

import gi

warnings.simplefilter("ignore", DeprecationWarning)

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

failures = []


def fail(text):
    failures.append(text)
    print("FAIL " + text)


def has_state(acc, state):
    try:
        return acc.get_state_set().contains(state)
    except Exception:
        return False


def children(acc):
    try:
        return [c for c in (acc.get_child_at_index(i) for i in range(acc.get_child_count())) if c]
    except Exception:
        return []


def walk(acc, out):
    if not has_state(acc, Atspi.StateType.SHOWING):
        return
    out.append(acc)
    for c in children(acc):
        walk(c, out)


def text_of(acc):
    t = acc.get_text_iface()
    return Atspi.Text.get_text(t, 0, Atspi.Text.get_character_count(t)) if t else None


def press(acc, what):
    a = acc.get_action_iface()
    if not a:
        fail(what + ": no action")
        return
    for i in range(Atspi.Action.get_n_actions(a)):
        if Atspi.Action.get_action_name(a, i) in ("Press", "press", "click", "Click"):
            Atspi.Action.do_action(a, i)
            return
    Atspi.Action.do_action(a, 0)


def find_app():
    for _ in range(300):
        desk = Atspi.get_desktop(0)
        for app in children(desk):
            if (app.get_name() or "") == "Kavero" and children(app):
                return app
        time.sleep(0.1)
    return None


def main_window(app):
    for w in children(app):
        if w.get_role() in (Atspi.Role.DIALOG, Atspi.Role.FRAME) and "Kavero" in (w.get_name() or ""):
            return w
    return None


def settle():
    time.sleep(0.4)


# Waits until `condition` gives something true, at most `seconds` long (a
# loaded machine answers late), and gives its last answer.
def until(condition, seconds=15.0):
    end = time.time() + seconds
    while True:
        value = condition()
        if value or time.time() > end:
            return value
        time.sleep(0.1)


def results_said(window):
    nodes = []
    walk(window, nodes)
    return any(n.get_role() == Atspi.Role.LABEL and (n.get_name() or "").endswith(", Ergebnis") and text_of(n)
               for n in nodes)


app = find_app()
if not app:
    print("0 passed, 1 failed: the program never appeared on the accessibility bus")
    sys.exit(1)
window = main_window(app)
nodes = []
walk(window, nodes)
tabs = [n for n in nodes if n.get_role() == Atspi.Role.PAGE_TAB]
# One tab per page of the page table (KAVERO_PAGE_COUNT, from the build).
pages = int(os.environ.get("KAVERO_PAGE_COUNT", "0"))
if pages < 1:
    fail("KAVERO_PAGE_COUNT does not say how many pages there are")
elif len(tabs) != pages:
    fail("%d tabs instead of %d" % (len(tabs), pages))

checked = 0
for tab in tabs:
    page = tab.get_name()
    press(tab, page)
    # A pressed page tab takes the focus.
    until(lambda: has_state(tab, Atspi.StateType.FOCUSED))
    settle()
    nodes = []
    walk(window, nodes)
    rechnen = [n for n in nodes if n.get_role() == Atspi.Role.PUSH_BUTTON and n.get_name() == "Berechnen"]
    if len(rechnen) != 1:
        fail(page + ": %d buttons Berechnen" % len(rechnen))
        continue
    press(rechnen[0], page + " Berechnen")
    until(lambda: results_said(window))
    settle()
    alerts = [w for w in children(app) if w.get_role() == Atspi.Role.ALERT]
    for a in alerts:
        fail(page + ": a message came up: " + " ".join(text_of(n) or n.get_name() for n in (walk(a, []) or [a])))
    nodes = []
    walk(window, nodes)
    names = {}
    results = 0
    for n in nodes:
        role = n.get_role()
        if role not in (Atspi.Role.TEXT, Atspi.Role.COMBO_BOX, Atspi.Role.LABEL, Atspi.Role.PUSH_BUTTON,
                        Atspi.Role.CHECK_BOX, Atspi.Role.RADIO_BUTTON):
            continue
        name = n.get_name() or ""
        # The edit part of a combo box is said with the combo box.
        parent = n.get_parent()
        if role == Atspi.Role.TEXT and parent and parent.get_role() == Atspi.Role.COMBO_BOX:
            if text_of(n) is None:
                fail(page + ": " + name + ": no text")
            continue
        # An empty text (the status line at rest) says nothing and is passed over.
        if role == Atspi.Role.LABEL and not name and not text_of(n):
            continue
        checked += 1
        if not name:
            fail(page + ": a %s without a name" % n.get_role_name())
            continue
        names[name] = names.get(name, 0) + 1
        if role == Atspi.Role.TEXT and text_of(n) is None:
            fail(page + ": " + name + ": no text")
        if role == Atspi.Role.COMBO_BOX and not n.get_child_count() and text_of(n) is None:
            fail(page + ": " + name + ": its choice is not said")
        if role == Atspi.Role.LABEL and name.endswith(", Ergebnis"):
            value = text_of(n)
            if value is None:
                fail(page + ": " + name + ": no text")
            elif value:
                results += 1
    if results == 0:
        fail(page + ": no result read after Berechnen")
    for name, count in names.items():
        if count > 1:
            fail(page + ': "%s" %d times' % (name, count))
    print("%s: %d controls, %d results read" % (page, len(names), results))

print("%d passed, %d failed" % (checked - len(failures), len(failures)))
sys.exit(1 if failures else 0)
