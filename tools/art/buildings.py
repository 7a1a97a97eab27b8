"""One building for each kind of place on the road, and the tiles that they stand on."""

from architecture import (SLATE, STONE, WOOD, at, banner, box, drum, flame, house, jar, lantern, pagoda, pavilion,
                          pennant, post, roof, stall, terrace)
from nature import bamboo, cloud, crown_tree, grass, lotus, pine, ripples, rock, willow
from svg import CARD, CINNABAR, GOLD, INDIGO, INK, JADE, Picture, dark, light, mix, polar

AMBER, THATCH, PLUM = "#D2A040", "#C4A465", "#6F4A86"


def shop(p, tiles, word, flag=CARD, ink=INK, floors=1, **walls):
    terrace(p)
    house(p, 0, -8, 7, 36, 25, tiles, floors, **walls)
    banner(p, -46, 44, word, flag, ink)


def gate(p):
    p.glow(6, 8, 128, 62, INK, 0.3)
    box(p, 0, -4, 0, 54, 26, 50, "#A5A89E")
    for z in range(10, 50, 10):
        p.line([at(-54, 22, z), at(54, 22, z), at(54, -30, z)], INK, 0.7, 0.35)
    arch = [at(-15, 22)] + [at(polar(0, 0, 15, a)[0], 22, 22 + polar(0, 0, 15, a)[1]) for a in range(180, -1, -20)] + [at(15, 22)]
    p.polygon(arch, p.fade((0, "#2A2626", 1), (1, "#8F3428", 1)), "#E3DDC8", 3)
    house(p, 0, -8, 50, 34, 15, CINNABAR, 2, 34, frame=CINNABAR)
    for x in range(-50, 51, 14):
        box(p, x + 1, 20, 50, 3.5, 2, 7, "#A5A89E")
    for x in (-28, 28):
        lantern(p, x, 25, 32)


def inn(p):
    shop(p, INDIGO, "栈", floors=2)
    for z in (20, 34):
        lantern(p, 44, 26, z)


def post_house(p):
    terrace(p, 52, 42, 6)
    house(p, -4, -12, 6, 38, 22, THATCH, 1, 46)
    for x in (-36, 30):
        lantern(p, x, 18, 36)
    box(p, 44, 34, 6, 7, 13, 9, WOOD, THATCH)
    banner(p, -50, 44, "驿", CINNABAR, CARD, 132)


def tavern(p):
    shop(p, CINNABAR, "酒", floors=2, frame=CINNABAR, door=dark(WOOD))
    lantern(p, 44, 26, 36)
    for x, y in ((56, 18), (42, 46), (56, 36)):
        jar(p, x, y)


def gambling_house(p):
    shop(p, AMBER, "赌", INK, "#F2D27A", wall="#C9584A")
    box(p, 44, 40, 0, 13, 13, 26, "#FFFDF5")
    p.ellipse(*at(44, 40, 26), 7, 3.6, CINNABAR)
    for spot in ((37, 53, 19), (44, 53, 13), (51, 53, 7), (57, 34, 19), (57, 46, 7), (57, 46, 19), (57, 34, 7)):
        p.ellipse(*at(*spot), 2.2, 2.6, INK)


def pawnshop(p):
    shop(p, SLATE, "当", INDIGO, CARD, height=62, wall="#D5D2C4", door=INK)
    x, y = at(50, 36, 17)
    p.ellipse(x, y, 16, 17, "#E0B84F", INK)
    p.ellipse(x, y, 12, 13, None, "#9A7226")
    p.rect(x - 4.5, y - 4.5, 9, 9, dark(WOOD), INK)


def grocery(p):
    shop(p, "#8A7458", "货")
    for x, y, z in ((52, 20, 0), (50, 42, 0), (51, 30, 16)):
        box(p, x, y, z, 9, 9, 16, THATCH)
    jar(p, 28, 48, "#5F7F78")


def bookstore(p):
    p.placed(66, -18, 0.9, bamboo)
    shop(p, "#4F7F8C", "书")
    for i, colour in enumerate((INDIGO, CARD, CINNABAR, CARD, JADE)):
        box(p, 46 + i % 2 * 2, 42, i * 5, 12, 9, 5, colour)


