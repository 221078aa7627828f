#!/usr/bin/python3
"""Builds the database template data/Inc/VQ.db from data/sql/vq_template.sql.

The game copies the template into a new save folder and runs the same SQL on every database it
opens, so the file and the repair never drift. Run again after changing the SQL file:
    /usr/bin/python3 tools/gen_db.py
"""
import os
import sqlite3
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SQL = os.path.join(ROOT, "data", "sql", "vq_template.sql")
OUT = os.path.join(ROOT, "data", "Inc", "VQ.db")


def main():
    with open(SQL, encoding="utf-8") as f:
        script = f.read()
    tmp = OUT + ".tmp"
    if os.path.exists(tmp):
        os.remove(tmp)
    con = sqlite3.connect(tmp, isolation_level=None)
    # Both must be set before the first table is made.
    con.execute("PRAGMA page_size = 1024")
    con.execute("PRAGMA encoding = 'UTF-8'")
    con.execute("PRAGMA journal_mode = DELETE")
    con.executescript("BEGIN;\n" + script + "\nCOMMIT;")
    con.execute("VACUUM")
    page_size = con.execute("PRAGMA page_size").fetchone()[0]
    tables = [r[0] for r in con.execute(
        "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")]
    con.close()
    if page_size != 1024 or tables != ["options", "records", "team"]:
        os.remove(tmp)
        sys.exit(f"unexpected template: page size {page_size}, tables {tables}")
    os.replace(tmp, OUT)
    print(f"wrote {os.path.relpath(OUT, ROOT)} ({os.path.getsize(OUT)} bytes)")


if __name__ == "__main__":
    main()
