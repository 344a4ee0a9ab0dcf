#!/usr/bin/env python3
"""The Windows programs as a student and a teacher meet them, under Wine on an X
server: the portable archive unpacked into a fresh folder, each program started from
its folder there.

  stmcourse    the splash is shaped (its corners show what lies behind it), centred,
               and hands over to the main window after its ten seconds;
  alarmcourse  shows its title page, opens a theory document from its menu, runs a
               test to its end (every question skipped) and leaves a whole result
               file in "Тест": four lines in Windows-1251 with CR LF; a result it
               could not write (its folder gone) is written when the Windows session
               ends (wineboot --end-session), once the folder is back;
  tools        the three teacher tools give the same outputs as the Linux tools of
               the same sources on the same inputs.

Usage: smoke_test.py ZIP LINUX_TOOLS_DIR SOURCE_DIR
(DISPLAY names a 1024x768 X server without a window manager, WINEPREFIX the prefix.)
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile

SCREEN = (1024, 768)
MAIN_TITLE = "Формирование синхронного транспортного модуля STM-1"
LAB_TITLE = "Лабораторная"
IDENTIFICATION_TITLE = "Идентификация"

failures = []


def check(condition, what):
    print(("ok      " if condition else "FAILED  ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def windows():
    """The named top-level windows on the screen: (name, program, width, height, x, y)."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
    found = []
    pattern = re.compile(r'^\s+0x[0-9a-f]+ "(.*)": \("([^"]*)" "[^"]*"\)\s+(\d+)x(\d+)\+(-?\d+)\+(-?\d+)')
    for line in tree.splitlines():
        match = pattern.match(line)
        if match and match.group(1) != "Default IME":
            name, program, w, h, x, y = match.groups()
            found.append((name, program, int(w), int(h), int(x), int(y)))
    return found


def wait_for(predicate, seconds, step=0.2):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(step)
    return None


def window_named(name):
    return lambda: next((w for w in windows() if w[0] == name), None)


def pixel(x, y):
    """The colour of the screen at (x, y), as (r, g, b)."""
    shot = subprocess.run(["import", "-window", "root", "-crop", f"1x1+{x}+{y}", "-depth", "8", "txt:-"],
                          capture_output=True, text=True).stdout
    match = re.search(r"\((\d+),(\d+),(\d+)", shot.splitlines()[-1])
    return tuple(int(v) for v in match.groups()) if match else None


def screenshot(path):
    subprocess.run(["import", "-window", "root", path], check=False)


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", name], check=False)
        time.sleep(0.3)


def click(x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=False)


def start(program, folder):
    log = open(os.path.join(folder, "..", program + ".log"), "w")
    return subprocess.Popen(["wine", program + ".exe"], cwd=folder, stdout=log, stderr=log)


def stop(process):
    subprocess.run(["wineserver", "-k"], check=False)
    try:
        process.wait(timeout=15)
    except subprocess.TimeoutExpired:
        process.kill()


