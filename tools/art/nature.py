"""Mountains, trees, water and birds in ink wash. Small things stand on the origin; place them with `placed`."""

import math

from svg import CARD, CINNABAR, INK, PAPER, curve, dark, lerp, light, mix, polar

BARK = "#4A3B30"


def crag(p, x, base, width, height, colour, haze, detail):
    """One peak that rises out of the haze; `detail` from 0 to 1 is how much of the brushwork shows."""
    skew, phases = p.between(-0.25, 0.25), [p.between(0, 6.3) for _ in range(4)]
    ridge = []
    for i in range(49):
        t = i / 24 - 1
        rough = sum(math.sin(t * f + phase) * a for f, a, phase in zip((7, 15, 29, 53), (.045, .026, .014, .007), phases))
        rise = 0.62 * math.exp(-abs(t * 2.1) ** 3) + 0.38 * (1 - abs(t)) ** 1.1
        ridge.append((x + (t + skew * rise * 0.5) * width / 2, base - height * (rise + rough * min(1, rise * 3))))
    p.polygon(ridge, p.fade((0, colour, 1), (0.38, mix(mix(colour, "#8FAE8C", 0.3 * detail), haze, 0.3), 1),
                            (0.78, mix(colour, haze, 0.86), 0.95), (1, haze, 0)))
    if not detail:
        return
    ink = dark(colour, 0.55)
    summit = min(range(49), key=lambda i: ridge[i][1])
    sx, sy = ridge[summit]
    spine = [(sx + math.sin(i * 1.3 + phases[0]) * width * 0.02 * min(i, 2) + i * width * 0.008, sy + i * height * 0.085)
             for i in range(10)]
    p.polygon(ridge[summit:42] + spine[::-1], p.fade((0, ink, 0.3), (0.85, ink, 0)))
    p.brush(ridge[9:summit + 3], 1.5 + 3 * detail, ink, 0.75 * detail)
    p.brush(ridge[summit - 1:39], 1.5 + 3 * detail, ink, 0.75 * detail)
    for _ in range(int(20 * detail)):
        ax, ay = ridge[p.random.randint(15, 33)]
        drop, side = p.between(0.14, 0.36) * height, (ax - sx) * 0.3
        ax, ay = lerp(ax, sx, p.between(0, 0.5)), ay + p.between(0.02, 0.2) * height
        p.brush(curve((ax, ay), (ax + side + p.between(-14, 14), ay + drop * 0.3), (ax - side * 0.3, ay + drop * 0.6),
                      (ax + side * 1.4, ay + drop), steps=7), p.between(1.5, 4), ink, p.between(0.12, 0.34) * detail)
    for _ in range(int(6 * detail)):
        ax, ay = ridge[summit + p.random.randint(-6, 6)]
        for _ in range(4):
            p.ellipse(ax + p.between(-6, 6), ay + p.between(0, 12), p.between(2, 6), p.between(1.5, 3), ink,
                      alpha=0.55 * detail)


def massif(p, x, base, width, height, colour, haze=PAPER, detail=1):
    for shift, wide, tall in ((0.2, 0.55, 0.8), (0, 0.66, 1), (-0.24, 0.52, 0.66), (0.12, 0.46, 0.5), (-0.06, 0.5, 0.3)):
        crag(p, x + shift * width * p.between(0.85, 1.2), base + (1 - tall) * height * 0.08, width * wide,
             height * tall * p.between(0.92, 1.04), colour, haze, detail)


def far_range(p, base, height, colour, haze=PAPER):
    x = -60
    while x < p.width + 100:
        crag(p, x, base, p.between(380, 620), height * p.between(0.45, 1), colour, haze, 0)
        x += p.between(130, 260)


def mist(p, y, colour=CARD, count=4, alpha=0.8):
    for i in range(count):
        p.glow((i + p.between(0.1, 0.9)) * p.width / count, y + p.between(-36, 36), p.between(300, 460),
               p.between(30, 54), colour, alpha)


def sun(p, x, y, radius, colour="#CF5A43"):
    p.glow(x, y, radius * 3, radius * 3, light(colour, 0.55), 0.5)
    p.ellipse(x, y, radius, radius, p.fade((0, colour, 0.95), (1, light(colour, 0.4), 0.8)))


def cloud(p, colour=CARD, edge="#C9B27C"):
    p.path("M-110,10 Q-70,8 -60,-4 C-62,-26 -30,-32 -22,-16 C-20,-48 28,-48 30,-18 C46,-32 68,-18 60,-2 Q84,8 130,4 "
           "Q80,22 30,16 Q-30,24 -110,10Z", colour, edge, 1.6)
    p.path("M-22,-16 C-18,0 -42,4 -42,-10 M30,-18 C30,4 -4,4 -2,-14 C0,-24 14,-22 12,-14 M60,-2 Q52,8 42,2", None, edge, 1.6)


