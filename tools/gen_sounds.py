#!/usr/bin/python3
"""Generates the game's sound effects, its two interface sounds and the announcer's voice, and
draws their spectrograms.

Every sound is synthesised here in one palette: band-limited saws and pulses through resonant
filters, two-operator FM, filtered noise bursts and pitched-down sine thumps, all dry. One-shots
are brought to one loudness (the explosions graded around it) and never peak above -1 dBFS: a
limiter holds the peaks there where that loudness needs it, by at most MAX_LIMIT_DB, so the
sharpest ticks stay a little quieter rather than be squashed. The three terrain loops repeat
sample-exactly (every part of them is periodic over the file) and sit lower, as every ship near
the player plays one at once. The engine loop is played at 1 + |speed / top speed| times its rate, so it idles at rate 1
and reaches full cry an octave up at rate 2.

Writes data/Data/Skin/Sounds/*.ogg, data/Data/Media/Sounds/*.ogg, the voice (tools/gen_voice.py)
and docs/audio/effects.png, docs/audio/voice.png.

Run with /usr/bin/python3 tools/gen_sounds.py.
"""

import os
import tempfile

import numpy as np

import gen_voice
from sound_kit import (CEILING_DB, RATE, band, chirp, curve, cycles, db, decay, decode_ogg, delay,
                       drive, encode_ogg, fade, fm, frames, limit, loudness, noise, peak_band,
                       periodic_crackle, periodic_noise, place, remove_dc, saw, sheet, sine,
                       spectral, spectrogram, square, steady, svf, times, write_wav)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SKIN = os.path.join(ROOT, "data", "Data", "Skin", "Sounds")
MEDIA = os.path.join(ROOT, "data", "Data", "Media", "Sounds")
DOCS = os.path.join(ROOT, "docs", "audio")

LOUDNESS = -10.0  # dB of the loudest 100 ms of every one-shot, before the peak ceiling
MAX_LIMIT_DB = 8.0  # the most a one-shot's peaks are held down to reach that loudness
LOOP_LOUDNESS = -18.0  # the terrain loops: a bed under the effects, summed over a dozen ships
LOOP = frames(2.0)  # every terrain loop lasts two seconds


# ---- interface ----


def click(rng):
    # A crisp, short tick: a falling sine blip over a pinched noise transient and a pulse body.
    n = frames(0.06)
    blip = sine(chirp(n, 2600, 1500, 0.015)) * decay(n, 0.03, attack=0.0005)
    tick = svf(noise(n, rng), 5200, 1.4, "band") * decay(n, 0.008, attack=0.0002)
    body = svf(square(880, n), 2400) * decay(n, 0.014, attack=0.0005)
    return 0.7 * blip + 0.6 * tick + 0.4 * body


def open_(rng):
    # Two rising FM blips with an airy swish: a list sliding open (or shut).
    n = frames(0.2)
    out = np.zeros(n)
    for at, f in ((0.0, 880.0), (0.05, 1318.5)):
        k = frames(0.14)
        idx = curve(k, [(0.0, 1.6), (0.06, 0.2)])
        out += place(n, fm(f, 2.0, idx, k) * decay(k, 0.09, attack=0.001), at)
    swish = svf(noise(n, rng), chirp(n, 1500, 7000, 0.14), 2.0, "band")
    out += 0.35 * swish * curve(n, [(0.0, 0.0), (0.03, 1.0), (0.15, 0.0)])
    return out


# ---- pads ----


def boost(rng):
    # A resonant saw pair racing up an octave and a half, a flanged noise whoosh and a kick.
    n = frames(1.1)
    t = times(1.1)
    f = curve(n, [(0.0, 90.0), (0.55, 420.0), (1.1, 520.0)], "exp")
    body = saw(f) + saw(f * 1.007) + 0.5 * square(f * 0.5, width=0.3)
    body = svf(body, curve(n, [(0.0, 300.0), (0.5, 5200.0), (1.1, 1600.0)], "exp"), 3.0)
    body = body + delay(body, 0.002 + 0.0015 * np.sin(2 * np.pi * 0.9 * t))
    whoosh = svf(noise(n, rng), curve(n, [(0.0, 400.0), (0.6, 7500.0), (1.1, 2500.0)], "exp"),
                 1.5, "band")
    env = curve(n, [(0.0, 0.0), (0.015, 1.0), (0.6, 0.85), (1.1, 0.0)])
    k = frames(0.2)
    kick = place(n, sine(chirp(k, 180, 50, 0.08)) * decay(k, 0.14), 0.0)
    return drive(0.35 * body * env + 0.5 * whoosh * env + 0.8 * kick, 1.5)


