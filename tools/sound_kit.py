"""The building blocks of the game's synthetic sounds: oscillators, envelopes, filters, noise,
loudness and peak control, periodic loops, Ogg Vorbis files and spectrogram sheets.

Signals are float64 numpy arrays at RATE frames a second, mono, nominally within [-1, 1].
Everything is deterministic: noise comes from generators the callers seed.
"""

import os
import subprocess
import tempfile
import wave

import numpy as np

RATE = 44100
CEILING_DB = -1.0  # every one-shot peaks here after encoding
SERIAL = 0x5651  # fixed Ogg stream serial, so a rebuild writes the same bytes


def frames(seconds, rate=RATE):
    return int(round(seconds * rate))


def times(seconds, rate=RATE):
    return np.arange(frames(seconds, rate)) / rate


def db(x):
    return 10.0 ** (x / 20.0)


# ---- envelopes ----


def curve(n, points, shape="lin"):
    """n frames following (time s, value) points; "exp" moves along a log scale (values > 0)."""
    t = np.arange(n) / RATE
    ts = [p[0] for p in points]
    vs = np.array([p[1] for p in points], dtype=float)
    if shape == "exp":
        return np.exp(np.interp(t, ts, np.log(vs)))
    return np.interp(t, ts, vs)


def decay(n, seconds, attack=0.002):
    """A short linear attack, then a fall by 60 dB over the given seconds."""
    t = np.arange(n) / RATE
    env = np.exp(-6.9078 * t / seconds)
    if attack > 0:
        env *= np.clip(t / attack, 0.0, 1.0)
    return env


def fade(x, fade_in=0.002, fade_out=0.01, rate=RATE):
    """Raised-cosine fades at both ends, so a one-shot starts and stops in silence."""
    y = x.copy()
    for length, sl in ((frames(fade_in, rate), slice(None)),
                       (frames(fade_out, rate), slice(None, None, -1))):
        if length > 0:
            ramp = 0.5 - 0.5 * np.cos(np.linspace(0.0, np.pi, length))
            y[sl][:length] *= ramp
    return y


def place(total, part, at):
    """A signal of total frames holding part from time at (s) on."""
    out = np.zeros(total)
    i = frames(at)
    n = min(len(part), total - i)
    if n > 0:
        out[i:i + n] += part[:n]
    return out


# ---- oscillators (frequency given per frame or as one number) ----


def phase(freq, n=None):
    """Running phase in cycles for a frequency curve, starting at 0."""
    f = np.broadcast_to(np.asarray(freq, dtype=float), (n,) if n else np.shape(freq))
    return np.concatenate(([0.0], np.cumsum(f[:-1]))) / RATE


def sine(freq, n=None, ph=None):
    p = phase(freq, n) if ph is None else ph
    return np.sin(2 * np.pi * p)


def _blep(t, dt):
    """The band-limiting correction of a unit step at phase 0 (polyBLEP)."""
    out = np.zeros_like(t)
    a = t < dt
    x = t[a] / dt[a]
    out[a] = x + x - x * x - 1.0
    b = t > 1.0 - dt
    x = (t[b] - 1.0) / dt[b]
    out[b] = x * x + x + x + 1.0
    return out


def saw(freq, n=None, ph=None):
    """A band-limited rising sawtooth."""
    p = phase(freq, n) if ph is None else ph
    f = np.broadcast_to(np.asarray(freq, dtype=float), p.shape)
    t = p % 1.0
    dt = np.clip(np.abs(f) / RATE, 1e-9, 0.5)
    return 2.0 * t - 1.0 - _blep(t, dt)


def square(freq, n=None, width=0.5, ph=None):
    """A band-limited pulse wave of the given duty cycle, without DC."""
    p = phase(freq, n) if ph is None else ph
    f = np.broadcast_to(np.asarray(freq, dtype=float), p.shape)
    dt = np.clip(np.abs(f) / RATE, 1e-9, 0.5)
    t = p % 1.0
    t2 = (p + 1.0 - width) % 1.0
    y = np.where(t < width, 1.0, -1.0) + _blep(t, dt) - _blep(t2, dt)
    return y - (2.0 * width - 1.0)


def fm(carrier, ratio, index, n=None):
    """Two-operator FM: a sine carrier whose phase a sine at carrier x ratio moves by index."""
    pc = phase(carrier, n)
    pm = phase(np.asarray(carrier) * ratio, n)
    return np.sin(2 * np.pi * pc + index * np.sin(2 * np.pi * pm))


def chirp(n, f0, f1, seconds=None):
    """An exponential frequency glide from f0 to f1 over seconds (default: all n frames)."""
    s = seconds if seconds else n / RATE
    return curve(n, [(0.0, f0), (s, f1)], "exp")


# ---- noise ----


def noise(n, rng):
    return rng.uniform(-1.0, 1.0, n)


