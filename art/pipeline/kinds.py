"""The kinds of manifest row. Each says which files it reads, which it writes, and how to make them."""

from __future__ import annotations

import json
import os
from dataclasses import replace
from pathlib import Path

from . import music, sound
from .context import Context
from .deps import povray_inputs, svg_inputs
from .grade import apply_grade, grade_file
from .manifest import ManifestError, Row
from .pictures import assert_not_blank, at3x, content_size, encoding, variants, write_variants
from .povray import Shot, render, render_mask, search_path
from .tools import BuildError, magick_value, run


PIPELINE = Path(__file__).resolve().parent


class Kind:
    heavy = False  # uses every core it is given (a render), so it runs alone
    code: tuple[str, ...] = ()  # the pipeline's own files that decide how the output is made

    def inputs(self, row: Row, ctx: Context) -> list[Path]:
        return [ctx.root / source(row)]

    def all_inputs(self, row: Row, ctx: Context) -> list[Path]:
        """What the output depends on: the row's sources and the code that turns them into it."""
        return self.inputs(row, ctx) + [PIPELINE / name for name in self.code]

    def outputs(self, row: Row, ctx: Context) -> list[Path]:
        return variants(row, ctx)

    def make(self, row: Row, ctx: Context) -> str:
        raise NotImplementedError


def source(row: Row) -> Path:
    if row.source is None:
        raise ManifestError(f"{row.where}: a {row.kind} row needs a source")
    return row.source


def scale(ctx: Context) -> int:
    """Full builds work at three times the content size, drafts at the content size."""
    return 1 if ctx.draft else 3


def names(text: str) -> tuple[str, ...]:
    return tuple(n for n in text.split(",") if n)


PICTURE_CODE = ("pictures.py", "grade.py")


class View(Kind):
    """A camera of a model: `background.jpg view room.pov camera=main [hide=grill,key] [size=480x320]`."""

    heavy = True
    code = ("povray.py", *PICTURE_CODE)

    def inputs(self, row, ctx):
        model = ctx.root / source(row)
        return povray_inputs(model, search_path(ctx, model)) + [grade_file(ctx)]

    def shot(self, row: Row, ctx: Context) -> Shot:
        w, h = (v * scale(ctx) for v in content_size(row))
        return Shot(row.option("camera"), w, h, hidden=names(row.option("hide", "")))

    def render_graded(self, row: Row, ctx: Context, shot: Shot) -> tuple[Path, float]:
        """Renders the whole frame and grades it; returns the graded picture and the render's seconds."""
        raw, graded = ctx.scratch(row.output, ".png"), ctx.scratch(row.output, ".graded.png")
        seconds = render(ctx, ctx.root / source(row), shot, raw)
        apply_grade(raw, graded, ctx)
        return graded, seconds

    def make(self, row, ctx):
        shot = self.shot(row, ctx)
        graded, seconds = self.render_graded(row, ctx, shot)
        write_variants(graded, row, ctx)
        return f"camera {shot.camera}, {shot.width}x{shot.height} in {seconds:.1f} s"


