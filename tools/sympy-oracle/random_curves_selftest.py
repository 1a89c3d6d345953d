#!/usr/bin/env python3
"""The curve check must see a drawing spoiled one way at a time.

What the probe's `plane-function --points` prints for a case is altered in
one way, and the check judges the altered print as it judges the probe's:
every arrowhead dropped, one arrowhead turned round about its piece's end,
only every 12th vertex kept, a vertex where a piece turns sharply dropped,
the middle vertex of a branch beside a pole dropped, a dot on an open
circle, a vertex on the window's side moved by 1% of the height, a dot or
an open circle added on the curve, a piece cut short, an end slid along the
top or bottom edge by 1% of the width. The cases are a few written out,
whose drawings must pass the check as the real probe draws them, and the
first few of each family of random_curves.py's sample, of which those whose
real drawing passes are used. Of the altered drawings where an alteration
applies, nearly all must fail the check with a failure that names what was
done.

Usage: random_curves_selftest.py PROBE
"""

import math
import multiprocessing
import os
import subprocess
import sys
from fractions import Fraction

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

# Each alteration, and the failures of the check that must see it.
SEEN_BY = {
    "drop-arrows": {"no-arrow"},
    "turn-arrow": {"arrow-way"},
    # the strokes across the vertices dropped stand off f, or f off them
    "thin": {"chord", "undrawn"},
    # a stroke across the corner stands off f, or f off the drawing
    "drop-corner": {"chord", "undrawn"},
    # the stroke across a short branch beside a pole runs near both its
    # arms, and the branch's turn stands off the drawing
    "drop-beside-pole": {"chord", "undrawn"},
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
PER_FAMILY = 8
# The plane is 5760 twips each way (random_curves_judgements.PLOT_TWIPS).
# Thinning counts where a vertex it drops stands this far from the stroke
# that replaces it: twice what the check lets a stroke stand off the curve
# (CHORD_TWIPS), so that the curve is off it too.
PLOT_TWIPS = 5760.0
THIN_TWIPS = 80.0
# A vertex is a corner where the piece turns by more than this, and a
# branch is beside a pole where an end of it stands within this many
# twips (two sample steps) of a dashed line. A vertex dropped counts where
# it stands farther than DROP_TWIPS from every stroke left: farther than the
# check lets f stand off the drawing (COVER_TWIPS, 40), by more than the
# spacing of its trace of f (8).
CORNER_DEGREES = 45.0
BESIDE_POLE_TWIPS = 28.0
DROP_TWIPS = 50.0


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
    if kind == "turn-arrow":
        for i in pieces:
            pts = parse_points(out[i])
            if i + 1 < len(out) and out[i + 1].startswith("arrow "):
                tip = tuple(map(float, out[i + 1].split()[1:3]))
                end = min((pts[0], pts[-1]), key=lambda p: math.hypot((p[0] - tip[0]) * tx, (p[1] - tip[1]) * ty))
                out[i + 1] = "arrow %r %r" % (2 * end[0] - tip[0], 2 * end[1] - tip[1])
                return out, True
        return out, False
    if kind in ("drop-corner", "drop-beside-pole"):
        return drop_vertex(kind, out, pieces, tx, ty)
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
    poles = [float(line.split()[1]) for line in out if line.startswith("asymptote ")]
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
                # outward, or inward where that leaves the window or runs
                # past a dashed line onto another branch
                dx = 0.01 * w * (1 if x >= pts[inner][0] else -1)
                ways = [d for d in (dx, -dx) if xmin < x + d < xmax and not any(
                    min(x, x + d) <= a <= max(x, x + d) for a in poles)]
                if not ways:
                    continue
                dx = ways[0]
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


def turn(a, b, c):
    """Degrees the path a, b, c turns by at b."""
    u, v = (b[0] - a[0], b[1] - a[1]), (c[0] - b[0], c[1] - b[1])
    nu, nv = math.hypot(*u), math.hypot(*v)
    if nu == 0 or nv == 0:
        return 0.0
    return math.degrees(math.acos(max(-1.0, min(1.0, (u[0] * v[0] + u[1] * v[1]) / (nu * nv)))))


def drop_vertex(kind, out, pieces, tx, ty):
    """Drops the vertex, a corner or a branch's middle beside a pole, that
    stands farthest from the strokes left without it."""
    poles = [float(line.split()[1]) * tx for line in out if line.startswith("asymptote ")]
    drawn = {i: [(x * tx, y * ty) for x, y in parse_points(out[i])] for i in pieces}
    best = None
    for i, pts in drawn.items():
        if len(pts) < 3:
            continue
        if kind == "drop-corner":
            candidates = [k for k in range(1, len(pts) - 1) if turn(pts[k - 1], pts[k], pts[k + 1]) > CORNER_DEGREES]
        elif any(abs(end[0] - a) <= BESIDE_POLE_TWIPS for end in (pts[0], pts[-1]) for a in poles):
            candidates = sorted({(len(pts) - 1) // 2, len(pts) // 2})
        else:
            candidates = []
        for k in candidates:
            d = off_stroke(pts[k], pts[k - 1], pts[k + 1], 1, 1)
            if d <= DROP_TWIPS or (best and d <= best[0]):
                continue
            for j, other in drawn.items():
                for a, b in zip(other, other[1:]):
                    if j != i or not (a is pts[k] or b is pts[k]):
                        d = min(d, off_stroke(pts[k], a, b, 1, 1))
            if d > DROP_TWIPS and (best is None or d > best[0]):
                best = (d, i, k)
    if best is None:
        return out, False
    _, i, k = best
    kept = parse_points(out[i])
    del kept[k]
    out[i] = piece_line(kept)
    return out, True


def written_cases():
    """Drawings the check must pass as the probe draws them."""
    from mpmath import mpf

    from random_curves_families import linear_floor_steps
    from random_curves_reading import C, X, Node, Special, add, div, fn, lin, mul, powq, sub
    default = (-10, 10, -10, 10)

    def case(node, window, specials, units=1):
        return {"family": "written", "index": 0, "window_name": "written", "window": window, "node": node,
                "text": node.text(), "specials": specials, "units": units}

    def floor_steps(scale):
        return linear_floor_steps(Fraction(scale), Fraction(0), default, "right")

    def close_poles(c, a, b):
        """c/((x - a)(x - b)): a branch between poles a fraction of a unit
        apart that turns inside the window."""
        a, b = Fraction(a), Fraction(b)
        return case(div(C(Fraction(c)), mul(lin(a), lin(b))), default, [Special(a, "undef"), Special(b, "undef")])

    ln_hole = Fraction("-1.7")

    return [
        case(sub(div(powq(X, 3), C(10)), X), default, []),
        case(sub(div(powq(X, 2), C(4)), C(3)), default, []),
        case(fn("sin", X), (-10, 10, -2, 2), [], 3),
        case(fn("cos", div(powq(X, 2), C(4))), (-10, 10, -2, 2), [], 3),
        case(div(C(1), lin(1)), default, [Special(1, "undef")]),
        case(fn("ln", lin(-11)), default, [Special(-11, "undef")]),
        case(fn("floor", div(X, C(2))), default, floor_steps(2)),
        case(add(div(fn("abs", lin(1)), lin(1)), div(X, C(4))), default, [Special(1, "undef")]),
        case(add(fn("floor", X), div(X, C(4))), default, floor_steps(1)),
        case(div(lin(2), mul(lin(2), lin(-3))), default, [Special(2, "undef"), Special(-3, "undef")]),
        # corners, and short branches beside poles, for the alterations
        # that drop a vertex
        case(mul(X, fn("floor", X)), default, floor_steps(1)),
        case(sub(div(C(2), add(C(1), Node("exp", Node("neg", mul(C(40), lin(Fraction("28.64"))))))), C(1)),
             (-100, 100, -100, 100), []),
        case(div(C(1), fn("ln", fn("abs", lin(ln_hole)))), default,
             [Special(ln_hole, "undef", value=mpf(0)), Special(ln_hole - 1, "undef"), Special(ln_hole + 1, "undef")]),
        close_poles("-0.02", 2, "2.1"),
        close_poles("0.02", -3, "-3.1"),
        close_poles("-0.01", 7, "7.08"),
        close_poles("0.025", -6, "-6.11"),
        close_poles("0.01", 5, "5.07"),
        close_poles("-0.05", "0.3", "0.45"),
        close_poles("-0.02", "-4.4", "-4.5"),
        close_poles("-0.04", -2, "-2.13"),
        close_poles("0.05", "3.5", "3.65"),
        close_poles("-0.06", "-8.5", "-8.66"),
        close_poles("0.045", 8, "8.14"),
        close_poles("-0.035", "-0.3", "-0.43"),
    ]


def try_case(task):
    """A written case, or (family, index, window name) of the sample ->
    (description, whether written, failures unaltered, {kind: None where
    the alteration does not apply, else the failure kinds of the altered
    drawing})."""
    import random_curves as rc
    from random_curves_reading import classify
    probe, c = task
    written = isinstance(c, dict)
    if not written:
        c = rc.make_case(*c)
    done = subprocess.run(rc.probe_args(probe, c), capture_output=True, text=True)
    lines = done.stdout.splitlines()
    breaks = classify(c)
    unaltered = rc.Checker(c, rc.read_plotted(lines), breaks).run() if done.returncode == 0 else \
        [("syntax", "the probe does not read it")]
    seen = {}
    if not unaltered:
        for kind in KINDS:
            altered, applied = alter(kind, lines, c["window"])
            seen[kind] = sorted(set(k for k, _ in rc.Checker(c, rc.read_plotted(altered), breaks).run())) \
                if applied else None
    return rc.describe(c), written, unaltered, seen


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    import random_curves as rc
    probe = os.path.abspath(sys.argv[1])
    os.environ["QT_QPA_PLATFORM"] = "offscreen"
    ok = True
    tasks = [(probe, c) for c in written_cases() + rc.case_list(PER_FAMILY)]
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
        print("%-4s %-16s %d of %d altered drawings fail%s" % ("ok" if good else "FAIL", kind, caught, len(applied),
              ("; not seen: " + "; ".join(missed)) if missed else ""))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
