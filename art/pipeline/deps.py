"""Finding every file a source reads, so that a change to any of them makes its outputs stale."""

from __future__ import annotations

import re
from pathlib import Path

from .tools import BuildError

POV_INCLUDE = re.compile(r'#include\s+"([^"]+)"')
# Image maps, bump maps and the like name their file as a quoted string.
POV_FILE = re.compile(r'"([^"]+\.(?:png|jpg|jpeg|tga|ppm|df3))"', re.I)


def find(name: str, search: list[Path]) -> Path | None:
    for folder in search:
        if (folder / name).exists():
            return folder / name
    return None


def povray_inputs(source: Path, search: list[Path]) -> list[Path]:
    """The model, every file it includes (recursively) and every picture they read. A picture that does
    not exist yet is listed by where it will be made (the last folder searched: the made textures)."""
    found: list[Path] = []
    pending = [source]
    while pending:
        path = pending.pop()
        if path in found:
            continue
        found.append(path)
        text = path.read_text(errors="replace")
        for name in POV_INCLUDE.findall(text):
            include = find(name, search)
            if include is None:
                raise BuildError(f"{path.name} includes {name}, which is in none of {', '.join(map(str, search))}")
            pending.append(include)
        for name in POV_FILE.findall(text):
            picture = find(name, search) or search[-1] / name
            if picture not in found:
                found.append(picture)
    return found


SVG_ID = re.compile(r'\bid="([^"]+)"')
SVG_LOCAL_REF = re.compile(r'(?:href="#|url\(#)([^")]+)')
SVG_FILE_REF = re.compile(r'href="(?!#|data:)([^"]+)"')


def svg_inputs(source: Path, export_id: str | None = None) -> list[Path]:
    """The SVG and the files it links. rsvg-convert draws nothing, silently, for a reference to a missing
    id or to a file outside the SVG's folder, so both are refused here with the name at fault."""
    text = source.read_text()
    ids = set(SVG_ID.findall(text))
    wanted = set(SVG_LOCAL_REF.findall(text)) | ({export_id} if export_id else set())
    missing = sorted(wanted - ids)
    if missing:
        raise BuildError(f"{source.name} refers to ids it does not define: {', '.join(missing)}")
    inputs = [source]
    for name in SVG_FILE_REF.findall(text):
        if ".." in Path(name).parts or name.startswith("/") or ":" in name:
            raise BuildError(f"{source.name} links {name}: rsvg-convert reads only files beside or below it")
        linked = source.parent / name
        if not linked.exists():
            raise BuildError(f"{source.name} links {name}, which does not exist")
        inputs.append(linked)
    return inputs
