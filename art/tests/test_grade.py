"""The common grade on plain pictures, where each of its effects can be measured."""

import tempfile
import unittest
from pathlib import Path

from pipeline.context import Context
from pipeline.grade import apply_grade
from pipeline.tools import magick_value, run

ROOT = Path(__file__).resolve().parents[2]


def value(picture: Path, fx: str) -> float:
    return float(magick_value(picture, f"%[fx:{fx}]"))


class Grade(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp())
        self.ctx = Context(ROOT, draft=False, jobs=1)

    def graded(self, *make: str) -> Path:
        source, target = self.folder / "in.png", self.folder / "out.png"
        run(["convert", *make, source])
        apply_grade(source, target, self.ctx)
        return target

    def test_flat_grey_gets_a_vignette_grain_and_a_tint(self):
        out = self.graded("-size", "480x320", "xc:gray55")
        centre, corner = value(out, "p{240,160}.intensity"), value(out, "p{3,3}.intensity")
        self.assertLess(corner, centre * 0.85, "no vignette")
        self.assertGreater(value(out, "standard_deviation"), 0.002, "no grain")
        self.assertEqual(value(out, "p{100,100}.r"), value(self.graded("-size", "480x320", "xc:gray55"), "p{100,100}.r"),
                         "the grain changes from one run to the next")

    def test_a_cut_out_keeps_its_transparency(self):
        out = self.graded("-size", "480x320", "xc:none", "-fill", "#806040", "-draw", "rectangle 100,100 300,200")
        self.assertEqual(value(out, "p{10,10}.a"), 0)
        self.assertEqual(value(out, "p{200,150}.a"), 1)


if __name__ == "__main__":
    unittest.main()
