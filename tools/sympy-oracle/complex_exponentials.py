"""Checks the complex-number questions of the power-series type with cmath.

Every complex kind runs through the class the catalogue opens it with (the
four variants), and with bases other than e through the saved options
(`--options`), in both answer formats. The typed text of each prompt and
answer is read into a Python expression and worked out with `cmath`:

- rectangular and exponential forms (kinds 3, 4): the two forms have one
  value, to 1e-9, and the number is not real;
- a base to an imaginary power (kind 4, other bases): the answer is the
  power's value with both parts rounded to thousandths;
- logarithms of negative numbers (kind 5): the answer is the principal value
  (ln|v| + πi)/ln b, its rounded parts within half a thousandth and πi exact
  for base e;
- exponential equations (kinds 6, 7): every member of every answer family
  (n from -4 to 4) satisfies the equation to 1e-9, and every solution of the
  equation (the roots of the polynomial in w = b^z, each with its turns
  2πim) is a member of a family.

In multiple choice the marked choice is the answer and no wrong choice is
right: a number of the answer's value, or a set of families that solves the
equation completely. No number is written with binary noise (more than the
three decimals the questions round to). Every disagreement fails the run.
"""

import cmath
import math
import re

from sequence_common import Mismatch, Setting, check_generated, describe_error, generate_jobs

BASE_CLASS = "MFunctionsAsInfiniteSeriesGenerator"
# (class, saved options or None, kind, other bases)
KINDS = [
    ("MEulersFormulaGenerator", None, 3, False),
    ("MComplexExponentsGenerator", None, 4, False),
    ("MComplexExponentsGenerator", "0,b0,b1,b0,4", 4, True),
    ("MComplexLogsGenerator", None, 5, False),
    ("MComplexLogsGenerator", "0,b0,b1,b0,5", 5, True),
    ("MExponentialEquationsOverComplexNumbersGenerator", None, 6, False),
    ("MExponentialEquationsOverComplexNumbersGenerator", "0,b0,b1,b0,6", 6, True),
    (BASE_CLASS, "0,b0,b0,b0,7", 7, False),
    (BASE_CLASS, "0,b0,b1,b0,7", 7, True),
]
TOLERANCE = 1e-9
HALF_THOUSANDTH = 0.0005 + 1e-12
WORDS = ("log", "root", "PI")
NOISE = re.compile(r"\d\.\d{4,}")


def tokens(text):
    """Numbers, names, operators and brackets; a number written against
    letters (2z, 1.4i, 11i) is one product, bracketed, as the typed text
    means it (7 ^ 2z is 7^(2z))."""
    out = []
    j = 0
    while j < len(text):
        ch = text[j]
        if ch.isspace():
            j += 1
            continue
        m = re.match(r"\d+(\.\d+)?", text[j:])
        if m:
            number = m.group(0)
            j += len(number)
            letters = re.match(r"[a-zA-Z]+", text[j:])
            if letters and letters.group(0) not in WORDS and not any(letters.group(0).startswith(w) for w in WORDS):
                names = list(letters.group(0))
                j += len(letters.group(0))
                out.append(("group", "(" + "*".join([number] + names) + ")"))
            else:
                out.append(("value", number))
            continue
        m = re.match(r"[a-zA-Z]+", text[j:])
        if m:
            run = m.group(0)
            j += len(run)
            while run:
                word = next((w for w in WORDS if run.startswith(w)), run[0])
                out.append(("function" if word in ("log", "root") else "value", word))
                run = run[len(word):]
            continue
        out.append(("op", ch))
        j += 1
    return out


def python_text(text):
    """The typed text as Python: ^ a power, juxtaposition a product."""
    out = []
    previous = None
    for kind, tok in tokens(text):
        starts_operand = kind in ("value", "group", "function") or tok == "("
        ends_operand = previous is not None and (previous[0] in ("value", "group") or previous[1] == ")")
        if starts_operand and ends_operand:
            out.append("*")
        out.append("**" if tok == "^" else tok)
        previous = (kind, tok)
    return "".join(out)


def evaluate(text, z=0j, n=0):
    names = {
        "i": 1j,
        "PI": math.pi,
        "e": math.e,
        "z": z,
        "n": n,
        "log": lambda base, x: cmath.log(x) / cmath.log(base),
        "root": lambda index, x: complex(x) ** (1.0 / index),
    }
    return complex(eval(python_text(text), {"__builtins__": {}}, names))


