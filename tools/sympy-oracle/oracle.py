"""Checks the probe's derivatives and equation solutions against SymPy.

A seeded corpus of random expressions in x is differentiated by
`PROBE diff x TEXT` and by SymPy; a seeded corpus of equations of the kinds
the solver handles is solved by `PROBE solve TEXT [LO HI]` and by SymPy's
solveset. Both sides are compared numerically: general quadratics, powers
x^n = c and quadratics in x^2 over the complex numbers (the solver lists
every root of a polynomial, and writes each non-real one with i, by which
callers that keep real roots drop it), the other equations over the reals,
where the probe's non-real values are left out. Identities of quotients
must give all real numbers except the real zeros of the denominator, and
none of its complex ones. Every disagreement fails the run unless it is
listed in KNOWN_DIFFERENCES with its reason.

The probe writes the system's typed text, which this script reads itself:
a run of letters and digits is one term whose letters are factors ("2x",
"xx", "ee"), a blank between groups multiplies, trigonometric functions take
degrees (the engine's default angle unit), log(b, x) is the base-b logarithm
and root(n, x) the real n-th root (the principal one for an even n and a
negative x).
"""

import math
import random
import re
import subprocess

import sympy as sp

X = sp.Symbol("x", real=True)
# The unknown of equations compared over the complex numbers.
Z = sp.Symbol("z")
N = sp.Symbol("n", integer=True)

# A case with nothing to compare (undefined on every sample point, or an
# answer SymPy does not give as a plain set).
SKIPPED = "skipped"

# Inputs whose answers differ from SymPy's by design, with the reason.
# (Empty: every disagreement is a fault.)
KNOWN_DIFFERENCES = {}

# ---------------------------------------------------------------------------
# Reading the system's typed text

DEGREE = sp.pi / 180


def real_root(index, value):
    return sp.real_root(value, index) if index.is_integer and int(index) % 2 == 1 else value ** (1 / index)


FUNCTIONS = {
    "sin": lambda u: sp.sin(u * DEGREE),
    "cos": lambda u: sp.cos(u * DEGREE),
    "tan": lambda u: sp.tan(u * DEGREE),
    "sec": lambda u: sp.sec(u * DEGREE),
    "csc": lambda u: sp.csc(u * DEGREE),
    "cot": lambda u: sp.cot(u * DEGREE),
    "arcsin": lambda v: sp.asin(v) / DEGREE,
    "arccos": lambda v: sp.acos(v) / DEGREE,
    "arctan": lambda v: sp.atan(v) / DEGREE,
    "asin": lambda v: sp.asin(v) / DEGREE,
    "acos": lambda v: sp.acos(v) / DEGREE,
    "atan": lambda v: sp.atan(v) / DEGREE,
    "ln": sp.log,
    "log": lambda base, value: sp.log(value, base),
    "root": real_root,
    "sqrt": sp.sqrt,
    "abs": sp.Abs,
}
CONSTANTS = {"PI": sp.pi}
LETTERS = {"e": sp.E, "i": sp.I, "x": X, "n": N}

TOKEN = re.compile(r"\s*(?:(?P<term>[A-Za-z0-9.]+)|(?P<op>[-+*/^(),]))")


def term_text(run):
    """One term of typed text ("2x", "xx", "3.5") as SymPy source."""
    if run in CONSTANTS:
        return f"_c_{run}"
    pieces = re.findall(r"\d+(?:\.\d+)?|[A-Za-z]", run)
    if "".join(pieces) != run:
        raise ValueError(f"unreadable term '{run}'")
    factors = []
    for piece in pieces:
        if piece[0].isdigit():
            factors.append(f"sp.Rational('{piece}')")
        elif piece in LETTERS:
            factors.append(f"_l_{piece}")
        else:
            raise ValueError(f"unknown letter '{piece}'")
    return "(" + "*".join(factors) + ")"


