"""Hit effects, 320 square and drawn about the point of impact, for a blow that comes from the left."""

from icons import sparkle
from nature import leaves
from svg import INK, curve, dark, light, polar


def spatter(p, colour, count=16):
    for _ in range(count):
        size = p.between(2, 7)
        p.ellipse(*polar(0, 0, p.between(60, 146), p.between(0, 360)), size, size, colour, alpha=0.85)


def stroke(p, points, width, colour):
    p.brush(points, width * 1.25, dark(colour, 0.45), 0.85)
    p.brush(points, width, colour)
    p.brush(points[1:-1], width * 0.36, light(colour, 0.88))


def burst(p, colour):
    p.glow(0, 0, 140, 140, light(colour, 0.3), 0.7)
    for shade, size in ((dark(colour, 0.2), 1), (light(colour, 0.3), 0.68), ("#FFFDF0", 0.38)):
        p.polygon([polar(0, 0, size * (p.between(36, 50) if k % 2 else p.between(86, 146)), k * 15) for k in range(24)], shade)
    spatter(p, dark(colour, 0.3))


def slash(p, colour):
    p.glow(20, 0, 110, 130, light(colour, 0.4), 0.5)
    stroke(p, curve((-90, -146), (130, -70), (110, 80), (-50, 148), steps=24), 40, colour)
    p.brush(curve((-100, -104), (70, -40), (60, 60), (-60, 112), steps=16), 8, colour, 0.6)
    spatter(p, colour, 10)


def cross(p, colour):
    p.glow(0, 0, 120, 120, light(colour, 0.4), 0.6)
    for side in (-1, 1):
        stroke(p, curve((-120 * side, -130), (24 * side, -24), (124 * side, 128), steps=16), 26, colour)
    spatter(p, colour)


def pierce(p, colour):
    for x, size in ((-30, 44), (14, 72), (60, 100)):
        p.ellipse(x, 0, size * 0.28, size, None, colour, 6, 0.75)
    stroke(p, curve((156, 0), (-156, 0)), 26, colour)
    for y in (-36, 36):
        p.brush(curve((40, y), (-130, y * 0.6)), 6, colour, 0.7)


def palm(p, colour):
    p.glow(0, 0, 150, 150, light(colour, 0.3), 0.8)
    p.ellipse(0, 0, 132, 132, None, colour, 7, 0.7)
    for shade, extra in ((dark(colour, 0.35), 7), (light(colour, 0.3), 0)):
        for base, tip in (((-34, 14), (-50, -62)), ((-11, 4), (-16, -88)), ((13, 4), (18, -82)), ((34, 16), (50, -50)), ((-30, 58), (-78, 18))):
            p.line([base, tip], shade, 22 + extra)
        p.ellipse(0, 38, 46 + extra / 2, 48 + extra / 2, shade)


def claw(p, colour):
    for shift in (-52, 0, 52):
        stroke(p, curve((shift + 56, -126), (shift + 24, 10), (shift - 66, 126), steps=16), 21, colour)
    spatter(p, colour)


def needles(p, colour):
    for x, y in ((-10, -78), (40, -36), (-24, 0), (46, 40), (0, 82)):
        stroke(p, curve((x + 50, y * 1.1), (x - 120, y * 0.6), steps=8), 8, colour)
        sparkle(p, x + 50, y * 1.1, 24, light(colour, 0.4))


def fire(p, colour):
    p.glow(0, 20, 150, 136, "#FFB050", 0.8)
    for shade, size in ((dark(colour, 0.1), 1), ("#F08F35", 0.74), ("#FCE490", 0.44)):
        for x in (-70, 70, -36, 36, 0):
            p.brush(curve((x * 0.3 * size, 104), (x * 2 * size, 104 - 90 * size), (x * 0.4 * size - 26, 104 - 140 * size),
                          (x * 1.2 * size + 12, 104 - (250 - abs(x) * 1.1) * size), steps=14), 58 * size, shade)
    spatter(p, "#F08F35")