def smoke_stmcourse(folder, shots):
    corner = (SCREEN[0] // 2 - 320 + 2, SCREEN[1] // 2 - 240 + 2)
    behind = pixel(*corner)
    process = start("stmcourse", folder)
    splash = wait_for(lambda: next((w for w in windows() if w[1] == "stmcourse.exe"
                                    and (w[2], w[3]) == (640, 480)), None), 60)
    shown = time.monotonic()
    if check(splash is not None, "stmcourse: the 640x480 splash appears"):
        check((splash[4], splash[5]) == ((SCREEN[0] - 640) // 2, (SCREEN[1] - 480) // 2),
              f"stmcourse: the splash is centred ({splash[4]},{splash[5]})")
        time.sleep(1)
        screenshot(os.path.join(shots, "stmcourse-splash.png"))
        check(pixel(*corner) == behind,
              "stmcourse: the splash's corner shows what lies behind it (the window is shaped)")
        check(pixel(SCREEN[0] // 2, SCREEN[1] // 2 - 40) != behind,
              "stmcourse: the splash's middle is the picture")
    main = wait_for(window_named(MAIN_TITLE), 40)
    handed_over = time.monotonic() - shown
    if check(main is not None, "stmcourse: the main window follows the splash"):
        check(handed_over >= 9, f"stmcourse: the hand-over comes after the ten seconds "
              f"(the main window appeared {handed_over:.1f} s after the splash)")
        # Wine unmaps the hidden splash on its own time; on a loaded machine that can
        # come after the main window is mapped.
        check(wait_for(lambda: not any(w[1] == "stmcourse.exe" and (w[2], w[3]) == (640, 480)
                                       for w in windows()), 10),
              "stmcourse: the splash is gone")
        time.sleep(1)
        screenshot(os.path.join(shots, "stmcourse-main.png"))
    stop(process)


def dark(colour):
    return colour is not None and sum(colour) < 3 * 110


def start_test(lab, what):
    """Starts the test from the lab's menu and identifies the student; whether it did."""
    keys("alt", "Right", "Right", "Right", "Down", "Return")  # Тест
    dialog = wait_for(window_named(IDENTIFICATION_TITLE), 20)
    if not check(dialog is not None, f"{what}: the test starts with the identification"):
        return False
    for text in ("Ivanov", "Ivan", "RS21"):
        subprocess.run(["xdotool", "type", "--delay", "40", text], check=False)
        keys("Tab")
    keys("Return")  # on «Ok»
    return check(wait_for(lambda: window_named(IDENTIFICATION_TITLE)() is None, 10) is not None,
                 f"{what}: the identification is accepted")


def skip_every_question(lab):
    # «Пропустить», at the lower right of the quiz panel centred in the lab window.
    skip = (lab[4] + lab[2] // 2 + 227, lab[5] + lab[3] // 2 + 172)
    for _ in range(10):
        click(*skip)
        time.sleep(0.8)


EXPECTED_RESULT = "Фамилия: Ivanov\r\nИмя: Ivan\r\nГруппа: RS21\r\nПравильных ответов: 0\r\n"


def smoke_session_end(folder):
    """A result the lab could not write (its folder gone) is written when the Windows
    session ends, once the folder is back."""
    results = os.path.join(folder, "Тест")
    shutil.rmtree(results)  # the result of the test before
    os.mkdir(results)
    process = start("alarmcourse", folder)
    lab = wait_for(window_named(LAB_TITLE), 60)
    if not check(lab is not None, "session end: the lab window appears"):
        stop(process)
        return
    time.sleep(2)
    if start_test(lab, "session end"):
        os.rmdir(results)
        skip_every_question(lab)
        box = wait_for(lambda: next((w for w in windows() if w[0] == "alarmcourse"), None), 20)
        check(box is not None, "session end: the failed save is reported")
        os.mkdir(results)
        subprocess.run(["wineboot", "--end-session"], timeout=60, check=False)
        files = wait_for(lambda: [n for n in os.listdir(results) if n.endswith(".txt")], 20)
        if check(files is not None and len(files) == 1,
                 "session end: the unsaved result is written as the session ends"):
            with open(os.path.join(results, files[0]), "rb") as f:
                check(f.read() == EXPECTED_RESULT.encode("cp1251"),
                      "session end: the result file is whole")
    stop(process)


def smoke_alarmcourse(folder, shots):
    results = os.path.join(folder, "Тест")
    process = start("alarmcourse", folder)
    lab = wait_for(window_named(LAB_TITLE), 60)
    if not check(lab is not None, "alarmcourse: the lab window appears"):
        stop(process)
        return
    time.sleep(2)
    screenshot(os.path.join(shots, "alarmcourse-title.png"))
    # The navigation bar of a document is dark; the title page has none.
    bar = (lab[4] + 880, lab[5] + 33)
    check(not dark(pixel(*bar)), "alarmcourse: the title page is shown")
    subprocess.run(["xdotool", "mousemove", str(lab[4] + 500), str(lab[5] + 600)], check=False)
    keys("alt", "Right", "Down", "Return")  # Теория → 1
    opened = wait_for(lambda: dark(pixel(*bar)), 20)
    check(bool(opened), "alarmcourse: theory document 1 opens from the menu")
    screenshot(os.path.join(shots, "alarmcourse-document.png"))
    if start_test(lab, "alarmcourse"):
        skip_every_question(lab)
        files = wait_for(lambda: [n for n in os.listdir(results) if n.endswith(".txt")], 20)
        screenshot(os.path.join(shots, "alarmcourse-result.png"))
        if check(files is not None and len(files) == 1, "alarmcourse: one result file in Тест"):
            with open(os.path.join(results, files[0]), "rb") as f:
                written = f.read()
            check(written == EXPECTED_RESULT.encode("cp1251"),
                  f"alarmcourse: the result file is whole, in Windows-1251 with CR LF ({written!r})")
            check(re.fullmatch(r"\d\d\.\d\d\.\d{4}( \d{1,2}\.\d\d\.\d\d)?\.txt", files[0]) is not None,
                  f"alarmcourse: the result file is named by the date and time ({files[0]})")
    stop(process)


def run(command, cwd):
    done = subprocess.run(command, cwd=cwd, capture_output=True)
    return done.returncode, done.stdout, done.stderr


def same_outputs(name, linux, windows_exe, arguments, cwd, outputs=()):
    """Runs both tools with the same arguments in cwd; their status, their standard output
    and the files they write must be the same, byte for byte."""
    results = []
    for label, command in (("linux", [linux]), ("windows", ["wine", windows_exe])):
        for output in outputs:
            if os.path.exists(os.path.join(cwd, output)):
                os.remove(os.path.join(cwd, output))
        status, out, _ = run(command + arguments, cwd)
        files = {}
        for output in outputs:
            path = os.path.join(cwd, output)
            files[output] = open(path, "rb").read() if os.path.exists(path) else None
        results.append((status, out, files))
    (ls, lo, lf), (ws, wo, wf) = results
    check(ls == ws and lo == wo and lf == wf,
          f"tools: {name} gives the same on Windows (status {ls}/{ws}, "
          f"{len(lo)}/{len(wo)} bytes out" + "".join(
              f", {o} {len(lf[o] or b'')}/{len(wf[o] or b'')} bytes" for o in outputs) + ")")
    if lo != wo:
        for a, b in zip(lo.splitlines(), wo.splitlines()):
            if a != b:
                print("        linux:   " + a.decode("utf-8", "replace"))
                print("        windows: " + b.decode("utf-8", "replace"))
                break


def smoke_tools(tools, linux_tools, source, work):
    exe = lambda name: os.path.join(tools, name + ".exe")
    lin = lambda name: os.path.join(linux_tools, name)
    assessment = os.path.join(source, "content", "stmcourse", "assessment")
    for kind, text in (("questions", "questions.txt"), ("tasks", "zadachi.txt")):
        shutil.copy(os.path.join(assessment, text), os.path.join(work, text))
        same_outputs(f"stmcourse-dat compile --kind {kind}", lin("stmcourse-dat"), exe("stmcourse-dat"),
                     ["compile", "--kind", kind, text, kind + ".dat"], work, [kind + ".dat"])
        shutil.copy(os.path.join(work, kind + ".dat"), os.path.join(work, kind + "-linux.dat"))
        for arguments in (["dump", "--kind", kind, kind + "-linux.dat"],
                          ["check", "--kind", kind, kind + "-linux.dat"]):
            same_outputs("stmcourse-dat " + " ".join(arguments[:3]), lin("stmcourse-dat"),
                         exe("stmcourse-dat"), arguments, work)
        for form in ("gift", "moodle-xml"):
            same_outputs(f"stmcourse-dat export --format {form} --kind {kind}", lin("stmcourse-dat"),
                         exe("stmcourse-dat"),
                         ["export", "--format", form, "--kind", kind, kind + "-linux.dat", "out." + form],
                         work, ["out." + form])
    for arguments in ([], ["--seed", "21"], ["--seed", "4294967295", "--tsv"], ["--gift"], ["--moodle-xml"]):
        same_outputs("alarmcourse-bank " + " ".join(arguments), lin("alarmcourse-bank"),
                     exe("alarmcourse-bank"), arguments, work)
    # A class's results: two computers' folders, one file that is no result.
    lines = {
        "pc01/Тест/05.03.2008 9.05.07.txt": ("Петров", "Пётр", "РС-21", 7),
        "pc01/Тест/05.03.2008 9.15.20.txt": ("Сидорова", "Анна", "РС-21", 9),
        "pc02/Тест/05.03.2008 9.07.00.txt": ("Петров", "Пётр", "РС-21", 8),
        "pc02/Тест/06.03.2008 10.00.00.txt": ("Кузнецов", "Иван", "РС-22", 4),
    }
    for relative, (surname, name, group, score) in lines.items():
        path = os.path.join(work, "class", *relative.split("/"))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(f"Фамилия: {surname}\r\nИмя: {name}\r\nГруппа: {group}\r\n"
                    f"Правильных ответов: {score}\r\n".encode("cp1251"))
    with open(os.path.join(work, "class", "pc02", "Тест", "notes.txt"), "wb") as f:
        f.write("не результат\r\n".encode("cp1251"))
    for arguments in (["class"], ["--csv", "class"]):
        same_outputs("alarmcourse-results " + " ".join(arguments), lin("alarmcourse-results"),
                     exe("alarmcourse-results"), arguments, work)


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    archive, linux_tools, source = sys.argv[1:]
    shots = os.environ.get("COURSE_SMOKE_SHOTS") or os.path.join(os.path.dirname(archive), "smoke-shots")
    os.makedirs(shots, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="sdhcourse-smoke-") as work:
        with zipfile.ZipFile(archive) as z:
            z.extractall(work)
        top = os.path.join(work, os.path.splitext(os.path.basename(archive))[0])
        smoke_stmcourse(os.path.join(top, "stmcourse"), shots)
        smoke_alarmcourse(os.path.join(top, "alarmcourse"), shots)
        smoke_session_end(os.path.join(top, "alarmcourse"))
        tools_work = os.path.join(work, "tools-work")
        os.makedirs(tools_work)
        smoke_tools(os.path.join(top, "tools"), linux_tools, source, tools_work)
    print(f"screenshots in {shots}")
    if failures:
        print(f"{len(failures)} check(s) failed", file=sys.stderr)
        return 1
    print("every check passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
