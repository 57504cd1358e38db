#!/usr/bin/env python3
"""Writes the tests' pseudo-language: every source text of the given .ts files (the program's,
and Qt's own taken from a shipped .qm by lconvert) turned into a marked, longer form, so that a
window walk can tell a text that went through the translation from one that did not, and a
layout too tight for longer languages shows clipped. Accelerators, arguments and markup are
kept, so the pseudo texts behave as real translations do."""

import re
import sys
import xml.etree.ElementTree as ET

OPEN, CLOSE, PAD = "\u27e6", "\u27e7", "\u00b7"
ACCENTS = str.maketrans("aeiouyAEIOUY", "àéîöüÿÀÉÎÖÜŸ")
# kept as they stand: markup, entities, %1 %L1 %n arguments, {names}, an accelerator and its key
# key names stay as they are, as real translations mostly keep them
SKIPPED = {"QShortcut"}
KEEP = re.compile(r"<[^>]*>|&[a-zA-Z#0-9]+;|%L?\d+|%n|\{[^}]*\}|&&|&.", re.S)


def pseudo(text):
    if not text.strip():
        return text
    out, last = [], 0
    for m in KEEP.finditer(text):
        out.append(text[last:m.start()].translate(ACCENTS))
        out.append(m.group(0))
        last = m.end()
    out.append(text[last:].translate(ACCENTS))
    body = "".join(out)
    # about 40% longer, as German and French often are
    return OPEN + body + PAD * max(2, len(text) * 2 // 5) + CLOSE


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: pseudo-translate.py OUT.ts IN.ts...")
    root = ET.Element("TS", version="2.1", language="en")
    for path in sys.argv[2:]:
        for context in ET.parse(path).getroot().iter("context"):
            name = context.findtext("name") or ""
            if name in SKIPPED:
                continue
            out_context = ET.SubElement(root, "context")
            ET.SubElement(out_context, "name").text = name
            for message in context.iter("message"):
                source = message.findtext("source")
                if source is None:
                    continue
                out = ET.SubElement(out_context, "message")
                if message.get("numerus") == "yes":
                    out.set("numerus", "yes")
                ET.SubElement(out, "source").text = source
                comment = message.findtext("comment")
                if comment is not None:
                    ET.SubElement(out, "comment").text = comment
                translation = ET.SubElement(out, "translation")
                if message.get("numerus") == "yes":
                    for _ in range(2):
                        ET.SubElement(translation, "numerusform").text = pseudo(source)
                else:
                    translation.text = pseudo(source)
    ET.ElementTree(root).write(sys.argv[1], encoding="utf-8", xml_declaration=True)


main()
