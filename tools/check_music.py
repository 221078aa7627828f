#!/usr/bin/python3
"""Checks the game's music in the embedded set the way the game plays it: every piece that the
embedding table (cmake/embed.cmake) names under Inc/Music/ is there and nothing else is, each
decodes as 44.1 kHz stereo Ogg Vorbis, lasts 120 to 240 s, never clips, sits on zero (no DC
offset), and loops: its last samples run on into its first with no step in value or slope and
no gap of silence. Each piece's display title, its name and its composer joined by " : ", is a
line of the credits. Exits 1 with a list of faults.

Usage: /usr/bin/python3 tools/check_music.py [embedded folder]  (default: data/Inc)
"""

import os
import re
import subprocess
import sys
import tempfile
import wave

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
RATE, CHANNELS = 44100, 2
SECONDS = (120.0, 240.0)
PIECES = 4  # the title piece, then race pieces 1 to 3
FULL_SCALE = 32767
DC_LIMIT = 0.002  # of full scale
NEAR = 882  # samples on either side of the seam that it is compared with (20 ms)
SEAM_LIMIT = 4.0  # how far the seam's step and bend may exceed those around it (RMS ratio)
EDGE = 4410  # the first and last 100 ms, which must not fall silent
SILENT_DB = -50.0
EDGE_SPREAD_DB = 12.0

faults = []


def fault(text):
    faults.append(text)


def embedded_pieces():
    """The music files of the embedding order, in order."""
    with open(os.path.join(ROOT, "cmake", "embed.cmake"), encoding="utf-8") as f:
        text = f.read()
    m = re.search(r"set\(VQ_EMBED_ORDER(.*?)\)", text, re.S)
    names = m.group(1).split() if m else []
    return [n for n in names if n.startswith("Inc/Music/")]


def credit_lines(folder):
    """The credits text's lines as the game reads them (LF or a zero byte ends a line, CR is
    dropped, bytes are ISO 8859-1)."""
    path = os.path.join(folder, "Credits.txt")
    if not os.path.isfile(path):
        fault("missing: " + path)
        return []
    with open(path, "rb") as f:
        data = f.read().replace(b"\r", b"").replace(b"\0", b"\n").decode("latin-1")
    lines = data.split("\n")
    return lines[:-1] if lines and lines[-1] == "" else lines


def start_decoding(path, folder):
    """An oggdec run writing the file as WAV into the folder (the pieces decode side by side)."""
    out = os.path.join(folder, os.path.basename(path) + ".wav")
    return out, subprocess.Popen(["oggdec", "-Q", "-o", out, path], stderr=subprocess.DEVNULL)


def decoded(run):
    """(rate, channels, samples as a channels x frames int array), or None."""
    out, process = run
    if process.wait() != 0 or not os.path.isfile(out):
        return None
    try:
        with wave.open(out) as w:
            if w.getsampwidth() != 2:
                return None
            channels = w.getnchannels()
            raw = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2")
            return w.getframerate(), channels, raw.reshape(-1, channels).T.astype(np.int32)
    except (wave.Error, EOFError):
        return None


def seam_ratios(x):
    """How much larger the step (first difference) and the bend (second difference) across the
    seam are than the RMS of those nearby, worst channel."""
    ring = np.concatenate([x[:, -NEAR - 2:], x[:, :NEAR + 2]], axis=1).astype(np.float64)
    worst = [0.0, 0.0]
    for order in (1, 2):
        d = np.diff(ring, order, axis=1)
        # The differences that reach across the seam, and those that do not.
        first = NEAR + 2 - order
        across = d[:, first:NEAR + 2]
        around = np.concatenate([d[:, :first], d[:, NEAR + 2:]], axis=1)
        rms = np.sqrt(np.mean(around ** 2, axis=1))
        ratio = np.max(np.abs(across), axis=1) / np.maximum(rms, 1.0)
        worst[order - 1] = float(np.max(ratio))
    return worst


def db(x):
    return 20.0 * np.log10(max(x, 1e-9))


def check_piece(path, title, credits, run):
    if not any(line.startswith(title + " : ") and line[len(title) + 3:].strip()
               for line in credits):
        fault("%s: no credits line \"%s : <composer>\"" % (path, title))
    result = decoded(run)
    if result is None:
        fault("%s: does not decode as Ogg Vorbis" % path)
        return
    rate, channels, x = result
    if rate != RATE or channels != CHANNELS:
        fault("%s: %d Hz with %d channel(s), want %d Hz stereo" % (path, rate, channels, RATE))
        return
    seconds = x.shape[1] / rate
    if not SECONDS[0] <= seconds <= SECONDS[1]:
        fault("%s: lasts %.1f s, want %g to %g s" % (path, seconds, *SECONDS))
        return
    clipped = int(np.count_nonzero(np.abs(x) >= FULL_SCALE))
    if clipped:
        fault("%s: %d samples at full scale (clipped)" % (path, clipped))
    dc = np.abs(x.mean(axis=1, dtype=np.float64)) / FULL_SCALE
    if np.max(dc) > DC_LIMIT:
        fault("%s: DC offset %.4f of full scale" % (path, np.max(dc)))
    step, bend = seam_ratios(x)
    if step > SEAM_LIMIT or bend > SEAM_LIMIT:
        fault("%s: the loop's seam jumps (step %.1f, bend %.1f times those around it)" % (
            path, step, bend))
    head = db(np.sqrt(np.mean((x[:, :EDGE] / FULL_SCALE) ** 2)))
    tail = db(np.sqrt(np.mean((x[:, -EDGE:] / FULL_SCALE) ** 2)))
    if min(head, tail) < SILENT_DB or abs(head - tail) > EDGE_SPREAD_DB:
        fault("%s: a gap at the loop's seam (first 100 ms at %.0f dBFS, last at %.0f)" % (
            path, head, tail))
    print("%s: %.1f s, peak %.1f dBFS, seam step %.2f bend %.2f" % (
        os.path.basename(path), seconds, db(np.max(np.abs(x)) / FULL_SCALE), step, bend))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "data", "Inc")
    folder = os.path.normpath(folder)
    names = embedded_pieces()
    if len(names) != PIECES:
        fault("the embedding order names %d music files, want %d" % (len(names), PIECES))
    music = os.path.join(folder, "Music")
    present = sorted(os.listdir(music)) if os.path.isdir(music) else []
    for extra in sorted(set(present) - {os.path.basename(n) for n in names}):
        fault("not in the embedding order: " + os.path.join(music, extra))
    credits = credit_lines(folder)
    paths = [os.path.join(os.path.dirname(folder), name) for name in names]
    for path in paths:
        if not os.path.isfile(path):
            fault("missing: " + path)
    paths = [p for p in paths if os.path.isfile(p)]
    with tempfile.TemporaryDirectory() as tmp:
        runs = [start_decoding(p, tmp) for p in paths]
        for path, run in zip(paths, runs):
            stem = os.path.splitext(os.path.basename(path))[0]
            check_piece(path, stem.replace("_", " "), credits, run)
    for f in faults:
        print("FAULT: " + f)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
