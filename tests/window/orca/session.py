# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A private desktop with the Orca screen reader, for one program.

Xvfb, a session bus with the accessibility bus, a speech server that speaks
into a null sound device, Orca with its own settings and debug log, and the
program itself; keys go to the program through the X server, and what Orca
says is read from its log. Every process started here is stopped on exit.
A ToolSession has no screen reader: the desktop's accessibility is turned
on, as any assistive tool turns it on, and the test itself is the tool.
"""

import contextlib
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# The tools a session needs; without any of them the test cannot run.
TOOLS = ["Xvfb", "dbus-daemon", "dbus-send", "xdotool"]
SCREEN_READER_TOOLS = ["speech-dispatcher", "orca", "script"]
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

# "12:00:00.000000 - SPEECH OUTPUT: 'text' voice=..." or "... 'text' {acss}"
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?(?:\[?\{.*)?$")

SPEECH_CONFIG = """\
CommunicationMethod "unix_socket"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
"""


def missing_tools(screen_reader=True):
    tools = TOOLS + (SCREEN_READER_TOOLS if screen_reader else [])
    missing = [tool for tool in tools if shutil.which(tool) is None]
    if not os.access(BUS_LAUNCHER, os.X_OK):
        missing.append(BUS_LAUNCHER)
    return missing


def other_orca_running():
    """Orca refuses to start while another Orca of the same user runs."""
    return subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                          stdout=subprocess.DEVNULL).returncode == 0


def wait_until(condition, timeout, what):
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise TimeoutError("timed out waiting for " + what)
        time.sleep(0.05)


class Session:
    screen_reader = True  # Orca and its speech server

    def __init__(self, program, timeout=30):
        # The program's path, or its whole command line (a browser's).
        self.command = [program] if isinstance(program, str) else list(program)
        self.timeout = timeout
        self.processes = []  # (name, Popen), in starting order
        self.logs = []
        self.work = tempfile.mkdtemp(prefix="viandor-orca-")
        self.log = os.path.join(self.work, "orca.log")
        self._said = []     # utterances parsed so far
        self._read_to = 0   # bytes of the log they were parsed from
        self.window = None

    # -- starting and stopping -------------------------------------------

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def _spawn(self, name, command, **kwargs):
        kwargs.setdefault("stdout", subprocess.DEVNULL)
        if "stderr" not in kwargs:
            self.logs.append(open(os.path.join(self.work, name + ".err"), "w"))
            kwargs["stderr"] = self.logs[-1]
        process = subprocess.Popen(command, env=self.env, start_new_session=True, **kwargs)
        self.processes.append((name, process))
        return process

    def _alive(self, name, process):
        if process.poll() is not None:
            raise RuntimeError("%s ended with status %s: %s" % (name, process.returncode,
                                                                 self.errors(name)))
        return True

    def errors(self, name):
        try:
            with open(os.path.join(self.work, name + ".err"), errors="replace") as f:
                return f.read()[-2000:]
        except OSError:
            return ""

    def _start(self):
        home = os.path.join(self.work, "home")
        runtime = os.path.join(self.work, "run")
        for folder in (home, runtime, os.path.join(self.work, "prefs"),
                       os.path.join(self.work, "speech")):
            os.makedirs(folder, mode=0o700)
        # A clean environment: no display, bus or Qt setting of the caller's.
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            # Orca's words in English, the program's decimal point.
            "LANG": "C.UTF-8",
        }

        # -noreset: an X server resets itself when its last client leaves and
        # refuses new ones meanwhile. A client that came and went before the
        # program (the accessibility bus's launcher sets the bus's address on
        # the display) made the program fail now and then to connect.
        read_end, write_end = os.pipe()
        self._spawn("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp", "-noreset"], pass_fds=[write_end])
        os.close(write_end)
        with os.fdopen(read_end) as displayfd:
            display = displayfd.readline().strip()
        if not display:
            raise RuntimeError("Xvfb did not start: " + self.errors("xvfb"))
        self.env["DISPLAY"] = ":" + display

        bus = self._spawn("dbus", ["dbus-daemon", "--session", "--nofork", "--print-address"],
                          stdout=subprocess.PIPE, text=True)
        address = bus.stdout.readline().strip()
        if not address:
            raise RuntimeError("the session bus did not start: " + self.errors("dbus"))
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

        self._spawn("at-spi", [BUS_LAUNCHER, "--launch-immediately"])
        wait_until(lambda: self._alive("at-spi", self.processes[-1][1]) and subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=self.env, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL).returncode == 0, self.timeout, "the accessibility bus")

        if not self.screen_reader:
            self._enable_accessibility()
        else:
            config = os.path.join(self.work, "speech")
            with open(os.path.join(config, "speechd.conf"), "w") as f:
                f.write(SPEECH_CONFIG)
            socket = os.path.join(runtime, "speechd.sock")
            self.env["SPEECHD_ADDRESS"] = "unix_socket:" + socket
            speech = self._spawn("speech", ["speech-dispatcher", "--run-single", "--timeout", "0",
                                            "--config-dir", config, "--socket-path", socket,
                                            "--log-dir", config])
            wait_until(lambda: self._alive("speech", speech) and os.path.exists(socket),
                       self.timeout, "the speech server")

            # Orca writes its debug log through Python's file buffering, which is
            # line by line only on a terminal: script gives it one, and copies
            # every line into the log at once.
            orca = ("exec orca --disable braille --user-prefs %s --debug-file /dev/stdout"
                    % os.path.join(self.work, "prefs"))
            self._spawn("orca", ["script", "--quiet", "--flush", "--return", "--command", orca,
                                 self.log], stdin=subprocess.DEVNULL)
            wait_until(lambda: self._alive("orca", self.processes[-1][1])
                       and "ORCA: Starting ATSPI registry." in self._read(), self.timeout,
                       "Orca to start")

        # Qt turns its accessibility on by itself, seeing a screen reader.
        self._spawn("program", self.command)
        self.window = wait_until(self._find_window, self.timeout, "the program's window")
        self.focus_window()

    def _enable_accessibility(self):
        """What a desktop does when an assistive tool is turned on: the
        programs started after it offer their accessibility tree."""
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                        "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                        "string:org.a11y.Status", "string:IsEnabled", "variant:boolean:true"],
                       env=self.env, stdout=subprocess.DEVNULL, check=True, timeout=self.timeout)

    def focus_window(self):
        """Gives the program's window the keyboard, as a window manager would
        when it opens or when a box over it closes (there is none here)."""
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window], env=self.env,
                       check=True, timeout=self.timeout)

    def _find_window(self):
        self._alive("program", self.processes[-1][1])
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Viandor$"],
                               env=self.env, stdout=subprocess.PIPE, text=True)
        return found.stdout.split()[0] if found.stdout.split() else None

    def close(self):
        for _, process in reversed(self.processes):
            stop(process)
        self.processes = []
        for log in self.logs:
            log.close()
        if os.environ.get("VIANDOR_ORCA_KEEP"):
            print("Kept " + self.work)
        else:
            shutil.rmtree(self.work, ignore_errors=True)

    # -- the user's keys and Orca's words ---------------------------------

    def keys(self, *keys):
        """Presses each key (xdotool names: Tab, shift+Tab, space, Return)."""
        self._alive("program", self._process("program"))
        subprocess.run(["xdotool", "key", "--delay", "60"] + list(keys), env=self.env,
                       check=True, timeout=self.timeout)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "60", text], env=self.env, check=True,
                       timeout=self.timeout)

    def _process(self, name):
        return next(process for n, process in self.processes if n == name)

    def _read(self):
        try:
            with open(self.log, errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def speech(self):
        """Everything Orca has said so far, one utterance an item. The log
        grows with every event: only what was added since the last call is
        read, up to its last complete line."""
        try:
            with open(self.log, "rb") as f:
                f.seek(self._read_to)
                added = f.read()
        except FileNotFoundError:
            return list(self._said)
        complete = added[:added.rfind(b"\n") + 1]
        self._read_to += len(complete)
        for line in complete.decode(errors="replace").replace("\r", "").split("\n"):
            found = SPEECH.search(line)
            if found:
                self._said.append(found.group(1))
        return list(self._said)

    def wait_for(self, pattern, since, timeout=None):
        """Waits until Orca says something matching pattern after utterance
        number `since`; returns the utterances after `since`."""
        regex = re.compile(pattern)

        def heard():
            said = self.speech()[since:]
            return said if any(regex.search(u) for u in said) else None

        return wait_until(heard, timeout or self.timeout, "Orca to say /%s/" % pattern)


class ToolSession(Session):
    screen_reader = False


def stop(process):
    """Stops a process started here with everything in its process group;
    first, by id, the children it put in sessions of their own (script runs
    Orca in one)."""
    try:
        with open("/proc/%d/task/%d/children" % (process.pid, process.pid)) as f:
            children = [int(pid) for pid in f.read().split()]
    except OSError:
        children = []
    for pid in children:
        signal_group(pid, signal.SIGTERM)
    signal_group(process.pid, signal.SIGTERM)
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        signal_group(process.pid, signal.SIGKILL)
        process.wait()
    for pid in children:
        if not wait_until_gone(pid, 5):
            signal_group(pid, signal.SIGKILL)


def wait_until_gone(group, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            os.killpg(group, 0)
        except ProcessLookupError:
            return True
        time.sleep(0.05)
    return False


def signal_group(pid, signum):
    try:
        os.killpg(pid, signum)
    except ProcessLookupError:
        pass


class OutOfTime(Exception):
    """The whole test's deadline: not a step's timeout, which a walk notes
    and walks on from."""


@contextlib.contextmanager
def deadline(seconds):
    """Ends the test with OutOfTime after `seconds`, and on SIGTERM (CTest's
    timeout) by an exit, so that a session's processes are stopped on the
    way out either way."""
    def out_of_time(signum, frame):
        raise OutOfTime("the test took more than %d seconds" % seconds)

    signal.signal(signal.SIGALRM, out_of_time)
    signal.signal(signal.SIGTERM, lambda signum, frame: sys.exit("terminated"))
    signal.alarm(seconds)
    try:
        yield
    finally:
        signal.alarm(0)
