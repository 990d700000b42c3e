"""The pipeline on a small repository of its own: what it refuses, and what it rebuilds."""

import json
import os
import shutil
import struct
import tempfile
import unittest
import zlib
from pathlib import Path

from pipeline.build import build
from pipeline.context import Context
from pipeline.manifest import read_manifests
from pipeline.tools import magick_value, run

ROOT = Path(__file__).resolve().parents[2]

SVG = '<svg xmlns="http://www.w3.org/2000/svg" width="48" height="32">{}</svg>'
MODEL = """#include "scene.inc"
#include "extra.inc"
Camera("main", <0, 1, -2>, <0, 1, 0>, 60)
Camera("side", <1, 1, -2>, <0, 1, 0>, 60)
light_source { <2, 3, -2> rgb 1 }
Scenery(sphere { <0, 1, 0>, .5 pigment { rgb Paint } })
background { rgb .2 }
Kit_Finish()
"""

# A painter as the `pixels` kind runs it: two halves, each a block of its own colour.
PAINTER = """import sys, struct, zlib
from pathlib import Path
sys.path.insert(0, str(Path(__file__).parent))
from colours import LEFT, RIGHT
name, out, w, h = sys.argv[1], Path(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
rows = b"".join(b"\\x00" + b"".join(LEFT if x < w // 2 else RIGHT for x in range(w)) for _ in range(h))
chunk = lambda k, d: struct.pack(">I", len(d)) + k + d + struct.pack(">I", zlib.crc32(k + d))
out.write_bytes(b"\\x89PNG\\r\\n\\x1a\\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
"""


def png_row_filters(path: Path) -> set[int]:
    """The filter types that a PNG's rows were written with."""
    data = path.read_bytes()
    at, idat = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour]
    stride = (width * channels * depth + 7) // 8 + 1
    rows = zlib.decompress(idat)
    return {rows[y * stride] for y in range(height)}


