"""Checks the questions of the simple trigonometric equations against SymPy.

`PROBE generate MSimpleTrigEquationsGeneratorZPC ...` prints one question a
line as JSON, for the three presets and for saved options that reach what no
preset does (every interval in degrees and radians, rounded answers, every
number of steps, like terms), both answer formats and every seed. Each
question is worked out again from its prompt alone:

- the equation is linear in one trigonometric function f of one argument
  k*theta + alpha, with f among the functions the options allow and as many
  of k != 1 and alpha != 0 as the steps inside ask; SymPy solves it for the
  value v = f(k*theta + alpha);
- on an interval, the solutions are the members of f(x) = v's general
  solutions (SymPy's inverse functions plus whole turns, half turns for
  tangent and cotangent) with x = k*theta + alpha inside the interval, each
  end decided exactly; each is checked against the equation; the answer
  lists exactly those solutions: exact values equal to them, or rounded
  values with at most two decimal places within half a hundredth of them,
  never one value twice;
- with all solutions, every listed family c + s*n solves the equation for
  n = -3 .. 3, and the families' members over four periods are exactly the
  solutions there (so together they give every solution of a period);
- "No solution." only when v lies outside the range of f (and, on an
  interval, when no solution lies inside it);
- no wrong choice has the answer's values (as sets: over a common period of
  every family for all solutions), and the choices differ from each other;
- the directions, the lead-in and the description follow the options.

Every disagreement fails the run.
"""

import math
import re

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, generate_jobs, memoized

CLASS = "MSimpleTrigEquationsGeneratorZPC"
NO_SOLUTION = "No solution."
THETA = sp.Symbol("theta", real=True)
N = sp.Symbol("n", integer=True)
FUNCTIONS = ("sin", "cos", "tan", "csc", "sec", "cot")
TRIG = {"sin": sp.sin, "cos": sp.cos, "tan": sp.tan, "csc": sp.csc, "sec": sp.sec, "cot": sp.cot}
MARKS = {name: sp.Function(name.upper() + "_") for name in FUNCTIONS}
DIGITS = 60
TINY = sp.Float("1e-40", DIGITS)
# A difference this large at DIGITS digits is no rounding of a zero.
PLAIN = sp.Float("1e-20", DIGITS)

# code: (low, high, high inclusive) in degrees, bracket texts in degrees and radians.
INTERVALS = {
    1: (0, 360, False, "[0 <= theta < 360]", "[0 <= theta < 2*pi]"),
    2: (0, 180, True, "[0 <= theta <= 180]", "[0 <= theta <= pi]"),
    3: (180, 360, True, "[180 <= theta <= 360]", "[pi <= theta <= 2*pi]"),
    4: (-180, 180, True, "[-180 <= theta <= 180]", "[-pi <= theta <= pi]"),
    5: (-90, 90, True, "[-90 <= theta <= 90]", "[-pi/2 <= theta <= pi/2]"),
}


@memoized
def read(text):
    """Typed mathematics as SymPy: trigonometric calls as marks (so that
    their argument stays as written), root(k, x) as x^(1/k)."""
    text = text.strip()
    while text.startswith("[") and text.endswith("]"):
        text = text[1:-1].strip()
    text = text.replace("THETA", " theta ").replace("PI", " pi ")
    local = {"theta": THETA, "n": N, "pi": sp.pi, "root": lambda k, x: x ** sp.Rational(1, k)}
    local.update(MARKS)
    try:
        return parse_expr(text, local_dict=local, transformations=TRANSFORMS)
    except Exception as error:  # noqa: BLE001 - a text that does not read is a mismatch
        raise Mismatch("cannot read %r: %s" % (text, error))


