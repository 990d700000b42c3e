"""Deciding what is stale and making it, in parallel, in the order that rows depend on each other."""

from __future__ import annotations

import fnmatch
import hashlib
import threading
import time
from concurrent.futures import FIRST_COMPLETED, Future, ThreadPoolExecutor, wait
from dataclasses import dataclass, field
from pathlib import Path

from .context import Context
from .kinds import kind_of
from .manifest import ManifestError, Row
from .tools import BuildError


@dataclass
class Node:
    row: Row
    inputs: list[Path] = field(default_factory=list)
    needs: set[int] = field(default_factory=set)  # indexes of rows that make this row's inputs
    fault: str | None = None  # why its inputs could not even be listed


def plan(rows: list[Row], ctx: Context) -> list[Node]:
    """Links each row to the rows that make files it reads."""
    maker = {out: i for i, row in enumerate(rows) for out in kind_of(row).outputs(row, ctx)}
    nodes = []
    for row in rows:
        try:
            inputs = kind_of(row).all_inputs(row, ctx)
        except (BuildError, ManifestError, OSError) as fault:
            nodes.append(Node(row, fault=str(fault)))
            continue
        nodes.append(Node(row, inputs, {maker[p] for p in inputs if p in maker}))
    return nodes


def is_intermediate(path: Path, ctx: Context) -> bool:
    """Made files that are never committed (textures, drafts), so a fresh clone has to make them anew."""
    return ctx.work in path.parents


def sources(nodes: list[Node], i: int, ctx: Context) -> list[Path]:
    """The files whose times decide whether row i is stale. An intermediate input stands for the sources it
    is made from: remaking it (as a fresh clone must) does not by itself make what reads it stale."""
    maker = {p: j for j, n in enumerate(nodes) for p in kind_of(n.row).outputs(n.row, ctx) if j in nodes[i].needs}
    found = []
    for path in nodes[i].inputs:
        if path in maker and is_intermediate(path, ctx):
            found += sources(nodes, maker[path], ctx)
        else:
            found.append(path)
    return found


def matching(nodes: list[Node], pattern: str | None) -> set[int]:
    """The rows whose output matches the pattern (a glob, or any part of the path)."""
    if pattern is None:
        return set(range(len(nodes)))
    return {i for i, n in enumerate(nodes) if fnmatch.fnmatch(str(n.row.output), f"*{pattern}*")}


def with_needs(nodes: list[Node], chosen: set[int]) -> set[int]:
    """The chosen rows and every row they depend on."""
    chosen = set(chosen)
    pending = list(chosen)
    while pending:
        for need in nodes[pending.pop()].needs - chosen:
            chosen.add(need)
            pending.append(need)
    return chosen


def stamp_file(row: Row, ctx: Context) -> Path:
    folder = ctx.work / ("stamps-draft" if ctx.draft else "stamps")
    return folder / (str(row.output).replace("/", "__") + ".txt")


def stamp(row: Row) -> str:
    return hashlib.sha1(row.recipe().encode()).hexdigest()


def stale(row: Row, inputs: list[Path], ctx: Context) -> str | None:
    """Why the row must be made again, or None. A missing stamp (a fresh clone) trusts the files' times."""
    outputs = kind_of(row).outputs(row, ctx)
    if not all(p.exists() for p in outputs):
        return "missing"
    oldest = min(p.stat().st_mtime for p in outputs)
    for path in inputs:
        if not path.exists():
            raise BuildError(f"{row.where}: {path} does not exist and no row makes it")
        if path.stat().st_mtime > oldest:
            return f"{path.name} changed"
    stamped = stamp_file(row, ctx)
    if stamped.exists() and stamped.read_text().strip() != stamp(row):
        return "row changed"
    return None


class Cores:
    """Counts cores out to jobs. A heavy job waits for all of them; jobs are served in the order they ask,
    so that a waiting render is not starved by a stream of small ones."""

    def __init__(self, total: int):
        self.free = total
        self.queue: list[object] = []
        self.changed = threading.Condition()

    def take(self, count: int) -> None:
        ticket = object()
        with self.changed:
            self.queue.append(ticket)
            self.changed.wait_for(lambda: self.queue[0] is ticket and self.free >= count)
            self.queue.pop(0)
            self.free -= count
            self.changed.notify_all()

    def give(self, count: int) -> None:
        with self.changed:
            self.free += count
            self.changed.notify_all()