def needles(p, x, y, span, colour):
    p.ellipse(x, y - span * 0.06, span * 0.92, span * 0.2, dark(colour, 0.2), alpha=0.75)
    for row, count in enumerate((5, 4, 2)):
        for i in range(count):
            cx, cy = x + (i - (count - 1) / 2) * span * 0.38 + p.between(-2, 2), y - row * span * 0.13 + p.between(-2, 2)
            tips = [polar(cx, cy, span * (0.32 if k % 2 else 0.2), 172 + k * 14) for k in range(15)]
            p.polygon([(tx, cy + (ty - cy) * 0.7) for tx, ty in tips], light(colour, row * 0.1), dark(colour, 0.4), 0.5)


def pine(p, colour="#3F6B56"):
    trunk = curve((0, 0), (-26, -50), (44, -84), (-22, -118), (8, -160), steps=20)
    p.brush(trunk, 17, BARK, tail=4)
    p.brush([(x - 2, y) for x, y in trunk[:15]], 4, light(BARK, 0.3), 0.8)
    for at, reach, span in ((9, -52, 36), (11, 56, 40), (15, -38, 32), (17, 30, 30), (20, 0, 38)):
        x, y = trunk[at]
        p.brush(curve((x, y), (x + reach * 0.4, y - 12), (x + reach * 0.7, y + 8), (x + reach, y - 4), steps=7), 6, BARK, tail=2)
        needles(p, x + reach, y - 5, span, colour)


def crown_tree(p, colour):
    """A round tree in leaf or in blossom."""
    p.brush(curve((0, 0), (-10, -30), (10, -50), (0, -84)), 13, BARK, tail=4)
    for side in (-1, 1):
        p.brush(curve((0, -38), (side * 16, -62), (side * 30, -56), (side * 42, -86), steps=7), 6, BARK, tail=1.5)
    for shade, count, size, lift in ((dark(colour, 0.16), 30, 10, 0), (colour, 60, 6, 4), (light(colour, 0.45), 80, 3, 9)):
        for _ in range(count):
            x, y = polar(0, 0, 54 * math.sqrt(p.between(0.03, 1)), p.between(0, 360))
            p.ellipse(x, y * 0.56 - 94 - lift, size, size * 0.75, shade, alpha=0.9)


def willow(p, colour="#7FA566"):
    p.brush(curve((0, 0), (12, -40), (-14, -70), (0, -116)), 15, BARK, tail=4)
    p.glow(0, -96, 62, 52, colour, 0.7)
    for i in range(34):
        reach = p.between(-66, 66)
        p.brush(curve((0, -108), (reach * 0.6, -156), (reach * 1.05, -120), (reach - 5, p.between(-66, -22)), steps=10),
                p.between(2.5, 5), (dark(colour), colour, light(colour))[i % 3], 0.9)


def leaves(p, x, y, length, heading, colour, alpha=1):
    for turn in (-38, -6, 28, 60):
        angle, size = heading + turn + p.between(-10, 10), length * p.between(0.7, 1.1)
        p.brush(curve((x, y), polar(x, y, size / 2, angle - 7), polar(x, y, size, angle), steps=5), size * 0.17, colour, alpha)


def cane(p, x, base, height, width, colour, alpha=1):
    lean, joints = p.between(-0.1, 0.1) * height, 8
    stem = curve((x, base), (x, base - height / 2), (x + lean, base - height), steps=joints)
    for i, ((ax, ay), (bx, by)) in enumerate(zip(stem, stem[1:])):
        p.brush([(ax, ay - width * 0.1), (bx, by + width * 0.1)], width * (1 - i * 0.06), colour, alpha, width * (0.94 - i * 0.06))
        p.line([(bx - width * 0.5, by), (bx + width * 0.5, by)], dark(colour, 0.4), width * 0.16 + 0.5, alpha)
        if i > 2:
            side = p.random.choice((-1, 1))
            tip = (bx + side * width * p.between(1.5, 3.6), by - width * 1.6)
            p.line([(bx, by), tip], colour, 1.2, alpha)
            leaves(p, *tip, 12 + width * 3.4, 80 - side * 50, dark(colour, p.between(0, 0.3)), alpha)


def bamboo(p, colour="#5C9464"):
    for x in (-22, -9, 3, 14, 25):
        cane(p, x, p.between(-5, 5), p.between(105, 160), 4.6, mix(colour, "#2F5A48", p.between(0, 0.7)))


def rock(p, colour="#8F9A98"):
    outline = [(x + p.between(-3, 3), y + p.between(-3, 3) * (y < 0))
               for x, y in ((-40, 0), (-36, -20), (-22, -30), (-14, -48), (10, -52), (24, -36), (36, -26), (42, 0), (6, 8))]
    p.polygon(outline, p.fade((0, light(colour, 0.35), 1), (1, colour, 1)), dark(colour, 0.6), 1.6)
    p.polygon(outline[4:] + [(10, -14), (2, -30)], dark(colour, 0.5), alpha=0.3)
    p.brush([outline[2], (-16, -18), (-19, -4)], 2.4, dark(colour, 0.6), 0.7)
    for x, y in outline[2:5]:
        p.ellipse(x + 3, y + 2, 6, 2.4, "#5C8460", alpha=0.85)


