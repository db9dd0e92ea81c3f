#!/usr/bin/env python3
"""Lists the main window's variables and control groups that only one subsystem folder uses.

A variable that one subsystem alone reads or writes is a member of that subsystem's class;
MainForm keeps the state that two or more subsystems share. How this script counts:

- MainForm's variables are its data members of scalar or string type declared in
  src/app/main_form.h (controls, windows and subsystems are not variables).
- A folder under src/ uses a variable when its code reaches the name as a member
  (`m.f`, `main.f`, `p->f`); comments and string literals are ignored.
- src/app/ is MainForm's own code and does not count as a user; tests/ and bench/ are not
  scanned at all.

The variables that exactly one folder uses are compared with the checked-in list of
allowed exceptions (scripts/single_owner_exceptions.txt: one name a line, `#` starts a
comment). The run fails when a single-user variable is not on the list (move it to its
owner's class) and when a listed name is no longer a single-user variable (remove it
from the list), so the list can only shrink.

The control groups are checked the same way: a group left in src/app/controls/ belongs
in its owner's folder when one subsystem folder alone includes its header (src/app/
aside, which makes every group). Its exceptions are listed in the same file by the
header's path, `app/controls/<file>.h`.

  single_owner_state.py [--source DIR] [--exceptions FILE] [--report]
"""
import argparse
import pathlib
import re
import sys

from kept_list import read_entries

MAIN_FORM_HEADER = "app/main_form.h"
SHARED_GROUPS = "app/controls"
NOT_A_USER = {"app"}
VARIABLE_TYPE = re.compile(
    r"^(?:static\s+|inline\s+)*(?:unsigned\s+|signed\s+)?"
    r"(?:int|long|short|double|float|bool|char|std::string)\s+")
