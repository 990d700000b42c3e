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
        nodes.append(Node(row, {maker[p] for p in inputs if p in maker}))
    return nodes


def selected(nodes: list[Node], pattern: str | None) -> set[int]:
    """The rows whose output matches the pattern, with every row they depend on."""
    if pattern is None:
        return set(range(len(nodes)))
    chosen = {i for i, n in enumerate(nodes) if fnmatch.fnmatch(str(n.row.output), f"*{pattern}*")}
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


def stale(row: Row, ctx: Context) -> str | None:
    """Why the row must be made again, or None. A missing stamp (a fresh clone) trusts the files' times."""
    kind = kind_of(row)
    outputs = kind.outputs(row, ctx)
    if not all(p.exists() for p in outputs):
        return "missing"
    oldest = min(p.stat().st_mtime for p in outputs)
    for path in kind.all_inputs(row, ctx):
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
        self.total, self.free = total, total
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


def build(rows: list[Row], ctx: Context, pattern: str | None = None, force: bool = False,
          say=print) -> Outcome:
    nodes = plan(rows, ctx)
    todo = selected(nodes, pattern)  # holds every row that a chosen row depends on
    forced = set(todo) if force else set()
    cores = Cores(ctx.jobs)
    outcome = Outcome()
    done: set[int] = set()
    broken: set[int] = set()
    running: dict[Future, int] = {}

    def job(i: int) -> str | None:
        row = nodes[i].row
        if nodes[i].fault:
            raise BuildError(nodes[i].fault)
        kind = kind_of(row)
        reason = "forced" if i in forced else stale(row, ctx)
        if reason is None:
            return None
        weight = ctx.jobs if kind.heavy else 1
        cores.take(weight)
        try:
            note = kind.make(row, ctx)
        finally:
            cores.give(weight)
        stamp_file(row, ctx).parent.mkdir(parents=True, exist_ok=True)
        stamp_file(row, ctx).write_text(stamp(row) + "\n")
        return note

    with ThreadPoolExecutor(max_workers=ctx.jobs) as pool:
        while todo or running:
            for i in sorted(todo):
                if nodes[i].needs & broken:
                    todo.discard(i)
                    broken.add(i)
                    outcome.failed.append(str(nodes[i].row.output))
                    say(f"skipped {nodes[i].row.output}: what it reads failed")
                elif nodes[i].needs <= done:
                    todo.discard(i)
                    running[pool.submit(job, i)] = i
            if not running:
                break
            finished, _ = wait(running, return_when=FIRST_COMPLETED)
            for future in finished:
                i = running.pop(future)
                output = nodes[i].row.output
                try:
                    note = future.result()
                except Exception as failure:  # a failed row is reported; the others go on
                    broken.add(i)
                    outcome.failed.append(str(output))
                    say(f"FAILED {output} ({nodes[i].row.where}): {failure}")
                    continue
                done.add(i)
                if note is None:
                    outcome.fresh += 1
                else:
                    outcome.made += 1
                    say(f"made {ctx.place(output).relative_to(ctx.root)}: {note}")
    return outcome


def main_build(rows: list[Row], ctx: Context, pattern: str | None, force: bool) -> int:
    start = time.monotonic()
    outcome = build(rows, ctx, pattern, force)
    failed = f", {len(outcome.failed)} failed" if outcome.failed else ""
    mode = " (draft)" if ctx.draft else ""
    print(f"{outcome.made} made, {outcome.fresh} up to date{failed}{mode} in {time.monotonic() - start:.1f} s")
    return 1 if outcome.failed else 0
