"""Writing a finished picture: its content size and the @2x and @3x variants, JPEG or PNG, never blank."""

from __future__ import annotations

from pathlib import Path

from .context import Context
from .manifest import ManifestError, Row
from .tools import BuildError, is_opaque, magick_value, run

JPEG = ["-strip", "-quality", "85", "-sampling-factor", "4:2:0", "-interlace", "none"]
# Without the date chunks an unchanged picture comes out byte for byte the same, so git sees no change.
# Rows are left unfiltered (ImageMagick 6 writes filter type None for compression-filter=1): the files are
# a quarter larger over the game, but the game decodes them in two thirds of the time, and it decodes a
# room's pictures while the player waits for the room.
PNG = ["-strip", "-depth", "8", "-define", "png:exclude-chunks=date,time", "-define", "png:compression-level=9",
       "-define", "png:compression-filter=1"]


def content_size(row: Row, default: str = "480x320") -> tuple[int, int]:
    text = row.option("size", default)
    try:
        w, h = (int(v) for v in text.split("x"))
    except ValueError:
        raise ManifestError(f"{row.where}: size must be WIDTHxHEIGHT, not {text!r}") from None
    return w, h


def at2x(path: Path) -> Path:
    return path.with_name(f"{path.stem}@2x{path.suffix}")


def at3x(path: Path) -> Path:
    return path.with_name(f"{path.stem}@3x{path.suffix}")


def variants(row: Row, ctx: Context) -> list[Path]:
    """The files a picture row makes: the content size, and in a full build its @2x and @3x. A window of two
    pixels a unit draws the @2x as it is, where scaling the @3x down took most of the time of a room's first
    frame."""
    base = ctx.place(row.output)
    return [base] if ctx.draft else [base, at2x(base), at3x(base)]


def encoding(path: Path) -> list[str]:
    if path.suffix == ".jpg":
        return JPEG
    if path.suffix == ".png":
        return PNG
    raise ManifestError(f"{path}: a picture is .jpg, or .png where it needs transparency")


def write_variants(full: Path, row: Row, ctx: Context, size: tuple[int, int] | None = None,
                   scaling: str = "Lanczos") -> None:
    """Scales a finished full-resolution picture (three times its content size, or the content size in a
    draft) to each variant, each in one step from the full picture so that no detail is lost twice.
    Pixel art scales with "Point", so that its pixels stay square and sharp."""
    w, h = size or content_size(row)
    sizes = [(w, h)] if ctx.draft else [(w, h), (2 * w, 2 * h), (3 * w, 3 * h)]
    for target, (tw, th) in zip(variants(row, ctx), sizes):
        target.parent.mkdir(parents=True, exist_ok=True)
        background = ["-background", "black", "-flatten"] if target.suffix == ".jpg" else []
        run(["convert", full, "-filter", scaling, "-resize", f"{tw}x{th}!", *background,
             *encoding(target), target])
        assert_not_blank(target)


def assert_not_blank(path: Path) -> None:
    """A tool that silently drew nothing (a missing id, a reference it refused) leaves a picture that is
    all transparent or one flat colour. Fail loudly rather than commit it."""
    if not is_opaque(path):
        if float(magick_value(path, "%[fx:maxima.a]")) < 0.02:
            raise BuildError(f"{path.name} came out all transparent")
        return  # a cut-out: its pixels are checked through its alpha
    spread = float(magick_value(path, "%[fx:standard_deviation]"))
    if spread < 0.004:
        raise BuildError(f"{path.name} came out one flat colour")
