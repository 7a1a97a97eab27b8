"""Whole-screen landscapes and the layers of the scrolling road."""

from architecture import house, pagoda, pavilion
from nature import (boat, cane, cloud, crag, crane, crown_tree, far_range, grass, massif, mist, pine, plum_branch,
                    ripples, rock, sun)
from svg import CARD, CINNABAR, INK, PAPER, Picture, curve, dark, light, mix

FAR, MIDDLE, NEAR = "#B4C4C2", "#7C9FA2", "#3F6F78"


def sky(seed, top="#DDE2D4", low=PAPER):
    p = Picture(1920, 1080, seed)
    p.rect(0, 0, 1920, 1080, p.fade((0, top, 1), (0.45, low, 1), (1, low, 1)))
    return p


def cranes(p, x, y, size=1):
    for dx, dy, scale, beat in ((0, 0, 1, 1), (120, 46, 0.8, -0.6), (210, -14, 0.62, 0.8)):
        p.placed(x + dx * size, y + dy * size, scale * size, crane, beat)


def rooted(p, x, y, scale, tree, *arguments, **options):
    p.glow(x, y, 60 * scale, 12 * scale, INK, 0.25)
    p.placed(x, y, scale, tree, *arguments, **options)
    for shift in (-7, 7):
        p.placed(x + shift * scale, y + 10, 1.5, grass, "#587850")


def cliff(p):
    """Its ledge is level with the origin and juts out to the right."""
    edge = [(-420, -50), (-260, -36), (-120, -10), (0, -4), (110, 0), (168, 12), (150, 44), (104, 70), (112, 110), (50, 160),
            (62, 214), (10, 270), (26, 380), (-420, 380)]
    p.polygon(edge, p.fade((0, "#4F6A62", 1), (0.3, "#3A4C50", 1), (1, "#232C32", 1)), INK, 3)
    for x, y, size in ((-330, 170, 3), (-150, 150, 2.6), (10, 112, 2), (-250, 290, 3.4), (-60, 250, 2.6), (-20, 340, 2.2)):
        p.placed(x, y, size, rock, "#44585C")
    p.polygon(edge[:6] + [(90, 26), (-40, 24), (-200, 34), (-420, 16)], p.fade((0, "#93AC7C", 1), (1, "#5F8468", 1)))
    for _ in range(22):
        x, y = p.between(-410, 50), p.between(36, 260)
        x = min(x, 110 - y * 0.5)
        p.brush(curve((x, y), (x - 30, y + 30), (x + 6, y + 60), (x - 34, y + p.between(70, 130)), steps=6), p.between(3, 9),
                p.random.choice((INK, "#7F979B")), 0.26)
    for x in range(-380, 160, 58):
        p.placed(x + p.between(-16, 16), 16, p.between(0.7, 1.3), grass, "#3F5F48")


def title():
    p = sky(7, "#D5DDD2", "#F3E8CE")
    sun(p, 1370, 290, 104)
    far_range(p, 700, 330, "#C2CDC6")
    massif(p, 330, 740, 900, 560, "#93AFB0", detail=0.5)
    massif(p, 1230, 750, 700, 330, "#93AFB0", detail=0.5)
    p.rect(0, 700, 1920, 380, p.fade((0, "#DCE2D2", 0), (0.25, "#CBDAD0", 1), (1, "#9DBDBC", 1)))
    p.glow(1370, 860, 130, 130, "#E8A078", 0.35)
    mist(p, 640)
    massif(p, 1730, 850, 860, 660, NEAR, "#D5DFD2")
    massif(p, 560, 820, 560, 330, "#5F8F8C", "#D5DFD2", 0.8)
    crag(p, 1470, 880, 560, 170, "#4F7F74", "#C6D7CE", 1)
    p.placed(1476, 726, 0.78, pagoda, "#3F5F68")
    p.placed(1410, 776, 0.56, crown_tree, "#E59A9A")
    p.placed(1540, 780, 0.56, pine)
    mist(p, 830, count=3, alpha=0.55)
    ripples(p, 600, 850, 1900, 1060, 46, CARD, 0.6)
    ripples(p, 1300, 850, 1440, 940, 8, "#DB8060", 0.5)
    p.placed(1480, 970, 1.2, boat)
    p.placed(1240, 372, 0.9, cloud)
    p.placed(1500, 226, 0.6, cloud, mirror=True)
    cranes(p, 1150, 470)
    p.placed(400, 800, 1, cliff)
    rooted(p, 150, 800, 2.9, pine, "#345C4C")
    p.placed(1940, 30, 1.1, plum_branch)
    return p


