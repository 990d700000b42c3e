"""Sounds and music as a listener meets them: decoded from the Ogg files the pipeline writes."""

import array
import re
import subprocess
import tempfile
import unittest
from pathlib import Path

from pipeline.context import Context
from pipeline.midi import variable_length
from pipeline.music import notes_of, parse as parse_score
from pipeline.sound import EFFECTS_LEVEL, loudness, make
from pipeline.tools import BuildError

ROOT = Path(__file__).resolve().parents[2]


def samples(path: Path) -> array.array:
    raw = subprocess.run(["sox", str(path), "-t", "f32", "-c", "1", "-"], capture_output=True, check=True).stdout
    return array.array("f", raw)


class FinishedSounds(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp())
        self.ctx = Context(self.folder, draft=False, jobs=1)

    def made(self, recipe: str) -> Path:
        source = self.folder / "test.sound"
        source.write_text(recipe)
        output = self.folder / "test.ogg"
        make(source, output, self.ctx)
        return output

    def test_a_hard_edged_sound_starts_and_ends_in_silence_at_the_common_level(self):
        # A square wave that starts and stops at full swing: the worst case for a click.
        sound = samples(self.made("at 0 synth 0.3 square 220 : gain -3\nat 0.1 synth 0.2 whitenoise\n"))
        self.assertLess(max(abs(s) for s in sound[:3]), 0.02, "the first samples jump")
        self.assertLess(max(abs(s) for s in sound[-3:]), 0.02, "the last samples jump")
        window, peak = loudness(self.folder / "test.ogg")
        self.assertAlmostEqual(window, EFFECTS_LEVEL, delta=0.7)
        self.assertLess(peak, -0.5)

    def test_a_part_that_clips_is_refused_and_a_loud_recipe_gain_is_only_a_balance(self):
        # A full-scale sine raised by 12 dB fits in the headroom every part starts with. Clipped, it would be
        # flat-topped, near its peak most of the time; a sine is within 5% of its peak a fifth of the time.
        tone = samples(self.made("at 0 synth 0.3 sine 300 : gain 12\n"))
        peak = max(abs(s) for s in tone)
        self.assertLess(sum(abs(s) > 0.95 * peak for s in tone) / len(tone), 0.3)
        with self.assertRaisesRegex(BuildError, r"test.sound:2 clipped \d+ samples"):
            self.made("at 0 synth 0.1 sine 300\nat 0 synth 0.3 whitenoise : gain 40\n")

    def test_a_loop_joins_its_end_to_its_start(self):
        sound = samples(self.made("at 0 synth 2 brownnoise : lowpass 400\nloop 0.4\n"))
        # Across the seam the wave moves no more than it does between neighbouring samples elsewhere.
        typical = max(abs(sound[i + 1] - sound[i]) for i in range(1000, 3000))
        self.assertLess(abs(sound[0] - sound[-1]), 2 * typical)

    def test_a_knock_is_measured_whole_wherever_it_falls(self):
        # A 50 ms tone at -10 dB peak is -13 dB over its window: at the very start, later on, or shorter
        # than a window (then it counts as padded with silence: half the length, 3 dB less).
        cases = [(0.05, 0, -13.0), (0.05, 0.17, -13.0), (1.0, 0, -13.0), (0.025, 0, -16.0)]
        for length, start, expected in cases:
            with self.subTest(length=length, start=start):
                tone = self.folder / "tone.wav"
                subprocess.run(["sox", "-n", "-r", "44100", "-c", "1", "-b", "16", str(tone), "synth",
                                str(length), "sine", "1000", "gain", "-10", "pad", str(start), "0.3"], check=True)
                window, peak = loudness(tone)
                self.assertAlmostEqual(window, expected, delta=0.3)
                self.assertAlmostEqual(peak, -10.0, delta=0.1)

    def test_silent_recipe_fails(self):
        with self.assertRaisesRegex(Exception, "silent"):
            self.made("at 0 synth 0.2 sine 440 : gain -200\n")


class TheGamesSounds(unittest.TestCase):
    """The made files under data/ against the game's resource table."""

    GAME = ROOT / "data" / "games" / "TestGame"

    def table(self) -> tuple[list[str], list[str]]:
        source = (ROOT / "src" / "games" / "TestGame" / "config" / "Resources.cpp").read_text()
        sounds = re.search(r"constexpr std::array sounds\{(.*?)\};", source, re.S)[1]
        streams = re.search(r"streams\{\{(.*?)\}\};", source, re.S)[1]
        return (re.findall(r'"(\w+)"', sounds), re.findall(r'\{"\w+", "([^"]+)"\}', streams))

    def test_every_sound_and_stream_of_the_table_has_its_file(self):
        sounds, streams = self.table()
        self.assertTrue(sounds and streams)
        paths = [f"sounds/{key}.ogg" for key in sounds] + streams
        self.assertEqual([p for p in paths if not (self.GAME / p).is_file()], [])

    def test_effects_are_level_matched_and_none_clips(self):
        # Music lies lower and is checked by its own row's level; effects and the radio's stations must sit
        # within a few dB of the common level, below -1 dB at their peak.
        for path in sorted(p for p in (self.GAME / "sounds").rglob("*") if p.suffix in (".ogg", ".wav")):
            with self.subTest(path.name):
                window, peak = loudness(path)
                self.assertLess(peak, -0.5)
                self.assertGreater(window, EFFECTS_LEVEL - 8)
                self.assertLess(window, EFFECTS_LEVEL + 1)


class Scores(unittest.TestCase):
    def test_sections_follow_each_other_and_chords_share_a_start(self):
        with tempfile.TemporaryDirectory() as folder:
            score = Path(folder) / "s.score"
            score.write_text(
                "tempo 60\nvoice a program=0 velocity=50\nvoice b program=1\n"
                "section X\na: C4+E4/2 r/1 G#4/1@90\nb: A2/1\n"  # b is shorter: X lasts a's 4 beats
                "section Y\nb: Bb2/0.5\n"
                "form X Y X\n")
            played, beats = notes_of(parse_score(score))
        starts = [(n.start, n.pitch, n.velocity) for n in played["a"]]
        self.assertEqual(starts[:3], [(0, 60, 50), (0, 64, 50), (3, 68, 90)])
        self.assertEqual([(n.start, n.pitch) for n in played["b"]], [(0, 45), (4, 46), (4.5, 45)])
        self.assertEqual(beats, 8.5)

    def test_midi_lengths_are_seven_bits_a_byte(self):
        for value, encoded in {0: b"\x00", 127: b"\x7f", 128: b"\x81\x00", 480: b"\x83\x60",
                               0x1FFFFF: b"\xff\xff\x7f"}.items():
            with self.subTest(value):
                self.assertEqual(variable_length(value), encoded)


if __name__ == "__main__":
    unittest.main()
