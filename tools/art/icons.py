"""Drawn icons, the motifs behind seals, card frames and board cells. All are 128 square, drawn about their middle."""

from nature import cloud
from svg import CARD, CINNABAR, GOLD, INDIGO, INK, JADE, curve, dark, light, polar

METAL, WOOD, WATER, FIRE, EARTH, VOID = "#C9A54A", "#5C9464", "#4479A8", "#C5503A", "#96704A", "#8A8F96"
RARITIES = ("#6F777D", JADE, "#3F6FA5", "#7B4A9F", "#C9822F")


def sparkle(p, x, y, size, colour="#F6D878"):
    p.polygon([polar(x, y, size * (0.25 if k % 2 else 1), k * 45) for k in range(8)], colour)


def coin(p):
    p.ellipse(0, 0, 54, 54, p.fade((0, "#F4D880", 1), (1, "#C08F30", 1)), INK, 3)
    p.ellipse(0, 0, 45, 45, None, "#8F6820", 2.4)
    p.rect(-13, -13, 26, 26, "#5A4020", "#8F6820", 4)
    for word, angle in zip("江湖通宝", (-90, 90, 0, 180)):
        p.text(*polar(0, 0, 29, angle), 23, word, "#6E4B18")


def book(p, colour, words):
    p.rect(-36, -48, 80, 104, CARD, INK, 2.4, radius=4)
    p.rect(-42, -54, 80, 104, p.fade((0, light(colour, 0.15), 1), (1, dark(colour, 0.15), 1)), INK, 2.6, radius=4)
    p.path("M-30,-53 V49 M-41,-36 h11 M-41,-13 h11 M-41,10 h11 M-41,33 h11", None, CARD, 2)
    p.rect(-6, -45, 34, 68, CARD, INK, 1.6)
    for i, word in enumerate(words):
        p.text(11, -26 + i * 30, 27, word)


def challenge(p):
    p.rect(-44, -40, 88, 80, CARD, INK, 2.4)
    p.rect(-36, -33, 72, 66, None, GOLD, 1.6)
    for x in (-56, 42):
        p.rect(x + 4, -56, 6, 112, GOLD, INK, 2, radius=3)
        p.rect(x, -47, 14, 94, CINNABAR, INK, 2.4, radius=4)
    p.text(0, 0, 56, "武")


def talent(p):
    for k in range(8):
        p.brush(curve((0, 0), polar(0, 0, 61, k * 45))[::-1], 34, dark(JADE, 0.2))
    p.ellipse(0, 0, 41, 41, p.radial((0, light(JADE, 0.4), 1), (1, JADE, 1)), "#E0B84F", 4)
    p.text(0, 0, 52, "赋", CARD)
    sparkle(p, 44, -44, 15)


def question(p):
    p.ellipse(0, -4, 52, 52, p.fade((0, light(INDIGO, 0.2), 1), (1, INDIGO, 1)), INK, 2.6)
    p.ellipse(0, -4, 45, 45, None, "#E0B84F", 2)
    p.text(0, -8, 76, "?", CARD)
    p.placed(-2, 44, 0.48, cloud)


def cell(p, colour, inlay=CARD):
    p.rect(-62, -62, 124, 124, p.fade((0, light(colour, 0.16), 1), (1, dark(colour, 0.1), 1)), dark(colour, 0.35), 3, radius=14)
    p.rect(-52, -52, 104, 104, None, inlay, 2, 0.6, radius=8)
    for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
        p.line([(52 * x, 36 * y), (43 * x, 36 * y), (43 * x, 43 * y), (36 * x, 43 * y), (36 * x, 52 * y)], inlay, 2, 0.6)


def shape(p):
    for x, y, colour in ((-39, 20, WATER), (0, 20, WOOD), (39, 20, FIRE), (0, -19, METAL)):
        p.placed(x, y, 0.3, cell, colour)
    p.path("M42,-52 v26 M29,-39 h26", None, CINNABAR, 7)