def to_sympy(text):
    """The SymPy value of one item of the system's typed text."""
    out = []
    previous_operand = False
    position = 0
    text = text.strip()
    while position < len(text):
        match = TOKEN.match(text, position)
        if not match:
            raise ValueError(f"unreadable text at '{text[position:]}'")
        position = match.end()
        term, op = match.group("term"), match.group("op")
        if term is not None:
            following = text[position:].lstrip()
            if term in FUNCTIONS and following.startswith("("):
                if previous_operand:
                    out.append("*")
                out.append(f"_f_{term}")
                previous_operand = False
                continue
            if previous_operand:
                out.append("*")
            out.append(term_text(term))
            previous_operand = True
        elif op == "(":
            if previous_operand:
                out.append("*")
            out.append("(")
            previous_operand = False
        elif op == ")":
            out.append(")")
            previous_operand = True
        else:
            out.append("**" if op == "^" else op)
            previous_operand = False
    names = {"sp": sp}
    names.update({f"_f_{k}": v for k, v in FUNCTIONS.items()})
    names.update({f"_c_{k}": v for k, v in CONSTANTS.items()})
    names.update({f"_l_{k}": v for k, v in LETTERS.items()})
    return eval("".join(out), {"__builtins__": {}}, names)  # noqa: S307 - our own tokens only


# ---------------------------------------------------------------------------
# Corpus

def random_expression(rng, depth):
    """Random typed text in x that the reader accepts."""
    if depth == 0 or rng.random() < 0.25:
        return rng.choice(["x", "x", f"{rng.randint(2, 9)}*x", f"x^{rng.randint(2, 4)}", str(rng.randint(1, 9))])
    inner = random_expression(rng, depth - 1)
    other = random_expression(rng, depth - 1)
    choice = rng.randrange(14)
    if choice == 0:
        return f"({inner}) + ({other})"
    if choice == 1:
        return f"({inner}) - ({other})"
    if choice == 2:
        return f"({inner})*({other})"
    if choice == 3:
        return f"({inner})/({other}^2 + 1)"
    if choice == 4:
        return f"({inner})^{rng.randint(2, 3)}"
    if choice == 5:
        return f"{rng.choice(['sin', 'cos', 'tan', 'sec', 'csc', 'cot'])}({inner})"
    if choice == 6:
        return f"arctan({inner})"
    if choice == 7:
        return f"ln(({inner})^2 + 1)"
    if choice == 8:
        return f"sqrt(({inner})^2 + {rng.randint(1, 5)})"
    if choice == 9:
        return f"e^({inner})"
    if choice == 10:
        return f"{rng.randint(2, 5)}^({inner})"
    if choice == 11:
        return f"log({rng.choice([2, 10])}, x^2 + {rng.randint(1, 5)})"
    if choice == 12:
        return f"root(3, ({inner})^2 + {rng.randint(1, 5)})"
    return f"x^({rng.randint(1, 5)}/{rng.randint(2, 5)})"


def random_equation(rng):
    """(typed equation, range or None, SymPy residual, SymPy domain)."""
    a, b, c, d = (rng.choice([k for k in range(-9, 10) if k]) for _ in range(4))
    r1, r2 = rng.randint(-6, 6), rng.randint(-6, 6)
    kind = rng.randrange(11)
    if kind == 0:
        if a == c:
            c = a + 1
        text = f"{a}*x + {b} = {c}*x + {d}"
    elif kind == 1:
        text = f"x^2 + {-(r1 + r2)}*x + {r1 * r2} = 0"
    elif kind == 2:
        # The solver lists the complex roots of a negative discriminant.
        return f"{a}*x^2 + {b}*x + {c} = 0", None, sp.S.Complexes
    elif kind == 3:
        text = f"abs({a}*x + {b}) = {abs(c)}"
    elif kind == 4:
        text = f"sqrt(x + {abs(a)}) = x + {b}"
    elif kind == 5:
        base = rng.randint(2, 5)
        text = f"{base}^x = {base ** rng.randint(0, 4)}"
    elif kind == 6:
        text = f"log({rng.choice([2, 10])}, x) = {rng.randint(-2, 3)}"
    elif kind == 7:
        # Every root of a power, complex ones too (x^4 = -16).
        return f"x^{rng.randint(2, 5)} = {rng.randint(-20, 40)}", None, sp.S.Complexes
    elif kind == 8:
        if r1 == r2:
            r2 = r1 + 1
        text = f"(x + {-r1})/(x + {-r2}) = 0"
    elif kind == 9:
        p, q = rng.randint(1, 4), rng.randint(1, 4)
        return f"x^4 - {p * p + q * q}*x^2 + {p * p * q * q} = 0", None, sp.S.Complexes
    else:
        value = rng.choice(["0", "1", "-1", "1/2", "-1/2", "sqrt(3)/2", "sqrt(2)/2", "1/3"])
        function = rng.choice(["sin", "cos"])
        text = f"{function}(x) = {value}"
        return text, (0, 360), sp.Interval(0, 360)
    return text, None, sp.S.Reals


