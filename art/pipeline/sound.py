"""Sounds from recipes: a few parts, synthesised by sox or spoken by espeak-ng, placed in time and mixed.

A recipe (art/sounds/*.sound) has a step per line:

    at 0.00 synth 0.12 brownnoise : highpass 700 lowpass 2600 fade h 0.003 0.12 0.08
    at 0.40 speak voice=en+whisper speed=130 pitch=30 "Where am I?" : lowpass 3000
    mix reverb 20 50 40          effects on the whole mix
    level -20                    loudness target, dB (the default suits effects)
    loop 0.5                     made to repeat: the last 0.5 s is blended into the start

The made file is Ogg Vorbis, or plain 16-bit PCM when the row's output ends in `.wav`.

After `synth` come sox's synth arguments and after `:` sox effects; a part starts at its `at` time. Every
sound is then finished alike, which is what keeps them soft and level-matched: both ends get short fades
so that nothing clicks (or a loop's end is blended into its start), and then its loudness is set to the
target (the loudest 50 ms window, in dB against full scale) with its peak kept below -1 dB.
"""

from __future__ import annotations

import array
import math
import re
import shutil
import subprocess
import zlib
from dataclasses import dataclass, field
from pathlib import Path

from .context import Context
from .tools import BuildError, run
from .tools import words as split_words

SOX = ["sox", "-R"]  # repeatable: the same noise and dither every time, so an unchanged sound is the same file
RATE = "44100"
EFFECTS_LEVEL = -20.0  # dB: a door or a click
MUSIC_LEVEL = -23.0  # dB: music lies under everything else
FADE_IN, FADE_OUT = 0.004, 0.02  # seconds: short enough to keep a knock's attack, long enough not to click


@dataclass
class Part:
    start: float
    words: list[str]  # "synth ..." or "speak ..."
    effects: list[str]
    where: str = ""  # recipe:line, for errors


@dataclass
class Recipe:
    parts: list[Part] = field(default_factory=list)
    mix: list[str] = field(default_factory=list)
    level: float = EFFECTS_LEVEL
    loop: float = 0.0


def parse(path: Path) -> Recipe:
    recipe = Recipe()
    for number, line in enumerate(path.read_text().splitlines(), 1):
        words = split_words(line)
        if not words:
            continue
        where = f"{path.name}:{number}"
        head, rest = words[0], words[1:]
        if head == "at" and len(rest) >= 2 and rest[1] in ("synth", "speak"):
            source, _, effects = split_at_colon(rest[1:])
            recipe.parts.append(Part(float(rest[0]), source, effects, where))
        elif head == "mix":
            recipe.mix += rest
        elif head == "level" and len(rest) == 1:
            recipe.level = float(rest[0])
        elif head == "loop" and len(rest) == 1:
            recipe.loop = float(rest[0])
        else:
            raise BuildError(f"{where}: expected 'at T synth|speak ...', 'mix', 'level' or 'loop'")
    if not recipe.parts:
        raise BuildError(f"{path.name}: a recipe needs at least one part")
    return recipe


def split_at_colon(words: list[str]) -> tuple[list[str], str, list[str]]:
    if ":" in words:
        i = words.index(":")
        return words[:i], ":", words[i + 1:]
    return words, "", []


# sox carries samples between its effects as fixed point and clips whatever rises above full scale: a
# full-scale synth through a resonant filter, or a recipe's `gain 2`, would come out flat-topped and harsh
# however far the level is lowered afterwards. So every part starts this far down, and its recipe's gains
# say only how loud it is against the other parts; the level is set on the whole at the end.
HEADROOM_DB = 24
HEADROOM = ["gain", f"-{HEADROOM_DB}"]
FLOAT = ["-b", "32", "-e", "floating-point"]


def refuse_clipping(said: str, what: str) -> None:
    clipped = re.search(r"clipped (\d+) samples", said)
    if clipped:
        raise BuildError(f"{what} clipped {clipped.group(1)} samples: lower its gain")


def make_part(part: Part, target: Path) -> None:
    kind, args = part.words[0], part.words[1:]
    placed = [*HEADROOM, *part.effects, "pad", f"{part.start}"]
    if kind == "synth":
        refuse_clipping(run([*SOX, "-n", "-r", RATE, "-c", "1", *FLOAT, target, "synth", *args, *placed]), part.where)
        return
    options = dict(a.split("=", 1) for a in args if "=" in a)
    text = [a for a in args if "=" not in a]
    if len(text) != 1:
        raise BuildError(f"speak needs one quoted text, got {text}")
    spoken = target.with_suffix(".voice.wav")
    run(["espeak-ng", "-v", options.get("voice", "en"), "-s", options.get("speed", "140"),
         "-p", options.get("pitch", "40"), "-w", spoken, text[0]])
    refuse_clipping(run([*SOX, spoken, "-r", RATE, "-c", "1", *FLOAT, target, *placed]), part.where)


TAIL = ["pad", "0", "0.6"]  # room for a reverb to ring out; the silence left over is trimmed
SILENCE_DB = -70  # below the loudness a finished sound is set to, this is the end of its ring


