#!/usr/bin/env python3
"""The split of the page's assets into packs: every file lands whole where the index says, the
first pack as a folder; a file the table does not place, or one it places that is not there,
stops the split."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

SPLIT = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "web", "split-packs.py")
FILES = {"brennik.sqlite": b"seed", "main_bg.png": b"\x89PNG menu", "game_1_a1.png": b"piece",
         "voices/game_1_intro_d1.mp3": b"ID3 voice", "voices/swap_help.mp3": b"ID3 help",
         "swap_help.png": b""}
TABLE = {"brennik.sqlite": "first", "main_bg.png": "first", "swap_help.png": "shared",
         "voices/swap_help.mp3": "shared", "game_1_a1.png": "case_1",
         "voices/game_1_intro_d1.mp3": "case_1"}


class Split(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.TemporaryDirectory()
        self.assets = os.path.join(self.work.name, "assets")
        for name, data in FILES.items():
            os.makedirs(os.path.dirname(os.path.join(self.assets, name)), exist_ok=True)
            with open(os.path.join(self.assets, name), "wb") as f:
                f.write(data)
        self.dest = os.path.join(self.work.name, "packs")

    def tearDown(self):
        self.work.cleanup()

    def split(self, table):
        path = os.path.join(self.work.name, "table.txt")
        with open(path, "w") as f:
            for name, pack in table.items():
                f.write("%s %s\n" % (pack, name))
        return subprocess.run([sys.executable, SPLIT, path, self.assets, self.dest],
                              capture_output=True, text=True)

    def test_every_file_lies_whole_where_the_index_says(self):
        result = self.split(TABLE)
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(os.path.join(self.dest, "packs.json")) as f:
            index = json.load(f)
        self.assertEqual(list(index), ["shared", "case_1"], "in the table's order")
        found = {}
        for pack, entry in index.items():
            with open(os.path.join(self.dest, entry["file"]), "rb") as f:
                data = f.read()
            self.assertEqual(len(data), entry["size"])
            for name, at, size in entry["files"]:
                found[name] = (pack, data[at:at + size])
        for name in ("brennik.sqlite", "main_bg.png"):
            with open(os.path.join(self.dest, "first", name), "rb") as f:
                found[name] = ("first", f.read())
        self.assertEqual(found, {name: (TABLE[name], FILES[name]) for name in FILES})

    def test_a_file_in_no_pack_or_a_pack_naming_a_missing_file_stops_the_split(self):
        for table, said in [({k: v for k, v in TABLE.items() if k != "game_1_a1.png"},
                             "no pack for game_1_a1.png"),
                            (dict(TABLE, **{"gone.png": "shared"}), "gone.png")]:
            with self.subTest(said=said):
                result = self.split(table)
                self.assertEqual(result.returncode, 1)
                self.assertIn(said, result.stderr)


if __name__ == "__main__":
    unittest.main()
