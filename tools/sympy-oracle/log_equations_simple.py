"""Checks the questions of the simple logarithmic equations against SymPy.

`PROBE generate MLogEquationsSimpleZPCGenerator ...` prints one question a
line as JSON, for the three presets, for saved options that reach what no
preset does (rounded answers, decimals, each base, every number of steps),
both answer formats and every seed. Each question is worked out again from
its prompt alone:

- the equation has the shape of its complexity: log_b(p) = log_b(q) with p
  and q of degree at most 1 (linear) or 2 with p − q a monic quadratic
  (quadratic), or A·log_b(M·v + R) + B = K with exactly as many of A, B
  and of M, R as the steps say (multi-step); the base is one the base
  option allows (multi-step problems of "any base" take a whole base up to
  12); integers only where the options ask (exact answers and quadratic
  problems always);
- SymPy solves the equation over the reals on its own: the real solutions
  of p = q (or of the logarithm's argument equal to b^((K − B)/A)), kept
  where every logarithm's argument is strictly positive;
- the answer lists exactly those solutions: an exact value equal to one, a
  rounded value within half a ten-thousandth of one and with at most four
  decimal places; at every listed value each argument is positive and the
  two sides are equal (exactly, or to 1e-4 for a rounded value, which is
  the solution rounded); "No solution." only when none exists; problems
  without extraneous solutions asked have all their candidates;
- the texts follow the options.

Every wrong choice must be another set than the answer and than each other
(as sets: neither order nor the way a value is written counts), and a
rounded one lists values with at most four decimal places. Every
disagreement fails the run.
"""

import sympy as sp

from log_equation_common import (
    LOG,
    NO_SOLUTION,
    Mismatch,
    equation_sides,
    evaluated,
    logarithms,
    same_number,
    same_set,
    set_values,
    symbol,
    ten_thousandths,
)
from sequence_common import Setting, check_generated, generate_jobs

CLASS = "MLogEquationsSimpleZPCGenerator"
BASE_WORDS = {0: "Common ", 1: "Natural ", 2: "Common or Natural ", 3: ""}
LEAD_INS = {False: "Solve.  Round to the ten-thousandths place: ", True: "Solve: "}
DIRECTIONS = {
    False: "Solve each equation.  Round your answers to the nearest ten-thousandth.",
    True: "Solve each equation.",
}
LINEAR, QUADRATIC, MULTI_STEP = 0, 1, 2
HALF_TEN_THOUSANDTH = sp.Rational(1, 20000)


def description_of(context):
    if context["complexity"] == LINEAR:
        return "Linear Log = Log Equations"
    if context["complexity"] == QUADRATIC:
        return "Quadratic Log = Log Equations"
    return "%d-Step %sLog Equations" % (context["inside"] + context["outside"] + 1, BASE_WORDS[context["base"]])


def check_base(base, context):
    kind = context["base"]
    ten = base == 10
    e = base == sp.E
    largest = 12 if context["complexity"] == MULTI_STEP else 20
    whole = base.is_Integer and 2 <= base <= largest
    if context["complexity"] == MULTI_STEP and kind == 3:
        allowed = whole
    else:
        allowed = {0: ten, 1: e, 2: ten or e, 3: ten or e or whole}[kind]
    if not allowed:
        raise Mismatch("base %s with base option %d" % (base, kind))


def integers_asked(context):
    return context["integers"] or context["exact"] or context["complexity"] == QUADRATIC


def check_numbers(numbers, context):
    for number in numbers:
        if not number.is_Rational:
            raise Mismatch("%s is no rational number" % number)
        if integers_asked(context) and not number.is_Integer:
            raise Mismatch("%s is no integer, yet integers only" % number)
        if (number * 10).q != 1:
            raise Mismatch("%s is not on the tenths" % number)


def poly_of(expression, x):
    try:
        return sp.Poly(sp.expand(expression), x)
    except sp.PolynomialError as error:
        raise Mismatch("%s is no polynomial: %s" % (expression, error))


