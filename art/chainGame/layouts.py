"""Writes the tablet game's ten layouts from world.py, so that every body stands where the picture shows
its tree, rock or wall:

    python3 art/chainGame/layouts.py

Each layout holds the background, a static body for every obstacle and for the screen's four edges, the
things the screen's code looks up, and last the figure, `player`, a round body that moves by its
velocity and that the framework leaves where the body puts it.
"""

from __future__ import annotations

import json
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import world  # noqa: E402

ROOT = HERE.parent.parent
DATA = ROOT / "data/games/TestGame/scenes/episode1/chainGame"
GAME = "scenes/episode1/chainGame"


def image(path: str, width: int, height: int, name: str | None = None) -> dict:
    c = {"type": "image", "path": f"{GAME}/{path}", "width": width, "height": height}
    if name:
        c["name"] = name
    return c


def circle(name: str, x: float, y: float, r: float) -> dict:
    return {"name": name, "x": x, "y": y, "alpha": 0, "hasBody": True, "bodyType": "static", "radius": r,
            "components": []}


def box(name: str, x: float, y: float, w: float, h: float) -> dict:
    return {"name": name, "x": x + w / 2, "y": y + h / 2, "alpha": 0, "hasBody": True, "bodyType": "static",
            "components": [{"type": "rectangle", "x": -w / 2, "y": -h / 2, "width": w, "height": h}]}


# The screen's edges, just outside it: nobody walks off but through a way off.
EDGES = [(-40, -40, 560, 40), (-40, 320, 560, 40), (-40, -40, 40, 400), (480, -40, 40, 400)]


def layout(screen: str, elements: list[dict]) -> dict:
    spec = world.SCREENS[screen]
    x, y = spec["player"]
    out = [{"name": "background", "x": 240, "y": 160,
            "components": [image(f"{spec['folder']}/background.png", 480, 360)]}]
    out += [box(f"edge{i + 1}", *e) for i, e in enumerate(EDGES)]
    out += elements
    out.append({"name": "player", "x": x, "y": y, "hasBody": True, "bodyType": "dynamic",
                "radius": 6 if spec["small"] else 12, "friction": 0, "isFixedRotation": True,
                "ignoreVisualUpdate": True, "components": []})
    return {"elements": out}


def trees(place: dict, key: str = "trees", name: str = "tree") -> list[dict]:
    # A trunk stops the figure; the crown above it does not, so the body is smaller than the picture.
    return [circle(f"{name}{i + 1}", x, y, max(6, r * 0.7)) for i, (x, y, r) in enumerate(place.get(key, []))]


def overview() -> list[dict]:
    w = world.OVERVIEW
    els = trees(w) + [circle(f"rock{i + 1}", x, y, r) for i, (x, y, r) in enumerate(w["rocks"])]
    els.append(box("mountain", *w["mountain"]))
    els.append(box("house", *w["house"]))
    els += [circle(f"lake{i + 1}", x, y, r) for i, (x, y, r) in enumerate(w["lake"])]
    x, y = w["lantern"]
    els.append({"name": "lantern", "x": x, "y": y, "inventoryID": "ep1_TVRoom_iPad_Lantern",
                "components": [image("overview/lantern.png", 24, 28)]})
    return els


def house() -> list[dict]:
    w = world.HOUSE
    els = [box(f"wall{i + 1}", *r) for i, r in enumerate(w["walls"])]
    for name in ("table", "bed", "stove", "chest"):
        els.append(box(name, *w[name]))
    x, y = w["key"]
    els.append({"name": "key", "x": x, "y": y, "inventoryID": "ep1_TVRoom_iPad_Key",
                "components": [image("house/key.png", 28, 14)]})
    return els


def entrance() -> list[dict]:
    return trees(world.ENTRANCE) + trees(world.ENTRANCE, "bushes", "bush")


def left() -> list[dict]:
    w = world.LEFT
    x, y, r = w["stone"]
    px, py, pr = w["pond"]
    return trees(w) + [circle("stone", x, y, r), circle("pond", px, py, pr),
                       {"name": "sign", "x": x, "y": y - 2,
                        "components": [image("forest/left/sign.png", 48, 48, "secret")]}]


def right() -> list[dict]:
    w = world.RIGHT
    x, y = w["otherGuy"]
    fx, fy, fr = w["fire"]
    return trees(w) + [
        {"name": "otherGuy", "x": x, "y": y, "hasBody": True, "bodyType": "static", "radius": 9,
         "components": [image("forest/right/otherGuy.png", 24, 24)]},
        circle("fire", fx, fy, fr), box("log", *w["log"])]


def top() -> list[dict]:
    w = world.TOP
    x, y, r = w["well"]
    ox, oy = w["oil"]
    return trees(w) + [circle("well", x, y, r + 2),
                       {"name": "oil", "x": ox, "y": oy, "inventoryID": "ep1_TVRoom_iPad_LanternFuel",
                        "components": [image("forest/top/oil.png", 20, 26)]}]


def cave(name: str) -> list[dict]:
    w = world.CAVES[name]
    els = [box(f"wall{i + 1}", *r) for i, r in enumerate(w["walls"])]
    els += [circle(f"stalagmite{i + 1}", x, y, r) for i, (x, y, r) in enumerate(w["stalagmites"])]
    if "chest" in w:
        x, y = w["chest"]
        cw, ch = world.CHEST_SIZE
        els.append({"name": "chest", "x": x, "y": y, "hasBody": True, "bodyType": "static",
                    "components": [image("cave/4/chestClosed.png", cw, ch, "closed"),
                                   image("cave/4/chestOpen.png", cw, ch, "open")]})
    return els


BUILDERS = {"overview": overview, "house": house, "entrance": entrance, "left": left, "right": right,
            "top": top, **{name: (lambda n=name: cave(n)) for name in world.CAVES}}


def main() -> None:
    for screen, build in BUILDERS.items():
        path = DATA / world.SCREENS[screen]["folder"] / "layout.dat"
        path.parent.mkdir(parents=True, exist_ok=True)
        text = json.dumps(layout(screen, build()), indent=1)
        path.write_text(text + "\n")
        print(path.relative_to(ROOT))


if __name__ == "__main__":
    main()