def weapon_pick_up(rng):
    # A quick rising arpeggio of FM bells doubled by a soft pulse, with a sparkle on top.
    n = frames(0.65)
    out = np.zeros(n)
    for i, f in enumerate((659.3, 830.6, 987.8, 1318.5)):
        k = frames(0.45)
        idx = curve(k, [(0.0, 3.0), (0.15, 0.4)])
        bell = fm(f, 2.0, idx, k) + 0.35 * svf(square(f, k, width=0.25), 3 * f)
        out += place(n, bell * decay(k, 0.18 + 0.06 * i, attack=0.002), 0.055 * i)
    sparkle = svf(noise(n, rng), 9000, 1.0, "band") * curve(n, [(0.0, 0.0), (0.17, 0.4),
                                                                 (0.5, 0.0)])
    return 0.5 * out + 0.3 * sparkle


# ---- terrain loops (periodic over LOOP frames) ----


def thrust(rng):
    # A hover engine's hum: a detuned saw drone over its sub, a throb, a turbine whine and air.
    n = LOOP
    t = np.arange(n) / RATE
    f0 = cycles(n, 55.0)
    drone = saw(f0, n) + saw(cycles(n, 55.5), n) + 0.6 * square(cycles(n, 27.5), n, width=0.4)
    drone = steady(lambda x: svf(x, 720.0, 1.3), drone)
    throb = 1.0 + 0.18 * np.sin(2 * np.pi * cycles(n, 15.0) * t)
    sub = np.sin(2 * np.pi * f0 * t) + 0.25 * np.sin(2 * np.pi * 2 * f0 * t)
    wobble = 6.0 * np.sin(2 * np.pi * cycles(n, 3.0) * t)
    whine = sine(cycles(n, 880.0) + wobble) + 0.4 * sine(cycles(n, 1320.0) + 1.5 * wobble)
    air = periodic_noise(n, rng, band(300.0, 2500.0))
    mix = drive(0.45 * drone * throb, 1.8) + 0.5 * sub + 0.11 * whine + 0.12 * air * throb
    return spectral(mix, band(lo=25.0, hi=6500.0, order=3))


def grid(rng):
    # Scraping over the energy grid: a deep uneven rumble, an electric buzz and sparks.
    n = LOOP
    t = np.arange(n) / RATE
    bumps = 1.0 + 0.45 * sum(np.sin(2 * np.pi * cycles(n, hz) * t + p)
                             for hz, p in ((1.5, 0.3), (2.5, 2.1), (4.0, 4.0))) / 3.0
    rumble = periodic_noise(n, rng, band(25.0, 160.0, order=3)) * bumps
    grit = periodic_noise(n, rng, band(2.0, 30.0, order=2))
    grit = 0.5 + 0.5 * grit / (np.max(np.abs(grit)) + 1e-12)
    buzz = square(cycles(n, 50.0), n, width=0.3) + 0.5 * saw(cycles(n, 100.0), n)
    buzz = steady(lambda x: svf(x, 900.0, 2.5, "band"), buzz) * grit
    hiss = periodic_noise(n, rng, band(1500.0, 5000.0)) * grit
    sparks = periodic_crackle(n, rng, 30.0)
    sparks = spectral(sparks, band(2000.0, 9000.0)) / 0.2
    mix = 0.9 * rumble + 0.3 * drive(buzz, 2.0) + 0.08 * hiss + 0.12 * np.clip(sparks, -1, 1)
    return spectral(mix, band(lo=25.0, hi=9000.0, order=3))


