"""A small synthesiser and mixer for the game's music (used by gen_music.py).

Everything works on one whole piece at a time, and every piece is a loop: a note that rings
past the end comes back in at the start, and the echo, reverb, ducking, compression and
limiting all treat the piece as a circle (the filters and reverbs by FFTs over its whole
length, the rest with wrapped windows). So the last sample flows into the first as if the piece
had been playing for ever, and the files loop without a seam.

Voices: band-limited wavetable oscillators (saw, square, triangle, sine) with a resonant
low-pass whose cutoff moves during a note, unison detune and stereo spread; a two-operator FM
bell; synthesised drums (kick, snare, clap, hats, ride, crash, shaker, toms, rim) and effects
(noise risers, impacts). Deterministic: every random choice comes from seeded generators.
"""

import re

import numpy as np

SR = 44100
TABLE = 4096
# Cutoff of every wavetable level: quarter octaves from 20 Hz to 24 kHz.
LEVELS = 2.0 ** np.arange(np.log2(20.0), np.log2(24000.0), 0.25)
LOG_LEVELS = np.log2(LEVELS)
NOTE_RE = re.compile(r"^([A-G])([#b]?)(-?\d)$")
PITCH_CLASS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note(name):
    """The MIDI number of a note name such as "C4" (60), "F#2" or "Eb5"."""
    m = NOTE_RE.match(name)
    if not m:
        raise ValueError("bad note name: " + name)
    pc = PITCH_CLASS[m.group(1)] + {"": 0, "#": 1, "b": -1}[m.group(2)]
    return 12 * (int(m.group(3)) + 1) + pc


def notes(text):
    """The MIDI numbers of blank-separated note names."""
    return [note(n) for n in text.split()]


def hz(midi):
    return 440.0 * 2.0 ** ((np.asarray(midi, dtype=np.float64) - 69.0) / 12.0)


def secs(n):
    return np.arange(n) / SR


def pan_gains(pan):
    """Constant-power left and right gains for a pan from -1 (left) to 1 (right)."""
    a = (np.clip(pan, -1.0, 1.0) + 1.0) * np.pi / 4.0
    return np.cos(a) * np.sqrt(2.0), np.sin(a) * np.sqrt(2.0)


def stereo(mono, pan=0.0):
    gl, gr = pan_gains(pan)
    return np.stack([mono * gl, mono * gr])


