#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The experiments' progress on a terminal: under a pseudo-terminal, standard error shows one line
# rewritten in place that counts the experiments done and ends with the time they took; with
# standard error a file, it holds nothing. Ctrl+C typed on the terminal, or SIGINT sent with
# standard error a file, stops the run with status 130, prints no shares and writes no CSV.
# Each run gets a HOME and XDG folders of its own.
#   terminal_progress_test.sh PROGRAM
set -uo pipefail
program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/home" "$work/runtime" "$work/config" "$work/state" "$work/data"
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
export XDG_STATE_HOME=$work/state XDG_DATA_HOME=$work/data QT_QPA_PLATFORM=offscreen

/usr/bin/python3 - "$program" "$work" <<'PYTHON'
import os
import pty
import re
import select
import signal
import subprocess
import sys
import time

program, work = sys.argv[1], sys.argv[2]
failures = []
# A run of some minutes, far longer than any case waits for, unless stopped.
endless = ["--experiments", "100000", "--throws", "1000000000", "--dice", "10", "--seed", "1"]


def on_a_terminal(arguments, interrupt_after=None):
    """Runs the program on a pseudo-terminal of its own, as a shell runs it in the foreground,
    and returns its exit status and all it wrote there. With interrupt_after, types Ctrl+C once
    that text has appeared, and also returns the seconds from the key to the program's end."""
    pid, terminal = pty.fork()
    if pid == 0:
        signal.signal(signal.SIGINT, signal.SIG_DFL)
        os.execv(program, [program] + arguments)
    written, typed = b"", None
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        ready, _, _ = select.select([terminal], [], [], 0.05)
        if ready:
            try:
                chunk = os.read(terminal, 65536)
            except OSError:
                break
            if not chunk:
                break
            written += chunk
        if interrupt_after and typed is None and interrupt_after.encode() in written:
            os.write(terminal, b"\x03")
            typed = time.monotonic()
    else:
        os.kill(pid, signal.SIGKILL)
        failures.append(f"{arguments} did not end within a minute")
    _, status = os.waitpid(pid, 0)
    took = time.monotonic() - typed if typed else None
    return os.waitstatus_to_exitcode(status), written.decode(errors="replace"), took


def catches_interrupt(pid):
    """Whether process pid has a handler of its own for SIGINT."""
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("SigCgt:"):
                return int(line.split()[1], 16) & (1 << (signal.SIGINT - 1)) != 0
    return False


def expect(condition, what):
    if not condition:
        failures.append(what)


# On a terminal the line starts at once, is rewritten in place, and ends with the time taken.
# How far the experiments have gone when it is first shown depends on how soon the program is
# scheduled, so the first line is read for its form: a count, and the time left once it is not 0.
csv = os.path.join(work, "shown.csv")
status, text, _ = on_a_terminal(["--experiments", "300", "--throws", "100000", "--dice", "10",
                                 "--seed", "5", "--csv", csv])
expect(status == 0, f"a run on a terminal ended with status {status}")
expect(re.search(r"\r\d+ of 300 experiments done[.,]", text), f"no progress line at the start: {text!r}")
expect("\r300 experiments done in " in text, f"no time taken at the end: {text!r}")
expect("At the end: " in text, f"no shares after the progress: {text!r}")
expect(os.path.exists(csv), "a run on a terminal wrote no CSV")

# Elsewhere, standard error holds nothing.
piped = subprocess.run([program, "--experiments", "300", "--throws", "100000", "--dice", "10",
                        "--seed", "5"], capture_output=True, text=True, timeout=60)
expect(piped.returncode == 0, f"a piped run ended with status {piped.returncode}")
expect(piped.stderr == "", f"a piped run wrote to standard error: {piped.stderr!r}")
expect(piped.stdout.startswith("Seed of these experiments: 5."), f"piped: {piped.stdout!r}")

# Ctrl+C on the terminal stops the run at once, with 130, no shares and no CSV.
csv = os.path.join(work, "typed.csv")
status, text, took = on_a_terminal(endless + ["--csv", csv], interrupt_after="experiments done")
expect(status == 130, f"Ctrl+C ended the run with status {status}")
expect("Cancelled after " in text, f"Ctrl+C left no word of the cancel: {text!r}")
expect("At the end: " not in text, f"Ctrl+C still printed the shares: {text!r}")
expect(not os.path.exists(csv), "Ctrl+C still wrote the CSV")
print(f"Ctrl+C on a terminal: ended {took:.3f} s after the key")

# SIGINT with standard error a file: 130, and nothing written anywhere.
csv = os.path.join(work, "signalled.csv")
with subprocess.Popen([program] + endless + ["--csv", csv], stdout=subprocess.PIPE,
                      stderr=subprocess.PIPE, restore_signals=True,
                      preexec_fn=lambda: signal.signal(signal.SIGINT, signal.SIG_DFL)) as run:
    # Once the program catches SIGINT it is waiting on the experiments.
    deadline = time.monotonic() + 30
    while not catches_interrupt(run.pid) and time.monotonic() < deadline:
        time.sleep(0.01)
    run.send_signal(signal.SIGINT)
    out, err = run.communicate(timeout=60)
expect(run.returncode == 130, f"SIGINT ended a piped run with status {run.returncode}")
expect(out == b"" and err == b"", f"SIGINT: a piped run wrote {out!r} and {err!r}")
expect(not os.path.exists(csv), "SIGINT still wrote the CSV")

for failure in failures:
    print("FAIL", failure, file=sys.stderr)
sys.exit(1 if failures else 0)
PYTHON
status=$?
[ "$status" -eq 0 ] && echo "every case passed"
exit "$status"
