#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole estimate made through the desktop's accessibility bus, as a screen reader
or a voice-control tool makes it: the window's 27 count and rating fields are found
by their spoken names, checked for their range and set through the AT-SPI Value
interface; the five "Calcular" are pressed through their Action interface; and every
one of the 38 results is read back through the Text interface and compared with what
the command-line estimator computes from the same inputs.

Usage: estimate_over_atspi.py WINDOW_PROGRAM CLI_PROGRAM
Run inside a D-Bus session and an X display (tests/whole/atspi/run.sh provides both).
Exits non-zero on any difference, and when anything it needs is missing."""

import json
import os
import re
import signal
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
import pyatspi  # noqa: E402

# The busy CI box is slow: generous limits, and polling instead of fixed waits.
READY_SECONDS = 180
RESULT_SECONDS = 60

ACTORS = [2, 3, 1]
USE_CASES = [1, 2, 3]
ENVIRONMENTAL = [3, 0, 5, 1, 4, 2, 5, 3]
TECHNICAL = [5, 4, 3, 2, 1, 0, 5, 4, 3, 2, 1, 0, 5]
# Values set first that the field corrects as when typed and left: beyond the range
# the nearer bound, a number with decimals (no integer) the minimum.
BEYOND = {"Quantidade de Atores de peso 1": (1500, 1000), "Quantidade de Casos de Uso de peso 3": (-2, 0),
          "Quantidade de Atores de peso 2": (2.5, 0), "Quantidade de Casos de Uso de peso 1": (1e12, 1000)}

BUTTONS = ["Calcular TPNAA", "Calcular TPNAUC", "Calcular FCA", "Calcular FCT", "Calcular PTUC"]


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def note(message):
    print(message, flush=True)


def poll(what, seconds, probe):
    """probe() until it gives something true; fails after `seconds`."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            found = probe()
        except Exception as error:  # the application may still be coming up
            found = None
            last_error = error
        else:
            last_error = None
        if found:
            return found
        if time.monotonic() > deadline:
            fail("timed out waiting for %s%s" % (what, " (%s)" % last_error if last_error else ""))
        time.sleep(0.2)


def expected_results(cli):
    """The command line's results for the same inputs, under the same locale."""
    join = lambda values: ",".join(str(v) for v in values)
    command = [cli, "--actors", join(ACTORS), "--use-cases", join(USE_CASES),
               "--environmental", join(ENVIRONMENTAL), "--technical", join(TECHNICAL), "--format", "json"]
    done = subprocess.run(command, capture_output=True, text=True, timeout=120, check=False)
    if done.returncode != 0:
        fail("%s exited with %d: %s" % (" ".join(command), done.returncode, done.stderr))
    return json.loads(done.stdout)


def spoken_result_name(result):
    """The window's spoken name of a result the command line names: "EFator F1" is
    "<its label>, EFator"; the PTNA panel's copies of TPNAA and TPNAUC say where they
    stand; a row's result is "Resultado de" the row."""
    field, name = result["field"], result["name"]
    if "label" in result:
        return result["label"] + ", " + name.split(" ")[0]
    if field in ("Edit9", "Edit10"):
        return name + " no PTNA"
    if name.startswith("Atores de peso"):
        return "Resultado de " + name
    if name.startswith("Casos de Uso da linha"):
        return "Resultado de Casos de Uso de peso " + name.rsplit(" ", 1)[1]
    return name


def walk(node, found):
    """Every object under `node`, depth first."""
    found.append(node)
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, found)


def find_application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def controls(app):
    """The window's spin fields, result fields and buttons by spoken name, once its
    27 inputs are on the bus; None before."""
    everything = []
    walk(app, everything)
    by_role = {}
    for node in everything:
        by_role.setdefault(node.getRoleName(), []).append(node)
    spins = by_role.get("spin button", [])
    if len(spins) < 27:
        return None
    return everything, by_role


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def main():
    if len(sys.argv) != 3:
        fail("usage: estimate_over_atspi.py WINDOW_PROGRAM CLI_PROGRAM")
    window_program, cli = sys.argv[1], sys.argv[2]
    for program in (window_program, cli):
        if not os.access(program, os.X_OK):
            fail(program + " is not an executable program")
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS") or not os.environ.get("DISPLAY"):
        fail("needs a D-Bus session and an X display: run it through tests/whole/atspi/run.sh")

    expected = expected_results(cli)
    # A slow application answers late; libatspi's own limits are under a second.
    Atspi.set_timeout(60000, 120000)

    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    window = subprocess.Popen([window_program], env=environment, stdin=subprocess.DEVNULL)
    try:
        run(window, expected)
    finally:
        if window.poll() is None:
            window.send_signal(signal.SIGTERM)
            try:
                window.wait(timeout=30)
            except subprocess.TimeoutExpired:
                window.kill()
                window.wait()


