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


def arrow_button(direction):
    """A 15 x 15 scroll-bar arrow: a framed square with a dark triangle pointing its way."""
    img = frame_skin(250, 200, 228, 255, 255)
    d = ImageDraw.Draw(img)
    tri = {"up": [(7, 4), (3, 10), (11, 10)], "down": [(7, 10), (3, 4), (11, 4)],
           "left": [(4, 7), (10, 3), (10, 11)], "right": [(10, 7), (4, 3), (4, 11)]}[direction]
    d.polygon(tri, fill=(70, 70, 70, 255))
    return img


def bar_pieces(vertical):
    """The bar of a scroll bar (and the knob of a slider): 15 x 7 (vertical) or 7 x 15, its end
    caps in the outer three rows or columns and the one stretched in the middle, uniform along
    the stretch."""
    img = Image.new("RGBA", (15, 7) if vertical else (7, 15), (0, 0, 0, 0))
    px = img.load()
    for a in range(7):
        for b in range(15):
            end = min(a, 6 - a)
            edge = min(b, 14 - b)
            if edge == 0 or (end == 0 and edge > 0):
                c = (90, 90, 90, 255)
            elif end == 1 or edge == 1:
                c = (245, 245, 245, 255)
            else:
                c = (205, 205, 205, 255)
            if end == 0 and edge == 0:
                c = (0, 0, 0, 0)
            x, y = (b, a) if vertical else (a, b)
            px[x, y] = c
    return img


