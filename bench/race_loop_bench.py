#!/usr/bin/env python3
"""Measures the real game in the menu and in a race, at 800x600 and at 1024x768.

For each size it starts an Xvfb screen of that size, starts the built game with a temporary
HOME (a settings file of that window size, so Enter in the settings window keeps it), drives it
with xdotool to the menu and into a quick race on Vedo (Normal, Easy, the first ship, the pre-race
prompt answered with Escape, the throttle held) and reports:

- CPU seconds per wall second of the whole process (utime + stime from /proc) over 20 s in the
  menu and over 20 s racing;
- the frame intervals' 99th percentile and worst while racing, from the frame-time record that the
  game writes when VQ_FRAME_LOG=<path> is set (one line per presented frame);
- peak resident memory (VmHWM);
- the time from launch to the first presented frame.

Then it runs bench_race_view at the same llvmpipe thread count for comparison. Not run by CI.

    python3 bench/race_loop_bench.py [build folder] [--threads N]

LP_NUM_THREADS is fixed for every run (default 8, the targets' core count) and printed.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

SIZES = [(800, 600), (1024, 768)]
MEASURE_S = 20.0
TICKS = os.sysconf("SC_CLK_TCK")
TARGETS = {"race_cpu": {800: 0.6, 1024: 0.9}, "menu_cpu": 0.3, "p99_ms": 17.5, "worst_ms": 25.0,
           "rss_mib": 120.0, "first_frame_s": 0.3}


def start_xvfb(width, height):
    read, write = os.pipe()
    proc = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24", "-nolisten",
         "tcp", "-noreset"], pass_fds=(write,), stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            break
        number += chunk
    os.close(read)
    return proc, ":" + number.decode().strip()


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime, stime


def peak_rss_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024.0
    return float("nan")


def frames(path):
    try:
        with open(path) as f:
            return [int(line) for line in f if line.strip()]
    except OSError:
        return []


def percentile(values, p):
    ordered = sorted(values)
    if not ordered:
        return float("nan")
    return ordered[min(len(ordered) - 1, int(round(p / 100.0 * (len(ordered) - 1))))]


def cpu_over(pid, seconds):
    c0, w0 = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return (cpu_seconds(pid) - c0) / (time.monotonic() - w0)


def run_size(build, width, height, threads):
    xvfb, display = start_xvfb(width, height)
    home = tempfile.mkdtemp(prefix="vqbench-")
    save = os.path.join(home, "Documents", "Velquor")
    os.makedirs(os.path.join(save, "Settings"))
    with open(os.path.join(save, "Settings", "Settings.ini"), "w", newline="") as f:
        f.write(f"screenw={width}\r\nscreenh={height}\r\nbitdepth=32\r\nhertz=0\r\n"
                "fullscreen=0\r\nlanguage=en\r\ndetail=1\r\ndebug=0\r\n")
    frame_log = os.path.join(home, "frames.txt")
    env = dict(os.environ, HOME=home, DISPLAY=display, LP_NUM_THREADS=str(threads),
               SDL_AUDIODRIVER="dummy", VQ_FRAME_LOG=frame_log)
    points = {}
    out = subprocess.run(
        [os.path.join(build, "bench", "bench_gadget_points"), str(width), str(height),
         "pan_start/btn_quickrace", "pan_chooseracetype/btn_normalrace",
         "pan_choosedifficulty/btn_easy", "row1", "pan_choosetrack/btn_ok",
         "pan_chooseship/btn_ok"], capture_output=True, text=True, check=True).stdout
    for line in out.splitlines():
        name, x, y = line.split()
        points[name] = (int(x), int(y))

    def xdo(*args):
        subprocess.run(["xdotool", *args], env=env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)

    def click(name):
        x, y = points[name]
        xdo("mousemove", str(x), str(y), "sleep", "0.1", "mousedown", "1", "sleep", "0.1",
            "mouseup", "1", "sleep", "0.4")

    def key(name):
        xdo("search", "--onlyvisible", "--name", "Velquor", "windowfocus", "--sync", "key",
            name)

    launched = time.time()
    game = subprocess.Popen([os.path.join(build, "velquor")], cwd=build, env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    result = {}
    try:
        deadline = time.time() + 20
        while not frames(frame_log) and time.time() < deadline:
            time.sleep(0.01)
        first = frames(frame_log)
        result["first_frame_s"] = (first[0] / 1e6 - launched) if first else float("nan")
        time.sleep(1.0)
        key("Return")  # the settings window keeps the seeded size
        time.sleep(7.0)  # the loading screen, then the start screen
        result["menu_cpu"] = cpu_over(game.pid, MEASURE_S)

        for name in ["pan_start/btn_quickrace", "pan_chooseracetype/btn_normalrace",
                     "pan_choosedifficulty/btn_easy", "row1", "pan_choosetrack/btn_ok",
                     "pan_chooseship/btn_ok"]:
            click(name)
        time.sleep(2.5)
        key("Escape")  # the pre-race prompt
        time.sleep(1.0)
        xdo("search", "--onlyvisible", "--name", "Velquor", "windowfocus", "--sync", "keydown",
            "Up")
        start = time.time()
        result["race_cpu"] = cpu_over(game.pid, MEASURE_S)
        end = time.time()
        xdo("keyup", "Up")
        stamps = [s for s in frames(frame_log) if start * 1e6 <= s <= end * 1e6]
        gaps = [(b - a) / 1000.0 for a, b in zip(stamps, stamps[1:])]
        result["frames"] = len(stamps)
        result["p99_ms"] = percentile(gaps, 99)
        result["worst_ms"] = max(gaps) if gaps else float("nan")
        result["rss_mib"] = peak_rss_mib(game.pid)
    finally:
        game.kill()
        game.wait()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(home, ignore_errors=True)
    return result


def verdict(value, target):
    return "ok" if value <= target else "MISSED"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default="build")
    parser.add_argument("--threads", type=int, default=8)
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    print(f"LP_NUM_THREADS={args.threads}, {os.cpu_count()} cores, {MEASURE_S:.0f} s per phase")
    for width, height in SIZES:
        r = run_size(build, width, height, args.threads)
        print(f"{width}x{height}:")
        print(f"  menu   {r['menu_cpu']:.3f} CPU s/s   (target <= {TARGETS['menu_cpu']}: "
              f"{verdict(r['menu_cpu'], TARGETS['menu_cpu'])})")
        race_target = TARGETS["race_cpu"][width]
        print(f"  racing {r['race_cpu']:.3f} CPU s/s   (target <= {race_target}: "
              f"{verdict(r['race_cpu'], race_target)})")
        print(f"  frames while racing {r['frames']}: p99 {r['p99_ms']:.2f} ms (target <= "
              f"{TARGETS['p99_ms']}: {verdict(r['p99_ms'], TARGETS['p99_ms'])}), worst "
              f"{r['worst_ms']:.2f} ms (target <= {TARGETS['worst_ms']}: "
              f"{verdict(r['worst_ms'], TARGETS['worst_ms'])})")
        print(f"  peak RSS {r['rss_mib']:.1f} MiB (target <= {TARGETS['rss_mib']}: "
              f"{verdict(r['rss_mib'], TARGETS['rss_mib'])})")
        print(f"  launch to first frame {r['first_frame_s']:.3f} s (target <= "
              f"{TARGETS['first_frame_s']}: {verdict(r['first_frame_s'], TARGETS['first_frame_s'])})")
        sys.stdout.flush()

    print(f"bench_race_view at LP_NUM_THREADS={args.threads}:")
    xvfb, display = start_xvfb(1920, 1080)
    shots = tempfile.mkdtemp(prefix="vqbench-view-")
    try:
        env = dict(os.environ, DISPLAY=display, LP_NUM_THREADS=str(args.threads),
                   SDL_AUDIODRIVER="dummy")
        view = subprocess.run([os.path.join(build, "bench", "bench_race_view"), shots + "/"],
                              env=env, capture_output=True, text=True)
        for line in view.stdout.splitlines():
            print("  " + line)
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(shots, ignore_errors=True)


if __name__ == "__main__":
    main()
