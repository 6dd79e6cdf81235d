#!/usr/bin/env python3
"""Splits the page's copy of the assets into packs by the game's table of which pack each file
goes in (written by `detective --pack-table`): the first pack as a folder, packed into the game's
own data file and there from the start, and every other pack as one file of its files end to
end, with an index of where each lies, for the page to fetch after the start.

    split-packs.py TABLE ASSETS_DIR DEST_DIR

DEST_DIR/first/ is the first pack's folder, DEST_DIR/pack-NAME.data the other packs and
DEST_DIR/packs.json their index: {"NAME": {"file": ..., "size": ..., "files": [[PATH, AT, SIZE],
...]}, ...}, the packs in the table's order. A file of the assets that the table does not place,
or one the table places that the assets lack, stops the split: the game would miss it.
"""
import json
import os
import shutil
import sys

FIRST = "first"


def read_table(path):
    placed = {}
    order = []
    with open(path, encoding="utf-8") as table:
        for number, line in enumerate(table, 1):
            line = line.rstrip("\n")
            if not line:
                continue
            pack, _, name = line.partition(" ")
            if not name:
                sys.exit("%s line %d: expected PACK FILE" % (path, number))
            placed[name] = pack
            if pack not in order:
                order.append(pack)
    return placed, order


def files_under(folder):
    found = []
    for top, _, names in os.walk(folder):
        for name in names:
            found.append(os.path.relpath(os.path.join(top, name), folder).replace(os.sep, "/"))
    return sorted(found)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    table, assets, dest = sys.argv[1:]
    placed, order = read_table(table)
    present = files_under(assets)
    unplaced = [f for f in present if f not in placed]
    missing = sorted(set(placed) - set(present))
    if unplaced or missing:
        for f in unplaced:
            print("no pack for %s" % f, file=sys.stderr)
        for f in missing:
            print("the table places %s, which the assets lack" % f, file=sys.stderr)
        sys.exit(1)

    shutil.rmtree(dest, ignore_errors=True)
    os.makedirs(os.path.join(dest, FIRST))
    index = {}
    outputs = {}
    for name in present:
        pack = placed[name]
        source = os.path.join(assets, name)
        if pack == FIRST:
            target = os.path.join(dest, FIRST, name)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copy2(source, target)
            continue
        if pack not in outputs:
            file_name = "pack-%s.data" % pack
            outputs[pack] = open(os.path.join(dest, file_name), "wb")
            index[pack] = {"file": file_name, "size": 0, "files": []}
        with open(source, "rb") as part:
            data = part.read()
        entry = index[pack]
        entry["files"].append([name, entry["size"], len(data)])
        outputs[pack].write(data)
        entry["size"] += len(data)
    for out in outputs.values():
        out.close()
    ordered = {pack: index[pack] for pack in order if pack in index}
    with open(os.path.join(dest, "packs.json"), "w", encoding="utf-8") as out:
        json.dump(ordered, out, separators=(",", ":"))
    for pack, entry in ordered.items():
        print("%s: %d files, %d bytes" % (pack, len(entry["files"]), entry["size"]), file=sys.stderr)


if __name__ == "__main__":
    main()
