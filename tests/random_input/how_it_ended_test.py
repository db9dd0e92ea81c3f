#!/usr/bin/env python3
"""How random input reads a program that ended by itself: only the sanitizer runtime's own
crash at exit is let through beside a clean exit; and which lines of its error output are
failures: Qt's warnings among them, as the message pattern it starts the program with marks them."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from random_input import QT_MESSAGE_PATTERN, how_it_ended, is_failure  # noqa: E402

TRACER = ["Tracer caught signal 11: addr=0x7170 pc=0x560d60e5084a sp=0x7f8c429fed40",
          "==23385==LeakSanitizer has encountered a fatal error."]
CASES = [
    ("a clean exit", 0, ["QStandardPaths: XDG_RUNTIME_DIR not set"], None),
    ("a clean exit whatever it printed", 0, TRACER, None),
    ("the tracer's crash at exit", 1, ["pw.conf: can't load"] + TRACER, "tracer"),
    ("exit 1 with nothing said", 1, [], "exit code 1"),
    ("half the tracer's words", 1, TRACER[:1], "exit code 1"),
    ("the other half", 1, TRACER[1:], "exit code 1"),
    ("another exit status beside them", 23, ["==1==ERROR: AddressSanitizer: heap-use-after-free"], "exit code 23"),
    ("a segmentation fault", -11, TRACER, "signal 11"),
    ("an abort", -6, [], "signal 6"),
]

# Lines as the program writes them under the message pattern: Qt's kind first, then its category.
LINES = [
    ("a Qt warning", "Qt warning: QTextCursor::setPosition: Position '12' out of range", True),
    ("a Qt warning of a category", "Qt warning: qt.qpa.xcb: QXcbConnection: XCB error: 3 (BadWindow)", True),
    ("a Qt critical message", "Qt critical: QObject::startTimer: Timers can only be used with threads", True),
    ("Qt's information", "qt.qpa.xcb: could not connect to display", False),
    ("a selection another client claimed later",
     "Qt warning: qt.qpa.clipboard: QXcbClipboard::setMimeData: Cannot set X11 selection owner", False),
    ("another clipboard warning", "Qt warning: qt.qpa.clipboard: QXcbClipboard: SelectionRequest too old", True),
    ("the sound server's own output", "[W][02372.666661] pw.conf | can't load config client.conf", False),
    ("a failed handler", "tavrilo: an event handler failed: index out of range", True),
    ("the box check", "the focused box and the model disagree: MainForm.Text2(1) shows 'a'", True),
]

failed = 0
for name, code, lines, expected in CASES:
    got = how_it_ended(code, lines)
    if got != expected:
        failed += 1
        print("FAILED %s: %r, expected %r" % (name, got, expected))
for name, line, expected in LINES:
    if is_failure(line) != expected:
        failed += 1
        print("FAILED %s: %r is %sread as a failure" % (name, line, "not " if expected else ""))
# The pattern names the two kinds the marks look for.
for kind in ("%{if-warning}Qt warning: %{endif}", "%{if-critical}Qt critical: %{endif}"):
    if kind not in QT_MESSAGE_PATTERN:
        failed += 1
        print("FAILED the message pattern does not mark %r" % kind)
total = len(CASES) + len(LINES) + 2
print("%d of %d cases passed" % (total - failed, total))
sys.exit(1 if failed else 0)