def check_strip():
    """Two 15 x 15 cells side by side: the empty box and the ticked box."""
    img = Image.new("RGBA", (30, 15), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for cell in range(2):
        ox = cell * 15
        d.rectangle([ox + 1, 1, ox + 13, 13], fill=(250, 250, 250, 255), outline=(80, 80, 80, 255))
    d.line([(18, 7), (21, 11), (27, 3)], fill=(30, 30, 30, 255), width=2)
    return img


def magnifier():
    img = Image.new("RGBA", (11, 11), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse([0, 0, 7, 7], outline=(255, 255, 255, 255), width=2)
    d.line([(6, 6), (10, 10)], fill=(255, 255, 255, 255), width=2)
    return img


def combo_arrow():
    """A 9 x 7 arrow pointing down, white so that the text colour tints it."""
    img = Image.new("RGBA", (9, 7), (0, 0, 0, 0))
    ImageDraw.Draw(img).polygon([(0, 1), (8, 1), (4, 6)], fill=(255, 255, 255, 255))
    return img


def flag_icon(colour):
    """A 14 x 12 icon for the lists' rows: a framed block of one colour."""
    img = Image.new("RGBA", (14, 12), (0, 0, 0, 0))
    ImageDraw.Draw(img).rectangle([0, 0, 13, 11], fill=colour + (255,), outline=(30, 30, 30, 255))
    return img


def picture():
    """A 64 x 32 picture for the image gadgets: a checker of two blues with a white diagonal."""
    img = Image.new("RGBA", (64, 32), (0, 0, 0, 255))
    px = img.load()
    for y in range(32):
        for x in range(64):
            px[x, y] = (60, 110, 220, 255) if (x // 8 + y // 8) % 2 else (150, 190, 255, 255)
    d = ImageDraw.Draw(img)
    d.line([(0, 31), (63, 0)], fill=(255, 255, 255, 255), width=2)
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

# Every widget the description files can make, on one panel of its own.
WIDGETS_PANEL = """<?xml version="1.0"?>
<panel name="pan_widgets" x="20" y="20" w="760" h="560" colour="8898D0">
  <label name="lbl_widgets" x="15" y="10" w="300" h="20" text="Widgets" textcolour="FFFFFF"/>
  <textfield name="txt_name" x="15" y="40" w="220" h="22" text="Typed text"/>
  <textfield name="txt_search" x="15" y="72" w="220" h="22" text="Search" search="true"
             textcolour="304070"/>
  <checkbox name="chk_left" x="15" y="106" text="Box on the left" checked="true"
            textcolour="FFFFFF"/>
  <checkbox name="chk_right" x="235" y="130" align="1" text="Box on the right"
            textcolour="FFFFFF"/>
  <progressbar name="prg_half" x="15" y="160" w="220" h="22" text="Half way" value="50"
               fillcolour="40C040" textcolour="10183A"/>
  <progressbar name="prg_low" x="15" y="190" w="220" h="22" text="Twenty" value="20"
               textcolour="10183A"/>
  <slider name="sld_h" x="15" y="228" length="220" align="1" start="0" end="10" inc="1"/>
  <slider name="sld_v" x="255" y="40" length="172" start="1" end="5" inc="1"/>
  <scrollbar name="scr_v" x="290" y="40" length="172" max="100" range="20"/>
  <scrollbar name="scr_h" x="15" y="256" length="220" align="1" max="100" range="25"/>
  <image name="img_fit" x="340" y="40" w="120" h="60" url="graphics/picture.png"/>
  <image name="img_centre" x="480" y="40" w="120" h="60" url="graphics/picture.png" fit="false"
         xalign="1" yalign="1"/>
  <image name="img_corner" x="620" y="40" w="120" h="60" url="graphics/picture.png" fit="false"
         xalign="2" yalign="2"/>
  <canvas name="cnv_draw" x="340" y="120" w="200" h="120" colour="182848"/>
  <canvas name="cnv_clear" x="560" y="120" w="180" h="120" background="false" events="true"/>
  <group name="grp_row" x="15" y="290" w="420" h="44" yalign="1" xgap="10">
    <button name="btn_one" w="80" h="30" text="One"/>
    <button name="btn_two" w="120" h="36" text="Two"/>
    <button name="btn_three" w="100" h="24" text="Three"/>
  </group>
</panel>
"""

# The lists and pickers: a table with a column of its own colours, a combo box, a date field and
# a search box.
LISTS_PANEL = """<?xml version="1.0"?>
<panel name="pan_lists" x="20" y="20" w="760" h="560" colour="8898D0">
  <label name="lbl_lists" x="15" y="10" w="300" h="20" text="Lists" textcolour="FFFFFF"/>
  <table name="tbl_tracks" x="15" y="40" w="160" h="200" heading="Track" imagewidth="14"
         headcolour="203060" headtext="FFFFFF" selectcolour="C03030" selecttext="FFFFFF"
         colour="F0F4FF">
    <tablecolumn w="60" heading="Laps" centre="1" colour="E0E8FF"/>
    <tablecolumn w="90" heading="Best" selectcolour="3040C0"/>
  </table>
  <combobox name="cmb_detail" x="380" y="40" w="160" h="20" text="Detail" mh="120"
            iconwidth="14" textcolour="10183A">
    <comboitem text="Low" data="1"/>
    <comboitem text="Medium" data="2"/>
    <comboitem text="High" data="3"/>
  </combobox>
  <date name="dat_race" x="380" y="260" w="160" h="20" start="2000" end="2030"
        textcolour="10183A"/>
  <searchbox name="sbx_driver" x="15" y="300" w="200" h="20" iconwidth="14" null="-1"
             textcolour="10183A"/>
</panel>
"""

LISTS_SCREEN = """<?xml version="1.0"?>
<screen name="screen_lists" family="test">
  <panel name="pan_lists"/>
</screen>
"""

WIDGETS_SCREEN = """<?xml version="1.0"?>
<screen name="screen_widgets" family="test">
  <panel name="pan_widgets"/>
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
  <tag name="Widgets"><trans lang="en">Every widget</trans></tag>
  <tag name="Typed text"><trans lang="en">Typed text</trans></tag>
  <tag name="Search"><trans lang="en">Search</trans></tag>
  <tag name="Box on the left"><trans lang="en">Box on the left</trans></tag>
  <tag name="Box on the right"><trans lang="en">Box on the right</trans></tag>
  <tag name="Half way"><trans lang="en">Half way</trans></tag>
  <tag name="Twenty"><trans lang="en">Twenty</trans></tag>
  <tag name="One"><trans lang="en">One</trans></tag>
  <tag name="Two"><trans lang="en">Two</trans></tag>
  <tag name="Three"><trans lang="en">Three</trans></tag>
  <tag name="Lists"><trans lang="en">Lists and pickers</trans></tag>
  <tag name="Track"><trans lang="en">Track</trans></tag>
  <tag name="Laps"><trans lang="en">Laps</trans></tag>
  <tag name="Best"><trans lang="en">Best lap</trans></tag>
  <tag name="Detail"><trans lang="en">Detail</trans></tag>
  <tag name="Low"><trans lang="en">Low</trans></tag>
  <tag name="Medium"><trans lang="en">Medium</trans></tag>
  <tag name="High"><trans lang="en">High</trans></tag>
  <tag name="S"><trans lang="en">S</trans></tag>
  <tag name="M"><trans lang="en">M</trans></tag>
  <tag name="T"><trans lang="en">T</trans></tag>
  <tag name="W"><trans lang="en">W</trans></tag>
  <tag name="F"><trans lang="en">F</trans></tag>
</velquor>
"""


def main():
    save(frame_skin(250, 170, 215, 215, 120), "graphics", "panel.png")
    save(frame_skin(255, 200, 232, 255, 90), "graphics", "button.png")
    save(frame_skin(110, 235, 252, 255, 160), "graphics", "textfield.png")
    save(frame_skin(90, 150, 235, 255, 140), "graphics", "progress.png")
    save(magnifier(), "graphics", "search.png")
    save(frame_skin(120, 240, 250, 255, 150), "graphics", "combobox.png")
    save(combo_arrow(), "graphics", "combobox arrow.png")
    save(frame_skin(90, 200, 238, 245, 130), "graphics", "menu.png")
    save(flag_icon((220, 60, 60)), "graphics", "icon_red.png")
    save(flag_icon((60, 170, 80)), "graphics", "icon_green.png")
    save(check_strip(), "graphics", "checkbox.png")
    save(Image.new("RGBA", (4, 4), (175, 175, 175, 255)), "graphics", "scrollback.png")
    for direction in ("up", "down", "left", "right"):
        save(arrow_button(direction), "graphics", "scroll" + direction + ".png")
    save(bar_pieces(True), "graphics", "vscrollbar.png")
    save(bar_pieces(False), "graphics", "hscrollbar.png")
    save(picture(), "graphics", "picture.png")
    for kind in ("normal", "mouseover", "mousedown", "caret"):
        save(cursor(kind), "graphics", "cursors", kind + ".png")
    write(FONTS, "Fonts", "Fonts.xml")
    write(MAIN_PANELS, "Panels", "main.xml")
    write(OPTIONS_PANEL, "Panels", "options", "options.xml")
    save(exit_icon(), "Panels", "options", "close.png")
    # Neither of these is a description file: the extension must be exactly "xml".
    write(MAIN_PANELS.replace("pan_", "dup_"), "Panels", "upper.XML")
    write(MAIN_PANELS.replace("pan_", "old_"), "Panels", "main.xml.bak")
    write(WIDGETS_PANEL, "Panels", "widgets.xml")
    write(WIDGETS_SCREEN, "Screens", "widgets.xml")
    write(LISTS_PANEL, "Panels", "lists.xml")
    write(LISTS_SCREEN, "Screens", "lists.xml")
    write(START_SCREEN, "Screens", "start.xml")
    write(OPTIONS_SCREEN, "Screens", "more", "options.xml")
    write(LANGUAGES, "Languages", "VQ.blf", base=OUT)


if __name__ == "__main__":
    main()
