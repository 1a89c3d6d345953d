"""Checks the logarithmic-graphs questions against SymPy.

`PROBE generate MGraphLogsZPCGenerator ...` prints one question a line as
JSON, for every preset, option sets that reach what the presets leave out
(each base family, the f(x) notation, statements only, no blank plane,
fractional bases) and both answer formats. A figure prints as the text of
the labels written on it and, under "figures", as its description for a
reader who cannot see it: a coordinate plane names the points its curve
passes through (exactly, at whole values, or rounded to hundredths).

What is read and checked:

- the prompt "y = F" (or "f(x) = F"): F must be log_b(a·x − h) + k with b a
  base the options allow, a 1 (or 2 to 4 with coefficients), h a shift
  that is not 0 within [−6a, 3a], and k within [−5, 5];
- the domain and range, when asked: "Domain: x > q" with q = h/a exactly,
  and SymPy's solution of a·x − h > 0 is that same set; "Range: All reals";
- graphs, when asked: every point the correct graph (and the key's red
  overlay) passes through lies on F; the blank plane is empty; a wrong
  graph passes through some point off F, so it is another curve; with the
  statement beside each graph, every wrong graph's points lie inside the
  domain its own statement gives, so no graph carries another's statement;
- statement choices: every wrong choice states other sets than the answer;
- directions, description and lead-in are the texts of what is asked.

Every disagreement fails the run.
"""

import re
from fractions import Fraction

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, fitted_description, generate_jobs

CLASS = "MGraphLogsZPCGenerator"
X = sp.Symbol("x", real=True)
# Saved order: multiple choice, base, notation, blank graph, coefficients,
# fractional bases, complexity.
PRESETS = {
    "easy": (0, 0, 0, 1, 0, 0, 0),
    "medium": (0, 3, 0, 1, 0, 1, 2),
    "hard": (0, 3, 0, 1, 1, 1, 2),
}
RECORDS = [
    ("natural statements", (0, 1, 1, 1, 0, 0, 1)),
    ("common or natural both", (0, 2, 1, 0, 1, 0, 2)),
    ("any base graphs no plane", (0, 3, 0, 0, 1, 1, 0)),
    ("any base whole statements", (0, 3, 0, 0, 0, 0, 1)),
    ("fractional graphs", (0, 3, 1, 1, 0, 1, 0)),
]

FAMILY_WORDS = ("Common ", "Natural ", "Common and Natural ", "")
TEXTS = {
    0: ("Graph: ", "Sketch the graph of each function.", "Graphing "),
    1: ("State the domain and range: ", "Identify the domain and range of each.", "Domain and Range of "),
    2: ("Graph & state the domain and range: ", "Identify the domain and range of each.  Then sketch the graph.",
        "Graphing, Domain, Range of "),
}

PROMPT = re.compile(r"^\[(y|eval\(f, x\)) = log\((.+?), \((.+)\)\)(?: ([+-]) (\d+))?\]$")
POINT = re.compile(r"x = (-?\d+(?:\.\d+)?), y = (-?\d+(?:\.\d+)?)")
STATEMENT_LINE = re.compile(r"^(Domain|Range): (All reals|\[x ([<>]) (.+)\])$")
EXACT_TOLERANCE = 1e-9
# Approximate points are rounded to hundredths.
ROUNDED_TOLERANCE = 0.005 + 1e-9


def allowed_bases(options):
    family, fractional = options[1], options[5]
    if family == 0:
        return {sp.Integer(10)}
    if family == 1:
        return {sp.E}
    if family == 2:
        return {sp.Integer(10), sp.E}
    bases = {sp.Integer(10), sp.E} | {sp.Integer(n) for n in range(2, 7)}
    if fractional:
        bases |= {sp.Rational(1, n) for n in range(2, 6)}
    return bases