def recharge(rng):
    # The pit lane's charger: a pulsing filtered buzz and four rising charge zips a loop.
    n = LOOP
    t = np.arange(n) / RATE
    f0 = cycles(n, 110.0)
    lfo = 0.5 + 0.5 * np.sin(2 * np.pi * cycles(n, 4.0) * t - np.pi / 2)
    hum = square(f0, n, width=0.35) + 0.6 * saw(2 * f0, n)
    hum = steady(lambda x: svf(x, np.tile(400.0 + 1800.0 * lfo, 3), 4.0, "band"), hum)
    seg = n // 4
    k = np.arange(seg) / RATE
    zip_f = curve(seg, [(0.0, 700.0), (0.36, 2100.0)], "exp")
    zip_env = np.sin(np.pi * np.clip(k / 0.4, 0.0, 1.0)) ** 2
    zips = np.tile((fm(zip_f, 1.5, 0.8, seg) * zip_env), 4)
    sparkle = spectral(periodic_crackle(n, rng, 60.0, 0.001), band(5000.0, 12000.0)) / 0.15
    sub = np.sin(2 * np.pi * (f0 / 2) * t)
    mix = 0.5 * hum + 0.18 * zips + 0.05 * np.clip(sparkle, -1, 1) + 0.25 * sub
    return spectral(mix, band(lo=30.0, hi=12000.0, order=3))


# ---- explosions ----


def explosion(rng, size):
    # Graded by size: longer, deeper and more layered from small to large. A noise blast through
    # a closing low-pass, a sine thump falling to a sub, debris crackle, and for the larger ones
    # after-blasts; a destroyed ship also shatters in a falling FM ring.
    length = (0.7, 1.4, 2.8)[size]
    n = frames(length)
    out = np.zeros(n)
    blasts = (((0.0, 1.0),), ((0.0, 1.0), (0.12, 0.55)),
              ((0.0, 1.0), (0.14, 0.7), (0.38, 0.5)))[size]
    body = (0.25, 0.5, 1.1)[size]
    for at, amp in blasts:
        k = n - frames(at)
        cut = curve(k, [(0.0, (6500.0, 6000.0, 5000.0)[size]), (body, 300.0),
                        (length, 120.0)], "exp")
        soft = 0.008 if at else 0.001  # after-blasts swell in rather than crack
        blast = svf(noise(k, rng), cut, 0.8) * decay(k, body * 2.2, attack=soft)
        out += place(n, amp * blast, at)
    k = frames(min(length, 0.2 + 0.5 * size))
    f_top, f_end = (150.0, 110.0, 85.0)[size], (48.0, 36.0, 28.0)[size]
    thump = sine(chirp(k, f_top, f_end, 0.06 + 0.08 * size)) * decay(k, 0.15 + 0.3 * size, 0.001)
    out += (0.9, 1.1, 1.3)[size] * place(n, thump, 0.0)
    debris = crackle_band(n, rng, (40.0, 70.0, 100.0)[size], 2200.0)
    out += 0.35 * debris * decay(n, length * 0.7, attack=0.02)
    if size:
        t = times(length)
        roll = 1.0 + 0.35 * np.sin(2 * np.pi * 3.1 * t) * np.sin(2 * np.pi * 1.3 * t + 1.0)
        rumble = svf(svf(noise(n, rng), 320.0, 0.7), 320.0, 0.7) * roll
        out += (0.0, 1.6, 2.4)[size] * rumble * decay(n, length * (1.0, 1.1, 1.5)[size], 0.03)
    if size == 2:
        k = frames(1.4)
        ring = fm(chirp(k, 1900, 420, 1.2), 1.414, curve(k, [(0.0, 4.0), (1.2, 0.5)]), k)
        out += 0.12 * place(n, ring * decay(k, 1.0, attack=0.01), 0.05)
    return drive(out, 1.6)


def crackle_band(n, rng, density, centre):
    clicks = np.zeros(n)
    count = int(density * n / RATE)
    clicks[rng.integers(0, n, count)] = rng.uniform(-1.0, 1.0, count)
    return svf(svf(clicks, centre, 1.2, "band"), 2 * centre) * 6.0


# ---- crashes ----


