#!/usr/bin/env python3
"""Every window and box of both programs minimised from the window manager, keys alone.

    minimise_windows.py --run-dir DIR [--shots DIR] CASE...

DIR holds the run directories stmcourse/ and alarmcourse/. Each program runs on an Xvfb
server of its own with openbox as window manager; xdotool presses the keys and asks
openbox to minimise a window, as its title-bar button does. After each minimise no
window of the program may stay mapped behind the others (a ghost that takes the keys
unseen): a window goes back to the main window, which is shown and has the keyboard; a
box (a verdict, the question whether to leave, the lab's result) comes back at once
with the keyboard, its owner shown, and its answer closes it. The
lab's result file is on disk while its box is up. Exits with 77 (skipped) where a tool
is missing.
"""

import argparse
import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
TOOLS = {"Xvfb": "xvfb", "openbox": "openbox", "xdotool": "xdotool"}
MAIN = "Формирование синхронного транспортного модуля STM-1"
LAB = "Лабораторная"


class Failure(AssertionError):
    pass


class Desktop:
    """An Xvfb server with openbox, and the program under test on it."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="minimise-")
        self.processes = []
        self.env = {key: value for key, value in os.environ.items()
                    if not key.startswith(("DBUS_", "XDG_", "QT_", "WAYLAND"))}
        self.env.update(HOME=self.folder, XDG_RUNTIME_DIR=self.folder, LC_ALL="C.UTF-8")
        self.program = None

    def __enter__(self):
        read_end, write_end = os.pipe()
        self._start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                     "-nolisten", "tcp"], pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as display:
            self.env["DISPLAY"] = ":" + display.readline().strip()
        self._start(["openbox"])
        time.sleep(0.5)  # openbox takes the screen before the program maps a window
        return self

    def __exit__(self, *error):
        for process in reversed(self.processes):
            if process.poll() is None:
                os.killpg(process.pid, signal.SIGTERM)
        for process in reversed(self.processes):
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)
        return False

    def _start(self, argv, cwd=None, pass_fds=()):
        process = subprocess.Popen(argv, env=self.env, cwd=cwd, pass_fds=pass_fds,
                                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, start_new_session=True)
        self.processes.append(process)
        return process

    def launch(self, argv, cwd):
        self.program = self._start(argv, cwd=cwd)

    def run(self, *argv, check=True):
        done = subprocess.run(argv, env=self.env, capture_output=True, text=True)
        if done.returncode != 0:
            if check:
                raise Failure("%s: %s" % (" ".join(argv), done.stderr.strip()))
            return None
        return done.stdout.strip()

    @staticmethod
    def until(condition, timeout, what="the condition"):
        deadline = time.monotonic() + timeout
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() > deadline:
                raise Failure("timed out waiting for " + what)
            time.sleep(0.1)

    @staticmethod
    def appears(condition, timeout):
        try:
            return Desktop.until(condition, timeout)
        except Failure:
            return False

    # What the screen shows.
    def visible(self):
        """The program's mapped windows, by their titles."""
        ids = self.run("xdotool", "search", "--onlyvisible", "--pid", str(self.program.pid),
                       check=False)
        return sorted(self.run("xdotool", "getwindowname", window, check=False) or ""
                      for window in (ids or "").split())

    def focused(self):
        """The title of the window with the keyboard, and of openbox's active window."""
        return (self.run("xdotool", "getwindowfocus", "getwindowname", check=False),
                self.run("xdotool", "getactivewindow", "getwindowname", check=False))

    def wait_for(self, titles, focus, timeout=10):
        """Until exactly `titles` are mapped and `focus` has the keyboard."""
        wanted = sorted(titles)
        try:
            self.until(lambda: self.visible() == wanted and self.focused() == (focus, focus),
                       timeout)
        except Failure:
            raise Failure("wanted %s shown and %r with the keys; shown %s, keys and active: %s"
                          % (wanted, focus, self.visible(), self.focused()))

    # What the student does.
    def keys(self, *keys):
        for key in keys:
            self.run("xdotool", "key", "--clearmodifiers", key)
            time.sleep(0.3)

    def type(self, text):
        self.run("xdotool", "type", "--delay", "40", text)
        time.sleep(0.2)

    def minimise(self):
        """Minimises the window with the keyboard, as the title bar's button does."""
        self.run("xdotool", "getwindowfocus", "windowminimize")


def minimised_back_to(desktop, window, owner):
    """`window` minimised: it is gone, `owner` is shown and has the keys."""
    desktop.minimise()
    desktop.wait_for([owner], owner)
    print("%s minimised: closed back to %s" % (window, owner))


def box_minimised(desktop, box, owner, after=None, answer="Return"):
    """The box minimised: it is back at once with the keys over its owner; `answer`
    closes it and the keys go back to the owner, or to the window `after` that the
    owner opens next."""
    desktop.minimise()
    time.sleep(1)  # openbox has minimised it, and the program has taken that back
    desktop.wait_for([owner, box], box)
    desktop.keys(answer)
    desktop.wait_for([owner] + ([after] if after else []), after or owner)
    print("%s over %s minimised: back at once, closed by %s" % (box, owner, answer))


