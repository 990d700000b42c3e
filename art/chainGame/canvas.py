"""A small pixel canvas: RGBA pixels, a few shapes with seeded grain, and PNG out, in plain Python."""

from __future__ import annotations

import math
import random
import struct
import zlib
from pathlib import Path

Colour = tuple[int, int, int, int]


def rgb(r: int, g: int, b: int, a: int = 255) -> Colour:
    return (r, g, b, a)


def mix(a: Colour, b: Colour, t: float) -> Colour:
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))  # type: ignore[return-value]


class Canvas:
    def __init__(self, width: int, height: int, fill: Colour = (0, 0, 0, 0), seed: int = 1):
        self.width, self.height = width, height
        self.pixels: list[Colour] = [fill] * (width * height)
        self.random = random.Random(seed)

    def get(self, x: int, y: int) -> Colour:
        return self.pixels[y * self.width + x]

    def put(self, x: float, y: float, c: Colour) -> None:
        xi, yi = int(math.floor(x)), int(math.floor(y))
        if 0 <= xi < self.width and 0 <= yi < self.height:
            if c[3] >= 255:
                self.pixels[yi * self.width + xi] = c
            elif c[3] > 0:
                under = self.pixels[yi * self.width + xi]
                t = c[3] / 255
                alpha = max(under[3], c[3])
                self.pixels[yi * self.width + xi] = (round(under[0] + (c[0] - under[0]) * t),
                                                     round(under[1] + (c[1] - under[1]) * t),
                                                     round(under[2] + (c[2] - under[2]) * t), alpha)

    def grain(self, c: Colour, light: Colour, dark: Colour, chance: float = 0.18) -> Colour:
        """The colour, now and then one step lighter or darker: ground that is not flat."""
        roll = self.random.random()
        if roll < chance / 2:
            return light
        if roll < chance:
            return dark
        return c

    def fill(self, c: Colour, light: Colour | None = None, dark: Colour | None = None, chance: float = 0.18):
        for y in range(self.height):
            for x in range(self.width):
                self.put(x, y, self.grain(c, light, dark, chance) if light else c)

    def rect(self, x0: float, y0: float, w: float, h: float, c: Colour, light: Colour | None = None,
             dark: Colour | None = None, chance: float = 0.18) -> None:
        for y in range(int(round(y0)), int(round(y0 + h))):
            for x in range(int(round(x0)), int(round(x0 + w))):
                self.put(x, y, self.grain(c, light, dark, chance) if light else c)

    def disc(self, cx: float, cy: float, r: float, c: Colour, light: Colour | None = None,
             dark: Colour | None = None, chance: float = 0.18) -> None:
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.put(x, y, self.grain(c, light, dark, chance) if light else c)

    def ellipse(self, cx: float, cy: float, rx: float, ry: float, c: Colour) -> None:
        for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
                if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1:
                    self.put(x, y, c)

    def ring(self, cx: float, cy: float, r: float, c: Colour, thickness: float = 1) -> None:
        for y in range(int(cy - r) - 2, int(cy + r) + 3):
            for x in range(int(cx - r) - 2, int(cx + r) + 3):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if r - thickness < d <= r:
                    self.put(x, y, c)

    def line(self, points: list[tuple[float, float]], width: float, c: Colour, light: Colour | None = None,
             dark: Colour | None = None) -> None:
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            steps = max(1, int(math.hypot(x1 - x0, y1 - y0) * 2))
            for i in range(steps + 1):
                t = i / steps
                self.disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width / 2, c, light, dark)

    def stamp(self, art: list[str], palette: dict[str, Colour], x0: int, y0: int, scale: int = 1) -> None:
        """A drawing in letters, one per pixel; '.' is left as it is."""
        for j, line in enumerate(art):
            for i, ch in enumerate(line):
                if ch in palette:
                    for dy in range(scale):
                        for dx in range(scale):
                            self.put(x0 + i * scale + dx, y0 + j * scale + dy, palette[ch])

    def outline(self, c: Colour) -> None:
        """A one-pixel edge of the colour around everything drawn on a transparent canvas."""
        edge = []
        for y in range(self.height):
            for x in range(self.width):
                if self.get(x, y)[3] > 0:
                    continue
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    nx, ny = x + dx, y + dy
                    if 0 <= nx < self.width and 0 <= ny < self.height and self.get(nx, ny)[3] > 128:
                        edge.append((x, y))
                        break
        for x, y in edge:
            self.put(x, y, c)

    def paste(self, other: "Canvas", x0: int, y0: int) -> None:
        for y in range(other.height):
            for x in range(other.width):
                c = other.get(x, y)
                if c[3]:
                    self.put(x0 + x, y0 + y, c)

    def scaled(self, factor: int) -> "Canvas":
        out = Canvas(self.width * factor, self.height * factor)
        for y in range(out.height):
            for x in range(out.width):
                out.pixels[y * out.width + x] = self.pixels[(y // factor) * self.width + x // factor]
        return out

    def write(self, path: Path, width: int, height: int) -> None:
        """The picture at width by height pixels, each of its own pixels a sharp block."""
        xs = [min(self.width - 1, x * self.width // width) for x in range(width)]
        rows = []
        for y in range(height):
            sy = min(self.height - 1, y * self.height // height)
            base = sy * self.width
            row = bytearray(b"\x00")
            for sx in xs:
                row.extend(bytes(self.pixels[base + sx]))
            rows.append(bytes(row))
        raw = b"".join(rows)

        def chunk(kind: bytes, data: bytes) -> bytes:
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                         chunk(b"IEND", b""))
