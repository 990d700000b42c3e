"""Where a build reads and writes, and how hard it works."""

from __future__ import annotations

from dataclasses import dataclass
from pathlib import Path


@dataclass(frozen=True)
class Context:
    root: Path  # the repository
    draft: bool  # small, fast renders into the draft folder
    jobs: int  # cores to use at most

    @property
    def work(self) -> Path:
        """Intermediate files and drafts; git-ignored, safe to delete."""
        return self.root / "art" / ".work"

    @property
    def kit(self) -> Path:
        return self.root / "art" / "kit"

    def place(self, path: Path) -> Path:
        """The absolute file for a made path. Drafts of data/ files go to the draft folder instead,
        so that a draft can never be committed by mistake."""
        if self.draft and path.parts[:1] == ("data",):
            return self.work / "draft" / path
        return self.root / path

    def scratch(self, row_output: Path, suffix: str) -> Path:
        """A private intermediate file for one row."""
        name = str(row_output).replace("/", "__")
        folder = self.work / ("scratch-draft" if self.draft else "scratch")
        folder.mkdir(parents=True, exist_ok=True)
        return folder / f"{name}{suffix}"
