#!/usr/bin/python3
"""Writes the tournament list data/Data/Settings/Tournaments.ini.

Five tournaments over the four built-in circuits, each longer or harder than the one before:
Devuze flows, Vedo crosses itself with S-bends and a chicane, Rurodu stacks three hairpins and
Vorezaz is the long one with hairpins on both sides. Only the first is open. A place on the
podium of one opens the next at that difficulty; a win in Neon, Infra or Gamma also frees the
ship group of the tournament's next name ("Infra", "Gamma", "Super"), so the three groups open
one after the other on the way to the Velquor final.

Each block is four or more lines read by their place alone: "name=", "unlocks=", "tracks=" and
the count, then one track name a line. Every line ends with LF and nothing follows the last
track's line (an empty line there would read as one more tournament, without a name).

Run: /usr/bin/python3 tools/gen_tournaments.py
"""
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "data", "Data", "Settings", "Tournaments.ini")

# (name, what a good result unlocks, the tracks in race order)
TOURNAMENTS = [
    ("Neon", "Infra", ["Devuze", "Vedo", "Devuze"]),
    ("Infra", "Gamma", ["Vedo", "Devuze", "Rurodu"]),
    ("Gamma", "Super", ["Devuze", "Rurodu", "Vedo", "Rurodu"]),
    ("Super", "Velquor", ["Rurodu", "Vedo", "Vorezaz", "Rurodu"]),
    ("Velquor", "", ["Vedo", "Rurodu", "Devuze", "Vorezaz", "Vorezaz"]),
]


def main():
    lines = []
    for name, unlocks, tracks in TOURNAMENTS:
        lines += ["name=" + name, "unlocks=" + unlocks, "tracks=%d" % len(tracks)] + tracks
    with open(OUT, "w", encoding="ascii", newline="\n") as f:
        f.write("".join(line + "\n" for line in lines))
    print("wrote %s (%d tournaments)" % (os.path.relpath(OUT, ROOT), len(TOURNAMENTS)))


if __name__ == "__main__":
    main()
