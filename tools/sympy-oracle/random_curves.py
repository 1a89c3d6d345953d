#!/usr/bin/env python3
"""Checks the curves the coordinate plane draws for random functions.

The functions come from a generator of this check's own, seeded with fixed
seeds, in families (random_curves_families.py): rational functions
(factored and expanded, integer and decimal coefficients, holes, even
poles, poles closer than a sample step), logarithms, roots and negative
powers, e^(1/(x - a)) and its products, steps (sign-like quotients,
floors, logistic steps), trigonometric functions and quotients,
inverse-trigonometric compositions, sums of two of these, poles of order
three to five, floors of falling and of curved arguments and floors times
or plus a polynomial, logarithms of products and quotients and products
with logarithms, trigonometric functions of curved arguments, steep
continuous curves, functions of angles on an axis in degrees, the finite
side of a pole (b^(k/(x - a)) with other bases, negative and scaled
exponents, and plus a pole elsewhere), ends of the domain with a finite
limit (x ln x, x^x, products of powers and logarithms, and closed ends such
as roots), floors on windows so tall that a step is under a twip, sums of
three breaking parts, asin, acos and atan of a linear argument, functions
of these families on windows narrower than four units, and a few cases
written out that have been drawn wrong before. Each is built as a small
tree (random_curves_reading.py) that writes the typed text and evaluates
itself with mpmath, and it knows the places where it may break: the zeros
of its denominators and arguments, its steps and the ends of its domain.
mpmath tells at each place, from values ever closer on either side,
whether it is a pole, a hole, a step, an end, a value alone or a value
apart from the limit of both sides.

Each function is plotted by
`PROBE plane-function TEXT - --window XMIN XMAX YMIN YMAX [--units 2|3 1] --points`
and its output must show what a teacher would draw
(random_curves_judgements.py):

  off-curve    every vertex is on the function (an end on the top or bottom
               edge on the side the function is, a vertex on a side edge
               near it);
  across       no piece runs across a pole or a step, and no stroke is
               vertical;
  asymptote    a dashed line at every pole in the window and none elsewhere;
  hole         one circle at every hole, at its limit, and no other mark
               there;
  mark-at-pole no dot or open circle beside a pole but the circle of its
               finite side;
  branch-end   each branch beside a pole runs to its own edge, to its finite
               limit, or, where no double reaches the edge, to within a
               rounding of the pole;
  arrow        an arrowhead only at an end on the window's edge where the
               function goes on beyond it; none on a floor;
  arrow-way    each arrowhead points out of its piece along the function,
               within 45 degrees of its direction at the piece's end;
  missing      every stretch between breaks where the function passes
               through the window has a vertex;
  step-mark    each side of a step marked as a floor's: a dot where the
               function takes that side's value, an open circle where not;
  wrong-mark   every dot where the function takes that value (a step's side
               it takes, a value alone or apart from its limit, an end of its
               domain it includes), every open circle at a hole, at a step's
               side, an end or a pole's finite side whose limit it does not
               take;
  double-mark  no two marks at one place, the points the curve draws alone
               among them;
  end-circle   an open circle wherever the curve ends at a finite limit the
               function does not take, other than holes and steps: the
               finite side of a pole, an end of the domain it does not
               include, the limit beside a value apart from it; inside the
               window or on its edge;
  point        each point the curve draws alone is on the function, with no
               stretch of it running on to that point;
  no-arrow     an arrowhead at every end where the function leaves the
               window;
  chord        each stroke, along its whole length, stays within 40 twips of
               the function, beside the breaks too;
  undrawn      every point of the function inside the window stands within
               40 twips of the drawing: each stretch is drawn up to its
               turns and its ends;
  cut-short    every piece runs to the window's edge, a break or a mark,
               and wherever the function passes inside the window a piece
               is drawn;
  edge-height  an end on the window's edge stands where the function meets
               that edge, within 2 twips.

random_curves_selftest.py runs the check on drawings spoiled one way at a
time, each of which it must fail.

Usage (standalone):
  random_curves.py PROBE [--family F] [--kind K] [--verbose] [--count N]
                         [--index I]
In the outside checks it is run by run_all.py as a module of CHECKS; each
failure it reports there names the standalone flags that check its case
alone again.
"""

import argparse
import multiprocessing
import os
import subprocess
import sys

# The parts below are imported from the source tree: leave no compiled
# files in it.
sys.dont_write_bytecode = True

from random_curves_families import CI_COUNT, FAMILIES, WINDOWS, case_list, describe, make_case  # noqa: E402
from random_curves_judgements import KINDS, Checker  # noqa: E402
from random_curves_reading import classify  # noqa: E402

MESSAGES_PER_CASE = 4


# ---------------------------------------------------------------------------
# The probe.

def probe_args(probe, case):
    w = case["window"]
    args = [probe, "plane-function", case["text"], "-", "--window", *map(str, w)]
    if case["units"] != 1:
        args += ["--units", str(case["units"]), "1"]
    return args + ["--points"]


def run_probe(probe, case):
    env = dict(os.environ)
    env["QT_QPA_PLATFORM"] = "offscreen"
    done = subprocess.run(probe_args(probe, case), capture_output=True, text=True, env=env)
    if done.returncode != 0 or "not an expression" in done.stdout + done.stderr:
        out = read_plotted([])
        out["error"] = (done.stdout + done.stderr).strip().splitlines()[-1:] or ["exit %d" % done.returncode]
        return out
    return read_plotted(done.stdout.splitlines())