def crash_ship(rng):
    # A short metallic clang of two hulls: inharmonic partials over a knock and a thump. Kept
    # short, since a lasting contact plays it every update.
    n = frames(0.3)
    glide = curve(n, [(0.0, 1.0), (0.3, 0.97)])
    out = np.zeros(n)
    for f, d, a in ((287, 0.16, 1.0), (493, 0.12, 0.8), (761, 0.1, 0.6), (1102, 0.07, 0.5),
                    (1587, 0.05, 0.4), (2213, 0.035, 0.3)):
        out += a * sine(f * glide) * decay(n, d, attack=0.0005)
    knock = svf(noise(n, rng), 2600, 1.0, "band") * decay(n, 0.02, attack=0.0002)
    thump = sine(chirp(n, 160, 70, 0.05)) * decay(n, 0.07, attack=0.0005)
    return drive(0.8 * out + 0.7 * knock + 0.8 * thump, 1.8)


def crash_wall(rng):
    # A hit on the energy wall: a thud and crunch with an electric zap and buzz.
    n = frames(0.45)
    thump = sine(chirp(n, 120, 45, 0.08)) * decay(n, 0.13, attack=0.0005)
    crunch = svf(noise(n, rng), chirp(n, 4000, 600, 0.1), 0.9) * decay(n, 0.09, attack=0.0003)
    zap = fm(chirp(n, 1800, 500, 0.25), 1.41, curve(n, [(0.0, 6.0), (0.2, 0.0)]), n)
    buzz = svf(square(100.0, n, width=0.3), 1400, 3.0, "band")
    return drive(1.0 * thump + 0.7 * crunch + 0.3 * zap * decay(n, 0.16, 0.001) +
                 0.35 * buzz * decay(n, 0.22, 0.002), 1.5)


# ---- weapons ----


def laser(rng):
    # The classic bolt: a pulse wave diving from 2.4 kHz with a filter that follows it.
    n = frames(0.32)
    f = chirp(n, 2400, 260, 0.22)
    tone = 0.6 * square(f, width=0.25) + 0.3 * saw(f * 1.5)
    tone = svf(tone, np.minimum(3.0 * f, 12000.0), 2.0)
    shine = fm(2 * f, 1.5, curve(n, [(0.0, 2.0), (0.1, 0.0)]))
    return (tone + 0.25 * shine) * decay(n, 0.2, attack=0.001)


def ricochet(rng):
    # A tick and a bright whine that flicks up and falls away, with a wobble.
    n = frames(0.42)
    t = times(0.42)
    f = curve(n, [(0.0, 2600.0), (0.025, 3400.0), (0.38, 1700.0)], "exp")
    f = f * (1.0 + 0.025 * np.sin(2 * np.pi * 38.0 * t))
    whine = (sine(f) + 0.3 * sine(2 * f)) * decay(n, 0.2, attack=0.003)
    tick = svf(noise(n, rng), 4200, 1.2, "band") * decay(n, 0.006, attack=0.0002)
    return 0.6 * whine + 0.9 * tick


def plasma(rng):
    # A heavy energy blob: a falling FM growl, a wobbling resonant pulse and a hiss.
    n = frames(0.46)
    t = times(0.46)
    growl = fm(chirp(n, 330, 140, 0.3), 0.5, curve(n, [(0.0, 5.0), (0.3, 0.5)]))
    wob = 600.0 + 2600.0 * (0.5 + 0.5 * np.sin(2 * np.pi * 28.0 * t)) * decay(n, 0.25, 0.0)
    pulse = svf(square(chirp(n, 165, 80, 0.3), width=0.4), wob, 3.5)
    hiss = svf(noise(n, rng), 6000, 1.0, "band") * decay(n, 0.06, attack=0.001)
    thump = sine(chirp(n, 140, 60, 0.06)) * decay(n, 0.08, attack=0.001)
    return (0.5 * growl + 0.35 * pulse) * decay(n, 0.24, attack=0.003) + 0.4 * hiss + 0.5 * thump


def mine(rng):
    # A mine set down: a dull thunk, then two rising arming beeps.
    n = frames(0.5)
    thunk = sine(chirp(n, 200, 60, 0.08)) * decay(n, 0.1, attack=0.0005)
    knock = svf(noise(n, rng), 1500, 0.8) * decay(n, 0.02, attack=0.0002)
    out = thunk + 0.6 * knock
    for at, f in ((0.16, 1318.5), (0.3, 1760.0)):
        k = frames(0.07)
        beep = svf(square(f, k, width=0.5), 4000) * curve(k, [(0.0, 0.0), (0.003, 1.0),
                                                             (0.045, 0.8), (0.07, 0.0)])
        out += 0.3 * place(n, beep, at)
    return out