def unwrap(typed):
    """The one item of a typed prompt or choice, without its brackets."""
    if not (typed.startswith("[") and typed.endswith("]")):
        raise Mismatch("not one item: %r" % typed)
    return typed[1:-1]


def families(typed):
    """The families of a typed solution set '{[ a ], [ b ]}'."""
    if not (typed.startswith("{") and typed.endswith("}")):
        raise Mismatch("not a solution set: %r" % typed)
    inner = typed[1:-1].strip()
    if not inner:
        return []
    parts = [p.strip() for p in re.split(r"\],\s*\[", inner)]
    return [p.strip("[] ") for p in parts]


def close(a, b, tolerance=TOLERANCE):
    return abs(a - b) <= tolerance * max(1.0, abs(a), abs(b))


def base_of(equation):
    """ln b of the equation's powers: 1 for e."""
    bases = set(re.findall(r"(\(e\)|\d+) \^", equation))
    if len(bases) != 1:
        raise Mismatch("powers of %s in %r" % (sorted(bases), equation))
    base = bases.pop()
    return 1.0 if base == "(e)" else math.log(int(base))


def equation_sides(typed):
    left, sep, right = unwrap(typed).partition(" = ")
    if not sep:
        raise Mismatch("not an equation: %r" % typed)
    return left, right


def residual(left, right, z):
    a = evaluate(left, z=z)
    b = evaluate(right, z=z)
    return abs(a - b) / max(1.0, abs(a), abs(b))


def roots_in_w(left, right, ln_base):
    """The roots of the equation as a polynomial of degree at most 2 in
    w = b^z, fitted at three points and confirmed at two more."""
    def value(w):
        z = cmath.log(w) / ln_base
        return evaluate(left, z=z) - evaluate(right, z=z)

    p1, p2, p3 = value(1), value(2), value(3)
    a = (p3 - 2 * p2 + p1) / 2
    b = p2 - p1 - 3 * a
    c = p1 - a - b
    for w in (4, complex(-1, 2)):
        fitted = a * w * w + b * w + c
        if not close(value(w), fitted, 1e-7):
            raise Mismatch("not a polynomial of degree 2 in b^z")
    if abs(a) > 1e-9:
        d = cmath.sqrt(b * b - 4 * a * c)
        return [(-b + d) / (2 * a), (-b - d) / (2 * a)]
    if abs(b) > 1e-9:
        return [-c / b]
    raise Mismatch("no power of z left in the equation")


def solves_completely(fams, left, right, ln_base, roots):
    """Whether every member (n from -4 to 4) satisfies the equation and
    every solution is a member of a family."""
    if not fams:
        return False
    steps = []
    for fam in fams:
        for n in range(-4, 5):
            if residual(left, right, evaluate(fam, n=n)) > TOLERANCE:
                return False
        start = evaluate(fam, n=0)
        step = evaluate(fam, n=1) - start
        if abs(step) < 1e-12:
            return False
        steps.append((start, step))
    for w in roots:
        if abs(w) < 1e-12:
            continue
        for m in range(-3, 4):
            z = (cmath.log(w) + 2j * math.pi * m) / ln_base
            covered = False
            for start, step in steps:
                t = (z - start) / step
                if abs(t.imag) < 1e-7 and abs(t.real - round(t.real)) < 1e-7:
                    covered = True
                    break
            if not covered:
                return False
    return True


def check_number(kind, other_bases, prompt, answer_text):
    """The answer's value (for comparing choices) after checking it."""
    p = evaluate(prompt)
    a = evaluate(answer_text)
    if kind in (3, 4) and not other_bases:
        exponential = answer_text if kind == 3 else prompt
        rectangular = prompt if kind == 3 else answer_text
        if "(e) ^" not in exponential or "(e) ^" in rectangular:
            raise Mismatch("forms: %r from %r" % (answer_text, prompt))
        if not close(p, a):
            raise Mismatch("%r is %s, %r is %s" % (prompt, p, answer_text, a))
        if abs(p.imag) < 1e-9:
            raise Mismatch("a real number %r" % prompt)
    elif kind == 4:
        if abs(a.real - p.real) > HALF_THOUSANDTH or abs(a.imag - p.imag) > HALF_THOUSANDTH:
            raise Mismatch("%r is %s, answer %s" % (prompt, p, a))
    else:
        m = re.fullmatch(r"log\((e|\d+), (-[\d.]+)\)", prompt)
        if not m:
            raise Mismatch("not a log of a negative number: %r" % prompt)
        base = math.e if m.group(1) == "e" else int(m.group(1))
        v = float(m.group(2))
        expected = (math.log(-v) + 1j * math.pi) / math.log(base)
        if not close(p, expected):
            raise Mismatch("cmath's log %s, expected the principal value %s" % (p, expected))
        if abs(a.real - p.real) > HALF_THOUSANDTH:
            raise Mismatch("real part %s of %s" % (a.real, p))
        if abs(a.imag - p.imag) > (TOLERANCE if base == math.e else HALF_THOUSANDTH):
            raise Mismatch("imaginary part %s of %s" % (a.imag, p))
    return a