def read_prompt(text, options):
    """(f, b, a, h, k) of the prompt, held to the family the options allow."""
    match = PROMPT.match(text)
    if not match:
        raise Mismatch("prompt %r is not a logarithm of the family" % text)
    name, base_text, argument_text, sign, k_text = match.groups()
    if (name == "eval(f, x)") != (options[2] == 1):
        raise Mismatch("prompt %r is not in the notation asked" % text)
    b = sp.E if base_text == "e" else sp.nsimplify(parse_expr(base_text, transformations=TRANSFORMS))
    if b not in allowed_bases(options):
        raise Mismatch("base %s is not one the options allow" % b)
    argument = sp.expand(parse_expr(argument_text, transformations=TRANSFORMS, local_dict={"x": X}))
    poly = sp.Poly(argument, X)
    if poly.degree() != 1:
        raise Mismatch("argument %r is not linear" % argument_text)
    a, minus_h = poly.all_coeffs()
    h = -minus_h
    if options[4]:
        if a not in (2, 3, 4):
            raise Mismatch("coefficient %s is not 2 to 4" % a)
    elif a != 1:
        raise Mismatch("coefficient %s without coefficients asked" % a)
    if h == 0 or not (-6 * a <= h <= 3 * a):
        raise Mismatch("shift %s is 0 or outside [-6a, 3a]" % h)
    k = sp.Integer(0) if sign is None else sp.Integer(int(k_text)) * (1 if sign == "+" else -1)
    if sign is not None and k == 0:
        raise Mismatch("a zero vertical shift is written")
    if not -5 <= k <= 5:
        raise Mismatch("vertical shift %s outside [-5, 5]" % k)
    f = sp.log(argument) / sp.log(b) + k
    return f, b, a, h, k


def statement_sets(text):
    """(domain, range) of a two-line statement as SymPy sets."""
    lines = text.split("\r\n")
    if len(lines) != 2:
        raise Mismatch("statement %r is not two lines" % text)
    sets = {}
    for line in lines:
        match = STATEMENT_LINE.match(line)
        if not match:
            raise Mismatch("statement line %r" % line)
        which, whole, relation, bound = match.groups()
        if whole == "All reals":
            sets[which] = sp.S.Reals
        else:
            q = sp.nsimplify(parse_expr(bound, transformations=TRANSFORMS))
            sets[which] = sp.Interval.open(q, sp.oo) if relation == ">" else sp.Interval.open(-sp.oo, q)
    if set(sets) != {"Domain", "Range"} or not lines[0].startswith("Domain"):
        raise Mismatch("statement %r" % text)
    return sets["Domain"], sets["Range"]


def check_statement(text, a, h, what):
    domain, shown_range = statement_sets(text)
    if domain != sp.Interval.open(sp.Rational(h) / a, sp.oo):
        raise Mismatch("%s: domain %s is not x > h/a = %s" % (what, domain, sp.Rational(h) / a))
    solved = sp.solve_univariate_inequality(a * X - h > 0, X, relational=False)
    if solved != domain:
        raise Mismatch("%s: SymPy gives the domain %s, the statement %s" % (what, solved, domain))
    if shown_range != sp.S.Reals:
        raise Mismatch("%s: range %s is not all reals" % (what, shown_range))


def curve_points(description, what):
    """The points the one curve of a described plane passes through, each
    with the tolerance of its rounding."""
    if description.count("Showing a curve") != 1:
        raise Mismatch("%s: not one curve in %r" % (what, description))
    tolerance = ROUNDED_TOLERANCE if "approximately" in description else EXACT_TOLERANCE
    points = [(Fraction(x), Fraction(y)) for x, y in POINT.findall(description)]
    if len(points) < 2:
        raise Mismatch("%s: fewer than two points in %r" % (what, description))
    return points, tolerance


def on_curve(f, points, tolerance):
    for x, y in points:
        value = f.subs(X, sp.Rational(x.numerator, x.denominator))
        if not value.is_real:
            return False
        if abs(float(value) - float(y)) > tolerance:
            return False
    return True


def one_figure(choice, what):
    figures = choice.get("figures") or []
    if len(figures) != 1:
        raise Mismatch("%s: %d figures" % (what, len(figures)))
    return figures[0]


