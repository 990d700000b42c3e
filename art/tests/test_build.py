"""The pipeline on a small repository of its own: what it refuses, and what it rebuilds."""

import os
import shutil
import tempfile
import unittest
from pathlib import Path

from pipeline.build import build
from pipeline.context import Context
from pipeline.manifest import read_manifests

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

    def test_a_model_without_the_camera_fails(self):
        self.write("art/rooms/r/model.pov", MODEL)
        self.write("art/rooms/r/extra.inc", "#declare Paint = 1;\n")
        said = self.make("data/r/v.jpg view art/rooms/r/model.pov camera=nope size=48x32\n")
        self.assertIn("no camera named nope", said[0])


if __name__ == "__main__":
    unittest.main()
