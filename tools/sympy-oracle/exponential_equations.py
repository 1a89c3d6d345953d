"""Checks the questions of the exponential-equations type (with logarithms)
against SymPy.

`PROBE generate MExponentialEquationsZPCGenerator ...` prints one question a
line as JSON, for the three presets, for saved options that reach what no
preset does (exact answers, each kind of base, decimals, no step), both
answer formats and every seed. Each question is worked out again from its
prompt a·b^(m·x + n) + c = d alone:

- the equation has the shape the options ask: the base is one they allow,
  exactly as many of a and c, and of m and n, are there as the steps say,
  integers only when asked (or for exact answers), numbers on the tenths;
- the answer is "No solution." exactly when (d − c)/a is not positive;
- an exact answer, substituted for x, makes both sides equal (SymPy,
  exactly);
- a rounded answer is the exact solution (log_b((d − c)/a) − n)/m rounded
  to ten-thousandths, halves away from zero, decided from the exact value
  (in rationals when the logarithm is a fraction, else to 60 digits);
- the texts follow the options.

Every wrong choice must differ from the answer and from each other; a
rounded wrong choice lies on the ten-thousandths. Every disagreement fails
the run.
"""

import re
from fractions import Fraction

import mpmath
import sympy as sp
from sympy.parsing.sympy_parser import (convert_xor, implicit_multiplication_application, parse_expr,
                                        standard_transformations)

from sequence_common import Mismatch, Setting, check_generated, generate_jobs

CLASS = "MExponentialEquationsZPCGenerator"
NO_SOLUTION = "No solution."
TRANSFORMATIONS = standard_transformations + (implicit_multiplication_application, convert_xor)
DECIMAL = re.compile(r"(?<![\w.])(\d+)\.(\d+)")
# The typed text writes an exponent such as 5r or -2.5k without brackets:
# the product is one term.
BARE_EXPONENT = re.compile(r"\^ (-?(?:\d+(?:\.\d+)?)?[A-Za-z]?)(?=[\s)\]]|$)")
LETTER = re.compile(r"(?<![A-Za-z])([a-df-z])(?![A-Za-z(])")
BASE_WORDS = {0: "Common ", 1: "Natural ", 2: "Common or Natural ", 3: ""}
LEAD_INS = {False: "Solve.  Round to the ten-thousandths place: ", True: "Solve: "}
DIRECTIONS = {
    False: "Solve each equation.  Round your answers to the nearest ten-thousandth.",
    True: "Solve each equation.",
}
TEN_THOUSANDTHS = 10000
MAX_DESCRIPTION_BYTES = 55
DIGITS = 60
SAME = mpmath.mpf(10) ** -40


def sympy_of(typed, variable):
    """A typed expression (no brackets around it) in SymPy's exact numbers:
    decimals become fractions, log(b, x) the logarithm of x to the base b."""
    text = BARE_EXPONENT.sub(lambda m: "^ (%s)" % m.group(1), typed)
    text = DECIMAL.sub(lambda m: "(%d/%d)" % (int(m.group(1) + m.group(2)), 10 ** len(m.group(2))), text)
    names = {"log": lambda base, argument: sp.log(argument, base), "e": sp.E}
    if variable is not None:
        names[variable.name] = variable
    try:
        return parse_expr(text, local_dict=names, transformations=TRANSFORMATIONS)
    except Exception as error:  # noqa: BLE001 - any parse failure is a mismatch of the shown text
        raise Mismatch("cannot read %r: %s" % (typed, error))


def inner(typed):
    if typed.startswith("[") and typed.endswith("]"):
        return typed[1:-1]
    return typed


def parts(prompt):
    """(x, a, b, c, d, m, n) of a prompt a·b^(m·x + n) + c = d."""
    text = inner(prompt)
    if text.count(" = ") != 1:
        raise Mismatch("no equation: %r" % prompt)
    left_text, right_text = text.split(" = ")
    letters = set(LETTER.findall(left_text.replace("log", "")))
    if len(letters) != 1:
        raise Mismatch("not one variable in %r" % prompt)
    x = sp.Symbol(letters.pop())
    left = sympy_of(left_text, x)
    d = sympy_of(right_text, None)
    if not d.is_Rational:
        raise Mismatch("right side %s is no number" % d)
    powers = [p for p in left.atoms(sp.Pow, sp.exp) if p.has(x)]
    if len(powers) != 1:
        raise Mismatch("not one power of x in %s" % left)
    power = powers[0]
    if isinstance(power, sp.exp):
        b, exponent = sp.E, power.args[0]
    else:
        b, exponent = power.base, power.exp
    P = sp.Symbol("P")
    linear = sp.expand(left.subs(power, P))
    a = linear.coeff(P, 1)
    c = linear.coeff(P, 0)
    m = sp.expand(exponent).coeff(x, 1)
    n = sp.expand(exponent).coeff(x, 0)
    for name, value in (("a", a), ("c", c), ("m", m), ("n", n)):
        if not value.is_Rational or value.has(x):
            raise Mismatch("%s = %s is no number in %r" % (name, value, prompt))
    if sp.expand(a * b ** (m * x + n) + c - left) != 0:
        raise Mismatch("%r is not a·b^(m·x + n) + c" % prompt)
    return x, a, b, c, d, m, n, left


