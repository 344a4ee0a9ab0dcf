"""Orca, the screen reader, on a virtual display of its own, with what it says recorded.

A session starts, each in its own working folder: an Xvfb server, a D-Bus session bus,
the accessibility bus on it, openbox as window manager and Orca. Orca's speech goes
nowhere: with no audio device the speech dispatcher would hold Orca's start-up, so its
speech server is left out in Orca's settings; every utterance still goes to Orca's debug
log as a "SPEECH OUTPUT" line, which the session reads back. Keys are sent with xdotool
as a student presses them.
"""

import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

# What Orca needs besides this script, by the program that is looked for.
NEEDED = {"orca": "orca", "Xvfb": "xvfb", "xdotool": "xdotool", "openbox": "openbox",
          "dbus-daemon": "dbus"}
AT_SPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

# Orca started with its debug log written line by line, so that the session can read
# it while Orca runs (its own --debug-file is block-buffered). Orca refuses to start
# while another Orca of the same user runs, for two would speak over each other on one
# desktop; the session's Orca has a display and buses of its own, so that check is left
# out and test runs side by side (or a user's own Orca) do not stand in its way.
ORCA_WITH_LOG = """
import sys
import orca.debug as debug
debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1)
sys.argv = ["orca", "--user-prefs", sys.argv[2]]
with open("/usr/bin/orca", encoding="utf-8") as launcher:
    source = launcher.read()
source = source.replace("if otherOrcas():", "if False:")
exec(compile(source, "/usr/bin/orca", "exec"), {"__name__": "__main__"})
"""

# Orca's settings: no speech server (speech is only logged), no braille, no sounds, and
# no echo of the keys pressed, so that the log holds what the programs say.
ORCA_SETTINGS = """{
 "general": {"speechServerFactory": "", "enableSpeech": true, "enableBraille": false,
             "enableSound": false, "enableKeyEcho": false, "enableEchoByCharacter": false,
             "enableEchoByWord": false, "enableEchoBySentence": false,
             "enableTutorialMessages": false},
 "profiles": {"default": {"profile": ["Default", "default"]}},
 "pronunciations": {}, "keybindings": {}
}
"""

ENTRY_START = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ", re.MULTILINE)


def missing_tools():
    """The Debian packages to install before a session can start; empty when none."""
    missing = [package for tool, package in NEEDED.items() if shutil.which(tool) is None]
    if not os.access(AT_SPI_BUS_LAUNCHER, os.X_OK):
        missing.append("at-spi2-core")
    return missing


def utterances(log_text):
    """The utterances of an Orca debug log, in the order spoken."""
    said = []
    for entry in ENTRY_START.split(log_text):
        if not entry.startswith("SPEECH OUTPUT: '"):
            continue
        text = entry[len("SPEECH OUTPUT: '"):].rstrip()
        # The voice it was said in; flat review writes it as a list.
        text = re.sub(r"\[?\{[^{}]*\}\]?$", "", text).rstrip()
        text = re.sub(r" voice=\S+$", "", text)
        text = re.sub(r"\n {18}", "\n", text)  # the log indents continued lines
        if text.endswith("'"):
            text = text[:-1]
        said.append(text)
    return said


class SpeechTimeout(AssertionError):
    pass


