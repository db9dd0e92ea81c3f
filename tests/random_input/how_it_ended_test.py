#!/usr/bin/env python3
"""How random input reads a program that ended by itself: only the sanitizer runtime's own
crash at exit is let through beside a clean exit."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from random_input import how_it_ended  # noqa: E402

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

failed = 0
for name, code, lines, expected in CASES:
    got = how_it_ended(code, lines)
    if got != expected:
        failed += 1
        print("FAILED %s: %r, expected %r" % (name, got, expected))
print("%d of %d cases passed" % (len(CASES) - failed, len(CASES)))
sys.exit(1 if failed else 0)