def smithy(p):
    terrace(p, height=4)
    box(p, 30, -26, 4, 9, 9, 92, "#8F8278")
    for i in range(4):
        p.ellipse(58 + i * 7, -108 - i * 13, 8 + i * 3, 6 + i * 2, "#7F878C", alpha=0.5 - i * 0.1)
    house(p, -10, -10, 4, 28, 22, "#4A4F58", wall="#C9B79A", door="#E0703A")
    banner(p, -46, 44, "铁", CINNABAR, CARD)
    box(p, 44, 8, 0, 12, 12, 16, "#8F8278")
    p.placed(*at(44, 8, 16), 1, flame)
    box(p, 30, 44, 0, 6, 5, 10, WOOD)
    box(p, 30, 44, 10, 14, 6, 7, "#59626B")


def escort_agency(p):
    shop(p, "#4A6078", "镖", AMBER, height=48)
    box(p, 42, 44, 9, 19, 10, 4, WOOD)
    box(p, 42, 44, 13, 13, 8, 15, CINNABAR)
    x, y = at(42, 56, 9)
    p.ellipse(x, y, 9, 11, THATCH, INK, 2.2)
    for angle in (0, 60, 120):
        p.line([polar(x, y, 9, angle), polar(x, y, -9, angle)], INK, 1)
    pennant(p, 52, 40, 28, AMBER, 36)


def dummy(p, x, y):
    post(p, x, y, 4, 42, THATCH, 9)
    sx, sy = at(x, y, 34)
    p.path(f"M{sx - 15},{sy - 3} L{sx},{sy} L{sx + 14},{sy - 4} M{sx},{sy + 10} l-14,4", None, dark(WOOD), 3.4)


def training_gym(p):
    terrace(p, 50, 46, 4, colour="#D2BC8C")
    pavilion(p, -20, -26, 4, 20, THATCH)
    for x, y, tall in ((26, -30, 26), (42, -30, 16), (34, -14, 20)):
        box(p, x, y, 4, 4, 4, tall, WOOD)
    dummy(p, -8, 28)
    dummy(p, 32, 22)
    banner(p, -46, 44, "练", JADE, CARD)


def martial_hall(p):
    terrace(p, 52, 42, 10)
    house(p, 0, -12, 10, 42, 24, "#3F474F", height=48, frame=CINNABAR)
    banner(p, -48, 46, "武", CINNABAR, CARD)
    for x in (26, 36, 46):
        post(p, x, 46, 0, 40, WOOD, 1.6)
        sx, sy = at(x, 46, 40)
        p.path(f"M{sx},{sy - 13} l4,10 l-4,5 l-4,-5Z", "#E6ECEC", INK, 1)
    p.line([at(20, 46, 20), at(52, 46, 20)], CINNABAR, 3.4)


def arena(p):
    terrace(p, 48, 46, 20, colour=WOOD)
    p.polygon([at(x, y - 4, 20) for x, y in ((-42, -40), (42, -40), (42, 40), (-42, 40))], "#BF4636", "#E0B84F", 2)
    p.ellipse(*at(0, -4, 20), 34, 17, None, "#E0B84F", 2.4)
    for x, y, colour in ((-46, -48, AMBER), (46, -48, INDIGO)):
        pennant(p, x, y, 20, colour, 84)
    for z in (32, 42):
        p.line([at(-46, 40, z), at(-46, -48, z), at(46, -48, z), at(46, 40, z)], "#F0DFB4", 2)
    drum(p, -14, -32, 20)
    post(p, 46, 40, 20, 24)
    banner(p, -48, 44, "擂", CINNABAR, CARD, 124)


def sect(p):
    p.placed(68, -8, 0.72, pine)
    terrace(p, 46, 36, 22, -10)
    house(p, 0, -14, 22, 32, 22, JADE, 3, 36, frame=CINNABAR)
    banner(p, -48, 44, "宗", JADE, CARD)


def yamen(p):
    terrace(p, 54, 40, 12)
    house(p, 0, -12, 12, 44, 22, "#39424C", 2, 42, INK, wall="#BF4A3A", frame="#7A2A22")
    banner(p, -50, 46, "衙", INK, CARD)
    drum(p, 46, 44, 0)


def market(p):
    terrace(p, 54, 50, 3, 0, "#D2C4A0")
    for x, y, colour in ((-20, -30, INDIGO), (32, -22, JADE), (8, 30, CINNABAR)):
        stall(p, x, y, colour)
    banner(p, -48, 40, "市", AMBER)
    jar(p, 46, 30)


def cave(p, stone, depth):
    p.glow(0, 8, 124, 58, INK, 0.3)
    p.placed(-52, -2, 1.1, rock, stone)
    p.placed(2, 10, 2.1, rock, stone)
    p.path("M-40,18 Q-42,-46 -10,-48 Q22,-44 20,24Z", p.fade((0, "#20242A", 1), (1, depth, 1)), INK, 2)
    p.placed(62, 26, 0.75, rock, stone)
    for x, y in ((-70, 14), (34, 34)):
        p.placed(x, y, 0.9, grass)


