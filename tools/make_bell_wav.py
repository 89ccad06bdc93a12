#!/usr/bin/env python3
"""Writes the electric bell's ring as a seamless loop: resources/files/sound/bell.wav.

An electric bell's hammer strikes the gong about twenty times a second; each strike
excites the gong's inharmonic partials, which ring on and overlap the next strikes.
The loop holds a whole number of strikes and adds the tails of the previous pass, so
it repeats without a click. 16-bit PCM, mono, 22050 Hz.

Run by hand: python3 tools/make_bell_wav.py
"""
import math
import os
import struct
import wave

RATE = 22050
STRIKE_PERIOD = 0.05  # seconds between hammer strikes
STRIKES = 8           # one loop: 0.4 s
BASE = 1180.0         # gong's fundamental in Hz
# Partials of a thin bell dome: frequency ratio, amplitude, decay time constant (s).
PARTIALS = [(1.0, 1.0, 0.16), (2.32, 0.55, 0.09), (4.25, 0.3, 0.05), (6.63, 0.16, 0.03)]
# Strikes differ a little in strength, as a real hammer's do.
STRENGTH = [1.0, 0.86, 0.95, 0.82, 0.97, 0.88, 0.93, 0.84]
PEAK = 0.55


def sample(t, loop):
    value = 0.0
    # Strikes of this pass and the tails of the passes before it.
    for back in range(0, 4):
        for k in range(STRIKES):
            age = t - k * STRIKE_PERIOD + back * loop
            if age < 0:
                continue
            # A tiny click of the hammer at the moment of the strike.
            if age < 0.002:
                value += 0.15 * STRENGTH[k] * (1 - age / 0.002)
            for ratio, amp, tau in PARTIALS:
                value += STRENGTH[k] * amp * math.exp(-age / tau) * math.sin(2 * math.pi * BASE * ratio * age)
    return value


def main():
    loop = STRIKE_PERIOD * STRIKES
    n = int(round(loop * RATE))
    raw = [sample(i / RATE, loop) for i in range(n)]
    scale = PEAK / max(abs(v) for v in raw)
    frames = b"".join(struct.pack("<h", int(round(v * scale * 32767))) for v in raw)
    here = os.path.dirname(os.path.abspath(__file__))
    path = os.path.join(here, "..", "resources", "files", "sound", "bell.wav")
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)
    print("wrote", os.path.normpath(path), n, "samples")


if __name__ == "__main__":
    main()