def log_equals_log(left, right, x, context):
    """(arguments, candidates) of log_b(p) = log_b(q)."""
    if not (isinstance(left, LOG) and isinstance(right, LOG)):
        raise Mismatch("not log = log: %s = %s" % (left, right))
    if left.args[0] != right.args[0]:
        raise Mismatch("two bases: %s and %s" % (left.args[0], right.args[0]))
    check_base(left.args[0], context)
    p, q = left.args[1], right.args[1]
    degree = 1 if context["complexity"] == LINEAR else 2
    for argument in (p, q):
        poly = poly_of(argument, x)
        if poly.degree() > degree:
            raise Mismatch("argument %s of degree %d" % (argument, poly.degree()))
        check_numbers(poly.all_coeffs(), context)
    difference = poly_of(p - q, x)
    if context["complexity"] == QUADRATIC:
        if difference.degree() != 2 or abs(difference.LC()) != 1:
            raise Mismatch("p - q = %s is no monic quadratic" % difference.as_expr())
        roots = sp.roots(difference, multiple=True)
        if not all(r.is_Integer for r in roots):
            raise Mismatch("the roots of %s are not integers" % difference.as_expr())
    if difference.is_zero or difference.degree() == 0:
        raise Mismatch("p - q = %s has no finite set of solutions" % difference.as_expr())
    candidates = sp.solveset(sp.Eq(difference.as_expr(), 0), x, domain=sp.S.Reals)
    if not isinstance(candidates, sp.FiniteSet):
        raise Mismatch("SymPy finds no finite set for %s = 0: %s" % (difference.as_expr(), candidates))
    return [p, q], list(candidates)


def multi_step(left, right, x, context):
    """(arguments, candidates) of A·log_b(M·v + R) + B = K."""
    logs = logarithms(left)
    if len(logs) != 1 or right.free_symbols or right.atoms(LOG):
        raise Mismatch("not A log_b(Mv + R) + B = K: %s = %s" % (left, right))
    log = logs[0]
    base, argument = log.args
    check_base(base, context)
    inner = poly_of(argument, x)
    if inner.degree() != 1:
        raise Mismatch("argument %s is not linear" % argument)
    m, r = inner.all_coeffs()
    level = sp.Symbol("L")
    outer = sp.expand(left.subs(log, level))
    a = outer.coeff(level, 1)
    b = outer.coeff(level, 0)
    if outer.free_symbols - {level} or sp.expand(a * level + b - outer) != 0:
        raise Mismatch("%s is not A·log + B" % left)
    check_numbers([a, b, m, r], context)
    if a == 0 or m == 0:
        raise Mismatch("a factor 0 in %s" % left)
    # K = A·k + B for a number k from [-2, 4] on the tenths.
    if not right.is_Rational:
        raise Mismatch("K = %s is no rational number" % right)
    k = (right - b) / a
    check_numbers([k], context)
    if not -2 <= k <= 4:
        raise Mismatch("log_b(Mv + R) = %s outside [-2, 4]" % k)
    outside = int(a != 1) + int(b != 0)
    inside = int(m != 1) + int(r != 0)
    if outside != context["outside"] or inside != context["inside"]:
        raise Mismatch("steps %d outside and %d inside, asked %d and %d"
                       % (outside, inside, context["outside"], context["inside"]))
    # log_b(M·v + R) = (K − B)/A: M·v + R = b^((K − B)/A), which is positive.
    power = base ** ((right - b) / a)
    candidates = sp.solveset(sp.Eq(argument, power), x, domain=sp.S.Reals)
    if not isinstance(candidates, sp.FiniteSet):
        raise Mismatch("SymPy finds no finite set: %s" % candidates)
    return [argument], list(candidates)


def positive_at(arguments, x, value):
    for argument in arguments:
        at = sp.nsimplify(argument.subs(x, value)) if value.is_Rational else argument.subs(x, value)
        if not bool(sp.N(at, 50) > 0):
            return False
    return True


