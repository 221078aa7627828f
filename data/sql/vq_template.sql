-- The game's database: the three tables that every save folder's "Database/VQ.db" holds and
-- the rows a new player starts with. tools/gen_db.py builds data/Inc/VQ.db from this file, and
-- the game runs it on every database it opens, so a file that lost a table or its rows gets
-- them back. It must stay safe to run on a player's database: it only adds what is missing.
-- Each ship's rowid is its id: that is what keeps the ship rows in id order and makes their
-- insertion ignorable.

CREATE TABLE IF NOT EXISTS records (trackname TEXT PRIMARY KEY, laprecord INTEGER, lapholder TEXT);

CREATE TABLE IF NOT EXISTS team (id INTEGER, name TEXT, shield FLOAT, handling FLOAT,
  acceleration FLOAT, topspeed FLOAT, colour TEXT, locked INTEGER);

INSERT OR IGNORE INTO team (rowid, id, name, shield, handling, acceleration, topspeed, colour, locked) VALUES
  (1, 1, 'Ranger', 4.0, 5.0, 3.0, 3.0, 'ff6600', 0),
  (2, 2, 'Sting', 5.0, 3.0, 3.0, 4.0, '0080ff', 0),
  (3, 3, 'Gecko', 3.0, 3.0, 5.0, 3.0, '00ffff', 0),
  (4, 4, 'Neon', 5.0, 4.0, 2.0, 3.0, 'ce67e9', 1),
  (5, 5, 'Ty', 2.0, 5.0, 4.0, 3.0, 'ffff00', 1),
  (6, 6, 'Roza', 5.0, 2.0, 3.0, 5.0, 'ff7091', 1),
  (7, 7, 'Fedz', 1.0, 4.0, 4.0, 5.0, '0080ff', 1),
  (8, 8, 'Vio', 3.0, 3.0, 4.0, 4.0, '8000ff', 1),
  (9, 9, 'Krait', 2.0, 5.0, 5.0, 3.0, '00f900', 1),
  (10, 10, 'Octo', 5.0, 5.0, 3.0, 2.0, 'd40000', 1),
  (11, 11, 'Hutt', 4.0, 5.0, 1.0, 5.0, '3fa971', 1),
  (12, 12, 'Geo', 2.0, 4.0, 4.0, 4.0, 'ffffff', 1);

CREATE TABLE IF NOT EXISTS options (id INTEGER PRIMARY KEY, laps INTEGER, view INTEGER,
  volfx INTEGER, volmusic INTEGER, map INTEGER, bombzoom INTEGER, keyleft INTEGER,
  keyright INTEGER, keyup INTEGER, keydown INTEGER, keypause INTEGER, keyshoot INTEGER);

INSERT OR IGNORE INTO options (id, laps, view, volfx, volmusic, map, bombzoom, keyleft, keyright,
  keyup, keydown, keypause, keyshoot) VALUES (1, 5, 3, 1, 1, 1, 0, 37, 39, 38, 40, 27, 88);