def missile(rng):
    # A launch: an ignition pop, then a fluttering rocket roar and a whistle that flies away.
    n = frames(1.0)
    t = times(1.0)
    pop = svf(noise(n, rng), 5000, 0.8) * decay(n, 0.03, attack=0.0003)
    pop += sine(chirp(n, 110, 50, 0.06)) * decay(n, 0.1, attack=0.0005)
    flutter = 1.0 + 0.3 * np.sin(2 * np.pi * 35.0 * t)
    roar = spectral(np.concatenate((noise(n, rng), np.zeros(2048))), band(500.0, 3000.0))[:n]
    roar = svf(roar, curve(n, [(0.0, 4500.0), (1.0, 1500.0)], "exp"), 0.9) * flutter
    whistle = sine(curve(n, [(0.0, 500.0), (0.3, 1500.0), (1.0, 1100.0)], "exp"))
    env = curve(n, [(0.0, 0.0), (0.01, 1.0), (0.4, 0.8), (1.0, 0.0)]) ** 1.5
    return 0.9 * pop + (1.3 * roar + 0.22 * whistle) * env


def cannon(rng):
    # A punchy shell shot, short enough for ten a second: thump, crack and a ring of the barrel.
    n = frames(0.28)
    thump = sine(chirp(n, 170, 50, 0.05)) * decay(n, 0.09, attack=0.0005)
    crack = svf(noise(n, rng), 2200, 0.7, "band") * decay(n, 0.025, attack=0.0002)
    ring = fm(520.0, 1.41, curve(n, [(0.0, 2.0), (0.06, 0.0)]), n) * decay(n, 0.06, 0.0005)
    return drive(1.0 * thump + 0.8 * crack + 0.2 * ring, 2.0)


def shield(rng):
    # A shield raised: a sweeping resonant swell under a shimmering E-major chord of FM bells.
    n = frames(0.95)
    t = times(0.95)
    f = curve(n, [(0.0, 110.0), (0.5, 220.0)], "exp")
    swell = svf(saw(f) + saw(f * 1.01), curve(n, [(0.0, 300.0), (0.45, 4000.0), (0.95, 900.0)],
                                             "exp"), 4.0)
    chord = np.zeros(n)
    for i, fr in enumerate((329.6, 493.9, 659.3, 830.6)):
        k = n - frames(0.05 * i)
        idx = curve(k, [(0.0, 2.5), (0.5, 0.6)])
        chord += place(n, fm(fr, 3.0, idx, k) * decay(k, 0.6, attack=0.03), 0.05 * i)
    chord *= 1.0 + 0.3 * np.sin(2 * np.pi * 12.0 * t)
    env = curve(n, [(0.0, 0.0), (0.08, 1.0), (0.5, 0.6), (0.95, 0.0)])
    air = svf(noise(n, rng), 7000, 1.0, "high") * env
    return 0.3 * swell * env + 0.35 * chord + 0.02 * air


def bomb(rng):
    # A bomb dropped: a heavy clunk of metal, a falling warble and two fuse ticks.
    n = frames(0.62)
    t = times(0.62)
    clunk = sine(chirp(n, 110, 55, 0.06)) * decay(n, 0.13, attack=0.0005)
    knock = svf(noise(n, rng), 800, 0.8) * decay(n, 0.03, attack=0.0002)
    metal = sum(a * sine(f, n) * decay(n, d, attack=0.0005)
                for f, d, a in ((210, 0.15, 1.0), (377, 0.12, 0.7), (590, 0.09, 0.5)))
    warble = svf(square(chirp(n, 700, 180, 0.35), width=0.3), 2000) * \
        (1.0 + 0.5 * np.sin(2 * np.pi * 18.0 * t)) * curve(n, [(0.0, 0.0), (0.03, 1.0),
                                                               (0.36, 0.0)])
    out = 1.0 * clunk + 0.5 * knock + 0.25 * metal + 0.2 * warble
    for at in (0.42, 0.53):
        k = frames(0.03)
        out += 0.25 * place(n, sine(990.0, k) * decay(k, 0.02, attack=0.001), at)
    return out