def rational_log(b, v):
    """log_b(v) as a Fraction when it is one, else None."""
    if v == 1:
        return Fraction(0)
    if b == sp.E:
        return None
    base = Fraction(int(b))
    value = Fraction(int(v.p), int(v.q))
    with mpmath.workdps(DIGITS):
        logarithm = mpmath.log(mpmath.mpf(value.numerator) / value.denominator) / mpmath.log(base.numerator)
    for q in range(1, 7):
        p = int(mpmath.nint(logarithm * q))
        if abs(logarithm * q - p) > mpmath.mpf(10) ** -30:
            continue
        if (base ** p) == value ** q:
            return Fraction(p, q)
    return None


def rounded_solution(b, v, m, n):
    """(log_b(v) − n)/m to the nearest ten-thousandth, halves away from zero."""
    m = Fraction(int(m.p), int(m.q))
    n = Fraction(int(n.p), int(n.q))
    exact = rational_log(b, v)
    if exact is not None:
        scaled = (exact - n) / m * TEN_THOUSANDTHS
        whole = int(abs(scaled) + Fraction(1, 2))
        return Fraction(whole if scaled >= 0 else -whole, TEN_THOUSANDTHS)
    with mpmath.workdps(DIGITS):
        value = mpmath.mpf(int(v.p)) / int(v.q)
        logarithm = mpmath.log(value) if b == sp.E else mpmath.log(value) / mpmath.log(int(b))
        scaled = (logarithm - mpmath.mpf(n.numerator) / n.denominator) / (mpmath.mpf(m.numerator) / m.denominator)
        scaled *= TEN_THOUSANDTHS
        # Irrational: never exactly on a half.
        whole = int(mpmath.floor(abs(scaled) + mpmath.mpf(1) / 2))
    return Fraction(whole if scaled >= 0 else -whole, TEN_THOUSANDTHS)


def high_value(expression):
    with mpmath.workdps(DIGITS):
        value = sp.N(expression, DIGITS)
        if not value.is_real:
            raise Mismatch("choice %s is not a real number" % expression)
        return mpmath.mpf(str(value))


def on_tenths(value):
    return (value * 10).q == 1


def check_shape(a, b, c, d, m, n, context):
    kind = context["base"]
    ten = b == 10
    e = b == sp.E
    whole = b.is_Integer and 2 <= b <= 20
    allowed = {0: ten, 1: e, 2: ten or e, 3: ten or e or whole}[kind]
    if not allowed:
        raise Mismatch("base %s with base option %d" % (b, kind))
    outside = int(a != 1) + int(c != 0)
    inside = int(m != 1) + int(n != 0)
    if outside != context["outside"] or inside != context["inside"]:
        raise Mismatch("steps %d outside and %d inside, asked %d and %d"
                       % (outside, inside, context["outside"], context["inside"]))
    for name, value, bound in (("a", a, 10), ("c", c, 10), ("m", m, 10), ("n", n, 10)):
        if abs(value) > bound or not on_tenths(value):
            raise Mismatch("%s = %s outside the draws" % (name, value))
    if a == 0 or m == 0:
        raise Mismatch("a factor 0")
    if not on_tenths(d) or abs(d - c) > 101:
        raise Mismatch("d = %s too far from c = %s" % (d, c))
    if context["integers"] or context["exact"]:
        for name, value in (("a", a), ("c", c), ("d", d), ("m", m), ("n", n)):
            if not value.is_Integer:
                raise Mismatch("%s = %s is no integer" % (name, value))


