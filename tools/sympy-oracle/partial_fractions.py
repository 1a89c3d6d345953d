"""Checks the questions of the partial-fractions type against SymPy.

`PROBE generate MPartialFractionsGenerator ...` prints one question a line as
JSON, for the three presets and for saved options that reach what no preset
does, both answer formats and every seed.

The prompt is one fraction N/D of integer polynomials in x in lowest terms,
its denominator shown as a product of factors exactly when the options ask
for it, the numerator's coefficients within 40, 150 or 500 for two, three or
four terms. The answer is an integer polynomial part (none for a proper
fraction, else -2, -1, 1 or 2) and fractions, each a non-zero integer
numerator polynomial of lower degree than the one irreducible factor whose
power is its denominator; together it is the prompt's fraction, and it
agrees term by term with SymPy's apart. The number of fractions is one the
options allow; repeated and quadratic factors occur as the options say. The
directions and the description follow the options. Every wrong choice
differs from the answer and from every other choice in value. Every
disagreement fails the run.
"""

import functools

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, generate_jobs

CLASS = "MPartialFractionsGenerator"
X = sp.Symbol("x")
BOUNDS = {2: 40, 3: 150, 4: 500}
DIRECTIONS = "Find the partial fraction decomposition of each."
NEVER, SOMETIMES, ALWAYS = 0, 1, 2


def closing(text, start):
    depth = 0
    for i in range(start, len(text)):
        if text[i] == "(":
            depth += 1
        elif text[i] == ")":
            depth -= 1
            if depth == 0:
                return i
    raise Mismatch("unbalanced parentheses in %r" % text)


def unwrap(text):
    while text.startswith("(") and closing(text, 0) == len(text) - 1:
        text = text[1:-1]
    return text


@functools.lru_cache(maxsize=None)
def value(text):
    return parse_expr(text, local_dict={"x": X}, transformations=TRANSFORMS)


def integer_poly(expr, what):
    try:
        poly = sp.Poly(sp.expand(expr), X)
    except sp.PolynomialError as error:
        raise Mismatch("%s is no polynomial in x: %s (%s)" % (what, expr, error))
    if any(not c.is_Integer for c in poly.all_coeffs()):
        raise Mismatch("%s has coefficients that are not whole: %s" % (what, expr))
    return poly


def rational(expr):
    """A rational function of x as a pair of polynomials (not reduced)."""
    numerator, denominator = sp.fraction(sp.together(expr))
    return sp.Poly(numerator, X), sp.Poly(denominator, X)


def same_value(a, b):
    """Whether two rational functions are equal: cross products agree."""
    return (a[0] * b[1] - b[0] * a[1]).is_zero


def prompt_parts(text):
    """Numerator and denominator text of the prompt's one fraction."""
    depth = 0
    for i, c in enumerate(text):
        depth += 1 if c == "(" else -1 if c == ")" else 0
        if c == "/" and depth == 0:
            return unwrap(text[:i]), unwrap(text[i + 1:])
    raise Mismatch("the prompt %r is not one fraction" % text)


def decomposition(text):
    """The polynomial part and the fractions (numerator, base, power) of
    an answer as written."""
    expr = value(text)
    part = sp.Integer(0)
    fractions = []
    for term in sp.Add.make_args(expr):
        numerator, denominator = sp.fraction(sp.together(term))
        if denominator == 1:
            part += term
            continue
        num = integer_poly(numerator, "the numerator of %s" % term)
        factors = sp.factor_list(denominator, X)
        content, bases = factors
        if len(bases) != 1:
            raise Mismatch("the denominator of %s is not a power of one irreducible factor" % term)
        base, power = bases[0]
        if num.is_zero:
            raise Mismatch("a zero numerator in %s" % term)
        if num.degree() >= sp.Poly(base, X).degree():
            raise Mismatch("the numerator of %s is not of lower degree than its factor" % term)
        fractions.append((sp.expand(numerator / content), sp.expand(base), power))
    if not part.is_Integer:
        raise Mismatch("the polynomial part %s of %r is not an integer" % (part, text))
    return part, fractions


def description_of(counts):
    names = [str(n) for n, on in zip((2, 3, 4), counts) if on]
    if len(names) == 2:
        listed = " or ".join(names)
    elif len(names) == 3:
        listed = "2, 3, or 4"
    else:
        listed = "".join(names)
    return "Partial Fractions - %s Factors" % listed


