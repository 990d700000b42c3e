"""The common grade: one ImageMagick recipe, kept in art/kit/grade.txt, that every render passes through.

The recipe is ImageMagick arguments, a step per line. In braces, `w`, `h` and `s` stand for the picture's
width, height and its scale against the 480-unit content width, so that grain and vignette look the same at
every size: `-blur 0x{s*0.3}`. A picture with transparency is graded on its colour alone and keeps its
alpha untouched.
"""

from __future__ import annotations

import ast
import operator
import re
import shlex
from pathlib import Path

from .context import Context
from .tools import is_opaque, magick_value, run


def grade_file(ctx: Context) -> Path:
    return ctx.kit / "grade.txt"


OPERATORS = {ast.Add: operator.add, ast.Sub: operator.sub, ast.Mult: operator.mul, ast.Div: operator.truediv}


def arithmetic(text: str, names: dict[str, float]) -> float:
    """Evaluates + - * / over numbers and the given names; nothing else is allowed."""
    def value(node: ast.AST) -> float:
        if isinstance(node, ast.Constant) and isinstance(node.value, (int, float)):
            return node.value
        if isinstance(node, ast.Name) and node.id in names:
            return names[node.id]
        if isinstance(node, ast.BinOp) and type(node.op) in OPERATORS:
            return OPERATORS[type(node.op)](value(node.left), value(node.right))
        raise ValueError(f"not allowed in the grade: {text!r}")
    return value(ast.parse(text, mode="eval").body)


def grade_arguments(ctx: Context, width: int, height: int) -> list[str]:
    words = []
    for line in grade_file(ctx).read_text().splitlines():
        if not line.lstrip().startswith("#"):  # only whole lines: '#' also starts a colour
            words += shlex.split(line)
    names = {"w": width, "h": height, "s": width / 480}
    fill = lambda m: f"{arithmetic(m[1], names):.3f}".rstrip("0").rstrip(".")  # noqa: E731
    return [re.sub(r"\{([^}]+)\}", fill, w) for w in words]


def apply_grade(source: Path, target: Path, ctx: Context) -> None:
    width, height = (int(v) for v in magick_value(source, "%w %h").split())
    steps = grade_arguments(ctx, width, height)
    if is_opaque(source):
        run(["convert", source, "-alpha", "off", *steps, target])
        return
    run(["convert", source, "(", "+clone", "-alpha", "extract", "-write", "mpr:alpha", "+delete", ")",
         "-alpha", "off", *steps, "mpr:alpha", "-compose", "CopyOpacity", "-composite", target])