def grass(p, colour="#6F8A55"):
    for i in range(-3, 4):
        p.brush(curve((i * 2, 0), (i * 3, -12), (i * 6 + p.between(-2, 2), -p.between(12, 26)), steps=4), 2.4, colour, tail=0.2)


def plum_branch(p, start=(0, 0), heading=160, length=250, width=17):
    end = polar(*start, length, heading)
    bough = curve(start, polar(*start, length * 0.4, heading + 26), polar(*start, length * 0.7, heading - 16), end, steps=8)
    p.brush(bough, width, "#352C28", tail=width * 0.55)
    if width > 3:
        plum_branch(p, end, heading + p.between(-8, 26), length * 0.66, width * 0.55)
        plum_branch(p, bough[4], heading + p.random.choice((-48, 40)), length * 0.56, width * 0.4)
    for x, y in p.random.sample(bough, 3 if width < 9 else 1):
        x, y, size = x + p.between(-7, 7), y + p.between(-9, 9), p.between(3, 6.5)
        petal = mix("#C5403A", "#F0A8A0", p.between(0, 0.7))
        for k in range(5):
            p.ellipse(*polar(x, y, size, k * 72 + size * 40), size * 0.72, size * 0.72, petal, alpha=0.92)
        p.ellipse(x, y, size * 0.4, size * 0.4, "#F6DC8A")


def ripples(p, left, top, right, bottom, count, colour, alpha=0.5):
    for _ in range(count):
        x, y, half = p.between(left, right), p.between(top, bottom), p.between(16, 64)
        p.brush(curve((x - half, y), (x - half / 3, y - 5), (x + half / 3, y + 5), (x + half, y), steps=6), 2.4, colour, alpha)


def crane(p, beat=1):
    p.path(f"M0,-2 Q6,{-26 * beat} 30,{-44 * beat} L26,{-30 * beat} L30,{-26 * beat} L18,0Z", "#E4E2D8", INK, 0.8)
    p.path("M18,3 L54,10 M18,4 L52,14", None, INK, 1)
    p.path("M-14,0 Q4,-9 26,1 Q6,10 -14,0Z", "#FFFDF5", INK, 0.8)
    p.path(f"M-6,-1 Q-12,{-30 * beat} 8,{-54 * beat} L10,{-40 * beat} L15,{-34 * beat} L12,0Z", "#FFFDF5", INK, 0.8)
    p.brush([(8, -54 * beat), (13, -30 * beat), (12, 0)], 6)
    p.path("M-13,0 Q-26,-1 -36,-6 L-47,-5", None, INK, 2.2)
    p.ellipse(-36, -7.5, 2.4, 1.8, CINNABAR)


def boat(p):
    p.ellipse(0, 9, 70, 6, "#3F6470", alpha=0.22)
    p.path("M-20,-6 Q-20,-30 0,-30 H22 Q38,-28 38,-6Z", "#B9975A", INK)
    p.path("M-20,-6 Q-20,-30 0,-30 Q-8,-22 -7,-6Z", "#4A3B30")
    p.path("M10,-30 Q20,-22 20,-6 M22,-30 Q30,-20 29,-6", None, "#7A5B2E", 1)
    p.path("M-72,-16 Q0,2 68,-14 Q52,9 0,9 Q-50,9 -72,-16Z", "#6E4B2F", INK)
    p.path("M-52,-11 L-49,-36 H-41 L-37,-9Z", "#4F6478", INK, 1)
    p.path("M-58,-37 L-45,-48 L-32,-37Z", "#CDAA66", INK, 1)
    p.line([(-36, -52), (-78, 16)], INK, 1.6)


def lotus(p):
    for x, y, size in ((-30, -2, 20), (24, -6, 17), (-2, 8, 23), (44, 9, 12), (-52, 10, 10)):
        p.ellipse(x, y, size, size * 0.44, mix("#5C9464", "#8FB878", p.between(0, 1)), "#35604A", 1)
        p.path(f"M{x - size * 0.6:.0f},{y - 2} L{x},{y} l{size * 0.6:.0f},-3 M{x},{y} l3,{size * 0.35:.0f}", None, "#35604A", 0.7)
    for x, y in ((4, -24), (-32, -18)):
        p.line([(x, y), (x - 2, y + 20)], "#35604A")
        for angle in (-160, -20, -125, -55, -90):
            p.brush([(x, y), polar(x, y, 6, angle), polar(x, y, 11, angle), polar(x, y, 16, angle)], 8,
                    "#E58F98" if angle % 20 == 0 else "#F6C4C4")