def check(question, kind, other_bases):
    prompt_typed = question["prompt"]["typed"]
    answer_typed = question["answer"]["typed"]
    choices = [c["typed"] for c in question["choices"]]
    for text in [prompt_typed, answer_typed] + choices:
        if NOISE.search(text):
            raise Mismatch("binary noise in %r" % text)
    if choices and choices[question["correct"]] != answer_typed:
        raise Mismatch("the correct choice is not the answer")
    wrong = [c for j, c in enumerate(choices) if j != question["correct"]]
    if kind <= 5:
        prompt = unwrap(prompt_typed)
        value = check_number(kind, other_bases, prompt, unwrap(answer_typed))
        for choice in wrong:
            if close(evaluate(unwrap(choice)), value, 1e-6):
                raise Mismatch("wrong choice %r has the answer's value" % choice)
        return
    left, right = equation_sides(prompt_typed)
    ln_base = base_of(prompt_typed)
    if other_bases == (ln_base == 1.0):
        raise Mismatch("base of %r" % prompt_typed)
    roots = roots_in_w(left, right, ln_base)
    fams = families(answer_typed)
    if not (1 <= len(fams) <= (2 if kind == 7 else 1)):
        raise Mismatch("%d families" % len(fams))
    if not solves_completely(fams, left, right, ln_base, roots):
        raise Mismatch("%r does not solve %r completely" % (answer_typed, prompt_typed))
    for choice in wrong:
        if solves_completely(families(choice), left, right, ln_base, roots):
            raise Mismatch("wrong choice %r solves the equation" % choice)


# Each kind through the class that opens it, and with other bases; the
# power-series class's own medium preset is kind 3 as well.
SETTINGS = [Setting(cls, ("--options", options) if options else (), "%d%s" % (kind, " other bases" if other else ""),
                    (kind, other))
            for cls, options, kind, other in KINDS]
SETTINGS.append(Setting(BASE_CLASS, ("--preset", "medium"), "medium", (3, False)))
# Some kinds have only 20 distinct questions, so a run asks for 12.
COUNT = 12
# Chosen by `run_all.py PROBE --choose-seeds 30 complex_exponentials`.
CI_SEEDS = {
    'MComplexExponentsGenerator 4 --fr': (1,),
    'MComplexExponentsGenerator 4 --mc': (1,),
    'MComplexExponentsGenerator 4 other bases --fr': (1,),
    'MComplexExponentsGenerator 4 other bases --mc': (1,),
    'MComplexLogsGenerator 5 --fr': (1,),
    'MComplexLogsGenerator 5 --mc': (1,),
    'MComplexLogsGenerator 5 other bases --fr': (1,),
    'MComplexLogsGenerator 5 other bases --mc': (1,),
    'MEulersFormulaGenerator 3 --fr': (1,),
    'MEulersFormulaGenerator 3 --mc': (1,),
    'MExponentialEquationsOverComplexNumbersGenerator 6 --fr': (1,),
    'MExponentialEquationsOverComplexNumbersGenerator 6 --mc': (1,),
    'MExponentialEquationsOverComplexNumbersGenerator 6 other bases --fr': (1,),
    'MExponentialEquationsOverComplexNumbersGenerator 6 other bases --mc': (8,),
    'MFunctionsAsInfiniteSeriesGenerator 7 --fr': (1,),
    'MFunctionsAsInfiniteSeriesGenerator 7 --mc': (1,),
    'MFunctionsAsInfiniteSeriesGenerator 7 other bases --fr': (1,),
    'MFunctionsAsInfiniteSeriesGenerator 7 other bases --mc': (1,),
    'MFunctionsAsInfiniteSeriesGenerator medium --fr': (1,),
    'MFunctionsAsInfiniteSeriesGenerator medium --mc': (1,),
}
ERRORS = (Mismatch, SyntaxError, TypeError, ValueError, KeyError, ZeroDivisionError, OverflowError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, lambda question, context: check(question, *context), ERRORS, describe_error)
