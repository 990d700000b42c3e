"""Music from a short text score, played by fluidsynth with a General MIDI sound font.

    tempo 52
    voice box program=10 velocity=60 volume=90      a voice: a GM instrument (0-127) on its own channel
    section A                                       the following lines belong to section A
    box: r/2 E5/1 C5/1 A4/4 E5+A5/2                 pitch/beats; r is a rest; + makes a chord;
                                                    @N after a duration sets that note's velocity
    form A A B A                                    the order the sections are played in

Every voice of a section starts with the section; the section lasts as long as its longest voice. The
whole piece then gets a long tail of silence for the reverb to die away in.
"""

from __future__ import annotations

import re
from dataclasses import dataclass, field
from pathlib import Path

from .context import Context
from .midi import Note, midi_file
from .sound import MUSIC_LEVEL, SOX, TRIM_END, finish
from .tools import BuildError, run
from .tools import words as split_words

SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
TOKEN = re.compile(r"^(?P<pitches>r|[A-G][#b]?-?\d(?:\+[A-G][#b]?-?\d)*)/(?P<beats>\d+(?:\.\d+)?)(?:@(?P<velocity>\d+))?$")
TAIL_BEATS = 8


@dataclass
class Voice:
    channel: int
    program: int
    velocity: int
    volume: int


@dataclass
class Score:
    tempo: float = 60.0
    voices: dict[str, Voice] = field(default_factory=dict)
    sections: dict[str, dict[str, list[str]]] = field(default_factory=dict)
    form: list[str] = field(default_factory=list)


def pitch(name: str) -> int:
    """'A4' is 69, middle C is 'C4' (60); a sharp is '#', a flat 'b'."""
    m = re.fullmatch(r"([A-G])([#b]?)(-?\d)", name)
    if not m:
        raise BuildError(f"not a pitch: {name}")
    shift = {"#": 1, "b": -1, "": 0}[m[2]]
    return 12 * (int(m[3]) + 1) + NOTE_NAMES[m[1]] + shift


def parse(path: Path) -> Score:
    score, section = Score(), None
    for number, line in enumerate(path.read_text().splitlines(), 1):
        where = f"{path.name}:{number}"
        words = split_words(line)
        if not words:
            continue
        head = words[0]
        if head == "tempo":
            score.tempo = float(words[1])
        elif head == "voice":
            options = dict(w.split("=", 1) for w in words[2:])
            channel = len(score.voices) + (1 if len(score.voices) >= 9 else 0)  # skip the drum channel
            score.voices[words[1]] = Voice(channel, int(options.get("program", "0")),
                                           int(options.get("velocity", "64")), int(options.get("volume", "100")))
        elif head == "section":
            section = score.sections.setdefault(words[1], {})
        elif head == "form":
            score.form = words[1:]
        elif head.endswith(":"):
            if section is None:
                raise BuildError(f"{where}: notes before any section")
            if head[:-1] not in score.voices:
                raise BuildError(f"{where}: no voice {head[:-1]}")
            section.setdefault(head[:-1], []).extend(words[1:])
        else:
            raise BuildError(f"{where}: expected tempo, voice, section, form or 'voice: notes'")
    unknown = [s for s in score.form if s not in score.sections]
    if not score.form or unknown:
        raise BuildError(f"{path.name}: the form is empty or names unknown sections {unknown}")
    return score


def section_notes(tokens: list[str], start: float, voice: Voice) -> tuple[list[Note], float]:
    notes, now = [], start
    for token in tokens:
        m = TOKEN.match(token)
        if not m:
            raise BuildError(f"not a note: {token!r} (write e.g. A4/1, C4+E4/2, r/0.5, A4/1@80)")
        beats = float(m["beats"])
        if m["pitches"] != "r":
            velocity = int(m["velocity"] or voice.velocity)
            notes += [Note(now, beats, pitch(p), velocity) for p in m["pitches"].split("+")]
        now += beats
    return notes, now - start


def notes_of(score: Score) -> tuple[dict[str, list[Note]], float]:
    """Every voice's notes through the form, and the length in beats."""
    played: dict[str, list[Note]] = {name: [] for name in score.voices}
    now = 0.0
    for name in score.form:
        longest = 0.0
        for voice_name, tokens in score.sections[name].items():
            notes, length = section_notes(tokens, now, score.voices[voice_name])
            played[voice_name] += notes
            longest = max(longest, length)
        now += longest
    return played, now


def make(score_path: Path, output: Path, ctx: Context) -> str:
    score = parse(score_path)
    played, beats = notes_of(score)
    voices = [(v.channel, v.program, v.volume, played[name]) for name, v in score.voices.items()]
    # A silent last note on the first voice keeps fluidsynth playing while the reverb dies away.
    voices[0][3].append(Note(beats + TAIL_BEATS - 0.1, 0.1, 60, 1))
    song = ctx.scratch(output, ".mid")
    song.write_bytes(midi_file(score.tempo, voices))
    played_wav = ctx.scratch(output, ".fluid.wav")
    run(["fluidsynth", "-n", "-i", "-q", "-r", "44100", "-g", "0.6", "-F", played_wav, SOUND_FONT, song])
    mixed = ctx.scratch(output, ".mix.wav")
    # A room of our own around the sound font's dry instruments; gain first so reverb has headroom.
    run([*SOX, played_wav, "-b", "32", "-e", "floating-point", mixed, "gain", "-6", "reverb", "45", "50", "85",
         "100", "20", *TRIM_END])
    return finish(mixed, output, MUSIC_LEVEL, 0.0, (0.5, 4.0))
