# SPDX-License-Identifier: MIT
# Copyright 2026 The Kelmory developers
"""Writes the game's translations for the page, from the same .ts files the desktop builds.

Each translations/kelmory_<language>.ts becomes one entry of a script that the page loads
before its own: for each language, each context, each English source its translation. Only
finished translations are taken: where a text has none, the page shows the English, as Qt
does on the desktop. Standard library only.

    python3 PageTexts.py OUT.js kelmory_de.ts ...
"""

import json
import os
import re
import sys
import xml.etree.ElementTree as ElementTree


def text_of(element):
    """The text of a <source> or <translation>, with Qt's <byte value="xd"/> for the bytes
    that XML cannot hold as they are (the carriage returns of CR LF)."""
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            value = child.get("value", "")
            parts.append(chr(int(value[1:], 16) if value.startswith("x") else int(value)))
        parts.append(child.tail or "")
    return "".join(parts)


def read_translations(path):
    """{context: {source: translation}} of one .ts file, finished translations only."""
    contexts = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        texts = contexts.setdefault(name, {})
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete",
                                                                     "vanished"):
                continue
            text = text_of(translation)
            if text:
                texts[text_of(message.find("source"))] = text
    return {name: texts for name, texts in contexts.items() if texts}


def language_of(path):
    match = re.fullmatch(r"kelmory_([A-Za-z]+(?:_[A-Za-z]+)?)\.ts", os.path.basename(path))
    if not match:
        raise ValueError(path + ": not named kelmory_<language>.ts")
    return match.group(1).replace("_", "-").lower()


def main(arguments):
    if len(arguments) < 2:
        print("usage: PageTexts.py OUT.js FILE.ts ...", file=sys.stderr)
        return 2
    languages = {language_of(path): read_translations(path) for path in arguments[1:]}
    script = ("// Generated from translations/*.ts when the page is built.\n"
              "self.kelmoryTranslations = " +
              json.dumps(languages, ensure_ascii=False, sort_keys=True, indent=1) + ";\n")
    with open(arguments[0], "w", encoding="utf-8") as out:
        out.write(script)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