# (folder, file name, make, looping, loudness offset in dB)
SOUNDS = [
    (SKIN, "Click.ogg", click, False, 0.0),
    (SKIN, "Open.ogg", open_, False, 0.0),
    (MEDIA, "Boost.ogg", boost, False, 0.0),
    (MEDIA, "WeaponPickUp.ogg", weapon_pick_up, False, 0.0),
    (MEDIA, "Recharge.ogg", recharge, True, 0.0),
    (MEDIA, "Thrust.ogg", thrust, True, 0.0),
    (MEDIA, "Explosion_Small.ogg", lambda rng: explosion(rng, 0), False, -3.0),
    (MEDIA, "Explosion_Medium.ogg", lambda rng: explosion(rng, 1), False, 0.0),
    (MEDIA, "Explosion_Large.ogg", lambda rng: explosion(rng, 2), False, 1.5),
    (MEDIA, "Grid.ogg", grid, True, 0.0),
    (MEDIA, "Crash_Ship.ogg", crash_ship, False, 0.0),
    (MEDIA, "Crash_Wall.ogg", crash_wall, False, 0.0),
    (MEDIA, "Laser.ogg", laser, False, 0.0),
    (MEDIA, "Ricochet.ogg", ricochet, False, 0.0),
    (MEDIA, "Plasma.ogg", plasma, False, 0.0),
    (MEDIA, "Mine.ogg", mine, False, 0.0),
    (MEDIA, "Missile.ogg", missile, False, 0.0),
    (MEDIA, "Cannon.ogg", cannon, False, 0.0),
    (MEDIA, "Shield.ogg", shield, False, 0.0),
    (MEDIA, "Bomb.ogg", bomb, False, 0.0),
]


def finish_one_shot(x, offset):
    """The one loudness (plus the offset) with the peaks held at the ceiling, as near as
    MAX_LIMIT_DB of peak limiting gets."""
    x = fade(remove_dc(x), 0.001, 0.02)
    target = LOUDNESS + offset
    ceiling = db(CEILING_DB - 0.3)
    most = ceiling * db(MAX_LIMIT_DB) / np.max(np.abs(x))
    gain = db(target - loudness(x))
    for _ in range(5):
        gain = min(gain, most)
        y = limit(x * gain, ceiling)
        miss = target - loudness(y)
        if abs(miss) < 0.2:
            break
        gain *= db(miss)
    return fade(y, 0.0005, 0.02), np.max(np.abs(x * gain)) > ceiling


def finish_loop(x):
    x = x - np.mean(x)
    return x * db(LOOP_LOUDNESS - loudness(np.tile(x, 2)))


def pictures(written, out, columns, loops=()):
    """Spectrograms of the decoded files on one sheet; a loop is drawn over two passes, so a
    click at its seam would show as a line down the middle."""
    with tempfile.TemporaryDirectory() as tmp:
        pngs = []
        for i, path in enumerate(written):
            pcm, rate = decode_ogg(path)
            x = pcm[:, 0]
            name = os.path.basename(path)[:-4]
            if name in loops:
                x = np.tile(x, 2)
                name += " (two passes)"
            wav = os.path.join(tmp, "%02d.wav" % i)
            write_wav(wav, x, rate)
            png = os.path.join(tmp, "%02d.png" % i)
            spectrogram(wav, png, "%s  %.2f s" % (name, len(x) / rate))
            pngs.append(png)
        sheet(pngs, out, columns)


def main():
    written = []
    for i, (folder, name, make, looping, offset) in enumerate(SOUNDS):
        rng = np.random.default_rng(2100 + i)
        x = make(rng)
        path = os.path.join(folder, name)
        if looping:
            encode_ogg(path, finish_loop(x), quality=6)
        else:
            y, limited = finish_one_shot(x, offset)
            encode_ogg(path, y, quality=6, peak_db=CEILING_DB, lift=limited)
        written.append(path)
        print("wrote", os.path.relpath(path, ROOT))
    loops = {n[:-4] for _, n, _, looping, _ in SOUNDS if looping}
    pictures(written, os.path.join(DOCS, "effects.png"), 4, loops)
    voices = gen_voice.main()
    pictures(voices, os.path.join(DOCS, "voice.png"), 4)
    print("wrote docs/audio/effects.png, docs/audio/voice.png")


if __name__ == "__main__":
    main()