def random_square_quadratic(rng):
    """A quadratic in x^2 whose values of x^2 are irrational, both negative
    or one of each sign: x^4 + 8x^2 + 5 = 0 has the roots ±i·√(4 ∓ √11)."""
    for _ in range(1000):
        b, c = rng.randint(-12, 12), rng.choice([k for k in range(-20, 21) if k])
        discriminant = b * b - 4 * c
        negative_roots = b > 0 and c > 0
        if discriminant > 0 and math.isqrt(discriminant) ** 2 != discriminant and (negative_roots or c < 0):
            return f"x^4 + {b}*x^2 + {c} = 0", None, sp.S.Complexes
    raise RuntimeError("no quadratic in x^2 drawn")


def random_identity(rng):
    """(typed identity of a quotient, SymPy denominator): a denominator with
    complex zeros only, or beside them a real one."""
    k = rng.randint(1, 9)
    denominator = f"(x^2 + {k})"
    if rng.random() < 0.5:
        denominator += f"*(x + {rng.choice([s for s in range(-6, 7) if s])})"
    numerator = rng.choice([denominator, f"({rng.randint(1, 9)}*x + {rng.randint(-9, 9)})"])
    side = f"({numerator})/({denominator})"
    text = f"{side} = 1" if numerator == denominator else f"{side} = {side}"
    return text, denominator


# ---------------------------------------------------------------------------
# Comparison

SAMPLES = [0.31, 0.47, 0.73, 0.88, 1.37, 2.21, 2.93]


def sampler(value):
    """The numeric value of a SymPy value in x at a point, when it is real."""

    def at(point):
        try:
            result = complex(value.subs(X, point).evalf(30))
        except (TypeError, ValueError, ZeroDivisionError, OverflowError):
            return None
        if not (math.isfinite(result.real) and math.isfinite(result.imag)):
            return None
        if abs(result.imag) > 1e-9 * max(1.0, abs(result.real)):
            return None
        return result.real

    return at


def same_number(a, b):
    return abs(a - b) <= 1e-6 * max(1.0, abs(a), abs(b))


def is_real_number(value):
    return abs(value.imag) <= 1e-9 * max(1.0, abs(value.real))


def same_values(want, got):
    """Equal lists of complex numbers, in any order."""
    if len(want) != len(got):
        return False
    left = list(got)
    for w in want:
        match = next((g for g in left if same_number(w, g)), None)
        if match is None:
            return False
        left.remove(match)
    return True


def run_probe(probe, args):
    done = subprocess.run([probe, *args], capture_output=True, text=True, timeout=120,
                          env={"QT_QPA_PLATFORM": "offscreen", "PATH": "/usr/bin:/bin"})
    return done.returncode, done.stdout.strip().splitlines()[0] if done.stdout.strip() else ""


def check_derivative(probe, text):
    """None when the probe agrees with SymPy, else the reason."""
    code, answer = run_probe(probe, ["diff", "x", text])
    function = to_sympy(text)
    expected = sp.diff(function, X)
    if code != 0:
        return f"probe gave '{answer}', SymPy {expected}"
    want_at, got_at = sampler(expected), sampler(to_sympy(answer))
    compared = 0
    for at in SAMPLES:
        want, got = want_at(at), got_at(at)
        if want is None:
            continue
        if got is None or not same_number(want, got):
            return f"at x = {at}: probe '{answer}' = {got}, SymPy {want}"
        compared += 1
    return None if compared >= 2 else SKIPPED


def split_items(body):
    items, depth, start = [], 0, 0
    for index, char in enumerate(body):
        depth += char == "("
        depth -= char == ")"
        if char == "," and depth == 0:
            items.append(body[start:index])
            start = index + 1
    items.append(body[start:])
    return [item.strip() for item in items if item.strip()]


def writes_imaginary_unit(item):
    """Whether typed text holds the imaginary unit: a term with the letter i
    ("i", "2i", "-i * root(2, 3)"), not a function name such as sin."""
    position = 0
    while position < len(item):
        match = TOKEN.match(item, position)
        if not match:
            return False
        position = match.end()
        term = match.group("term")
        if term is None or (term in FUNCTIONS and item[position:].lstrip().startswith("(")):
            continue
        if "i" in re.findall(r"[A-Za-z]", term):
            return True
    return False