def check_question(question, context):
    exact = context["exact"]
    steps = context["inside"] + context["outside"] + 1
    description = "%d-Step Exponential Equations Requiring %sLogs" % (steps, BASE_WORDS[context["base"]])
    if len(description.encode()) > MAX_DESCRIPTION_BYTES:
        # Cut at the last whole word that fits, less a hanging "or".
        description = "%d-Step Exponential Equations Requiring Common" % steps
    if question["description"] != description:
        raise Mismatch("description %r" % question["description"])
    if question["leadIn"] != LEAD_INS[exact]:
        raise Mismatch("lead-in %r" % question["leadIn"])
    if question["directions"] != DIRECTIONS[exact]:
        raise Mismatch("directions %r" % question["directions"])

    x, a, b, c, d, m, n, left = parts(question["prompt"]["typed"])
    check_shape(a, b, c, d, m, n, context)

    answer_text = question["answer"]["typed"]
    choices = [choice["typed"] for choice in question["choices"]]
    if choices and choices[question["correct"]] != answer_text:
        raise Mismatch("the correct choice is not the answer")
    if len(set(choices)) != len(choices):
        raise Mismatch("repeated choices")

    v = (d - c) / a
    solvable = v > 0
    if solvable == (answer_text == NO_SOLUTION):
        raise Mismatch("answer %r with (d - c)/a = %s" % (answer_text, v))
    answer_value = None
    if solvable:
        answer = sympy_of(inner(answer_text), x)
        if answer.has(x):
            raise Mismatch("answer %s holds the variable" % answer)
        if exact:
            if sp.simplify(left.subs(x, answer) - d) != 0:
                raise Mismatch("x = %s does not make %s equal %s" % (answer_text, left, d))
        else:
            expected = rounded_solution(b, v, m, n)
            shown = Fraction(str(sp.Rational(answer)))
            if shown != expected:
                raise Mismatch("answer %s, but the solution to ten-thousandths is %s" % (answer_text, float(expected)))
        answer_value = high_value(answer)

    values = [] if answer_value is None else [answer_value]
    for choice in choices:
        if choice == answer_text:
            continue
        if choice == NO_SOLUTION:
            continue
        wrong = sympy_of(inner(choice), x)
        if wrong.has(x):
            raise Mismatch("wrong choice %r holds the variable" % choice)
        if not exact and (sp.Rational(wrong) * TEN_THOUSANDTHS).q != 1:
            raise Mismatch("the wrong choice %r is not on the ten-thousandths" % choice)
        value = high_value(wrong)
        if any(abs(value - taken) <= SAME * max(1, abs(taken)) for taken in values):
            raise Mismatch("the wrong choice %r is the answer or another choice" % choice)
        values.append(value)


def context(base, exact, inside, outside, integers):
    return {"base": base, "exact": bool(exact), "inside": inside, "outside": outside, "integers": bool(integers)}


def context_of_options(options):
    values = [int(v) for v in options.split(",")]
    return context(values[1], values[2], values[3], values[4], values[6])


# Saved options: multiple choice, base, exact answers, steps inside, steps
# outside, no solution, integers only.
RUNS = {
    "exact any base five steps": "0,3,1,2,2,1,1",
    "exact common one step": "0,0,1,0,0,1,1",
    "exact natural or common": "0,2,1,1,1,0,1",
    "rounded common decimals": "0,0,0,2,1,1,0",
    "rounded ten or e decimals": "0,2,0,1,2,0,0",
    "rounded any base one step": "0,3,0,0,0,1,0",
}

SETTINGS = [
    Setting(CLASS, ("--preset", "easy"), "easy", context(3, 0, 0, 0, 1)),
    Setting(CLASS, ("--preset", "medium"), "medium", context(3, 0, 1, 1, 1)),
    Setting(CLASS, ("--preset", "hard"), "hard", context(1, 0, 2, 2, 0)),
] + [Setting(CLASS, ("--options", options), run, context_of_options(options), 4) for run, options in RUNS.items()]
COUNT = 10
# Drawn by `run_all.py PROBE --choose-seeds 0 exponential_equations` from the seeds chosen by
# `--choose-seeds 30 exponential_equations`.
CI_SEEDS = {
    'MExponentialEquationsZPCGenerator easy --fr': (3,),
    'MExponentialEquationsZPCGenerator easy --mc': (3,),
    'MExponentialEquationsZPCGenerator exact any base five steps --fr': (1,),
    'MExponentialEquationsZPCGenerator exact any base five steps --mc': (1,),
    'MExponentialEquationsZPCGenerator exact common one step --fr': (1,),
    'MExponentialEquationsZPCGenerator exact common one step --mc': (1,),
    'MExponentialEquationsZPCGenerator exact natural or common --fr': (5,),
    'MExponentialEquationsZPCGenerator exact natural or common --mc': (5,),
    'MExponentialEquationsZPCGenerator hard --fr': (9,),
    'MExponentialEquationsZPCGenerator hard --mc': (9,),
    'MExponentialEquationsZPCGenerator medium --fr': (2,),
    'MExponentialEquationsZPCGenerator medium --mc': (2,),
    'MExponentialEquationsZPCGenerator rounded any base one step --fr': (1,),
    'MExponentialEquationsZPCGenerator rounded any base one step --mc': (1,),
    'MExponentialEquationsZPCGenerator rounded common decimals --fr': (4,),
    'MExponentialEquationsZPCGenerator rounded common decimals --mc': (4,),
    'MExponentialEquationsZPCGenerator rounded ten or e decimals --fr': (4,),
    'MExponentialEquationsZPCGenerator rounded ten or e decimals --mc': (4,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