class Pipeline(unittest.TestCase):
    def setUp(self):
        ROOT.joinpath("art", ".work").mkdir(parents=True, exist_ok=True)
        # Below the real repository: POV-Ray is allowed to read there.
        self.root = Path(tempfile.mkdtemp(dir=ROOT / "art" / ".work"))
        self.addCleanup(shutil.rmtree, self.root)
        (self.root / "art" / "manifest").mkdir(parents=True)
        shutil.copytree(ROOT / "art" / "kit", self.root / "art" / "kit")
        self.ctx = Context(self.root, draft=True, jobs=2)

    def write(self, path: str, text: str) -> Path:
        file = self.root / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text)
        return file

    def make(self, manifest: str, force: bool = False) -> list[str]:
        self.write("art/manifest/test.txt", manifest)
        said: list[str] = []
        build(read_manifests(self.root), self.ctx, force=force, say=said.append)
        return said

    def test_flat_art_that_would_draw_nothing_fails_loudly(self):
        cases = {
            "missing id": ('<use href="#nothing"/><rect width="48" height="32" fill="#345"/>', "nothing"),
            "file outside": ('<image href="../secret.png" width="48" height="32"/>', "beside or below"),
            "nothing drawn": ('<g/>', "all transparent"),
            "one flat colour": ('<rect width="48" height="32" fill="#345"/>', "flat colour"),
        }
        for name, (body, complaint) in cases.items():
            with self.subTest(name):
                self.write("art/flat/a.svg", SVG.format(body))
                said = self.make("data/a.png svg art/flat/a.svg size=48x32\n", force=True)
                self.assertEqual(len(said), 1)
                self.assertIn("FAILED", said[0])
                self.assertIn(complaint, said[0])

    def test_a_render_is_remade_when_an_include_or_its_row_changes(self):
        self.write("art/rooms/r/model.pov", MODEL)
        extra = self.write("art/rooms/r/extra.inc", "#declare Paint = <.8, .3, .2>;\n")
        row = "data/r/v.jpg view art/rooms/r/model.pov camera=main size=48x32\n"
        self.assertIn("made", self.make(row)[0])
        self.assertEqual(self.make(row), [], "an unchanged row is remade")

        later = extra.stat().st_mtime + 5
        os.utime(extra, (later, later))
        self.assertIn("made", self.make(row)[0], "a changed include is not noticed")

        self.assertIn("made", self.make(row.replace("camera=main", "camera=side"))[0], "a changed row is not noticed")
        self.assertTrue((self.root / "art/.work/draft/data/r/v.jpg").exists(), "a draft is not in the draft folder")
        self.assertFalse((self.root / "data").exists(), "a draft reached data/")

    def test_crops_and_sheets_work_in_content_units_at_both_sizes(self):
        self.ctx = Context(self.root, draft=False, jobs=2)
        gradient = '<defs><linearGradient id="g"><stop stop-color="#203040"/><stop offset="1" stop-color="#c0a060"/></linearGradient></defs><rect width="48" height="32" fill="url(#g)"/>'
        self.write("art/flat/a.svg", SVG.format(gradient))
        said = self.make("@out data/p\n"
                         "a.png svg art/flat/a.svg size=48x32\n"
                         "corner.png magick from=a.png crop=8,4,20,10 blur=1\n"
                         "strip.png sheet frames=\"a.png corner.png corner.png\" columns=2\n"
                         "tall.png magick from=a.png size=48x36 ops=\"-resize 100%x112.5%!\"\n")
        self.assertEqual(sum("made" in line for line in said), 4, said)
        sizes = {name: magick_value(self.root / "data/p" / name, "%wx%h")
                 for base in ("corner", "strip", "tall") for name in (f"{base}.png", f"{base}@2x.png", f"{base}@3x.png")}
        # A sheet's frames all take the first frame's size; steps that reshape a picture name its size.
        self.assertEqual(sizes, {"corner.png": "20x10", "corner@2x.png": "40x20", "corner@3x.png": "60x30",
                                 "strip.png": "96x64", "strip@2x.png": "192x128", "strip@3x.png": "288x192",
                                 "tall.png": "48x36", "tall@2x.png": "96x72", "tall@3x.png": "144x108"})

    def test_a_png_is_written_with_unfiltered_rows(self):
        self.ctx = Context(self.root, draft=False, jobs=2)
        # Two gradients across each other: more colours than a palette holds, which filtering would shrink.
        paint = ('<defs><linearGradient id="g" x2="1"><stop stop-color="#203040"/><stop offset="1" stop-color="#c0a060"/>'
                 '</linearGradient><linearGradient id="h" y2="1"><stop stop-color="#a03020" stop-opacity="0"/>'
                 '<stop offset="1" stop-color="#30a060"/></linearGradient></defs>'
                 '<rect width="48" height="32" fill="url(#g)"/><rect width="48" height="32" fill="url(#h)"/>')
        self.write("art/flat/a.svg", SVG.format(paint))
        self.make("@out data/p\na.png svg art/flat/a.svg size=48x32\n")
        for name in ("a.png", "a@2x.png", "a@3x.png"):
            self.assertEqual(png_row_filters(self.root / "data/p" / name), {0}, name)

    def test_an_icon_is_one_square_file_for_each_size_and_no_3x(self):
        self.ctx = Context(self.root, draft=False, jobs=2)
        disc = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64"><circle cx="32" cy="32" r="28" fill="#c0a060"/></svg>'
        self.write("art/flat/icon.svg", disc)
        row = "@out data/icons\ngame.png icon art/flat/icon.svg sizes=16,48\n"
        self.assertIn("made", self.make(row)[0])
        made = sorted(str(p.relative_to(self.root / "data/icons")) for p in (self.root / "data/icons").rglob("*.png"))
        self.assertEqual(made, ["16x16/game.png", "48x48/game.png"])
        self.assertEqual(magick_value(self.root / "data/icons/16x16/game.png", "%wx%h"), "16x16")
        # The corners stay transparent: the desktop draws the icon over its own background.
        self.assertEqual(magick_value(self.root / "data/icons/48x48/game.png", "%[fx:p{0,0}.a]"), "0")
        self.assertEqual(self.make(row), [], "an unchanged icon is remade")

    def test_pixel_art_keeps_sharp_square_pixels_and_follows_its_modules(self):
        self.ctx = Context(self.root, draft=False, jobs=2)
        colours = self.write("art/pix/colours.py", "LEFT, RIGHT = b'\\x20\\x40\\x60\\xff', b'\\xc0\\xa0\\x60\\xff'\n")
        self.write("art/pix/paint.py", PAINTER)
        row = "data/p/a.png pixels art/pix/paint.py picture=halves size=16x8\n"
        self.assertIn("made", self.make(row)[0])
        made = [self.root / "data/p" / name for name in ("a.png", "a@2x.png", "a@3x.png")]
        self.assertEqual([magick_value(p, "%wx%h") for p in made], ["16x8", "32x16", "48x24"])
        # Two colours and nothing between them: no pixel is blurred across the edge.
        self.assertEqual([magick_value(p, "%k") for p in made], ["2", "2", "2"])
        later = colours.stat().st_mtime + 5
        os.utime(colours, (later, later))
        self.assertIn("made", self.make(row)[0], "a changed module beside the painter is not noticed")

    def test_a_fresh_clone_remakes_textures_but_not_what_was_rendered_with_them(self):
        gradient = '<defs><linearGradient id="g"><stop stop-color="#203040"/><stop offset="1" stop-color="#c0a060"/></linearGradient></defs><rect width="48" height="32" fill="url(#g)"/>'
        self.write("art/flat/t.svg", SVG.format(gradient))
        self.write("art/rooms/r/model.pov", MODEL.replace("rgb Paint", "image_map { png \"t.png\" }"))
        self.write("art/rooms/r/extra.inc", "")
        rows = ("art/.work/textures/t.png texture art/flat/t.svg size=16x16\n"
                "data/r/v.jpg view art/rooms/r/model.pov camera=main size=48x32\n")
        self.ctx = Context(self.root, draft=False, jobs=2)
        self.assertEqual(len(self.make(rows)), 2)
        shutil.rmtree(self.root / "art" / ".work")  # what a clone lacks: textures, stamps, scratch
        said = self.make(rows)
        self.assertEqual(len(said), 1, said)
        self.assertIn("textures/t.png", said[0])

    def test_a_layer_leaves_out_what_stands_in_front_of_its_part(self):
        # A glowing door behind a screen that hides its left half, with a lamp of its own behind it; the
        # layer has to cover the background's screen neither where the door is lit nor where it glows.
        self.write("art/rooms/r/model.pov", """#include "scene.inc"
Camera("main", <0, 1, -2>, <0, 1, 0>, 60)
light_source { <2, 3, -2> rgb 1 }
Part("door", union {
  box { <-1, 0, 1>, <1, 2, 1.1> pigment { rgb <.3, .5, .7> } finish { emission .5 } }
  light_source { <0, 1, .8> rgb .5 }
})
Scenery(box { <-1, 0, .3>, <0, 2, .4> pigment { rgb .6 } })
Kit_Finish()
""")
        said = self.make("data/r/door.png layer art/rooms/r/model.pov camera=main part=door size=48x32\n")
        self.assertIn("made", said[0], said)
        box = json.loads((self.root / "art/.work/boxes-draft/data__r__door.png.json").read_text())
        # Unhidden, the door spans x 10 to 38; the screen's edge is the middle of the frame.
        self.assertEqual((box["x"], box["width"]), (24, 14), box)
        layer = self.root / "art/.work/draft/data/r/door.png"
        least = run(["convert", layer, "-alpha", "extract", "-format", "%[fx:minima]", "info:"]).strip()
        self.assertEqual(least, "1", "the door beside the screen is cut into")

    def test_a_layer_cut_to_a_given_box_keeps_its_place_and_refuses_to_cut_its_part(self):
        self.write("art/rooms/r/model.pov", """#include "scene.inc"
Camera("main", <0, 1, -2>, <0, 1, 0>, 60)
light_source { <2, 3, -2> rgb 1 }
Part("door", box { <-1, 0, 1>, <1, 2, 1.1> pigment { rgb <.3, .5, .7> } })
Kit_Finish()
""")
        # The door alone spans x 10 to 38; the box widens it to the frame's right edge.
        said = self.make("data/r/door.png layer art/rooms/r/model.pov camera=main part=door size=48x32 "
                         "box=10,0,38,32\n")
        self.assertIn("at x 10 y 0, 38x32", said[0], said)
        layer = self.root / "art/.work/draft/data/r/door.png"
        self.assertEqual(magick_value(layer, "%w %h"), "38 32")
        alpha = lambda x: float(magick_value(layer, f"%[fx:p{{{x},16}}.a]"))
        self.assertEqual((alpha(14), alpha(34)), (1, 0), "the door where it was, nothing beside it")
        for box, fault in (("12,0,36,32", "does not hold"), ("10,0,40,32", "out of the frame")):
            with self.subTest(box=box):
                said = self.make(f"data/r/door.png layer art/rooms/r/model.pov camera=main part=door "
                                 f"size=48x32 box={box}\n")
                self.assertIn(fault, said[0], said)

    def test_a_model_without_the_camera_fails(self):
        self.write("art/rooms/r/model.pov", MODEL)
        self.write("art/rooms/r/extra.inc", "#declare Paint = 1;\n")
        said = self.make("data/r/v.jpg view art/rooms/r/model.pov camera=nope size=48x32\n")
        self.assertIn("no camera named nope", said[0])


if __name__ == "__main__":
    unittest.main()
