#!/usr/bin/env python3
"""Points every use of a main-window control at the group that now holds it.

The controls of the main window live in groups, and each subsystem's named elements of the
shared arrays in its elements (the roster src/app/control_groups.def names both, and
src/app/main_controls.cpp includes their headers), reached from the window as
`m.<group>.<control>`, their constants as `<namespace>::<Class>::kName`. This script compiles
every file of the build with clang in syntax-only mode, reads where a name is no longer found
on the main window ("no member named 'X' in 'app::MainForm'", or a bare "undeclared
identifier 'X'" inside the window's own members), points it at its group, and includes the
group's header in each file it touched. It repeats until the compiler finds no such use left.

Usage: scripts/split_controls.py [--build build] [--jobs 4] [--dry-run]
Run it from the top of the tree, on a configured build (compile_commands.json).
"""
import argparse
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SRC = os.path.join(ROOT, "src")
ROSTER = os.path.join(ROOT, "src", "app", "control_groups.def")
MAKER = os.path.join(ROOT, "src", "app", "main_controls.cpp")
CONSTANT = re.compile(r"\b(k[A-Z]\w*)\s*(?:\[\d*\])?\s*=")


def control_map():
    """name -> (group member, header, qualified group class, is a constant), from the roster
    and the headers that main_controls.cpp includes."""
    member_of = {ns + "::" + cls: member
                 for ns, cls, member in re.findall(r"^TAVRILO_GROUP\((\w+), (\w+), (\w+)\)$",
                                                   open(ROSTER, encoding="utf-8").read(), re.M)}
    names = {}
    maker = open(MAKER, encoding="utf-8").read()
    for header in sorted(re.findall(r'^#include "([^"]+)"', maker, re.M)):
        if header in ("app/main_controls.h", "app/shared_arrays.h", "app/control_groups.def"):
            continue
        text = open(os.path.join(SRC, header), encoding="utf-8").read()
        ns = re.search(r"^namespace (\w+) \{", text, re.M).group(1)
        cls = ns + "::" + re.search(r"^(?:class|struct) (\w+)\b[^{;\n]*\{", text, re.M).group(1)
        found = re.findall(r"^    ui::\w+& (\w+) =", text, re.M)
        found += re.findall(r"^    ui::ControlArray<[\w:]+> (\w+)\{", text, re.M)
        found += re.findall(r"^    [\w:<>*&, ]+ (\w+)\(\) const", text, re.M)
        for n in found:
            names[n] = (member_of[cls], header, cls, False)
        for statement in re.findall(r"^    static constexpr [^;]*;", text, re.M | re.S):
            for n in CONSTANT.findall(re.sub(r"\{[^}]*\}", "", statement)):
                names[n] = (member_of[cls], header, cls, True)
    return names


ERROR = re.compile(r"^(.*?):(\d+):(\d+): error: (?:no member named '(\w+)' in '(?:const )?app::Main(?:Form|Controls)'"
                   r"|use of undeclared identifier '(\w+)')")


def syntax_errors(entry):
    args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    out, skip = ["clang++"], False
    for a in args[1:]:
        if skip:
            skip = False
            continue
        if a == "-o":
            skip = True
            continue
        if a == "-c":
            continue
        out.append(a)
    out += ["-fsyntax-only", "-ferror-limit=0", "-fno-color-diagnostics", "-w"]
    p = subprocess.run(out, cwd=entry["directory"], capture_output=True, text=True)
    return entry["file"], p.stderr


def find_uses(entries, names, jobs):
    """The uses to rewrite, the count of other errors, and the files that had other errors."""
    uses, other, failing = set(), 0, set()
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for done, (tu, err) in enumerate(pool.map(syntax_errors, entries), 1):
            if done % 50 == 0 or done == len(entries):
                print("  %d/%d compiled" % (done, len(entries)), flush=True)
            for line in err.splitlines():
                m = ERROR.match(line)
                if not m:
                    if ": error: " in line:
                        other += 1
                        failing.add(tu)
                    continue
                name = m.group(4) or m.group(5)
                if name not in names:
                    other += 1
                    failing.add(tu)
                    continue
                path = os.path.realpath(os.path.join(os.path.dirname(tu), m.group(1))) if not os.path.isabs(m.group(1)) else os.path.realpath(m.group(1))
                uses.add((path, int(m.group(2)), int(m.group(3)), name, bool(m.group(5))))
    return uses, other, failing


