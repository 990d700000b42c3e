"""Every sound and track the game ships, as a player hears it: none silent, none clipped, none far louder or
quieter than the others of its kind.

Loudness is the pipeline's own measure, the loudest 50 ms window, which is what it levels every sound by.
Measured over the shipped files, effects sit at -20 dB (the quiet interface ticks and the radio's static,
made to lie under what they accompany, at -24 to -28), spoken lines at -20 to -22 and the tracks at -23;
peaks are at -1.2 dB or below. The limits leave that spread room and catch what a listener would notice.
Clipping inside a recipe, before the level is set, is refused when the sound is made.
"""

import statistics
import unittest
from pathlib import Path

from pipeline.manifest import read_manifests
from pipeline.sound import loudness

ROOT = Path(__file__).resolve().parents[2]

SILENT_DB = -45.0  # loudest window: the quietest sound we make is at -28
CLIPPED_DB = -0.5  # peak: the pipeline keeps every peak under -1 dB, and Vorbis overshoots by a little
FAR_DB = 8.0  # from the median of its kind: a little under the 10 dB that is heard as twice or half as loud


def kind_of(row) -> str:
    if row.kind == "music":
        return "music"
    recipe = (ROOT / row.source).read_text()
    return "speech" if any(line.split()[2:3] == ["speak"] for line in recipe.splitlines()) else "effect"


class ShippedSounds(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.measured = {}  # output path -> (kind, loudest window, peak)
        for row in read_manifests(ROOT):
            if row.kind in ("sound", "music"):
                window, peak = loudness(ROOT / row.output)  # fails by name on a silent file
                cls.measured[row.output] = (kind_of(row), window, peak)

    def test_every_sound_is_heard_and_none_is_clipped(self):
        self.assertGreater(len(self.measured), 100)
        for path, (kind, window, peak) in self.measured.items():
            with self.subTest(path=str(path)):
                self.assertGreater(window, SILENT_DB, "silent")
                self.assertLess(peak, CLIPPED_DB, "clipped")

    def test_no_sound_is_far_louder_or_quieter_than_its_kind(self):
        kinds = {kind for kind, _, _ in self.measured.values()}
        self.assertEqual(kinds, {"effect", "speech", "music"})
        for kind in kinds:
            levels = {path: window for path, (k, window, _) in self.measured.items() if k == kind}
            median = statistics.median(levels.values())
            for path, window in levels.items():
                with self.subTest(kind=kind, path=str(path)):
                    self.assertLess(abs(window - median), FAR_DB,
                                    f"{window:.1f} dB against the {kind} median of {median:.1f} dB")


if __name__ == "__main__":
    unittest.main()
