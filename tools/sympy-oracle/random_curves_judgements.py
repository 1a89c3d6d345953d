"""The curve check's judgements: what a drawing of a function must show,
each read against mpmath's values of the function and the breaks it
classified."""

import bisect
import math

from mpmath import mpf

from random_curves_families import step_of
from random_curves_reading import side_of

KINDS = ["syntax", "off-curve", "across", "asymptote", "hole", "mark-at-pole", "branch-end", "arrow",
         "arrow-way", "missing", "step-mark", "wrong-mark", "double-mark", "end-circle", "point", "no-arrow",
         "chord", "undrawn", "cut-short", "edge-height", "internal"]
# The probe's plane is 5760 twips (four inches) each way, with no equal
# scale (tools/zpc-probe/PlaneCommands.cpp): a unit of x is 5760 / width
# twips, a unit of y 5760 / height.
PLOT_TWIPS = 5760.0
# How far, in twips, a stroke may stand from f anywhere along its length,
# and a point of f inside the window from the nearest stroke. The curve's
# pen is 20 twips wide (kCurveWidth): 40 twips apart, the drawn ink and
# the ink of f's own line would stand a pen's width (a third of a
# millimetre) clear of each other, which a teacher sees. Nearer, they
# touch or overlap, as where the tracer, sampling 14 twips apart (a
# hundredth of a unit on a window narrower than four units), cuts the knee
# beside a pole, a sharp peak narrower than a sample step, or a steep run
# into a domain's end.
CHORD_TWIPS = 40.0
COVER_TWIPS = CHORD_TWIPS
# An end on the window's edge stands where f meets that edge, within this:
# the tracer finds the crossing between two samples, a rounding off it.
EDGE_TWIPS = 2.0
# A vertex this near the curve, in twips, is on it: beside a hole that
# 1/ln|x| dives into, or a domain's end, the last double before the place
# reads a value far from the limit, a millionth of a twip away from it.
VERTEX_TWIPS = 1.0
# Marks at one place, and a mark at the place it stands for, within this:
# the probe's places are roundings of doubles, a millionth of a twip off.
MARK_TWIPS = 0.05
# The open circle's radius (kOpenRingRadius), and half the curve's pen: a
# curve that stops this near a mark's centre runs into its ring.
RING_TWIPS = 40.0
PEN_HALF_TWIPS = 10.0
# The trace of f the strokes are judged against: its points at most this
# far apart, so that a stroke's distance from the trace is its distance
# from f within a twip or two (and the strokes are read as densely), and
# run this far beyond the top and bottom edges, so that a stroke along an
# edge is judged against f beyond it too.
TRACE_TWIPS = 8.0
BAND_TWIPS = 60.0
# An arrowhead points along the curve, outward: its tip stands beyond the
# piece's end in the direction of f there. The tracer points it along its
# last stroke, a chord of up to a sample step, which where the curve turns
# sharply (a tight oscillation at the window's side) stands up to some 30
# degrees off the tangent; a head turned further points visibly off the
# curve, and one turned round points back into it.
ARROW_DEGREES = 45.0
# Beside a pole the typed form's doubles stop telling f where they stand
# more than this many twips off mpmath's value: the drawing cannot follow
# f nearer the pole than that.
DOUBLES_TWIPS = 1.0


# ---------------------------------------------------------------------------
# The checks.