QUALIFIER = re.compile(rb"(?:\b\w+::)+$")
OBJECT = re.compile(rb"(?:\b[A-Za-z_]\w*(?:\.|->))+$")


def add_includes(text, headers):
    lines = text.split("\n")
    quoted = [i for i, l in enumerate(lines) if l.startswith('#include "')]
    wanted = [h for h in headers if '#include "%s"' % h not in text]
    if not wanted:
        return text
    if not quoted:
        at = next((i + 1 for i, l in enumerate(lines) if l.startswith("#pragma once")), 0)
        lines[at:at] = ['#include "%s"' % h for h in sorted(wanted)]
        return "\n".join(lines)
    # The last block of quoted includes; a file's own header opens a block of its own.
    end = quoted[-1]
    start = end
    while start - 1 >= 0 and lines[start - 1].startswith('#include "'):
        start -= 1
    block = lines[start:end + 1]
    was_sorted = block == sorted(block)
    block += ['#include "%s"' % h for h in wanted]
    if was_sorted:
        block = sorted(block)
    lines[start:end + 1] = block
    return "\n".join(lines)


def rewrite(uses, names, dry_run):
    by_file = {}
    for path, line, col, name, bare in uses:
        by_file.setdefault(path, set()).add((line, col, name, bare))
    changed = 0
    for path, spots in sorted(by_file.items()):
        if not path.startswith(ROOT + os.sep):
            continue
        data = open(path, "rb").read().split(b"\n")
        groups = set()
        # Right to left on a line, so that the columns still hold.
        for line, col, name, bare in sorted(spots, key=lambda s: (s[0], -s[1])):
            row = data[line - 1]
            at = col - 1
            if row[at:at + len(name)] != name.encode():
                # Where clang offers a namesake ("did you mean"), it points at the qualifier.
                spelled = re.compile(rb"(?:\w+::)+" + name.encode() + rb"\b").match(row, at)
                if spelled:
                    at = spelled.end() - len(name)
            if row[at:at + len(name)] != name.encode():
                print("%s:%d:%d: '%s' not found there, left alone" % (path, line, col, name), file=sys.stderr)
                continue
            member, header, cls, constant = names[name]
            qualified = QUALIFIER.search(row[:at])
            through = OBJECT.search(row[:at])
            if qualified:
                # MainControls::kX, or a member pointer (&app::MainControls::X): it names the
                # group's class instead.
                data[line - 1] = row[:qualified.start()] + (cls + "::").encode() + row[at:]
            elif constant:
                # A constant is the class's, whichever object named it (m.kX).
                cut = through.start() if through else at
                data[line - 1] = row[:cut] + (cls + "::").encode() + row[at:]
            else:
                data[line - 1] = row[:at] + (member + ".").encode() + row[at:]
            groups.add(header)
            changed += 1
        text = b"\n".join(data).decode("utf-8")
        own = "app/controls/" + os.path.basename(path)
        text = add_includes(text, sorted(h for h in groups if h != own))
        if not dry_run:
            open(path, "w", encoding="utf-8", newline="").write(text)
    return changed


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--build", default="build")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--dry-run", action="store_true")
    ap.add_argument("--passes", type=int, default=4)
    ap.add_argument("--only", nargs="*", help="compile only these files (paths from the top)")
    a = ap.parse_args()
    names = control_map()
    entries = json.load(open(os.path.join(ROOT, a.build, "compile_commands.json")))
    entries = [e for e in entries if os.path.realpath(e["file"]).startswith(ROOT + os.sep)
               and e["file"].endswith((".cpp", ".cc", ".cxx"))]
    if a.only:
        wanted = {os.path.realpath(os.path.join(ROOT, f)) for f in a.only}
        entries = [e for e in entries if os.path.realpath(e["file"]) in wanted]
    for n in range(a.passes):
        uses, other, failing = find_uses(entries, names, a.jobs)
        print("pass %d: %d files compiled, %d uses to point at a group, %d other errors in %d files"
              % (n + 1, len(entries), len(uses), other, len(failing)), flush=True)
        if not uses:
            break
        print("  %d rewritten" % rewrite(uses, names, a.dry_run))
        if a.dry_run:
            break
        # A use hidden behind another error shows once that error is gone: compile again
        # only the files that had other errors (the build checks the rest).
        entries = [e for e in entries if e["file"] in failing]
        if not entries:
            break
    return 0


if __name__ == "__main__":
    sys.exit(main())
