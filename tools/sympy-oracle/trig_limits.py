"""Checks the trigonometric limit builder's limits against SymPy's `limit`.

For each kind and side the builder is asked for N seeds through
`PROBE trig-limit 1 KIND SIDE --count N`. Each line gives a function of x
(trigonometric functions in radians), the point and the limit, 'inf',
'-inf' or 'none'. A number must equal SymPy's two-sided limit, which must
also be the function's value there (kinds 0 and 1); an infinity must be
SymPy's one-sided limit from the side asked; 'none' needs the two one-sided
limits to differ. The function must be undefined at the point exactly in
kind 2.
"""

import re
import subprocess

import sympy as sp
from sympy.parsing.sympy_parser import convert_xor, parse_expr, standard_transformations

X = sp.Symbol("x", real=True)
NAMES = {
    "x": X,
    "pi": sp.pi,
    "sin": sp.sin, "cos": sp.cos, "tan": sp.tan, "csc": sp.csc, "sec": sp.sec, "cot": sp.cot,
    "root": lambda n, v: sp.real_root(v, n),
}
# (kind, side): side 0 both sides, 1 from the right, -1 and any other value
# from the left.
RUNS = ((0, 0), (1, 0), (1, 1), (2, 0), (2, 1), (2, -1), (2, 3))
LIMITS = {"inf": sp.oo, "-inf": -sp.oo}


def read(text):
    text = re.sub(r"(\d)PI", r"\1*pi", text).replace("PI", "pi")
    return parse_expr(text, local_dict=NAMES, transformations=standard_transformations + (convert_xor,))


def check(kind, side, line):
    seed, function_text, point_text, limit_text = line.split("\t")
    f = read(function_text)
    p = read(point_text)
    right = sp.limit(f, X, p, dir="+")
    left = sp.limit(f, X, p, dir="-")
    at = f.subs(X, p)
    defined = at.is_finite and at.is_real
    if kind != 2:
        if not defined:
            return f"{f} is undefined at {p}"
        want = read(limit_text)
        if sp.simplify(left - want) != 0 or sp.simplify(right - want) != 0:
            return f"lim {f} at {p}: SymPy {left} / {right}, probe {want}"
        if abs(want) > 3:
            return f"lim {f} at {p} = {want} is above 3 in size"
        return None
    if defined:
        return f"{f} is defined at {p}"
    if side == 0:
        if limit_text != "none" or left == right:
            return f"lim {f} at {p}: SymPy {left} / {right}, probe {limit_text}"
        return None
    want = LIMITS.get(limit_text)
    got = right if side == 1 else left
    if want is None or got != want:
        return f"lim {f} at {p} side {side}: SymPy {got}, probe {limit_text}"
    return None


SEEDS = 300


def jobs(probe, full_seeds):
    return [(probe, kind, side, full_seeds or SEEDS) for kind, side in RUNS]


def run_job(job):
    probe, kind, side, seeds = job
    command = [probe, "trig-limit", "1", str(kind), str(side), "--count", str(seeds)]
    lines = subprocess.run(command, capture_output=True, text=True, check=True).stdout.splitlines()
    messages = []
    if len(lines) != seeds:
        messages.append(f"FAIL kind {kind} side {side}: {len(lines)} lines")
    for line in lines:
        try:
            message = check(kind, side, line)
        except Exception as error:  # noqa: BLE001 - an unreadable line is a failure
            message = f"unreadable '{line}': {error}"
        if message:
            messages.append(f"FAIL kind {kind} side {side} {line.split(chr(9))[0]}: {message}")
    return len(lines), len(messages), messages
