#!/usr/bin/env python3
"""Random clicks, keys, selections, pastes and input-method commits on the real window: no
crash, no sanitizer report, no failed event handler, and the focused box and the model agree.

Starts its own X server (Xvfb, on a display it finds free, where nothing has been copied yet:
the clipboard and the primary selection have no owner) with the openbox window manager or
with none, and a desktop's Chinese input method on it (a session D-Bus and fcitx5 with pinyin,
as tests/data/input_method sets it up; without them its commits are left out), runs the
program on a copy of the demo folder and drives it with xdotool for the given time: clicks of
both buttons anywhere in the program's shown windows, double-clicks and drags in its controls,
keys, function keys, Ctrl+A, Shift-selections, cuts, copies and undos, typed text (full-width
forms too), pinyin committed by the input method, and pastes by Ctrl+V and the middle button,
of multi-line text put on the X clipboard and the primary selection first, or of whatever they
hold then (emptied now and then: nothing owns them), from a seeded random sequence. The
program starts in the normal or the maximised window and on the default or the backup engine.
Its error output is read throughout; every "an event handler failed" line is a failure, and so
is a crash or a sanitizer's report; the program built with a check of its focused box
(tavrilo_box_check) says when the box and the model disagree, which fails too. When a click
ends the program (its exit command), it is started again on the same folder.

  random_input.py --program build/tavrilo_box_check --demo build/demo --seconds 600 --seed 1
  random_input.py ... --runs 6 --seconds 120   # six seeds side by side, every window
                                               # state on each engine, with openbox and without

Prints the actions taken, the restarts and every failure with its seed and the last
actions before it; exits 1 on any failure.
"""
import argparse
import collections
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

FAILURE_MARKS = ("an event handler failed", "ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                 "runtime error:", "SUMMARY: UndefinedBehaviorSanitizer", "the focused box and the model disagree",
                 "Qt warning: ", "Qt critical: ")
# Each of Qt's own messages says its kind, so that its warnings are told from what else is said.
QT_MESSAGE_PATTERN = ("%{if-warning}Qt warning: %{endif}%{if-critical}Qt critical: %{endif}"
                      "%{if-category}%{category}: %{endif}%{message}")
KEYS = (["space", "Return", "BackSpace", "Escape", "Tab", "Left", "Right", "Up", "Down", "Prior", "Next",
         "Home", "End", "Delete"] + ["F%d" % i for i in range(1, 13)])
CHORDS = ["ctrl+Left", "ctrl+Right", "shift+Tab", "ctrl+c", "ctrl+v", "shift+F2", "ctrl+x", "ctrl+z"]
# What a learner selects text with in a box.
SELECTIONS = ["ctrl+a", "shift+Left", "shift+Right", "shift+Home", "shift+End", "ctrl+shift+Left",
              "ctrl+shift+Right", "ctrl+shift+Home", "ctrl+shift+End", "shift+Up", "shift+Down"]
# Pinyin the input method commits (its first candidate, on Space).
PINYIN = ["nihao", "xiexie", "women", "zhongguo", "xuexi", "a"]
WORDS = ["I", "went", "go", "to", "school", "hello", "ｗｅｎｔ", "don’t", "mice", "x", "　", "，", "123"]
# Pasted text: several lines, Chinese and English, as a learner copies it from elsewhere.
PASTES = ["I went to school.\nHe goes home.", "第一行\n第二行\n第三行", "look after\r\nthe dog\r\n",
          "one\n\ntwo\n", "我去上学。\nI went to school.\n\t句子", "\n".join(["line %d" % i for i in range(30)])]
STATES = ("normal", "maximised")
ENGINES = ("default", "backup")
WINDOW_MANAGERS = ("openbox", "none")
# How long the input rests after each action: the box check runs once input has paused.
REST = 0.03
INPUT_METHOD_DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "data", "input_method")
LAST_ACTIONS = 20
# LeakSanitizer's own stop-the-world tracer now and then crashes at a busy process's exit, after
# the program has saved and closed (as tools/sanitizers/run-again-on-tracer-crash.sh knows it).
TRACER_CRASH_MARKS = ("Tracer caught signal", "LeakSanitizer has encountered a fatal error")


# Qt's warnings of another client's doing. The input takes the X selections itself (xclip) now
# and then; a claim of the program's that the server timed before it is refused, as ICCCM says,
# and Qt warns.
OTHER_CLIENTS_WARNINGS = ("QXcbClipboard::setMimeData: Cannot set X11 selection owner",)