def map_backdrop():
    p = sky(3)
    sun(p, 1500, 170, 58)
    far_range(p, 440, 280, "#C6D0C8")
    for x, base, width, height in ((230, 560, 760, 440), (1740, 580, 720, 400), (700, 430, 520, 250), (1260, 430, 480, 220)):
        massif(p, x, base, width, height, "#8FAEAC", detail=0.55)
    p.rect(0, 420, 1920, 660, p.fade((0, PAPER, 0), (0.4, "#E3E4CE", 1), (1, "#CDDACB", 1)))
    mist(p, 470)
    ripples(p, 0, 620, 1920, 1000, 36, "#8FAEAC", 0.35)
    for x, width, height in ((110, 700, 350), (1830, 660, 330)):
        massif(p, x, 1160, width, height, "#6F9694", "#CDDACB", 0.8)
    p.placed(1410, 210, 0.6, cloud)
    cranes(p, 480, 130, 0.6)
    return p


def panel_backdrop():
    p = sky(11)
    far_range(p, 900, 430, "#CFD6CB")
    massif(p, 170, 1130, 860, 660, "#9AB3B0", detail=0.6)
    massif(p, 1780, 1130, 800, 560, "#9AB3B0", detail=0.6)
    mist(p, 940)
    cranes(p, 1480, 200, 0.7)
    return p


def ground(p, colour, green="#8FA570"):
    """The floor of a battle, from y = 520 down."""
    horizon = curve((0, 524), (500, 490), (1300, 540), (1920, 508), steps=30)
    p.polygon(horizon + [(1920, 1080), (0, 1080)], p.fade((0, mix(colour, green, 0.55), 1), (0.14, light(colour, 0.2), 1),
                                                        (0.6, colour, 1), (1, dark(colour, 0.2), 1)))
    p.glow(960, 720, 860, 170, light(colour, 0.6), 0.7)
    for _ in range(60):
        x, y, half = p.between(0, 1920), p.between(560, 1070), p.between(20, 110)
        p.brush(curve((x - half, y), (x, y - p.between(-5, 7)), (x + half, y), steps=5), p.between(2, 5), dark(colour, 0.4), 0.13)
    for _ in range(26):
        x, y = p.between(0, 1920), p.between(570, 1060)
        p.ellipse(x, y, p.between(3, 8), p.between(2, 3.5), dark(colour, 0.35), alpha=0.4)
    for x, y in horizon:
        p.placed(x + p.between(-30, 30), y + p.between(6, 30), p.between(0.5, 1), grass, dark(green, 0.1))


def foreground(p, stone="#6F7F80", green="#46654C"):
    for x, size in ((60, 3.2), (250, 1.5), (1860, 2.8), (1700, 1.2)):
        p.placed(x, 1090, size, rock, stone)
        p.placed(x + (44 if x < 960 else -44) * size, 1086, 2.6, grass, green)