def run(window, expected):
    def alive_application():
        if window.poll() is not None:
            fail("the window exited at start with %d" % window.returncode)
        return find_application(window.pid)

    app = poll("the window's application on the accessibility bus", READY_SECONDS, alive_application)
    note("found the application: %s" % app.name)
    everything, by_role = poll("the window's 27 count and rating fields", READY_SECONDS, lambda: controls(app))
    spins = {node.name: node for node in by_role["spin button"]}
    if len(spins) != 27:
        fail("27 spin fields expected with names of their own, found %s" % sorted(spins))

    # Inputs in the estimate's order: the counts by name, the ratings in the order the
    # panels hold them (their names are the factors' labels).
    counts = ["Quantidade de Atores de peso %d" % w for w in (1, 2, 3)] + \
             ["Quantidade de Casos de Uso de peso %d" % w for w in (1, 2, 3)]
    ratings = [node.name for node in by_role["spin button"] if node.name not in counts]
    order = counts + ratings
    values = ACTORS + USE_CASES + ENVIRONMENTAL + TECHNICAL
    labels = [r["label"] for r in expected["results"] if "label" in r]
    if ratings != [label + ", Valor" for label in labels]:
        fail("the rating fields are not the factors in order: %s" % ratings)

    for name, value in zip(order, values):
        field = spins[name]
        face = field.queryValue()
        top = 1000 if name in counts else 5
        if (face.minimumValue, face.maximumValue) != (0, top):
            fail("%s: range %s to %s, expected 0 to %d" % (name, face.minimumValue, face.maximumValue, top))
        if name in BEYOND:
            face.currentValue, corrected = BEYOND[name]
            poll("%s corrected to %d" % (name, corrected), RESULT_SECONDS,
                 lambda: text_of(field) == str(corrected) and face.currentValue == corrected)
        face.currentValue = value
        poll("%s to show %d" % (name, value), RESULT_SECONDS,
             lambda: text_of(field) == str(value) and face.currentValue == value)
    note("set the 27 inputs through their Value interface")

    buttons = {node.name: node for node in by_role.get("push button", [])}
    results = {node.name: node for node in by_role.get("text", [])}
    wanted = {spoken_result_name(r): r["value"] for r in expected["results"]}
    if len(wanted) != 38 or set(wanted) - set(results):
        fail("result fields missing on the bus: %s" % sorted(set(wanted) - set(results)))

    for name in BUTTONS:
        if name not in buttons:
            fail("no button %r on the bus" % name)
        action = buttons[name].queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if "Press" not in names:
            fail("%s has no Press action: %s" % (name, names))
        action.doAction(names.index("Press"))
        # The press shows the button down a moment and clicks as it comes up; the
        # next one reads what this one computed.
        button = buttons[name]
        poll("%s to come up" % name, RESULT_SECONDS,
             lambda: not button.getState().contains(pyatspi.STATE_PRESSED))
    note("pressed the five Calcular through their Press action")

    def differences():
        return [(name, text_of(results[name]), value) for name, value in wanted.items()
                if text_of(results[name]) != value]

    deadline = time.monotonic() + RESULT_SECONDS
    wrong = differences()
    while wrong and time.monotonic() < deadline:
        time.sleep(0.2)
        wrong = differences()
    if wrong:
        fail("results read over the bus differ from the command line's:\n" +
             "\n".join("  %s: %r, expected %r" % item for item in wrong))
    note("read the 38 results back through the Text interface, each as the command line computes it")

    # What a screen reader reads of the decorations ("1          =", the factors'
    # weights; their "X" and "=" are painted by the panel): nothing. They are fillers without a name or a text, and no
    # object but the fields, which show numbers, reads as such a fragment.
    fragment = re.compile(r"^\s*-?[0-9]*([.,][0-9]+)?\s*[=X]?\s*$")
    silent = [node for node in everything if node.getRoleName() == "filler" and not node.name
              and "Text" not in pyatspi.listInterfaces(node)]
    if len(silent) < 6 + 21:
        fail("decorative texts: only %d silent fillers on the bus" % len(silent))
    noise = []
    for node in everything:
        if node.getRoleName() in ("spin button", "text"):
            continue
        said = [node.name]
        if "Text" in pyatspi.listInterfaces(node):
            said.append(text_of(node))
        noise += ["%s: %r" % (node.getRoleName(), text) for text in said if text and fragment.match(text)]
    if noise:
        fail("fragments a screen reader would read as noise:\n  " + "\n  ".join(noise))
    note("the decorative texts are silent fillers (%d of them), and nothing else reads as a fragment" % len(silent))
    print("1 passed, 0 failed", flush=True)


if __name__ == "__main__":
    main()
