#!/usr/bin/env python3
"""Start-up benchmark: process start to main-page load, host vs a bare WebKitGTK window.

Both programs load the same page from a local https server; the page reports its load event
back to the server, which stamps it. Between start and that stamp (plus a short settle) the
whole process tree (UI, web and network processes) is sampled for RSS and PSS. Prints the
figures; it is not a test and has no pass mark.
"""
import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

SAMPLE_SECONDS = 0.02
SETTLE_SECONDS = 1.0
TIMEOUT_SECONDS = 60.0


def children_by_parent():
    tree = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        tree.setdefault(int(fields[1]), []).append(int(entry))
    return tree


def process_tree(root):
    tree = children_by_parent()
    found, pending = [], [root]
    while pending:
        pid = pending.pop()
        found.append(pid)
        pending.extend(tree.get(pid, []))
    return found


def memory_kib(pids):
    rss = pss = 0
    for pid in pids:
        try:
            with open(f"/proc/{pid}/smaps_rollup") as rollup:
                for line in rollup:
                    if line.startswith("Rss:"):
                        rss += int(line.split()[1])
                    elif line.startswith("Pss:"):
                        pss += int(line.split()[1])
        except OSError:
            pass
    return rss, pss


class Server:
    def __init__(self, args):
        self.process = subprocess.Popen(
            [sys.executable, args.server, "--cert", args.cert, "--key", args.key,
             "--port", str(args.port)],
            stdout=subprocess.PIPE, text=True)
        first = self.process.stdout.readline()
        if not first.startswith("listening "):
            raise SystemExit(f"the benchmark server did not start: {first!r}")
        self.url = first.split()[1] + "/"
        self.loads = []
        self.changed = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            if line.startswith("loaded "):
                with self.changed:
                    self.loads.append(int(line.split()[1]))
                    self.changed.notify_all()

    def stop(self):
        self.process.terminate()
        self.process.wait()


def run_once(command, server, environment):
    expected = len(server.loads) + 1
    started = time.time_ns()
    program = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + TIMEOUT_SECONDS
    peak_rss = peak_pss = 0
    loaded = None
    settle_until = None
    try:
        while True:
            rss, pss = memory_kib(process_tree(program.pid))
            peak_rss, peak_pss = max(peak_rss, rss), max(peak_pss, pss)
            if loaded is None and len(server.loads) >= expected:
                loaded = server.loads[expected - 1]
                settle_until = time.monotonic() + SETTLE_SECONDS
            if settle_until is not None and time.monotonic() >= settle_until:
                break
            if time.monotonic() >= deadline or program.poll() is not None:
                break
            time.sleep(SAMPLE_SECONDS)
    finally:
        program.send_signal(signal.SIGTERM)
        try:
            program.wait(timeout=10)
        except subprocess.TimeoutExpired:
            program.kill()
            program.wait()
    if loaded is None:
        raise SystemExit(f"{command[0]} did not load the page within {TIMEOUT_SECONDS:.0f} s")
    return (loaded - started) / 1e6, peak_rss / 1024, peak_pss / 1024


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--host", required=True)
    parser.add_argument("--bare", required=True)
    parser.add_argument("--server", required=True)
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--port", type=int, required=True)
    parser.add_argument("--runs", type=int, default=7)
    args = parser.parse_args()

    profile = tempfile.mkdtemp(prefix="tessaloom-startup-bench-")
    environment = dict(os.environ, XDG_DATA_HOME=f"{profile}/data",
                       XDG_CACHE_HOME=f"{profile}/cache", NO_AT_BRIDGE="1")
    server = Server(args)
    programs = {
        "host": [args.host],
        "bare WebKitGTK": [args.bare, server.url, args.cert],
    }
    results = {name: [] for name in programs}
    try:
        # One unmeasured run each warms the disk cache and the website data directories.
        for command in programs.values():
            run_once(command, server, environment)
        for _ in range(args.runs):
            for name, command in programs.items():  # interleaved, so drift hits both alike
                results[name].append(run_once(command, server, environment))
    finally:
        server.stop()
        shutil.rmtree(profile, ignore_errors=True)

    print(f"start-up to main-page load, {args.runs} runs each, page {server.url}")
    print(f"{'program':<16} {'median ms':>10} {'min ms':>8} {'max ms':>8} "
          f"{'peak RSS MiB':>13} {'peak PSS MiB':>13}")
    medians, minimums = {}, {}
    for name, runs in results.items():
        times = [run[0] for run in runs]
        medians[name] = statistics.median(times)
        minimums[name] = min(times)
        print(f"{name:<16} {medians[name]:>10.1f} {min(times):>8.1f} {max(times):>8.1f} "
              f"{statistics.median(run[1] for run in runs):>13.1f} "
              f"{statistics.median(run[2] for run in runs):>13.1f}")
    # On a busy machine the minimum is the steadier figure; both are shown.
    bare = "bare WebKitGTK"
    print(f"host / bare start-up time: median {medians['host'] / medians[bare]:.3f}, "
          f"minimum {minimums['host'] / minimums[bare]:.3f} (target <= 1.15); "
          f"load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores")
    return 0


if __name__ == "__main__":
    sys.exit(main())