class Checker:
    def __init__(self, case, plotted, breaks):
        self.case = case
        self.node = case["node"]
        self.xmin, self.xmax, self.ymin, self.ymax = case["window"]
        self.W = self.xmax - self.xmin
        self.H = self.ymax - self.ymin
        self.mid = (self.ymin + self.ymax) / 2
        self.step = max(step_of(case["window"]), 0.01)
        self.plotted = plotted
        self.breaks = breaks
        self.f = self.node.fast()
        self.poles = [b for b in breaks if b.kind == "pole" and self.in_x(b.xf) and not self.doubles_hide(b)]
        self.failures = []
        self.vertices = [p for piece in plotted["pieces"] for p in piece["points"]]
        # The dots the curve draws where a piece is a single point (an
        # isolated value); a probe that does not print them leaves none.
        self.points = plotted.get("points", [])
        self.tx = PLOT_TWIPS / self.W
        self.ty = PLOT_TWIPS / self.H
        self.sorted_breaks = sorted(breaks, key=lambda b: b.xf)
        self.break_xs = [b.xf for b in self.sorted_breaks]
        self._rings = None

    def doubles_hide(self, b):
        """Whether the pole shows nowhere the tracer reads for it: from a
        millionth of the window to a hundred-millionth (its probes read no
        nearer than 1/65536 of a sample step), the function settles on a
        value on both sides, its steps toward the pole shrinking, as a
        pole's never do. A divisor's zero beside e^(1/(x - 0.8)), which
        outweighs it nearer than 1e-10 of the window, is such a pole; the
        README names it."""
        for direction in (-1, 1):
            values = []
            for k in range(6, 9):
                v = self.f(b.xf + direction * self.W * 10.0 ** -k)
                if v is None or not math.isfinite(v):
                    return False
                values.append(v)
            steps = [abs(q - p) for p, q in zip(values, values[1:])]
            if any(later > 0.5 * earlier for earlier, later in zip(steps, steps[1:]) if later > 0):
                return False
        return True

    def fail(self, kind, detail):
        self.failures.append((kind, detail))

    def in_x(self, x):
        return self.xmin - 1e-9 * self.W <= x <= self.xmax + 1e-9 * self.W

    def rounding(self, x):
        return 1e-11 * max(1.0, abs(x), self.W)

    def value(self, x):
        return self.node.mp(mpf(x))

    def within_rounding(self, x, y):
        # The probe prints a vertex from the plot's own coordinates, a few
        # roundings off the place it was read at: beside a domain's end,
        # where the function rises steeply, that moves its value.
        # Its value is printed a few hundred-millionths of the window off
        # too, and an end of the domain within the rounding counts with its
        # value there.
        r = self.rounding(x)
        values = [v for v in (self.value(x - r), self.value(x), self.value(x + r)) if v is not None]
        for b in self.near_break(x, ("end",), r):
            values.append(b.right[1] if b.left[0] == "none" else b.left[1])
        tol = 1e-6 * max([1.0] + [abs(float(v)) for v in values]) + 1e-8 * self.H
        return bool(values) and min(values) - tol <= y <= max(values) + tol

    def on_top(self, p):
        return abs(p[1] - self.ymax) <= 1e-7 * self.H

    def on_bottom(self, p):
        return abs(p[1] - self.ymin) <= 1e-7 * self.H

    def on_side(self, p):
        return abs(p[0] - self.xmin) <= 1e-9 * self.W or abs(p[0] - self.xmax) <= 1e-9 * self.W

    def on_edge(self, p):
        return self.on_top(p) or self.on_bottom(p) or self.on_side(p)

    def far_from_breaks(self, x):
        i = bisect.bisect_left(self.break_xs, x)
        near = self.break_xs[max(0, i - 1):i + 1]
        return all(abs(b - x) * self.tx > 50 for b in near)

    def near_break(self, x, kinds, distance):
        return [b for b in self.breaks if b.kind in kinds and abs(b.xf - x) <= distance]

    def inside(self, v):
        margin = 1e-9 * self.H
        return v is not None and self.ymin + margin < v < self.ymax - margin

    def through(self, v):
        """Inside by more than a grazing touch: a branch that only brushes
        an edge shows nothing a teacher would miss."""
        margin = 1e-3 * self.H
        return self.ymin + margin < v < self.ymax - margin

    def fmt(self, p):
        return "(%.10g, %.10g)" % p

    # 1. every vertex on the curve
    def vertices_on_curve(self):
        for piece in self.plotted["pieces"]:
            for p in piece["points"]:
                x, y = p
                if not (self.in_x(x) and self.ymin - 1e-7 * self.H <= y <= self.ymax + 1e-7 * self.H):
                    self.fail("off-curve", "vertex %s outside the window" % self.fmt(p))
                    continue
                if self.near_break(x, ("pole", "step", "isolated"), self.rounding(x)):
                    continue
                # Where f takes a value apart from its limit, the pieces on
                # either side end at the limit.
                if any(abs(y - float(b.limit())) * self.ty <= VERTEX_TWIPS
                       for b in self.near_break(x, ("apart",), self.rounding(x))):
                    continue
                # Away from the breaks, where no digits cancel, a double that
                # agrees to a billionth stands for mpmath's value.
                fv = self.f(x)
                if fv is not None and abs(fv - y) <= 1e-9 * max(1.0, abs(fv)) and not self.on_edge(p) \
                        and self.far_from_breaks(x):
                    continue
                v = self.value(x)
                if v is None:
                    holes = self.near_break(x, ("hole",), self.rounding(x))
                    ends = self.near_break(x, ("end",), self.rounding(x))
                    if holes:
                        v = holes[0].limit()
                    elif ends:
                        b = ends[0]
                        v = b.right[1] if b.left[0] == "none" else b.left[1]
                    elif self.within(x, y, VERTEX_TWIPS):
                        continue
                    else:
                        self.fail("off-curve", "vertex %s where f has no value" % self.fmt(p))
                        continue
                if self.on_top(p) or self.on_bottom(p):
                    if (v > self.mid) != (y > self.mid):
                        self.fail("off-curve", "edge vertex %s where f is %.6g, beyond the other edge"
                                  % (self.fmt(p), v))
                elif self.on_side(p):
                    if abs(v - y) > 0.02 * self.H and not self.near_break(x, ("pole", "step", "hole", "end"),
                                                                         2 * self.step):
                        self.fail("off-curve", "side vertex %s, f is %.8g" % (self.fmt(p), v))
                elif abs(v - y) > 1e-6 * max(1.0, abs(v)) + 1e-9 * self.H and not self.within_rounding(x, y) \
                        and not self.within(x, y, VERTEX_TWIPS):
                    self.fail("off-curve", "vertex %s, f is %.12g" % (self.fmt(p), v))

    # 2. no piece across a pole or a step; no vertical stroke
    def no_piece_across(self):
        for piece in self.plotted["pieces"]:
            pts = piece["points"]
            for b in self.breaks:
                if b.kind not in ("pole", "step") or not self.in_x(b.xf):
                    continue
                r = self.rounding(b.xf)
                left = [p for p in pts if p[0] < b.xf - r]
                right = [p for p in pts if p[0] > b.xf + r]
                if left and right:
                    self.fail("across", "a piece runs across the %s at x = %.10g, from %s to %s"
                              % (b.kind, b.xf, self.fmt(left[-1]), self.fmt(right[0])))
                    continue
                if b.kind == "step":
                    # A stroke joins the sides where one end lies nearer the
                    # left side's value and the other nearer the right's: a
                    # steep curve that runs into the step from one side is
                    # no stroke across it.
                    lv, rv = float(b.left[1]), float(b.right[1])
                    def nearer_left(point):
                        return abs(point[1] - lv) < abs(point[1] - rv)
                    for p, q in zip(pts, pts[1:]):
                        p, q = (p, q) if p[0] <= q[0] else (q, p)
                        if (p[0] <= b.xf + r and q[0] >= b.xf - r
                                and abs(p[0] - b.xf) <= 2 * self.step and abs(q[0] - b.xf) <= 2 * self.step
                                and nearer_left(p) and not nearer_left(q)):
                            self.fail("across", "a stroke joins the sides of the step at x = %.10g: %s to %s"
                                      % (b.xf, self.fmt(p), self.fmt(q)))
            for p, q in zip(pts, pts[1:]):
                # Beside a pole the curve may cross the whole window within a
                # sliver of a sample step (ln(x^2 - 43) + 17.9), and so may a
                # curve that steep elsewhere (20(x + 1) e^(0.5/(x + 1.02)) at
                # -1): a stroke along f, whose ends are on the curve, as the
                # vertex check sees.
                if abs(p[0] - q[0]) < 1e-9 * self.W and abs(p[1] - q[1]) > 1e-3 * self.H:
                    if not self.near_break(p[0], ("step", "pole"), self.rounding(p[0])) \
                            and not self.near_break(p[0], ("pole",), self.step) and not self.along_f(p, q):
                        self.fail("across", "a vertical stroke at x = %.10g from y = %.6g to %.6g" % (p[0], p[1], q[1]))

    def along_f(self, p, q):
        """Whether the stroke from p to q stands within CHORD_TWIPS of the
        trace of f along its whole length."""
        a, b = self.twips(*p), self.twips(*q)
        n = max(1, math.ceil(math.hypot(b[0] - a[0], b[1] - a[1]) / TRACE_TWIPS))
        return all(self.trace().near((a[0] + (b[0] - a[0]) * i / n, a[1] + (b[1] - a[1]) * i / n), CHORD_TWIPS)
                   for i in range(n + 1))

    # 3. a dashed line at every pole and none elsewhere
    def asymptotes(self):
        tol = 1e-7 * self.W
        lines = self.plotted["asymptotes"]
        for b in self.poles:
            # A pole on the window's side whose branch lies beyond it
            # (sec(asin(x)) from 1) has nothing in the window to mark.
            inward = [side for side, inside in ((b.left, b.xf > self.xmin + tol), (b.right, b.xf < self.xmax - tol))
                      if inside]
            if not any(side[0] == "inf" for side in inward):
                continue
            if not any(abs(a - b.xf) <= tol for a in lines):
                self.fail("asymptote", "no dashed line at the pole x = %.12g" % b.xf)
        for a in lines:
            if not any(abs(a - b.xf) <= tol for b in self.poles):
                there = self.near_break(a, ("hole", "step", "end", "isolated"), tol)
                self.fail("asymptote", "a dashed line at x = %.12g, where f has %s"
                          % (a, ("a " + there[0].kind) if there else "no pole"))
        seen = sorted(lines)
        for a, b in zip(seen, seen[1:]):
            if abs(a - b) <= tol:
                self.fail("asymptote", "two dashed lines at x = %.12g" % a)

    def step_marks(self):
        """(x, y, kind) of the marks a step should get."""
        marks = []
        for b in self.breaks:
            if b.kind != "step" or not (self.xmin < b.xf < self.xmax):
                continue
            for side, lim in (("left", b.left[1]), ("right", b.right[1])):
                marks.append((b, side, float(lim), "dot" if b.hint == side else "open"))
        return marks

    # 4. one circle at every hole, at its limit, and no other mark there
    def holes(self):
        tolx = 1e-7 * self.W
        rings = self.plotted["holes"]
        marks = self.plotted["opens"] + self.plotted["dots"]
        explained = []
        for b in self.breaks:
            if b.kind != "hole" or not self.in_x(b.xf):
                continue
            lim = float(b.limit())
            at = [h for h in rings if abs(h[0] - b.xf) <= tolx]
            explained += at
            if self.inside(lim):
                if not at:
                    self.fail("hole", "no circle at the hole (%.10g, %.10g)" % (b.xf, lim))
                elif len(at) > 1:
                    self.fail("hole", "%d circles at the hole x = %.10g: %s" % (len(at), b.xf,
                              ", ".join(self.fmt(h) for h in at)))
                for h in at:
                    if abs(h[1] - lim) > 5e-7 * max(1.0, abs(lim)):
                        self.fail("hole", "the hole x = %.10g is circled at y = %.10g, its limit is %.10g"
                                  % (b.xf, h[1], lim))
            beside = [m for m in marks if abs(m[0] - b.xf) <= 1.5 * self.step]
            if beside:
                self.fail("hole", "a mark %s beside the hole (%.10g, %.10g)" % (self.fmt(beside[0]), b.xf, lim))
        for _, _, lim, kind in self.step_marks():
            pass
        step_opens = [(float(b.xf), lim) for b, side, lim, kind in self.step_marks() if kind == "open"]
        step_opens += [(x, y) for x, y, _ in self.circle_places()]
        for h in rings:
            if h in explained:
                continue
            if any(abs(h[0] - x) <= 1e-6 * self.W and abs(h[1] - y) <= 1e-6 * self.H + 1e-6 * abs(y)
                   for x, y in step_opens):
                continue
            there = self.near_break(h[0], ("pole", "step", "end", "isolated"), 1.5 * self.step)
            self.fail("hole", "a circle at %s, where f has %s" % (self.fmt(h), ("a " + there[0].kind) if there
                                                                 else "no hole"))

    # 5. no mark beside a pole
    def no_mark_at_pole(self):
        legit = [(b.xf, float(b.limit())) for b in self.breaks if b.kind == "hole"]
        legit += [(float(b.xf), lim) for b, side, lim, kind in self.step_marks()]
        legit += [(x, y) for x, y, _ in self.circle_places()]
        for kind, marks in (("dot", self.plotted["dots"]), ("open circle", self.plotted["opens"]),
                            ("circle", self.plotted["holes"])):
            for m in marks:
                if any(abs(m[0] - x) <= 1e-6 * self.W and abs(m[1] - y) <= 1e-5 * self.H for x, y in legit):
                    continue
                for b in self.poles:
                    if abs(m[0] - b.xf) <= 1.5 * self.step:
                        self.fail("mark-at-pole", "a %s at %s beside the pole x = %.10g" % (kind, self.fmt(m), b.xf))
                        break

    # 6. each branch beside a pole to its own edge or its limit
    def branches_beside_poles(self, passes):
        for b in self.poles:
            for direction, side in ((-1, b.left), (1, b.right)):
                if side[0] == "none":
                    continue
                if direction < 0 and b.xf <= self.xmin + self.rounding(b.xf):
                    continue
                if direction > 0 and b.xf >= self.xmax - self.rounding(b.xf):
                    continue
                bound = self.neighbour(b, direction)
                lo, hi = sorted((b.xf, bound))
                if not passes(lo, hi):
                    continue
                r = self.rounding(b.xf)
                cands = [p for p in self.vertices if lo < p[0] < hi and abs(p[0] - b.xf) > 0
                         and (p[0] - b.xf) * direction > -r]
                # Beside a pole of an expanded polynomial the values are
                # noise for a few roundings: a side's end may stand that far
                # on the other side of the place the root is known at, on
                # that side's edge.
                # The probe prints the last place with a value as the pole
                # itself where no double lies between them (ln(15.3 - x)).
                noise = 32 * math.ulp(b.xf)
                if side[0] == "inf":
                    cands += [p for p in self.vertices if 0 <= (p[0] - b.xf) * -direction < noise
                              and (p[1] > self.mid) == (side[1] > 0)]
                if not cands:
                    continue  # reported as missing
                p = min(cands, key=lambda q: abs(q[0] - b.xf))
                name = "left" if direction < 0 else "right"
                if side[0] == "inf":
                    edge_ok = self.on_top(p) if side[1] > 0 else self.on_bottom(p)
                    close = abs(p[0] - b.xf) <= 1e-11 * max(1.0, abs(b.xf))
                    if not edge_ok and not (close and (p[1] > self.mid) == (side[1] > 0)):
                        self.fail("branch-end", "the branch %s of the pole x = %.10g stops at %s, not at the %s edge"
                                  % (name, b.xf, self.fmt(p), "top" if side[1] > 0 else "bottom"))
                else:
                    lim = float(side[1])
                    if self.inside(lim):
                        if abs(p[0] - b.xf) > 1e-6 * self.W or abs(p[1] - lim) > 1e-3 * self.H:
                            self.fail("branch-end", "the finite branch %s of the pole x = %.10g stops at %s, "
                                      "its limit is %.8g" % (name, b.xf, self.fmt(p), lim))
                    elif not ((lim > self.mid and self.on_top(p)) or (lim < self.mid and self.on_bottom(p))):
                        self.fail("branch-end", "the branch %s of the pole x = %.10g stops at %s"
                                  % (name, b.xf, self.fmt(p)))

    def neighbour(self, b, direction):
        others = [o.xf for o in self.breaks if (o.xf - b.xf) * direction > self.rounding(b.xf)]
        edge = self.xmin if direction < 0 else self.xmax
        if direction < 0:
            return max([o for o in others if o > edge] + [edge])
        return min([o for o in others if o < edge] + [edge])

    # 7. arrowheads only where the curve leaves the window
    def arrows(self):
        floor = self.node.has("floor")
        for piece in self.plotted["pieces"]:
            pts = piece["points"]
            for tip in piece["arrows"]:
                if floor:
                    self.fail("arrow", "an arrowhead at %s on a function with a floor" % self.fmt(tip))
                    continue
                def dist(p):
                    return math.hypot((p[0] - tip[0]) / self.W, (p[1] - tip[1]) / self.H)
                end_index = 0 if dist(pts[0]) <= dist(pts[-1]) else len(pts) - 1
                end = pts[end_index]
                inner = pts[1] if end_index == 0 and len(pts) > 1 else (pts[-2] if len(pts) > 1 else end)
                why = self.arrow_wrong(end, inner)
                if dist(end) > 0.03:
                    why = "%.3g of the window from any end" % dist(end)
                if why:
                    self.fail("arrow", "an arrowhead at %s, at the end %s: %s" % (self.fmt(tip), self.fmt(end), why))

    def arrow_wrong(self, end, inner):
        x, y = end
        if not self.on_edge(end):
            there = self.near_break(x, ("pole", "hole", "step", "end", "isolated"), 1.5 * self.step)
            if there:
                b = there[0]
                what = {"pole": "the finite end beside a pole", "hole": "a hole", "step": "a step",
                        "end": "an end of the domain", "isolated": "an isolated point"}[b.kind]
                return "%s at x = %.10g, inside the window" % (what, b.xf)
            return "an end inside the window"
        outward = 1.0 if x >= inner[0] else -1.0
        if abs(x - self.xmin) <= 1e-9 * self.W or abs(x - self.xmax) <= 1e-9 * self.W:
            there = self.near_break(x, ("pole", "step"), self.rounding(x))
            if there and not (self.on_top(end) or self.on_bottom(end)):
                # e^(-1/(x + 3)) from -3: beyond the side is the other branch
                return "the %s at x = %.10g on the side: beyond it is another branch" % (there[0].kind, there[0].xf)
            beyond = self.xmin - 1e-6 * self.W if abs(x - self.xmin) <= 1e-9 * self.W else self.xmax + 1e-6 * self.W
            if self.value(beyond) is None:
                return "f has no values beyond the side"
            return None
        above = self.on_top(end)
        # The end may be cut by interpolation up to a sample step short of
        # where the function crosses the edge; beyond a pole or a step is
        # another branch (a finite side of a pole whose limit lies on the
        # edge).
        cut = min([abs(b.xf - x) for b in self.breaks if b.kind in ("pole", "step")
                   and (b.xf - x) * outward > 0] + [math.inf])
        for i in range(1, 41):
            if 2 * self.step * i / 40 >= cut:
                break
            v = self.value(x + outward * 2 * self.step * i / 40)
            if v is not None and ((v > self.ymax) if above else (v < self.ymin)):
                return None
        # Read ever nearer too: a curve may run on beyond the edge for a
        # sliver of x only, steeply to an end of its domain (2 sqrt(x - 1.5)
        # (x - 10) + 3 ends at 1.5, 0.0035 beyond where it crosses the top
        # edge, a unit above it); one that ends within half a pen beyond the
        # edge stops there.
        for k in range(1, 31):
            d = 2 * self.step / 40 * 2.0 ** -k
            v = self.value(x + outward * d) if d < cut else None
            if v is not None and ((v - self.ymax) if above else (self.ymin - v)) * self.ty > PEN_HALF_TWIPS:
                return None
        for b in self.poles:
            if 0 < (b.xf - x) * outward <= 2 * self.step:
                side = b.left if outward > 0 else b.right
                if side[0] == "inf" and (side[1] > 0) == above:
                    return None
        # Nearer an end of the domain than the readings come, f stands
        # farthest beyond the edge at its limit there.
        for b in self.breaks:
            if b.kind == "end" and 0 < (b.xf - x) * outward < cut and (b.xf - x) * outward <= 2 * self.step:
                side = b.left if outward > 0 else b.right
                if side[0] == "finite":
                    v = float(side[1])
                    if ((v - self.ymax) if above else (self.ymin - v)) * self.ty > PEN_HALF_TWIPS:
                        return None
        return "f does not go on beyond the %s edge" % ("top" if above else "bottom")

    # 8. nothing missing between the breaks
    def passes(self, a, b):
        key = (a, b)
        if key in self._passes:
            return self._passes[key]
        self._passes[key] = found = self._search(a, b)
        return found

    def _search(self, a, b):
        if b - a <= 0:
            return None
        n = 240
        best = None
        samples = []
        for i in range(1, n):
            x = a + (b - a) * i / n
            v = self.node.fl(x)
            samples.append((x, v))
            if v is not None and self.through(v):
                return (x, v)
        for k in range(1, 15):
            for x in (a + (b - a) * 10.0 ** -k / 4, b - (b - a) * 10.0 ** -k / 4):
                if not a < x < b:
                    continue
                v = self.value(x)
                if v is not None and self.through(float(v)):
                    return (x, float(v))

        # Golden-section search for the value nearest the window, from the
        # sample nearest it.
        def gap(v):
            if v is None or not math.isfinite(v):
                return math.inf
            return max(self.ymin - v, v - self.ymax, 0.0)

        scored = [(gap(v), i) for i, (x, v) in enumerate(samples)]
        scored.sort()
        for g, i in scored[:3]:
            if not math.isfinite(g):
                break
            lo = samples[i - 1][0] if i > 0 else a
            hi = samples[i + 1][0] if i + 1 < len(samples) else b

            def h(x):
                v = self.value(x)
                return gap(float(v)) if v is not None else math.inf

            x = golden_minimum(h, lo, hi, 60)
            v = self.value(x)
            if v is not None and self.through(float(v)):
                return (x, float(v))
        return None

    def nothing_missing(self):
        bounds = [self.xmin] + [b.xf for b in self.breaks if self.xmin < b.xf < self.xmax] + [self.xmax]
        for a, b in zip(bounds, bounds[1:]):
            if b - a <= 2 * self.rounding(a):
                continue
            where = self.passes(a, b)
            if where is None:
                continue
            # Straight stretches keep no inner vertex: a segment over the
            # stretch draws it.
            if not any(p[0] < b and q[0] > a for piece in self.plotted["pieces"]
                       for p, q in zip(piece["points"], piece["points"][1:])) \
                    and not any(a < p[0] < b for p in self.vertices):
                self.fail("missing", "the branch between x = %.10g and %.10g, through (%.8g, %.8g), is not drawn"
                          % (a, b, where[0], where[1]))

    # 9. steps marked as a floor's
    def steps(self):
        marks = ([("dot", m) for m in self.plotted["dots"]] + [("open", m) for m in self.plotted["opens"]]
                 + [("open", m) for m in self.plotted["holes"]])
        for b, side, lim, kind in self.step_marks():
            if not self.inside(lim):
                continue
            at = [k for k, m in marks if abs(m[0] - b.xf) <= 1e-6 * self.W
                  and abs(m[1] - lim) <= 1e-6 * self.H + 1e-6 * abs(lim)]
            if not at:
                off = [m for k, m in marks if k == kind and abs(m[0] - b.xf) <= 1.5 * self.step
                       and abs(m[1] - lim) <= 1e-6 * self.H + 1e-6 * abs(lim)]
                if off:
                    self.fail("step-mark", "the %s of the %s end of the step at x = %.10g stands at x = %.10g, "
                              "a sample off the step" % (kind, side, b.xf, off[0][0]))
                else:
                    self.fail("step-mark", "no %s at the %s end (%.10g, %.8g) of the step"
                              % ("dot" if kind == "dot" else "open circle", side, b.xf, lim))
            elif kind not in at:
                self.fail("step-mark", "%s at the %s end (%.10g, %.8g) of the step, where f %s"
                          % ("a dot" if kind == "open" else "an open circle", side, b.xf, lim,
                             "does not take it" if kind == "open" else "takes it"))

    # 10. every mark against the function
    def expected_marks(self):
        """(x, y, kind, what) of the marks f may get: 'dot' where f takes
        the value, 'open' where it does not; required marks are the steps'
        and the holes' inside the window."""
        out = []
        for b, side, lim, kind in self.step_marks():
            out.append((b.xf, lim, kind, "the %s side of the step at x = %.10g" % (side, b.xf)))
        for b in self.breaks:
            if not self.in_x(b.xf):
                continue
            if b.kind == "hole":
                out.append((b.xf, float(b.limit()), "open", "the hole at x = %.10g" % b.xf))
            elif b.kind == "isolated":
                out.append((b.xf, float(b.value), "dot", "the isolated point at x = %.10g" % b.xf))
            elif b.kind == "end":
                lim = float(b.right[1] if b.left[0] == "none" else b.left[1])
                out.append((b.xf, lim, "dot" if self.takes_end(b) else "open",
                            "the end of the domain at x = %.10g" % b.xf))
            elif b.kind == "step" and not (self.xmin < b.xf < self.xmax):
                for side, lim in (("left", b.left[1]), ("right", b.right[1])):
                    out.append((b.xf, float(lim), "dot" if b.hint == side else "open",
                                "the %s side of the step at x = %.10g" % (side, b.xf)))
            elif b.kind == "apart":
                out.append((b.xf, float(b.value), "dot", "the value apart from the limit at x = %.10g" % b.xf))
        out += [(x, y, "open", what) for x, y, what in self.circle_places() if not any(
            self.same_place((x, y), (p, q)) for p, q, _, _ in out)]
        return out

    def takes_end(self, b):
        """Whether f takes its value at the end of its domain b: as its
        place was told, where that is an irrational number mpmath's
        rounding of puts a hair outside the domain (sqrt(54.76 - x^2) at
        7.4, asin(cot x) at pi/4)."""
        if b.hint in ("def", "undef"):
            return b.hint == "def"
        return self.value(b.x) is not None

    def circle_places(self):
        """(x, y, what) of the ends of the curve at a finite limit that f
        does not take, other than holes and steps: the finite side of a
        pole, an end of the domain f does not include, the limit beside a
        value apart from it. Each gets an open circle where it lies in the
        window, on its edge too."""
        if getattr(self, "_circle_places", None) is not None:
            return self._circle_places
        out = []
        tol_x, tol_y = 1e-9 * self.W, 1e-9 * self.H
        for b in self.breaks:
            if not (self.xmin - tol_x <= b.xf <= self.xmax + tol_x):
                continue
            if b.kind == "apart":
                sides = [(b.left, -1, "the limit beside the value apart from it at x = %.10g" % b.xf)]
            elif b.kind == "pole":
                sides = [(side, direction, "the finite %s side of the pole at x = %.10g" % (name, b.xf))
                         for side, direction, name, inward in ((b.left, -1, "left", b.xf > self.xmin + tol_x),
                                                               (b.right, 1, "right", b.xf < self.xmax - tol_x))
                         if side[0] == "finite" and inward]
            elif b.kind == "end" and not self.takes_end(b):
                side, direction, inward = (b.right, 1, b.xf < self.xmax - tol_x) if b.left[0] == "none" \
                    else (b.left, -1, b.xf > self.xmin + tol_x)
                sides = [(side, direction, "the end of the domain at x = %.10g" % b.xf)] if inward else []
            else:
                continue
            for side, direction, what in sides:
                y = float(side[1])
                if not self.ymin - tol_y <= y <= self.ymax + tol_y:
                    continue
                # A limit on the top or bottom edge that f comes to from
                # beyond the window ((x - 16)^2 ln(x - 16) - 2 from below on
                # a window down to -2) ends no piece there: f runs in the
                # window only farther off.
                if abs(y - self.ymin) <= tol_y or abs(y - self.ymax) <= tol_y:
                    beside = self.f(b.xf + direction * VERTEX_TWIPS / self.tx)
                    if beside is None or not self.ymin - tol_y <= beside <= self.ymax + tol_y:
                        continue
                out.append((b.xf, y, what))
        self._circle_places = out
        return out

    def same_place(self, p, q):
        return abs(p[0] - q[0]) * self.tx <= MARK_TWIPS and abs(p[1] - q[1]) * self.ty <= MARK_TWIPS

    def marks_against_f(self):
        drawn = ([("dot", m) for m in self.plotted["dots"]] + [("open", m) for m in self.plotted["opens"]]
                 + [("open", m) for m in self.plotted["holes"]])
        expected = self.expected_marks()
        for kind, m in drawn:
            if any(k == kind and self.same_place(m, (x, y)) for x, y, k, _ in expected):
                continue
            other = [what for x, y, k, what in expected if k != kind and self.same_place(m, (x, y))]
            name = "a dot" if kind == "dot" else "an open circle"
            if other:
                why = "f %s that value there (%s)" % ("does not take" if kind == "dot" else "takes", other[0])
            else:
                v = self.f(m[0])
                near = self.near_break(m[0], ("pole", "hole", "step", "end", "isolated"), 2 / self.tx)
                why = ("beside %s at x = %.10g, not at its place" % (near[0].kind, near[0].xf) if near
                       else "f has no break there (f is %s)" % ("undefined" if v is None else "%.10g" % v))
            self.fail("wrong-mark", "%s at %s: %s" % (name, self.fmt(m), why))
        drawn += [("point", m) for m in self.points]
        names = {"dot": "a dot", "open": "an open circle", "point": "a point"}
        for i, (ki, mi) in enumerate(drawn):
            for kj, mj in drawn[i + 1:]:
                if self.same_place(mi, mj):
                    self.fail("double-mark", "%s and %s at one place, %s and %s"
                              % (names[ki], names[kj], self.fmt(mi), self.fmt(mj)))

    # 11. an arrowhead at every end that leaves the window
    def arrows_present(self):
        if self.node.has("floor"):
            return
        for piece in self.plotted["pieces"]:
            pts = piece["points"]
            if len(pts) < 2:
                continue
            for end, inner in ((pts[0], pts[1]), (pts[-1], pts[-2])):
                if not self.on_edge(end) or self.arrow_wrong(end, inner):
                    continue
                if not any(math.hypot((t[0] - end[0]) / self.W, (t[1] - end[1]) / self.H) <= 0.03
                           for t in piece["arrows"]):
                    self.fail("no-arrow", "no arrowhead at the end %s, where f leaves the window" % self.fmt(end))

    # 12. the strokes between vertices against the function
    def within(self, px, py, twips):
        """Whether f passes within `twips` of (px, py) each way, read on a
        grid a sixth of that apart: a value that near, or two neighbouring
        values on either side of py. Where f has no value on one side, the
        last place it has one is found first: a curve that dives to a
        domain's end (ln, a root) is steepest there. None where f has no
        value near at all."""
        dx = twips / self.tx
        xs = [px + dx * (k - 6) / 6 for k in range(13)]
        vals = [self.f(x) for x in xs]
        if all(v is None for v in vals):
            return None
        seen = []
        for i, (x, v) in enumerate(zip(xs, vals)):
            if i and (v is None) != (vals[i - 1] is None):
                a, b = (xs[i - 1], x) if v is None else (x, xs[i - 1])  # a defined, b not
                for _ in range(40):
                    m = (a + b) / 2
                    if self.f(m) is None:
                        b = m
                    else:
                        a = m
                seen.append((a, 0, self.f(a)))
            if v is not None:
                seen.append((x, 0, v))
        # A break between two readings: each side runs on to its limit
        # there, where the grid shows only the foot of a pole's rise or of
        # a logarithm's dive into a hole (1/ln|x|). The two sides of a pole
        # or a step are not joined across it, nor a value apart from its
        # limit to that limit.
        cuts = []
        for b in self.breaks:
            if not xs[0] < b.xf < xs[-1]:
                continue
            for side, rank in ((b.left, -1), (b.right, 1)):
                if side[0] == "inf":
                    seen.append((b.xf, rank, math.copysign(math.inf, side[1])))
                elif side[0] == "finite":
                    seen.append((b.xf, rank, float(side[1])))
            if b.kind in ("pole", "step", "apart"):
                cuts.append(b.xf)
        seen.sort()
        if any(abs(v - py) * self.ty <= twips for _, _, v in seen if math.isfinite(v)):
            return True

        # Which side of a cut a reading stands on: its own place where it
        # is f's value at the cut itself, which joins neither side.
        def side(reading, cut):
            x, rank, _ = reading
            return -1 if (x, rank) < (cut, 0) else 1 if (x, rank) > (cut, 0) else 0

        return any((a[2] - py) * (b[2] - py) <= 0 and all(side(a, c) == side(b, c) for c in cuts)
                   for a, b in zip(seen, seen[1:]))

    def distance(self, px, py, twips):
        """About how far in twips (px, py) stands from f, where it is more
        than `twips`: inf where f has no value near."""
        d = twips
        while d < PLOT_TWIPS:
            d *= 2
            if self.within(px, py, d):
                return d
        return math.inf

    def chords(self):
        """Each stroke, along its whole length, within CHORD_TWIPS of f:
        beside the breaks too, where f is read from the trace, each side
        running on to its own limit. A stroke's stretch inside an open
        circle or a hole's ring is hidden by it, and nearer a pole than
        the doubles tell f the drawing cannot follow f."""
        off = []
        cuts = [b.xf for b in self.breaks if b.kind in ("pole", "step")]
        trace = self.trace()
        for piece in self.plotted["pieces"]:
            pts = piece["points"]
            for p, q in zip(pts, pts[1:]):
                lo, hi = min(p[0], q[0]), max(p[0], q[0])
                if (hi - lo) * self.tx < 1e-3:
                    continue  # vertical: the across check's
                r = self.rounding(lo)
                if any(lo + r < c < hi - r for c in cuts):
                    continue  # across a pole or a step: the across check's
                length = math.hypot((q[0] - p[0]) * self.tx, (q[1] - p[1]) * self.ty)
                n = max(2, math.ceil(length / TRACE_TWIPS))
                for i in range(1, n):
                    t = i / n
                    x, y = p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])
                    v = self.f(x)
                    if v is not None and abs(v - y) * self.ty <= CHORD_TWIPS:
                        continue
                    if self.crosses(x, y, CHORD_TWIPS):
                        continue
                    at = self.twips(x, y)
                    if trace.near(at, CHORD_TWIPS) or self.in_ring(at) or self.beside_pole(x):
                        continue
                    off.append((p, q, (x, y), at))
        if off:
            d, (p, q, at, _) = farthest(off, lambda item: trace.distance(item[3]))
            self.fail("chord", "the stroke from %s to %s passes %s, %s from f"
                      % (self.fmt(p), self.fmt(q), self.fmt(at),
                         "where f has no value near" if d == math.inf else "%.0f twips" % d))

    def crosses(self, x, y, twips):
        """Whether f passes the height y within `twips` either side of x: a
        point of f at most that far off. Toward a break within reach f runs
        on to the limit of the break's side that faces x."""
        v = self.f(x)
        if v is None:
            return False
        d = twips / self.tx
        for direction in (-1, 1):
            i = bisect.bisect_left(self.break_xs, x) if direction > 0 else bisect.bisect_right(self.break_xs, x) - 1
            b = self.sorted_breaks[i] if 0 <= i < len(self.sorted_breaks) else None
            if b is not None and abs(b.xf - x) <= d:
                side = b.left if direction > 0 else b.right
                w = Trace.side(side)
            else:
                w = self.f(x + direction * d)
            if w is not None and (v - y) * (w - y) <= 0:
                return True
        return False

    def twips(self, x, y):
        return ((x - self.xmin) * self.tx, (y - self.ymin) * self.ty)

    def ring_centres(self):
        """The open circles and holes' rings drawn, and the places f gets
        one, in twips."""
        if getattr(self, "_ring_centres", None) is None:
            places = self.plotted["opens"] + self.plotted["holes"]
            places += [(x, y) for x, y, kind, _ in self.expected_marks() if kind == "open"]
            self._ring_centres = [self.twips(x, y) for x, y in places]
        return self._ring_centres

    def in_ring(self, at):
        return any(math.hypot(at[0] - c[0], at[1] - c[1]) <= RING_TWIPS + PEN_HALF_TWIPS for c in self.ring_centres())

    def pole_zones(self):
        """(lo, hi) of x beside each pole where the drawing cannot follow f:
        within a rounding of it, and where the typed form's doubles stand
        more than DOUBLES_TWIPS off mpmath's value inside the band."""
        if getattr(self, "_pole_zones", None) is None:
            zones = []
            for b in self.poles:
                reach = [self.rounding(b.xf), self.rounding(b.xf)]
                for i, (direction, side) in enumerate(((-1, b.left), (1, b.right))):
                    if side[0] != "inf":
                        continue
                    for k in range(3, 16):
                        d = self.W * 10.0 ** -k
                        x = b.xf + direction * d
                        v = self.value(x)
                        if v is None:
                            continue
                        v = float(v)
                        band = BAND_TWIPS / self.ty
                        if not self.ymin - band < v < self.ymax + band:
                            continue
                        fv = self.f(x)
                        if fv is None or not math.isfinite(fv) or abs(fv - v) * self.ty > DOUBLES_TWIPS:
                            reach[i] = max(reach[i], d)
                            break
                zones.append((b.xf - reach[0], b.xf + reach[1]))
            self._pole_zones = zones
        return self._pole_zones

    def beside_pole(self, x):
        return any(lo <= x <= hi for lo, hi in self.pole_zones())

    def trace(self):
        if getattr(self, "_trace", None) is None:
            self._trace = Trace(self)
        return self._trace

    # 15. every point of f inside the window near the drawing
    def undrawn(self):
        """Every point of f inside the window within COVER_TWIPS of a
        stroke: each stretch drawn up to its turns and its ends. A point
        under a mark's ring, or nearer a pole than the doubles tell f, is
        passed over; a point within 2 twips of the top or bottom edge may
        be cut off where the curve meets the edge."""
        strokes = []
        for piece in self.plotted["pieces"]:
            pts = [self.twips(*p) for p in piece["points"]]
            strokes += list(zip(pts, pts[1:])) if len(pts) > 1 else [(pts[0], pts[0])]
        grid = SegmentGrid(strokes)
        worst = {}
        last = None
        top = PLOT_TWIPS - EDGE_TWIPS
        for stretch, line in enumerate(self.trace().lines):
            if len(line) < 2:
                continue  # a value alone, which the points judgement sees
            for x, at in line:
                if not (EDGE_TWIPS <= at[1] <= top and 0 <= at[0] <= PLOT_TWIPS):
                    continue
                if last is not None and segment_distance(at, *last) <= COVER_TWIPS:
                    continue
                d, last = grid.nearest(at, COVER_TWIPS)
                if d <= COVER_TWIPS or self.in_ring(at) or self.beside_pole(x):
                    continue
                worst.setdefault(stretch, []).append((x, at))
        worst = {k: (lambda d, item: (d, item[0], item[1]))(*farthest(v, lambda item: grid.distance(item[1])))
                 for k, v in worst.items()}
        for stretch in sorted(worst, key=lambda k: -worst[k][0])[:3]:
            d, x, at = worst[stretch]
            a, b = self.trace().spans[stretch]
            y = self.ymin + at[1] / self.ty
            self.fail("undrawn", "f passes (%.10g, %.8g) inside the window, %s from the drawing (the stretch between "
                      "x = %.10g and %.10g)" % (x, y, "nothing drawn" if d == math.inf else "%.0f twips" % d, a, b))

    # 16. an open circle where the curve ends at a limit f does not take
    def end_circles(self):
        rings = [self.twips(*m) for m in self.plotted["opens"] + self.plotted["holes"]]
        for x, y, what in self.circle_places():
            at = self.twips(x, y)
            if not any(math.hypot(at[0] - r[0], at[1] - r[1]) <= VERTEX_TWIPS for r in rings):
                self.fail("end-circle", "no open circle at (%.10g, %.8g), %s, a limit f does not take"
                          % (x, y or 0.0, what))

    # 17. the points the curve draws alone: on f, with no curve running on
    # to them
    def points_alone(self):
        for p in self.points:
            x, y = p
            if not (self.in_x(x) and self.ymin - 1e-7 * self.H <= y <= self.ymax + 1e-7 * self.H):
                self.fail("point", "a point %s outside the window" % self.fmt(p))
                continue
            # A value alone, or apart from its limit, as mpmath reads it at
            # its place: the typed form's doubles may find it a hair off
            # (acos(sec(x)) at 1e-8 from 0, where sec is 1 in doubles).
            told = self.near_break(x, ("isolated", "apart"), VERTEX_TWIPS / self.tx)
            if told:
                if abs(float(told[0].value) - y) * self.ty > VERTEX_TWIPS:
                    self.fail("point", "a point %s where f is %.10g" % (self.fmt(p), told[0].value))
                continue
            v = self.value(x)
            if v is None:
                v = self.node.mp(mpf(x), odd_roots=True)
            if v is None or (abs(v - y) > 1e-6 * max(1.0, abs(v)) + 1e-9 * self.H
                             and not self.within_rounding(x, y)):
                self.fail("point", "a point %s where f is %s" % (self.fmt(p), "undefined" if v is None
                                                                   else "%.10g" % v))
                continue
            for direction, name in ((-1, "left"), (1, "right")):
                if (direction < 0 and (x - self.xmin) * self.tx < VERTEX_TWIPS) or \
                        (direction > 0 and (self.xmax - x) * self.tx < VERTEX_TWIPS):
                    continue  # that side lies beyond the window
                # A side that runs on outside the window (a branch touching
                # an edge at its turn, or leaving at a corner) leaves the
                # point alone inside it.
                beyond = self.f(x + direction * VERTEX_TWIPS / self.tx)
                if beyond is None or not self.ymin < beyond < self.ymax:
                    continue
                side = side_of(self.node, mpf(x), direction)
                if side[0] == "finite" and abs(float(side[1]) - y) * self.ty <= VERTEX_TWIPS:
                    self.fail("point", "a point %s, where f runs on to it from the %s: no point alone"
                              % (self.fmt(p), name))
                    break

    # 18. each arrowhead outward along the curve
    def arrow_ways(self):
        for piece in self.plotted["pieces"]:
            pts = piece["points"]
            if len(pts) < 2:
                continue
            for tip in piece["arrows"]:
                def dist(p):
                    return math.hypot((p[0] - tip[0]) * self.tx, (p[1] - tip[1]) * self.ty)
                end, inner = (pts[0], pts[1]) if dist(pts[0]) <= dist(pts[-1]) else (pts[-1], pts[-2])
                u = ((tip[0] - end[0]) * self.tx, (tip[1] - end[1]) * self.ty)
                length = math.hypot(*u)
                t = self.direction_at(end, inner)
                if t is None:
                    continue
                if length < VERTEX_TWIPS:
                    self.fail("arrow-way", "the arrowhead at %s stands on the end %s: it points nowhere"
                              % (self.fmt(tip), self.fmt(end)))
                    continue
                cos = max(-1.0, min(1.0, (u[0] * t[0] + u[1] * t[1]) / length))
                angle = math.degrees(math.acos(cos))
                if angle > ARROW_DEGREES:
                    self.fail("arrow-way", "the arrowhead at %s points %.0f degrees off the curve's way out at the "
                              "end %s%s" % (self.fmt(tip), angle, self.fmt(end),
                                            ", back into the curve" if angle > 135 else ""))

    def direction_at(self, end, inner):
        """The unit direction of f at a piece's end, in twips, pointing out
        of the piece: from f half a twip inside the end, toward the inner
        vertex, to the end; along a vertical stroke, up or down it."""
        dx = (inner[0] - end[0]) * self.tx
        if abs(dx) < 1e-6:
            dy = end[1] - inner[1]
            return None if dy == 0 else (0.0, math.copysign(1.0, dy))
        x_in = end[0] + (inner[0] - end[0]) * min(1.0, 0.5 / abs(dx))
        a, b = self.f(end[0]), self.f(x_in)
        if a is None or b is None or not (math.isfinite(a) and math.isfinite(b)):
            a, b = end[1], inner[1]
            x_in = inner[0]
        v = ((end[0] - x_in) * self.tx, (a - b) * self.ty)
        n = math.hypot(*v)
        return None if n == 0 else (v[0] / n, v[1] / n)

    # 13. every stretch of f inside the window drawn to its ends
    def piece_ends(self):
        kinds = ("pole", "hole", "step", "end", "isolated", "apart")
        for piece in self.plotted["pieces"]:
            pts = piece["points"]
            for end in {pts[0], pts[-1]}:
                if self.on_edge(end) or self.near_break(end[0], kinds, 2 / self.tx + self.rounding(end[0])):
                    continue
                if self.under_ring(end) or self.meets_other_piece(piece, end):
                    continue
                self.fail("cut-short", "a piece ends at %s, inside the window, where f goes on" % self.fmt(end))

    def meets_other_piece(self, piece, end):
        """Whether another piece starts or stops where this one ends: the
        curve goes on, whatever else is drawn at the join."""
        return any(other is not piece and any(math.hypot((q[0] - end[0]) * self.tx, (q[1] - end[1]) * self.ty)
                                              <= VERTEX_TWIPS for q in (other["points"][0], other["points"][-1]))
                   for other in self.plotted["pieces"])

    def under_ring(self, p):
        """Within reach of a mark's circle: a hole's or a step side's, which
        the curve's last sample before it runs into."""
        if self._rings is None:
            self._rings = [(x, y) for x, y, _, _ in self.expected_marks()]
        return any(math.hypot((p[0] - x) * self.tx, (p[1] - y) * self.ty) <= RING_TWIPS + PEN_HALF_TWIPS
                   for x, y in self._rings)

    def covered(self):
        spans = sorted((min(p[0], q[0]), max(p[0], q[0])) for piece in self.plotted["pieces"]
                       for p, q in zip(piece["points"], piece["points"][1:]))
        merged = []
        for a, b in spans:
            if merged and a <= merged[-1][1] + self.rounding(a):
                merged[-1][1] = max(merged[-1][1], b)
            else:
                merged.append([a, b])
        cuts = sorted(b.xf for b in self.breaks)
        margin = 2 / self.ty
        n = 2000
        j = 0
        k = 0
        for i in range(n + 1):
            x = self.xmin + self.W * i / n
            while k < len(cuts) and cuts[k] < x - 2 / self.tx:
                k += 1
            if k < len(cuts) and abs(cuts[k] - x) <= 2 / self.tx:
                continue
            v = self.f(x)
            if v is None or not (self.ymin + margin < v < self.ymax - margin) or self.under_ring((x, v)):
                continue
            while j < len(merged) and merged[j][1] < x:
                j += 1
            if j < len(merged) and merged[j][0] <= x:
                continue
            if self.within(x, self.ymax, EDGE_TWIPS) or self.within(x, self.ymin, EDGE_TWIPS):
                continue  # at a crossing of the edge, which may stand that far off
            self.fail("cut-short", "f passes (%.10g, %.8g) inside the window, and no piece is drawn there" % (x, v))
            return

    # 14. an end on the window's edge where f meets that edge
    def edge_heights(self):
        for piece in self.plotted["pieces"]:
            pts = piece["points"]
            for end in {pts[0], pts[-1]}:
                x, y = end
                if self.on_side(end):
                    at = (x, y)
                elif self.on_top(end) or self.on_bottom(end):
                    at = (x, self.ymax if self.on_top(end) else self.ymin)
                else:
                    continue
                near = self.within(*at, EDGE_TWIPS)
                if near is None:
                    self.fail("edge-height", "the end %s on the window's edge stands where f has no value"
                              % self.fmt(end))
                elif not near:
                    self.fail("edge-height", "the end %s on the window's edge is %.3g to %.3g twips from where f "
                              "meets it" % (self.fmt(end), *(lambda d: (d / 2, d))(self.distance(*at, EDGE_TWIPS))))

    def run(self):
        self._passes = {}
        self.vertices_on_curve()
        self.no_piece_across()
        self.asymptotes()
        self.holes()
        self.no_mark_at_pole()
        self.branches_beside_poles(self.passes)
        self.arrows()
        self.nothing_missing()
        self.steps()
        self.marks_against_f()
        self.arrows_present()
        self.chords()
        self.undrawn()
        self.end_circles()
        self.points_alone()
        self.arrow_ways()
        self.piece_ends()
        self.covered()
        self.edge_heights()
        return self.failures


