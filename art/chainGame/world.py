"""The tablet game's ten screens as places: what stands where, in content units of the 480 by 320 area.

Both the painter (paint.py) and the layouts (layouts.py) read this, so that every tree, wall and thing
in a picture is exactly where its body and its element are. Trees and rocks are circles (x, y, r),
walls and furniture boxes (x, y, w, h) from their top-left corner. Paths are polylines (points, width)
painted as trodden ground; they only show the way and stop nothing.
"""

from __future__ import annotations

# Screen name -> folder under scenes/episode1/chainGame/, and the figure's place in the layout: the
# place a saved game continues at, more than 20 units from every way off.
SCREENS = {
    "overview": {"folder": "overview", "player": (300, 230), "small": True},
    "house": {"folder": "house", "player": (240, 220), "small": False},
    "entrance": {"folder": "forest/entrance", "player": (240, 200), "small": True},
    "left": {"folder": "forest/left", "player": (340, 160), "small": True},
    "right": {"folder": "forest/right", "player": (150, 160), "small": True},
    "top": {"folder": "forest/top", "player": (240, 200), "small": True},
    "cave1": {"folder": "cave/1", "player": (160, 200), "small": True},
    "cave2": {"folder": "cave/2", "player": (100, 200), "small": True},
    "cave3": {"folder": "cave/3", "player": (120, 260), "small": True},
    "cave4": {"folder": "cave/4", "player": (390, 120), "small": True},
}

OVERVIEW = {
    "trees": [(20, 212, 16), (88, 222, 13), (118, 300, 17), (18, 306, 14), (80, 292, 11), (150, 312, 10),
              (252, 42, 14), (214, 28, 10), (440, 110, 16), (468, 80, 10), (430, 292, 18), (468, 262, 11),
              (300, 306, 12), (150, 40, 9)],
    "rocks": [(10, 20, 22), (40, 12, 20), (110, 14, 24), (150, 8, 16), (185, 14, 14), (92, 40, 10)],
    "mountain": (0, 0, 200, 30),
    "cave": (65, 40),
    "house": (330, 0, 80, 42),
    "door": (370, 46),
    "lake": [(200, 150, 40), (245, 160, 34), (168, 172, 26), (226, 186, 22)],
    "lantern": (292, 118),
    "sign": (446, 176),
    "paths": [([(300, 230), (180, 100), (120, 70), (65, 52)], 16),
              ([(300, 230), (330, 150), (370, 80), (370, 50)], 16),
              ([(300, 230), (380, 205), (480, 200)], 18),
              ([(300, 230), (200, 245), (110, 258), (40, 265)], 16),
              ([(318, 170), (292, 124)], 8)],
}

HOUSE = {
    "walls": [(0, 0, 480, 52), (0, 0, 42, 320), (438, 0, 42, 320), (0, 292, 212, 28), (268, 292, 212, 28)],
    "table": (64, 90, 72, 40),
    "bed": (356, 52, 68, 96),
    "stove": (216, 26, 48, 34),
    "chest": (72, 232, 52, 30),
    "key": (100, 108),
    "rug": (170, 150, 140, 90),
}

ENTRANCE = {
    "trees": [(25, 30, 22), (62, 62, 16), (24, 96, 18), (255, 24, 24), (246, 72, 13), (452, 30, 24),
              (440, 92, 17), (25, 232, 20), (58, 286, 18), (20, 300, 12), (452, 232, 20), (424, 292, 18),
              (470, 300, 10)],
    "bushes": [(160, 110, 10), (332, 210, 10)],
    "sign": (240, 132),
    "paths": [([(240, 330), (240, 160)], 60),
              ([(-10, 150), (240, 160)], 34),
              ([(490, 160), (240, 160)], 34),
              ([(150, -10), (170, 90), (240, 160)], 40),
              ([(360, -10), (330, 90), (240, 160)], 40)],
}

LEFT = {
    "trees": [(40, 40, 24), (28, 122, 20), (44, 204, 22), (34, 286, 22), (122, 28, 18), (202, 24, 20),
              (292, 30, 18), (382, 24, 20), (456, 26, 14), (120, 296, 18), (220, 300, 20), (320, 296, 18),
              (402, 302, 16), (456, 298, 14), (98, 92, 10), (96, 236, 11)],
    "stone": (150, 160, 22),
    "pond": (270, 222, 30),
    "paths": [([(490, 160), (300, 160), (186, 162)], 40)],
}

RIGHT = {
    "trees": [(440, 40, 24), (456, 140, 20), (440, 240, 22), (452, 302, 18), (360, 24, 20), (270, 30, 18),
              (180, 24, 20), (90, 30, 16), (360, 302, 20), (270, 296, 18), (180, 302, 18), (90, 296, 16),
              (28, 24, 12), (28, 302, 12)],
    "otherGuy": (320, 150),
    "fire": (352, 186, 10),
    "log": (290, 196, 24, 10),
    "paths": [([(-10, 160), (300, 160)], 40)],
}

TOP = {
    "trees": [(30, 62, 22), (30, 162, 22), (40, 250, 20), (100, 30, 20), (180, 28, 18), (382, 30, 20),
              (450, 52, 22), (456, 150, 20), (452, 250, 20), (160, 150, 13), (330, 180, 12)],
    "well": (312, 84, 16),
    "oil": (250, 102),
    "paths": [([(150, 330), (160, 230), (240, 150), (250, 110)], 34),
              ([(360, 330), (340, 240), (250, 150)], 34)],
}

# Caves: walls are boxes of rock, the rest is floor; stalagmites are small round bodies.
CAVE1 = {
    "walls": [(250, 0, 230, 320), (176, 0, 74, 148), (0, 196, 76, 124), (0, 0, 24, 196)],
    "stalagmites": [(200, 226, 9)],
    "crystals": [(238, 170), (40, 120), (86, 230)],
}
CAVE2 = {
    "walls": [(180, 142, 300, 178), (0, 0, 20, 320), (20, 300, 16, 20)],
    "stalagmites": [(300, 20, 10), (400, 130, 8)],
    "crystals": [(190, 136), (120, 120), (360, 20)],
}
CAVE3 = {
    "walls": [(0, 0, 480, 182)],
    "stalagmites": [(240, 262, 20), (150, 306, 10)],
    "crystals": [(300, 186), (90, 190), (440, 200)],
}
CAVE4 = {
    "walls": [(0, 0, 300, 140), (0, 140, 36, 180)],
    "stalagmites": [(260, 290, 10), (200, 160, 8)],
    "crystals": [(296, 60), (60, 150), (400, 300)],
    "chest": (130, 240),
}
CAVES = {"cave1": CAVE1, "cave2": CAVE2, "cave3": CAVE3, "cave4": CAVE4}

CHEST_SIZE = (32, 22)