def grotto(p):
    p.placed(34, -70, 0.75, crown_tree, "#EBA3A8")
    cave(p, "#8FA8A4", "#FFE08A")
    p.glow(-10, 6, 56, 46, "#FFE9A0", 0.8)
    p.text(-10, -10, 36, "缘", CINNABAR)
    p.placed(-62, -62, 0.36, cloud)
    for x, y in ((-56, -96), (78, -40), (-24, -124)):
        p.polygon([polar(x, y, 3 if k % 2 else 10, k * 45) for k in range(8)], "#F2C650")


def den(p):
    p.placed(40, -60, 0.62, pine, "#35503F")
    cave(p, "#8A7A68", "#2A2426")
    p.path("M-26,-16 l11,5 q-9,5 -11,-5Z M6,-16 l-11,5 q9,5 11,-5Z", "#F8D050")
    for colour, width in ((INK, 6), (CARD, 3.6)):
        p.path("M-30,34 l24,8 M-26,44 l18,-12", None, colour, width)


def camp(p):
    p.glow(0, 8, 124, 58, INK, 0.3)
    for x, y in [(-48, y) for y in range(30, -49, -9)] + [(x, -48) for x in range(-40, 49, 9)]:
        sx, sy = at(x, y)
        p.path(f"M{sx - 4.5},{sy} v-34 l4.5,-10 l4.5,10 v34Z", mix(WOOD, THATCH, p.between(0, 0.5)), INK, 1)
    p.polygon([at(-30, 22), at(26, 22), at(-2, -6, 74)], "#B59A70", INK)
    p.polygon([at(26, 22), at(26, -34), at(-2, -6, 74)], "#86704F", INK)
    p.polygon([at(-13, 22), at(9, 22), at(-2, 7, 42)], "#2F2826")
    pennant(p, -2, -6, 72, CINNABAR, 30)
    banner(p, -46, 44, "寨", INK, "#E8705A")
    p.path("M-2,46 l26,-8 M-2,38 l26,8", None, dark(WOOD), 4)
    p.placed(11, 42, 1, flame)


def workshop(p):
    shop(p, "#7A6A4A", "机", SLATE, CARD, wall="#D9BC88", height=52)
    for x, y, radius in ((66, -12, 27), (36, 26, 17)):
        p.polygon([polar(x, y, radius * (1 if k % 4 < 2 else 0.78), k * 9) for k in range(40)], "#C9A050", INK)
        p.ellipse(x, y, radius * 0.48, radius * 0.48, dark(WOOD), INK)
        p.ellipse(x, y, radius * 0.18, radius * 0.18, "#C9A050")


def shrine(p):
    p.placed(60, -10, 0.9, crown_tree, "#D9803F")
    terrace(p, 36, 36, 9)
    box(p, 0, -4, 9, 8, 4, 26, STONE)
    pavilion(p, 0, -4, 9, 25, JADE, 54)


def old_friend_shop(p):
    p.placed(60, -16, 1, willow)
    shop(p, THATCH, "友", wall="#E3D2A8", door=WOOD, height=38)
    jar(p, 46, 44)


def angel_shop(p):
    p.glow(0, -66, 130, 130, "#FFF0B0", 0.9)
    shop(p, "#9FCBDC", "仙", CARD, INDIGO, 2, wall="#FFFDF5", frame=GOLD, door=AMBER)
    p.placed(44, 30, 0.55, cloud)
    p.placed(-48, 28, 0.4, cloud)


def demon_shop(p):
    p.glow(0, -60, 130, 120, PLUM, 0.5)
    shop(p, "#4A3560", "魔", INK, "#F0705A", 2, wall="#5A5260", frame="#8A2A2A")
    box(p, 48, 44, 0, 6, 6, 18, "#4A4550")
    p.placed(*at(48, 44, 18), 1, flame)


def wayside(tree, *colour):
    def draw(p):
        p.glow(0, 2, 70, 26, INK, 0.25)
        p.placed(0, 0, 1, tree, *colour)
        p.placed(34, 10, 0.4, rock)
        p.placed(-24, 8, 0.8, grass)
    return draw


