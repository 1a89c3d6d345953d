"""Checks the questions of the harder logarithmic equations against SymPy.

`PROBE generate MLogEquationsHardZPCGenerator ...` prints one question a line
as JSON, for the three presets and for saved options that reach what no
preset does (rounded answers with decimals, each kind of base, each family
alone), both answer formats and every seed. Each question is worked out
again from its prompt alone:

- the prompt is one equation of sums and differences of logarithms of one
  base (one the options allow) equal to a number or a logarithm;
- combining the logarithms, the equation becomes P(x) = K for a product P
  of the arguments' powers; its real roots are found with SymPy and kept
  when every logarithm's argument is strictly positive there: these are the
  solutions;
- the answer lists exactly these solutions ("No solution." only when there
  is none): exact answers equal them exactly, rounded ones are them to the
  nearest ten-thousandth, hold at most four decimal places and keep every
  argument strictly positive;
- no wrong choice is the answer as a set of values (in any order), and no
  two choices are the same set; rounded wrong choices hold at most four
  decimal places;
- the texts follow the options.

Every disagreement fails the run.
"""

import re

import mpmath
import sympy as sp
from sympy.parsing.sympy_parser import convert_xor, parse_expr, standard_transformations

from sequence_common import Mismatch, Setting, check_generated, fitted_description, generate_jobs

CLASS = "MLogEquationsHardZPCGenerator"
NO_SOLUTION = "No solution."
X = sp.Symbol("x")
DECIMAL = re.compile(r"(?<![\w.])(\d+)\.(\d+)")
# A term of the typed text: a number and letters written together, such as
# 5eeee, 4xx or 2x (a product), not a function name.
TERM = re.compile(r"(?<![A-Za-z0-9_.])(\d+(?:\.\d+)?)?([ex]+)(?![A-Za-z0-9_(])")
BASE_WORDS = {0: "Common ", 1: "Natural ", 2: "Common or Natural ", 3: ""}
LEAD_INS = {False: "Solve.  Round to the ten-thousandths place: ", True: "Solve: "}
DIRECTIONS = {
    False: "Solve each equation.  Round your answers to the nearest ten-thousandth.",
    True: "Solve each equation.",
}
DIGITS = 60
EXACT = mpmath.mpf(10) ** -40
SAME = mpmath.mpf(10) ** -9
# A rounded answer lies within half a ten-thousandth of its solution.
ROUNDING = sp.Rational(1, 20000) + sp.Rational(1, 10 ** 12)


def sympy_of(typed):
    """A typed expression in SymPy's exact numbers: decimals become
    fractions, log(b, u) the logarithm of u to the base b, root(2, u) the
    square root."""
    def term(match):
        factors = ([match.group(1)] if match.group(1) else []) + list(match.group(2))
        return "(" + "*".join(factors) + ")"
    text = TERM.sub(term, typed)
    text = DECIMAL.sub(lambda m: "(%d/%d)" % (int(m.group(1) + m.group(2)), 10 ** len(m.group(2))), text)
    text = text.replace("[", "(").replace("]", ")")
    names = {"log": lambda base, argument: sp.log(argument, base), "root": lambda n, u: sp.root(u, n),
             "e": sp.E, "x": X}
    try:
        return parse_expr(text, local_dict=names, transformations=standard_transformations + (convert_xor,),
                          evaluate=True)
    except Exception as error:  # noqa: BLE001 - any parse failure is a mismatch of the shown text
        raise Mismatch("cannot read %r: %s" % (typed, error))


def strip_brackets(typed):
    typed = typed.strip()
    if typed.startswith("[") and typed.endswith("]"):
        return typed[1:-1]
    return typed


def set_items(typed):
    """The typed items of a solution set "{[ a ], [ b ]}"; none for "No solution."."""
    if typed == NO_SOLUTION:
        return []
    if not (typed.startswith("{") and typed.endswith("}")):
        raise Mismatch("not a solution set: %r" % typed)
    inner = typed[1:-1].strip()
    items, depth, start = [], 0, 0
    for i, ch in enumerate(inner):
        if ch in "([":
            depth += 1
        elif ch in ")]":
            depth -= 1
        elif ch == "," and depth == 0:
            items.append(inner[start:i])
            start = i + 1
    items.append(inner[start:])
    return [strip_brackets(item) for item in items if item.strip()]


