#!/usr/bin/env python3
"""Lists the rows of the window's design that place a named element by its bare number.

The elements of the window's shared arrays (Label1, Picture7, ...) are named, folder by
folder, in the elements headers (src/<folder>/*_elements.h): `static constexpr int`
constants, each declaration ending in a comment that says whose elements they are
(`// Label1`, `// Picture7: ...`) or read through an accessor (`return Label1[kName];`).
A row of the design (an initialiser of a `Designed kName[] = {...}` table under src/)
writes such an element, as the control it places or as its container, by that name. The
run prints, and fails on:

- a row's array and number that an elements header names, as
  `file:line: Label1 68 is practice::PracticeElements::kOrderSlotMarker`;
- a row's name of another array's element, or a name that no elements header declares
  (the row would place a control other than the one it says);
- a declaration in an elements header that does not say its array, since the check
  cannot know what it names.

  design_row_names.py [--root DIR]
"""
import argparse
import pathlib
import re
import sys

COMMENT_OR_STRING = re.compile(r'"(?:\\.|[^"\\\n])*"|//[^\n]*|/\*.*?\*/', re.S)
DECLARATION = re.compile(r"static\s+constexpr\s+int\s+([^;]*);")
CONSTANT = re.compile(r"(k\w+)\s*(?:\[\s*\d*\s*\])?\s*=\s*(\{[^}]*\}|-?\d+)")
ARRAY_COMMENT = re.compile(r"^\s*//\s*(\w+)\s*(?::|$)")
ACCESSOR = re.compile(r"return\s+(\w+)\s*\[\s*(k\w+)\s*\]")
NAMESPACE = re.compile(r"^namespace\s+(\w+)", re.M)
CLASS = re.compile(r"^class\s+(\w+)", re.M)
TABLE = re.compile(r"\bDesigned\s+k\w+\s*\[\s*\]\s*=\s*\{")
NUMBER = re.compile(r"-?\d+")
# A constant as a row writes it, qualified at least by its class: the class and the
# constant (with an array constant's subscript) are the key.
NAMED = re.compile(r"(?:\w+::)*(\w+::k\w+(?:\[\d+\])?)")


def blank_comments(text):
    """The text with its comments blanked out, string literals kept, offsets unchanged."""
    def blank(match):
        piece = match.group(0)
        return piece if piece.startswith('"') else re.sub(r"[^\n]", " ", piece)
    return COMMENT_OR_STRING.sub(blank, text)


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def key_of(field):
    """The `Class::kName` (or `Class::kName[i]`) a row's field names, or None."""
    match = NAMED.fullmatch(re.sub(r"\s+", "", field))
    return match.group(1) if match else None


class Elements:
    """What the elements headers name: (array, number) -> the names of that element, and
    each name's key -> (its full name, array, number)."""

    def __init__(self):
        self.by_element = {}
        self.by_key = {}
        self.unsaid = []  # (file, line, constant) whose array neither comment nor accessor tells

    def add(self, array, number, namespace, key):
        name = f"{namespace}::{key}"
        self.by_element.setdefault((array, number), []).append(name)
        self.by_key[key] = (name, array, number)


def read_elements(root, src):
    elements = Elements()
    for path in sorted(src.rglob("*_elements.h")):
        text = path.read_text(encoding="utf-8")
        clean = blank_comments(text)
        namespace, owner = NAMESPACE.search(clean), CLASS.search(clean)
        if not namespace or not owner:
            continue
        accessed = {name: array for array, name in ACCESSOR.findall(clean)}
        file = path.relative_to(root).as_posix()
        for declaration in DECLARATION.finditer(clean):
            rest_of_line = text[declaration.end():].split("\n", 1)[0]
            comment = ARRAY_COMMENT.match(rest_of_line)
            constants = CONSTANT.findall(declaration.group(1))
            arrays = {accessed[name] for name, _ in constants if name in accessed}
            array = comment.group(1) if comment else (arrays.pop() if len(arrays) == 1 else None)
            for name, value in constants:
                key = f"{owner.group(1)}::{name}"
                if array is None:
                    elements.unsaid.append((file, line_of(text, declaration.start()), name))
                elif value.startswith("{"):
                    for i, number in enumerate(NUMBER.findall(value)):
                        elements.add(array, int(number), namespace.group(1), f"{key}[{i}]")
                else:
                    elements.add(array, int(value), namespace.group(1), key)
    return elements


def split_fields(row):
    """The top-level, comma-separated fields of a row's braces' inside."""
    fields, depth, start = [], 0, 0
    for i, c in enumerate(row):
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == "," and depth == 0:
            fields.append(row[start:i].strip())
            start = i + 1
    fields.append(row[start:].strip())
    return fields


def design_rows(clean):
    """Each row of each design table in a file's text without comments, as (offset, fields)."""
    for table in TABLE.finditer(clean):
        depth, start = 0, None
        for i in range(table.end(), len(clean)):
            c = clean[i]
            if c == "{":
                depth += 1
                if depth == 1:
                    start = i + 1
            elif c == "}":
                if depth == 0:
                    break
                depth -= 1
                if depth == 0:
                    yield start, split_fields(clean[start:i])


def placed_elements(fields):
    """The (array, element field) pairs of a row: the control it places and its container."""
    for name, index in ((0, 1), (2, 3)):
        if index < len(fields) and fields[name].startswith('"') and fields[name].endswith('"'):
            yield fields[name].strip('"'), fields[index]


def fault(elements, array, field):
    """What is wrong with a row's element field for that array, or None."""
    if NUMBER.fullmatch(field):
        names = elements.by_element.get((array, int(field)))
        return f"{array} {field} is {' or '.join(names)}" if names else None
    key = key_of(field)
    if key is None:
        return None
    if key not in elements.by_key:
        return f"{array} {field} is named in no elements header"
    _, owner, number = elements.by_key[key]
    return f"{array} {field} names an element of {owner} ({number})" if owner != array else None


def offences(root):
    """The faults found, the design rows and those of them with a fault."""
    src = root / "src"
    elements = read_elements(root, src)
    found = [f"{file}:{line}: {name}: say whose elements it names, ending its declaration with "
             f"a comment such as // Label1" for file, line, name in elements.unsaid]
    rows = faulty = 0
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        file = path.relative_to(root).as_posix()
        for offset, fields in design_rows(blank_comments(text)):
            rows += 1
            faults = [f for f in (fault(elements, a, i) for a, i in placed_elements(fields)) if f]
            faulty += bool(faults)
            found += [f"{file}:{line_of(text, offset)}: {f}" for f in faults]
    return found, rows, faulty


def main():
    here = pathlib.Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=str(here.parent), help="the tree holding src/")
    args = parser.parse_args()
    found, rows, faulty = offences(pathlib.Path(args.root))
    for offence in found:
        print(offence)
    print(f"{rows} design rows, {faulty} of them placing an element by number or by a wrong name")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