def crackle(n, rng, density, decay_s=0.002):
    """Sparse random clicks: about density a second, each a tiny decaying burst."""
    out = np.zeros(n)
    count = max(1, int(density * n / RATE))
    pos = rng.integers(0, n, count)
    out[pos] = rng.uniform(-1.0, 1.0, count)
    kernel = decay(frames(decay_s * 4), decay_s, attack=0.0) * noise(frames(decay_s * 4), rng)
    return np.convolve(out, kernel)[:n]


# ---- filters ----


def svf(x, cutoff, q=0.707, kind="low"):
    """A resonant state-variable filter (trapezoidal, stable under fast sweeps) whose cutoff in
    Hz may change every frame; kind is "low", "band" (unit peak) or "high"."""
    n = len(x)
    fc = np.broadcast_to(np.clip(np.asarray(cutoff, dtype=float), 10.0, RATE * 0.45), (n,))
    g = np.tan(np.pi * fc / RATE)
    k = 1.0 / q
    a1 = 1.0 / (1.0 + g * (g + k))
    a2 = g * a1
    a3 = g * a2
    ic1 = ic2 = 0.0
    lo = np.empty(n)
    bp = np.empty(n)
    hi = np.empty(n)
    xs = x.tolist()
    a1l, a2l, a3l = a1.tolist(), a2.tolist(), a3.tolist()
    for i in range(n):
        v3 = xs[i] - ic2
        v1 = a1l[i] * ic1 + a2l[i] * v3
        v2 = ic2 + a2l[i] * ic1 + a3l[i] * v3
        ic1 = 2.0 * v1 - ic1
        ic2 = 2.0 * v2 - ic2
        lo[i] = v2
        bp[i] = v1
    if kind == "low":
        return lo
    if kind == "band":
        return bp * k
    hi[:] = x - k * bp - lo
    return hi


def spectral(x, gain):
    """Filters x by a gain curve over frequency (a function of Hz arrays), circularly: a periodic
    input stays periodic. Zero phase."""
    spec = np.fft.rfft(x)
    f = np.fft.rfftfreq(len(x), 1.0 / RATE)
    return np.fft.irfft(spec * gain(f), len(x))


def band(lo=None, hi=None, order=2):
    """A gain curve: a high-pass at lo and a low-pass at hi (Butterworth-like magnitudes)."""

    def g(f):
        out = np.ones_like(f)
        if lo:
            out *= 1.0 / np.sqrt(1.0 + (lo / np.maximum(f, 1e-3)) ** (2 * order))
        if hi:
            out *= 1.0 / np.sqrt(1.0 + (f / hi) ** (2 * order))
        return out

    return g


def peak_band(center, width_oct, boost_db):
    """A gain curve: a bell of boost_db around center, width_oct octaves across."""

    def g(f):
        octs = np.log2(np.maximum(f, 1.0) / center) / (width_oct * 0.5)
        return db(boost_db * np.exp(-octs * octs))

    return g


def delay(x, seconds):
    """x delayed by a time that may change every frame (linear interpolation), zeros before."""
    n = len(x)
    d = np.broadcast_to(np.asarray(seconds, dtype=float) * RATE, (n,))
    return np.interp(np.arange(n) - d, np.arange(n), x, left=0.0, right=0.0)


def drive(x, amount):
    """Soft saturation that keeps small signals at their level."""
    return np.tanh(x * amount) / amount


def remove_dc(x):
    """x without its DC and subsonic drift (causal, for one-shots)."""
    return svf(x, 18.0, 0.707, "high")


# ---- periodic loops ----


def periodic_noise(n, rng, shape=None):
    """Noise of n frames that repeats exactly every n frames, optionally coloured by a gain
    curve over frequency."""
    spec = np.fft.rfft(noise(n, rng))
    if shape is not None:
        spec *= shape(np.fft.rfftfreq(n, 1.0 / RATE))
    spec[0] = 0.0
    y = np.fft.irfft(spec, n)
    return y / (np.max(np.abs(y)) + 1e-12)


def periodic_crackle(n, rng, density, decay_s=0.002):
    """Sparse random clicks, as crackle gives, wrapped round so they repeat every n frames."""
    hits = np.zeros(n)
    count = max(1, int(density * n / RATE))
    hits[rng.integers(0, n, count)] = rng.uniform(-1.0, 1.0, count)
    k = frames(decay_s * 4)
    kernel = np.zeros(n)
    kernel[:k] = decay(k, decay_s, attack=0.0) * noise(k, rng)
    return np.fft.irfft(np.fft.rfft(hits) * np.fft.rfft(kernel), n)


def steady(process, source, passes=3):
    """Runs a processing chain with memory over the periodic source played several times and
    keeps the last pass: the filters have settled, so that pass joins its own start."""
    n = len(source)
    return process(np.tile(source, passes))[-n:]


