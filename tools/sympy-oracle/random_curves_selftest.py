#!/usr/bin/env python3
"""The curve check must see a drawing spoiled one way at a time.

A stand-in probe runs the real one and alters what `plane-function
--points` prints in one way: every arrowhead dropped, only every 12th
vertex kept, a dot on an open circle, a vertex on the window's side moved by
1% of the height, a dot or an open circle added on the curve, a piece cut
short, an end slid along the top or bottom edge by 1% of the width. The
cases are a few written out, whose drawings must pass the check as the real
probe draws them, and the first few of each family of random_curves.py's
sample, of which those whose real drawing passes are used. Of the altered
drawings where an alteration applies, nearly all must fail the check with
the failure that names what was done.

Usage: random_curves_selftest.py PROBE
(and, as the stand-in itself: random_curves_selftest.py --stand-in KIND PROBE ARGS...)
"""

import math
import multiprocessing
import os
import stat
import subprocess
import sys
import tempfile
from fractions import Fraction

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

# Each alteration, and the failures of the check that must see it.
SEEN_BY = {
    "drop-arrows": {"no-arrow"},
    "thin": {"chord"},
    "dot-on-open": {"double-mark", "wrong-mark"},
    "move-side": {"edge-height"},
    # a mark added on the curve where f already has one is a second mark
    "add-dot": {"wrong-mark", "double-mark"},
    "add-open": {"wrong-mark", "double-mark"},
    "cut-short": {"cut-short"},
    "slide-end": {"edge-height"},
}
KINDS = list(SEEN_BY)
# Each kind must apply to at least this many drawings that pass unaltered,
# and this share of them must fail once altered.
AT_LEAST = 8
CATCH_RATE = 0.95
# Cases of each family of the check's sample.
PER_FAMILY = 5
# The plane is 5760 twips each way (random_curves.PLOT_TWIPS; the stand-in
# leaves mpmath unloaded, to start quickly). Thinning counts where a vertex
# it drops stands this far from the stroke that replaces it: twice what the
# check lets a stroke stand off the curve, so that the curve is off it too.
PLOT_TWIPS = 5760.0
THIN_TWIPS = 30.0


def parse_points(line):
    return [tuple(map(float, p.split(","))) for p in line.split()[1:]]


def piece_line(points):
    return "piece " + " ".join("%r,%r" % p for p in points)


def off_stroke(p, a, b, tx, ty):
    """Twips from p to the stroke from a to b."""
    px, py = (p[0] - a[0]) * tx, (p[1] - a[1]) * ty
    bx, by = (b[0] - a[0]) * tx, (b[1] - a[1]) * ty
    length = bx * bx + by * by
    t = 0.0 if length == 0 else max(0.0, min(1.0, (px * bx + py * by) / length))
    return math.hypot(px - t * bx, py - t * by)