BUILDINGS = {
    "PostHouse": post_house,
    "Gate": gate, "Inn": inn, "Tavern": tavern, "GamblingHouse": gambling_house, "Pawnshop": pawnshop,
    "Grocery": grocery, "Bookstore": bookstore, "Smithy": smithy, "EscortAgency": escort_agency,
    "TrainingGym": training_gym, "MartialHall": martial_hall, "Arena": arena, "Sect": sect, "Yamen": yamen,
    "Market": market, "Grotto": grotto, "Den": den, "Camp": camp, "Workshop": workshop, "Shrine": shrine,
    "OldFriendShop": old_friend_shop, "AngelShop": angel_shop, "DemonShop": demon_shop,
    "Pine": wayside(pine), "Willow": wayside(willow), "Bamboo": wayside(bamboo),
    "Blossom": wayside(crown_tree, "#EBA3A8"), "Maple": wayside(crown_tree, "#D9703F"), "Rock": wayside(rock),
}


def diamond(half, z=0):
    return [at(-half, -half, z), at(half, -half, z), at(half, half, z), at(-half, half, z)]


def slab(p, top, side):
    box(p, 0, 0, -30, 63, 63, 30, side, p.fade((0, light(top, 0.3), 1), (1, top, 1)))
    p.line([at(-63, 63, -15), at(63, 63, -15), at(63, -63, -15)], INK, 0.8, 0.35)
    for i, along in enumerate(range(-47, 63, 16)):
        z = -15 * (i % 2)
        p.line([at(along, 63, z), at(along, 63, z - 15)], INK, 0.8, 0.35)
        p.line([at(63, along, z), at(63, along, z - 15)], INK, 0.8, 0.35)


def paved(p, colour):
    slab(p, dark(colour, 0.14), "#A89C84")
    for row in range(3):
        cuts = (-59, -20, 20, 59) if row % 2 else (-59, -34, 8, 59)
        for a, b in zip(cuts, cuts[1:]):
            y = -59 + row * 39.3
            p.polygon([at(a + 1, y + 1), at(b - 1, y + 1), at(b - 1, y + 38), at(a + 1, y + 38)],
                      light(colour, p.between(0, 0.35)), light(colour, 0.55), 1)
    for x, y in ((-56, 50), (54, -44), (30, 58)):
        p.placed(*at(x, y), 0.45, grass)


def lawn(p):
    slab(p, "#A3B880", "#9A8868")
    for _ in range(7):
        x, y = at(p.between(-46, 46), p.between(-46, 46))
        p.ellipse(x, y, 16, 6, "#87A56C", alpha=0.45)
        p.placed(x, y, 0.42, grass)


def marker(p, colour):
    p.polygon(diamond(58), p.radial((0, colour, 0.15), (1, colour, 0.7)), dark(colour, 0.2), 5)
    p.polygon(diamond(49), None, light(colour, 0.7), 2)


TILES = {"Road": (paved, "#DECFA8"), "RoadStart": (paved, "#E0B08C"), "RoadTown": (paved, "#CFCDBE"), "Grass": (lawn,),
         "EffectMarker": (marker, "#F2C040"), "SelectMarker": (marker, "#E0503A")}


def lake():
    p = Picture(1536, 768)
    p.polygon([(768, 0), (1536, 384), (768, 768), (0, 384)], p.radial((0, "#C3DAD2", 1), (0.5, "#A9CBC8", 1), (1, "#7FAAB0", 1)))
    for y in range(110, 680, 44):
        reach = (384 - abs(y - 384)) * 2 - 150
        ripples(p, 768 - reach, y - 12, 768 + reach, y + 12, 1 + reach // 170, CARD, 0.6)
    return p


def island(p):
    p.ellipse(0, 26, 252, 92, "#5F8F98", alpha=0.3)
    p.ellipse(0, 24, 268, 102, None, CARD, 2, 0.6)
    shore = [(x, y * 0.38) for x, y in (polar(0, 0, p.between(205, 232), a) for a in range(0, 360, 15))]
    p.polygon([(x, y + 18) for x, y in shore], "#948A72", INK)
    p.polygon(shore, p.fade((0, "#B9C890", 1), (1, "#8FAC74", 1)), "#56704A")
    p.placed(-96, -30, 1.15, pine)
    p.placed(104, -28, 1.05, crown_tree, "#EBA3A8")
    p.placed(0, 0, 1.1, terrace, 40, 40, 10, 0)
    p.placed(0, -11, 1.25, pagoda)
    p.placed(166, 18, 1, willow)
    p.placed(-156, 24, 0.72, pavilion, 0, 0, 0, 22, CINNABAR)
    for x, y, size in ((-96, 80, 0.6), (96, 78, 0.8), (132, 80, 0.45), (-210, 34, 0.5)):
        p.placed(x, y, size, rock)
    p.placed(-10, 104, 0.8, lotus)
