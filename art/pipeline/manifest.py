"""Reads the manifest: one row per made file, spread over art/manifest/*.txt by area.

A row is `OUTPUT KIND [SOURCE] [key=value ...]`, split like a shell line so values may be quoted.
Two directives set the folders that the following rows of the same file are relative to:

    @out data/games/TestGame/scenes/episode1/startingRoom/images
    @src art/rooms/startingRoom

Paths are relative to the repository root unless a directive applies. `#` starts a comment.
"""

from __future__ import annotations

import shlex
from dataclasses import dataclass, field
from pathlib import Path


class ManifestError(Exception):
    pass


@dataclass(frozen=True)
class Row:
    output: Path  # relative to the repository root
    kind: str
    source: Path | None  # relative to the repository root
    options: dict[str, str] = field(default_factory=dict)
    where: str = ""  # file:line, for messages

    def option(self, name: str, default: str | None = None) -> str:
        if name in self.options:
            return self.options[name]
        if default is None:
            raise ManifestError(f"{self.where}: {self.kind} row needs {name}=")
        return default

    def recipe(self) -> str:
        """What the row asks for, independent of layout and comments: a change means a rebuild."""
        options = " ".join(f"{k}={v}" for k, v in sorted(self.options.items()))
        return f"{self.output} {self.kind} {self.source or '-'} {options}"


def read_manifests(root: Path) -> list[Row]:
    rows: list[Row] = []
    for path in sorted((root / "art" / "manifest").glob("*.txt")):
        rows += read_manifest(path, root)
    seen: dict[Path, Row] = {}
    for row in rows:
        if row.output in seen:
            raise ManifestError(f"{row.where}: {row.output} is already made by {seen[row.output].where}")
        seen[row.output] = row
    return rows


def read_manifest(path: Path, root: Path) -> list[Row]:
    out_dir, src_dir = Path(), Path()
    rows = []
    for number, line in enumerate(path.read_text().splitlines(), 1):
        where = f"{path.relative_to(root)}:{number}"
        words = shlex.split(line, comments=True)
        if not words:
            continue
        if words[0] in ("@out", "@src"):
            if len(words) != 2:
                raise ManifestError(f"{where}: {words[0]} takes one folder")
            if words[0] == "@out":
                out_dir = Path(words[1])
            else:
                src_dir = Path(words[1])
            continue
        rows.append(parse_row(words, out_dir, src_dir, where))
    return rows


def parse_row(words: list[str], out_dir: Path, src_dir: Path, where: str) -> Row:
    if len(words) < 2:
        raise ManifestError(f"{where}: a row is OUTPUT KIND [SOURCE] [key=value ...]")
    output, kind, rest = words[0], words[1], words[2:]
    source = None
    if rest and "=" not in rest[0]:
        source = src_dir / rest.pop(0)
    options = {}
    for word in rest:
        key, sep, value = word.partition("=")
        if not sep:
            raise ManifestError(f"{where}: expected key=value, got {word!r}")
        options[key] = value
    return Row(out_dir / output, kind, source, options, where)
