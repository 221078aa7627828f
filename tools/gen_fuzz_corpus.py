#!/usr/bin/python3
"""Writes the seed files of the fuzz targets below fuzz/corpus/<target>/: the built-in tracks, the
fixture skin's description files, the language files, the tuning and settings files (and the
tuning file with its values past their bounds), a few small pictures and sounds of the data
folder, and the database template with some damaged variants of it. Deterministic; run it again
after the data it copies has changed.
"""
import glob
import io
import os
import shutil
import sqlite3
import tempfile

from PIL import Image

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "fuzz", "corpus")
DATA = os.path.join(ROOT, "data")
SKIN = os.path.join(ROOT, "tests", "fixtures", "gui", "Skin")

SETTINGS_INI = (
    "screenw=800\r\nscreenh=600\r\nbitdepth=32\r\nhertz=60\r\nfullscreen=1\r\n"
    "language=en\r\ndetail=1\r\ndebug=0\r\n"
)

# Damage done to a copy of the template, one seed each.
DATABASE_DAMAGE = {
    "no_options_row.db": "DELETE FROM options;",
    "team_without_topspeed.db": (
        "CREATE TABLE t AS SELECT id, name, shield, handling, acceleration, colour, locked "
        "FROM team; DROP TABLE team; ALTER TABLE t RENAME TO team;"
    ),
    "team_is_a_view.db": (
        "ALTER TABLE team RENAME TO ships; CREATE VIEW team AS SELECT * FROM ships;"
    ),
    "records_without_key.db": (
        "DROP TABLE records; CREATE TABLE records (laprecord INTEGER, lapholder TEXT);"
    ),
    "wild_ratings.db": (
        "UPDATE team SET topspeed = -1e308, shield = 9e999, handling = 'nan', "
        "acceleration = '1e999'; INSERT INTO records VALUES ('Vedo', 99999999999999, 'x');"
    ),
}


def target(name):
    path = os.path.join(OUT, name)
    shutil.rmtree(path, ignore_errors=True)
    os.makedirs(path)
    return path


def copy(files, name):
    out = target(name)
    for f in files:
        shutil.copyfile(f, os.path.join(out, os.path.basename(f)))
    return out


def write(out, name, data):
    with open(os.path.join(out, name), "wb") as f:
        f.write(data)


def damaged_databases(out):
    template = os.path.join(DATA, "Inc", "VQ.db")
    with open(template, "rb") as f:
        stock = f.read()
    write(out, "template.db", stock)
    write(out, "cut.db", stock[:3072])
    read_only = bytearray(stock)
    read_only[18] = 3  # a file format newer than SQLite writes
    write(out, "read_only.db", bytes(read_only))
    with tempfile.TemporaryDirectory() as scratch:
        for name, sql in sorted(DATABASE_DAMAGE.items()):
            path = os.path.join(scratch, name)
            shutil.copyfile(template, path)
            con = sqlite3.connect(path)
            con.executescript(sql)
            con.commit()
            con.execute("VACUUM")
            con.close()
            shutil.copyfile(path, os.path.join(out, name))


def small_pictures(out):
    for f in ["Inc/Flare.png", "Data/Skin/graphics/textfield.png",
              "Data/Skin/graphics/cursors/caret.png"]:
        shutil.copyfile(os.path.join(DATA, f), os.path.join(out, os.path.basename(f)))
    # The splash picture, shrunk, as a JPEG and a BMP.
    splash = Image.open(os.path.join(DATA, "Inc", "Splash1.jpg")).convert("RGB")
    small = splash.resize((32, 24), Image.BILINEAR)
    for fmt, name in [("JPEG", "splash.jpg"), ("BMP", "splash.bmp")]:
        buf = io.BytesIO()
        small.save(buf, fmt)
        write(out, name, buf.getvalue())


def tuning_past_bounds(out):
    """The tuning file with every value far above, and again far below, whatever bounds it has."""
    with open(os.path.join(DATA, "Data", "Settings", "Engine.ini"), "rb") as f:
        keys = [line.split(b"=", 1)[0] for line in f.read().splitlines() if b"=" in line]
    for name, value in [("above_bounds.ini", b"1e30"), ("below_bounds.ini", b"-1e30")]:
        write(out, name, b"".join(key + b"=" + value + b"\r\n" for key in keys))


def main():
    tracks = sorted(glob.glob(os.path.join(DATA, "Inc", "Tracks", "*.trk")))
    copy(tracks, "track_codec")
    copy(tracks, "track_race")
    skin_files = sorted(glob.glob(os.path.join(SKIN, "Panels", "*.xml")) +
                        glob.glob(os.path.join(SKIN, "Screens", "*.xml")))
    copy(skin_files, "gui")
    xml = copy(skin_files + [os.path.join(SKIN, "Fonts", "Fonts.xml")], "xml")
    shutil.copyfile(os.path.join(ROOT, "tests", "fixtures", "gui", "Languages", "VQ.blf"),
                    os.path.join(xml, "VQ.blf"))
    copy([os.path.join(ROOT, "tests", "fixtures", "gui", "Languages", "VQ.blf")], "locale")
    settings = copy([os.path.join(DATA, "Data", "Settings", "Engine.ini")], "settings")
    write(settings, "Settings.ini", SETTINGS_INI.encode())
    tuning_past_bounds(settings)
    small_pictures(target("picture"))
    copy([os.path.join(DATA, "Data", f) for f in
          ["Skin/Sounds/Click.ogg", "Skin/Sounds/Open.ogg", "Media/Sounds/Ricochet.ogg",
           "Media/Sounds/Voice/2.ogg"]], "ogg")
    damaged_databases(target("database"))


if __name__ == "__main__":
    main()
