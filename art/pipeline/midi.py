"""A tiny writer of Standard MIDI Files (format 1): just enough for fluidsynth to play our scores."""

from __future__ import annotations

import struct
from dataclasses import dataclass

TICKS_PER_BEAT = 480


@dataclass(frozen=True)
class Note:
    start: float  # beats
    length: float  # beats
    pitch: int  # MIDI note number
    velocity: int


def variable_length(value: int) -> bytes:
    """MIDI's variable-length quantity: seven bits a byte, most significant first, high bit = more."""
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def chunk(kind: bytes, body: bytes) -> bytes:
    return kind + struct.pack(">I", len(body)) + body


def events_to_track(events: list[tuple[int, bytes]]) -> bytes:
    """Timed events (absolute ticks, message) to a track chunk with delta times and an end marker."""
    body, now = b"", 0
    # At equal times a note-off (0x8n) sorts before a note-on (0x9n), so repeated notes restart cleanly.
    for tick, message in sorted(events, key=lambda e: (e[0], e[1][0] & 0xF0 != 0x80)):
        body += variable_length(tick - now) + message
        now = tick
    return chunk(b"MTrk", body + b"\x00\xff\x2f\x00")


def tempo_track(bpm: float) -> bytes:
    microseconds = round(60_000_000 / bpm)
    return events_to_track([(0, b"\xff\x51\x03" + microseconds.to_bytes(3, "big"))])


def voice_track(channel: int, program: int, notes: list[Note], volume: int = 100) -> bytes:
    events = [(0, bytes([0xC0 | channel, program])), (0, bytes([0xB0 | channel, 7, volume]))]
    for note in notes:
        on = round(note.start * TICKS_PER_BEAT)
        off = round((note.start + note.length) * TICKS_PER_BEAT)
        events.append((on, bytes([0x90 | channel, note.pitch, note.velocity])))
        events.append((off, bytes([0x80 | channel, note.pitch, 0])))
    return events_to_track(events)


def midi_file(bpm: float, voices: list[tuple[int, int, int, list[Note]]]) -> bytes:
    """voices: (channel, program, volume, notes). Channel 10 (index 9) is drums in General MIDI: avoid it."""
    tracks = [tempo_track(bpm)] + [voice_track(c, p, n, v) for c, p, v, n in voices]
    header = chunk(b"MThd", struct.pack(">HHH", 1, len(tracks), TICKS_PER_BEAT))
    return header + b"".join(tracks)