def split_top(text, separator):
    depth, start, out, i = 0, 0, [], 0
    while i < len(text):
        c = text[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif depth == 0 and text.startswith(separator, i):
            out.append(text[start:i])
            i += len(separator)
            start = i
            continue
        i += 1
    out.append(text[start:])
    return out


def set_items(typed):
    """The typed items of a solution set; [] for "No solution."."""
    text = typed.strip()
    if text == NO_SOLUTION:
        return []
    if not (text.startswith("{") and text.endswith("}")):
        raise Mismatch("not a solution set: %r" % typed)
    return [item.strip() for item in split_top(text[1:-1].strip(), ", ")]


def unit_scale(context):
    """Radians per unit of the answers."""
    return sp.pi / 180 if context["units"] == 0 else sp.Integer(1)


def in_units(degrees, context):
    return sp.Integer(degrees) if context["units"] == 0 else sp.Integer(degrees) * sp.pi / 180


def parse_equation(prompt, context):
    """(function name, k, alpha, v) of the prompt."""
    text = prompt.strip()
    while text.startswith("[") and text.endswith("]"):
        text = text[1:-1].strip()
    sides = split_top(text, " = ")
    if len(sides) != 2:
        raise Mismatch("no equation: %r" % prompt)
    left, right = read(sides[0]), read(sides[1])
    calls = (left - right).atoms(sp.core.function.AppliedUndef)
    if len(calls) != 1:
        raise Mismatch("not one trigonometric call of one argument: %s" % calls)
    call = calls.pop()
    name = call.func.__name__[:-1].lower()
    code = FUNCTIONS.index(name)
    if not context["functions"][code]:
        raise Mismatch("%s drawn but not allowed" % name)
    argument = sp.expand(call.args[0])
    k = argument.coeff(THETA, 1)
    alpha = sp.simplify(argument - k * THETA)
    if alpha.free_symbols or k.free_symbols or k == 0:
        raise Mismatch("argument %s is not k*theta + alpha" % argument)
    inside = int(k != 1) + int(alpha != 0)
    if inside != context["inside"]:
        raise Mismatch("%d steps inside, asked %d" % (inside, context["inside"]))
    level = sp.Symbol("F")
    linear = sp.expand((left - right).subs(call, level))
    a = linear.coeff(level, 1)
    b = linear.coeff(level, 0)
    if a == 0 or a.free_symbols or b.free_symbols or sp.expand(a * level + b - linear) != 0:
        raise Mismatch("%s is not linear in %s" % (prompt, call))
    v = sp.radsimp(sp.simplify(-b / a))
    return name, k, alpha, v


def in_range(name, v):
    if name in ("tan", "cot"):
        return True
    if name in ("sin", "cos"):
        return bool(abs(v) <= 1)
    return bool(abs(v) >= 1)


def base_angles(name, v):
    """The x in one turn (radians) with f(x) = v, and the period of f."""
    if name == "sin":
        s = sp.asin(v)
        return [s, sp.pi - s], 2 * sp.pi
    if name == "cos":
        c = sp.acos(v)
        return [c, -c], 2 * sp.pi
    if name == "csc":
        s = sp.asin(1 / v)
        return [s, sp.pi - s], 2 * sp.pi
    if name == "sec":
        c = sp.acos(1 / v)
        return [c, -c], 2 * sp.pi
    if name == "tan":
        return [sp.atan(v)], sp.pi
    return [sp.pi / 2 - sp.atan(v)], sp.pi


def numeric(value):
    return sp.N(value, DIGITS)


def solutions_between(name, k, alpha, v, low, high, low_inclusive, high_inclusive, context):
    """The theta (in the answers' unit) with f(k*theta + alpha) = v in the
    interval, each end decided exactly."""
    scale = unit_scale(context)
    angles, period = base_angles(name, v)
    found = []
    # x = k*theta*scale + alpha*scale covers [x1, x2].
    x_ends = sorted([numeric((k * low + alpha) * scale), numeric((k * high + alpha) * scale)])
    for x0 in angles:
        m_low = math.floor((x_ends[0] - numeric(x0)) / numeric(period)) - 1
        m_high = math.ceil((x_ends[1] - numeric(x0)) / numeric(period)) + 1
        for m in range(int(m_low), int(m_high) + 1):
            raw = ((x0 + m * period) / scale - alpha) / k
            # A candidate plainly outside is neither an end nor inside:
            # only those near or inside the interval are decided exactly.
            if plainly_negative(raw - low) or plainly_negative(high - raw):
                continue
            theta = sp.simplify(raw)
            above = sp.simplify(theta - low)
            below = sp.simplify(high - theta)
            ok_low = above.is_zero and low_inclusive or bool(numeric(above) > 0) and not above.is_zero
            ok_high = below.is_zero and high_inclusive or bool(numeric(below) > 0) and not below.is_zero
            if ok_low and ok_high and not any(not plainly_apart(theta, t) and sp.simplify(theta - t).is_zero
                                              for t in found):
                found.append(theta)
    return found


def plainly_negative(value):
    """value is below 0 by far more than the rounding at DIGITS digits."""
    return bool(numeric(value) < -PLAIN)


def plainly_apart(first, second):
    """first and second differ by far more than the rounding at DIGITS
    digits: no simplification makes their difference 0."""
    return bool(abs(numeric(first - second)) > PLAIN)


def solves(name, k, alpha, v, theta, context):
    x = (k * theta + alpha) * unit_scale(context)
    return abs(numeric(TRIG[name](x) - v)) < sp.Float("1e-30", DIGITS)


def hundredths(value):
    return value.is_Rational and (value * 100).q == 1


def family_parts(value):
    value = sp.expand(value)
    step = value.coeff(N, 1)
    constant = sp.simplify(value - step * N)
    if constant.free_symbols or step.free_symbols or sp.expand(constant + step * N - value) != 0:
        raise Mismatch("%s is not c + s*n" % value)
    return constant, step


def rational_of(value, context):
    """A family's step as a rational number of degrees, or of pi."""
    ratio = sp.nsimplify(value / (1 if context["units"] == 0 else sp.pi))
    if not ratio.is_Rational:
        raise Mismatch("step %s is no rational multiple of the turn" % value)
    return ratio


def members(families, low, high):
    """The members of the families in [low, high) as numbers."""
    out = []
    for constant, step in families:
        if step == 0:
            out.append(numeric(constant))
            continue
        s = abs(numeric(step))
        first = math.floor((numeric(low) - numeric(constant)) / s) - 1
        last = math.ceil((numeric(high) - numeric(constant)) / s) + 1
        for m in range(first, last + 1):
            x = numeric(constant) + m * s
            if x >= numeric(low) - TINY and x < numeric(high) - TINY:
                out.append(x)
    return sorted(out)


def same_numbers(first, second, tolerance=sp.Float("1e-30", DIGITS)):
    a = dedupe(first, tolerance)
    b = dedupe(second, tolerance)
    return len(a) == len(b) and all(abs(x - y) < tolerance for x, y in zip(a, b))


def dedupe(values, tolerance):
    out = []
    for x in sorted(values):
        if not out or abs(x - out[-1]) >= tolerance:
            out.append(x)
    return out


def common_window(family_lists, context):
    """A window length that is a whole number of every family's step."""
    steps = [rational_of(step, context) for families in family_lists for _, step in families if step != 0]
    if not steps:
        return in_units(360, context)
    numerator = sp.ilcm(*[abs(s.p) for s in steps]) if len(steps) > 1 else abs(steps[0].p)
    denominator = sp.igcd(*[s.q for s in steps]) if len(steps) > 1 else steps[0].q
    return sp.Rational(numerator, denominator) * (1 if context["units"] == 0 else sp.pi)


def check_texts(question, context):
    if context["interval"] == 0:
        directions = "Find all solutions to each equation in %s." % ("degrees" if context["units"] == 0 else "radians")
    else:
        interval = INTERVALS[context["interval"]]
        directions = "Solve each equation for %s." % interval[3 if context["units"] == 0 else 4]
    if context["rounded"]:
        directions += "  Round your answers to the nearest hundredth."
    if question["directions"] != directions:
        raise Mismatch("directions %r" % question["directions"])
    if question["leadIn"] != directions + ":":
        raise Mismatch("lead-in %r" % question["leadIn"])
    description = "Simple Trig Equations (Steps: %d in / %d out)" % (context["inside"], context["outside"])
    if question["description"] != description:
        raise Mismatch("description %r" % question["description"])


def check_question(question, context):
    check_texts(question, context)
    name, k, alpha, v = parse_equation(question["prompt"]["typed"], context)
    answer_text = question["answer"]["typed"]
    items = [read(item) for item in set_items(answer_text)]
    if not in_range(name, v):
        if items:
            raise Mismatch("%s = %s has no solution, yet the answer is %s" % (name, v, answer_text))
    elif context["interval"] == 0 and not items:
        raise Mismatch("%s = %s has solutions, yet \"No solution.\"" % (name, v))

    choices = [choice["typed"] for choice in question["choices"]]
    if choices and choices[question["correct"]] != answer_text:
        raise Mismatch("the correct choice is not the answer")

    if context["interval"] == 0:
        check_general(name, k, alpha, v, items, context)
        choice_sets = []
        for choice in choices:
            choice_sets.append([family_parts(read(item)) for item in set_items(choice)])
        answer_families = [family_parts(item) for item in items]
        window = common_window(choice_sets + [answer_families], context)
        seen = []
        for index, families in enumerate(choice_sets):
            values = members(families, 0, window)
            for earlier_index, earlier in seen:
                if same_numbers(values, earlier):
                    raise Mismatch("choices %r and %r hold the same values" % (choices[earlier_index], choices[index]))
            seen.append((index, values))
        return

    low_degrees, high_degrees, high_inclusive = INTERVALS[context["interval"]][:3]
    low, high = in_units(low_degrees, context), in_units(high_degrees, context)
    wanted = solutions_between(name, k, alpha, v, low, high, True, high_inclusive, context) if in_range(name, v) else []
    for theta in wanted:
        if not solves(name, k, alpha, v, theta, context):
            raise Mismatch("%s does not solve the equation" % theta)
    check_listed(items, wanted, answer_text, context)
    seen = []
    for index, choice in enumerate(choices):
        values = [numeric(read(item)) for item in set_items(choice)]
        if context["rounded"]:
            for item in set_items(choice):
                if not hundredths(read(item)):
                    raise Mismatch("the choice %r has more than two decimal places" % choice)
        for earlier_index, earlier in seen:
            if same_numbers(values, earlier):
                raise Mismatch("choices %r and %r hold the same values" % (choices[earlier_index], choice))
        seen.append((index, values))


def check_listed(items, wanted, answer_text, context):
    if len(items) != len(wanted):
        raise Mismatch("answer %s, but the solutions are %s" % (answer_text, wanted))
    numbers = [numeric(item) for item in items]
    if len(dedupe(numbers, sp.Float("1e-9", DIGITS))) != len(numbers):
        raise Mismatch("the answer lists a value twice: %s" % answer_text)
    remaining = list(wanted)
    for item in items:
        if context["rounded"]:
            if not hundredths(item):
                raise Mismatch("%s has more than two decimal places" % item)
            match = [t for t in remaining if abs(numeric(item - t)) <= sp.Rational(1, 200) + sp.Float("1e-20")]
        else:
            match = [t for t in remaining if abs(numeric(item - t)) < sp.Float("1e-30", DIGITS)]
        if not match:
            raise Mismatch("%s is none of the solutions %s" % (item, wanted))
        remaining.remove(match[0])


def check_general(name, k, alpha, v, items, context):
    if context["rounded"]:
        raise Mismatch("all solutions asked with rounded answers")
    families = [family_parts(item) for item in items]
    for constant, step in families:
        if step == 0:
            raise Mismatch("%s is one value, not a family in n" % constant)
        for m in range(-3, 4):
            if not solves(name, k, alpha, v, constant + step * m, context):
                raise Mismatch("%s + %s*n fails the equation at n = %d" % (constant, step, m))
    if not families:
        return
    _, period = base_angles(name, v)
    theta_period = abs(period / unit_scale(context) / k)
    length = 4 * max([theta_period] + [abs(step) for _, step in families])
    wanted = solutions_between(name, k, alpha, v, 0, length, True, False, context)
    if not same_numbers(members(families, 0, length), [numeric(t) for t in wanted]):
        raise Mismatch("the families %s do not give every solution: %s" % (items, wanted))


def context(functions, units, interval, rounded, outside, inside, like):
    return {"functions": functions, "units": units, "interval": interval, "rounded": bool(rounded),
            "outside": outside, "inside": inside, "like": bool(like)}


def context_of_options(options):
    values = [int(v) for v in options.split(",")]
    return context(tuple(values[1:7]), values[7], values[8], values[9] and values[8] != 0, values[10], values[11],
                   values[12])


# Saved options: multiple choice, sine, cosine, tangent, cosecant, secant,
# cotangent, units (1 radians), interval, accuracy (1 rounded), steps
# outside, steps inside, like terms, no solution.
RUNS = {
    "all six degrees 0-360 two and two": "0,1,1,1,1,1,1,0,1,0,2,2,0,1",
    "all six radians 0-360 two and two like": "0,1,1,1,1,1,1,1,1,0,2,2,1,1",
    "degrees 0-180 exact one in": "0,1,1,1,1,1,1,0,2,0,1,1,0,1",
    "radians 0-pi rounded two in": "0,1,1,1,1,1,1,1,2,1,2,2,0,1",
    "degrees 180-360 rounded like": "0,1,1,1,1,1,1,0,3,1,2,1,1,1",
    "radians pi-2pi exact two in": "0,1,1,1,1,1,1,1,3,0,2,2,0,1",
    "degrees -180-180 two in like": "0,1,1,1,1,1,1,0,4,0,2,2,1,1",
    "radians -pi-pi rounded two in": "0,1,1,1,1,1,1,1,4,1,1,2,0,1",
    "degrees -90-90 rounded two in": "0,1,1,1,1,1,1,0,5,1,2,2,0,1",
    "radians -pi/2-pi/2 exact like": "0,1,1,1,1,1,1,1,5,0,2,2,1,1",
    "all solutions degrees two and two like": "0,1,1,1,1,1,1,0,0,0,2,2,1,1",
    "all solutions radians sine cosine one in": "0,1,1,0,0,0,0,1,0,0,1,1,0,1",
    "rounded radians no steps": "0,1,1,1,1,1,1,1,1,1,0,0,0,0",
}

SETTINGS = [
    Setting(CLASS, ("--preset", "easy"), "easy", context((1, 1, 0, 0, 0, 0), 0, 1, 1, 0, 0, 0)),
    Setting(CLASS, ("--preset", "medium"), "medium", context((1, 1, 1, 0, 0, 0), 0, 1, 0, 2, 0, 0)),
    Setting(CLASS, ("--preset", "hard"), "hard", context((0, 0, 0, 1, 1, 1), 1, 0, 0, 2, 2, 1)),
] + [Setting(CLASS, ("--options", options), run, context_of_options(options), 4) for run, options in RUNS.items()]
COUNT = 10
# One seed of every setting and format (seed 1 free response, 2 multiple
# choice): each question costs SymPy a fifth of a second, so CI keeps the
# sample small; `--full` runs take many seeds by hand.
CI_SEEDS = {
    'MSimpleTrigEquationsGeneratorZPC all six degrees 0-360 two and two --fr': (1,),
    'MSimpleTrigEquationsGeneratorZPC all six degrees 0-360 two and two --mc': (2,),
    'MSimpleTrigEquationsGeneratorZPC all six radians 0-360 two and two like --fr': (1,),
    'MSimpleTrigEquationsGeneratorZPC all six radians 0-360 two and two like --mc': (2,),
    'MSimpleTrigEquationsGeneratorZPC all solutions degrees two and two like --fr': (1,),
    'MSimpleTrigEquationsGeneratorZPC all solutions degrees two and two like --mc': (2,),
    'MSimpleTrigEquationsGeneratorZPC all solutions radians sine cosine one in --fr': (1,),
    'MSimpleTrigEquationsGeneratorZPC all solutions radians sine cosine one in --mc': (2,),
    'MSimpleTrigEquationsGeneratorZPC degrees -180-180 two in like --fr': (1,),
    'MSimpleTrigEquationsGeneratorZPC degrees -180-180 two in like --mc': (2,),
    'MSimpleTrigEquationsGeneratorZPC degrees -90-90 rounded two in --fr': (1,),
    'MSimpleTrigEquationsGeneratorZPC degrees -90-90 rounded two in --mc': (2,),
    'MSimpleTrigEquationsGeneratorZPC degrees 0-180 exact one in --fr': (1,),
    'MSimpleTrigEquationsGeneratorZPC degrees 0-180 exact one in --mc': (2,),
    'MSimpleTrigEquationsGeneratorZPC degrees 180-360 rounded like --fr': (1,),
    'MSimpleTrigEquationsGeneratorZPC degrees 180-360 rounded like --mc': (2,),
    'MSimpleTrigEquationsGeneratorZPC easy --fr': (1,),
    'MSimpleTrigEquationsGeneratorZPC easy --mc': (2,),
    'MSimpleTrigEquationsGeneratorZPC hard --fr': (1,),
    'MSimpleTrigEquationsGeneratorZPC hard --mc': (2,),
    'MSimpleTrigEquationsGeneratorZPC medium --fr': (1,),
    'MSimpleTrigEquationsGeneratorZPC medium --mc': (2,),
    'MSimpleTrigEquationsGeneratorZPC radians -pi-pi rounded two in --fr': (1,),
    'MSimpleTrigEquationsGeneratorZPC radians -pi-pi rounded two in --mc': (2,),
    'MSimpleTrigEquationsGeneratorZPC radians -pi/2-pi/2 exact like --fr': (1,),
    'MSimpleTrigEquationsGeneratorZPC radians -pi/2-pi/2 exact like --mc': (2,),
    'MSimpleTrigEquationsGeneratorZPC radians 0-pi rounded two in --fr': (1,),
    'MSimpleTrigEquationsGeneratorZPC radians 0-pi rounded two in --mc': (2,),
    'MSimpleTrigEquationsGeneratorZPC radians pi-2pi exact two in --fr': (1,),
    'MSimpleTrigEquationsGeneratorZPC radians pi-2pi exact two in --mc': (2,),
    'MSimpleTrigEquationsGeneratorZPC rounded radians no steps --fr': (1,),
    'MSimpleTrigEquationsGeneratorZPC rounded radians no steps --mc': (2,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError, AttributeError, IndexError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
