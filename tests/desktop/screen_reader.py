"""What a screen reader finds in Velmora's main window through AT-SPI, as Orca asks for it.

Usage: screen_reader.py ROLE [NAME=STATE ...]
Waits until every NAME of that ROLE (e.g. "radio button") is there with STATE ("checked" or
"unchecked"), then prints every control of the role with its state, one a line; exits 1 when the
window does not get there within a minute, which only guards against a hang.
"""
import sys
import time

import pyatspi


def controls(role):
    """(name, state) of every control of the role in the program's windows."""
    found = []
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or "velmora" not in (app.name or "").lower():
            continue
        stack = list(app)
        while stack:
            node = stack.pop()
            if node is None:
                continue
            if node.getRoleName() == role:
                checked = node.getState().contains(pyatspi.STATE_CHECKED)
                found.append((node.name, "checked" if checked else "unchecked"))
            stack.extend(node)
    return sorted(found)


def main():
    role = sys.argv[1]
    wanted = dict(argument.split("=", 1) for argument in sys.argv[2:])
    deadline = time.monotonic() + 60
    while True:
        found = controls(role)
        if all((name, state) in found for name, state in wanted.items()) and found:
            break
        if time.monotonic() > deadline:
            break
        time.sleep(0.1)
    for name, state in found:
        print(f"{name}={state}")
    return 0 if found and all((n, s) in found for n, s in wanted.items()) else 1


if __name__ == "__main__":
    sys.exit(main())
