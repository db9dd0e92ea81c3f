"""The lists of exceptions the source checks keep beside them: one entry a line, `#` starts
a comment, blank lines are passed over; a missing file is an empty list."""


def read_entries(path):
    entries = []
    if path.exists():
        for line in path.read_text(encoding="utf-8").splitlines():
            entry = line.split("#", 1)[0].strip()
            if entry:
                entries.append(entry)
    return entries
