#!/usr/bin/python3
"""Writes the small GUI skin of the toolkit's tests below tests/fixtures/gui/: skin images (light
grey, since the GUI tints them with its colours), four cursors, a fonts file, panel and screen
description files and a language file. Deterministic; run it again to rebuild them.
"""
import os

from PIL import Image, ImageDraw

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "tests", "fixtures", "gui")
SKIN = os.path.join(OUT, "Skin")


def save(img, *parts):
    path = os.path.join(SKIN, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, optimize=False)


def write(text, *parts, base=SKIN):
    path = os.path.join(base, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def frame_skin(border, rim, fill, fill_alpha, corner_alpha):
    """A 15 x 15 nine-slice skin: a one-pixel border, a one-pixel rim inside it and a fill, each
    uniform along the direction its slice is stretched; the corner pixels are softened."""
    img = Image.new("RGBA", (15, 15), (0, 0, 0, 0))
    px = img.load()
    for y in range(15):
        for x in range(15):
            d = min(x, y, 14 - x, 14 - y)
            if d == 0:
                px[x, y] = (border, border, border, 255)
            elif d == 1:
                px[x, y] = (rim, rim, rim, 255)
            else:
                px[x, y] = (fill, fill, fill, fill_alpha)
    for x, y in ((0, 0), (14, 0), (0, 14), (14, 14)):
        px[x, y] = (border, border, border, corner_alpha)
    return img


def cursor(kind):
    img = Image.new("RGBA", (16, 20), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    if kind == "normal":
        d.polygon([(0, 0), (0, 15), (4, 11), (7, 18), (9, 17), (6, 10), (11, 10)],
                  fill=(255, 255, 255, 255), outline=(40, 40, 40, 255))
    elif kind in ("mouseover", "mousedown"):
        # A pointing hand whose finger tip, the hot spot, is the pixel (5, 0).
        shade = 255 if kind == "mouseover" else 200
        d.rectangle([4, 0, 6, 9], fill=(shade, shade, shade, 255), outline=(40, 40, 40, 255))
        d.rounded_rectangle([1, 7, 12, 17], radius=3, fill=(shade, shade, shade, 255),
                            outline=(40, 40, 40, 255))
    else:
        # A text caret whose middle, the hot spot, is the pixel (4, 9).
        d.line([(4, 1), (4, 17)], fill=(255, 255, 255, 255), width=1)
        d.line([(2, 0), (6, 0)], fill=(255, 255, 255, 255))
        d.line([(2, 18), (6, 18)], fill=(255, 255, 255, 255))
    return img


def exit_icon():
    img = Image.new("RGBA", (16, 16), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse([0, 0, 15, 15], fill=(230, 230, 230, 255), outline=(90, 90, 90, 255))
    d.line([(4, 4), (11, 11)], fill=(60, 60, 60, 255), width=2)
    d.line([(11, 4), (4, 11)], fill=(60, 60, 60, 255), width=2)
    return img


FONTS = """<?xml version="1.0"?>
<fonts>
  <font name="Title" url="goodtime.ttf" size="30"/>
  <font name="Small" url="trebucbd.ttf" size="13"/>
</fonts>
"""

# Two panels in one file under a wrapper element that is no gadget.
MAIN_PANELS = """<?xml version="1.0"?>
<panels>
  <panel name="pan_title" x="40" y="30" w="720" h="90" colour="C8D8FF">
    <label name="lbl_title" x="10" y="8" w="700" h="44" text="Title" xalign="1" yalign="1"
           font="title" textcolour="FFFFFF"/>
    <label name="lbl_subtitle" x="10" y="54" w="700" h="24" text="Subtitle" xalign="1"
           font="small" textcolour="B0C8FF"/>
  </panel>
  <panel name="pan_menu" x="60" y="150" w="330" h="400" colour="A0B4E8" alpha="0.9">
    <label name="lbl_menu" x="15" y="12" w="300" h="24" text="Menu" textcolour="FFFFFF"/>
    <button name="btn_quickrace" x="15" y="50" w="300" h="36" text="Quick race"
            textcolour="10183A" colour="B4C8FF" link="screen_options"/>
    <button name="btn_tournament" x="15" y="96" w="300" h="36" text="Tournament"
            textcolour="10183A" colour="B4C8FF"/>
    <button name="btn_editor" x="15" y="142" w="300" h="36" text="Track editor"
            textcolour="10183A" colour="B4C8FF"/>
    <button name="btn_options" x="15" y="188" w="300" h="36" text="Options" textcolour="10183A" colour="B4C8FF"
            link="SCREEN_OPTIONS"/>
    <label name="lbl_help" x="15" y="240" w="300" h="140" text="Help" background="true"
           colour="203060" alpha="0.6" textcolour="E0E8FF" font="small"/>
  </panel>
</panels>
"""

# A panel in a sub-folder, with a panel nested in it and a picture beside the file.
OPTIONS_PANEL = """<?xml version="1.0"?>
<panel name="pan_options" x="410" y="150" w="330" h="400" colour="B8C8F0" alpha="0.9">
  <label name="lbl_options" x="15" y="12" w="300" h="24" text="Options" textcolour="FFFFFF"/>
  <imagebutton name="btn_close" x="300" y="10" url="close.png"/>
  <panel name="pan_inner" x="15" y="50" w="300" h="140" border="false" colour="6070A0"
         alpha="0.5">
    <label name="lbl_inner" x="5" y="5" w="290" h="130" text="Inner" xalign="1" yalign="1"
           textcolour="FFFFFF" font="small"/>
  </panel>
  <button name="btn_back" x="15" y="340" w="300" h="36" text="Back" textcolour="10183A" colour="B4C8FF"
          link="screen_start"/>
</panel>
"""

START_SCREEN = """<?xml version="1.0"?>
<screen name="screen_start" family="menu">
  <panel name="pan_title"/>
  <panel name="pan_menu"/>
  <panel name="pan_options"/>
</screen>
"""

OPTIONS_SCREEN = """<?xml version="1.0"?>
<screen name="screen_options" family="menu">
  <panel name="pan_title"/>
  <panel name="pan_options"/>
</screen>
"""

LANGUAGES = """<?xml version="1.0" encoding="UTF-8"?>
<velquor default="en">
  <tag name="Title">
    <trans lang="en">Velquor</trans>
    <trans lang="de">Velquor</trans>
  </tag>
  <tag name="Subtitle">
    <trans lang="en">the GUI toolkit's own screen</trans>
    <trans lang="de">der eigene Bildschirm des GUI-Baukastens</trans>
  </tag>
  <tag name="Menu"><trans lang="en">Main menu</trans><trans lang="de">Hauptmenü</trans></tag>
  <tag name="Quick race"><trans lang="en">Quick race</trans><trans lang="de">Schnelles Rennen</trans></tag>
  <tag name="Tournament"><trans lang="en">Tournament</trans><trans lang="de">Turnier</trans></tag>
  <tag name="Track editor"><trans lang="en">Track editor</trans></tag>
  <tag name="Options"><trans lang="en">Options</trans><trans lang="de">Optionen</trans></tag>
  <tag name="Back"><trans lang="en">Back</trans><trans lang="de">Zurück</trans></tag>
  <tag name="Help">
    <trans lang="en">Labels wrap their text on spaces into lines no wider than the label, and place the block by their alignments.</trans>
  </tag>
  <tag name="Inner"><trans lang="en">A panel inside a panel, drawn with its centre slice only</trans></tag>
</velquor>
"""


def main():
    save(frame_skin(250, 170, 215, 215, 120), "graphics", "panel.png")
    save(frame_skin(255, 200, 232, 255, 90), "graphics", "button.png")
    for kind in ("normal", "mouseover", "mousedown", "caret"):
        save(cursor(kind), "graphics", "cursors", kind + ".png")
    write(FONTS, "Fonts", "Fonts.xml")
    write(MAIN_PANELS, "Panels", "main.xml")
    write(OPTIONS_PANEL, "Panels", "options", "options.xml")
    save(exit_icon(), "Panels", "options", "close.png")
    # Neither of these is a description file: the extension must be exactly "xml".
    write(MAIN_PANELS.replace("pan_", "dup_"), "Panels", "upper.XML")
    write(MAIN_PANELS.replace("pan_", "old_"), "Panels", "main.xml.bak")
    write(START_SCREEN, "Screens", "start.xml")
    write(OPTIONS_SCREEN, "Screens", "more", "options.xml")
    write(LANGUAGES, "Languages", "VQ.blf", base=OUT)


if __name__ == "__main__":
    main()