class Layer(View):
    """A part alone over transparency, from one of the model's cameras, cropped to what it covers:
    `grill.png layer room.pov camera=vent part=grill`. Its place in the frame is printed and kept
    in art/.work/boxes/ so that a layout can position it. `box=X,Y,W,H` (content units) cuts it to
    that box of the frame instead, which must hold all it covers: for a picture whose size the code
    reads, such as a sliding panel whose travel is a share of its width."""

    def make(self, row, ctx):
        s = scale(ctx)
        shot = replace(self.shot(row, ctx), layer=row.option("part"))
        # Graded whole, then cut, so that vignette and grain match the background it lies on.
        graded, seconds = self.render_graded(row, ctx, shot)
        seconds += self.cut_hidden(row, ctx, shot, graded)
        x, y, cw, ch = covered_box(graded, s)
        if "box" in row.options:
            x, y, cw, ch = given_box(row, (x, y, cw, ch), s)
        cropped = ctx.scratch(row.output, ".crop.png")
        run(["convert", graded, "-crop", f"{cw}x{ch}+{x}+{y}", "+repage", cropped])
        box = [x // s, y // s, cw // s, ch // s]
        write_variants(cropped, row, ctx, (box[2], box[3]))
        keep_box(row, ctx, box)
        return (f"part {shot.layer} at x {box[0]} y {box[1]}, {box[2]}x{box[3]} "
                f"(centre {box[0] + box[2] / 2:g},{box[1] + box[3] / 2:g}) in {seconds:.1f} s")

    def cut_hidden(self, row: Row, ctx: Context, shot: Shot, graded: Path) -> float:
        """Takes out of the layer whatever of its part the model's other things stand in front of, so that
        a layer drawn over its background never covers what is nearer the camera. The part is lit from the
        camera alone, among the other things (which shadow it where they hide it) and by itself, each time
        also unlit to take away what glows or is lit from within it; the share of the camera's light that
        gets through is how much of each pixel shows. Returns the seconds the renders took."""
        model, seconds = ctx.root / source(row), 0.0
        pictures = {}
        for alone in (False, True):
            for strength in (0, MASK_LIGHT):
                name = f"{'alone' if alone else 'among'}{strength:g}"
                pictures[name] = ctx.scratch(row.output, f".mask-{name}.png")
                seconds += render_mask(ctx, model, replace(shot, mask=strength, alone=alone), pictures[name])

        def flat(name: str) -> list[str | Path]:
            return ["(", pictures[name], "-background", "black", "-alpha", "remove", "-alpha", "off", ")"]

        def camera_light(where: str) -> list[str | Path]:
            # As one grey, a little over nothing so that a black surface stays defined.
            return ["(", *flat(f"{where}{MASK_LIGHT:g}"), *flat(f"{where}0"), "-compose", "MinusSrc", "-composite",
                    "-grayscale", "Average", "-evaluate", "add", "0.2%", ")"]

        shows = ctx.scratch(row.output, ".shows.png")
        run(["convert", *camera_light("among"), *camera_light("alone"), "-compose", "DivideSrc", "-composite",
             shows])
        run(["convert", graded, "(", "+clone", "-alpha", "extract", shows, "-compose", "Multiply", "-composite", ")",
             "-alpha", "off", "-compose", "CopyOpacity", "-composite", graded])
        return seconds


# The strength of the light a mask is lit by: low enough that nothing it lights is driven past white.
MASK_LIGHT = 1


def covered_box(picture: Path, step: int) -> tuple[int, int, int, int]:
    """The smallest box holding every visible pixel, widened to whole content units."""
    trim = run(["convert", picture, "-alpha", "extract", "-threshold", "1%", "-format", "%@", "info:"]).strip()
    size, x, y = trim.split("+")
    w, h = (int(v) for v in size.split("x"))
    x, y = int(x), int(y)
    if w <= 1 and h <= 1:
        raise BuildError(f"{picture.name}: the part covers no pixel from this camera")
    x0, y0 = x - x % step, y - y % step
    x1, y1 = -(-(x + w) // step) * step, -(-(y + h) // step) * step
    return x0, y0, x1 - x0, y1 - y0


def given_box(row: Row, covered: tuple[int, int, int, int], step: int) -> tuple[int, int, int, int]:
    """A layer's `box=` in the frame's pixels, refused when it would cut off some of what the part covers."""
    try:
        x, y, w, h = (int(v) * step for v in row.option("box").split(","))
    except ValueError:
        raise ManifestError(f"{row.where}: box must be X,Y,WIDTH,HEIGHT in whole units") from None
    fw, fh = (v * step for v in content_size(row))
    if x < 0 or y < 0 or x + w > fw or y + h > fh:
        raise ManifestError(f"{row.where}: box={row.option('box')} reaches out of the frame")
    cx, cy, cw, ch = covered
    if cx < x or cy < y or cx + cw > x + w or cy + ch > y + h:
        raise BuildError(f"{row.where}: the part covers {cx // step},{cy // step},{cw // step},{ch // step}, "
                         f"which box={row.option('box')} does not hold")
    return x, y, w, h


def keep_box(row: Row, ctx: Context, box: list[int]) -> None:
    folder = ctx.work / ("boxes-draft" if ctx.draft else "boxes")
    folder.mkdir(parents=True, exist_ok=True)
    (folder / (str(row.output).replace("/", "__") + ".json")).write_text(
        json.dumps({"picture": str(row.output), "x": box[0], "y": box[1], "width": box[2], "height": box[3]}) + "\n")


class Svg(Kind):
    """Flat art: `page.png svg page.svg [id=ELEMENT] [size=480x320] [grade=yes]`."""

    code = ("deps.py", *PICTURE_CODE)

    def inputs(self, row, ctx):
        found = svg_inputs(ctx.root / source(row), row.options.get("id"))
        return found + ([grade_file(ctx)] if row.option("grade", "no") == "yes" else [])

    def make(self, row, ctx):
        w, h = (v * scale(ctx) for v in content_size(row))
        raw = ctx.scratch(row.output, ".png")
        rasterise(ctx.root / source(row), raw, w, h, row.options.get("id"))
        if row.option("grade", "no") == "yes":
            graded = ctx.scratch(row.output, ".graded.png")
            apply_grade(raw, graded, ctx)
            raw = graded
        write_variants(raw, row, ctx)
        return f"{w}x{h}"


def rasterise(svg: Path, output: Path, width: int, height: int, element: str | None) -> None:
    args = ["rsvg-convert", "-w", str(width), "-h", str(height), "-o", output]
    if element:
        args += ["-i", element]
    run([*args, svg])
    assert_not_blank(output)


class Icon(Kind):
    """The program's icon, square flat art rendered straight at each size a desktop asks for, so that the
    small ones stay sharp: `brimvale.png icon icon.svg sizes=16,32,48` makes 16x16/brimvale.png and so on
    beside the row's folder. Icons have no @2x or @3x: each size is its own file."""

    code = ("deps.py", "pictures.py")

    def sizes(self, row: Row) -> list[int]:
        try:
            return [int(v) for v in row.option("sizes").split(",")]
        except ValueError:
            raise ManifestError(f"{row.where}: sizes must be whole numbers, such as 16,32,48") from None

    def inputs(self, row, ctx):
        return svg_inputs(ctx.root / source(row))

    def outputs(self, row, ctx):
        return [ctx.place(row.output.parent / f"{n}x{n}" / row.output.name) for n in self.sizes(row)]

    def make(self, row, ctx):
        for n, target in zip(self.sizes(row), self.outputs(row, ctx)):
            target.parent.mkdir(parents=True, exist_ok=True)
            raw = ctx.scratch(row.output, f".{n}.png")
            rasterise(ctx.root / source(row), raw, n, n, None)
            run(["convert", raw, *encoding(target), target])
        return ", ".join(f"{n}x{n}" for n in self.sizes(row))


class Texture(Kind):
    """A picture for a model's image map, made once at one size and kept out of data/:
    `art/.work/textures/plaster.png texture kit/textures/plaster.svg size=1024x1024`."""

    code = ("deps.py", "pictures.py")

    def inputs(self, row, ctx):
        return svg_inputs(ctx.root / source(row))

    def outputs(self, row, ctx):
        return [ctx.root / row.output]

    def make(self, row, ctx):
        w, h = content_size(row, "1024x1024")
        output = ctx.root / row.output
        output.parent.mkdir(parents=True, exist_ok=True)
        rasterise(ctx.root / source(row), output, w, h, None)
        return f"{w}x{h}"


def made_picture(path: Path, ctx: Context) -> Path:
    """The file to read for a picture that another row makes: its largest variant."""
    placed = ctx.place(path)
    return placed if ctx.draft or path.parts[:1] != ("data",) else at3x(placed)


class Magick(Kind):
    """ImageMagick on another made picture, named relative to the row's own folder, in content units:
    `ventBlur.jpg magick from=vent.jpg crop=200,80,120,80 blur=2 [grade=yes] [ops="..."]`. Steps that
    change the picture's shape name the size they give with `size=`."""

    code = PICTURE_CODE

    def picture(self, row: Row, ctx: Context) -> Path:
        # Lexically, so that "../" works before the row's own folder exists.
        return made_picture(Path(os.path.normpath(row.output.parent / row.option("from"))), ctx)

    def inputs(self, row, ctx):
        graded = row.option("grade", "no") == "yes"
        return [self.picture(row, ctx)] + ([grade_file(ctx)] if graded else [])

    def make(self, row, ctx):
        s = scale(ctx)
        picture = self.picture(row, ctx)
        steps: list[str] = []
        if "crop" in row.options:
            x, y, w, h = (int(v) * s for v in row.options["crop"].split(","))
            steps += ["-crop", f"{w}x{h}+{x}+{y}", "+repage"]
            size = (w // s, h // s)
        else:
            pw, ph = (int(v) for v in magick_value(picture, "%w %h").split())
            size = (pw // s, ph // s)
        if "blur" in row.options:
            steps += ["-blur", f"0x{float(row.options['blur']) * s:g}"]
        steps += row.options.get("ops", "").split()
        if "size" in row.options:
            size = content_size(row)
        result = ctx.scratch(row.output, ".png")
        run(["convert", picture, *steps, result])
        if row.option("grade", "no") == "yes":
            apply_grade(result, result, ctx)
        write_variants(result, row, ctx, size)
        return f"{size[0]}x{size[1]} from {picture.name}"


class Sheet(Kind):
    """Frames side by side, for sprites and image sheets: `icons.png sheet frames="a.png b.png" [columns=4]`.
    Frames are named relative to the sheet's own folder and all have the size of the first."""

    code = PICTURE_CODE

    def frames(self, row: Row) -> list[Path]:
        listed = row.option("frames").split()
        if not listed:
            raise ManifestError(f"{row.where}: a sheet needs frames")
        return [row.output.parent / f for f in listed]

    def inputs(self, row, ctx):
        return [made_picture(f, ctx) for f in self.frames(row)]

    def make(self, row, ctx):
        s = scale(ctx)
        frames = self.inputs(row, ctx)
        columns = int(row.option("columns", str(len(frames))))
        fw, fh = (int(v) for v in magick_value(frames[0], "%w %h").split())
        rows = -(-len(frames) // columns)
        sheet = ctx.scratch(row.output, ".png")
        run(["montage", *frames, "-tile", f"{columns}x{rows}", "-geometry", f"{fw}x{fh}!+0+0",
             "-background", "none", sheet])
        write_variants(sheet, row, ctx, (fw * columns // s, fh * rows // s))
        return f"{len(frames)} frames of {fw // s}x{fh // s}, {columns} a row"


class Pixels(Kind):
    """Pixel art painted by a Python program: `overview/background.png pixels paint.py picture=overview
    [size=480x360]`. The program is run as `python3 SOURCE PICTURE OUTPUT WIDTH HEIGHT` and paints the
    named picture at that size in pixels; every Python file beside it counts as a source."""

    code = PICTURE_CODE

    def inputs(self, row, ctx):
        program = ctx.root / source(row)
        return sorted(program.parent.glob("*.py"))

    def make(self, row, ctx):
        w, h = (v * scale(ctx) for v in content_size(row))
        raw = ctx.scratch(row.output, ".png")
        run(["python3", ctx.root / source(row), row.option("picture"), raw, str(w), str(h)])
        assert_not_blank(raw)
        write_variants(raw, row, ctx, scaling="Point")
        return f"{row.option('picture')}, {w}x{h}"


class Sound(Kind):
    """An effect or a spoken line from a recipe: `doorLocked.ogg sound doorLocked.sound`."""

    code = ("sound.py",)

    def outputs(self, row, ctx):
        return [ctx.place(row.output)]

    def make(self, row, ctx):
        return sound.make(ctx.root / source(row), ctx.place(row.output), ctx)


class Music(Kind):
    """A track from a text score: `song-menu.ogg music menu.score`."""

    code = ("music.py", "midi.py", "sound.py")

    def outputs(self, row, ctx):
        return [ctx.place(row.output)]

    def make(self, row, ctx):
        return music.make(ctx.root / source(row), ctx.place(row.output), ctx)


KINDS: dict[str, Kind] = {
    "view": View(), "layer": Layer(), "svg": Svg(), "icon": Icon(), "texture": Texture(),
    "magick": Magick(), "sheet": Sheet(), "pixels": Pixels(), "sound": Sound(), "music": Music(),
}


def kind_of(row: Row) -> Kind:
    if row.kind not in KINDS:
        raise ManifestError(f"{row.where}: unknown kind {row.kind!r}; known: {', '.join(KINDS)}")
    return KINDS[row.kind]
