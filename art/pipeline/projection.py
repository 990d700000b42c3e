"""Where a thing of a model lands in a picture: a 3D box through a POV-Ray camera to a 2D rectangle.

The camera is the kit's: POV-Ray's perspective camera with `up y` and `right` as wide as the picture's
shape (square pixels), turned by `look_at` with y as the sky, `angle` its horizontal field of view.
POV-Ray is left-handed (x right, y up, z into the picture); the cross products below follow from that.
"""

from __future__ import annotations

import math
from dataclasses import dataclass
from itertools import product

Vector = tuple[float, float, float]
NEAR = 1e-4  # metres in front of the camera; nearer points are clipped away


def sub(a: Vector, b: Vector) -> Vector:
    return a[0] - b[0], a[1] - b[1], a[2] - b[2]


def dot(a: Vector, b: Vector) -> float:
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a: Vector, b: Vector) -> Vector:
    return a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]


def unit(a: Vector) -> Vector:
    length = math.sqrt(dot(a, a))
    return a[0] / length, a[1] / length, a[2] / length


@dataclass(frozen=True)
class Camera:
    location: Vector
    look_at: Vector
    angle: float  # horizontal field of view, degrees
    sky: Vector = (0.0, 1.0, 0.0)

    def view(self, point: Vector) -> Vector:
        """The point in the camera's frame: (right, up, forward)."""
        forward = unit(sub(self.look_at, self.location))
        right = unit(cross(self.sky, forward))
        up = cross(forward, right)
        v = sub(point, self.location)
        return dot(v, right), dot(v, up), dot(v, forward)


def to_screen(viewed: Vector, camera: Camera, size: tuple[int, int]) -> tuple[float, float]:
    """A point in front of the camera to picture coordinates, y down. Pixels are square, so one focal
    length serves both axes."""
    width, height = size
    focal = (width / 2) / math.tan(math.radians(camera.angle) / 2)
    x, y, z = viewed
    return width / 2 + focal * x / z, height / 2 - focal * y / z


def corners(low: Vector, high: Vector) -> list[Vector]:
    return [(x, y, z) for x, y, z in product((low[0], high[0]), (low[1], high[1]), (low[2], high[2]))]


def edges(low: Vector, high: Vector) -> list[tuple[Vector, Vector]]:
    """The twelve edges: the pairs of corners that differ in one coordinate."""
    points = corners(low, high)
    return [(a, b) for i, a in enumerate(points) for b in points[i + 1:]
            if sum(p != q for p, q in zip(a, b)) == 1]


def visible_points(low: Vector, high: Vector, camera: Camera) -> list[Vector]:
    """The box's corners in front of the camera, and where its edges cross the near plane: enough to
    bound what can be seen of it even when it reaches behind the camera."""
    points = [v for v in (camera.view(c) for c in corners(low, high)) if v[2] > NEAR]
    for a, b in ((camera.view(a), camera.view(b)) for a, b in edges(low, high)):
        if (a[2] > NEAR) != (b[2] > NEAR):
            t = (NEAR - a[2]) / (b[2] - a[2])
            points.append((a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]), NEAR))
    return points


def project_box(camera: Camera, low: Vector, high: Vector,
                size: tuple[int, int] = (480, 320)) -> tuple[int, int, int, int] | None:
    """The rectangle (x, y, width, height) in picture units that the box covers, cut to the picture and
    widened to whole units; None if none of it is in view."""
    points = visible_points(low, high, camera)
    if not points:
        return None
    screen = [to_screen(p, camera, size) for p in points]
    x0 = max(0, math.floor(min(s[0] for s in screen)))
    y0 = max(0, math.floor(min(s[1] for s in screen)))
    x1 = min(size[0], math.ceil(max(s[0] for s in screen)))
    y1 = min(size[1], math.ceil(max(s[1] for s in screen)))
    if x1 <= x0 or y1 <= y0:
        return None
    return x0, y0, x1 - x0, y1 - y0