def check_question(question, options):
    complexity = options[6]
    label, directions, description = TEXTS[complexity]
    if question["leadIn"] != label:
        raise Mismatch("lead-in %r" % question["leadIn"])
    if question["directions"] != directions:
        raise Mismatch("directions %r" % question["directions"])
    wanted = fitted_description(description + FAMILY_WORDS[options[1]] + "Log Functions")
    if question["description"] != wanted:
        raise Mismatch("description %r, not %r" % (question["description"], wanted))

    f, b, a, h, k = read_prompt(question["prompt"]["typed"], options)
    answer = question["answer"]
    choices = question["choices"]
    correct = question["correct"]
    if choices:
        if len(choices) != 5:
            raise Mismatch("%d choices" % len(choices))
        if choices[correct] != answer:
            raise Mismatch("the correct choice is not the answer")

    if complexity == 1:
        if "workShape" in question or "answerShape" in question or answer.get("figures"):
            raise Mismatch("a statement question carries a graph")
        check_statement(answer["typed"], a, h, "answer")
        shown = statement_sets(answer["typed"])
        for i, choice in enumerate(choices):
            if i != correct and statement_sets(choice["typed"]) == shown:
                raise Mismatch("choice %d states the answer's sets: %r" % (i, choice["typed"]))
        return

    if complexity == 2:
        check_statement(answer["typed"], a, h, "answer")
    elif answer["typed"]:
        raise Mismatch("text %r on a graph without statements" % answer["typed"])
    points, tolerance = curve_points(one_figure(answer, "answer"), "answer")
    if not on_curve(f, points, tolerance):
        raise Mismatch("the answer graph passes through %s, off %s" % (points, f))
    if options[3]:
        if not question.get("workShape", "").startswith("An empty coordinate plane"):
            raise Mismatch("blank plane %r" % question.get("workShape"))
        overlay_points, overlay_tolerance = curve_points(question.get("answerShape", ""), "overlay")
        if not on_curve(f, overlay_points, overlay_tolerance):
            raise Mismatch("the key's overlay passes through %s, off %s" % (overlay_points, f))
    elif "workShape" in question or "answerShape" in question:
        raise Mismatch("a plane without a blank graph asked")

    for i, choice in enumerate(choices):
        if i == correct:
            continue
        what = "choice %d" % i
        choice_points, choice_tolerance = curve_points(one_figure(choice, what), what)
        if on_curve(f, choice_points, choice_tolerance):
            raise Mismatch("%s passes through the answer's points %s" % (what, choice_points))
        if complexity == 2:
            domain, shown_range = statement_sets(choice["typed"])
            if shown_range != sp.S.Reals:
                raise Mismatch("%s: range %s" % (what, shown_range))
            for x, _ in choice_points:
                if sp.Rational(x.numerator, x.denominator) not in domain:
                    raise Mismatch("%s: point at x = %s outside its own domain %s" % (what, x, domain))


def settings():
    out = [Setting(CLASS, ("--preset", name), name, values) for name, values in PRESETS.items()]
    for label, values in RECORDS:
        out.append(Setting(CLASS, ("--options", ",".join(map(str, values))), label, values, 4))
    return out


SETTINGS = settings()
COUNT = 10
# Chosen by `run_all.py PROBE --choose-seeds 30 log_graphs`.
CI_SEEDS = {
    'MGraphLogsZPCGenerator any base graphs no plane --fr': (1,),
    'MGraphLogsZPCGenerator any base graphs no plane --mc': (1,),
    'MGraphLogsZPCGenerator any base whole statements --fr': (1,),
    'MGraphLogsZPCGenerator any base whole statements --mc': (1,),
    'MGraphLogsZPCGenerator common or natural both --fr': (1,),
    'MGraphLogsZPCGenerator common or natural both --mc': (1,),
    'MGraphLogsZPCGenerator easy --fr': (1,),
    'MGraphLogsZPCGenerator easy --mc': (1,),
    'MGraphLogsZPCGenerator fractional graphs --fr': (1,),
    'MGraphLogsZPCGenerator fractional graphs --mc': (1,),
    'MGraphLogsZPCGenerator hard --fr': (1,),
    'MGraphLogsZPCGenerator hard --mc': (1,),
    'MGraphLogsZPCGenerator medium --fr': (1,),
    'MGraphLogsZPCGenerator medium --mc': (1,),
    'MGraphLogsZPCGenerator natural statements --fr': (1,),
    'MGraphLogsZPCGenerator natural statements --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, SyntaxError, sp.SympifyError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
