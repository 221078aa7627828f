#!/usr/bin/python3
"""Puts the game's two embedded fonts and their licence texts in place.

data/Inc/trebucbd.ttf  Liberation Sans Bold (fonts-liberation2), copied unmodified.
data/Inc/goodtime.ttf  Play Bold (fonts-play), copied unmodified: a squared display face whose
                       digits and letters stay apart at the small sizes the menus use.
data/trebucbd.ttf.LICENSE.txt, data/goodtime.ttf.LICENSE.txt  the packages' copyright files.

Re-runnable: the outputs are byte copies of the packaged files.
"""
import os
import shutil
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INC = os.path.join(ROOT, "data", "Inc")
DATA = os.path.join(ROOT, "data")

LIBERATION = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"
LIBERATION_COPYRIGHT = "/usr/share/doc/fonts-liberation2/copyright"
PLAY = "/usr/share/fonts/truetype/play/Play-Bold.ttf"
PLAY_COPYRIGHT = "/usr/share/doc/fonts-play/copyright"


def main():
    for path in (LIBERATION, LIBERATION_COPYRIGHT, PLAY, PLAY_COPYRIGHT):
        if not os.path.exists(path):
            sys.exit("missing %s: run tools/setup.sh first" % path)
    os.makedirs(INC, exist_ok=True)
    shutil.copyfile(LIBERATION, os.path.join(INC, "trebucbd.ttf"))
    shutil.copyfile(LIBERATION_COPYRIGHT, os.path.join(DATA, "trebucbd.ttf.LICENSE.txt"))
    shutil.copyfile(PLAY, os.path.join(INC, "goodtime.ttf"))
    shutil.copyfile(PLAY_COPYRIGHT, os.path.join(DATA, "goodtime.ttf.LICENSE.txt"))


if __name__ == "__main__":
    main()