def whirl(p, colour):
    p.glow(0, 0, 140, 140, light(colour, 0.4), 0.6)
    for arm in range(4):
        stroke(p, [polar(0, 0, 142 - k * 6, arm * 90 + k * 10) for k in range(21)], 22, colour)
    spatter(p, light(colour, 0.3))


def foliage(p, colour):
    for arm in range(3):
        p.brush([polar(0, 0, 30 + k * 5, arm * 120 + k * 10) for k in range(21)], 10, light(colour, 0.3), 0.8)
    for k in range(9):
        leaves(p, *polar(0, 0, p.between(30, 96), k * 40), 52, k * 40 + 50, dark(colour, p.between(0, 0.35)))


def quake(p, colour):
    p.glow(0, 70, 156, 76, light(colour, 0.3), 0.9)
    for x, height in ((-92, 100), (92, 110), (-50, 170), (52, 156), (0, 230)):
        p.polygon([(x * 0.7 - 30, 110), (x * 1.2, 110 - height), (x * 0.7 + 30, 110)], light(colour, 0.25), INK, 2.4)
        p.polygon([(x * 0.7 + 4, 110), (x * 1.2, 110 - height), (x * 0.7 + 30, 110)], dark(colour, 0.2))
    spatter(p, dark(colour))


def thunder(p, colour):
    p.glow(0, 30, 120, 126, light(colour, 0.3), 0.8)
    p.polygon([(40, -154), (-52, -20), (-4, -16), (-44, 62), (-12, 62), (-30, 150), (56, 26), (16, 24), (66, -58), (18, -58)],
              "#FFF6C8", colour, 6)
    spatter(p, colour, 10)


def fumes(p, colour):
    for _ in range(12):
        p.glow(*polar(0, 0, p.between(10, 84), p.between(0, 360)), 70, 62, p.random.choice((colour, "#6FA040")), 0.7)
    for _ in range(12):
        size = p.between(6, 18)
        p.ellipse(*polar(0, 0, p.between(20, 122), p.between(0, 360)), size, size, light(colour, 0.4), dark(colour), 2, 0.6)


def blessing(p, colour):
    p.glow(0, 10, 110, 146, light(colour, 0.4), 0.6)
    p.ellipse(0, 116, 104, 26, None, colour, 6, 0.8)
    for _ in range(12):
        x, y = p.between(-96, 96), p.between(-120, 60)
        p.brush(curve((x, y), (x, y + 70), steps=4), 4, colour, 0.6)
        sparkle(p, x, y, p.between(10, 22), light(colour, p.between(0, 0.7)))


def ward(p, colour):
    p.ellipse(0, 0, 132, 148, p.radial((0.55, colour, 0.04), (1, colour, 0.6)), light(colour, 0.2), 5)
    p.brush([polar(0, -8, 112, a) for a in range(196, 266, 7)], 12, "#FFFDF0", 0.85)


BLUE, RED, YELLOW, GREEN, PURPLE = "#4A8FD0", "#D5402F", "#E5B030", "#4FA868", "#8F55B8"
POP, SWEEP, SPIN, RISE = "", "spin: 28", "spin: 170", "rise: 46"

# name: (drawing, colour, how its layout moves it)
EFFECTS = {
    "hit-blue-1": (burst, BLUE, POP), "hit-red-1": (burst, RED, POP), "hit-yellow-1": (burst, YELLOW, POP),
    "slash-blue": (slash, BLUE, SWEEP), "slash-red": (slash, RED, SWEEP), "slash-gold": (slash, YELLOW, SWEEP),
    "cross": (cross, RED, POP), "pierce": (pierce, "#7FA8C0", POP), "palm": (palm, YELLOW, POP), "claw": (claw, RED, POP),
    "needles": (needles, "#8FA0B8", POP), "fire": (fire, RED, RISE), "water": (whirl, BLUE, SPIN),
    "wind": (whirl, "#9FC4B4", SPIN), "leaves": (foliage, GREEN, SPIN), "quake": (quake, "#A07A4A", POP),
    "thunder": (thunder, PURPLE, POP), "poison": (fumes, PURPLE, RISE), "heal": (blessing, GREEN, RISE),
    "empower": (blessing, YELLOW, RISE), "shield": (ward, YELLOW, POP),
}