COMMENT_OR_LITERAL = re.compile(
    r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
MEMBER_ACCESS = re.compile(r"(?:\.|->)\s*([A-Za-z_]\w*)\b")


def code_only(text):
    """The text with comments removed and string and character literals emptied."""
    def blank(match):
        s = match.group(0)
        return "\n" * s.count("\n") if s[0] == "/" else s[0] * 2
    return COMMENT_OR_LITERAL.sub(blank, text)


def class_body(text, name):
    """The text between the braces of `class name`, or None."""
    head = re.search(r"\b(?:class|struct)\s+" + name + r"\b[^;{]*\{", text)
    if not head:
        return None
    depth = 1
    for i in range(head.end(), len(text)):
        depth += {"{": 1, "}": -1}.get(text[i], 0)
        if depth == 0:
            return text[head.end():i]
    return None


def member_statements(body):
    """The class-level declarations of a class body, brace contents dropped."""
    statements, current, depth = [], [], 0
    for ch in body:
        if ch == "{":
            depth += 1
        elif ch == "}":
            depth -= 1
            # A member function's body ends its declaration; a brace initialiser does not.
            if depth == 0 and ")" in "".join(current):
                statements.append("".join(current))
                current = []
        elif depth == 0 and ch == ";":
            statements.append("".join(current))
            current = []
        elif depth == 0:
            current.append(ch)
    return statements


def split_declarators(text):
    """`a = 1, b = f(2, 3)` -> the declarators, split at commas outside brackets."""
    parts, current, depth = [], [], 0
    for ch in text:
        depth += {"(": 1, "<": 1, "[": 1, ")": -1, ">": -1, "]": -1}.get(ch, 0)
        if ch == "," and depth == 0:
            parts.append("".join(current))
            current = []
        else:
            current.append(ch)
    parts.append("".join(current))
    return parts


def main_form_variables(src):
    """MainForm's variable names, in declaration order."""
    body = class_body(code_only((src / MAIN_FORM_HEADER).read_text(encoding="utf-8")), "MainForm")
    if body is None:
        return []
    names = []
    for statement in member_statements(body):
        s = re.sub(r"^\s*(?:(?:public|private|protected)\s*:\s*)+", "", statement).strip()
        declared = s.split("=")[0]
        if not VARIABLE_TYPE.match(s) or "(" in declared or "&" in declared:
            continue  # not a variable: a function, a reference, a control, a subsystem
        for declarator in split_declarators(VARIABLE_TYPE.sub("", s, count=1)):
            name = re.match(r"\s*(\w+)", declarator)
            if name:
                names.append(name.group(1))
    return names


def user_files(src):
    """Each source file under src/ that counts as a user (app/ aside), with its folder and text."""
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        folder = path.relative_to(src).parts[0]
        if folder not in NOT_A_USER:
            yield folder, path.read_text(encoding="utf-8", errors="replace")


def user_folders(src, names):
    """For each name, the folders under src/ (app/ aside) whose code uses it."""
    used = {n: set() for n in names}
    for folder, text in user_files(src):
        code = code_only(text)
        for access in MEMBER_ACCESS.finditer(code):
            if access.group(1) in used:
                used[access.group(1)].add(folder)
    return used


def shared_groups(src):
    """The headers of the control groups still in app/controls/, as include paths."""
    folder = src / SHARED_GROUPS
    return sorted(f"{SHARED_GROUPS}/{p.name}" for p in folder.glob("*.h")) if folder.is_dir() else []


def group_user_folders(src, headers):
    """For each group header, the folders under src/ (app/ aside) whose code includes it."""
    used = {h: set() for h in headers}
    include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
    for folder, text in user_files(src):
        for header in include.findall(text):
            if header in used:
                used[header].add(folder)
    return used


def check_single_users(names, used, allowed, list_name, what, fix):
    """Prints the single-user names not allowed and the allowed names that are no longer
    single-user; True when there is any. `what` names the kind ("a MainForm variable"),
    `fix(owner)` says where a single-user name belongs."""
    single = [n for n in names if len(used[n]) == 1]
    failed = False
    for n in single:
        if n not in allowed:
            owner = next(iter(used[n]))
            print(f"{n}: only {owner}/ uses it; {fix(owner)} (or, with the reason, list it in {list_name})")
            failed = True
    for n in allowed:
        if n not in names:
            print(f"{n} is no longer {what}: remove it from {list_name}")
            failed = True
        elif n not in single:
            print(f"{n} is used by {len(used[n])} subsystem folders: remove it from {list_name}")
            failed = True
    return single, failed


def print_users(names, used, width):
    for n in names:
        print(f"{n:{width}} {' '.join(sorted(used[n])) or '-'}")


def main():
    here = pathlib.Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", default=str(here.parent / "src"), help="the src/ folder")
    parser.add_argument("--exceptions", default=str(here / "single_owner_exceptions.txt"))
    parser.add_argument("--report", action="store_true", help="print every variable's and group's users")
    args = parser.parse_args()
    src = pathlib.Path(args.source)
    exceptions = pathlib.Path(args.exceptions)
    listed = read_entries(exceptions)
    is_group = lambda name: name.startswith(SHARED_GROUPS + "/")

    headers = shared_groups(src)
    group_users = group_user_folders(src, headers)
    if args.report:
        print_users(headers, group_users, 40)
    allowed_groups = [n for n in listed if is_group(n)]
    single_groups, groups_failed = check_single_users(
        headers, group_users, allowed_groups, exceptions.name,
        f"a control group in {SHARED_GROUPS}/", lambda owner: f"move the group into {owner}/")
    print(f"{len(headers)} shared control groups, {len(single_groups)} used by one subsystem folder, "
          f"{len(allowed_groups)} listed as exceptions")

    names = main_form_variables(src)
    if not names:
        print(f"no MainForm variables found in {src / MAIN_FORM_HEADER}", file=sys.stderr)
        return 2
    used = user_folders(src, names)
    if args.report:
        print_users(names, used, 24)
    allowed = [n for n in listed if not is_group(n)]
    single, variables_failed = check_single_users(
        names, used, allowed, exceptions.name, "a MainForm variable",
        lambda owner: f"make it a member of {owner}'s class")
    for n in names:
        if not used[n]:
            print(f"note: no subsystem folder uses {n}")
    print(f"{len(names)} MainForm variables, {len(single)} used by one subsystem folder, "
          f"{len(allowed)} listed as exceptions")
    return 1 if groups_failed or variables_failed else 0


if __name__ == "__main__":
    sys.exit(main())