def check_solution(probe, text, span, domain):
    args = ["solve", text] + ([str(span[0]), str(span[1])] if span else [])
    code, answer = run_probe(probe, args)
    left, right = text.split("=")
    residual = to_sympy(left) - to_sympy(right)
    complex_roots = domain == sp.S.Complexes
    if complex_roots:
        expected = sp.solveset(residual.subs(X, Z), Z, domain=domain)
    else:
        expected = sp.solveset(residual, X, domain=domain)
    if not isinstance(expected, sp.FiniteSet) and expected != domain:
        return SKIPPED
    if expected == domain:
        return None if "All real numbers" in answer else f"probe '{answer}', SymPy all of {domain}"
    want = [complex(v.evalf(30)) for v in expected]
    if answer.upper().startswith("NO SOLUTION"):
        got = []
    elif answer.startswith("{") and answer.endswith("}"):
        items = split_items(answer[1:-1])
        got = [complex(to_sympy(item).evalf(30)) for item in items]
        for item, value in zip(items, got):
            if not is_real_number(value) and not writes_imaginary_unit(item):
                return f"probe '{answer}': the non-real root '{item}' is written without i"
    else:
        return f"probe '{answer}', SymPy {want}"
    if not complex_roots:
        # Compared over the reals: complex roots of a quadratic factor (as in
        # x^3 = 8) are real-only callers' to drop.
        got = [g for g in got if is_real_number(g)]
    if not same_values(want, got):
        return f"probe '{answer}', SymPy {want}"
    return None


def check_identity(probe, text, denominator):
    """An identity of quotients holds at every real number except the real
    zeros of its denominator."""
    code, answer = run_probe(probe, ["solve", text])
    excluded = sp.solveset(to_sympy(denominator), X, domain=sp.S.Reals)
    want = [complex(v.evalf(30)) for v in excluded]
    prefix = "All reals except {"
    if "All real numbers" in answer:
        got = []
    elif answer.startswith(prefix) and answer.endswith("}"):
        got = [complex(to_sympy(item).evalf(30)) for item in split_items(answer[len(prefix):-1])]
    else:
        return f"probe '{answer}' (exit {code}), SymPy all reals except {want}"
    if not same_values(want, got):
        return f"probe '{answer}', SymPy all reals except {want}"
    return None


EQUATION_CHECKS = {"solve": check_solution, "identity": check_identity}

# The corpus of a run: COUNT derivatives and COUNT equations from SEED,
# then a quarter as many quadratics in x^2 and identities of quotients; a
# longer run by hand takes full_seeds times as many of each.
COUNT = 200
SEED = 1
CHUNK = 25


def jobs(probe, full_seeds):
    count = COUNT * max(1, full_seeds // 100)
    rng = random.Random(SEED)
    derivatives = [("diff", random_expression(rng, 3)) for _ in range(count)]
    equations = [("solve", random_equation(rng)) for _ in range(count)]
    equations += [("solve", random_square_quadratic(rng)) for _ in range(count // 4)]
    identities = [("identity", random_identity(rng)) for _ in range(count // 4)]
    cases = derivatives + equations + identities
    return [(probe, tuple(cases[at:at + CHUNK])) for at in range(0, len(cases), CHUNK)]


def run_job(job):
    """A chunk of the corpus: (cases, failures, messages). A chunk that
    mostly compares nothing would pass while checking nothing."""
    probe, cases = job
    failures = []
    skipped = 0
    for what, case in cases:
        text = case if what == "diff" else case[0]
        try:
            reason = check_derivative(probe, case) if what == "diff" else EQUATION_CHECKS[what](probe, *case)
        except Exception as error:  # noqa: BLE001 - reported as a failure below
            reason = f"{type(error).__name__}: {error}"
        if reason == SKIPPED:
            skipped += 1
        elif reason and text not in KNOWN_DIFFERENCES:
            failures.append(f"FAIL {what} '{text}': {reason}")
    if skipped * 5 > len(cases):
        failures.append(f"FAIL {skipped} of {len(cases)} cases with nothing to compare")
    return len(cases) - skipped, len(failures), failures