def battle_mountains():
    p = sky(21)
    sun(p, 1380, 220, 70)
    far_range(p, 520, 300, FAR)
    massif(p, 960, 560, 640, 250, "#93AFB0", detail=0.5)
    massif(p, 330, 590, 820, 480, "#5A888C")
    massif(p, 1690, 590, 760, 430, "#5A888C")
    mist(p, 490)
    p.placed(1290, 262, 0.7, cloud)
    ground(p, "#DCCBA0")
    p.placed(1560, 530, 0.9, pavilion, 0, 0, 0, 26, CINNABAR)
    rooted(p, 90, 590, 2.3, pine)
    rooted(p, 1830, 580, 1.9, crown_tree, "#E8A0A0")
    p.placed(200, 590, 0.9, rock)
    foreground(p)
    return p


def battle_bamboo():
    p = sky(22, "#C5D8C0", "#EAEBD0")
    far_range(p, 520, 280, "#BCCFBC", "#EAEBD0")
    for count, width, colour, alpha in ((26, 8, "#9DBB9C", 0.5), (14, 13, "#6F9E7A", 0.7)):
        for i in range(count):
            cane(p, (i + p.between(0, 1)) * 1920 / count, 540, p.between(520, 680), width, colour, alpha)
        mist(p, 470, "#F1F2DC")
    ground(p, "#CFCB9C", "#6F9A68")
    for x in (30, 110, 200, 1730, 1820, 1890):
        rooted(p, x, p.between(570, 620), 1, cane, 0, 0, 760, 21, "#3F7556")
    foreground(p)
    return p


def battle_dusk():
    haze = "#EFC9A0"
    p = sky(23, "#7F7392", haze)
    sun(p, 960, 380, 150, "#C93F2F")
    far_range(p, 540, 220, "#B9929A", haze)
    massif(p, 260, 590, 860, 500, "#54506F", haze)
    massif(p, 1700, 590, 820, 470, "#54506F", haze)
    mist(p, 500, "#F8DDB4")
    for x, y, size in ((790, 330, 0.9), (1150, 420, 0.7)):
        p.placed(x, y, size, cloud, "#F6D5B0", "#C98F70")
    ground(p, "#CDB08C", "#94805F")
    p.placed(1500, 516, 1.1, pagoda, "#4A4560")
    p.placed(430, 512, 1.1, house, 0, 0, 0, 44, 24, "#4A4560", 2)
    rooted(p, 100, 590, 2.4, crown_tree, "#C5503A")
    rooted(p, 1840, 590, 2.2, pine, "#384A4A", mirror=True)
    foreground(p, "#5F5A68", "#4A4A40")
    return p


def scroll_sky():
    """Nothing touches its left or right edge, so copies of it join."""
    p = sky(31)
    for x in range(330, 1620, 180):
        crag(p, x, 760, 640, p.between(220, 420), FAR, PAPER, 0)
    p.placed(620, 220, 0.8, cloud)
    p.placed(1440, 150, 0.6, cloud, mirror=True)
    return p


def scroll_hills():
    p = Picture(1920, 600, 32)
    for x, height in ((480, 520), (1400, 420)):
        massif(p, x, 560, 860, height, MIDDLE, detail=0.8)
    return p


def scroll_road():
    p = Picture(1920, 360, 33)
    p.rect(0, 30, 1920, 330, p.fade((0, "#A9B884", 1), (0.14, "#A9B884", 1), (0.18, "#E6D8B0", 1), (0.62, "#D5C294", 1),
                                    (0.68, "#8FA570", 1), (1, "#5F8060", 1)))
    ripples(p, 80, 110, 1840, 220, 36, "#94805F", 0.25)
    for x in range(40, 1900, 62):
        p.placed(x + p.between(-14, 14), p.between(36, 80), p.between(0.6, 1), grass)
        p.placed(x + p.between(-8, 8), p.between(260, 350), p.between(1, 1.5), grass, "#46654C")
    return p


BACKDROPS = {"Title": title, "Map": map_backdrop, "Panel": panel_backdrop, "BattleMountains": battle_mountains,
             "BattleBamboo": battle_bamboo, "BattleDusk": battle_dusk}
SCROLL_LAYERS = {"Sky": scroll_sky, "Hills": scroll_hills, "Road": scroll_road}
