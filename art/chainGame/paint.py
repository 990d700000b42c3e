"""Paints the tablet game's pictures: ten screens, the figure's two sheets, the things it finds, the talk
box and the item banners, and the cave's lantern light.

    python3 paint.py PICTURE OUTPUT WIDTH HEIGHT

Every picture is pixel art of two content units to the pixel, painted at that size and enlarged to the
size asked for in sharp blocks. Places come from world.py, which the layouts are written from too.
"""

from __future__ import annotations

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import world  # noqa: E402
from canvas import Canvas, Colour, mix, rgb  # noqa: E402

# The palette: the house's bottle green, old cream, rust, lamp amber and moon blue, in a game's colours.
INK = rgb(24, 20, 26)
GRASS, GRASS_L, GRASS_D = rgb(60, 94, 56), rgb(76, 112, 62), rgb(46, 76, 48)
DIRT, DIRT_L, DIRT_D = rgb(138, 108, 74), rgb(158, 128, 88), rgb(112, 86, 60)
LEAF_D, LEAF, LEAF_M, LEAF_L = rgb(20, 44, 34), rgb(34, 78, 52), rgb(50, 102, 62), rgb(88, 138, 74)
WATER, WATER_L, WATER_H = rgb(42, 76, 112), rgb(64, 104, 144), rgb(150, 192, 214)
ROCK, ROCK_L, ROCK_D = rgb(100, 98, 106), rgb(136, 132, 140), rgb(62, 60, 72)
WOOD, WOOD_L, WOOD_D = rgb(126, 86, 54), rgb(148, 104, 66), rgb(94, 62, 40)
CREAM, CREAM_D = rgb(234, 222, 188), rgb(204, 188, 150)
RUST, RUST_D = rgb(154, 72, 42), rgb(112, 50, 32)
AMBER, AMBER_L = rgb(240, 178, 78), rgb(255, 226, 150)
MOON, MOON_L = rgb(122, 170, 222), rgb(214, 236, 255)
FLOOR, FLOOR_L, FLOOR_D = rgb(92, 82, 90), rgb(112, 102, 108), rgb(70, 62, 72)
CAVE_WALL, CAVE_EDGE, CAVE_TOP = rgb(30, 26, 36), rgb(58, 50, 64), rgb(86, 76, 92)
SKIN, HAIR, SHIRT, SHIRT_D = rgb(226, 180, 140), rgb(70, 44, 30), rgb(78, 120, 150), rgb(54, 88, 116)
SHADOW = rgb(0, 0, 0, 70)

# Content units to the pixel; a screen's picture is 480 by 360, its middle 320 the play area.
UNIT = 2
TOP_MARGIN = 20


def at(x: float, y: float) -> tuple[float, float]:
    """A content point as a pixel of a 480 by 360 screen picture."""
    return x / UNIT, (y + TOP_MARGIN) / UNIT