def read_plotted(lines):
    """What the probe printed: its pieces with their arrowheads' tips, its
    marks and its dashed lines."""
    out = {"pieces": [], "dots": [], "opens": [], "holes": [], "points": [], "asymptotes": [], "error": None}
    for line in lines:
        words = line.split()
        if not words:
            continue
        if words[0] == "piece":
            out["pieces"].append({"points": [tuple(map(float, p.split(","))) for p in words[1:]], "arrows": []})
        elif words[0] == "arrow" and out["pieces"]:
            out["pieces"][-1]["arrows"].append((float(words[1]), float(words[2])))
        elif words[0] in ("dot", "open", "hole", "point"):
            out[words[0] + "s"].append((float(words[1]), float(words[2])))
        elif words[0] == "asymptote":
            out["asymptotes"].append(float(words[1]))
    return out


def check_case(probe, case):
    plotted = run_probe(probe, case)
    if plotted["error"]:
        return [("syntax", "the probe does not read it: %s" % plotted["error"][0])]
    breaks = classify(case)
    return Checker(case, plotted, breaks).run()


def run_case(probe, family, index, window_name):
    try:
        case = make_case(family, index, window_name)
    except Exception as error:  # noqa: BLE001 - a generator that breaks is a failure
        case = {"text": "%s #%d" % (family, index), "window": WINDOWS.get(window_name, (0, 0, 0, 0)), "units": 1}
        return case, [("internal", "the generator: %s: %s" % (type(error).__name__, error))]
    try:
        failures = check_case(probe, case)
    except Exception as error:  # noqa: BLE001 - a check that breaks is a failure
        failures = [("internal", "%s: %s" % (type(error).__name__, error))]
    return case, failures


# ---------------------------------------------------------------------------
# As a module of run_all.py.

def jobs(probe, full_seeds):
    count = CI_COUNT if not full_seeds else max(CI_COUNT, CI_COUNT * full_seeds // 30)
    # A job holds a few cases, so that the pool's overhead stays small.
    cases = case_list(count)
    return [(probe, cases[i:i + 8]) for i in range(0, len(cases), 8)]


def run_job(job):
    probe, cases = job
    checked, failed, messages = 0, 0, []
    for family, index, window_name in cases:
        case, failures = run_case(probe, family, index, window_name)
        checked += 1
        failed += len(failures)
        for kind, detail in failures[:MESSAGES_PER_CASE]:
            messages.append("FAIL %s %s: %s  [%s]" % (kind, describe(case), detail, again(family, index, window_name)))
    return checked, failed, messages


def again(family, index, window_name):
    """Where a failing case lies, and the standalone command that checks it
    alone again."""
    where = "%s #%d%s" % (family, index, "" if family == "fixed" else " on the %s window" % window_name)
    return "%s; again: random_curves.py PROBE --family %s --index %d --verbose" % (where, family, index)


# ---------------------------------------------------------------------------
# Standalone.

def _standalone(task):
    probe, family, index, window_name = task
    case, failures = run_case(probe, family, index, window_name)
    return family, index, window_name, describe(case), failures


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("probe")
    parser.add_argument("--family", choices=FAMILIES, action="append")
    parser.add_argument("--kind", choices=KINDS, action="append")
    parser.add_argument("--count", type=int, default=CI_COUNT, help="cases per family")
    parser.add_argument("--index", type=int, help="only the case of this index in each family")
    parser.add_argument("--verbose", action="store_true", help="every failure of a case, and the cases that pass")
    parser.add_argument("--jobs", type=int, default=max(1, len(os.sched_getaffinity(0))))
    args = parser.parse_args()
    tasks = [(args.probe, *c) for c in case_list(args.count, args.family, args.index)]
    table = {}
    cases_failed = {}
    total = 0
    with multiprocessing.Pool(args.jobs) as pool:
        for family, index, window_name, where, failures in pool.imap(_standalone, tasks):
            total += 1
            shown = [f for f in failures if not args.kind or f[0] in args.kind]
            for kind, _ in shown:
                table[(family, kind)] = table.get((family, kind), 0) + 1
            kinds = sorted(set(k for k, _ in shown))
            for kind in kinds:
                cases_failed[(family, kind)] = cases_failed.get((family, kind), 0) + 1
            limit = None if args.verbose else MESSAGES_PER_CASE
            for kind, detail in shown[:limit]:
                print("FAIL %s %s: %s  [%s #%d]" % (kind, where, detail, family, index))
            if args.verbose and not shown:
                print("ok   %s  [%s #%d]" % (where, family, index))
    kinds = [k for k in KINDS if any((f, k) in cases_failed for f in FAMILIES)]
    print()
    print("cases failing, by family and kind (%d cases)" % total)
    print("%-10s" % "family" + "".join("%13s" % k for k in kinds))
    for family in FAMILIES:
        if args.family and family not in args.family:
            continue
        print("%-10s" % family + "".join("%13d" % cases_failed.get((family, k), 0) for k in kinds))
    failing = sum(1 for _ in cases_failed)
    return 1 if failing else 0


if __name__ == "__main__":
    sys.exit(main())
