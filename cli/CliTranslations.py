#!/usr/bin/env python3
"""The command line's translations: from Qt Linguist's .ts files to a C++ table.

The texts to translate are the string literals marked in the command line's
sources, Msg("...") and CLI_TEXT("..."), each in the context of its file
("cli/LunarCommand"). Two modes:

  generate --ts FILE.ts... --output TABLE.cpp SOURCE...
      checks that every marked text has a finished translation in every .ts
      file, with the same %1..%9 as its source, and that no .ts file keeps a
      text the sources no longer have unless it is marked vanished; then
      writes the table CliText.h declares. Any fault fails the build, named
      file by file.

  update --ts FILE.ts... SOURCE...
      brings the .ts files up to the sources for a translator: a new text is
      added unfinished, a text gone from the sources is marked vanished, and
      every translation already made is kept. Then edit them in Linguist or
      any editor and build.

Only the standard library: no toolkit is needed to build the command line.
"""

import argparse
import os
import re
import sys
import xml.etree.ElementTree as ET

MARK = re.compile(r'\b(?:Msg|CLI_TEXT)\(\s*((?:"(?:[^"\\\n]|\\.)*"\s*)+)')
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
ESCAPES = {"n": "\n", "t": "\t", "r": "\r", '"': '"', "\\": "\\", "'": "'", "?": "?"}
PLACEHOLDER = re.compile(r"%[1-9]")
LANGUAGES = {"zh_TW": "Traditional", "zh_CN": "Simplified"}


def unescape(literal):
    text, i = [], 0
    while i < len(literal):
        c = literal[i]
        if c != "\\":
            text.append(c)
            i += 1
            continue
        e = literal[i + 1]
        if e not in ESCAPES:
            raise ValueError("escape \\%s in a marked text: write the character itself" % e)
        text.append(ESCAPES[e])
        i += 2
    return "".join(text)


def without_comments(code):
    """The code with its comments blanked (their lines kept), its literals whole."""
    out, i, n = [], 0, len(code)
    while i < n:
        c = code[i]
        if c == '"' or c == "'":
            j = i + 1
            while j < n and code[j] != c:
                j += 2 if code[j] == "\\" else 1
            out.append(code[i:j + 1])
            i = j + 1
        elif code.startswith("//", i):
            j = code.find("\n", i)
            i = n if j < 0 else j
        elif code.startswith("/*", i):
            j = code.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * code.count("\n", i, j))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def context_of(path):
    return "cli/" + os.path.splitext(os.path.basename(path))[0]


def marked_texts(sources):
    """[(context, source, path:line)] in the order of the sources."""
    texts = []
    for path in sorted(sources):
        with open(path, encoding="utf-8") as f:
            code = without_comments(f.read())
        for m in MARK.finditer(code):
            line = code.count("\n", 0, m.start()) + 1
            try:
                source = "".join(unescape(l) for l in LITERAL.findall(m.group(1)))
            except ValueError as e:
                raise SystemExit("%s:%d: %s" % (path, line, e))
            texts.append((context_of(path), source, "%s:%d" % (path, line)))
    return texts


def read_ts(path):
    tree = ET.parse(path)
    root = tree.getroot()
    language = root.get("language")
    if language not in LANGUAGES:
        raise SystemExit("%s: language %r is none of %s" % (path, language, ", ".join(LANGUAGES)))
    return tree, language


def messages(root):
    for context in root.findall("context"):
        name = context.findtext("name")
        for message in context.findall("message"):
            yield name, message


def check(ts_files, texts):
    """Faults of the .ts files against the marked texts, and the table {source: {language: text}}."""
    faults, table = [], {}
    wanted = {(c, s) for c, s, _ in texts}
    where = {(c, s): w for c, s, w in texts}
    for path in ts_files:
        tree, language = read_ts(path)
        found = {}
        for context, message in messages(tree.getroot()):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in ("vanished", "obsolete"):
                continue
            if (context, source) not in wanted:
                faults.append("%s: %s: %r is in no source any more (mark it vanished or remove it)"
                              % (path, context, source))
                continue
            found[(context, source)] = (kind, translation.text or "")
        for key in sorted(wanted, key=lambda k: (k[0], k[1])):
            context, source = key
            label = "%s: %s: %r (%s)" % (path, context, source, where[key])
            if key not in found:
                faults.append(label + " is missing")
                continue
            kind, text = found[key]
            if kind == "unfinished" or not text:
                faults.append(label + " is unfinished")
                continue
            if sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(source)):
                faults.append(label + " has other placeholders: %r" % text)
                continue
            entry = table.setdefault(source, {})
            if entry.get(language, text) != text:
                faults.append(label + " is translated two ways: %r and %r" % (entry[language], text))
            entry[language] = text
    return faults, table