def frame(p, colour):
    p.rect(-60, -60, 120, 120, None, colour, 6, radius=12)
    for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
        p.line([(54 * x, 34 * y), (54 * x, 54 * y), (34 * x, 54 * y)], "#E0B84F", 3.4)


def motif(p, data):
    p.stencil(data, CARD)


ICONS = {"coin": (coin,), "jingyan": (book, INDIGO, "阅历"), "gaoshoutiaozhanshu": (challenge,), "talnetnew": (talent,),
         "wenhao": (question,), "xingzhuang": (shape,), "miji": (book, CINNABAR, "秘籍"), "xinfa": (book, JADE, "心法"),
         **{f"frame{rarity}": (frame, colour) for rarity, colour in enumerate(RARITIES, 1)}}

CELLS = {0: ("#E4D6B0", GOLD), 1: (WATER,), 2: (WOOD,), 5: (METAL,), 6: (EARTH,), 7: ("#B4AE9E",), 8: (VOID,), 9: (FIRE,)}

# Silhouettes, shown small in a seal's corner.
MOTIFS = {
    "Fist": "M-44,-14 a10,12 0 0 1 20,0 v-14 a11,12 0 0 1 22,0 v-4 a11,12 0 0 1 22,0 v8 a11,12 0 0 1 22,0 V14 Q42,32 26,38 "
            "V54 H-22 V38 Q-44,28 -44,8Z M-26,-12 h4 V6 h-4Z M-4,-26 h4 V4 h-4Z M18,-24 h4 V4 h-4Z M-10,12 H36 v5 H-10Z",
    "Sword": "M54,-54 L48,-28 L-6,24 L6,36 L-2,44 L-17,29 L-42,54 L-54,42 L-29,17 L-44,2 L-36,-6 L-24,6 L28,-48Z",
    "Spear": "M56,-56 L42,-12 L26,-14 Q34,8 14,20 L10,2 L-46,56 L-56,46 L-2,-10 L-20,-14 Q-8,-34 14,-26 L12,-42Z",
    "Dart": "M0,-58 L16,-16 L58,0 L16,16 L0,58 L-16,16 L-58,0 L-16,-16Z M-9,0 a9,9 0 1 0 18,0 a9,9 0 1 0 -18,0Z",
    "Swirl": "M0,-52 a52,52 0 0 1 0,104 a26,26 0 0 1 0,-52 a26,26 0 0 0 0,-52Z M-9,26 a9,9 0 1 0 18,0 a9,9 0 1 0 -18,0Z "
             "M-9,-26 a9,9 0 1 0 18,0 a9,9 0 1 0 -18,0Z M-2,-52 a52,52 0 0 0 0,104 v-6 a46,46 0 0 1 0,-92Z",
    "Lotus": "M0,-48 Q32,-8 0,34 Q-32,-8 0,-48Z M-56,-16 Q-18,-8 -8,40 Q-52,36 -56,-16Z M56,-16 Q18,-8 8,40 Q52,36 56,-16Z",
    "Shield": "M0,-54 Q24,-38 46,-40 Q50,32 0,56 Q-50,32 -46,-40 Q-24,-38 0,-54Z",
    "Pendant": "M-38,-12 a38,38 0 1 0 76,0 a38,38 0 1 0 -76,0Z M-14,-12 a14,14 0 1 0 28,0 a14,14 0 1 0 -28,0Z M-5,28 H5 L14,58 H-14Z",
    "Book": "M-4,-30 Q-26,-46 -54,-38 V36 Q-26,28 -4,44Z M4,-30 Q26,-46 54,-38 V36 Q26,28 4,44Z",
    "Talisman": "M-30,-54 H30 V54 L0,38 L-30,54Z M-13,-16 a13,13 0 1 0 26,0 a13,13 0 1 0 -26,0Z",
    "Pouch": "M-26,-52 H26 L14,-30 H-14Z M-14,-23 H14 Q56,10 44,38 Q38,52 0,52 Q-38,52 -44,38 Q-56,10 -14,-23Z",
    "Star": "M0,-56 Q8,-8 56,0 Q8,8 0,56 Q-8,8 -56,0 Q-8,-8 0,-56Z",
}