def cycles(period_frames, hz):
    """The nearest frequency that fits a whole number of cycles into the period."""
    per = period_frames / RATE
    return max(1, round(hz * per)) / per


# ---- loudness and peaks ----


def k_weight(x):
    """The signal as a loudness meter hears it: bass rolled off, presence lifted."""

    def g(f):
        shelf = 1.0 + (db(4.0) - 1.0) / (1.0 + (1500.0 / np.maximum(f, 1.0)) ** 2)
        return shelf * band(lo=60.0, order=1)(f)

    return spectral(np.concatenate((x, np.zeros(RATE // 4))), g)[:len(x)]


def loudness(x, window=0.1):
    """The loudest moment in dB: the highest mean square of the weighted signal over window
    seconds."""
    w = frames(window)
    e = k_weight(x) ** 2
    if len(e) < w:
        e = np.concatenate((e, np.zeros(w - len(e))))
    c = np.concatenate(([0.0], np.cumsum(e)))
    ms = (c[w:] - c[:-w]) / w
    return 10.0 * np.log10(np.max(ms) + 1e-20)


def limit(x, ceiling, lookahead=0.0015, release=0.03):
    """Brings every peak down to the ceiling with a smooth look-ahead gain, keeping the rest."""
    n = len(x)
    la = max(1, frames(lookahead))
    need = np.minimum(1.0, ceiling / np.maximum(np.abs(x), 1e-12))
    padded = np.concatenate((need, np.ones(la)))
    held = np.array([padded[i:i + n] for i in range(la + 1)]).min(axis=0)
    r = np.exp(-1.0 / (release * RATE))
    g = np.empty(n)
    cur = 1.0
    for i, h in enumerate(held.tolist()):
        cur = h if h < cur else h + (cur - h) * r
        g[i] = cur
    box = np.ones(la) / la
    g = np.minimum(np.convolve(np.concatenate((np.ones(la - 1), g)), box, "valid"), held)
    return np.clip(x * g, -ceiling, ceiling)


# ---- files ----


def write_wav(path, x, rate=RATE):
    pcm = np.clip(np.round(x * 32767.0), -32768, 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(pcm.tobytes())


def read_wav(path):
    """(samples as floats shaped frames x channels, rate) of a 16-bit WAV file."""
    with wave.open(path, "rb") as w:
        ch, rate, n = w.getnchannels(), w.getframerate(), w.getnframes()
        data = np.frombuffer(w.readframes(n), dtype="<i2").astype(float) / 32768.0
    return data.reshape(-1, ch), rate


def decode_ogg(path):
    """(samples frames x channels, rate) of an Ogg Vorbis file, decoded by oggdec; raises
    subprocess.CalledProcessError when it cannot be decoded."""
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "d.wav")
        subprocess.run(["oggdec", "-Q", "-o", out, path], check=True, stderr=subprocess.DEVNULL)
        return read_wav(out)


def encode_ogg(path, x, rate=RATE, quality=6, peak_db=None, lift=False):
    """Writes x as a mono Ogg Vorbis file. With peak_db, the level is trimmed until the decoded
    file (Vorbis moves peaks a little) peaks no higher, and with lift, within a tenth of a dB
    below it."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "e.wav")

        def encode(y):
            write_wav(wav, y, rate)
            subprocess.run(["oggenc", "-Q", "-q", str(quality), "-s", str(SERIAL), "-o", path, wav],
                           check=True)
            return 20.0 * np.log10(np.max(np.abs(decode_ogg(path)[0])))

        got = encode(x)
        if peak_db is None:
            return
        scale = 1.0
        for _ in range(12):
            if got <= peak_db and (not lift or got >= peak_db - 0.1):
                return
            scale *= db(peak_db - 0.03 - got)
            got = encode(x * scale)
        while got > peak_db:
            scale *= db(-0.05)
            got = encode(x * scale)


# ---- pictures ----


def spectrogram(wav, png, title, seconds=None):
    """A spectrogram picture of a WAV file, drawn by sox."""
    cmd = ["sox", "-R", wav, "-n", "spectrogram", "-o", png, "-t", title, "-c", "", "-x", "560", "-y",
           "257", "-z", "90"]
    if seconds:
        cmd += ["-d", "%.3f" % seconds]
    subprocess.run(cmd, check=True)


def sheet(pngs, out, columns):
    """Lays the pictures out in a grid on one dark picture."""
    from PIL import Image

    tiles = [Image.open(p).convert("RGB") for p in pngs]
    w = max(t.width for t in tiles)
    h = max(t.height for t in tiles)
    rows = (len(tiles) + columns - 1) // columns
    canvas = Image.new("RGB", (w * columns, h * rows), (0, 0, 0))
    for i, t in enumerate(tiles):
        canvas.paste(t, ((i % columns) * w, (i // columns) * h))
    os.makedirs(os.path.dirname(out), exist_ok=True)
    canvas.quantize(256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE).save(
        out, optimize=True)
