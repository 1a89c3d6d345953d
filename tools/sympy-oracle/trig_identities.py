"""Checks the identities and proofs of the trigonometric identity engine.

For each rule set and pair of step bounds the engine is asked through
`PROBE identity --rules SET --bounds MIN MAX --seed N --count K`. Each
identity prints its two sides, then one line per form of its proof
('step<TAB>action<TAB>direction<TAB>form<TAB>caption'). The check asks:

- both sides are equal as functions: their difference, written in sine and
  cosine of one angle and reduced by sin^2 + cos^2 = 1, is 0 (SymPy's
  simplify where that reduction does not reach 0), and the two agree at
  random points away from the poles;
- every two consecutive forms of the proof are equal in the same way;
- the proof starts at the identity's left side and ends at its right side,
  and its number of forms lies within the bounds;
- every rule named in a caption is itself an identity.

A run that reports no identity ('failed') is a disagreement too.
"""

import random
import subprocess

import sympy as sp
from sympy.parsing.sympy_parser import (
    convert_xor,
    implicit_multiplication,
    parse_expr,
    standard_transformations,
)

X = sp.Symbol("x", real=True)
# x = 2y turns every argument the engine writes (x/2, x, 2x, 3x, 4x) into a
# whole multiple of y.
Y = sp.Symbol("y", real=True)
S, C = sp.symbols("s c")
NAMES = {"x": X, "sin": sp.sin, "cos": sp.cos, "tan": sp.tan, "csc": sp.csc, "sec": sp.sec, "cot": sp.cot}
TRANSFORMS = standard_transformations + (convert_xor, implicit_multiplication)

RULE_SETS = ("fundamental", "multiple")
BOUNDS = ((3, 3), (3, 6), (4, 5), (5, 6))
# The fixed sample: a few seeds of every setting, a few identities each.
CI_SEEDS = (1, 2)
CI_COUNT = 2
# A full run: N seeds per setting, one identity each, in jobs of this many.
FULL_SEEDS_PER_JOB = 10
POINTS = 6


def read(text):
    return parse_expr(text, local_dict=NAMES, transformations=TRANSFORMS)


def reduces_to_zero(difference):
    """The difference in sine and cosine of y, over one denominator; its
    numerator reduced modulo s^2 + c^2 - 1 must vanish."""
    d = difference.subs(X, 2 * Y).rewrite(sp.cos)
    d = sp.expand_trig(d.rewrite(sp.sin).rewrite(sp.cos))
    d = sp.expand_trig(d)
    numerator = sp.numer(sp.together(d))
    numerator = sp.expand(numerator).subs({sp.sin(Y): S, sp.cos(Y): C})
    if numerator.has(Y):
        return False
    _, remainder = sp.reduced(sp.expand(numerator), [S**2 + C**2 - 1], S, C)
    return sp.expand(remainder) == 0


def numerically_equal(a, b, rng):
    fa = sp.lambdify(X, a, "math")
    fb = sp.lambdify(X, b, "math")
    checked = 0
    for _ in range(60):
        if checked >= POINTS:
            break
        x = rng.uniform(-6.0, 6.0)
        try:
            va = fa(x)
            vb = fb(x)
        except (ZeroDivisionError, ValueError, OverflowError):
            continue
        if abs(va) > 1e6 or abs(vb) > 1e6:
            continue  # near a pole
        if abs(va - vb) > 1e-7 * max(1.0, abs(va)):
            return False
        checked += 1
    return checked > 0


def equal_as_functions(a_text, b_text, rng):
    a = read(a_text)
    b = read(b_text)
    if not numerically_equal(a, b, rng):
        return "differ numerically"
    if reduces_to_zero(a - b):
        return None
    if sp.simplify(a - b) == 0:
        return None
    return "difference does not simplify to 0"


def check_identity(block, bounds, rng):
    """block: the identity line and its step lines -> list of messages."""
    head = block[0].split("\t")
    if len(head) < 5:
        return ["no identity: %s" % block[0]]
    left, right = head[3], head[4]
    steps = [line.split("\t") for line in block[1:] if line.startswith("step\t")]
    messages = []
    where = "seed %s #%s" % (head[1], head[2])
    problem = equal_as_functions(left, right, rng)
    if problem:
        messages.append("%s: %s = %s: %s" % (where, left, right, problem))
    if not bounds[0] <= len(steps) <= bounds[1]:
        messages.append("%s: %d forms, bounds %s" % (where, len(steps), bounds))
    if steps and (steps[0][3] != left or steps[-1][3] != right):
        messages.append("%s: proof runs from %s to %s, identity %s = %s" % (where, steps[0][3], steps[-1][3], left, right))
    if steps and steps[0][1] != "-99":
        messages.append("%s: first form has action %s" % (where, steps[0][1]))
    for before, after in zip(steps, steps[1:]):
        problem = equal_as_functions(before[3], after[3], rng)
        if problem:
            messages.append("%s: step %s -> %s (%s): %s" % (where, before[3], after[3], after[4], problem))
    for step in steps[1:]:
        caption = step[4]
        if caption.startswith("Use "):
            sides = caption[4:].split(" = ")
            if len(sides) != 2:
                messages.append("%s: caption '%s' names no rule" % (where, caption))
                continue
            problem = equal_as_functions(sides[0], sides[1], rng)
            if problem:
                messages.append("%s: rule %s: %s" % (where, caption, problem))
    return messages


def jobs(probe, full_seeds):
    if not full_seeds:
        return [(probe, rules, bounds, seed, CI_COUNT) for rules in RULE_SETS for bounds in BOUNDS for seed in CI_SEEDS]
    result = []
    for rules in RULE_SETS:
        for bounds in BOUNDS:
            for first in range(1, full_seeds + 1, FULL_SEEDS_PER_JOB):
                seeds = tuple(range(first, min(full_seeds, first + FULL_SEEDS_PER_JOB - 1) + 1))
                result.append((probe, rules, bounds, seeds, 1))
    return result


def run_job(job):
    probe, rules, bounds, seeds, count = job
    if isinstance(seeds, int):
        seeds = (seeds,)
    checked = 0
    messages = []
    for seed in seeds:
        rng = random.Random(seed)
        command = [probe, "identity", "--rules", rules, "--bounds", str(bounds[0]), str(bounds[1]),
                   "--seed", str(seed), "--count", str(count)]
        run = subprocess.run(command, capture_output=True, text=True)
        lines = run.stdout.splitlines()
        blocks = []
        for line in lines:
            if line.startswith("identity\t"):
                blocks.append([line])
            elif blocks:
                blocks[-1].append(line)
        if len(blocks) != count:
            messages.append("FAIL %s %s seed %d: %d identities, %d asked" % (rules, bounds, seed, len(blocks), count))
        for block in blocks:
            checked += 1
            if block[0].endswith("\tfailed"):
                messages.append("FAIL %s %s: %s" % (rules, bounds, block[0]))
                continue
            try:
                found = check_identity(block, bounds, rng)
            except Exception as error:  # noqa: BLE001 - an unreadable line is a failure
                found = ["unreadable %s: %s: %s" % (block[0], type(error).__name__, error)]
            messages.extend("FAIL %s %s %s" % (rules, bounds, message) for message in found)
    return checked, len(messages), messages
