"""Lettering traced from a shipped font: it draws where the font says, and says what it cannot draw."""

import importlib.machinery
import importlib.util
import tempfile
import unittest
from pathlib import Path

from pipeline.tools import run

ROOT = Path(__file__).resolve().parents[2]
FONT = ROOT / "data/fonts/EBGaramond12-Regular.otf"

try:
    loader = importlib.machinery.SourceFileLoader("letter", str(ROOT / "art/letter"))
    letter = importlib.util.module_from_spec(importlib.util.spec_from_loader("letter", loader))
    loader.exec_module(letter)
except ImportError:  # the font tools are only needed to letter new pictures
    letter = None


@unittest.skipIf(letter is None, "python3-fonttools is not installed")
class Letter(unittest.TestCase):
    def test_width_is_the_advances_plus_tracking_between_letters(self):
        _, one = letter.trace(str(FONT), "Brim", 100, 0)
        _, tracked = letter.trace(str(FONT), "Brim", 100, 5)
        self.assertAlmostEqual(tracked - one, 3 * 5)
        _, double = letter.trace(str(FONT), "Brim", 200, 0)
        self.assertAlmostEqual(double, 2 * one)

    def test_the_path_sits_on_the_baseline_and_draws(self):
        path, width = letter.trace(str(FONT), "Hx", 60, 0)
        folder = Path(tempfile.mkdtemp())

        def cover(top: int, height: int) -> float:
            """How much of a band of the line the letters fill."""
            svg, png = folder / "word.svg", folder / "word.png"
            svg.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 {top} {width:.0f} {height}" '
                           f'preserveAspectRatio="none"><path d="{path}"/></svg>')
            run(["rsvg-convert", "-w", "120", "-h", "60", "-o", png, svg])
            return float(run(["convert", png, "-alpha", "extract", "-format", "%[fx:mean]", "info:"]))

        self.assertGreater(cover(-40, 40), 0.2)  # above the baseline the letters stand
        self.assertLess(cover(1, 10), 0.01)  # and nothing of H or x hangs below it

    def test_a_letter_the_font_lacks_is_an_error(self):
        with self.assertRaises(SystemExit):
            letter.trace(str(FONT), "\u4e00", 40, 0)