def alter(kind, lines, window):
    """The lines with one alteration of `kind`, and whether it applied."""
    xmin, xmax, ymin, ymax = window
    w, h = xmax - xmin, ymax - ymin
    tx, ty = PLOT_TWIPS / w, PLOT_TWIPS / h
    out = list(lines)
    pieces = [i for i, line in enumerate(out) if line.startswith("piece ")]
    longest = max(pieces, key=lambda i: len(out[i].split()), default=None)

    def on_side(p):
        return abs(p[0] - xmin) <= 1e-9 * w or abs(p[0] - xmax) <= 1e-9 * w

    def on_level_edge(p):
        return abs(p[1] - ymin) <= 1e-7 * h or abs(p[1] - ymax) <= 1e-7 * h

    if kind == "drop-arrows":
        kept = [line for line in out if not line.startswith("arrow ")]
        return kept, len(kept) < len(out)
    if kind == "thin":
        applied = False
        for i in pieces:
            pts = parse_points(out[i])
            if len(pts) > 24:
                kept = pts[::12] + ([pts[-1]] if (len(pts) - 1) % 12 else [])
                out[i] = piece_line(kept)
                applied = applied or any(off_stroke(p, pts[k - k % 12], pts[min(k - k % 12 + 12, len(pts) - 1)],
                                                    tx, ty) > THIN_TWIPS for k, p in enumerate(pts))
        return out, applied
    if kind == "dot-on-open":
        for line in out:
            if line.startswith(("open ", "hole ")):
                return out + ["dot " + " ".join(line.split()[1:3])], True
        return out, False
    if kind in ("add-dot", "add-open"):
        if longest is None:
            return out, False
        pts = parse_points(out[longest])
        if len(pts) < 5:
            return out, False
        p = pts[len(pts) // 2]
        return out + ["%s %r %r" % ("dot" if kind == "add-dot" else "open", *p)], True
    if kind == "cut-short":
        if longest is None:
            return out, False
        pts = parse_points(out[longest])
        if len(pts) < 9:
            return out, False
        kept = pts[:len(pts) * 2 // 3]
        out[longest] = piece_line(kept)
        # Its arrowhead at the end cut off goes with it.
        j = longest + 1
        while j < len(out) and out[j].startswith("arrow "):
            tip = tuple(map(float, out[j].split()[1:3]))
            if abs(tip[0] - pts[-1][0]) + abs(tip[1] - pts[-1][1]) < abs(tip[0] - pts[0][0]) + abs(tip[1] - pts[0][1]):
                del out[j]
            else:
                j += 1
        return out, True
    for i in pieces:
        pts = parse_points(out[i])
        if len(pts) < 2:
            continue
        for end, inner in ((0, 1), (len(pts) - 1, len(pts) - 2)):
            x, y = pts[end]
            if kind == "move-side" and on_side(pts[end]) and not on_level_edge(pts[end]):
                dy = 0.01 * h if y + 0.01 * h < ymax else -0.01 * h
                pts[end] = (x, y + dy)
                out[i] = piece_line(pts)
                return out, True
            if kind == "slide-end" and on_level_edge(pts[end]) and not on_side(pts[end]):
                dx = 0.01 * w * (1 if x >= pts[inner][0] else -1)
                if not xmin < x + dx < xmax:
                    dx = -dx
                pts[end] = (x + dx, y)
                out[i] = piece_line(pts)
                # its arrowhead slides with it
                j = i + 1
                while j < len(out) and out[j].startswith("arrow "):
                    tx_, ty_ = map(float, out[j].split()[1:3])
                    if abs(tx_ - x) < 0.05 * w and abs(ty_ - y) < 0.05 * h:
                        out[j] = "arrow %r %r" % (tx_ + dx, ty_)
                    j += 1
                return out, True
    return out, False


def window_of(args):
    at = args.index("--window") if "--window" in args else -1
    return tuple(int(v) for v in args[at + 1:at + 5]) if at >= 0 else (-10, 10, -10, 10)


def stand_in(kind, probe, args):
    done = subprocess.run([probe] + args, capture_output=True, text=True)
    sys.stderr.write(done.stderr)
    lines = done.stdout.splitlines()
    if "--points" in args and args[0] == "plane-function":
        lines, _ = alter(kind, lines, window_of(args))
    sys.stdout.write("".join(line + "\n" for line in lines))
    return done.returncode


def written_cases(rc):
    """Drawings the check must pass as the probe draws them."""
    X, C, fn, div, add, sub, mul, powq, lin = rc.X, rc.C, rc.fn, rc.div, rc.add, rc.sub, rc.mul, rc.powq, rc.lin
    default = (-10, 10, -10, 10)

    def case(node, window, specials, units=1):
        return {"family": "written", "index": 0, "window_name": "written", "window": window, "node": node,
                "text": node.text(), "specials": specials, "units": units}

    def floor_steps(scale):
        return rc.linear_floor_steps(Fraction(scale), Fraction(0), default, "right")

    return [
        case(sub(div(powq(X, 3), C(10)), X), default, []),
        case(sub(div(powq(X, 2), C(4)), C(3)), default, []),
        case(fn("sin", X), (-10, 10, -2, 2), [], 3),
        case(fn("cos", div(powq(X, 2), C(4))), (-10, 10, -2, 2), [], 3),
        case(div(C(1), lin(1)), default, [rc.Special(1, "undef")]),
        case(fn("ln", lin(-11)), default, [rc.Special(-11, "undef")]),
        case(fn("floor", div(X, C(2))), default, floor_steps(2)),
        case(add(div(fn("abs", lin(1)), lin(1)), div(X, C(4))), default, [rc.Special(1, "undef")]),
        case(add(fn("floor", X), div(X, C(4))), default, floor_steps(1)),
        case(div(lin(2), mul(lin(2), lin(-3))), default, [rc.Special(2, "undef"), rc.Special(-3, "undef")]),
    ]


def real_lines(probe, c):
    args = [probe, "plane-function", c["text"], "-", "--window", *map(str, c["window"])]
    if c["units"] != 1:
        args += ["--units", str(c["units"]), "1"]
    args.append("--points")
    return subprocess.run(args, capture_output=True, text=True).stdout.splitlines()


def try_case(task):
    """A written case, or (family, index, window name) of the sample ->
    (description, whether written, failures unaltered, {kind: None where
    the alteration does not apply, else the failure kinds of the altered
    drawing})."""
    import random_curves as rc
    probe, stand_ins, c = task
    written = isinstance(c, dict)
    if not written:
        c = rc.make_case(*c)
    unaltered = rc.check_case(probe, c)
    seen = {}
    if not unaltered:
        lines = real_lines(probe, c)
        for kind in KINDS:
            if alter(kind, lines, c["window"])[1]:
                seen[kind] = sorted(set(k for k, _ in rc.check_case(stand_ins[kind], c)))
            else:
                seen[kind] = None
    return rc.describe(c), written, unaltered, seen


def main():
    if len(sys.argv) >= 4 and sys.argv[1] == "--stand-in":
        return stand_in(sys.argv[2], sys.argv[3], sys.argv[4:])
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    import random_curves as rc
    probe = os.path.abspath(sys.argv[1])
    os.environ["QT_QPA_PLATFORM"] = "offscreen"
    ok = True
    with tempfile.TemporaryDirectory() as tmp:
        stand_ins = {}
        for kind in KINDS:
            stand_ins[kind] = script = os.path.join(tmp, kind)
            with open(script, "w") as out:
                out.write('#!/bin/sh\nexec "%s" "%s" --stand-in %s "%s" "$@"\n'
                          % (sys.executable, os.path.abspath(__file__), kind, probe))
            os.chmod(script, os.stat(script).st_mode | stat.S_IXUSR)
        tasks = [(probe, stand_ins, c) for c in written_cases(rc) + rc.case_list(PER_FAMILY)]
        workers = min(4, max(1, len(os.sched_getaffinity(0))))
        with multiprocessing.Pool(workers) as pool:
            results = pool.map(try_case, tasks)
    used = 0
    for where, written, unaltered, _ in results:
        if unaltered:
            kind, detail = unaltered[0]
            print("%s %s: its real drawing fails: %s %s" % ("FAIL" if written else "skipped", where, kind, detail))
            ok = ok and not written
        else:
            used += 1
    print("%d of %d drawings pass unaltered" % (used, len(results)))
    for kind in KINDS:
        applied = [(where, seen[kind]) for where, _, unaltered, seen in results if not unaltered and seen[kind] is not None]
        missed = [where for where, kinds in applied if not SEEN_BY[kind] & set(kinds)]
        caught = len(applied) - len(missed)
        good = len(applied) >= AT_LEAST and caught >= CATCH_RATE * len(applied)
        ok = ok and good
        print("%-4s %-12s %d of %d altered drawings fail%s" % ("ok" if good else "FAIL", kind, caught, len(applied),
              ("; not seen: " + "; ".join(missed)) if missed else ""))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
