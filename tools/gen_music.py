#!/usr/bin/python3
"""Composes and renders the game's music: the title piece and the three race pieces, each a
loop of whole bars, written to data/Inc/Music/<Name>.ogg (44.1 kHz stereo Ogg Vorbis) with
their spectrograms in docs/audio/<Name>.png.

  Neon Horizon       title, 90 BPM, F minor: synthwave under a night sky, slow and open
  Overdrive Circuit  race, 140 BPM, B minor: fast electro, a bouncing hook over a rolling bass
  Dark Matter Drift  race, 126 BPM, D minor: dark techno, an acid line, a haunting lead
  Starlight Sprint   race, 175 BPM, E major: bright drum and bass, trance chords and arpeggios

Each piece runs intro, themes, a break, a build and a drop, and its outro leads back into its
intro, so the loop never seems to restart. The synthesiser (music_synth.py) renders every
piece as a circle, so the files join without a seam.

Run with /usr/bin/python3 tools/gen_music.py [name ...] (default: all four; a name is the file
name without .ogg). Needs python3-numpy, sox and vorbis-tools. Takes a few minutes.
"""

import os
import subprocess
import sys
import tempfile
import time
import wave

import numpy as np

import music_synth as ms
from music_synth import Bell, Patch, Song, notes

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MUSIC = os.path.join(ROOT, "data", "Inc", "Music")
DOCS = os.path.join(ROOT, "docs", "audio")
COMPOSER = "Glowline Audio"
QUALITY = "4"


# ---- shared writing helpers ----

