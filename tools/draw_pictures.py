#!/usr/bin/env python3
"""Draws the landscapes, buildings, tiles, icons and hit effects under Assets/. The same code gives the same files."""

import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent / "art"))

import backdrops
import buildings
import effects
import icons
import nature
from svg import Picture

ASSETS = Path(__file__).resolve().parent.parent / "Assets"


def sprite(name, size, anchor, draw, *arguments):
    picture = Picture(*size, seed=name)
    picture.placed(*anchor, 1, draw, *arguments)
    picture.save(ASSETS / f"{name}.svg")


def icon(name, *recipe):
    sprite(f"UIResource/{name}", (128, 128), (64, 64), *recipe)


def effect(name, draw, colour, movement):
    sprite(f"SFX/{name}", (320, 320), (160, 160), draw, colour)
    properties = "; ".join(filter(None, (f'address: "Assets/SFX/{name}.png"', movement)))
    (ASSETS / f"SFX/{name}.qml").write_text(f"HitEffect {{ {properties} }}\n")


def main():
    for folder, pictures in (("Backdrops", backdrops.BACKDROPS), ("Scroll", backdrops.SCROLL_LAYERS)):
        for name, draw in pictures.items():
            draw().save(ASSETS / f"Pictures/{folder}/{name}.svg")
    for name, draw in buildings.BUILDINGS.items():
        sprite(f"Pictures/Buildings/{name}", (280, 280), (140, 210), draw)
    for name, recipe in buildings.TILES.items():
        sprite(f"Pictures/Tiles/{name}", (256, 160), (128, 64), *recipe)
    buildings.lake().save(ASSETS / "Pictures/Scenery/Lake.svg")
    sprite("Pictures/Scenery/Island", (560, 440), (280, 300), buildings.island)
    sprite("Pictures/Scenery/Boat", (180, 80), (90, 58), nature.boat)
    sprite("Pictures/Scenery/Lotus", (140, 70), (70, 46), nature.lotus)
    sprite("Pictures/Scenery/Cloud", (260, 80), (120, 52), nature.cloud)
    sprite("Pictures/Scenery/Crane", (120, 80), (56, 60), nature.crane)
    sprite("Pictures/Scenery/Grass", (50, 32), (25, 30), nature.grass)
    for name, recipe in icons.ICONS.items():
        icon(f"Icons_Items/{name}", *recipe)
    for index, colours in icons.CELLS.items():
        icon(f"Cell-Colors/{index}", icons.cell, *colours)
    for name, outline in icons.MOTIFS.items():
        icon(f"Motifs/{name}", icons.motif, outline)
    for name, recipe in effects.EFFECTS.items():
        effect(name, *recipe)


if __name__ == "__main__":
    main()