def high(value):
    with mpmath.workdps(DIGITS):
        number = sp.N(value, DIGITS)
        if not number.is_real:
            raise Mismatch("%s is not a real number" % value)
        return mpmath.mpf(str(number))


def logarithms(expression):
    """The logarithm atoms of an expression, as (argument) with the base
    folded in by SymPy's log(u)/log(b)."""
    return [atom for atom in expression.atoms(sp.log)]


def parse_prompt(typed):
    text = strip_brackets(typed)
    if text.count(" = ") != 1:
        raise Mismatch("no equation: %r" % typed)
    left_text, right_text = text.split(" = ")
    bases = set(re.findall(r"log\(([^,]+),", text))
    if len(bases) != 1:
        raise Mismatch("not one base in %r" % typed)
    base = sympy_of(bases.pop())
    return sympy_of(left_text), sympy_of(right_text), base


def arguments(left, right):
    """The arguments that hold x of every logarithm of the equation."""
    found = set()
    for side in (left, right):
        for atom in side.atoms(sp.log):
            if atom.has(X):
                found.add(atom.args[0])
    return found


def real_solutions(left, right, base):
    """The real solutions with every argument positive, worked out by
    combining the logarithms into P(x) = K."""
    difference = sp.expand(sp.expand_log(left - right, force=False) * (1 if base == sp.E else sp.log(base)))
    product, constant = sp.Integer(1), sp.Integer(0)
    for term in sp.Add.make_args(difference):
        if not term.has(X):
            constant += term
            continue
        logs = [f for f in sp.Mul.make_args(term) if isinstance(f, sp.log) and f.has(X)]
        if len(logs) != 1:
            raise Mismatch("term %s is not a multiple of one logarithm" % term)
        coefficient = sp.simplify(term / logs[0])
        if coefficient.has(X) or not coefficient.is_Rational:
            raise Mismatch("term %s has coefficient %s" % (term, coefficient))
        product *= logs[0].args[0] ** coefficient
    target = sp.simplify(sp.exp(-constant))
    numerator = sp.numer(sp.together(product - target))
    roots = sp.solve(sp.Eq(numerator, 0), X)
    args = arguments(left, right)
    valid = []
    for root in roots:
        root = sp.nsimplify(root) if root.is_Float else root
        if not root.is_real:
            value = sp.N(root, DIGITS)
            if abs(sp.im(value)) > 10 ** -30:
                continue
        if all(high(argument.subs(X, root)) > 0 for argument in args):
            # The root of the combined equation solves the original one.
            residual = high(left.subs(X, root) - right.subs(X, root))
            if abs(residual) > mpmath.mpf(10) ** -20:
                raise Mismatch("root %s of the combined equation leaves %s" % (root, residual))
            valid.append(root)
    return valid, args


def decimal_places(typed):
    return max((len(m.group(2)) for m in DECIMAL.finditer(typed)), default=0)


def value_set(values):
    return sorted(values)


def same_set(a, b):
    return len(a) == len(b) and all(abs(p - q) <= SAME * max(1, abs(p)) for p, q in zip(a, b))


