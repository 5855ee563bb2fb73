#!/usr/bin/env python3
"""Checks the floors of the house: an include may only point down.

The world model (core/ outside core/start/) includes nothing of the economy, the display,
the menus, the strategy map or the launcher; the economy nothing of the display, menus,
strategy map or launcher; the platform layer only itself. Only the start of the program
(core/start/), the launcher, tests and benchmarks include core/start/. Prints every
include that breaks a rule and exits 1 when there is one.
"""
import pathlib
import re
import sys

WURZEL = pathlib.Path(__file__).resolve().parent.parent

# folder of the including file -> folders it must not include
VERBOTEN = {
    "core": ["core/start", "economy", "display", "menus", "strategy", "launcher"],
    "economy": ["core/start", "display", "menus", "strategy", "launcher"],
    "platform": ["core", "economy", "display", "menus", "strategy", "savegame", "launcher"],
    "display": ["core/start", "launcher"],
    "menus": ["core/start", "launcher"],
    "strategy": ["core/start", "launcher"],
    "savegame": ["core/start", "launcher"],
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def Stockwerk(pfad):
    teile = pfad.relative_to(WURZEL).parts
    if teile[0] == "core" and len(teile) > 1 and teile[1] == "start":
        return "core/start"
    return teile[0]


def main():
    fehler = []
    for pfad in sorted(WURZEL.glob("*/**/*")):
        if pfad.suffix not in (".cpp", ".h") or not pfad.is_file():
            continue
        stockwerk = Stockwerk(pfad)
        verboten = VERBOTEN.get(stockwerk)
        if not verboten:
            continue
        for nummer, zeile in enumerate(pfad.read_text(encoding="latin-1").splitlines(), 1):
            treffer = INCLUDE.match(zeile)
            if not treffer:
                continue
            ziel = treffer.group(1)
            for ordner in verboten:
                if ziel.startswith(ordner + "/"):
                    fehler.append(f"{pfad.relative_to(WURZEL)}:{nummer}: {stockwerk} -> {ziel}")
    for zeile in fehler:
        print(zeile)
    if fehler:
        print(f"{len(fehler)} Pfeil(e) nach oben")
        return 1
    print("Stockwerke in Ordnung")
    return 0


if __name__ == "__main__":
    sys.exit(main())