# ---------------------------------------------------------------------------
# f traced in twips, and the nearest of many segments.

def golden_minimum(measure, lo, hi, steps):
    """Where measure, taken to have one least value between lo and hi, is
    least: golden-section search narrowed `steps` times."""
    phi = (math.sqrt(5) - 1) / 2
    c, d = hi - phi * (hi - lo), lo + phi * (hi - lo)
    fc, fd = measure(c), measure(d)
    for _ in range(steps):
        if fc < fd:
            hi, d, fd = d, c, fc
            c = hi - phi * (hi - lo)
            fc = measure(c)
        else:
            lo, c, fc = c, d, fd
            d = lo + phi * (hi - lo)
            fd = measure(d)
    return (lo + hi) / 2

def farthest(items, measure, most=16):
    """(measure, item) of the item that measures most, of a list in order
    along a stroke or the curve: where a drawing stands off f at many
    places, measured at `most` of them evenly spread, then at those next
    to the farthest."""
    if len(items) <= most:
        picked = list(range(len(items)))
    else:
        picked = sorted({round(i * (len(items) - 1) / (most - 1)) for i in range(most)})
    best = max((measure(items[i]), i) for i in picked)
    reach = max(1, len(items) // most)
    near = range(max(0, best[1] - reach), min(len(items), best[1] + reach + 1))
    best = max([best] + [(measure(items[i]), i) for i in near if abs(i - best[1]) <= 32])
    return best[0], items[best[1]]

def segment_distance(p, a, b):
    """Twips from p to the segment from a to b."""
    bx, by = b[0] - a[0], b[1] - a[1]
    px, py = p[0] - a[0], p[1] - a[1]
    length = bx * bx + by * by
    t = 0.0 if length == 0 else max(0.0, min(1.0, (px * bx + py * by) / length))
    return math.hypot(px - t * bx, py - t * by)


class SegmentGrid:
    """Segments in twips, filed by the square cells that points along them
    half a cell apart fall in, to find the nearest to a point."""

    CELL = 32.0
    # A stroke that runs far off the plane is filed along its first stretch
    # only: it is wrong anyway, and the vertex check says so.
    MOST_POINTS = 4000

    def __init__(self, segments):
        self.segments = segments
        self.cells = {}
        half = self.CELL / 2
        size = self.CELL
        cells = self.cells
        last = None
        for i, (a, b) in enumerate(segments):
            # The segments of a line share their ends: each end's cell is
            # worked out once.
            ca = last[1] if last is not None and last[0] is a else (a[0] // size, a[1] // size)
            cb = (b[0] // size, b[1] // size)
            last = (b, cb)
            if abs(b[0] - a[0]) + abs(b[1] - a[1]) <= half:
                cells.setdefault(ca, []).append(i)
                if cb != ca:
                    cells.setdefault(cb, []).append(i)
                continue
            n = min(self.MOST_POINTS, max(1, math.ceil(math.hypot(b[0] - a[0], b[1] - a[1]) / half)))
            filed = set()
            for k in range(n + 1):
                t = k / n
                cell = ((a[0] + t * (b[0] - a[0])) // size, (a[1] + t * (b[1] - a[1])) // size)
                if cell not in filed:
                    filed.add(cell)
                    cells.setdefault(cell, []).append(i)

    def nearest(self, p, reach, first=False):
        """(twips, segment) of the nearest segment, found among those within
        reach of p (all of them where reach is inf); (inf, None) where
        there is none. first: the first found within reach."""
        if reach == math.inf:
            ids = range(len(self.segments))
        else:
            # A point filed lies within a quarter cell of any point of its
            # segment's stretch.
            r = reach + self.CELL / 4
            ids = set()
            for cx in range(math.floor((p[0] - r) / self.CELL), math.floor((p[0] + r) / self.CELL) + 1):
                for cy in range(math.floor((p[1] - r) / self.CELL), math.floor((p[1] + r) / self.CELL) + 1):
                    ids.update(self.cells.get((float(cx), float(cy)), ()))
        best = (math.inf, None)
        for i in ids:
            d = segment_distance(p, *self.segments[i])
            if d < best[0]:
                best = (d, self.segments[i])
                if first and d <= reach:
                    break
        return best

    def distance(self, p):
        """Twips from p to the nearest segment, searched near p first."""
        for reach in (64.0, 256.0, 1024.0, math.inf):
            d = self.nearest(p, reach)[0]
            if d <= reach:
                return d
        return math.inf


class Trace:
    """f sampled along its length from the window's left side to its
    right, in twips: a line of points for each stretch between breaks,
    split where f has no value, each side running on to its limit at the
    break; its points at most TRACE_TWIPS apart inside the window and a
    band of BAND_TWIPS beyond its top and bottom, and beyond the band on
    the band's edge. Read in the typed form's doubles, as the drawing is,
    with each side's limit from mpmath."""

    def __init__(self, checker):
        ch = self.ch = checker
        self.lines = []  # [(x, (X, Y)), ...] each
        self.spans = []  # (a, b) of each line's stretch
        # x to a rounding where f begins or stops having values
        self.xres = ch.rounding(max(abs(ch.xmin), abs(ch.xmax)))
        tol = ch.rounding(ch.xmin)
        inside = sorted((b for b in ch.breaks if ch.xmin + tol < b.xf < ch.xmax - tol), key=lambda b: b.xf)
        left = [b for b in ch.breaks if abs(b.xf - ch.xmin) <= tol]
        right = [b for b in ch.breaks if abs(b.xf - ch.xmax) <= tol]
        bounds = ([(ch.xmin, left[0] if left else None)] + [(b.xf, b) for b in inside]
                  + [(ch.xmax, right[0] if right else None)])
        segments = []
        f = ch.f
        for (a, ba), (b, bb) in zip(bounds, bounds[1:]):
            if b - a <= 2 * ch.rounding(a):
                continue
            n = max(8, math.ceil((b - a) * ch.tx / TRACE_TWIPS))
            samples = [(a, self.side(ba.right) if ba else f(a))]
            samples += [(x, f(x)) for x in (a + (b - a) * i / n for i in range(1, n))]
            samples.append((b, self.side(bb.left) if bb else f(b)))
            samples = [(x, v, self.height(v)) for x, v in samples]
            points = self.turns(self.fill(samples))
            line = []
            for x, v, h in points + [(b, None, None)]:
                if h is None:
                    if line:
                        self.lines.append(line)
                        self.spans.append((a, b))
                        segments += list(zip([q for _, q in line], [q for _, q in line[1:]])) \
                            if len(line) > 1 else [(line[0][1], line[0][1])]
                    line = []
                else:
                    line.append((x, ((x - ch.xmin) * ch.tx, h)))
        self.grid = SegmentGrid(segments)

    @staticmethod
    def side(side):
        if side[0] == "finite":
            return float(side[1])
        if side[0] == "inf":
            return math.copysign(math.inf, side[1])
        return None

    def height(self, v):
        """v in twips above the window's bottom, held to the band; None
        where f has no value."""
        if v is None or v != v:
            return None
        y = (v - self.ch.ymin) * self.ch.ty if math.isfinite(v) else math.copysign(math.inf, v)
        return min(PLOT_TWIPS + BAND_TWIPS, max(-BAND_TWIPS, y))

    def fill(self, samples):
        """The samples with the points between them that bring the trace's
        points within TRACE_TWIPS of each other, or x to a rounding where f
        begins or stops having values."""
        f, tx, xres = self.ch.f, self.ch.tx, self.xres
        out = [samples[0]]
        for nxt in samples[1:]:
            stack = [nxt]
            while stack:
                x0, v0, h0 = out[-1]
                x1, v1, h1 = stack[-1]
                xm = 0.5 * (x0 + x1)
                if x1 - x0 <= xres or not x0 < xm < x1 or (h0 is None and h1 is None) or \
                        (h0 is not None and h1 is not None and math.hypot((x1 - x0) * tx, h1 - h0) <= TRACE_TWIPS):
                    out.append(stack.pop())
                    continue
                vm = f(xm)
                stack.append((xm, vm, self.height(vm)))
        return out

    def turns(self, points):
        """The points with the turns of f inside the band that fall between
        two of them: a turn narrower than the points' spacing (the bottom
        of a branch between close poles) stands off the line joining its
        neighbours, on either arm."""
        f, band = self.ch.f, (-BAND_TWIPS, PLOT_TWIPS + BAND_TWIPS)
        out = list(points)
        found = []
        for i in range(1, len(points) - 1):
            (x0, v0, h0), (x1, v1, h1), (x2, v2, h2) = points[i - 1:i + 2]
            if h0 is None or h1 is None or h2 is None or not band[0] < h1 < band[1]:
                continue
            up = h1 >= h0 and h1 >= h2
            if not (up or (h1 <= h0 and h1 <= h2)) or max(abs(h1 - h0), abs(h1 - h2)) < 0.5:
                continue
            sign = 1 if up else -1

            def depth(x):
                v = f(x)
                return math.inf if v is None or v != v else -sign * v

            # the turn between the neighbours: the least depth beyond them
            x = golden_minimum(depth, x0, x2, 40)
            v = f(x)
            if v is not None and x0 < x < x2 and sign * v > sign * v1:
                found.append((x, v, self.height(v)))
        if found:
            out = sorted(out + found, key=lambda p: p[0])
        return out

    def near(self, at, reach):
        return self.grid.nearest(at, reach, first=True)[0] <= reach

    def distance(self, at):
        return self.grid.distance(at)