def check_question(question, context):
    exact = context["exact"]
    if question["description"] != description_of(context):
        raise Mismatch("description %r" % question["description"])
    if question["leadIn"] != LEAD_INS[exact]:
        raise Mismatch("lead-in %r" % question["leadIn"])
    if question["directions"] != DIRECTIONS[exact]:
        raise Mismatch("directions %r" % question["directions"])

    letter, left, right = equation_sides(question["prompt"]["typed"])
    x = symbol(letter)
    if context["complexity"] == MULTI_STEP:
        arguments, candidates = multi_step(left, right, x, context)
    else:
        arguments, candidates = log_equals_log(left, right, x, context)
    solutions = [s for s in candidates if positive_at(arguments, x, s)]
    if not context["extraneous"]:
        wanted = {LINEAR: 1, QUADRATIC: 2, MULTI_STEP: 1}[context["complexity"]]
        if len(solutions) != wanted:
            raise Mismatch("%d valid solutions %s without extraneous problems asked" % (len(solutions), solutions))

    answer_text = question["answer"]["typed"]
    answer = set_values(answer_text, letter)
    if len(answer) != len(solutions):
        raise Mismatch("answer %s, but the valid solutions are %s" % (answer_text, solutions))
    sides = evaluated(left) - evaluated(right)
    for value in answer:
        if not positive_at(arguments, x, value):
            raise Mismatch("an argument is not positive at %s" % value)
        if exact:
            if not any(same_number(value, s) for s in solutions):
                raise Mismatch("%s is none of the solutions %s" % (value, solutions))
            if abs(sp.N(sides.subs(x, value), 50)) > sp.Float("1e-30", 50):
                raise Mismatch("%s does not make both sides equal" % value)
        else:
            if not ten_thousandths(value):
                raise Mismatch("%s has more than four decimal places" % value)
            if not any(abs(sp.N(value - s, 50)) <= HALF_TEN_THOUSANDTH + sp.Float("1e-12") for s in solutions):
                raise Mismatch("%s is none of the solutions %s rounded" % (value, solutions))
    # Two answer values are two solutions.
    if len(answer) == 2 and same_number(answer[0], answer[1]):
        raise Mismatch("the answer lists one value twice: %s" % answer_text)

    choices = [choice["typed"] for choice in question["choices"]]
    if not choices:
        return
    if choices[question["correct"]] != answer_text:
        raise Mismatch("the correct choice is not the answer")
    sets = []
    for index, choice in enumerate(choices):
        values = set_values(choice, letter)
        if index != question["correct"] and not exact:
            for value in values:
                if not ten_thousandths(value):
                    raise Mismatch("the wrong choice %r has more than four decimal places" % choice)
        for other in sets:
            if same_set(values, other[1]):
                raise Mismatch("the choices %r and %r are one set" % (other[0], choice))
        sets.append((choice, values))
    if answer_text == NO_SOLUTION and choices.count(NO_SOLUTION) != 1:
        raise Mismatch("\"No solution.\" offered beside the answer \"No solution.\"")


def context(base, exact, complexity, inside, outside, extraneous, integers):
    return {"base": base, "exact": bool(exact), "complexity": complexity, "inside": inside, "outside": outside,
            "extraneous": bool(extraneous), "integers": bool(integers)}


def context_of_options(options):
    values = [int(v) for v in options.split(",")]
    return context(*values[1:])


# Saved options: multiple choice, base, precision (1 exact), complexity,
# steps inside, steps outside, extraneous, integers only.
RUNS = {
    "rounded linear decimals any base": "0,3,0,0,1,1,1,0",
    "rounded linear integers common": "0,0,0,0,1,1,1,1",
    "exact linear ten or e": "0,2,1,0,1,1,1,1",
    "exact linear without extraneous": "0,3,1,0,1,1,0,1",
    "quadratic natural": "0,1,1,1,1,1,1,1",
    "quadratic common without extraneous": "0,0,1,1,1,1,0,1",
    # Without steps base 10 gives only seven problems (k from -2 to 4): a
    # set of ten takes whole bases.
    "multi-step no steps any base": "0,3,1,2,0,0,0,1",
    "multi-step two and two natural rounded decimals": "0,1,0,2,2,2,0,0",
    "multi-step one inside two outside any rounded": "0,3,0,2,1,2,0,1",
    "multi-step two exact any": "0,3,1,2,2,2,0,1",
    "multi-step exact natural": "0,1,1,2,2,1,0,1",
    "multi-step rounded ten or e decimals": "0,2,0,2,2,0,0,0",
}

