"""Running the outside tools, so that a failure names the command and shows what it said."""

from __future__ import annotations

import re
import shlex
import subprocess
from pathlib import Path


class BuildError(Exception):
    pass


def run(args: list[str | Path], cwd: Path | None = None, env: dict[str, str] | None = None) -> str:
    """Runs a command and returns what it printed (stdout then stderr); raises BuildError if it fails."""
    words = [str(a) for a in args]
    result = subprocess.run(words, cwd=cwd, env=env, capture_output=True)
    said = (result.stdout + result.stderr).decode(errors="replace")
    if result.returncode != 0:
        tail = "\n".join(said.strip().splitlines()[-20:])
        raise BuildError(f"{shlex.join(words[:6])}{' ...' if len(words) > 6 else ''} failed:\n{tail}")
    return said


def magick_value(path: Path, fx: str) -> str:
    """Asks ImageMagick for one formatted value of a picture, e.g. '%w' or '%[fx:maxima.a]'."""
    return run(["convert", path, "-format", fx, "info:"]).strip()


def is_opaque(path: Path) -> bool:
    return magick_value(path, "%[opaque]").lower() == "true"


def words(line: str) -> list[str]:
    """A line of a recipe split like a shell line. A comment starts with '#' at the start of the line or
    after a space, so that a sharp (G#3) or a colour (#a0c0b0) inside a word survives."""
    return shlex.split(re.sub(r"(?:^|\s)#.*$", "", line))