def fill_entry(desktop, to_fields, to_start):
    """From the tab bar of an entry tab: `to_fields` Tabs to the surname field, the
    three fields filled, `to_start` Tabs on to the button that opens the window."""
    desktop.keys(*["Tab"] * to_fields)
    for text in ("Иванов", "РС-21"):
        desktop.type(text)
        desktop.keys("Tab")
    desktop.type("1")
    desktop.keys(*["Tab"] * to_start, "Return")


def case_stmcourse(desktop, run_dir):
    folder = os.path.join(run_dir, "stmcourse")
    desktop.launch([os.path.join(folder, "stmcourse")], cwd=folder)
    desktop.wait_for([MAIN], MAIN, timeout=30)  # after the splash's ten seconds

    # Ctrl+Tab from the theory index: the tab «Контрольные вопросы», the tab bar keeps
    # the keys.
    desktop.keys("ctrl+Tab")
    # Past its two buttons to the fields, and past the tab bar back to the first button.
    fill_entry(desktop, 3, 2)
    desktop.wait_for(["Контрольные вопросы"], "Контрольные вопросы")
    # Tab to the answer frame, Tab to the next button, which gives the verdict on the
    # unanswered question in a box.
    desktop.keys("Tab", "Tab", "Return")
    desktop.until(lambda: len(desktop.visible()) == 2, 10, "the verdict box")
    box = [title for title in desktop.visible() if title != "Контрольные вопросы"][0]
    box_minimised(desktop, box, "Контрольные вопросы")
    minimised_back_to(desktop, "Контрольные вопросы", MAIN)

    # The keys are back on «Приступить к тестированию»: Shift+Tab takes them to the tab
    # bar, Ctrl+Tab to the tab «Задачи».
    desktop.keys("shift+Tab", "ctrl+Tab")
    # Its fields come first, then its buttons.
    fill_entry(desktop, 1, 1)
    desktop.wait_for(["Задачи"], "Задачи")
    minimised_back_to(desktop, "Задачи", MAIN)

    for title, downs in (("Об авторе", ()), ("О программе", ("Down",))):
        # F10 opens the first menu, Right twice «Помощь» with «Об авторе» chosen.
        desktop.keys("F10", "Right", "Right", *downs, "Return")
        desktop.wait_for([title], title)
        minimised_back_to(desktop, title, MAIN)

    # F10 opens «Файл», Down chooses «Выход»: the question whether to leave, answered
    # «Отмена» by Escape.
    desktop.keys("F10", "Down", "Return")
    desktop.wait_for([MAIN, "Внимание!"], "Внимание!")
    box_minimised(desktop, "Внимание!", MAIN, answer="Escape")


def case_alarmcourse(desktop, run_dir):
    folder = os.path.join(run_dir, "alarmcourse")
    results = os.path.join(desktop.folder, "results")
    os.mkdir(results)
    desktop.launch([os.path.join(folder, "alarmcourse"), "--results", results], cwd=folder)
    lab = desktop.until(lambda: [title for title in desktop.visible() if LAB in title], 30,
                        "the lab window")[0]
    desktop.wait_for([lab], lab)
    # Alt takes the menu bar, Right three times goes to «Тест»; again if the web engine,
    # which starts once the title page is on screen, took the keys away meanwhile.
    for _ in range(4):
        desktop.keys("Alt_L", "Right", "Right", "Right", "Return")
        if desktop.appears(lambda: "Идентификация" in desktop.visible(), 5):
            break
        desktop.keys("Escape")
    desktop.wait_for([lab, "Идентификация"], "Идентификация")
    for text in ("Ivanov", "Ivan", "RS21"):
        desktop.type(text)
        desktop.keys("Tab")
    desktop.keys("Return")
    desktop.wait_for([lab], lab)
    # The forward button keeps the keys from question to question: Return ten times,
    # once more for a key that a busy machine lost, until the result box is up.
    desktop.keys(*["Return"] * 10)
    for _ in range(3):
        if desktop.appears(lambda: len(desktop.visible()) == 2, 5):
            break
        desktop.keys("Return")
    desktop.until(lambda: len(desktop.visible()) == 2, 5, "the result box")
    box = [title for title in desktop.visible() if title != lab][0]
    written = glob.glob(os.path.join(results, "*"))
    if not written:
        raise Failure("no result file while the result box is up")
    # A saved result: the lab asks who takes the next test.
    box_minimised(desktop, box, lab, after="Идентификация")
    print("result file written before the box: %s" % os.path.basename(written[0]))


CASES = {"stmcourse": case_stmcourse, "alarmcourse": case_alarmcourse}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--run-dir", required=True)
    parser.add_argument("--shots", help="save the screen of a failed case into this folder")
    parser.add_argument("cases", nargs="+", choices=sorted(CASES))
    args = parser.parse_args()
    missing = [package for tool, package in TOOLS.items() if shutil.which(tool) is None]
    if missing:
        print("Skipped: minimising under a window manager needs the packages: " +
              " ".join(missing))
        return SKIPPED
    failed = 0
    for name in args.cases:
        with Desktop() as desktop:
            try:
                CASES[name](desktop, os.path.abspath(args.run_dir))
                print("%s: passed" % name)
            except Failure as error:
                failed += 1
                print("%s: FAILED: %s" % (name, error))
                if args.shots and shutil.which("import"):
                    shot = os.path.join(os.path.abspath(args.shots), name + ".png")
                    desktop.run("import", "-window", "root", shot, check=False)
                    print("the screen: " + shot)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