def is_failure(line):
    """Whether a line of the program's error output is a failure: a failed handler, a sanitizer's
    report, a Qt warning (but one of another client's doing), a box that disagrees with the model."""
    if any(warning in line for warning in OTHER_CLIENTS_WARNINGS):
        return False
    return any(mark in line for mark in FAILURE_MARKS)


def run(cmd, env, timeout=10):
    try:
        return subprocess.run(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                              timeout=timeout, text=True).stdout
    except subprocess.TimeoutExpired:
        return ""


def how_it_ended(code, lines):
    """How a program that ended by itself did, from its exit status and the error output of
    that start: None for a clean exit, "tracer" for the sanitizer runtime's crash at its exit
    (nothing of the program), otherwise the failure."""
    if code == 0:
        return None
    if code < 0:
        return "signal %d" % -code
    if all(any(mark in line for line in lines) for mark in TRACER_CRASH_MARKS):
        return "tracer"
    return "exit code %d" % code


def wait_until(condition, seconds, step=0.1):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(step)
    return condition()


class Screen:
    """Xvfb with openbox, or with no window manager, on a display of its own, and a desktop's
    input method on it when fcitx5 and a session bus can be had."""

    def __init__(self, width, height, window_manager, home):
        self.width, self.height = width, height
        self.procs = []
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                      "%dx%dx24" % (width, height), "-nolisten", "tcp"],
                                     pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb") as r:
            while not number.endswith(b"\n"):
                chunk = r.read(1)
                if not chunk:
                    break
                number += chunk
        if not number.strip():
            raise RuntimeError("Xvfb did not start")
        self.env = dict(os.environ, DISPLAY=":" + number.decode().strip(), QT_QPA_PLATFORM="xcb")
        self.env.pop("WAYLAND_DISPLAY", None)
        self.procs.append(self.xvfb)
        self.managed = window_manager == "openbox"
        if self.managed:
            wm = subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.procs.append(wm)
            wait_until(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in
                       run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], self.env), 30)
        self.input_method = self.start_input_method(home)

    def start_input_method(self, home):
        """A session bus that starts nothing by itself and fcitx5 with pinyin on it, as
        tests/data/input_method sets them up; whether fcitx5 answers."""
        if not shutil.which("fcitx5") or not shutil.which("dbus-daemon"):
            return False
        config = os.path.join(home, "config")
        shutil.copytree(os.path.join(INPUT_METHOD_DATA, "fcitx5"), os.path.join(config, "fcitx5"))
        runtime = os.path.join(home, "runtime")
        os.makedirs(runtime, mode=0o700)
        bus_config = os.path.join(INPUT_METHOD_DATA, "session-bus.conf")
        bus = subprocess.Popen(["dbus-daemon", "--config-file=" + bus_config, "--nofork", "--print-address"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.procs.insert(0, bus)
        address = bus.stdout.readline().decode().strip()
        if not address:
            return False
        self.env.update(QT_IM_MODULE="fcitx", XMODIFIERS="@im=fcitx", DBUS_SESSION_BUS_ADDRESS=address,
                        HOME=home, XDG_CONFIG_HOME=config, XDG_DATA_HOME=os.path.join(home, "data"),
                        XDG_RUNTIME_DIR=runtime)
        with open(os.path.join(INPUT_METHOD_DATA, "unused-addons")) as f:
            unused = f.read().strip()
        fcitx = subprocess.Popen(["fcitx5", "-D", "--disable", unused],
                                 env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.procs.insert(0, fcitx)
        return wait_until(lambda: '"pinyin"' in run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.fcitx.Fcitx5", "/controller",
             "org.fcitx.Fcitx.Controller1.InputMethodGroupInfo", "string:Default"], self.env), 60, 0.2)

    def close(self):
        for p in self.procs:
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(10)
                except subprocess.TimeoutExpired:
                    p.kill()


class Program:
    """The program on its folder; its error output goes to a file read as it grows."""

    def __init__(self, binary, folder, env, log_path):
        self.binary, self.folder, self.env, self.log_path = binary, folder, env, log_path
        self.proc = None
        self.read = 0
        self.started_at = 0

    def start(self):
        log = open(self.log_path, "ab")
        self.started_at = log.tell()
        self.proc = subprocess.Popen([self.binary, "--program-folder", self.folder], env=self.env,
                                     stdout=subprocess.DEVNULL, stderr=log)
        log.close()

    def windows(self):
        out = run(["xdotool", "search", "--onlyvisible", "--pid", str(self.proc.pid), "--name", "."], self.env)
        return [w for w in out.split() if w.isdigit()]

    def new_lines(self):
        with open(self.log_path, "rb") as f:
            f.seek(self.read)
            data = f.read()
        cut = data.rfind(b"\n") + 1
        self.read += cut
        return data[:cut].decode("utf-8", "replace").splitlines()

    def output_since_start(self):
        with open(self.log_path, "rb") as f:
            f.seek(self.started_at)
            return f.read().decode("utf-8", "replace").splitlines()

    def stop(self):
        if self.proc and self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(15)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()


def on_screen(place, width, height):
    """The part of a window's place that is on the screen, or None: xdotool moves the pointer
    to the screen's edge for a point off it, and clicks there would pile up on whatever stands
    at the edge (the maximised window's exit)."""
    x, y, w, h = place
    left, top, right, bottom = max(x, 0), max(y, 0), min(x + w, width), min(y + h, height)
    return (left, top, right - left, bottom - top) if right > left and bottom > top else None


def geometry(window, env):
    """The window's place and size on the screen, or None. The search finds the windows of the
    program's controls too (text boxes, the video area), which are children of its windows;
    xdotool's own geometry of a child adds its place in its parent to its place on the screen
    (a box at 1237 of a window at 0 is reported at 2474), so the place is xwininfo's."""
    values = {}
    for line in run(["xwininfo", "-id", window], env).splitlines():
        key, _, value = line.strip().partition(":")
        value = value.strip()
        if value.lstrip("-").isdigit():
            values[key] = int(value)
    keys = ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")
    if all(k in values for k in keys) and values["Width"] > 1 and values["Height"] > 1:
        return tuple(values[k] for k in keys)
    return None


def offer(text, selection, env):
    """Puts `text` on the X clipboard or the primary selection; xclip keeps serving it until
    another client takes the selection."""
    try:
        subprocess.run(["xclip", "-selection", selection, "-i"], input=text.encode("utf-8"), env=env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10)
    except subprocess.TimeoutExpired:
        pass


def empty(selection, env):
    """Leaves the selection with no owner, as on a display where nothing was copied: xclip
    takes it and ends, and an owner that ends takes its selection with it."""
    try:
        subprocess.run(["xclip", "-selection", selection, "-quiet", "-i"], input=b"", env=env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=0.3)
    except subprocess.TimeoutExpired:
        pass


def point_in(rng, place):
    x0, y0, w, h = place
    return x0 + rng.randrange(w), y0 + rng.randrange(h)


def paste(rng, places, env):
    """Text pasted by Ctrl+V, or by the middle button where a click put the focus: multi-line
    text offered first, or whatever the clipboard or the selection holds then, or nothing."""
    middle = rng.random() >= 0.5 and places
    selection = "primary" if middle else "clipboard"
    offered = rng.random() < 0.5
    if offered:
        text = rng.choice(PASTES)
        offer(text, selection, env)
        what = repr(text)
    elif rng.random() < 0.5:
        empty(selection, env)
        what = "nothing (no owner)"
    else:
        what = "what the %s held" % selection
    if not middle:
        run(["xdotool", "key", "ctrl+v"], env)
        return "ctrl+v of %s" % what
    x, y = point_in(rng, rng.choice(places))
    run(["xdotool", "mousemove", str(x), str(y), "click", "1", "click", "2"], env)
    return "middle-button paste at %d,%d of %s" % (x, y, what)


def in_a_control(rng, controls, env):
    """A double-click on a word, or a drag across text, in one of the program's controls."""
    place = rng.choice(controls)
    x, y = point_in(rng, place)
    if rng.random() < 0.5:
        run(["xdotool", "mousemove", str(x), str(y), "click", "--repeat", "2", "--delay", "60", "1"], env)
        return "double-click at %d,%d" % (x, y)
    to_x, to_y = point_in(rng, place)
    run(["xdotool", "mousemove", str(x), str(y), "mousedown", "1", "mousemove", str((x + to_x) // 2), str(y),
         "mousemove", str(to_x), str(to_y), "mouseup", "1"], env)
    return "drag from %d,%d to %d,%d" % (x, y, to_x, to_y)


def commit_pinyin(rng, env):
    """Pinyin typed with the input method switched on, its first candidate committed by Space,
    and the input method switched off again (where the box takes it; elsewhere the keys are the
    box's own)."""
    pinyin = rng.choice(PINYIN)
    run(["xdotool", "key", "ctrl+space"], env)
    run(["xdotool", "type", "--delay", "20", pinyin], env)
    run(["xdotool", "key", "space", "ctrl+space"], env)
    return "input method's commit of %r" % pinyin


def act(rng, places, controls, env, input_method):
    """One random action on one of the program's windows; returns its description."""
    kind = rng.random()
    if kind < 0.10:
        return paste(rng, places, env)
    if kind < 0.14 and input_method:
        return commit_pinyin(rng, env)
    if kind < 0.20 and controls:
        return in_a_control(rng, controls, env)
    if kind < 0.50 and places:
        x, y = point_in(rng, rng.choice(places))
        button = 3 if rng.random() < 0.15 else 1
        clicks = 2 if rng.random() < 0.05 else 1
        run(["xdotool", "mousemove", str(x), str(y), "click", "--repeat", str(clicks), str(button)], env)
        return "click %d at %d,%d%s" % (button, x, y, " twice" if clicks == 2 else "")
    if kind < 0.60:
        key = rng.choice(SELECTIONS)
        run(["xdotool", "key", key], env)
        return "key " + key
    if kind < 0.82:
        key = rng.choice(KEYS if rng.random() < 0.9 else CHORDS)
        run(["xdotool", "key", key], env)
        return "key " + key
    text = rng.choice(WORDS) + rng.choice(["", " ", ".", "，"])
    run(["xdotool", "type", "--delay", "5", text], env)
    return "type " + repr(text)


def write_start_settings(folder, state, engine):
    """A short settings file: the first-start values of the fields up to the engine's (all
    plain ASCII), with the window state and the engine asked for; start-up takes the first-start
    values for the fields after them."""
    fields = ["2", "1", "1", "0", "255", "1" if state == "maximised" else "0", "1", "1", "60"]
    fields += ["1", "10"] * 5 + ["1", "1", "1", "0", "1", "0", "1", "1", "255"] + ["True"] * 4
    fields += ["2", "1" if engine == "backup" else "2"]
    assert len(fields) == 34
    with open(os.path.join(folder, "SETTING", "SetFile.dat"), "wb") as f:
        f.write(("/".join(fields) + "/").encode("ascii"))


def run_once(args, seed, state, engine, window_manager):
    """One run; returns the list of failures."""
    work = tempfile.mkdtemp(prefix="tavrilo-random-")
    folder = os.path.join(work, "demo")
    shutil.copytree(args.demo, folder)
    write_start_settings(folder, state, engine)
    # The program opens web pages and folders with xdg-open: here it opens nothing.
    bin_dir = os.path.join(work, "bin")
    os.mkdir(bin_dir)
    opener = os.path.join(bin_dir, "xdg-open")
    with open(opener, "w") as f:
        f.write("#!/bin/sh\nexit 0\n")
    os.chmod(opener, 0o755)

    screen = Screen(1280, 800, window_manager, work)
    env = dict(screen.env, PATH=bin_dir + os.pathsep + os.environ.get("PATH", ""),
               HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"), QT_MESSAGE_PATTERN=QT_MESSAGE_PATTERN)
    program = Program(os.path.abspath(args.program), folder, env, os.path.join(work, "stderr.txt"))
    rng = random.Random(seed)
    failures, restarts, actions, places, controls = [], 0, 0, [], []
    began = time.monotonic()
    last = collections.deque(maxlen=LAST_ACTIONS)
    name = "seed %d (%s window, %s engine, %s)" % (
        seed, state, engine, "openbox" if screen.managed else "no window manager")
    if not screen.input_method:
        print("%s: no input method (fcitx5 with a session bus could not start): its commits are left out" % name,
              flush=True)

    def read_output(after):
        for line in program.new_lines():
            if is_failure(line):
                failures.append("after %s: %s" % (after, line))
                print("%s: FAILURE after %s: %s" % (name, after, line), flush=True)
    error_tail = []
    tracer_crashes = 0
    try:
        program.start()
        # A loaded machine may take long to start it the first time.
        if not wait_until(lambda: program.windows() or program.proc.poll() is not None, 180, 0.5):
            failures.append("the main window never showed")
        began = time.monotonic()
        end = began + args.seconds
        while not failures and time.monotonic() < end:
            if program.proc.poll() is not None:
                read_output(last[-1] if last else "the start")
                how = how_it_ended(program.proc.returncode, program.output_since_start())
                if how not in (None, "tracer"):
                    failures.append("the program ended by %s after %d actions" % (how, actions))
                    break
                if failures:
                    break
                restarts += 1
                if how == "tracer":
                    tracer_crashes += 1
                print("%s: the program was closed after %d actions (the last: %s)%s: started again" %
                      (name, actions, last[-1] if last else "none",
                       ", and LeakSanitizer's tracer crashed at its exit" if how == "tracer" else ""),
                      flush=True)
                program.start()
                wait_until(lambda: program.windows() or program.proc.poll() is not None, 180, 0.5)
                continue
            if actions % 10 == 0:
                # The clicks go to the program's windows (the desktop would open the window
                # manager's menu); which are shown changes as the program goes.
                shown = program.windows()
                places = [p for p in (on_screen(g, screen.width, screen.height)
                                      for g in (geometry(wid, env) for wid in shown) if g) if p]
                # The controls' windows (text boxes among them) are the small ones.
                largest = max((w * h for _, _, w, h in places), default=0)
                controls = [p for p in places if p[2] * p[3] * 4 < largest]
                if actions % 50 == 0 and shown:
                    # A window the clicks minimised or sent behind comes back to the front
                    # (without a window manager, the program's own focus and stacking).
                    window = rng.choice(shown)
                    if screen.managed:
                        run(["xdotool", "windowactivate", window], env)
                    else:
                        run(["xdotool", "windowraise", window, "windowfocus", window], env)
            what = act(rng, places, controls, env, screen.input_method)
            actions += 1
            last.append(what)
            # The input rests a moment: the box check runs once it has paused.
            time.sleep(REST)
            read_output(what)
        if args.screenshot:
            run(["import", "-window", "root", args.screenshot], env, 30)
    finally:
        program.stop()
        read_output("the end")
        screen.close()
        if failures:
            try:
                with open(os.path.join(work, "stderr.txt"), "rb") as f:
                    error_tail = f.read().decode("utf-8", "replace").splitlines()[-40:]
            except OSError:
                pass
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)
        else:
            print("%s: work folder %s" % (name, work), flush=True)
    print("%s: %d actions in %.0f s, %d restarts (%d with the sanitizer's tracer crash at exit), %d failures" %
          (name, actions, time.monotonic() - began, restarts, tracer_crashes, len(failures)), flush=True)
    if failures:
        for f in failures:
            print("  " + f)
        print("  the last actions of %s, oldest first:" % name)
        for a in last:
            print("    " + a)
        # What the program said last: the work folder with its whole error output is gone.
        print("  the end of the program's error output:")
        for line in error_tail:
            print("    " + line)
    return failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--demo", required=True)
    parser.add_argument("--seconds", type=float, default=60)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--runs", type=int, default=1,
                        help="runs side by side, of seeds seed, seed + 1, ...; each window state on each engine in turn, "
                             "the first half under openbox, the others without a window manager")
    parser.add_argument("--state", choices=STATES, help="the window state of a single run (default: normal)")
    parser.add_argument("--engine", choices=ENGINES, help="the engine of a single run (default: default)")
    parser.add_argument("--window-manager", choices=WINDOW_MANAGERS,
                        help="the window manager of a single run (default: openbox)")
    parser.add_argument("--screenshot", help="a PNG of the screen at the end")
    parser.add_argument("--keep", action="store_true", help="keep the work folder")
    args = parser.parse_args()
    if not shutil.which("xclip"):
        print("xclip is not installed: no pastes")
        return 1
    if args.runs == 1:
        return 1 if run_once(args, args.seed, args.state or STATES[0], args.engine or ENGINES[0],
                             args.window_manager or WINDOW_MANAGERS[0]) else 0
    # Each run in a process of its own, all at once.
    runs = []
    for i in range(args.runs):
        cmd = [sys.executable, os.path.abspath(__file__), "--program", args.program, "--demo", args.demo,
               "--seconds", str(args.seconds), "--seed", str(args.seed + i),
               "--state", STATES[i % 2], "--engine", ENGINES[(i // 2) % 2],
               "--window-manager", WINDOW_MANAGERS[(i * 2 // args.runs) % 2]]
        if args.keep:
            cmd.append("--keep")
        runs.append((args.seed + i, subprocess.Popen(cmd)))
    failed = [seed for seed, p in runs if p.wait() != 0]
    print("%d runs of %.0f s side by side: %d passed, %d failed%s" %
          (len(runs), args.seconds, len(runs) - len(failed), len(failed),
           " (seeds %s)" % ", ".join(map(str, failed)) if failed else ""), flush=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
