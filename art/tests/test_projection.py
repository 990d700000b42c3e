"""The projection against POV-Ray itself: a glowing box is rendered through the kit's camera, and its
pixels must fill the rectangle that the model's own query and the projection predict."""

import tempfile
import unittest
from pathlib import Path

from pipeline.context import Context
from pipeline.povray import Shot, povray, query
from pipeline.projection import Camera, project_box
from pipeline.tools import run

ROOT = Path(__file__).resolve().parents[2]

MODEL = """#include "scene.inc"
Camera("test", {location}, {look_at}, {angle})
Part("target", box {{ {low}, {high} pigment {{ rgb 1 }} finish {{ emission 1 diffuse 0 }} }})
background {{ rgb 0 }}
Kit_Finish()
"""

# location, look_at, angle, box low, box high
CASES = {
    "straight on": ("<0, 1, -3>", "<0, 1, 0>", 60, "<-.4, .7, 0>", "<.5, 1.5, .3>"),
    "oblique, looking down": ("<1.2, 2.1, -1.5>", "<-.3, .6, 2>", 72, "<-1, 0, 1.5>", "<-.2, .9, 2.4>"),
    "cut by the picture's edge": ("<0, 1.5, -2>", "<.8, 1.2, 3>", 50, "<1.5, 0, 1>", "<3.5, 2, 2>"),
}


def lit_rectangle(picture: Path) -> tuple[int, int, int, int]:
    """The bounding box of the pixels brighter than half."""
    box = run(["convert", picture, "-colorspace", "gray", "-threshold", "50%", "-format", "%@", "info:"]).strip()
    size, x, y = box.split("+")
    w, h = (int(v) for v in size.split("x"))
    return int(x), int(y), w, h


def edges(rect: tuple[int, int, int, int]) -> tuple[int, int, int, int]:
    x, y, w, h = rect
    return x, y, x + w, y + h


class ProjectionMatchesRender(unittest.TestCase):
    def test_box_lands_where_projected(self):
        ctx = Context(ROOT, draft=True, jobs=2)
        ctx.work.mkdir(parents=True, exist_ok=True)
        # Inside the repository: POV-Ray reads only below the folder the pipeline gives it as home.
        with tempfile.TemporaryDirectory(dir=ctx.work) as folder:
            for name, (location, look_at, angle, low, high) in CASES.items():
                with self.subTest(name):
                    model = Path(folder) / "model.pov"
                    model.write_text(MODEL.format(location=location, look_at=look_at, angle=angle, low=low, high=high))
                    picture = Path(folder) / "shot.png"
                    povray(ctx, model, Shot("test", 480, 320), picture, draft=True)
                    cameras, parts = query(ctx, model, "test")
                    predicted = project_box(cameras["test"], *parts["target"])
                    rendered = lit_rectangle(picture)
                    for p, r, what in zip(edges(predicted), edges(rendered), ("left", "top", "right", "bottom")):
                        self.assertLessEqual(abs(p - r), 1, f"{what}: projected {predicted}, rendered {rendered}")

    def test_behind_the_camera_is_not_in_view(self):
        camera = Camera((0, 1, 0), (0, 1, 5), 60)
        self.assertIsNone(project_box(camera, (-1, 0, -3), (1, 2, -1)))

    def test_box_around_the_camera_fills_the_picture(self):
        camera = Camera((0, 1, 0), (0, 1, 5), 60)
        self.assertEqual(project_box(camera, (-5, -5, -5), (5, 5, 5)), (0, 0, 480, 320))


if __name__ == "__main__":
    unittest.main()
