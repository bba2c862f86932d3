#!/usr/bin/env python3
"""Writes the translations of the .ts files given as C++ tables, for the command line, which
looks texts up without Qt: velmora_<language>.ts becomes the table of <language>, its entries
sorted by their source text's bytes."""
import pathlib
import sys
import xml.etree.ElementTree as ET


def literal(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n")
    return '"' + escaped.replace("\t", "\\t") + '"'


def main():
    output = pathlib.Path(sys.argv[1])
    tables = []
    for ts in sorted(sys.argv[2:]):
        language = pathlib.Path(ts).stem.removeprefix("velmora_")
        pairs = []
        for message in ET.parse(ts).iter("message"):
            translation = message.find("translation")
            if translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            pairs.append((message.findtext("source"), translation.text or ""))
        pairs.sort(key=lambda pair: pair[0].encode())
        tables.append((language, pairs))
    lines = ["// Made from translations/velmora_*.ts by texts_table.py at build time.",
             '#include "command_texts.h"', "", "namespace {", ""]
    for language, pairs in tables:
        lines.append(f"constexpr TextPair k_{language}[] = {{")
        lines += [f"    {{ {literal(source)}, {literal(text)} }}," for source, text in pairs]
        lines += ["};", ""]
    lines += ["} // namespace", "", "const TextTable kTextTables[] = {"]
    lines += [f'    {{ "{language}", k_{language} }},' for language, _ in tables]
    lines += ["};", "", "const std::span<const TextTable> kLanguageTables = kTextTables;", ""]
    output.write_text("\n".join(lines), encoding="utf-8")


if __name__ == "__main__":
    main()
