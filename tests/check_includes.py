#!/usr/bin/env python3
"""Fails when a source file includes a folder above its own.

The folders of src/ form layers, lowest first; a file may include its own folder and
any folder before it in LAYERS. Folders on one line are side by side: neither may
include the other.
"""
import pathlib
import re
import sys

LAYERS = [
    ["platform"],  # seams, operating-system branches, encodings, file locks
    ["store"],     # the three record files, their layout, journal and lock
    ["base"],      # the program context, the current event, text, dates, files, log
    ["output"],    # report writer, print file, grids, pagination, PDF, scrolling page
    ["net"],       # HTTP, FTP and SMTP clients, the connection check
    ["scoring"],   # contracts, board scoring, VPs, score entry
    ["deals"],     # hand records: the four readers and the diagrams
    ["setup"],     # details, movements, links, prizes
    ["members"],   # the player database and national lists
    ["names"],     # team and player names, line-ups
    ["events"],    # the event list and its operations, backups
    ["masterpoints"],  # master-point awards over a ranking handed in
    ["reports"],   # totals, ranking and every report
    ["swiss"],     # the Swiss draw and the Swiss event's rounds
    ["units"],     # scoring units: database, reading, live outputs
    ["publish"],   # the results server on the club's network
    ["app"],       # start-up, outside launch, demo event
    ["settings"],  # the Qt settings store and text seams shared by screens and command line
    ["ui", "cli"],
]
RANK = {folder: rank for rank, folders in enumerate(LAYERS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/', re.MULTILINE)


def faults(src: pathlib.Path):
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or path.parent == src:
            continue
        own = path.relative_to(src).parts[0]
        if own not in RANK:
            continue
        for folder in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
            if folder == own or folder not in RANK:
                continue
            if RANK[folder] >= RANK[own]:
                yield f"{path.relative_to(src.parent)}: includes {folder}/, above or beside {own}/"


def main() -> int:
    src = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).parents[1] / "src"
    found = list(faults(src))
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