def cpp_literal(text):
    out = []
    for c in text:
        if c == "\\":
            out.append("\\\\")
        elif c == '"':
            out.append('\\"')
        elif c == "\n":
            out.append("\\n")
        elif ord(c) < 0x20:
            out.append("\\%03o" % ord(c))
        else:
            out.append(c)
    return '"' + "".join(out) + '"'


def generate(args):
    texts = marked_texts(args.sources)
    faults, table = check(args.ts, texts)
    if faults:
        sys.stderr.write("".join("yuelin-cli translations: %s\n" % f for f in faults))
        sys.stderr.write("(python3 cli/CliTranslations.py update adds what is missing; then translate it)\n")
        return 1
    rows = sorted(table.items(), key=lambda item: item[0].encode("utf-8"))
    lines = [
        "// Generated by cli/CliTranslations.py from translations/yuelin-cli_*.ts; do not edit.",
        '#include "cli/CliText.h"',
        "",
        "const TCliTranslation CliTranslations[] = {",
    ]
    for source, by in rows:
        lines.append("    {%s,\n     %s,\n     %s}," % (cpp_literal(source), cpp_literal(by["zh_TW"]),
                                                      cpp_literal(by["zh_CN"])))
    lines += ["};", "", "const std::size_t CliTranslationCount = %d;" % len(rows), ""]
    text = "\n".join(lines)
    old = None
    if os.path.exists(args.output):
        with open(args.output, encoding="utf-8") as f:
            old = f.read()
    if old != text:
        with open(args.output, "w", encoding="utf-8") as f:
            f.write(text)
    return 0


def indent(element, level=0):
    pad = "\n" + "    " * level
    if len(element):
        if not (element.text or "").strip():
            element.text = pad + "    "
        for child in element:
            indent(child, level + 1)
        if not (child.tail or "").strip():
            child.tail = pad
    if level and not (element.tail or "").strip():
        element.tail = pad


def update(args):
    texts = marked_texts(args.sources)
    for path in args.ts:
        tree, language = read_ts(path)
        root = tree.getroot()
        known = {}
        for context, message in messages(root):
            known[(context, message.findtext("source") or "")] = message.find("translation")
        new_root = ET.Element("TS", {"version": "2.1", "language": language, "sourcelanguage": "en"})
        contexts = {}
        seen = set()
        for context, source, _ in texts:
            if (context, source) in seen:
                continue
            seen.add((context, source))
            if context not in contexts:
                contexts[context] = ET.SubElement(new_root, "context")
                ET.SubElement(contexts[context], "name").text = context
            message = ET.SubElement(contexts[context], "message")
            ET.SubElement(message, "source").text = source
            old = known.get((context, source))
            translation = ET.SubElement(message, "translation")
            if old is not None and old.text and old.get("type") not in ("vanished", "obsolete"):
                translation.text = old.text
                if old.get("type"):
                    translation.set("type", old.get("type"))
            elif old is not None and old.text:
                translation.text = old.text
                translation.set("type", "unfinished")
            else:
                translation.set("type", "unfinished")
        for (context, source), old in known.items():
            if (context, source) in seen or old is None or not old.text:
                continue
            if context not in contexts:
                contexts[context] = ET.SubElement(new_root, "context")
                ET.SubElement(contexts[context], "name").text = context
            message = ET.SubElement(contexts[context], "message")
            ET.SubElement(message, "source").text = source
            translation = ET.SubElement(message, "translation", {"type": "vanished"})
            translation.text = old.text
        indent(new_root)
        with open(path, "w", encoding="utf-8") as f:
            f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
            f.write(ET.tostring(new_root, encoding="unicode"))
            f.write("\n")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("mode", choices=["generate", "update"])
    parser.add_argument("--ts", nargs="+", required=True)
    parser.add_argument("--output")
    parser.add_argument("sources", nargs="+")
    args = parser.parse_args()
    if args.mode == "generate":
        if not args.output:
            parser.error("generate needs --output")
        return generate(args)
    return update(args)


if __name__ == "__main__":
    sys.exit(main())
