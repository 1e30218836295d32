#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Hollowmere
# SPDX-License-Identifier: GPL-3.0-or-later
# The screen reader's side of RealWindowScreenReader.sh: starts the program, finds it on the
# accessibility bus, reads its main window and listens to what it announces. Usage: ScreenReader.py PROGRAM
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


class Heard:
    """The names the program announces, as a screen reader hears them: each change of an accessible name."""

    def __init__(self):
        self.names = []

    def __call__(self, event):
        try:
            self.names.append(event.source.name)
        except Exception:  # a node that went away before it was read
            pass

    def take_until(self, test, seconds=15):
        end = time.time() + seconds
        while time.time() < end and not test(self.names):
            pump(0.2)
        names, self.names = self.names, []
        return names


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.05)


def application(names, seconds=30):
    end = time.time() + seconds
    seen = set()
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.name in names:
                return app
            if app is not None:
                seen.add(app.name)
        time.sleep(0.3)
    print("applications on the bus: " + ", ".join(sorted(seen)))
    return None


def names(node, found):
    try:
        found.append((node.name, node.getRoleName(), node))
        for index in range(node.childCount):
            child = node.getChildAtIndex(index)
            if child is not None:
                names(child, found)
    except Exception:  # a node that went away while it was read
        pass
    return found


def read_all(app):
    return names(app, [])


def wait_for(app, test, seconds=15):
    end = time.time() + seconds
    while time.time() < end:
        seen = read_all(app)
        if test(seen):
            return seen
        time.sleep(0.3)
    return read_all(app)


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "150", *keys], check=True)
    time.sleep(0.6)


def check_scoring_is_heard(seen, heard, failures):
    """Chance, pressed as a screen reader presses a button, is heard as its score in the grid."""
    chance = next((node for name, role, node in seen if name == "Chance" and role == "push button"), None)
    if chance is None:
        failures.append("no Chance button to press")
        return
    heard.take_until(lambda names: False, seconds=0.5)
    chance.queryAction().doAction(0)
    names = heard.take_until(lambda names: any(", Chance: " in name for name in names))
    print("heard after scoring Chance: " + "; ".join(names))
    if not any(", Chance: " in name for name in names):
        failures.append("scoring Chance was not announced")


def main():
    program = subprocess.Popen([sys.argv[1]])
    failures = []
    try:
        app = application({"kubaro", "Kubaro!", "Kubaro"})
        if app is None:
            print("FAILED: the program never showed on the accessibility bus")
            return 1
        seen = wait_for(app, lambda s: any(n == "Three rolls left" for n, _, _ in s))
        by_name = {name: role for name, role, _ in seen}
        for wanted, role in [("Three rolls left", "label"), ("Sixes", "push button"), ("Chance", "push button")]:
            if by_name.get(wanted) != role:
                failures.append(f"no {role} named {wanted!r}")
        if not any(name.startswith("Die 3: ") for name in by_name):
            failures.append("no die named 'Die 3: ...'")
        if not any(role == "table" and name == "Scores" for name, role, _ in seen):
            failures.append("no table named 'Scores'")

        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Kubaro!$", "windowactivate", "--sync"],
                       check=True)
        heard = Heard()
        pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name")
        pump(1.0)  # the program learns that someone listens
        key("F2")
        key("Return")
        heard.take_until(lambda names: False, seconds=1)
        key("space")
        names = heard.take_until(lambda names: "Two rolls left" in names)
        print("heard after a roll: " + "; ".join(names))
        if "Two rolls left" not in names:
            failures.append("the roll's rolls left were not announced")
        if len([name for name in names if name.startswith("Die ")]) != 5:
            failures.append("not every die was announced when the dice came to rest")
        seen = wait_for(app, lambda s: any(n == "Two rolls left" for n, _, _ in s))
        names_now = [name for name, _, _ in seen]
        if "Two rolls left" not in names_now:
            failures.append("after a roll the lamps do not say 'Two rolls left'")
        if not any(name.startswith("Player up: ") and len(name) > len("Player up: ") for name in names_now):
            failures.append("no player up is read")
        key("1")
        seen = wait_for(app, lambda s: any(n.startswith("Die 1: ") and n.endswith(", kept") for n, _, _ in s))
        if not any(name.startswith("Die 1: ") and name.endswith(", kept") for name, _, _ in seen):
            failures.append("key 1 did not make die 1 read as kept")
        for name, role, _ in seen:
            if name.startswith("Die "):
                print(f"read: {role}: {name}")
        check_scoring_is_heard(seen, heard, failures)
    finally:
        program.terminate()
        program.wait(timeout=10)
    for failure in failures:
        print("FAILED: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
