"""Rendering a POV-Ray model: a camera's view, a part alone as a layer, and asking the model for its
cameras and the boxes of its parts.

A room names what it shows through the kit's macros (kit/scene.inc): `Camera("main", ...)` for each view,
`Part("grill", ...)` for each thing a layout needs to know about, `Scenery(...)` for the rest. The pipeline
chooses among them by writing a small wrapper scene that declares which camera, layer and hidden parts it
wants, then includes the room.
"""

from __future__ import annotations

import os
import re
import time
from dataclasses import dataclass, replace
from pathlib import Path

from .context import Context
from .projection import Camera
from .tools import BuildError, run


@dataclass(frozen=True)
class Shot:
    camera: str
    width: int
    height: int
    layer: str = ""  # render only this part, over transparency
    hidden: tuple[str, ...] = ()  # parts left out altogether
    query: bool = False  # print cameras and part boxes instead of rendering
    mask: float = -1  # for a layer's mask: the strength of the one light, at the camera, on the part
    alone: bool = False  # for a layer's mask: nothing but the part, so nothing casts a shadow on it


def search_path(ctx: Context, source: Path) -> list[Path]:
    """Where includes and image maps are looked up: the model's own folder, the kit, the made textures."""
    return [source.parent, ctx.kit, ctx.work / "textures"]


def pov_string(text: str) -> str:
    if '"' in text or "\\" in text:
        raise BuildError(f"a name handed to POV-Ray cannot hold quotes: {text!r}")
    return f'"{text}"'


def wrapper(source: Path, shot: Shot, draft: bool, load_radiosity: bool) -> str:
    hidden = "," + ",".join(shot.hidden) + ","  # commas at both ends let the kit match whole names
    return "\n".join([
        f"#declare Radiosity_Load = {int(load_radiosity)};",
        f"#declare Camera_Name = {pov_string(shot.camera)};",
        f"#declare Layer_Name = {pov_string(shot.layer)};",
        f"#declare Hidden_Names = {pov_string(hidden)};",
        f"#declare Draft = {int(draft)};",
        f"#declare Query = {int(shot.query)};",
        f"#declare Layer_Mask = {shot.mask:g};",
        f"#declare Mask_Alone = {int(shot.alone)};",
        f"#include {pov_string(source.name)}",
        "",
    ])


def povray(ctx: Context, source: Path, shot: Shot, output: Path, draft: bool, radiosity: str = "") -> str:
    """Renders one shot of a model to a 16-bit PNG and returns what POV-Ray printed. `radiosity` is
    "save" or "load" for the two passes of a full render (see render), or "" for a single pass."""
    folder = output.parent
    folder.mkdir(parents=True, exist_ok=True)
    scene = output.with_suffix(".pov")
    scene.write_text(wrapper(source, shot, draft, radiosity == "load"))
    # Edges only: the textures' fine noise would otherwise send every pixel to supersampling.
    smooth = not (draft or shot.query or radiosity == "save")
    quality = ["+A0.3", "+AM1", "+R1", "+J0.5"] if smooth else ["-A"]
    args = ["povray", f"+I{scene.name}", f"+O{output.name}", f"+W{shot.width}", f"+H{shot.height}",
            "-D", "-V", "+FN16", "+Q9", f"+WT{ctx.jobs}", *quality, *[f"+L{p}" for p in search_path(ctx, source)]]
    if radiosity:
        args += [f"Radiosity_File_Name={output.with_suffix('.rad').name}", "+RFO" if radiosity == "save" else "+RFI"]
    if shot.layer:
        args.append("+UA")
    if shot.query:
        args.append("-F")
    # POV-Ray reads only below the home folder and in the current one (its system config): point its home
    # at the repository and run it where it writes.
    env = {**os.environ, "HOME": str(ctx.root)}
    try:
        return run(args, folder, env)
    except BuildError as failure:
        # POV-Ray prints its banner and options first; only the lines about the fault are worth showing.
        lines = str(failure).splitlines()
        first = next((i for i, line in enumerate(lines) if "Error" in line), max(0, len(lines) - 6))
        raise BuildError(f"{source.name}: " + " ".join(line.strip() for line in lines[first:first + 5])) from None


def render_mask(ctx: Context, source: Path, shot: Shot, output: Path) -> float:
    """Renders one of a layer's masks and returns the seconds it took: a single pass, with no indirect
    light, since only the light from the camera counts."""
    start = time.monotonic()
    povray(ctx, source, shot, output, draft=ctx.draft)
    return time.monotonic() - start


def render(ctx: Context, source: Path, shot: Shot, output: Path) -> float:
    """Renders and returns the seconds it took. A full render first gathers its indirect light at a third
    of the size and saves it, then renders at full size looking that light up: indirect light changes
    slowly across a surface, so the small pass loses nothing that shows, and costs a ninth."""
    start = time.monotonic()
    if ctx.draft:
        povray(ctx, source, shot, output, draft=True)
    else:
        small = replace(shot, width=shot.width // 3, height=shot.height // 3)
        povray(ctx, source, small, output, draft=False, radiosity="save")
        povray(ctx, source, shot, output, draft=False, radiosity="load")
    return time.monotonic() - start


# What the kit prints in query mode: one short line per fact, since POV-Ray wraps long ones.
FACT = re.compile(r"^@(camera|part) (\S+) (location|look_at|angle|min|max) (\S+)\s*$", re.M)


def vector(text: str) -> tuple[float, float, float]:
    x, y, z = (float(v) for v in text.split(","))
    return x, y, z


def query(ctx: Context, source: Path, camera: str = "") -> tuple[dict, dict]:
    """Asks the model for its cameras {name: Camera} and the bounding boxes of its parts
    {name: (min, max)}, as POV-Ray itself computes them from the model."""
    output = ctx.work / "query" / f"{source.parent.name}-{source.stem}.png"
    said = povray(ctx, source, Shot(camera, 3, 2, query=True), output, draft=True)
    facts: dict[tuple[str, str], dict[str, str]] = {}
    for kind, name, key, value in FACT.findall(said):
        facts.setdefault((kind, name), {})[key] = value
    cameras = {name: Camera(vector(f["location"]), vector(f["look_at"]), float(f["angle"]))
               for (kind, name), f in facts.items() if kind == "camera"}
    parts = {name: (vector(f["min"]), vector(f["max"])) for (kind, name), f in facts.items() if kind == "part"}
    return cameras, parts
