#!/usr/bin/env python3
"""Lists the includes by which a file reaches past a subsystem's face into its inside.

A subsystem folder under src/ with a face.h is called by the others through that face; its
inside (<folder>/<folder>.h, fill-in's fillin/fill_in.h) and its other private headers are
for its own files and its own tests. How this script counts:

- The files checked are those under src/ and bench/, and under tests/ those outside
  tests/<folder>/, which are the folder's own tests (tests/support and the other test
  folders are outside).
- A header of a faced folder that a file outside includes is public when it is face.h,
  a control group (*_controls.h), its named elements (*_elements.h), its menu entries
  (menu_entries.h), or listed in the folder's own src/<folder>/public_headers.txt (a
  header a line, `#` starts a comment; the windows its face names by reference, small
  value and rules headers); every other header of the folder found under src/<folder>/
  is private, and so is its inside even when listed. Includes that resolve to a test
  helper (tests/<folder>/...) are not the folder's headers and are not counted.

Each offending include is printed as `file:line: include`, and the run fails. The
includes still allowed for now are listed in scripts/face_include_exceptions.txt
(`file: header` a line, `#` starts a comment); a listed include that is no longer there
fails the run too, so that list only shrinks.

  face_includes.py [--root DIR] [--exceptions FILE]
"""
import argparse
import pathlib
import re
import sys

from kept_list import read_entries

INSIDE = {"fillin": "fill_in.h"}  # the inside's name where it is not <folder>.h
PUBLIC_PATTERNS = [re.compile(p) for p in (
    r"face\.h$", r"_controls\.h$", r"_elements\.h$", r"menu_entries\.h$")]
PUBLIC_LIST = "public_headers.txt"  # in each faced folder
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/([A-Za-z0-9_/]+\.h)"')


def faced_folders(src):
    return sorted(p.parent.name for p in src.glob("*/face.h"))


def listed_public(src, folders):
    """Each faced folder's own list of the headers other folders may include."""
    return {folder: set(read_entries(src / folder / PUBLIC_LIST)) for folder in folders}


def is_public(folder, header, listed):
    if header == INSIDE.get(folder, folder + ".h"):
        return False
    return any(p.search(header) for p in PUBLIC_PATTERNS) or header in listed[folder]


def checked_files(root):
    """Each checked file with the folder it belongs to (None for bench/)."""
    for top in ("src", "bench", "tests"):
        for path in sorted((root / top).rglob("*")):
            if path.suffix in (".h", ".cpp") and path.is_file():
                parts = path.relative_to(root).parts
                yield path, parts[1] if top != "bench" and len(parts) > 2 else None


def offences(root):
    src = root / "src"
    faced = set(faced_folders(src))
    listed = listed_public(src, faced)
    found = []
    for path, own in checked_files(root):
        for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            include = INCLUDE.match(line)
            if not include:
                continue
            folder, header = include.groups()
            if folder not in faced or folder == own or not (src / folder / header).is_file():
                continue
            if not is_public(folder, header, listed):
                found.append((path.relative_to(root).as_posix(), number, f"{folder}/{header}"))
    return faced, found


def read_exceptions(path):
    return [tuple(s.strip() for s in entry.split(":", 1)) for entry in read_entries(path)]


def main():
    here = pathlib.Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=str(here.parent), help="the tree holding src/, bench/ and tests/")
    parser.add_argument("--exceptions", default=str(here / "face_include_exceptions.txt"))
    args = parser.parse_args()
    root = pathlib.Path(args.root)
    exceptions = pathlib.Path(args.exceptions)
    listed = read_exceptions(exceptions)
    faced, found = offences(root)
    failed = False
    for file, number, header in found:
        if (file, header) not in listed:
            print(f"{file}:{number}: {header}")
            failed = True
    if failed:
        print(f"(a header that other folders may include is listed in src/<folder>/{PUBLIC_LIST}, "
              "never its inside)")
    for file, header in listed:
        if not any(f == file and h == header for f, _, h in found):
            print(f"{file}: {header} is no longer included past the face: remove it from {exceptions.name}")
            failed = True
    print(f"{len(faced)} subsystems with a face, {len(found)} includes past a face, "
          f"{len(listed)} listed as exceptions")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
