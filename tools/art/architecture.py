"""Isometric building blocks. x runs down to the right, y down to the left and z up; a tile spans -64 to 64."""

from svg import CARD, CINNABAR, GOLD, INK, dark, lerp, light

WOOD, STONE, PLASTER, SLATE = "#8A5A38", "#B9B6A6", "#F7EFDA", "#5B6770"


def at(x, y, z=0):
    return x - y, (x + y) / 2 - z


def box(p, x, y, z, a, b, height, colour, top=None):
    """Centred on (x, y), reaching a along x and b along y."""
    high = z + height
    p.polygon([at(x - a, y + b, z), at(x + a, y + b, z), at(x + a, y + b, high), at(x - a, y + b, high)], colour, INK, 1.1)
    p.polygon([at(x + a, y + b, z), at(x + a, y - b, z), at(x + a, y - b, high), at(x + a, y + b, high)],
              dark(colour, 0.2), INK, 1.1)
    p.polygon([at(x - a, y - b, high), at(x + a, y - b, high), at(x + a, y + b, high), at(x - a, y + b, high)],
              top or light(colour, 0.3), INK, 1.1)


def post(p, x, y, z, height, colour=CINNABAR, width=4):
    for shade, wide in ((INK, width + 2), (colour, width)):
        p.line([at(x, y, z), at(x, y, z + height)], shade, wide)


def roof(p, x, y, z, a, b, height, colour, ridge=None):
    """A hipped roof with flying eaves, its ridge along x."""
    ridge = max(a - b * 0.62, 0) if ridge is None else ridge
    # The far corner is drawn in, or it would show above the ridge as a second peak.
    eaves = [(-a * 0.7, -b * 0.4), (a, -b), (a, b), (-a, b)]
    tops = [(-ridge, 0), (ridge, 0), (ridge, 0), (-ridge, 0)]

    def surface(side, u, t):
        nxt = (side + 1) % 4
        px, py = (lerp(lerp(tops[side][k], tops[nxt][k], u), lerp(eaves[side][k], eaves[nxt][k], u), t) for k in (0, 1))
        return at(x + px, y + py, z + height * (1 - t) ** 1.6 + (4 + b * 0.2) * abs(2 * u - 1) ** 3 * t ** 3)

    def slope(side, u, steps=6):
        return [surface(side, u, i / steps) for i in range(steps + 1)]

    for side, shade in ((0, dark(colour, 0.35)), (3, dark(colour, 0.1)), (1, dark(colour, 0.24)), (2, colour)):
        edge = [surface(side, i / 12, 1) for i in range(13)]
        if side in (1, 2):
            p.polygon(edge + [(ex, ey + 3.5) for ex, ey in edge[::-1]], light(colour, 0.6), INK, 1)
        p.polygon(slope(side, 0) + edge + slope(side, 1)[::-1], p.fade((0, dark(shade, 0.1), 1), (1, light(shade, 0.16), 1)), INK, 1.2)
        rows = int((b if side % 2 else a) / 3.6)
        for i in range(1, rows if side in (1, 2) else 0):
            p.line(slope(side, i / rows, 4), dark(shade, 0.45), 0.8, 0.7)
    for side, u in ((1, 0), (2, 0), (2, 1)):
        p.line(slope(side, u), INK, 3.6)
        p.line(slope(side, u), light(colour, 0.4), 1.6)
    peak = z + height
    if ridge:
        crest = [at(x - ridge - 4, y, peak + 8), at(x - ridge, y, peak + 1), at(x + ridge, y, peak + 1), at(x + ridge + 4, y, peak + 10)]
        p.line(crest, INK, 5.4)
        p.line(crest, light(colour, 0.4), 3)
    else:
        post(p, x, y, peak, 11, GOLD, 1.4)
        p.ellipse(*at(x, y, peak + 3), 3.6, 3.6, "#E0B84F", INK, 1)


def window(p, corner, frame):
    """`corner(u, v)` maps the unit square onto the wall."""
    p.polygon([corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)], "#F3CF7F", dark(frame), 1.3)
    for share in (0.33, 0.67):
        p.line([corner(share, 0), corner(share, 1)], dark(frame), 0.8)
        p.line([corner(0, share), corner(1, share)], dark(frame), 0.8)


def storey(p, x, y, z, a, b, height, wall=PLASTER, frame=WOOD, door=None):
    box(p, x, y, z, a, b, height, wall)
    low, high = z + height * 0.26, z + height * 0.62
    for centre in (-0.64, 0.64) if a > 24 else (0,) * (not door):
        window(p, lambda u, v: at(x + a * centre + (u - 0.5) * 13, y + b, lerp(low, high, v)), frame)
    window(p, lambda u, v: at(x + a, y + (u - 0.5) * b * 0.9, lerp(low, high, v)), frame)
    if door:
        top = z + height * 0.66
        p.polygon([at(x - 8, y + b, z), at(x + 8, y + b, z), at(x + 8, y + b, top), at(x - 8, y + b, top)], door, INK, 1.1)
        p.line([at(x, y + b, z), at(x, y + b, top)], INK, 0.9)
        for side in (-2.6, 2.6):
            p.ellipse(*at(x + side, y + b, z + height * 0.3), 1.2, 1.2, "#F2D27A")
    for px, py in ((-a, b), (a, -b), (a, b)):
        post(p, x + px, y + py, z + 1, height - 2, frame, 2.8)


