#!/usr/bin/python3
"""Puts the game's two embedded fonts and their licence texts in place.

data/Inc/trebucbd.ttf  Liberation Sans Bold (fonts-liberation2), copied unmodified.
data/Inc/goodtime.ttf  Ferrite Core DX Medium (fonts-ferrite-core), converted from OpenType (CFF)
                       to TrueType outlines with fontforge.
data/trebucbd.ttf.LICENSE.txt, data/goodtime.ttf.LICENSE.txt  the packages' copyright files.

Re-runnable: the conversion is pinned to a fixed time stamp, so the output does not change.
"""
import os
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INC = os.path.join(ROOT, "data", "Inc")
DATA = os.path.join(ROOT, "data")

LIBERATION = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"
LIBERATION_COPYRIGHT = "/usr/share/doc/fonts-liberation2/copyright"
FERRITE = "/usr/share/fonts/opentype/ferrite-core/FerriteCoreDX-Medium.otf"
FERRITE_COPYRIGHT = "/usr/share/doc/fonts-ferrite-core/copyright"


def main():
    for path in (LIBERATION, LIBERATION_COPYRIGHT, FERRITE, FERRITE_COPYRIGHT):
        if not os.path.exists(path):
            sys.exit("missing %s: run tools/setup.sh first" % path)
    os.makedirs(INC, exist_ok=True)
    shutil.copyfile(LIBERATION, os.path.join(INC, "trebucbd.ttf"))
    shutil.copyfile(LIBERATION_COPYRIGHT, os.path.join(DATA, "trebucbd.ttf.LICENSE.txt"))

    env = dict(os.environ, SOURCE_DATE_EPOCH="1577836800")
    out = os.path.join(INC, "goodtime.ttf")
    subprocess.run(
        ["fontforge", "-quiet", "-lang=ff", "-c", "Open($1); Generate($2)", FERRITE, out],
        check=True, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    shutil.copyfile(FERRITE_COPYRIGHT, os.path.join(DATA, "goodtime.ttf.LICENSE.txt"))


if __name__ == "__main__":
    main()