def trim_end(silence_db: float) -> list[str]:
    return ["reverse", "silence", "1", "0.005", f"{silence_db}d", "reverse"]


TRIM_END = trim_end(SILENCE_DB)


def mix_parts(parts: list[Path], target: Path, effects: list[str]) -> None:
    # -v 1 on every input: sox would otherwise divide each by the count, and the level is set later anyway.
    inputs = ["-m", *[w for p in parts for w in ("-v", "1", str(p))]] if len(parts) > 1 else [parts[0]]
    refuse_clipping(run([*SOX, *inputs, *FLOAT, target, *TAIL, *effects,
                        *trim_end(SILENCE_DB - HEADROOM_DB)]), "the mix")


WINDOW_MS = 50


def loudness(path: Path) -> tuple[float, float]:
    """(loudest 50 ms window, peak) in dB against full scale.

    The window slides a millisecond at a time over every channel, so a knock is measured whole wherever
    it falls; a sound shorter than the window counts as padded with silence. (sox's own windowed figure
    is not used: it misses a sound that lies in its first window and undercounts one shorter than about
    a fifth of a second, and those are most of our clicks and knocks.)"""
    decoded = subprocess.run([*SOX, str(path), "-t", "f32", "-"], capture_output=True)
    if decoded.returncode != 0:
        raise BuildError(f"sox could not read {path.name}: {decoded.stderr.decode(errors='replace')}")
    values = array.array("f", decoded.stdout)
    step = int(run(["soxi", "-r", path])) // 1000 * int(run(["soxi", "-c", path]))
    blocks = [sum(v * v for v in values[i:i + step]) for i in range(0, len(values), step)]
    energy = best = sum(blocks[:WINDOW_MS])
    for i in range(WINDOW_MS, len(blocks)):
        energy += blocks[i] - blocks[i - WINDOW_MS]
        best = max(best, energy)
    peak = max(max(values, default=0.0), -min(values, default=0.0))
    if best <= 0 or peak <= 0:
        raise BuildError(f"{path.name} is silent")
    return 10 * math.log10(best / (WINDOW_MS * step)), 20 * math.log10(peak)


def level_gain(path: Path, target: float) -> float:
    window, peak = loudness(path)
    return min(target - window, -1.0 - peak)


def seamless(source: Path, target: Path, overlap: float) -> None:
    """Blends the last `overlap` seconds into the first, so the end flows into the start without a seam."""
    head, body, tail = (source.with_suffix(f".{n}.wav") for n in ("head", "body", "tail"))
    run([*SOX, source, head, "trim", "0", f"{overlap}", "fade", "t", f"{overlap}"])
    run([*SOX, source, body, "trim", f"{overlap}", f"-{overlap}"])
    run([*SOX, source, tail, "trim", f"-{overlap}", "fade", "t", "0", f"{overlap}", f"{overlap}"])
    blended = source.with_suffix(".blend.wav")
    run([*SOX, "-m", "-v", "1", head, "-v", "1", tail, blended])
    run([*SOX, blended, body, target])


def finish(mixed: Path, output: Path, level: float, loop: float, fades: tuple[float, float]) -> str:
    """Fades both ends (or joins them, for a loop), sets the level and encodes Ogg Vorbis. The level comes
    last, so that it is the level heard: a fade-in takes a good part of a short click."""
    loudness(mixed)  # a silent mix fails here, by name, before the fades find nothing to shape
    shaped = mixed.with_suffix(".shaped.wav")
    if loop:
        seamless(mixed, shaped, loop)
    else:
        run([*SOX, mixed, shaped, "fade", "h", f"{fades[0]}", "-0", f"{fades[1]}"])
    final = mixed.with_suffix(".final.wav")
    run([*SOX, shaped, "-b", "16", final, "gain", f"{level_gain(shaped, level):.2f}"])
    output.parent.mkdir(parents=True, exist_ok=True)
    if output.suffix == ".wav":  # a file the game opens by a .wav name stays plain 16-bit PCM
        shutil.copyfile(final, output)
        return describe(final)
    # A fixed stream serial (oggenc picks a random one) makes an unchanged sound the same file every time.
    serial = zlib.crc32(output.name.encode()) & 0x7FFFFFFF
    run(["oggenc", "-Q", "-q", "4", "-s", str(serial), "-o", output, final])
    return describe(final)


def describe(final: Path) -> str:
    seconds = float(run(["soxi", "-D", final]).strip())
    window, _ = loudness(final)
    return f"{seconds:.2f} s at {window:.1f} dB"


def make(recipe_path: Path, output: Path, ctx: Context) -> str:
    recipe = parse(recipe_path)
    parts = []
    for i, part in enumerate(recipe.parts):
        parts.append(ctx.scratch(output, f".part{i}.wav"))
        make_part(part, parts[-1])
    mixed = ctx.scratch(output, ".mix.wav")
    mix_parts(parts, mixed, recipe.mix)
    return finish(mixed, output, recipe.level, recipe.loop, (FADE_IN, FADE_OUT))