def check_question(question, context):
    counts, proper, repeated, irreducible, factored = (
        context["counts"], context["proper"], context["repeated"], context["irreducible"], context["factored"])
    if question["directions"] != DIRECTIONS:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != description_of(counts):
        raise Mismatch("description %r" % question["description"])
    n_text, d_text = prompt_parts(question["prompt"]["asciimath"])
    N = integer_poly(value(n_text), "the prompt's numerator")
    D = integer_poly(value(d_text), "the prompt's denominator")
    if sp.gcd(N, D).degree() > 0:
        raise Mismatch("the prompt %s/%s is not in lowest terms" % (N.as_expr(), D.as_expr()))
    shown_as_product = "(" in d_text
    if shown_as_product != factored:
        raise Mismatch("the denominator %r is%s a product" % (d_text, "" if shown_as_product else " not"))
    fraction = N.as_expr() / D.as_expr()

    answer_text = question["answer"]["asciimath"]
    part, fractions = decomposition(answer_text)
    terms = len(fractions)
    allowed = [n for n, on in zip((2, 3, 4), counts) if on] or [2]
    if terms not in allowed:
        raise Mismatch("%d terms, the options allow %s" % (terms, allowed))
    if any(abs(c) > BOUNDS[terms] for c in N.all_coeffs()):
        raise Mismatch("a coefficient of the numerator %s beyond %d" % (N.as_expr(), BOUNDS[terms]))
    if (part == 0) != (N.degree() < D.degree()):
        raise Mismatch("polynomial part %s for degrees %d/%d" % (part, N.degree(), D.degree()))
    if part != 0 and abs(part) > 2:
        raise Mismatch("polynomial part %s" % part)
    if proper == ALWAYS and part != 0 or proper == NEVER and part == 0:
        raise Mismatch("polynomial part %s with proper %d" % (part, proper))
    powers = [p for _, _, p in fractions]
    quadratic = [sp.Poly(b, X).degree() == 2 for _, b, _ in fractions]
    if repeated == NEVER and max(powers) > 1 or repeated == ALWAYS and max(powers) == 1:
        raise Mismatch("powers %s with repeated %d" % (powers, repeated))
    if irreducible == NEVER and any(quadratic) or irreducible == ALWAYS and not any(quadratic):
        raise Mismatch("quadratic factors %s with irreducible %d" % (quadratic, irreducible))
    # Powers of each factor run from 1 up, once each.
    seen = sorted((str(b), p) for _, b, p in fractions)
    if len(set(seen)) != len(seen):
        raise Mismatch("a denominator twice in %r" % answer_text)

    if not same_value(rational(value(answer_text)), (N, D)):
        raise Mismatch("the answer %r does not add up to %s" % (answer_text, fraction))
    expected = sp.apart(fraction, X)
    expected_part = sp.Integer(0)
    expected_terms = []
    for term in sp.Add.make_args(expected):
        if term.is_number:
            expected_part += term
        else:
            expected_terms.append(rational(term))
    if expected_part != part:
        raise Mismatch("polynomial part %s, apart gives %s" % (part, expected_part))
    written = [rational(n / b ** p) for n, b, p in fractions]
    if len(expected_terms) != len(written):
        raise Mismatch("%d fractions, apart gives %s" % (len(written), expected))
    unmatched = list(expected_terms)
    for term in written:
        match = next((t for t in unmatched if same_value(t, term)), None)
        if match is None:
            raise Mismatch("the term %s/%s is not one of apart's %s" % (term[0].as_expr(), term[1].as_expr(), expected))
        unmatched.remove(match)

    if question["correct"] < 0:
        return
    choices = [choice["asciimath"] for choice in question["choices"]]
    if not 2 <= len(choices) <= 5:
        raise Mismatch("%d choices" % len(choices))
    if choices[question["correct"]] != answer_text:
        raise Mismatch("the marked choice is not the answer")
    values = []
    for choice in choices:
        decomposition(choice)
        v = rational(value(choice))
        for earlier in values:
            if same_value(v, earlier):
                raise Mismatch("the choice %r means the same as another" % choice)
        values.append(v)


def context_of(options):
    v = options.split(",")
    flags = [int(f.lstrip("b")) for f in v[1:5]]
    return {"factored": flags[0] == 1, "counts": tuple(f == 1 for f in flags[1:4]),
            "proper": int(v[5]), "repeated": int(v[6]), "irreducible": int(v[7])}


# Saved options (multiple-choice flag, four bytes, three levels) of the presets.
PRESETS = {"easy": "0,b1,b1,b0,b0,2,0,0", "medium": "0,b0,b1,b1,b0,1,1,0", "hard": "0,b0,b0,b0,b1,0,1,1"}
RUNS = {
    "every count always repeated and quadratic factored": "0,b1,b1,b1,b1,1,2,2",
    "three and four never proper quadratic": "0,b0,b0,b1,b1,0,0,2",
    "no count": "0,b0,b0,b0,b0,1,1,1",
    "four repeated proper factored": "0,b1,b0,b0,b1,2,2,0",
    "two and three quadratic factored": "0,b1,b1,b1,b0,1,0,2",
}
SETTINGS = (
    [Setting(CLASS, ("--preset", p), p, context_of(o)) for p, o in PRESETS.items()]
    + [Setting(CLASS, ("--options", o), run, context_of(o), 4) for run, o in RUNS.items()]
)
COUNT = 10
# Chosen by `run_all.py PROBE --choose-seeds 30 partial_fractions`.
CI_SEEDS = {
    'MPartialFractionsGenerator easy --fr': (1,),
    'MPartialFractionsGenerator easy --mc': (1,),
    'MPartialFractionsGenerator every count always repeated and quadratic factored --fr': (1,),
    'MPartialFractionsGenerator every count always repeated and quadratic factored --mc': (1,),
    'MPartialFractionsGenerator four repeated proper factored --fr': (1,),
    'MPartialFractionsGenerator four repeated proper factored --mc': (1,),
    'MPartialFractionsGenerator hard --fr': (1,),
    'MPartialFractionsGenerator hard --mc': (1,),
    'MPartialFractionsGenerator medium --fr': (1,),
    'MPartialFractionsGenerator medium --mc': (1,),
    'MPartialFractionsGenerator no count --fr': (1,),
    'MPartialFractionsGenerator no count --mc': (1,),
    'MPartialFractionsGenerator three and four never proper quadratic --fr': (1,),
    'MPartialFractionsGenerator three and four never proper quadratic --mc': (1,),
    'MPartialFractionsGenerator two and three quadratic factored --fr': (1,),
    'MPartialFractionsGenerator two and three quadratic factored --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError, SyntaxError, sp.SympifyError, sp.PolynomialError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