def fade_edges(x, fade_in=0.001, fade_out=0.005):
    """x with its first and last milliseconds eased to zero, so a sound never starts or stops
    with a step."""
    n = x.shape[-1]
    a, b = min(n // 2, int(fade_in * SR)), min(n // 2, int(fade_out * SR))
    w = np.ones(n)
    if a:
        w[:a] = np.sin(np.linspace(0, np.pi / 2, a, endpoint=False)) ** 2
    if b:
        w[n - b:] = np.cos(np.linspace(0, np.pi / 2, b)) ** 2
    return x * w


# ---- filters over whole signals (zero phase; circular over the signal's length) ----

def lowpass_mag(f, fc, order=2):
    return 1.0 / np.sqrt(1.0 + (np.asarray(f) / fc) ** (2 * order))


def highpass_mag(f, fc, order=2):
    f = np.maximum(np.asarray(f), 1e-6)
    return 1.0 / np.sqrt(1.0 + (fc / f) ** (2 * order))


def shelf_mag(f, fc, db, width=1.0):
    """A smooth shelf: 0 dB well below fc, db well above it (in octaves of width)."""
    f = np.maximum(np.asarray(f), 1e-6)
    s = 1.0 / (1.0 + np.exp(-np.log2(f / fc) * 4.0 / width))
    return 10.0 ** (db * s / 20.0)


def peak_mag(f, fc, db, octaves=1.0):
    f = np.maximum(np.asarray(f), 1e-6)
    return 10.0 ** (db * np.exp(-0.5 * (np.log2(f / fc) / (octaves / 2.0)) ** 2) / 20.0)


def filtered(x, gain_of_freq, circular=False):
    """x through the magnitude response gain_of_freq(Hz). A short sound is padded so that its
    ringing does not wrap round; a whole piece is filtered as the loop it is."""
    n = x.shape[-1]
    size = n if circular else int(2 ** np.ceil(np.log2(n + SR // 10)))
    spec = np.fft.rfft(x, n=size, axis=-1)
    spec *= gain_of_freq(np.fft.rfftfreq(size, 1.0 / SR))
    return np.fft.irfft(spec, n=size, axis=-1)[..., :n]


# ---- wavetable oscillators ----

def harmonic_amps(shape, k):
    if shape == "saw":
        return (2.0 / np.pi) / k
    if shape == "square":
        return np.where(k % 2 == 1, (4.0 / np.pi) / k, 0.0)
    if shape == "pulse":  # 25 % duty
        return (4.0 / np.pi) * np.abs(np.sin(np.pi * k * 0.25)) / k
    if shape == "tri":
        sign = np.where((k // 2) % 2 == 0, 1.0, -1.0)
        return np.where(k % 2 == 1, (8.0 / np.pi ** 2) * sign / k ** 2, 0.0)
    if shape == "sine":
        return np.where(k == 1, 1.0, 0.0)
    raise ValueError(shape)


def filter_response(ratio, reso):
    """A resonant four-pole low-pass: a two-pole stage with the resonance (Q) and a Butterworth
    stage, over ratio = frequency / cutoff."""
    r2 = ratio ** 2
    return 1.0 / np.sqrt((1.0 - r2) ** 2 + r2 / reso ** 2) / np.sqrt(1.0 + r2 ** 2)


_tables = {}


def wavetables(shape, midi, reso):
    """One period of the shape at every cutoff level (rows), band-limited for the note."""
    key = (shape, int(round(midi)), round(reso, 2))
    if key not in _tables:
        f0 = float(hz(round(midi)))
        kmax = max(1, min(TABLE // 2 - 1, int(19000.0 / f0)))
        k = np.arange(1, kmax + 1)
        fk = k * f0
        amps = harmonic_amps(shape, k) * np.clip((19000.0 - fk) / 4000.0, 0.0, 1.0)
        resp = filter_response(fk[None, :] / LEVELS[:, None], reso)
        spec = np.zeros((len(LEVELS), TABLE // 2 + 1), dtype=np.complex128)
        spec[:, 1:kmax + 1] = -0.5j * TABLE * amps[None, :] * resp
        tab = np.fft.irfft(spec, n=TABLE, axis=1)
        _tables[key] = np.concatenate([tab, tab[:, :1]], axis=1).astype(np.float32)
    return _tables[key]


def oscillator(tab, n, freq, cutoff, phase0=0.0):
    """n samples of the wavetable rows at the frequency and cutoff in Hz (each an array with a
    value per sample, or one number)."""
    if np.ndim(freq):
        phase = np.cumsum(freq / SR)
    else:
        phase = np.arange(n) * (freq / SR)
    phase += phase0
    pos = (phase % 1.0) * TABLE
    i = np.minimum(pos.astype(np.int32), TABLE - 1)
    frac = (pos - i).astype(np.float32)
    lv = np.interp(np.log2(np.maximum(cutoff, 1.0)), LOG_LEVELS, np.arange(len(LEVELS)))
    lv = np.clip(lv, 0.0, len(LEVELS) - 1.001)
    if np.ndim(lv) == 0 or np.ptp(lv) < 1e-3:
        # One filter setting for the whole note: blend its two rows once.
        l0 = float(np.ravel(lv)[0])
        li = int(l0)
        row = tab[li] * (1 - (l0 - li)) + tab[li + 1] * (l0 - li)
        return row[i] * (1 - frac) + row[i + 1] * frac
    li = lv.astype(np.int32)
    lf = (lv - li).astype(np.float32)
    flat = tab.ravel()
    base = li * (TABLE + 1) + i
    lo = flat[base] * (1 - frac) + flat[base + 1] * frac
    base += TABLE + 1
    hi = flat[base] * (1 - frac) + flat[base + 1] * frac
    return lo + (hi - lo) * lf


# ---- envelopes ----

def adsr(n, gate, a, d, s, r):
    """Amplitude envelope of n samples for a key held gate samples: linear attack, exponential
    decay to the sustain level, and a release that reaches exactly zero."""
    t = secs(n)
    a = max(a, 0.0015)
    env = np.where(t < a, t / a, s + (1.0 - s) * np.exp(-(t - a) / max(d, 1e-4)))
    g = min(gate, n)
    level = env[g - 1] if g > 0 else 0.0
    if g < n:
        tr = (np.arange(n - g) + 1) / max(1, n - g)
        env[g:] = level * (np.exp(-5.0 * tr) - np.exp(-5.0)) / (1.0 - np.exp(-5.0))
    return env


def decay_env(n, decay, attack=0.001, hold=0.0):
    t = secs(n)
    env = np.exp(-np.maximum(t - attack - hold, 0.0) / decay)
    return np.where(t < attack, t / attack, env)


# ---- synthesiser voices ----

class Patch:
    """A synthesiser sound. Times in seconds, cutoffs in Hz, filter envelope in octaves."""

    def __init__(self, name, shapes=(("saw", 1.0),), unison=1, detune=0.0, spread=0.0,
                 sub=None, amp=(0.005, 0.2, 0.8, 0.2), cutoff=2000.0, keytrack=0.5,
                 fenv=(0.002, 0.3, 0.0, 0.3), famount=0.0, reso=0.8, vibrato=(5.0, 0.0, 0.3),
                 drive=0.0, gain=1.0, glide=0.04, seed=1):
        self.name = name
        self.shapes, self.unison, self.detune, self.spread = shapes, unison, detune, spread
        self.sub, self.amp, self.cutoff, self.keytrack = sub, amp, cutoff, keytrack
        self.fenv, self.famount, self.reso, self.vibrato = fenv, famount, reso, vibrato
        self.drive, self.gain, self.glide = drive, gain, glide
        rng = np.random.default_rng(seed)
        self.phases = rng.random((unison, len(shapes) + 1))
        self.wobble = rng.uniform(-0.25, 0.25, unison)
        self.cache = {}

    def render(self, midi, gate, vel=1.0, bright=1.0, glide_from=None):
        """The note as (2, n) samples: gate samples held, then the release."""
        key = (midi, gate, round(vel, 2), round(float(np.log2(bright)) * 24) / 24, glide_from)
        if key in self.cache:
            return self.cache[key]
        a, d, s, r = self.amp
        n = gate + int(r * SR) + 1
        t = secs(n)
        env = adsr(n, gate, a, d, s, r)
        fa, fd, fs, fr = self.fenv
        fe = adsr(n, gate, fa, fd, fs, fr)
        cutoff = (self.cutoff * bright * 2.0 ** (self.keytrack * (midi - 60) / 12.0)
                  * 2.0 ** (self.famount * vel * fe))
        if self.famount == 0.0:
            cutoff = float(cutoff[0])
        rate, cents, delay = self.vibrato
        pitch = float(midi)
        if glide_from is not None or cents:
            pitch = np.full(n, pitch)
        if glide_from is not None:
            pitch += (glide_from - midi) * np.exp(-t / self.glide)
        if cents:
            ramp = np.clip((t - delay) / 0.4, 0.0, 1.0)
            pitch += (cents / 100.0) * ramp * np.sin(2 * np.pi * rate * t)
        out = np.zeros((2, n))
        u = self.unison
        for v in range(u):
            spot = 0.0 if u == 1 else (v / (u - 1)) * 2.0 - 1.0
            cents_off = self.detune * (spot + (self.wobble[v] / u if u > 1 else 0.0))
            freq = hz(pitch + cents_off / 100.0)
            wave = np.zeros(n, dtype=np.float32)
            for j, (shape, level) in enumerate(self.shapes):
                tab = wavetables(shape, midi, self.reso)
                wave += level * oscillator(tab, n, freq, cutoff, self.phases[v, j])
            out += stereo(wave, spot * self.spread)
        out /= np.sqrt(u)
        if self.sub:
            level, offset = self.sub
            f = hz(np.broadcast_to(pitch, (n,)) + offset)
            out += stereo(level * np.sin(2 * np.pi * np.cumsum(f) / SR))
        if self.drive:
            out = np.tanh(out * self.drive) / np.tanh(self.drive)
        out *= env * self.gain * vel ** 1.3
        out = fade_edges(out, 0.0, 0.004).astype(np.float32)
        self.cache[key] = out
        return out


class Bell:
    """Two-operator FM: a bright strike that mellows, for bells, plucks and glassy keys."""

    def __init__(self, name, ratio=3.5, index=2.5, decay=1.2, index_decay=0.35, gain=0.5,
                 detune=4.0, release=0.4):
        self.name, self.ratio, self.index, self.decay = name, ratio, index, decay
        self.index_decay, self.gain, self.detune, self.rel = index_decay, gain, detune, release
        self.cache = {}

    def render(self, midi, gate, vel=1.0, bright=1.0, glide_from=None):
        key = (midi, gate, round(vel, 2), round(float(np.log2(bright)) * 24) / 24)
        if key in self.cache:
            return self.cache[key]
        n = gate + int(self.rel * SR) + 1
        t = secs(n)
        env = decay_env(n, self.decay, 0.002) * adsr(n, gate, 0.001, 1.0, 1.0, self.rel)
        idx = self.index * bright * vel * np.exp(-t / self.index_decay)
        chans = []
        for c in (-1.0, 1.0):
            f = float(hz(midi + c * self.detune / 100.0))
            mod = np.sin(2 * np.pi * f * self.ratio * t)
            chans.append(np.sin(2 * np.pi * f * t + idx * mod))
        out = np.stack(chans) * env * self.gain * vel
        out = fade_edges(out, 0.0, 0.004).astype(np.float32)
        self.cache[key] = out
        return out


# ---- drums and effects (each returns (2, n) samples) ----

def _noise(rng, n):
    return rng.standard_normal(n)


def kick(rng, f_start=220.0, f_end=48.0, sweep=0.03, decay=0.28, click=0.25, drive=1.6,
         length=0.6):
    n = int(length * SR)
    t = secs(n)
    f = f_end + (f_start - f_end) * np.exp(-t / sweep)
    body = np.sin(2 * np.pi * np.cumsum(f) / SR) * decay_env(n, decay, 0.0005, 0.012)
    tick = filtered(_noise(rng, n), lambda fr: highpass_mag(fr, 1500) * lowpass_mag(fr, 9000))
    body += click * tick * np.exp(-t / 0.003)
    out = np.tanh(body * drive) / np.tanh(drive)
    return stereo(fade_edges(out, 0.001, 0.02))


def snare(rng, tone=190.0, tone_decay=0.07, noise_decay=0.14, tone_level=0.55, tail=0.0,
          tail_len=0.3, bright=9000.0, length=0.5):
    n = int(length * SR)
    t = secs(n)
    f = tone * (1.0 + 0.25 * np.exp(-t / 0.015))
    body = tone_level * (np.sin(2 * np.pi * np.cumsum(f) / SR)
                         + 0.4 * np.sin(2 * np.pi * np.cumsum(f * 1.72) / SR))
    body *= decay_env(n, tone_decay, 0.0008)
    nz = filtered(_noise(rng, n), lambda fr: highpass_mag(fr, 900) * lowpass_mag(fr, bright))
    nz /= np.std(nz) * 3.0
    out = body + nz * decay_env(n, noise_decay, 0.001)
    if tail:
        # A gated tail of diffuse noise, the big snare of a large room cut short.
        gate = np.clip((tail_len - t) / 0.03, 0.0, 1.0)
        out += tail * nz[::-1] * decay_env(n, tail_len * 1.5, 0.01) * gate
    return stereo(fade_edges(out / np.max(np.abs(out)), 0.001, 0.02))


def clap(rng, spread=0.011, decay=0.11, centre=1400.0, length=0.45):
    n = int(length * SR)
    t = secs(n)
    nz = filtered(_noise(rng, n), lambda fr: peak_mag(fr, centre, 14.0, 2.0)
                  * highpass_mag(fr, 700, 3) * lowpass_mag(fr, 7000))
    nz /= np.max(np.abs(nz))
    env = np.zeros(n)
    for i in range(3):
        t0 = i * spread
        env += np.where(t >= t0, np.exp(-(t - t0) / 0.006), 0.0) * 0.8
    t3 = 3 * spread
    env += np.where(t >= t3, np.exp(-(t - t3) / decay), 0.0)
    out = nz * env
    return stereo(fade_edges(out / np.max(np.abs(out)), 0.001, 0.02))


def metal(rng, n, low=3000.0, high=12000.0, count=28):
    """Many inharmonic partials spread over a band, the shimmer of a cymbal or hat; no single
    one stands out as a tone."""
    t = secs(n)
    out = np.zeros(n)
    for f in np.exp(rng.uniform(np.log(low), np.log(high), count)):
        wobble = 1.0 + 0.002 * np.sin(2 * np.pi * rng.uniform(3, 9) * t)
        out += rng.uniform(0.4, 1.0) * np.sin(2 * np.pi * (f * t * wobble + rng.random()))
    return out / np.sqrt(count)


def hat(rng, decay=0.035, length=None, tone=0.3, low=7000.0, high=15000.0):
    length = length or max(0.08, decay * 6)
    n = int(length * SR)
    src = _noise(rng, n) + tone * 3.0 * metal(rng, n)
    src = filtered(src, lambda fr: highpass_mag(fr, low, 3) * lowpass_mag(fr, high, 2)
                   * peak_mag(fr, 10000, 3.0, 1.5))
    src /= np.max(np.abs(src))
    out = src * decay_env(n, decay, 0.0005)
    return stereo(fade_edges(out, 0.001, 0.01))


def ride(rng, decay=0.7, length=1.6):
    n = int(length * SR)
    ping = metal(rng, n, 2500.0, 9000.0, 40)
    wash = filtered(_noise(rng, n), lambda fr: highpass_mag(fr, 4000, 2) * lowpass_mag(fr, 13000))
    wash /= np.std(wash) * 4.0
    src = filtered(ping, lambda fr: highpass_mag(fr, 2500, 2) * lowpass_mag(fr, 14000))
    out = 0.6 * src * decay_env(n, decay, 0.0008) + wash * decay_env(n, decay * 0.6, 0.001)
    return stereo(fade_edges(out / np.max(np.abs(out)), 0.001, 0.05))


def crash(rng, decay=1.4, length=3.0):
    n = int(length * SR)
    chans = []
    for _ in range(2):
        src = _noise(rng, n) + 0.5 * metal(rng, n, 2800.0, 11000.0, 40)
        src = filtered(src, lambda fr: highpass_mag(fr, 2800, 2) * lowpass_mag(fr, 13000, 2))
        env = decay_env(n, decay, 0.002) * (0.6 + 0.4 * decay_env(n, 0.08, 0.001))
        chans.append(src * env)
    out = np.stack(chans)
    return fade_edges(out / np.max(np.abs(out)), 0.001, 0.2)


def shaker(rng, decay=0.03, length=0.12):
    n = int(length * SR)
    src = filtered(_noise(rng, n), lambda fr: highpass_mag(fr, 5000, 2) * lowpass_mag(fr, 11000))
    src /= np.max(np.abs(src))
    out = src * decay_env(n, decay, 0.006)
    return stereo(fade_edges(out, 0.001, 0.01))


def tom(rng, pitch=140.0, decay=0.2, length=0.5):
    n = int(length * SR)
    t = secs(n)
    f = pitch * (1.0 + 0.6 * np.exp(-t / 0.02))
    body = np.sin(2 * np.pi * np.cumsum(f) / SR) * decay_env(n, decay, 0.0008)
    nz = filtered(_noise(rng, n), lambda fr: lowpass_mag(fr, 3000) * highpass_mag(fr, 200))
    body += 0.3 * nz / np.std(nz) / 3 * decay_env(n, 0.02, 0.0005)
    return stereo(fade_edges(np.tanh(body * 1.3), 0.001, 0.02))


def rim(rng, pitch=1700.0, length=0.08):
    n = int(length * SR)
    t = secs(n)
    body = np.sin(2 * np.pi * pitch * t) + 0.5 * np.sin(2 * np.pi * pitch * 2.3 * t)
    nz = filtered(_noise(rng, n), lambda fr: highpass_mag(fr, 2000) * lowpass_mag(fr, 9000))
    out = (body * 0.6 + 0.4 * nz / np.max(np.abs(nz))) * decay_env(n, 0.012, 0.0003)
    return stereo(fade_edges(out / np.max(np.abs(out)), 0.001, 0.005))


def stft_shape(x, gain_fn, frame=2048, hop=512):
    """x (mono) through a filter that changes over time: gain_fn(times, freqs) gives the gain of
    every frame (rows) and frequency (columns)."""
    n = len(x)
    win = np.sqrt(np.hanning(frame + 1)[:frame])
    pad = np.concatenate([np.zeros(frame), x, np.zeros(frame)])
    starts = np.arange(0, len(pad) - frame, hop)
    frames = np.stack([pad[s:s + frame] * win for s in starts])
    spec = np.fft.rfft(frames, axis=1)
    times = (starts + frame / 2 - frame) / SR
    spec *= gain_fn(times[:, None], np.fft.rfftfreq(frame, 1.0 / SR)[None, :])
    back = np.fft.irfft(spec, n=frame, axis=1) * win
    out = np.zeros(len(pad))
    for s, f in zip(starts, back):
        out[s:s + frame] += f
    return out[frame:frame + n] * (hop * 2.0 / frame)


def riser(rng, seconds, f_from=300.0, f_to=9000.0, width=1.2):
    """Noise whose band climbs from f_from to f_to and grows louder, ending at its peak."""
    n = int(seconds * SR)

    def shape(t, f):
        p = np.clip(t / seconds, 0.0, 1.0)
        centre = f_from * (f_to / f_from) ** (p ** 1.5)
        band = np.exp(-0.5 * (np.log2(np.maximum(f, 1.0) / centre) / width) ** 2)
        return band * (0.05 + 0.95 * p ** 2.5)

    chans = [stft_shape(_noise(rng, n), shape) for _ in range(2)]
    out = np.stack(chans)
    return fade_edges(out / np.max(np.abs(out)), 0.05, 0.01)


def downlifter(rng, seconds, f_from=7000.0, f_to=250.0):
    """A noise sweep falling away after a drop."""
    n = int(seconds * SR)

    def shape(t, f):
        p = np.clip(t / seconds, 0.0, 1.0)
        centre = f_from * (f_to / f_from) ** p
        band = np.exp(-0.5 * (np.log2(np.maximum(f, 1.0) / centre) / 1.0) ** 2)
        return band * (1.0 - p) ** 2

    out = np.stack([stft_shape(_noise(rng, n), shape) for _ in range(2)])
    return fade_edges(out / np.max(np.abs(out)), 0.003, 0.05)


def impact(rng, length=2.5):
    """A deep boom for the first beat of a drop."""
    n = int(length * SR)
    t = secs(n)
    f = 38.0 + 60.0 * np.exp(-t / 0.08)
    boom = np.sin(2 * np.pi * np.cumsum(f) / SR) * decay_env(n, 0.6, 0.002)
    nz = filtered(_noise(rng, n), lambda fr: lowpass_mag(fr, 1200, 2))
    boom += 0.5 * nz / np.max(np.abs(nz)) * decay_env(n, 0.15, 0.002)
    return stereo(fade_edges(np.tanh(boom * 1.2), 0.0, 0.3))


# ---- whole-piece processing (circular) ----

def box(x, width):
    """Centred moving average over width samples, wrapping round the ends."""
    width = max(1, int(width))
    h = width // 2
    ext = np.concatenate([x[..., -h - 1:], x, x[..., :width - h]], axis=-1)
    c = np.cumsum(ext, axis=-1)
    n = x.shape[-1]
    return (c[..., width:width + n] - c[..., :n]) / width


def sliding(x, width, op):
    """Centred running max (op=np.maximum) or min over width samples, wrapping round."""
    h = int(width) // 2
    out = x.copy()
    span = 1
    while span <= h:
        out = op(out, np.roll(out, span))
        out = op(out, np.roll(out, -span))
        span *= 2
    return out


def reverb_ir(rng, seconds=2.6, rt_low=2.4, rt_high=0.9, predelay=0.018, width=1.0):
    """A stereo hall: decorrelated noise whose highs die away faster than its lows, after a
    few early reflections."""
    n = int(seconds * SR)
    t = secs(n)
    bands = [(0, 300, rt_low), (300, 1500, (rt_low + rt_high) / 1.6),
             (1500, 5000, (rt_low + 2 * rt_high) / 3.0), (5000, 23000, rt_high)]
    chans = []
    for _ in range(2):
        nz = _noise(rng, n)
        ir = np.zeros(n)
        for lo, hi, rt in bands:
            part = filtered(nz, lambda fr, lo=lo, hi=hi: highpass_mag(fr, max(lo, 1), 2)
                            * lowpass_mag(fr, hi, 2) if lo else lowpass_mag(fr, hi, 2))
            ir += part * np.exp(-6.9 * t / rt)
        ir *= np.clip((t - predelay) / 0.03, 0.0, 1.0)
        loud = np.max(np.abs(ir))
        for _ in range(6):
            p = int(rng.uniform(0.004, predelay + 0.03) * SR)
            ir[p] += rng.uniform(-0.6, 0.6) * loud
        chans.append(fade_edges(ir, 0.0, 0.2))
    ir = np.stack(chans)
    mid, side = ir.mean(0), (ir[0] - ir[1]) / 2.0
    ir = np.stack([mid + width * side, mid - width * side])
    return ir / np.sqrt(np.sum(ir ** 2) / 2.0)


def duck_envelope(n, hits, depth, release, attack=0.004):
    """1 between kicks, falling by depth at each kick and coming back over release seconds."""
    train = np.zeros(n)
    for p in hits:
        train[p % n] = 1.0
    m = int(release * SR * 4)
    t = secs(m)
    a = int(attack * SR)
    kernel = np.exp(-(np.maximum(t - a / SR, 0.0) / release) ** 2)
    kernel[:a] = np.linspace(0.0, 1.0, a, endpoint=False) ** 0.5
    # Centre the attack just ahead of the kick, so the duck is in place when the kick lands.
    k = np.zeros(n)
    k[:m] = kernel
    k = np.roll(k, -a)
    s = np.fft.irfft(np.fft.rfft(train) * np.fft.rfft(k), n=n)
    return 1.0 - depth * np.clip(s, 0.0, 1.0)


def compress(x, threshold_db, ratio, window=0.03, smooth=0.06):
    """Gentle whole-mix compression over the RMS level of both channels."""
    level = np.sqrt(np.maximum(box((x ** 2).mean(0), window * SR), 1e-12))
    db = 20 * np.log10(level)
    reduction = np.maximum(0.0, db - threshold_db) * (1.0 - 1.0 / ratio)
    gain = 10 ** (-box(box(reduction, smooth * SR), smooth * SR) / 20)
    return x * gain, float(np.max(reduction))


def limit(x, ceiling_db=-1.0, lookahead=0.004, release=0.012):
    """A look-ahead brick-wall limiter: no sample goes past the ceiling, and the gain moves
    smoothly (a centred running minimum, then two running averages no wider than it)."""
    ceiling = 10 ** (ceiling_db / 20)
    peak = np.max(np.abs(x), axis=0)
    need = np.minimum(1.0, ceiling / np.maximum(peak, 1e-9))
    span = int((lookahead + release) * SR)
    g = sliding(need, 2 * span, np.minimum)
    g = box(box(g, span), span)
    out = x * g
    return np.clip(out, -ceiling, ceiling), max(0.0, float(-20 * np.log10(np.min(g))))


# ---- the score ----

TOKEN_RE = re.compile(r"^(~?)([A-Gr][#b]?-?\d?(?:\+[A-G][#b]?-?\d)*)(?:/([\d.]+))?(\^?)$")


def parse(text, default=4.0):
    """Notes of a line such as "C5/3 r/1 ~Eb5/2^ C4+E4+G4/4": name (or "r" for a rest, or
    names joined with "+" for a chord) and length in sixteenths; "~" glides from the note
    before, "^" accents. Bar lines "|" are ignored. Gives (start, [midi...], length, glide,
    accent) tuples and the total length."""
    out, at = [], 0.0
    for tok in text.replace("|", " ").split():
        m = TOKEN_RE.match(tok)
        if not m:
            raise ValueError("bad token: " + tok)
        glide, name, length, accent = m.group(1), m.group(2), m.group(3), m.group(4)
        length = float(length) if length else default
        if name != "r":
            out.append((at, [note(p) for p in name.split("+")], length, bool(glide), bool(accent)))
        at += length
    return out, at


class Song:
    """One looping piece: its grid, its buses (stereo, as long as the piece) and its kicks."""

    def __init__(self, title, bpm, bars, seed):
        if 661500 % bpm:
            raise ValueError("a sixteenth must be a whole number of samples")
        self.title, self.bpm, self.bars = title, bpm, bars
        self.step = 661500 // bpm
        self.bar = 16 * self.step
        self.n = bars * self.bar
        self.buses = {}
        self.kicks = []
        self.rng = np.random.default_rng(seed)
        self.round_robin = {}

    def at(self, bar, step=0.0):
        return int(round((bar * 16 + step) * self.step))

    def add(self, bus, pos, sig, gain=1.0):
        buf = self.buses.get(bus)
        if buf is None:
            buf = self.buses[bus] = np.zeros((2, self.n), dtype=np.float32)
        pos %= self.n
        m = sig.shape[1]
        first = min(m, self.n - pos)
        buf[:, pos:pos + first] += gain * sig[:, :first]
        if first < m:
            buf[:, :m - first] += gain * sig[:, first:]

    def play(self, bus, voice, midi, bar, step, length, vel=1.0, gate=0.92, bright=1.0,
             pan=0.0, glide_from=None):
        g = max(1, int(length * gate * self.step))
        sig = voice.render(midi, g, vel, bright, glide_from)
        if pan:
            gl, gr = pan_gains(pan)
            sig = sig * np.array([[gl], [gr]], dtype=np.float32)
        self.add(bus, self.at(bar, step), sig)

    def line(self, bus, voice, text, bar, vel=0.9, gate=0.92, bright=1.0, transpose=0,
             pan=0.0, repeat=1):
        """Plays a parsed line from the bar on; bright may be a function of the bar."""
        events, total = parse(text)
        prev = None
        for r in range(repeat):
            base = r * total
            for at, midis, length, glide, accent in events:
                pos = base + at
                b = bar + pos // 16
                br = bright(b) if callable(bright) else bright
                # Notes on the beat lean a little harder than those between.
                lean = 1.0 if pos % 4 == 0 else 0.93
                for m in midis:
                    v = min(1.0, vel * lean * (1.2 if accent else 1.0))
                    gf = prev + transpose if glide and prev is not None else None
                    self.play(bus, voice, m + transpose, b, pos % 16, length, v, gate, br,
                              pan, gf)
                prev = midis[-1]
        return total

    def hit(self, bus, kind, variants, bar, step, vel=1.0, pan=0.0):
        i = self.round_robin.get(kind, 0)
        self.round_robin[kind] = i + 1
        sig = variants[i % len(variants)]
        if pan:
            gl, gr = pan_gains(pan)
            sig = sig * np.array([[gl], [gr]])
        self.add(bus, self.at(bar, step), sig, vel)

    def pattern(self, bus, kind, variants, text, bars, vel=1.0, pan=0.0, swing=0.0,
                human=0.0, is_kick=False):
        """Drum hits from a pattern of one character per sixteenth ("x" full, "o" 0.7, "g"
        ghost 0.4, "." rest), repeated over the bars (a range)."""
        text = text.replace(" ", "").replace("|", "")
        steps = len(text)
        for b in bars:
            for s in range(16):
                c = text[(b * 16 + s) % steps]
                if c == ".":
                    continue
                v = {"x": 1.0, "o": 0.7, "g": 0.4}[c] * vel
                if human:
                    v *= 1.0 + self.rng.uniform(-human, human)
                at = s + (swing if s % 2 else 0.0)
                self.hit(bus, kind, variants, b, at, v, pan)
                if is_kick:
                    self.kicks.append(self.at(b, at))


def mixdown(song, mix, reverb, delay_steps, duck, master, rng):
    """Sums the buses into the finished stereo piece.

    mix: bus -> (gain, reverb send, delay send, duck amount, eq function or None)
    reverb: dict for reverb_ir; delay_steps: sixteenths of the echo; duck: (depth, release)
    master: dict with "rms_db" (loudness before the limiter), "comp" (threshold, ratio),
    "ceiling_db" and an optional "eq" function.
    Gives the mix and a report of what the dynamics did. The buses are summed as spectra, so
    each is transformed once."""
    n = song.n
    f = np.fft.rfftfreq(n, 1.0 / SR)
    duck_env = duck_envelope(n, song.kicks, duck[0], duck[1]) if song.kicks else np.ones(n)
    total = np.zeros((2, len(f)), dtype=np.complex128)
    rev_in = np.zeros(len(f), dtype=np.complex128)
    dly_in = np.zeros(len(f), dtype=np.complex128)
    for name in sorted(song.buses):
        gain, rsend, dsend, dk, eq = mix.get(name, (1.0, 0.0, 0.0, 0.0, None))
        x = song.buses.pop(name).astype(np.float64)
        if dk:
            x *= 1.0 - dk * (1.0 - duck_env)
        spec = np.fft.rfft(x, axis=-1) * gain
        del x
        if eq is not None:
            spec *= eq(f)
        total += spec
        mono = spec.mean(0)
        rev_in += rsend * mono
        dly_in += dsend * mono
    if np.any(dly_in):
        e = np.exp(-2j * np.pi * np.arange(len(f)) * (delay_steps * song.step / n))
        e *= lowpass_mag(f, 4500.0, 1)
        fb = 0.45
        left = dly_in * e / (1.0 - fb ** 2 * e ** 2)
        echo = np.stack([left, left * fb * e])
        total += echo
        rev_in += 0.3 * echo.mean(0)
    master_eq = highpass_mag(f, 24, 2) * master.get("eq", lambda g: 1.0)(f)
    out = np.fft.irfft(total * master_eq, n=n, axis=-1)
    del total
    if np.any(rev_in):
        ir = reverb_ir(rng, **reverb)
        rev_in *= highpass_mag(f, 180, 2) * master_eq
        for c in range(2):
            wet = np.fft.irfft(rev_in * np.fft.rfft(ir[c], n=n), n=n)
            out[c] += wet * (1.0 - 0.5 * (1.0 - duck_env))
    out -= out.mean(axis=1, keepdims=True)
    out *= 10 ** (master["rms_db"] / 20) / np.sqrt(np.mean(out ** 2))
    out, comp_db = compress(out, *master["comp"])
    out *= 10 ** (master["rms_db"] / 20) / np.sqrt(np.mean(out ** 2))
    out, limit_db = limit(out, master["ceiling_db"])
    return out, {"compression_db": comp_db, "limiting_db": limit_db}


def to_pcm16(x, rng):
    """16-bit samples with triangular dither."""
    lsb = 1.0 / 32768.0
    d = (rng.random(x.shape) - rng.random(x.shape)) * lsb
    return np.clip(np.round((x + d) * 32767.0), -32767, 32767).astype(np.int16)