SETTINGS = [
    Setting(CLASS, ("--preset", "easy"), "easy", context(0, 1, LINEAR, 1, 1, 0, 1)),
    Setting(CLASS, ("--preset", "medium"), "medium", context(3, 1, MULTI_STEP, 1, 1, 1, 1)),
    Setting(CLASS, ("--preset", "hard"), "hard", context(3, 1, QUADRATIC, 1, 1, 1, 1)),
] + [Setting(CLASS, ("--options", options), run, context_of_options(options), 4) for run, options in RUNS.items()]
COUNT = 10
# Chosen by `run_all.py PROBE --choose-seeds 30 log_equations_simple`.
CI_SEEDS = {
    'MLogEquationsSimpleZPCGenerator easy --fr': (1,),
    'MLogEquationsSimpleZPCGenerator easy --mc': (1,),
    'MLogEquationsSimpleZPCGenerator exact linear ten or e --fr': (1,),
    'MLogEquationsSimpleZPCGenerator exact linear ten or e --mc': (1,),
    'MLogEquationsSimpleZPCGenerator exact linear without extraneous --fr': (1,),
    'MLogEquationsSimpleZPCGenerator exact linear without extraneous --mc': (1,),
    'MLogEquationsSimpleZPCGenerator hard --fr': (3,),
    'MLogEquationsSimpleZPCGenerator hard --mc': (1,),
    'MLogEquationsSimpleZPCGenerator medium --fr': (1,),
    'MLogEquationsSimpleZPCGenerator medium --mc': (1,),
    'MLogEquationsSimpleZPCGenerator multi-step exact natural --fr': (1,),
    'MLogEquationsSimpleZPCGenerator multi-step exact natural --mc': (1,),
    'MLogEquationsSimpleZPCGenerator multi-step no steps any base --fr': (1,),
    'MLogEquationsSimpleZPCGenerator multi-step no steps any base --mc': (1,),
    'MLogEquationsSimpleZPCGenerator multi-step one inside two outside any rounded --fr': (1,),
    'MLogEquationsSimpleZPCGenerator multi-step one inside two outside any rounded --mc': (1,),
    'MLogEquationsSimpleZPCGenerator multi-step rounded ten or e decimals --fr': (1,),
    'MLogEquationsSimpleZPCGenerator multi-step rounded ten or e decimals --mc': (1,),
    'MLogEquationsSimpleZPCGenerator multi-step two and two natural rounded decimals --fr': (1,),
    'MLogEquationsSimpleZPCGenerator multi-step two and two natural rounded decimals --mc': (1,),
    'MLogEquationsSimpleZPCGenerator multi-step two exact any --fr': (1,),
    'MLogEquationsSimpleZPCGenerator multi-step two exact any --mc': (1,),
    'MLogEquationsSimpleZPCGenerator quadratic common without extraneous --fr': (1,),
    'MLogEquationsSimpleZPCGenerator quadratic common without extraneous --mc': (1,),
    'MLogEquationsSimpleZPCGenerator quadratic natural --fr': (2,),
    'MLogEquationsSimpleZPCGenerator quadratic natural --mc': (1,),
    'MLogEquationsSimpleZPCGenerator rounded linear decimals any base --fr': (1,),
    'MLogEquationsSimpleZPCGenerator rounded linear decimals any base --mc': (1,),
    'MLogEquationsSimpleZPCGenerator rounded linear integers common --fr': (1,),
    'MLogEquationsSimpleZPCGenerator rounded linear integers common --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError, AttributeError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
