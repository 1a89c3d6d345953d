#!/usr/bin/env python3
"""Compiles a translation source (.ts) into the binary catalogue that
QTranslator loads (.qm), for the one language this program ships: English,
whose plural rule is "one form for 1, the other for every other count".

The build runs it because the toolkit's own compiler is not part of the
build's dependencies. It writes what QTranslator reads: the magic, the hash
table of source texts, the messages and the plural rule.

Usage: ts2qm.py INPUT.ts OUTPUT.qm"""

import struct
import sys
import xml.etree.ElementTree as ElementTree

MAGIC = bytes([0x3C, 0xB8, 0x64, 0x18, 0xCA, 0xEF, 0x9C, 0x95, 0xCD, 0x21, 0x1C, 0xBF, 0x60, 0xA1, 0xBD, 0xDD])

# Section tags of the file.
SECTION_HASHES = 0x42
SECTION_MESSAGES = 0x69
SECTION_NUMERUS_RULES = 0x88
SECTION_LANGUAGE = 0xA7

# Field tags of a message.
TAG_END = 1
TAG_TRANSLATION = 3
TAG_SOURCE_TEXT = 6
TAG_CONTEXT = 7

# n == 1 picks the first form, anything else the second.
RULE_EQUALS = 0x01
ENGLISH_RULES = bytes([RULE_EQUALS, 1])


def elf_hash(data):
    h = 0
    for byte in data:
        h = ((h << 4) + byte) & 0xFFFFFFFF
        g = h & 0xF0000000
        if g:
            h ^= g >> 24
        h &= ~g & 0xFFFFFFFF
    return h or 1


def field(tag, payload):
    return bytes([tag]) + struct.pack(">I", len(payload)) + payload


def read_messages(path):
    root = ElementTree.parse(path).getroot()
    language = root.get("language", "")
    if language.split("_")[0] != "en":
        raise SystemExit(f"{path}: only English plural rules are supported, not '{language}'")
    messages = []
    for context in root.iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            source = message.findtext("source", "")
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            forms = [form.text or "" for form in translation.iter("numerusform")]
            if message.get("numerus") == "yes":
                if len(forms) != 2:
                    raise SystemExit(f"{path}: '{source}' needs two plural forms")
            else:
                forms = [translation.text or ""]
            messages.append((name, source, forms))
    return messages


def compile_qm(messages):
    body = bytearray()
    hashes = []
    for context, source, forms in messages:
        source_bytes = source.encode("utf-8")
        hashes.append((elf_hash(source_bytes), len(body)))
        for form in forms:
            body += field(TAG_TRANSLATION, form.encode("utf-16-be"))
        body += field(TAG_SOURCE_TEXT, source_bytes)
        body += field(TAG_CONTEXT, context.encode("utf-8"))
        body += bytes([TAG_END])
    table = b"".join(struct.pack(">II", h, offset) for h, offset in sorted(hashes))
    out = bytearray(MAGIC)
    out += field(SECTION_HASHES, table)
    out += field(SECTION_MESSAGES, bytes(body))
    out += field(SECTION_NUMERUS_RULES, ENGLISH_RULES)
    out += field(SECTION_LANGUAGE, b"en")
    return bytes(out)


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    data = compile_qm(read_messages(sys.argv[1]))
    with open(sys.argv[2], "wb") as out:
        out.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