class OrcaSession:
    def __init__(self, keep_folder=False):
        self.folder = tempfile.mkdtemp(prefix="orca-session-")
        self.keep_folder = keep_folder
        self.processes = []
        self.env = None
        self.log = os.path.join(self.folder, "orca.log")
        self.mark = 0

    # Start and stop.
    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()  # what was started before the failure ends with it
            raise
        return self

    def __exit__(self, *error):
        self.stop()
        return False

    def _spawn(self, name, argv, env=None, cwd=None):
        out = open(os.path.join(self.folder, name + ".out"), "w")
        process = subprocess.Popen(argv, env=env or self.env, cwd=cwd, stdout=out,
                                   stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                   start_new_session=True)
        self.processes.append(process)
        return process

    def start(self):
        home = os.path.join(self.folder, "home")
        runtime = os.path.join(self.folder, "run")
        prefs = os.path.join(self.folder, "orca-prefs")
        for folder in (home, runtime, prefs):
            os.makedirs(folder, mode=0o700)
        with open(os.path.join(prefs, "user-settings.conf"), "w") as settings:
            settings.write(ORCA_SETTINGS)
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("DBUS_", "XDG_", "QT_", "AT_SPI", "WAYLAND"))}
        env.pop("DISPLAY", None)
        env.update(HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=home + "/.config",
                   XDG_DATA_HOME=home + "/.local/share", XDG_CACHE_HOME=home + "/.cache",
                   GSETTINGS_BACKEND="memory", LANG="ru_RU.UTF-8", LC_ALL="C.UTF-8")

        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                 "1024x768x24", "-nolisten", "tcp"], pass_fds=(write_end,),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                start_new_session=True)
        self.processes.append(xvfb)
        os.close(write_end)
        with os.fdopen(read_end) as display:
            env["DISPLAY"] = ":" + display.readline().strip()

        bus = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1",
                              "--print-pid=1"], env=env, capture_output=True, text=True,
                             check=True).stdout.split()
        env["DBUS_SESSION_BUS_ADDRESS"] = bus[0]
        self.bus_pid = int(bus[1])
        self.env = env
        self._spawn("at-spi-bus", [AT_SPI_BUS_LAUNCHER, "--launch-immediately"])
        self._spawn("openbox", ["openbox"])
        self._spawn("orca", ["/usr/bin/python3", "-c", ORCA_WITH_LOG, self.log, prefs])
        self.wait_for_log("ORCA: Starting registry", 30)
        self.mark = len(self.said())

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in reversed(self.processes):
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        try:
            os.kill(self.bus_pid, signal.SIGTERM)
        except (AttributeError, ProcessLookupError):
            pass
        if not self.keep_folder:
            shutil.rmtree(self.folder, ignore_errors=True)

    # The program under test.
    def launch(self, argv, cwd, extra_env=None):
        env = dict(self.env)
        env.update(extra_env or {})
        return self._spawn(os.path.basename(argv[0]), argv, env=env, cwd=cwd)

    # What Orca said.
    def log_text(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def said(self):
        return utterances(self.log_text())

    def wait_for_log(self, text, timeout):
        deadline = time.monotonic() + timeout
        while text not in self.log_text():
            if time.monotonic() > deadline:
                raise SpeechTimeout("Orca's log never showed %r" % text)
            time.sleep(0.1)

    def new_speech(self):
        """What Orca said since the last call (or since the session started)."""
        said = self.said()
        new, self.mark = said[self.mark:], len(said)
        return new

    def settle(self, quiet=0.8, timeout=10):
        """Waits until Orca has been silent for `quiet` seconds; returns what it said."""
        deadline = time.monotonic() + timeout
        count, since = len(self.said()), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.1)
            now = len(self.said())
            if now != count:
                count, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                break
        return self.new_speech()

    def expect(self, wanted, timeout=15):
        """Waits until Orca has said something containing `wanted` (a text or a compiled
        pattern); returns everything said since the last call, up to and including it."""
        deadline = time.monotonic() + timeout
        while True:
            said = self.said()[self.mark:]
            for index, utterance in enumerate(said):
                found = (wanted.search(utterance) if hasattr(wanted, "search")
                         else wanted in utterance)
                if found:
                    self.mark += index + 1
                    return said[:index + 1]
            if time.monotonic() > deadline:
                raise SpeechTimeout("Orca did not say %r; it said: %r" % (
                    getattr(wanted, "pattern", wanted), said))
            time.sleep(0.1)

    # The student's keys.
    def keys(self, *keys, pause=0.4):
        for key in keys:
            subprocess.run(["xdotool", "key", "--clearmodifiers", key], env=self.env,
                           check=True)
            time.sleep(pause)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "60", text], env=self.env, check=True)
        time.sleep(0.3)