def chords(song, bus, voice, prog, bars, per=1, vel=0.7, bright=1.0, gate=1.0, octave=0):
    """Holds each chord of prog (voicings) for per bars, over the bars (a range)."""
    for b in bars:
        if (b - bars[0]) % per:
            continue
        chord = prog[((b - bars[0]) // per) % len(prog)]
        br = bright(b) if callable(bright) else bright
        for m in notes(chord):
            song.play(bus, voice, m + 12 * octave, b, 0, 16 * per, vel, gate, br)


def arpeggio(song, bus, voice, prog, bars, order, per=1, rate=1, vel=0.6, bright=1.0,
             octave=1, gate=0.6, accents=None):
    """Runs through each chord's notes in order (indexes into the voicing; 4 and up are the
    octave above), one note every rate sixteenths."""
    for b in bars:
        chord = notes(prog[((b - bars[0]) // per) % len(prog)])
        br = bright(b) if callable(bright) else bright
        for i, s in enumerate(range(0, 16, rate)):
            k = order[((b - bars[0]) * (16 // rate) + i) % len(order)]
            m = chord[k % len(chord)] + 12 * (k // len(chord) + octave)
            v = vel * (accents[i % len(accents)] if accents else 1.0)
            song.play(bus, voice, m, b, s, rate, v, gate, br)


def bassline(song, bus, voice, roots, bars, rhythm, per=1, vel=0.9, bright=1.0, gate=0.85):
    """Plays the rhythm (a line of degrees: "R" the root, "O" its octave, "F" the fifth, "r"
    a rest, each with /length) on each chord's root."""
    offsets = {"R": 0, "O": 12, "F": 7, "L": -12}
    tokens = rhythm.replace("|", " ").split()
    for b in bars:
        if (b - bars[0]) % per:
            continue
        root = ms.note(roots[((b - bars[0]) // per) % len(roots)])
        at = 0.0
        for tok in tokens:
            deg, _, length = tok.partition("/")
            length = float(length)
            if deg != "r":
                bar = b + int(at // 16)
                br = bright(bar) if callable(bright) else bright
                accent = deg.endswith("^")
                song.play(bus, voice, root + offsets[deg.rstrip("^")], bar, at % 16, length,
                          min(1.0, vel * (1.15 if accent else 1.0)), gate, br)
            at += length


def snare_roll(song, bus, kind, hits, bar, bars=2, vel=0.8):
    """A roll into the next bar: eighths, then sixteenths, then thirty-seconds, growing."""
    total = bars * 16
    at = 0.0
    while at < total:
        p = at / total
        rate = 2.0 if p < 0.4 else 1.0 if p < 0.8 else 0.5
        song.hit(bus, kind, hits, bar + int(at // 16), at % 16, vel * (0.25 + 0.75 * p ** 1.5))
        at += rate


def fill(song, bus, toms, bar, start=12, vel=0.8):
    """Toms falling from high to low over the last beats of a bar."""
    for i, s in enumerate(range(start, 16)):
        song.hit(bus, "tom%d" % (i % len(toms)), [toms[min(i, len(toms) - 1)]], bar, s,
                 vel * (0.7 + 0.3 * i / max(1, 15 - start)))


def darker(hits, cutoff):
    """The drum sounds through a low-pass, for intros and builds."""
    return [ms.filtered(h, lambda f: ms.lowpass_mag(f, cutoff, 2)).astype(np.float32)
            for h in hits]


def ramp(points):
    """A function of the bar that moves linearly between (bar, value) points."""
    xs, ys = zip(*points)
    return lambda b: float(np.interp(b, xs, ys))


def eq(*parts):
    def gain(f):
        g = np.ones_like(f)
        for p in parts:
            g = g * p(f)
        return g
    return gain


def hp(fc, order=2):
    return lambda f: ms.highpass_mag(f, fc, order)


def lp(fc, order=2):
    return lambda f: ms.lowpass_mag(f, fc, order)


def shelf(fc, db):
    return lambda f: ms.shelf_mag(f, fc, db)


def bump(fc, db, octaves=1.0):
    return lambda f: ms.peak_mag(f, fc, db, octaves)


# ---- Neon Horizon (title) ----

def neon_horizon():
    song = Song("Neon Horizon", 90, 64, seed=101)
    rng = np.random.default_rng(11)
    INTRO, A1, B1, BRK, A2, B2, OUT = (range(0, 8), range(8, 24), range(24, 32), range(32, 40),
                                       range(40, 48), range(48, 56), range(56, 64))
    prog_a = ["F3 C4 Eb4 Ab4", "F3 C4 Db4 Ab4", "Eb3 Ab3 C4 G4", "Eb3 Bb3 C4 G4"]
    roots_a = ["F2", "Db2", "Ab2", "Eb2"]
    prog_b = ["F3 Ab3 Db4 F4", "G3 Bb3 Eb4 G4", "G3 C4 Eb4 G4", "F3 Ab3 C4 F4",
              "F3 Ab3 Db4 F4", "G3 Bb3 Eb4 G4", "Ab3 C4 Eb4 Ab4", "G3 C4 E4 G4"]
    roots_b = ["Db2", "Eb2", "C2", "F2", "Db2", "Eb2", "Ab2", "C2"]

    pad = Patch("pad", shapes=(("saw", 1.0), ("tri", 0.6)), unison=6, detune=16, spread=0.9,
                amp=(0.9, 1.5, 0.85, 2.2), cutoff=2100, keytrack=0.3, reso=0.9,
                vibrato=(0.3, 6.0, 0.0), seed=1)
    strings = Patch("strings", shapes=(("saw", 1.0),), unison=4, detune=9, spread=0.7,
                    amp=(1.2, 1.0, 0.9, 2.0), cutoff=3200, keytrack=0.2, reso=0.7,
                    vibrato=(4.8, 9.0, 0.5), seed=2)
    bass = Patch("bass", shapes=(("saw", 1.0), ("square", 0.35)), sub=(0.45, -12),
                 amp=(0.004, 0.25, 0.75, 0.08), cutoff=420, keytrack=0.4, famount=1.6,
                 fenv=(0.002, 0.14, 0.1, 0.1), reso=1.3, drive=1.2, seed=3)
    pluck = Patch("pluck", shapes=(("saw", 0.8), ("pulse", 0.5)), unison=2, detune=7,
                  spread=0.5, amp=(0.002, 0.28, 0.0, 0.25), cutoff=900, keytrack=0.5,
                  famount=2.6, fenv=(0.001, 0.12, 0.0, 0.15), reso=1.6, seed=4)
    lead = Patch("lead", shapes=(("saw", 1.0), ("square", 0.5)), unison=3, detune=8,
                 spread=0.35, amp=(0.012, 0.4, 0.8, 0.35), cutoff=2300, keytrack=0.4,
                 famount=0.8, fenv=(0.01, 0.3, 0.3, 0.3), reso=1.1,
                 vibrato=(5.2, 16.0, 0.22), glide=0.05, seed=5)
    bell = Bell("bell", ratio=3.5, index=2.2, decay=1.6, index_decay=0.4, gain=0.5,
                release=1.0)

    kicks = [ms.kick(rng, f_start=190, f_end=50, sweep=0.035, decay=0.3, click=0.2, drive=1.4)
             for _ in range(2)]
    snares = [ms.snare(rng, tone=185, tone_decay=0.09, noise_decay=0.16, tail=0.8,
                       tail_len=0.34) for _ in range(3)]
    hats = [ms.hat(rng, decay=0.03, tone=0.25) for _ in range(4)]
    ohats = [ms.hat(rng, decay=0.16, tone=0.3) for _ in range(2)]
    crashes = [ms.crash(rng, decay=1.8)]
    toms = [ms.tom(rng, p) for p in (190, 150, 120, 95)]

    # Drums from the first theme to the outro's middle; the break keeps only a heartbeat.
    full = [A1, B1, A2, B2]
    for r in full:
        song.pattern("kick", "kick", kicks, "x.......x.......", r, 0.95, is_kick=True)
        song.pattern("drums", "snare", snares, "....x.......x...", r, 0.75)
    for r in (A1, A2):
        song.pattern("drums", "hat", hats, "x.o.x.o.x.o.x.o.", r, 0.33, human=0.12)
    for r in (B1, B2):
        song.pattern("drums", "hat", hats, "xgogxgogxgogxgog", r, 0.3, human=0.12)
        song.pattern("drums", "ohat", ohats, "..x...x...x...x.", r, 0.22)
    song.pattern("kick", "kick", kicks, "x...............", range(36, 40), 0.6, is_kick=True)
    song.pattern("kick", "kick", darker(kicks, 600), "x.......x.......", range(56, 60), 0.7,
                 is_kick=True)
    song.pattern("drums", "hat", darker(hats, 6000), "x.o.x.o.x.o.x.o.", range(56, 60), 0.25,
                 human=0.12)
    for b in (23, 31, 47):
        fill(song, "drums", toms, b, 12, 0.55)
    for b in (8, 24, 40, 48):
        song.hit("drums", "crash", crashes, b, 0, 0.5)
    snare_roll(song, "drums", "snare", darker(snares, 2500), 38, 2, 0.45)
    song.add("fx", song.at(6), ms.riser(rng, 2 * song.bar / ms.SR, 250, 6000), 0.22)
    song.add("fx", song.at(38), ms.riser(rng, 2 * song.bar / ms.SR, 250, 7000), 0.25)
    swell = ms.crash(rng, decay=2.5)[:, ::-1].copy()
    for b in (24, 48):
        song.add("fx", song.at(b) - swell.shape[1], swell, 0.22)
    song.add("fx", song.at(8), ms.impact(rng), 0.35)

    # Chords: a pad through the whole loop; strings join the choruses.
    pad_bright = ramp([(0, 0.45), (8, 1.0), (32, 0.6), (40, 1.0), (56, 0.9), (63, 0.5)])
    for r in (INTRO, A1, BRK, A2, OUT):
        chords(song, "pad", pad, prog_a, r, 1, 0.55, pad_bright)
    for r in (B1, B2):
        chords(song, "pad", pad, prog_b, r, 1, 0.55, pad_bright)
        chords(song, "strings", strings, prog_b, r, 1, 0.45)

    # Bass: held notes in the intro and outro, pulsing eighths with the drums.
    for r in (range(4, 8), OUT, BRK):
        bassline(song, "bass", bass, roots_a, r, "R/16", 1, 0.75, 0.7, 0.98)
    for r in (A1, A2):
        bassline(song, "bass", bass, roots_a, r, "R/2 R/2 O/2 R/2 R/2 R/2 O/2 R/2", 1, 0.9)
    for r in (B1, B2):
        bassline(song, "bass", bass, roots_b, r, "R/2 R/2 O/2 R/2 R/2 O/2 R/2 O/2", 1, 0.9)

    # The arpeggio opens up through the intro and glitters in the choruses.
    arp_bright = ramp([(0, 0.35), (8, 1.0), (24, 1.4), (32, 0.5), (40, 1.1), (56, 1.0),
                       (63, 0.4)])
    for r in (INTRO, A1, BRK, A2, OUT):
        arpeggio(song, "arp", pluck, prog_a, r, [0, 1, 2, 3, 4, 3, 2, 1], 1, 2, 0.5,
                 arp_bright, 1, 0.5)
    for r in (B1, B2):
        arpeggio(song, "arp", pluck, prog_b, r, [0, 2, 1, 3, 2, 4, 3, 5], 1, 1, 0.42,
                 arp_bright, 1, 0.5, accents=[1.0, 0.6, 0.8, 0.6])

    # The melody: a question and its answer over the verse chords; the chorus climbs.
    theme_a = ("C5/3 C5/3 Eb5/2 F5/4 Eb5/2 C5/2 | Ab4/8 r/4 F4/2 Ab4/2 | "
               "C5/3 C5/3 Eb5/2 G5/4 F5/2 Eb5/2 | Bb4/10 r/2 C5/2 Eb5/2 | "
               "C5/3 C5/3 Eb5/2 F5/4 Eb5/2 C5/2 | Ab4/4 Bb4/4 C5/4 ~Db5/4 | "
               "Eb5/6 C5/2 Ab4/4 C5/4 | ~Bb4/12 r/4")
    theme_b = ("Ab5/6 G5/2 F5/4 Eb5/4 | G5/6 F5/2 Eb5/4 Bb4/4 | C5/4 Eb5/4 G5/4 Bb5/4 | "
               "Ab5/12 r/4 | Ab5/6 G5/2 F5/4 Eb5/4 | G5/6 Bb5/2 G5/4 Eb5/4 | "
               "C6/8 Bb5/4 Ab5/4 | G5/8 E5/4 C5/4")
    song.line("lead", lead, theme_a, 8, 0.8, repeat=2)
    song.line("lead", lead, theme_b, 24, 0.85)
    song.line("lead", lead, theme_a, 40, 0.8, transpose=12, bright=0.85)
    song.line("lead", lead, theme_b, 48, 0.9)
    song.line("lead2", lead, theme_b, 48, 0.5, transpose=-12, bright=0.7)

    # Bells: the motif's outline, far away, in the intro, the break and the outro.
    bells = "C6/6 Ab5/2 Eb5/8 | Db6/6 C6/2 Ab5/8 | C6/6 Ab5/2 G5/8 | Bb5/16"
    for b in (0, 4, 32, 36, 56, 60):
        song.line("bell", bell, bells, b, 0.5 if b in (0, 56) else 0.6, gate=1.0)

    mix = {
        "kick": (0.7, 0.03, 0.0, 0.0, None),
        "drums": (0.95, 0.12, 0.0, 0.0, eq(hp(60), shelf(9000, -2))),
        "bass": (0.24, 0.0, 0.0, 0.55, eq(lp(4000))),
        "pad": (0.26, 0.35, 0.0, 0.3, eq(hp(160), shelf(6000, -3))),
        "strings": (0.2, 0.4, 0.0, 0.3, eq(hp(200), shelf(7000, -4))),
        "arp": (0.45, 0.2, 0.35, 0.25, eq(hp(250))),
        "lead": (0.27, 0.3, 0.35, 0.1, eq(hp(220), shelf(8000, -3))),
        "lead2": (0.16, 0.3, 0.1, 0.1, eq(hp(200))),
        "bell": (0.3, 0.5, 0.4, 0.0, eq(hp(300))),
        "fx": (0.5, 0.3, 0.0, 0.0, eq(hp(120))),
    }
    return song, dict(mix=mix, reverb=dict(seconds=3.2, rt_low=2.8, rt_high=1.2, width=1.0),
                      delay=3, duck=(0.5, 0.14),
                      master=dict(rms_db=-17.0, comp=(-20.0, 1.8), ceiling_db=-1.2,
                                  eq=eq(shelf(12000, -1.5))))


# ---- Overdrive Circuit (race 1) ----

def overdrive_circuit():
    song = Song("Overdrive Circuit", 140, 96, seed=202)
    rng = np.random.default_rng(22)
    INTRO, A1, B1, BRK, A2, B2, BRIDGE, OUT = (
        range(0, 8), range(8, 24), range(24, 40), range(40, 48), range(48, 64), range(64, 80),
        range(80, 88), range(88, 96))
    prog_a = ["F#3 B3 D4 F#4", "G3 B3 D4 G4", "G3 B3 E4 G4", "F#3 A#3 C#4 F#4"]
    roots_a = ["B1", "G1", "E2", "F#1"]
    prog_b = ["G3 B3 D4 G4", "A3 C#4 E4 A4", "F#3 A3 D4 F#4", "F#3 B3 D4 F#4",
              "G3 B3 D4 G4", "A3 C#4 E4 A4", "F#3 A#3 C#4 F#4", "F#3 A#3 C#4 E4"]
    roots_b = ["G1", "A1", "D2", "B1", "G1", "A1", "F#1", "F#1"]

    bass = Patch("bass", shapes=(("saw", 1.0), ("square", 0.4)), sub=(0.55, 0),
                 amp=(0.002, 0.12, 0.6, 0.04), cutoff=380, keytrack=0.3, famount=2.2,
                 fenv=(0.001, 0.09, 0.1, 0.05), reso=2.2, drive=1.8, seed=11)
    stab = Patch("stab", shapes=(("saw", 1.0),), unison=7, detune=20, spread=0.9,
                 amp=(0.002, 0.18, 0.25, 0.18), cutoff=1400, keytrack=0.2, famount=1.8,
                 fenv=(0.001, 0.12, 0.0, 0.1), reso=1.0, seed=12)
    pad = Patch("pad", shapes=(("saw", 1.0),), unison=6, detune=14, spread=0.9,
                amp=(0.5, 1.0, 0.85, 1.2), cutoff=1800, keytrack=0.3, reso=0.8, seed=13)
    pluck = Patch("pluck", shapes=(("square", 0.7), ("saw", 0.5)), unison=2, detune=6,
                  spread=0.6, amp=(0.001, 0.16, 0.0, 0.12), cutoff=1200, keytrack=0.5,
                  famount=2.4, fenv=(0.001, 0.07, 0.0, 0.08), reso=1.8, seed=14)
    hook = Patch("hook", shapes=(("square", 1.0), ("saw", 0.4)), unison=2, detune=10,
                 spread=0.3, amp=(0.003, 0.15, 0.7, 0.1), cutoff=2600, keytrack=0.4,
                 famount=1.2, fenv=(0.001, 0.1, 0.2, 0.1), reso=1.3, glide=0.03, seed=15)
    lead = Patch("lead", shapes=(("saw", 1.0),), unison=5, detune=14, spread=0.6,
                 amp=(0.01, 0.3, 0.85, 0.3), cutoff=3000, keytrack=0.3, famount=0.6,
                 fenv=(0.01, 0.2, 0.3, 0.2), reso=1.0, vibrato=(5.5, 14.0, 0.2), glide=0.04,
                 seed=16)

    kicks = [ms.kick(rng, f_start=240, f_end=52, sweep=0.028, decay=0.22, click=0.3, drive=2.0)
             for _ in range(2)]
    claps = [ms.clap(rng, centre=1500) for _ in range(3)]
    snares = [ms.snare(rng, tone=210, tone_decay=0.05, noise_decay=0.1) for _ in range(3)]
    hats = [ms.hat(rng, decay=0.025, tone=0.2) for _ in range(4)]
    ohats = [ms.hat(rng, decay=0.12, tone=0.25) for _ in range(2)]
    crashes = [ms.crash(rng, decay=1.5)]
    toms = [ms.tom(rng, p, 0.15) for p in (220, 170, 130, 100)]

    full = [A1, B1, A2, B2, BRIDGE]
    drive = [INTRO, OUT] + full
    for r in drive:
        song.pattern("kick", "kick", kicks, "x...x...x...x...", r, 0.95, is_kick=True)
        song.pattern("drums", "hat", hats, "ggxgggxgggxgggxg", r, 0.3, human=0.15)
    for r in full:
        song.pattern("drums", "clap", claps, "....x.......x...", r, 0.65)
    for r in (B1, B2, BRIDGE):
        song.pattern("drums", "ohat", ohats, "..x...x...x...x.", r, 0.25)
    for r in (A1, A2):
        song.pattern("drums", "snare", snares, "................|.......g......g.", r, 0.35)
    for b in (23, 39, 63, 79, 87):
        fill(song, "drums", toms, b, 12, 0.5)
    for b in (8, 24, 48, 64, 80):
        song.hit("drums", "crash", crashes, b, 0, 0.45)
    snare_roll(song, "drums", "snare", snares, 6, 2, 0.5)
    snare_roll(song, "drums", "snare", snares, 44, 4, 0.6)
    snare_roll(song, "drums", "snare", darker(snares, 3000), 94, 2, 0.35)
    song.add("fx", song.at(4), ms.riser(rng, 4 * song.bar / ms.SR, 300, 8000), 0.22)
    song.add("fx", song.at(44), ms.riser(rng, 4 * song.bar / ms.SR, 250, 9000), 0.28)
    song.add("fx", song.at(92), ms.riser(rng, 4 * song.bar / ms.SR, 300, 5000), 0.16)
    for b in (48,):
        song.add("fx", song.at(b), ms.impact(rng), 0.4)
    song.add("fx", song.at(40), ms.downlifter(rng, 2 * song.bar / ms.SR), 0.2)

    # Bass: rolling sixteenths between the kicks; its filter opens with the intro.
    bass_bright = ramp([(0, 0.45), (8, 1.0), (24, 1.15), (40, 1.0), (48, 1.0), (64, 1.2),
                        (80, 1.0), (88, 0.9), (95, 0.5)])
    roll = "r/1 R/1 R/1 O/1 r/1 R/1 R/1 R/1 r/1 R/1 O/1 R/1 r/1 R/1 R/1 F/1"
    for r in (INTRO, A1, A2, BRIDGE, OUT):
        bassline(song, "bass", bass, roots_a, r, roll, 1, 0.9, bass_bright, 0.7)
    for r in (B1, B2):
        bassline(song, "bass", bass, roots_b, r, roll, 1, 0.9, bass_bright, 0.7)
    bassline(song, "bass", bass, roots_b, BRK, "R/16", 1, 0.6, 0.5, 0.95)

    # Chords: pads in the choruses and the break, stabs on the off-beats of the choruses.
    for r in (B1, B2):
        chords(song, "pad", pad, prog_b, r, 1, 0.45)
        for b in r:
            chord = prog_b[(b - r[0]) % 8]
            song.line("stab", stab, "r/2 %s/2 r/2 %s/2 r/2 %s/2 r/1 %s/3" % ((
                "+".join(chord.split()),) * 4), b, 0.6, gate=0.5)
    chords(song, "pad", pad, prog_b, BRK, 1, 0.5, ramp([(40, 0.5), (47, 1.3)]))
    chords(song, "pad", pad, prog_a, BRIDGE, 1, 0.4, 0.8)

    # The arpeggio runs under the hook and answers in the bridge.
    arp_bright = ramp([(0, 0.4), (8, 0.9), (40, 0.6), (47, 1.3), (48, 1.0), (80, 1.3),
                       (88, 0.8), (95, 0.4)])
    for r in (INTRO, A1, BRK, A2, BRIDGE, OUT):
        arpeggio(song, "arp", pluck, prog_b if r == BRK else prog_a, r,
                 [0, 1, 2, 4, 2, 1, 3, 5], 1, 1, 0.45, arp_bright, 1, 0.5,
                 accents=[1.0, 0.5, 0.7, 0.5])

    # The hook over the verse chords; the long-breathed chorus tune above the stabs.
    hook_a = ("F#5/2 B5/2 r/1 D6/2 r/1 C#6/2 B5/2 F#5/2 A5/2 | "
              "G5/2 B5/2 r/1 D6/2 r/1 B5/2 D6/2 E6/2 D6/2 | "
              "E5/2 G5/2 r/1 B5/2 r/1 A5/2 G5/2 E5/2 G5/2 | F#5/3 A#5/3 C#6/4 A#5/2 F#5/4 | "
              "F#5/2 B5/2 r/1 D6/2 r/1 C#6/2 B5/2 F#5/2 A5/2 | "
              "G5/2 B5/2 r/1 D6/2 r/1 B5/2 D6/2 E6/2 D6/2 | "
              "E5/2 G5/2 r/1 B5/2 r/1 E6/2 D6/2 B5/2 G5/2 | F#5/6 r/2 C#6/2 A#5/2 F#5/2 E5/2")
    tune_b = ("D6/6 B5/4 D6/2 E6/4 | C#6/6 A5/4 C#6/2 E6/4 | F#6/6 E6/4 D6/2 A5/4 | "
              "B5/12 r/4 | D6/6 B5/4 D6/2 G6/4 | E6/6 C#6/4 E6/2 A6/4 | F#6/8 E6/4 C#6/4 | "
              "A#5/12 r/4")
    song.line("hook", hook, hook_a, 8, 0.75, gate=0.8, repeat=2)
    song.line("hook", hook, hook_a, 48, 0.75, gate=0.8, repeat=2)
    song.line("hook", hook, hook_a, 48, 0.45, gate=0.8, transpose=-12, repeat=2)
    for b in (24, 32, 64, 72):
        song.line("lead", lead, tune_b, b, 0.8, transpose=-12)
    song.line("lead", lead, tune_b, 72, 0.45, transpose=0, bright=0.7)
    song.line("lead", lead, tune_b, 40, 0.55, transpose=-12, bright=0.6)

    mix = {
        "kick": (0.6, 0.0, 0.0, 0.0, None),
        "drums": (1.5, 0.08, 0.0, 0.0, eq(hp(80), shelf(10000, -2))),
        "bass": (0.5, 0.0, 0.0, 0.7, eq(lp(5000))),
        "pad": (0.36, 0.35, 0.0, 0.5, eq(hp(200), shelf(6000, -3))),
        "stab": (0.55, 0.2, 0.15, 0.4, eq(hp(220))),
        "arp": (0.86, 0.15, 0.3, 0.4, eq(hp(300))),
        "hook": (0.41, 0.12, 0.2, 0.2, eq(hp(200), shelf(7000, -3))),
        "lead": (0.55, 0.28, 0.25, 0.2, eq(hp(220), shelf(8000, -3))),
        "fx": (0.5, 0.25, 0.0, 0.0, eq(hp(150))),
    }
    return song, dict(mix=mix, reverb=dict(seconds=2.4, rt_low=1.8, rt_high=0.8, width=0.9),
                      delay=3, duck=(0.7, 0.1),
                      master=dict(rms_db=-14.5, comp=(-17.0, 2.0), ceiling_db=-1.2,
                                  eq=eq(shelf(12000, -1.5))))


# ---- Dark Matter Drift (race 2) ----

def dark_matter_drift():
    song = Song("Dark Matter Drift", 126, 96, seed=303)
    rng = np.random.default_rng(33)
    INTRO1, INTRO2, A, B, BRK, DROP, C, OUT = (
        range(0, 8), range(8, 16), range(16, 32), range(32, 48), range(48, 56), range(56, 72),
        range(72, 88), range(88, 96))
    prog = ["D3 A3 D4 F4", "D3 Bb3 D4 F4", "D3 Bb3 D4 G4", "Eb3 Bb3 D4 G4"]
    roots = ["D2", "Bb1", "G1", "Eb2"]

    sub = Patch("sub", shapes=(("sine", 1.0), ("tri", 0.3)), amp=(0.004, 0.1, 0.8, 0.05),
                cutoff=400, keytrack=0.0, drive=1.5, seed=21)
    acid = Patch("acid", shapes=(("saw", 1.0),), amp=(0.002, 0.2, 0.7, 0.03), cutoff=320,
                 keytrack=0.3, famount=2.8, fenv=(0.001, 0.16, 0.0, 0.05), reso=5.0,
                 drive=2.2, glide=0.05, seed=22)
    pad = Patch("pad", shapes=(("saw", 1.0), ("square", 0.3)), unison=6, detune=12,
                spread=0.95, amp=(1.5, 2.0, 0.8, 2.5), cutoff=900, keytrack=0.2, reso=1.2,
                vibrato=(0.2, 8.0, 0.0), seed=23)
    stab = Patch("stab", shapes=(("saw", 1.0), ("square", 0.5)), unison=4, detune=12,
                 spread=0.8, amp=(0.002, 0.22, 0.0, 0.25), cutoff=700, keytrack=0.2,
                 famount=2.5, fenv=(0.001, 0.1, 0.0, 0.1), reso=2.0, seed=24)
    lead = Patch("lead", shapes=(("square", 1.0), ("saw", 0.3)), unison=2, detune=6,
                 spread=0.4, amp=(0.03, 0.5, 0.75, 0.5), cutoff=1600, keytrack=0.4,
                 famount=0.7, fenv=(0.02, 0.4, 0.3, 0.4), reso=1.4, vibrato=(4.5, 18.0, 0.3),
                 glide=0.08, seed=25)
    bell = Bell("bell", ratio=1.414, index=3.0, decay=2.0, index_decay=0.25, gain=0.45,
                detune=7, release=1.5)

    kicks = [ms.kick(rng, f_start=180, f_end=44, sweep=0.04, decay=0.4, click=0.18, drive=2.4,
                     length=0.7) for _ in range(2)]
    claps = [ms.clap(rng, centre=1200, decay=0.16) for _ in range(3)]
    hats = [ms.hat(rng, decay=0.03, tone=0.45, low=6500) for _ in range(4)]
    ohats = [ms.hat(rng, decay=0.14, tone=0.5, low=6000) for _ in range(2)]
    shakers = [ms.shaker(rng) for _ in range(4)]
    rides = [ms.ride(rng) for _ in range(2)]
    rims = [ms.rim(rng, p) for p in (1600, 1750)]
    crashes = [ms.crash(rng, decay=2.0)]
    toms = [ms.tom(rng, p, 0.3) for p in (120, 95, 75)]

    beat = [INTRO1, INTRO2, A, B, DROP, C, OUT]
    for r in beat:
        song.pattern("kick", "kick", kicks, "x...x...x...x...", r, 1.0, is_kick=True)
        song.pattern("drums", "hat", hats, "..x...x...x...x.", r, 0.35, human=0.1)
        song.pattern("perc", "rim", rims, "...x..x....x..x.|...x..x...x..x..", r, 0.2,
                     human=0.2)
    for r in (INTRO2, A, B, DROP, C, OUT):
        song.pattern("drums", "shaker", shakers, "gogxgogxgogxgogx", r, 0.22, human=0.2)
    for r in (A, B, DROP, C):
        song.pattern("drums", "clap", claps, "....x.......x...", r, 0.55)
    for r in (B, DROP, C):
        song.pattern("drums", "ohat", ohats, "..x...x...x...x.", r, 0.2)
    for r in (DROP, C):
        song.pattern("drums", "ride", rides, "x.x.x.x.x.x.x.x.", r, 0.12, human=0.1)
    for b in (15, 31, 47, 71, 87):
        fill(song, "drums", toms, b, 13, 0.5)
    for b in (16, 32, 56, 72):
        song.hit("drums", "crash", crashes, b, 0, 0.4)
    snare_roll(song, "drums", "clap", claps, 52, 4, 0.5)
    song.add("fx", song.at(52), ms.riser(rng, 4 * song.bar / ms.SR, 200, 7000, 1.0), 0.26)
    song.add("fx", song.at(56), ms.impact(rng, 3.0), 0.5)
    song.add("fx", song.at(48), ms.downlifter(rng, 4 * song.bar / ms.SR, 6000, 150), 0.25)
    song.add("fx", song.at(12), ms.riser(rng, 4 * song.bar / ms.SR, 200, 4000, 1.0), 0.15)

    # Sub bass on the off-beats, the rumble under everything.
    for r in (INTRO1, INTRO2, A, B, DROP, C, OUT):
        bassline(song, "sub", sub, ["D2"] if r in (INTRO1, INTRO2, A, OUT) else roots, r,
                 "r/2 R/2 r/2 R/2 r/2 R/2 r/2 R/2", 2 if r == C else 1, 0.9, 1.0, 0.9)
    bassline(song, "sub", sub, roots, BRK, "R/16", 1, 0.6, 1.0, 0.98)

    # The acid line: its filter wanders in long arcs and opens wide at the drop.
    acid_line = ("D3/1 D3/1 D4/1^ D3/1 r/1 D3/1 C4/1 D3/1^ F3/1 D3/1 ~Eb3/1 D3/1 r/1 A3/1^ "
                 "D3/1 D3/1 | D3/1 D3/1 D4/1^ D3/1 r/1 Bb3/1 A3/1 ~G3/1 F3/1^ D3/1 r/1 D3/1 "
                 "~Eb3/1^ D3/1 C4/1 D3/1")
    wander = lambda b: 0.5 + 0.5 * np.sin(2 * np.pi * b / 16.0 - np.pi / 2)
    acid_bright = lambda b: float(
        (0.35 + 0.5 * wander(b)) * ramp([(8, 0.5), (16, 1.0), (48, 1.2), (56, 2.2), (72, 1.4),
                                         (88, 1.0), (95, 0.5)])(b))
    for start in range(8, 96, 2):
        if start in BRK and start < 52:
            continue
        song.line("acid", acid, acid_line, start, 0.85, gate=0.6, bright=acid_bright)

    # Pads and stabs in minor and in the dark major of the fifth; a bell in the break.
    pad_bright = ramp([(32, 0.7), (48, 1.1), (56, 1.0), (88, 0.6)])
    for r in (B, BRK, DROP, C):
        chords(song, "pad", pad, prog, r, 2 if r == C else 1, 0.5, pad_bright)
    for b in C:
        chord = "+".join(notes_up(prog[(b - 72) // 2 % 4]))
        song.line("stab", stab, "r/3 %s/2 r/3 %s/2 r/4 %s/2" % (chord, chord, chord), b, 0.6,
                  gate=0.5)
    song.line("bell", bell, "A5/8 D6/8 | C6/8 Bb5/8 | G5/8 Bb5/8 | G5/16", 48, 0.5,
              gate=1.0, repeat=2)

    # The lead: a slow, haunted tune over the chords.
    tune = ("A4/6 D5/2 C5/4 A4/4 | Bb4/8 F4/8 | G4/6 Bb4/2 D5/4 C5/4 | Bb4/12 r/4 | "
            "A4/6 D5/2 F5/4 D5/4 | Bb4/6 D5/2 F5/8 | G5/6 F5/2 D5/4 Bb4/4 | G4/12 r/4")
    song.line("lead", lead, tune, 40, 0.7, repeat=1)
    song.line("lead", lead, tune, 56, 0.8, repeat=2)
    song.line("lead", lead, tune, 56, 0.45, transpose=12, bright=0.6, repeat=2)

    mix = {
        "kick": (0.45, 0.06, 0.0, 0.0, None),
        "drums": (1.75, 0.12, 0.0, 0.0, eq(hp(90), shelf(10000, -2.5))),
        "perc": (1.3, 0.2, 0.15, 0.0, eq(hp(300))),
        "sub": (0.52, 0.0, 0.0, 0.75, eq(lp(2000))),
        "acid": (0.43, 0.12, 0.25, 0.45, eq(hp(90), shelf(5000, -2))),
        "pad": (0.26, 0.4, 0.0, 0.5, eq(hp(180), shelf(5000, -4))),
        "stab": (0.39, 0.35, 0.3, 0.4, eq(hp(200))),
        "lead": (0.25, 0.35, 0.35, 0.2, eq(hp(200), shelf(6000, -3))),
        "bell": (0.7, 0.55, 0.4, 0.0, eq(hp(300))),
        "fx": (0.5, 0.3, 0.0, 0.0, eq(hp(100))),
    }
    return song, dict(mix=mix, reverb=dict(seconds=3.5, rt_low=3.0, rt_high=1.0, width=1.0),
                      delay=3, duck=(0.7, 0.12),
                      master=dict(rms_db=-14.5, comp=(-17.0, 2.0), ceiling_db=-1.2,
                                  eq=eq(shelf(11000, -2.0))))


def notes_up(voicing):
    """The voicing an octave up, as names for a stab chord."""
    names = voicing.split()
    return [n[:-1] + str(int(n[-1]) + 1) for n in names]


# ---- Starlight Sprint (race 3) ----

def starlight_sprint():
    song = Song("Starlight Sprint", 175, 128, seed=404)
    rng = np.random.default_rng(44)
    INTRO1, INTRO2, DROP1, B, BRK, BUILD, DROP2, OUT1, OUT2 = (
        range(0, 8), range(8, 16), range(16, 48), range(48, 64), range(64, 76), range(76, 80),
        range(80, 112), range(112, 120), range(120, 128))
    prog_a = ["B3 E4 G#4 B4", "B3 D#4 F#4 B4", "C#4 E4 G#4 C#5", "C#4 E4 A4 C#5"]
    roots_a = ["E2", "B1", "C#2", "A1"]
    prog_b = ["C#4 E4 A4 C#5", "B3 D#4 F#4 B4", "B3 D#4 G#4 B4", "C#4 E4 G#4 C#5",
              "C#4 E4 A4 C#5", "B3 D#4 F#4 B4", "B3 E4 G#4 B4", "B3 E4 F#4 B4"]
    roots_b = ["A1", "B1", "G#1", "C#2", "A1", "B1", "E2", "E2"]

    reese = Patch("reese", shapes=(("saw", 1.0),), unison=2, detune=22, spread=0.2,
                  sub=(0.9, 0), amp=(0.006, 0.3, 0.85, 0.08), cutoff=520, keytrack=0.2,
                  famount=0.8, fenv=(0.01, 0.4, 0.3, 0.1), reso=1.2, drive=1.6, seed=31)
    pad = Patch("pad", shapes=(("saw", 1.0), ("tri", 0.5)), unison=7, detune=18, spread=1.0,
                amp=(0.6, 1.0, 0.85, 1.5), cutoff=2600, keytrack=0.2, reso=0.8,
                vibrato=(0.4, 5.0, 0.0), seed=32)
    supersaw = Patch("supersaw", shapes=(("saw", 1.0),), unison=7, detune=24, spread=1.0,
                     amp=(0.004, 0.4, 0.55, 0.3), cutoff=3500, keytrack=0.2, famount=0.8,
                     fenv=(0.001, 0.25, 0.0, 0.2), reso=0.9, seed=33)
    pluck = Patch("pluck", shapes=(("saw", 0.6), ("square", 0.6)), unison=2, detune=8,
                  spread=0.7, amp=(0.001, 0.14, 0.0, 0.1), cutoff=1800, keytrack=0.4,
                  famount=2.0, fenv=(0.001, 0.06, 0.0, 0.06), reso=1.5, seed=34)
    lead = Patch("lead", shapes=(("saw", 1.0), ("square", 0.3)), unison=5, detune=12,
                 spread=0.7, amp=(0.008, 0.3, 0.85, 0.35), cutoff=3400, keytrack=0.3,
                 famount=0.5, fenv=(0.01, 0.2, 0.3, 0.3), reso=1.0, vibrato=(5.5, 14.0, 0.25),
                 glide=0.05, seed=35)
    keys = Bell("keys", ratio=1.0, index=1.6, decay=1.0, index_decay=0.3, gain=0.5, detune=5,
                release=0.6)

    kicks = [ms.kick(rng, f_start=260, f_end=55, sweep=0.022, decay=0.17, click=0.35,
                     drive=2.0, length=0.4) for _ in range(2)]
    snares = [ms.snare(rng, tone=200, tone_decay=0.06, noise_decay=0.09, tone_level=0.6,
                       bright=10000) for _ in range(4)]
    ghosts = [ms.snare(rng, tone=220, tone_decay=0.03, noise_decay=0.05) for _ in range(3)]
    hats = [ms.hat(rng, decay=0.022, tone=0.2) for _ in range(4)]
    ohats = [ms.hat(rng, decay=0.1, tone=0.25) for _ in range(2)]
    shakers = [ms.shaker(rng, 0.025, 0.09) for _ in range(4)]
    rides = [ms.ride(rng, 0.9) for _ in range(2)]
    crashes = [ms.crash(rng, decay=1.6)]

    breaks = [DROP1, B, DROP2, OUT1]
    kick_pat = "x.........x.....|x.x.......x....."
    snare_pat = "....x.......x...|....x.......x..."
    ghost_pat = ".......g.....g..|.g.....g......g."
    soft_kicks, soft_snares = darker(kicks, 900), darker(snares, 1800)
    for r in breaks:
        song.pattern("kick", "kick", kicks, kick_pat, r, 0.95, is_kick=True)
        song.pattern("drums", "snare", snares, snare_pat, r, 0.8)
        song.pattern("drums", "ghost", ghosts, ghost_pat, r, 0.55, human=0.2)
        song.pattern("drums", "hat", hats, "x.o.x.o.x.o.x.o.", r, 0.3, human=0.15)
        song.pattern("drums", "shaker", shakers, "gogogogogogogogo", r, 0.15, human=0.2)
    for r in (B, DROP2):
        song.pattern("drums", "ride", rides, "x...x...x...x...", r, 0.14)
        song.pattern("drums", "ohat", ohats, "..x.......x.....", r, 0.2)
    song.pattern("kick", "kick", soft_kicks, kick_pat, INTRO2, 0.8, is_kick=True)
    song.pattern("drums", "snare", soft_snares, snare_pat, INTRO2, 0.7)
    for r in (INTRO1, INTRO2, OUT2):
        song.pattern("drums", "hat", hats, "x.o.x.o.x.o.x.o.", r, 0.22, human=0.15)
    song.pattern("drums", "shaker", shakers, "gogogogogogogogo", INTRO2, 0.18, human=0.2)
    snare_roll(song, "drums", "snare", snares, 14, 2, 0.55)
    snare_roll(song, "drums", "snare", snares, 76, 4, 0.6)
    for b in (16, 32, 48, 80, 96):
        song.hit("drums", "crash", crashes, b, 0, 0.45)
    song.add("fx", song.at(12), ms.riser(rng, 4 * song.bar / ms.SR, 300, 9000), 0.25)
    song.add("fx", song.at(76), ms.riser(rng, 4 * song.bar / ms.SR, 250, 10000), 0.3)
    song.add("fx", song.at(16), ms.impact(rng), 0.45)
    song.add("fx", song.at(80), ms.impact(rng), 0.45)
    song.add("fx", song.at(64), ms.downlifter(rng, 4 * song.bar / ms.SR), 0.2)

    # Bass: the reese rides the chord roots with the breakbeat's push.
    bass_rhythm = "R/6 R/2 r/2 R/6 | R/8 O/4 R/4"
    bass_bright = ramp([(8, 0.5), (16, 1.0), (48, 1.2), (64, 1.0), (112, 1.0), (120, 0.6)])
    for r in (INTRO2, DROP1, DROP2, OUT1):
        bassline(song, "bass", reese, roots_a, r, bass_rhythm, 2, 0.85, bass_bright, 0.9)
    bassline(song, "bass", reese, roots_b, B, bass_rhythm, 2, 0.85, bass_bright, 0.9)
    bassline(song, "bass", reese, roots_a, BRK, "R/32", 2, 0.55, 0.5, 0.97)

    # Pads everywhere but the drops' hardest bars; supersaw chords lift the chorus.
    pad_bright = ramp([(0, 0.6), (16, 1.0), (64, 0.7), (80, 1.0), (120, 0.8), (127, 0.6)])
    for r in (INTRO1, INTRO2, DROP1, BRK, BUILD, DROP2, OUT1, OUT2):
        chords(song, "pad", pad, prog_a, r, 2, 0.5, pad_bright)
    chords(song, "pad", pad, prog_b, B, 2, 0.5)
    for b in B:
        chord = "+".join(prog_b[(b - 48) // 2 % 8].split())
        text = "%s/3 %s/3 %s/4 %s/3 %s/3" % ((chord,) * 5) if b % 2 == 0 else \
            "%s/6 %s/4 %s/6" % ((chord,) * 3)
        song.line("stab", supersaw, text, b, 0.65, gate=0.8)

    # The arpeggio sparkles in the upper octaves, opening through the intro.
    arp_bright = ramp([(0, 0.4), (12, 1.0), (16, 1.1), (64, 0.6), (80, 1.2), (120, 0.8),
                       (127, 0.4)])
    for r in (INTRO1, INTRO2, DROP1, BRK, BUILD, DROP2, OUT1, OUT2):
        arpeggio(song, "arp", pluck, prog_a, r, [0, 1, 2, 3, 4, 3, 2, 1, 2, 3, 4, 5, 4, 3, 2, 1],
                 2, 1, 0.42, arp_bright, 1, 0.55, accents=[1.0, 0.55, 0.75, 0.55])
    arpeggio(song, "arp", pluck, prog_b, B, [0, 2, 4, 2, 1, 3, 5, 3], 2, 1, 0.4, arp_bright, 1,
             0.55, accents=[1.0, 0.55, 0.75, 0.55])

    # The tune: long notes over the running beat, in half time; the chorus soars.
    tune_a = ("B5/6 G#5/6 E5/4 | F#5/8 G#5/8 | F#5/6 D#5/6 B4/4 | D#5/8 F#5/8 | "
              "G#5/6 E5/6 C#5/4 | E5/8 G#5/8 | A5/6 G#5/6 E5/4 | C#5/8 B4/8 | "
              "B5/6 G#5/6 E5/4 | F#5/8 G#5/8 | F#5/6 D#5/6 B4/4 | D#5/8 F#5/8 | "
              "G#5/6 E5/6 C#5/4 | E5/8 G#5/8 | A5/6 B5/6 C#6/4 | ~B5/16")
    tune_b = ("C#6/12 B5/4 | A5/8 E5/8 | D#6/12 C#6/4 | B5/8 F#5/8 | B5/12 D#6/4 | G#5/16 | "
              "E6/12 D#6/4 | C#6/8 G#5/8 | C#6/12 B5/4 | A5/8 C#6/8 | D#6/12 E6/4 | "
              "F#6/8 D#6/8 | E6/16 | ~B5/12 r/4 | G#5/8 F#5/8 | E5/16")
    song.line("lead", lead, tune_a, 16, 0.8, transpose=-12, repeat=2)
    song.line("lead", lead, tune_b, 48, 0.85, transpose=-12)
    song.line("lead2", lead, tune_b, 48, 0.45, bright=0.6)
    song.line("lead", lead, tune_a, 80, 0.8, transpose=-12)
    song.line("lead", lead, tune_a, 96, 0.8, transpose=-12)
    song.line("lead2", lead, tune_a, 96, 0.45, bright=0.6)
    song.line("keys", keys, tune_a, 64, 0.6, gate=1.0, transpose=-12)

    mix = {
        "kick": (0.7, 0.0, 0.0, 0.0, None),
        "drums": (1.4, 0.08, 0.0, 0.0, eq(hp(80), shelf(11000, -2))),
        "bass": (0.35, 0.0, 0.0, 0.6, eq(lp(3500))),
        "pad": (0.27, 0.35, 0.0, 0.45, eq(hp(220), shelf(7000, -3))),
        "stab": (0.25, 0.25, 0.15, 0.4, eq(hp(250), shelf(8000, -3))),
        "arp": (0.67, 0.15, 0.3, 0.35, eq(hp(350), shelf(9000, -2))),
        "lead": (0.44, 0.3, 0.25, 0.2, eq(hp(220), shelf(8000, -3))),
        "lead2": (0.5, 0.3, 0.2, 0.2, eq(hp(300), shelf(8000, -3))),
        "keys": (1.06, 0.4, 0.3, 0.0, eq(hp(200))),
        "fx": (0.5, 0.25, 0.0, 0.0, eq(hp(150))),
    }
    return song, dict(mix=mix, reverb=dict(seconds=2.6, rt_low=2.0, rt_high=0.9, width=1.0),
                      delay=3, duck=(0.6, 0.09),
                      master=dict(rms_db=-14.5, comp=(-17.0, 2.0), ceiling_db=-1.2,
                                  eq=eq(shelf(12000, -1.5))))


PIECES = [  # the title first, then the race pieces in their order
    ("Neon Horizon", neon_horizon),
    ("Overdrive Circuit", overdrive_circuit),
    ("Dark Matter Drift", dark_matter_drift),
    ("Starlight Sprint", starlight_sprint),
]


def file_name(title):
    return title.replace(" ", "_")


def write_wav(path, pcm):
    with wave.open(path, "wb") as w:
        w.setnchannels(2)
        w.setsampwidth(2)
        w.setframerate(ms.SR)
        w.writeframes(np.ascontiguousarray(pcm.T).tobytes())


def spectrogram(title):
    """docs/audio/<Name>.png: the piece's spectrogram (both channels mixed), to look at."""
    name = file_name(title)
    subprocess.run(["sox", os.path.join(MUSIC, name + ".ogg"), "-n", "remix", "-",
                    "spectrogram", "-x", "1200", "-y", "400", "-z", "100",
                    "-t", "%s : %s" % (title, COMPOSER), "-c", "Velquor music",
                    "-o", os.path.join(DOCS, name + ".png")], check=True)


def render(title, compose, serial):
    began = time.time()
    song, settings = compose()
    rng = np.random.default_rng(serial)
    out, report = ms.mixdown(song, settings["mix"], settings["reverb"], settings["delay"],
                             settings["duck"], settings["master"], rng)
    pcm = ms.to_pcm16(out, rng)
    name = file_name(title)
    ogg = os.path.join(MUSIC, name + ".ogg")
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, name + ".wav")
        write_wav(wav, pcm)
        subprocess.run(["oggenc", "-Q", "-q", QUALITY, "-s", str(serial), "-t", title,
                        "-a", COMPOSER, "-o", ogg, wav], check=True)
    spectrogram(title)
    seconds = song.n / ms.SR
    rms = 20 * np.log10(np.sqrt(np.mean(out ** 2)))
    print("%-18s %6.1f s  %3d BPM  %6.2f MB  rms %5.1f dBFS  compression %.1f dB  "
          "limiting %.1f dB  rendered in %.0f s" % (
              title, seconds, song.bpm, os.path.getsize(ogg) / 1e6, rms,
              report["compression_db"], report["limiting_db"], time.time() - began))


def main(args):
    os.makedirs(MUSIC, exist_ok=True)
    os.makedirs(DOCS, exist_ok=True)
    chosen = [p for p in PIECES if not args or file_name(p[0]) in args]
    if args and len(chosen) != len(args):
        sys.exit("unknown piece; choose from: " + " ".join(file_name(t) for t, _ in PIECES))
    began = time.time()
    for title, compose in chosen:
        render(title, compose, 1 + [t for t, _ in PIECES].index(title))
    print("all rendered in %.0f s" % (time.time() - began))


if __name__ == "__main__":
    main(sys.argv[1:])