@dataclass
class Outcome:
    made: int = 0
    fresh: int = 0
    failed: list[str] = field(default_factory=list)


class Build:
    """One run: rows start as soon as every row they read from is done, as many at once as cores allow."""

    def __init__(self, rows: list[Row], ctx: Context, pattern: str | None, force: bool, say):
        self.ctx, self.say = ctx, say
        self.nodes = plan(rows, ctx)
        chosen = matching(self.nodes, pattern)
        self.todo = with_needs(self.nodes, chosen)  # what they read is brought up to date too
        self.forced = chosen if force else set()
        self.cores = Cores(ctx.jobs)
        self.done: set[int] = set()
        self.broken: set[int] = set()
        self.outcome = Outcome()

    def make(self, i: int) -> str | None:
        """Makes row i if it is stale; returns what to report, or None if it was up to date."""
        node = self.nodes[i]
        if node.fault:
            raise BuildError(node.fault)
        reason = "forced" if i in self.forced else stale(node.row, sources(self.nodes, i, self.ctx), self.ctx)
        if reason is None:
            return None
        kind = kind_of(node.row)
        weight = self.ctx.jobs if kind.heavy else 1
        self.cores.take(weight)
        try:
            note = kind.make(node.row, self.ctx)
        finally:
            self.cores.give(weight)
        stamp_file(node.row, self.ctx).parent.mkdir(parents=True, exist_ok=True)
        stamp_file(node.row, self.ctx).write_text(stamp(node.row) + "\n")
        return f"{note} [{reason}]"

    def fail(self, i: int, message: str) -> None:
        self.broken.add(i)
        self.outcome.failed.append(str(self.nodes[i].row.output))
        self.say(message)

    def ready(self) -> list[int]:
        """Rows whose inputs are all made; rows whose inputs failed are failed in turn."""
        found = []
        for i in sorted(self.todo):
            if self.nodes[i].needs & self.broken:
                self.todo.discard(i)
                self.fail(i, f"skipped {self.nodes[i].row.output}: what it reads failed")
            elif self.nodes[i].needs <= self.done:
                self.todo.discard(i)
                found.append(i)
        return found

    def finished(self, i: int, future: Future) -> None:
        row = self.nodes[i].row
        try:
            note = future.result()
        except Exception as failure:  # a failed row is reported; the others go on
            self.fail(i, f"FAILED {row.output} ({row.where}): {failure}")
            return
        self.done.add(i)
        if note is None:
            self.outcome.fresh += 1
        else:
            self.outcome.made += 1
            self.say(f"made {self.ctx.place(row.output).relative_to(self.ctx.root)}: {note}")

    def run(self) -> Outcome:
        running: dict[Future, int] = {}
        with ThreadPoolExecutor(max_workers=self.ctx.jobs) as pool:
            while True:
                for i in self.ready():
                    running[pool.submit(self.make, i)] = i
                if not running:
                    break
                finished, _ = wait(running, return_when=FIRST_COMPLETED)
                for future in finished:
                    self.finished(running.pop(future), future)
        for i in sorted(self.todo):  # only rows that wait on each other are left
            self.fail(i, f"FAILED {self.nodes[i].row.output}: it depends on itself through other rows")
        return self.outcome


def build(rows: list[Row], ctx: Context, pattern: str | None = None, force: bool = False,
          say=print) -> Outcome:
    return Build(rows, ctx, pattern, force, say).run()


def main_build(rows: list[Row], ctx: Context, pattern: str | None, force: bool) -> int:
    start = time.monotonic()
    outcome = build(rows, ctx, pattern, force)
    failed = f", {len(outcome.failed)} failed" if outcome.failed else ""
    mode = " (draft)" if ctx.draft else ""
    print(f"{outcome.made} made, {outcome.fresh} up to date{failed}{mode} in {time.monotonic() - start:.1f} s")
    return 1 if outcome.failed else 0
