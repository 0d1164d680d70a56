#!/usr/bin/env python3
"""Writes the sample sound clips of the content pack: short sine tones as
16-bit mono WAV files in content/audio/ (the game's own sample sounds; no
sound file comes from elsewhere). Run it again after changing the list; the
output is deterministic, so unchanged tones give identical files.

    python3 scripts/make-tones.py [OUTPUT_DIR]
"""
import math
import os
import struct
import sys
import wave

RATE = 22050

# name: (seconds, [frequencies in Hz], peak amplitude 0..1)
TONES = {
    "click": (0.08, [1760.0], 0.5),
    "hit": (0.25, [220.0, 330.0], 0.6),
    "pickup": (0.3, [880.0, 1318.5], 0.5),
    "alarm": (0.5, [660.0], 0.5),
    "theme": (1.5, [261.63, 329.63, 392.0], 0.4),
    "map_theme": (1.5, [220.0, 277.18, 329.63], 0.4),
    "level_theme": (1.5, [196.0, 246.94, 293.66], 0.4),
    "battle_theme": (1.0, [146.83, 220.0, 293.66], 0.5),
    "zone_hum": (0.6, [110.0, 165.0], 0.4),
    "footstep": (0.06, [180.0], 0.5),
}


def samples(seconds, frequencies, peak):
    count = int(round(seconds * RATE))
    fade = max(1, int(0.01 * RATE))  # 10 ms in and out, so no click at either end
    for i in range(count):
        t = i / RATE
        value = sum(math.sin(2.0 * math.pi * f * t) for f in frequencies) / len(frequencies)
        envelope = min(1.0, i / fade, (count - 1 - i) / fade)
        yield int(round(max(-1.0, min(1.0, value * peak * envelope)) * 32767))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "content", "audio")
    os.makedirs(out, exist_ok=True)
    for name, (seconds, frequencies, peak) in TONES.items():
        path = os.path.join(out, name + ".wav")
        with wave.open(path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(b"".join(struct.pack("<h", s) for s in samples(seconds, frequencies, peak)))
        print(path)


if __name__ == "__main__":
    main()