def screen(seed: int, ground: Colour, light: Colour, dark: Colour) -> Canvas:
    c = Canvas(480 // UNIT, 360 // UNIT, seed=seed)
    c.fill(ground, light, dark, 0.22)
    return c


def paths(c: Canvas, lines: list) -> None:
    for points, width in lines:
        c.line([at(x, y) for x, y in points], width / UNIT + 2, DIRT_D)
    for points, width in lines:
        c.line([at(x, y) for x, y in points], width / UNIT, DIRT, DIRT_L, DIRT_D)


def flowers(c: Canvas, count: int, colours: list[Colour]) -> None:
    for _ in range(count):
        x, y = c.random.randrange(c.width), c.random.randrange(c.height)
        if c.get(x, y)[1] > c.get(x, y)[0]:  # on grass only
            c.put(x, y, c.random.choice(colours))


CROWNS = [(LEAF_D, LEAF, LEAF_M, LEAF_L),
          (rgb(18, 40, 36), rgb(30, 70, 58), rgb(44, 92, 70), rgb(74, 124, 84)),
          (rgb(40, 34, 22), rgb(112, 74, 36), rgb(150, 96, 44), rgb(196, 138, 64))]


def tree(c: Canvas, x: float, y: float, r: float) -> None:
    """A crown seen from above, lumpy: shadow to the lower right, dark rim, lit to the upper left. Most
    are green; now and then one has turned."""
    px, py = at(x, y)
    pr = r / UNIT + 1.5
    roll = c.random.random()
    dark, base, mid, light = CROWNS[0 if roll < 0.7 else 1 if roll < 0.92 else 2]
    lumps = [(0, 0, pr)] + [(pr * 0.55 * math.cos(a), pr * 0.55 * math.sin(a), pr * 0.55)
                            for a in (i * math.pi / 3 + c.random.random() for i in range(6))]
    for dx, dy, lr in lumps:
        c.disc(px + dx + 2, py + dy + 2, lr, SHADOW)
    for dx, dy, lr in lumps:
        c.disc(px + dx, py + dy, lr, dark)
    for dx, dy, lr in lumps:
        c.disc(px + dx - 0.3, py + dy - 0.3, lr - 1, base, mid, dark, 0.3)
    for dx, dy, lr in lumps:
        if dx + dy < 0:
            c.disc(px + dx - lr * 0.3, py + dy - lr * 0.3, lr * 0.45, mid, light, base, 0.3)
    c.disc(px - pr * 0.4, py - pr * 0.45, max(1, pr * 0.2), light)


def undergrowth(c: Canvas, ferns: int, tufts: int) -> None:
    """Ferns, tufts of tall grass and the odd mushroom, on grass only."""
    def on_grass(x: int, y: int) -> bool:
        if not (1 <= x < c.width - 1 and 1 <= y < c.height - 1):
            return False
        r, g, b, _ = c.get(x, y)
        return g > r + 20 and g > 70
    for _ in range(ferns):
        x, y = c.random.randrange(c.width), c.random.randrange(c.height)
        if not on_grass(x, y):
            continue
        for dx, dy in ((0, 0), (-1, 0), (1, 0), (0, -1), (-2, 1), (2, 1), (-1, 1), (1, 1)):
            c.put(x + dx, y + dy, LEAF_M if dy < 0 else LEAF)
        c.put(x, y - 1, LEAF_L)
    for _ in range(tufts):
        x, y = c.random.randrange(c.width), c.random.randrange(c.height)
        if on_grass(x, y):
            c.put(x, y, GRASS_L)
            c.put(x + 1, y - 1, rgb(96, 130, 70))
    for _ in range(ferns // 3):
        x, y = c.random.randrange(c.width), c.random.randrange(c.height)
        if on_grass(x, y):
            c.put(x, y, CREAM)
            c.put(x - 1, y, RUST)
            c.put(x, y - 1, RUST)


def rock(c: Canvas, x: float, y: float, r: float) -> None:
    px, py = at(x, y)
    pr = r / UNIT
    c.disc(px + 1.5, py + 1.5, pr, SHADOW)
    c.disc(px, py, pr, ROCK_D)
    c.disc(px - 0.5, py - 0.5, pr - 1, ROCK, ROCK_L, ROCK_D, 0.2)
    c.disc(px - pr * 0.35, py - pr * 0.35, max(1, pr * 0.3), ROCK_L)


def water(c: Canvas, circles: list) -> None:
    for x, y, r in circles:
        px, py = at(x, y)
        c.disc(px, py, r / UNIT + 2, DIRT_D)
    for x, y, r in circles:
        px, py = at(x, y)
        c.disc(px, py, r / UNIT + 1, DIRT_L)
    for x, y, r in circles:
        px, py = at(x, y)
        c.disc(px, py, r / UNIT, WATER, WATER_L, WATER, 0.12)
    for x, y, r in circles:
        px, py = at(x, y)
        for i in range(3):
            c.rect(px - r / 5 + i * 3, py - r / 6 + i * 4, 3, 1, WATER_H)


# The screens ------------------------------------------------------------------------------------

def overview() -> Canvas:
    w = world.OVERVIEW
    c = screen(11, GRASS, GRASS_L, GRASS_D)
    flowers(c, 160, [CREAM, AMBER, MOON])
    paths(c, w["paths"])
    water(c, w["lake"])
    # The mountains along the north-west, and the cave's black mouth in them.
    mx, my, mw, mh = w["mountain"]
    c.rect(*at(mx, my - TOP_MARGIN), mw / UNIT, (mh + TOP_MARGIN) / UNIT, ROCK_D)
    for x, y, r in w["rocks"]:
        rock(c, x, y, r)
    cx, cy = at(*w["cave"])
    c.ellipse(cx, cy, 9, 6, ROCK_D)
    c.ellipse(cx, cy + 1, 7, 5, INK)
    c.rect(cx - 7, cy + 1, 14, 5, INK)
    # The house: a rust roof with a chimney, a door facing the path.
    hx, hy, hw, hh = w["house"]
    x0, y0 = at(hx, hy - TOP_MARGIN)
    c.rect(x0 + 2, y0 + 2, hw / UNIT, (hh + TOP_MARGIN) / UNIT, SHADOW)
    c.rect(x0, y0, hw / UNIT, (hh + TOP_MARGIN) / UNIT, RUST_D)
    c.rect(x0 + 1, y0, hw / UNIT - 2, (hh + TOP_MARGIN) / UNIT - 4, RUST, rgb(172, 88, 52), RUST_D, 0.15)
    for i in range(0, int(hw / UNIT) - 2, 3):
        c.rect(x0 + 1 + i, y0, 1, (hh + TOP_MARGIN) / UNIT - 4, RUST_D)
    c.rect(x0 + hw / UNIT - 10, y0 + 3, 4, 4, ROCK_D)
    dx, dy = at(*w["door"])
    c.rect(dx - 4, dy - 6, 8, 5, WOOD_D)
    c.rect(dx - 3, dy - 5, 6, 4, WOOD)
    for x, y, r in w["trees"]:
        tree(c, x, y, r)
    # The road east leaves the map under a signpost: the way back to the tablet.
    sx, sy = at(*w["sign"])
    c.rect(sx + 1, sy - 6, 2, 12, SHADOW)
    c.rect(sx, sy - 8, 2, 12, WOOD_D)
    c.stamp(["KKKKKKKKKKK.", "KCCCCCCKCCKK", "KCIIIIIIICCCK", "KCCCCCCKCCKK", "KKKKKKKKKKK."],
            {"C": CREAM, "I": INK, "K": WOOD_D}, int(sx) - 5, int(sy) - 12)
    return c


def house() -> Canvas:
    w = world.HOUSE
    c = Canvas(240, 180, seed=12)
    # Floorboards in rows, staggered.
    for y in range(c.height):
        for x in range(c.width):
            plank = (x + (y // 6) * 7) % 24
            col = WOOD_D if y % 6 == 0 or plank == 0 else c.grain(WOOD, WOOD_L, WOOD_D, 0.12)
            c.put(x, y, col)
    rx, ry, rw, rh = w["rug"]
    x0, y0 = at(rx, ry)
    c.rect(x0, y0, rw / UNIT, rh / UNIT, RUST_D)
    c.rect(x0 + 2, y0 + 2, rw / UNIT - 4, rh / UNIT - 4, RUST, rgb(170, 86, 50), RUST_D, 0.1)
    c.rect(x0 + 6, y0 + 6, rw / UNIT - 12, rh / UNIT - 12, CREAM_D)
    c.rect(x0 + 7, y0 + 7, rw / UNIT - 14, rh / UNIT - 14, RUST)
    for wx, wy, ww, wh in w["walls"]:
        top = -TOP_MARGIN if wy == 0 else wy
        height = wh + (wy - top)
        if wy + wh >= 320:
            height += TOP_MARGIN
        x0, y0 = at(wx, top)
        c.rect(x0, y0, ww / UNIT, height / UNIT, rgb(74, 58, 52), rgb(84, 66, 58), rgb(64, 50, 46), 0.1)
    # The back wall's face, with a window of moonlight and a shelf.
    c.rect(*at(42, 30), 396 / UNIT, 11, rgb(108, 90, 72), rgb(118, 100, 80), rgb(96, 80, 64), 0.1)
    c.rect(*at(42, 50), 396 / UNIT, 1, rgb(54, 40, 36))
    wx, wy = at(310, 6)
    c.rect(wx, wy, 20, 12, WOOD_D)
    c.rect(wx + 1, wy + 1, 18, 10, MOON)
    c.rect(wx + 10, wy + 1, 1, 10, WOOD_D)
    c.rect(wx + 1, wy + 6, 18, 1, WOOD_D)
    c.put(wx + 4, wy + 3, MOON_L)
    c.put(wx + 14, wy + 8, MOON_L)
    sx, sy = at(90, 22)
    c.rect(sx, sy, 36, 2, WOOD_D)
    for i, col in enumerate([RUST, MOON, CREAM, LEAF_M, AMBER, RUST_D, MOON]):
        c.rect(sx + 2 + i * 4, sy - 6, 3, 6, col)
    # The stove with its glow.
    sx, sy, sw, sh = w["stove"]
    x0, y0 = at(sx, sy)
    c.rect(x0, y0, sw / UNIT, sh / UNIT, INK)
    c.rect(x0 + 2, y0 + 2, sw / UNIT - 4, sh / UNIT - 6, ROCK_D)
    c.rect(x0 + 6, y0 + 8, sw / UNIT - 12, 4, AMBER)
    c.rect(x0 + 8, y0 + 9, sw / UNIT - 16, 2, AMBER_L)
    # Table and stools, the bed, a chest at the foot of the wall.
    tx, ty, tw, th = w["table"]
    x0, y0 = at(tx, ty)
    c.rect(x0 + 2, y0 + 2, tw / UNIT, th / UNIT, SHADOW)
    c.rect(x0, y0, tw / UNIT, th / UNIT, WOOD_D)
    c.rect(x0 + 1, y0 + 1, tw / UNIT - 2, th / UNIT - 2, WOOD_L, rgb(164, 118, 76), WOOD, 0.1)
    for sxs in (tx - 14, tx + tw + 2):
        c.disc(*at(sxs + 6, ty + th / 2), 4, WOOD_D)
        c.disc(*at(sxs + 6, ty + th / 2), 3, WOOD)
    c.disc(*at(tx + 54, ty + 12), 3, CREAM)  # a plate
    c.rect(*at(tx + 10, ty + 24), 4, 3, CREAM_D)  # a cup
    bx, by, bw, bh = w["bed"]
    x0, y0 = at(bx, by)
    c.rect(x0 + 2, y0 + 2, bw / UNIT, bh / UNIT, SHADOW)
    c.rect(x0, y0, bw / UNIT, bh / UNIT, WOOD_D)
    c.rect(x0 + 1, y0 + 1, bw / UNIT - 2, bh / UNIT - 2, CREAM)
    c.rect(x0 + 4, y0 + 3, bw / UNIT - 8, 8, rgb(250, 244, 224))
    c.rect(x0 + 1, y0 + 16, bw / UNIT - 2, bh / UNIT - 17, SHIRT_D, SHIRT, SHIRT_D, 0.1)
    for i in range(int(y0) + 18, int(y0 + bh / UNIT) - 1, 4):
        c.rect(x0 + 1, i, bw / UNIT - 2, 1, SHIRT)
    cx, cy, cw, ch = w["chest"]
    x0, y0 = at(cx, cy)
    c.rect(x0, y0, cw / UNIT, ch / UNIT, WOOD_D)
    c.rect(x0 + 1, y0 + 1, cw / UNIT - 2, ch / UNIT - 2, WOOD)
    c.rect(x0 + 1, y0 + 6, cw / UNIT - 2, 1, WOOD_D)
    # The doorway, open onto the night.
    dx, dy = at(212, 292)
    c.rect(dx, dy, 56 / UNIT, 48 / UNIT, rgb(20, 30, 44))
    c.rect(dx, dy, 56 / UNIT, 2, WOOD_D)
    return c


def forest(seed: int, place: dict) -> Canvas:
    c = screen(seed, GRASS, GRASS_L, GRASS_D)
    flowers(c, 120, [CREAM, AMBER, MOON, RUST])
    paths(c, place.get("paths", []))
    undergrowth(c, 60, 260)
    # The wood goes on past the screen's top and bottom, where taller screens show it; never over a path.
    for y in (-16, 336):
        for x in range(8, 480, 30):
            px, py = at(x, y * 0.8)
            r, g, b, _ = c.get(int(px), min(c.height - 1, max(0, int(py))))
            if not (r > g):
                tree(c, x + c.random.uniform(-6, 6), y, c.random.uniform(14, 20))
    return c


def entrance() -> Canvas:
    w = world.ENTRANCE
    c = forest(13, w)
    for x, y, r in w["bushes"]:
        tree(c, x, y, r)
    sx, sy = at(*w["sign"])
    c.rect(sx, sy - 4, 1, 8, WOOD_D)
    c.rect(sx - 6, sy - 6, 13, 4, WOOD_L)
    c.rect(sx - 6, sy - 6, 13, 1, WOOD_D)
    for x, y, r in w["trees"]:
        tree(c, x, y, r)
    return c


def left() -> Canvas:
    w = world.LEFT
    c = forest(14, w)
    px, py, pr = w["pond"]
    water(c, [(px, py, pr)])
    x, y, r = w["stone"]
    rock(c, x, y, r)
    # Moss on the stone's shaded side.
    sx, sy = at(x, y)
    c.disc(sx + 4, sy + 4, 3, LEAF_M)
    for x, y, r in w["trees"]:
        tree(c, x, y, r)
    return c


def right() -> Canvas:
    w = world.RIGHT
    c = forest(15, w)
    lx, ly, lw, lh = w["log"]
    x0, y0 = at(lx, ly)
    c.rect(x0 + 1, y0 + 1, lw / UNIT, lh / UNIT, SHADOW)
    c.rect(x0, y0, lw / UNIT, lh / UNIT, WOOD_D)
    c.rect(x0 + 1, y0 + 1, lw / UNIT - 2, lh / UNIT - 3, WOOD)
    fx, fy, fr = w["fire"]
    px, py = at(fx, fy)
    for i in range(8):
        a = i * math.pi / 4
        c.disc(px + math.cos(a) * 5, py + math.sin(a) * 5, 1.6, ROCK)
    c.disc(px, py, 3.5, RUST)
    c.disc(px, py, 2.5, AMBER)
    c.disc(px, py - 0.5, 1.2, AMBER_L)
    for x, y, r in w["trees"]:
        tree(c, x, y, r)
    return c


def top() -> Canvas:
    w = world.TOP
    c = forest(16, w)
    x, y, r = w["well"]
    px, py = at(x, y)
    c.disc(px + 2, py + 2, r / UNIT + 1, SHADOW)
    c.disc(px, py, r / UNIT + 1, ROCK_D)
    c.disc(px, py, r / UNIT, ROCK, ROCK_L, ROCK_D, 0.25)
    c.disc(px, py, r / UNIT - 3, INK)
    c.rect(px - r / UNIT - 2, py - 1, 2 * r / UNIT + 4, 2, WOOD_D)
    for x, y, r in w["trees"]:
        tree(c, x, y, r)
    return c


def cave(name: str) -> Canvas:
    w = world.CAVES[name]
    c = Canvas(240, 180, seed=20 + int(name[-1]))
    c.fill(FLOOR, FLOOR_L, FLOOR_D, 0.25)
    for _ in range(70):  # pebbles
        x, y = c.random.randrange(c.width), c.random.randrange(c.height)
        c.put(x, y, FLOOR_L)
        c.put(x + 1, y, FLOOR_D)
    for _ in range(6):  # puddles
        x, y = c.random.randrange(c.width), c.random.randrange(c.height)
        c.ellipse(x, y, 4, 2, rgb(52, 62, 84))
        c.put(x - 1, y - 1, MOON)
    for wx, wy, ww, wh in w["walls"]:
        if ww <= 0 or wh <= 0:
            continue
        top = wy - TOP_MARGIN if wy == 0 else wy
        height = wh + (wy - top) + (TOP_MARGIN if wy + wh >= 320 else 0)
        x0, y0 = at(wx, top)
        # A ragged lip one or two pixels past the wall's box, then the rock.
        for x in range(int(x0) - 2, int(x0 + ww / UNIT) + 2):
            for y in range(int(y0) - 2, int(y0 + height / UNIT) + 2):
                inside = x0 <= x < x0 + ww / UNIT and y0 <= y < y0 + height / UNIT
                if inside or c.random.random() < 0.45:
                    c.put(x, y, c.grain(CAVE_WALL, CAVE_EDGE, CAVE_WALL, 0.15))
    walls = {(x, y) for y in range(c.height) for x in range(c.width) if c.get(x, y) in (CAVE_WALL, CAVE_EDGE)}
    # Boulders in the rock, lit from above.
    for _ in range(220):
        x, y = c.random.randrange(c.width), c.random.randrange(c.height)
        if (x, y) not in walls:
            continue
        r = c.random.uniform(1.5, 4)
        for yy in range(int(y - r) - 1, int(y + r) + 2):
            for xx in range(int(x - r) - 1, int(x + r) + 2):
                if (xx, yy) in walls and (xx - x) ** 2 + (yy - y) ** 2 <= r * r:
                    lit = (xx - x) + (yy - y) < -r * 0.6
                    c.put(xx, yy, CAVE_EDGE if lit else rgb(40, 35, 46))
    # The floor darkens next to the walls, and is cracked here and there.
    for y in range(c.height):
        for x in range(c.width):
            if (x, y) in walls:
                continue
            near = min((abs(dx) + abs(dy) for dx in range(-3, 4) for dy in range(-3, 4)
                        if (x + dx, y + dy) in walls), default=9)
            if near <= 3:
                c.put(x, y, mix(c.get(x, y), rgb(24, 20, 28), 0.45 - near * 0.12))
    for _ in range(14):
        x, y = c.random.randrange(c.width), c.random.randrange(c.height)
        for _ in range(c.random.randrange(4, 10)):
            if (x, y) not in walls:
                c.put(x, y, FLOOR_D)
            x += c.random.choice((-1, 0, 1))
            y += c.random.choice((0, 1))
    # The walls' lit edges where they meet the floor.
    for y in range(1, c.height - 1):
        for x in range(1, c.width - 1):
            if (x, y) in walls and (x, y + 1) not in walls:
                c.put(x, y, CAVE_TOP)
    for x, y, r in w["stalagmites"]:
        px, py = at(x, y)
        pr = r / UNIT
        c.disc(px + 1, py + 1, pr, SHADOW)
        c.disc(px, py, pr, CAVE_EDGE)
        c.disc(px - 0.5, py - 0.5, pr * 0.6, CAVE_TOP)
        c.disc(px - 0.5, py - 0.5, max(0.8, pr * 0.25), ROCK_L)
    for x, y in w["crystals"]:
        px, py = at(x, y)
        c.stamp([".M.", "MLM", ".M.", ".M."], {"M": MOON, "L": MOON_L}, int(px) - 1, int(py) - 2)
        c.stamp(["M", "L"], {"M": MOON, "L": MOON_L}, int(px) + 2, int(py))
    return c


# The figure ------------------------------------------------------------------------------------

def figure_frame(step: int, lantern: bool) -> Canvas:
    """The figure from above, facing up, 10 by 10 pixels: feet and hands swing with the step (0 standing,
    1 and 2 the two strides); with the lantern held out in the right hand, lit."""
    c = Canvas(10, 10)
    feet = {0: ((3, 7), (6, 7)), 1: ((3, 2), (6, 8)), 2: ((3, 8), (6, 2))}[step]
    for fx, fy in feet:
        c.rect(fx, fy, 1, 2, INK)
    hands = {0: ((1, 5), (8, 5)), 1: ((1, 6), (8, 4)), 2: ((1, 4), (8, 6))}[step]
    c.ellipse(5, 5.5, 4, 2.2, SHIRT_D)
    c.ellipse(5, 5.2, 3.6, 1.8, SHIRT)
    for hx, hy in hands:
        c.put(hx, hy, SKIN)
    c.disc(5, 4.6, 2, HAIR)
    c.put(4, 3, rgb(96, 64, 44))
    c.put(5, 2, SKIN)  # the nose, ahead
    if lantern:
        lx, ly = hands[1]
        c.put(lx + 1, ly - 1, AMBER_L)
        c.put(lx + 1, ly - 2, AMBER)
        c.put(lx, ly - 1, WOOD_D)
    c.outline(rgb(16, 14, 20, 200))
    return c


def figure_sheet(scale: int) -> Canvas:
    frames = [(0, False), (1, False), (2, False), (0, True), (1, True), (2, True)]
    sheet = Canvas(60, 10)
    for i, (step, lantern) in enumerate(frames):
        sheet.paste(figure_frame(step, lantern), i * 10, 0)
    return sheet.scaled(scale)


# Things ----------------------------------------------------------------------------------------

LANTERN = ["....KKKK....", "...K....K...", "....KKKK....", "...KKKKKK...", "..KBBBBBBK..", "..KBGGGGBK..",
           "..KBGWWGBK..", "..KBGWWGBK..", "..KBGGGGBK..", "..KBBGGBBK..", "..KBBBBBBK..", "...KKKKKK...",
           "..KKKKKKKK..", "............"]
OIL = ["...KKKK...", "...KCCK...", "....KK....", "...KAAK...", "..KAAAAK..", ".KAALAAAK.", ".KAALAAAK.",
       ".KAAAAAAK.", ".KRRRRRRK.", ".KRCCCCRK.", ".KRRRRRRK.", ".KAAAAAAK.", "..KKKKKK.."]
KEY = ["..KKK.........", ".KAAAK........", "KAK.KAKKKKKKK.", "KA...AAAAAAAAK", "KAK.KAKKKAKAK.",
       ".KAAAK...K.K..", "..KKK........."]
CHEST_CLOSED = ["KKKKKKKKKKKKKKKK", "KWWWWWWWWWWWWWWK", "KWwwwwwwwwwwwwWK", "KAAAAAAAAAAAAAAK",
                "KWWWWWWAAWWWWWWK", "KWwwwwwAKwwwwwWK", "KWwwwwwwwwwwwwWK", "KWWWWWWWWWWWWWWK",
                "KWwwwwwwwwwwwwWK", "KAAAAAAAAAAAAAAK", "KKKKKKKKKKKKKKKK"]
CHEST_OPEN = ["KKKKKKKKKKKKKKKK", "KWwwwwwwwwwwwwWK", "KAAAAAAAAAAAAAAK", "KKKKKKKKKKKKKKKK",
              "KWKIIIIIIIIIIKWK", "KWKIIMMLLIIIIKWK", "KWKIIMMMMIIIIKWK", "KWKIIIMMIIIIIKWK",
              "KWWWWWWWWWWWWWWK", "KAAAAAAAAAAAAAAK", "KKKKKKKKKKKKKKKK"]
STRANGER = ["....KKKK....", "...KHHHHK...", "..KHHHHHHK..", ".KHHhhhhHHK.", ".KHhhhhhhHK.", "KCCHhhhhHCCK",
            "KCCCHHHHCCCK", "KCCCCCCCCCCK", ".KCCCCCCCCK.", "..KCCSSCCK..", "...KKKKKK...", "............"]
PIECE = ["..KKK.......", "..KMK.......", "KKKMKKKK....", "KMMMMMMK....", "KMMLMMMKKK..", "KMMMMMMMMK..",
         "KMMMMMLMMK..", "KMMMMMMMKK..", "KKKKMKKKK...", "...KMK......", "...KKK......"]
THING_COLOURS = {"K": INK, "B": rgb(60, 60, 66), "G": rgb(120, 130, 120), "W": WOOD, "w": WOOD_L, "A": AMBER,
                 "C": CREAM, "R": RUST, "L": MOON_L, "M": MOON, "I": rgb(40, 30, 28), "H": rgb(82, 66, 58),
                 "h": rgb(58, 46, 42), "S": SKIN}


def thing(art: list[str], colours: dict | None = None) -> Canvas:
    c = Canvas(len(art[0]), len(art))
    c.stamp(art, {**THING_COLOURS, **(colours or {})}, 0, 0)
    return c


def lit_lantern() -> Canvas:
    return thing(LANTERN, {"W": AMBER_L, "G": AMBER})


def pisces_sign() -> Canvas:
    """The west forest's secret, cut in the stone and lit by the glasses: the two fish of the twelfth sign,
    back to back and joined by their cord, and three strokes beneath."""
    c = Canvas(24, 24)
    glow, core = rgb(150, 230, 210, 140), rgb(226, 255, 244)
    for cx, side in ((1.5, 1), (22.5, -1)):
        for step in range(60):
            a = -math.pi / 2 + math.pi * step / 59
            x, y = cx + side * 7.5 * math.cos(a), 9.5 + 7.5 * math.sin(a)
            c.put(x, y, core)
            c.put(x + side, y, glow)
            c.put(x - side, y, glow)
    c.rect(8, 9, 8, 1, core)
    c.rect(8, 8, 8, 1, glow)
    c.rect(8, 10, 8, 1, glow)
    for i in range(3):
        c.rect(7 + i * 4, 19, 2, 4, core)
        c.rect(6 + i * 4, 19, 1, 4, glow)
    return c


# Boxes and banners ------------------------------------------------------------------------------

def panel(width: int, height: int, face: Colour, face_dark: Colour, seed: int) -> Canvas:
    """A pixel panel: a dark frame with cut corners, a bevelled face."""
    c = Canvas(width, height, seed=seed)
    c.rect(1, 0, width - 2, height, INK)
    c.rect(0, 1, width, height - 2, INK)
    c.rect(1, 1, width - 2, height - 2, WOOD_D)
    c.rect(2, 2, width - 4, height - 4, face, mix(face, CREAM, 0.25), mix(face, face_dark, 0.5), 0.03)
    c.rect(2, 2, width - 4, 1, mix(face, rgb(255, 255, 255), 0.35))
    c.rect(2, height - 3, width - 4, 1, face_dark)
    for x, y in ((2, 2), (width - 3, 2), (2, height - 3), (width - 3, height - 3)):
        c.put(x, y, WOOD_D)
    return c


def dialogue() -> Canvas:
    return panel(178, 109, rgb(236, 208, 120), rgb(204, 172, 92), 30)


def arrow() -> Canvas:
    c = Canvas(9, 8)
    for x in range(7):
        half = 3.5 - x / 2
        c.rect(x, 4 - half, 1, 2 * half, RUST)
    c.outline(INK)
    return c


def banner(item: Canvas, seed: int) -> Canvas:
    c = panel(241, 83, CREAM, CREAM_D, seed)
    # A window for the find on the right, dark, with the thing large in it.
    c.rect(170, 10, 60, 62, WOOD_D)
    c.rect(172, 12, 56, 58, rgb(32, 40, 54))
    for _ in range(40):
        c.put(172 + c.random.randrange(56), 12 + c.random.randrange(58), rgb(48, 58, 76))
    big = item.scaled(3)
    c.paste(big, 200 - big.width // 2, 41 - big.height // 2)
    # A rule under the title, where the words go.
    c.rect(30, 44, 130, 1, CREAM_D)
    return c


def mask() -> Canvas:
    """The lantern's light for the caves, centred, falling off in bands, reaching further ahead (up)."""
    size = 160
    c = Canvas(size, size, fill=rgb(0, 0, 0))
    centre = size / 2
    for y in range(size):
        for x in range(size):
            dx, dy = x + 0.5 - centre, y + 0.5 - centre
            d = math.hypot(dx, dy) * UNIT
            ahead = -dy / max(1e-6, math.hypot(dx, dy))
            reach = d / (1 + 0.6 * max(0.0, ahead) ** 3)
            level = 255 if reach < 52 else 200 if reach < 70 else 140 if reach < 86 else 70 if reach < 100 else 0
            if 0 < level < 255 and (x + y) % 2 and reach % 16 > 12:  # a dithered seam between bands
                level = max(0, level - 60)
            c.put(x, y, rgb(level, level, level))
    return c


PICTURES = {
    "overview": overview, "house": house, "entrance": entrance, "left": left, "right": right, "top": top,
    "cave1": lambda: cave("cave1"), "cave2": lambda: cave("cave2"), "cave3": lambda: cave("cave3"),
    "cave4": lambda: cave("cave4"),
    "figureSmall": lambda: figure_sheet(1), "figureLarge": lambda: figure_sheet(2),
    "lantern": lambda: thing(LANTERN), "oil": lambda: thing(OIL), "key": lambda: thing(KEY),
    "chestClosed": lambda: thing(CHEST_CLOSED), "chestOpen": lambda: thing(CHEST_OPEN),
    "otherGuy": lambda: thing(STRANGER), "sign": pisces_sign,
    "dialogue": dialogue, "arrow": arrow,
    "bannerFuel": lambda: banner(thing(OIL), 31), "bannerKey": lambda: banner(thing(KEY), 32),
    "bannerLantern": lambda: banner(lit_lantern(), 33), "bannerPiece": lambda: banner(thing(PIECE), 34),
    "mask": mask,
}


def main() -> None:
    name, output, width, height = sys.argv[1], Path(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
    if name not in PICTURES:
        sys.exit(f"no picture {name!r}; known: {', '.join(PICTURES)}")
    PICTURES[name]().write(output, width, height)


if __name__ == "__main__":
    main()
