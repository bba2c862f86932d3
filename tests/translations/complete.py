#!/usr/bin/env python3
"""Every translation is complete: lupdate, run over the sources into copies of the .ts files,
finds no text without a finished translation and none that is no longer used; each translation
keeps its text's %1, %2 ... and its access key (&)."""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

LUPDATE = "/usr/lib/qt6/bin/lupdate"
SOURCE_FOLDERS = ["about", "app", "cli", "controls", "dialog", "engine", "framework", "res",
                  "store", "translations"]


def problems_in(ts_file):
    found = []
    for message in ET.parse(ts_file).iter("message"):
        source = message.findtext("source")
        translation = message.find("translation")
        kind = translation.get("type")
        text = translation.text or ""
        if kind in ("vanished", "obsolete"):
            found.append(f"no longer used: {source!r}")
        elif kind == "unfinished" or not text:
            found.append(f"not translated: {source!r}")
        elif sorted(set(re.findall(r"%\d+", source))) != sorted(set(re.findall(r"%\d+", text))):
            found.append(f"other placeholders: {source!r} -> {text!r}")
        elif ("&" in source.replace("&&", "")) != ("&" in text.replace("&&", "")):
            found.append(f"access key kept or added: {source!r} -> {text!r}")
    return found


def main():
    root = pathlib.Path(sys.argv[1])
    ts_files = sorted((root / "translations").glob("velmora_*.ts"))
    if not ts_files:
        print("no translations found")
        return 1
    failed = False
    with tempfile.TemporaryDirectory() as temporary:
        copies = [shutil.copy(ts, temporary) for ts in ts_files]
        subprocess.run([LUPDATE, "-silent", "-locations", "none",
                        "-tr-function-alias", "QT_TRANSLATE_NOOP+=TRANSLATABLE",
                        *SOURCE_FOLDERS, "-ts", *copies], cwd=root, check=True)
        for copy in copies:
            for problem in problems_in(copy):
                print(f"{pathlib.Path(copy).name}: {problem}")
                failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