def check_question(question, context):
    exact = context["exact"]
    families = [word for word, on in (("Linear", context["linear"]), ("Rational", context["rational"]),
                                      ("Quadratic", context["quadratic"])) if on]
    description = fitted_description(BASE_WORDS[context["base"]] + "Log Equations w/ Properties Forming "
                                     + ", ".join(families) + " Equations")
    if question["description"] != description:
        raise Mismatch("description %r, expected %r" % (question["description"], description))
    if question["leadIn"] != LEAD_INS[exact]:
        raise Mismatch("lead-in %r" % question["leadIn"])
    if question["directions"] != DIRECTIONS[exact]:
        raise Mismatch("directions %r" % question["directions"])

    left, right, base = parse_prompt(question["prompt"]["typed"])
    allowed = {0: base == 10, 1: base == sp.E, 2: base in (10, sp.E),
               3: base in (10, sp.E) or (base.is_Integer and 2 <= base <= 9)}[context["base"]]
    if not allowed:
        raise Mismatch("base %s with base option %d" % (base, context["base"]))
    solutions, args = real_solutions(left, right, base)

    answer_text = question["answer"]["typed"]
    items = set_items(answer_text)
    if len(items) != len(solutions):
        raise Mismatch("answer %r, but the solutions are %s" % (answer_text, solutions))
    listed = [sympy_of(item) for item in items]
    unmatched = list(solutions)
    for item, value in zip(items, listed):
        if value.has(X):
            raise Mismatch("answer %r holds the variable" % item)
        match = None
        for s in unmatched:
            if exact:
                # Exactly equal: to 40 digits (SymPy's simplify does not
                # always see (e² + 1)/(e² − 1) as coth(1)).
                if abs(high(value - s)) <= EXACT * max(1, abs(high(s))):
                    match = s
            elif abs(high(value) - high(s)) <= high(ROUNDING):
                match = s
            if match is not None:
                break
        if match is None:
            raise Mismatch("answer value %s is no solution (solutions %s)" % (item, solutions))
        unmatched.remove(match)
        if not exact:
            if decimal_places(item) > 4 or not value.is_Rational:
                raise Mismatch("rounded answer %r is not to ten-thousandths" % item)
            if not all(high(argument.subs(X, value)) > 0 for argument in args):
                raise Mismatch("rounded answer %s leaves a logarithm undefined" % item)

    choices = [choice["typed"] for choice in question["choices"]]
    if not choices:
        return
    if choices[question["correct"]] != answer_text:
        raise Mismatch("the correct choice is not the answer")
    sets = []
    for choice in choices:
        values = value_set([high(sympy_of(item)) for item in set_items(choice)])
        if any(same_set(values, taken) for taken in sets):
            raise Mismatch("choice %r repeats another choice as a set" % choice)
        sets.append(values)
        if not exact and decimal_places(choice) > 4:
            raise Mismatch("wrong choice %r has more than four decimal places" % choice)


def context(base, precision, linear, rational, quadratic):
    return {"base": base, "exact": bool(precision), "linear": bool(linear), "rational": bool(rational),
            "quadratic": bool(quadratic)}


def context_of_options(options):
    v = [int(value) for value in options.split(",")]
    return context(v[1], v[2], v[6], v[7], v[8])


# Saved options: multiple choice, base, precision, extraneous, integers
# only, steps inside, linear, rational, quadratic.
RUNS = {
    "rounded any base decimals": "0,3,0,1,0,3,1,1,1",
    "rounded common linear decimals": "0,0,0,0,0,2,1,0,0",
    "exact ten or e rational quadratic": "0,2,1,1,1,2,0,1,1",
    "rounded natural quadratic": "0,1,0,1,1,3,0,0,1",
    "exact any base rational": "0,3,1,1,1,1,0,1,0",
}

SETTINGS = [
    Setting(CLASS, ("--preset", "easy"), "easy", context(0, 0, 1, 0, 0)),
    Setting(CLASS, ("--preset", "medium"), "medium", context(3, 1, 1, 1, 1)),
    Setting(CLASS, ("--preset", "hard"), "hard", context(1, 1, 1, 1, 1)),
] + [Setting(CLASS, ("--options", options), run, context_of_options(options), 4) for run, options in RUNS.items()]
COUNT = 10
# Chosen by `run_all.py PROBE --choose-seeds 30 log_equations_hard`.
CI_SEEDS = {
    'MLogEquationsHardZPCGenerator easy --fr': (1,),
    'MLogEquationsHardZPCGenerator easy --mc': (1,),
    'MLogEquationsHardZPCGenerator exact any base rational --fr': (1,),
    'MLogEquationsHardZPCGenerator exact any base rational --mc': (1,),
    'MLogEquationsHardZPCGenerator exact ten or e rational quadratic --fr': (1,),
    'MLogEquationsHardZPCGenerator exact ten or e rational quadratic --mc': (1,),
    'MLogEquationsHardZPCGenerator hard --fr': (3,),
    'MLogEquationsHardZPCGenerator hard --mc': (3,),
    'MLogEquationsHardZPCGenerator medium --fr': (3,),
    'MLogEquationsHardZPCGenerator medium --mc': (1,),
    'MLogEquationsHardZPCGenerator rounded any base decimals --fr': (4,),
    'MLogEquationsHardZPCGenerator rounded any base decimals --mc': (1,),
    'MLogEquationsHardZPCGenerator rounded common linear decimals --fr': (1,),
    'MLogEquationsHardZPCGenerator rounded common linear decimals --mc': (1,),
    'MLogEquationsHardZPCGenerator rounded natural quadratic --fr': (1,),
    'MLogEquationsHardZPCGenerator rounded natural quadratic --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError, AttributeError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