def house(p, x, y, z, a, b, tiles, floors=1, height=44, door=CINNABAR, **walls):
    for floor in range(floors):
        storey(p, x, y, z, a, b, height, door=None if floor else door, **walls)
        last = floor == floors - 1
        roof(p, x, y, z + height - 3, a + 11, b + 11, 18 + b * 0.75 if last else 17, tiles)
        z, a, b, height = z + height + 5, a * 0.8, b * 0.8, height * 0.86


def pavilion(p, x, y, z, half, tiles, height=42):
    for px, py in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        post(p, x + px * half, y + py * half, z, height)
    roof(p, x, y, z + height, half + 12, half + 12, half + 16, tiles, 0)


def terrace(p, a=48, b=40, height=7, y=-4, colour=STONE):
    p.glow(6, 8, 128, 62, INK, 0.3)
    box(p, 0, y, 0, a, b, height, colour)
    steps = max(1, int(height / 5))
    for i in range(steps):
        box(p, 0, y + b + 2.5 + i * 4, 0, 13, 2.5, height * (steps - i) / (steps + 1), colour)


def pagoda(p, tiles="#4E8570", floors=5):
    z, half = 0, 24
    for floor in range(floors):
        storey(p, 0, 0, z, half, half, 32, frame=CINNABAR, door=None if floor else CINNABAR)
        roof(p, 0, 0, z + 29, half + 11, half + 11, 30 if floor == floors - 1 else 13, tiles, 0)
        z, half = z + 34, half * 0.87


def lantern(p, x, y, z, colour="#D9452F"):
    sx, sy = at(x, y, z)
    p.glow(sx, sy, 14, 14, "#FFC870", 0.6)
    p.line([(sx, sy - 11), (sx, sy + 11)], INK, 1)
    p.ellipse(sx, sy, 5.6, 6.2, colour, INK, 1)
    p.ellipse(sx, sy, 2, 5.6, light(colour, 0.4))


def banner(p, x, y, word, colour=CARD, ink=INK, height=112):
    """A shop's flag on its pole, with one large character."""
    post(p, x, y, 0, height, WOOD, 2.4)
    sx, sy = at(x, y, height - 6)
    left = sx - 35 if sx < 0 else sx + 3
    p.path(f"M{left},{sy} h32 q2,22 0,50 l-8,-6 l-8,7 l-8,-7 l-8,6 q2,-26 0,-50Z", colour, INK, 1.2)
    p.line([(left - 3, sy), (left + 35, sy)], INK, 2.4)
    p.text(left + 16.5, sy + 22, 27, word, ink)


def pennant(p, x, y, z, colour, height=70):
    post(p, x, y, z, height, WOOD, 1.8)
    sx, sy = at(x, y, z + height)
    p.path(f"M{sx + 1},{sy} q14,2 30,14 q-16,2 -30,11Z", colour, INK, 1.1)


def jar(p, x, y, colour="#7A4A32"):
    sx, sy = at(x, y, 9)
    p.ellipse(sx, sy, 9, 10, colour, INK, 1.1)
    p.ellipse(sx, sy - 10, 5.4, 2.8, CINNABAR, INK, 1)
    p.polygon([(sx, sy - 4), (sx + 4, sy + 1), (sx, sy + 6), (sx - 4, sy + 1)], "#E8B8A0")


def drum(p, x, y, z):
    sx, sy = at(x, y, z + 24)
    p.path(f"M{sx - 9},{sy + 24} L{sx},{sy} L{sx + 11},{sy + 24}", None, dark(WOOD), 3)
    p.ellipse(sx + 4, sy - 2, 12, 13, CINNABAR, INK, 1.2)
    p.ellipse(sx - 2, sy, 9.5, 12, "#F0DFB4", INK, 1.2)
    p.ellipse(sx - 2, sy, 3, 4, CINNABAR)


def stall(p, x, y, colour):
    box(p, x, y, 0, 19, 11, 14, WOOD)
    for i, goods in enumerate(("#E08F35", "#8FB060", "#C5503A", "#F2D27A")):
        p.ellipse(*at(x - 13 + i * 9, y + 3, 17), 4.6, 3.8, goods, INK, 0.8)
    for px, py, tall in ((-20, 13, 40), (20, 13, 40), (20, -13, 52)):
        post(p, x + px, y + py, 0, tall, WOOD, 1.8)
    for i in range(6):
        a, b = x - 24 + i * 8, x - 16 + i * 8
        p.polygon([at(a, y - 15, 54), at(b, y - 15, 54), at(b, y + 17, 42), at(b, y + 17, 37), at(a + 4, y + 17, 34),
                   at(a, y + 17, 37), at(a, y + 17, 42)], CARD if i % 2 else colour, INK, 0.9)


def flame(p):
    p.glow(0, -10, 30, 26, "#FFA040", 0.7)
    p.path("M-9,0 Q-14,-12 -4,-20 Q-3,-13 1,-13 Q0,-24 5,-30 Q16,-12 9,0Z", "#E0603A")
    p.path("M-4,0 Q-6,-8 2,-13 Q8,-5 4,0Z", "#F8D878")
