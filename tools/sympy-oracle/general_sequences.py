"""Checks general sequence questions of the probe against SymPy.

For every preset, for option sets that reach the given forms and kinds the
presets leave out, and for both answer formats, `PROBE generate
MGeneralSequencesZPCGenerator ...` prints one question a line as JSON. Each
question is worked out again from its prompt alone:

- An explicit formula is read as a function of n; a recursion and its first
  term give the terms one after another. Five terms shown are matched
  against the families of sequences a question can show (constant
  differences, constant ratios, n^2 + d, c/(n + e), b^n + d, the quotients
  of the forms 2n + 1, 2^n, 2n, n, n^2, n^3, the squares of 2n and 2n - 1,
  and the recursions + n, * n, / 2 + 1 and * 10 + d, each in closed form);
  every family that fits must agree with the answer, and one must fit.
- The type: arithmetic exactly when the differences are constant, geometric
  exactly when the ratios are, neither otherwise.
- Further terms and the 10th term equal the closed form's values.
- A formula answered must give the terms shown (a recursion from its own
  first term).
- Convergence: SymPy's limit of the closed form at infinity; a geometric
  sequence converges exactly when |r| < 1.

Every wrong choice must mean something other than the answer (terms by
value, formulas by the terms they give), the type and convergence questions
offer exactly their words, and no number may carry binary noise. Every
disagreement fails the run.
"""

import functools
import re

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import (TRANSFORMS, Mismatch, check_generated, describe_error, generate_jobs, option_settings,
                             preset_settings)

CLASS = "MGeneralSequencesZPCGenerator"
# Saved option ints: multiple choice, given, recursive form, kind. Each given
# form with every kind it offers, and both ways of writing a recursion.
EXTRA_OPTIONS = [
    "0,0,0,0", "0,0,1,3", "0,0,0,4", "0,0,1,5", "0,0,0,6",
    "0,1,0,0", "0,1,0,3", "0,1,0,6",
    "0,2,0,0", "0,2,1,1", "0,2,0,3", "0,2,1,6",
]
N = sp.Symbol("n", positive=True, integer=True)
M = sp.Symbol("m", positive=True, integer=True)
P = sp.Symbol("p")
NOISE = re.compile(r"\.\d*[1-9](0{6,}[1-9]|9{6,})|\.9{6,}")
CHECKED_TERMS = 10
WORDS = {"type": ["Arithmetic", "Geometric", "Neither"], "convergence": ["Converges", "Diverges"]}


def value(text):
    """A piece of typed text as an exact SymPy expression in n and p."""
    text = text.strip()
    if text.startswith("[") and text.endswith("]"):
        text = text[1:-1]
    expr = parse_expr(text, local_dict={"n": N, "p": P}, transformations=TRANSFORMS)
    return sp.nsimplify(expr, rational=True)


def groups(text):
    """The top-level bracketed groups of typed text."""
    out, depth, start = [], 0, None
    for i, c in enumerate(text):
        if c == "[":
            if depth == 0:
                start = i
            depth += 1
        elif c == "]":
            depth -= 1
            if depth == 0:
                out.append(text[start + 1:i])
    return out


def split_equation(text):
    """'[left = right]' as (left, right)."""
    text = text.strip()
    if text.startswith("[") and text.endswith("]"):
        text = text[1:-1]
    left, sep, right = text.partition(" = ")
    if not sep:
        raise Mismatch("not an equation: %r" % text)
    return left, right


def recursion_terms(lines, count):
    """The first count terms of '[a_n = R]\\r\\n[a_1 = c]' or its (n+1) form."""
    if len(lines) != 2:
        raise Mismatch("a recursion has two lines: %r" % lines)
    left, right = split_equation(lines[0])
    first_left, first = split_equation(lines[1])
    if first_left != "a_1":
        raise Mismatch("second line %r" % lines[1])
    if left == "a_n":
        rule, shift = value(right.replace("a_[n - 1]", "p")), 0
    elif left == "a_[n + 1]":
        rule, shift = value(right.replace("a_n", "p")), 1
    else:
        raise Mismatch("recursion for %r" % left)
    terms = [value(first)]
    for k in range(2, count + 1):
        # a_k from a_(k-1): n is k, or k - 1 in the (n + 1) form.
        terms.append(sp.nsimplify(rule.subs({P: terms[-1], N: k - shift})))
    return terms


def explicit_terms(formula, count):
    return [sp.nsimplify(formula.subs(N, k)) for k in range(1, count + 1)]


def families(t1):
    """Closed forms of every family a question can show, fixed by the first term."""
    out = []
    for e in range(0, 4):
        out.append(t1 * (1 + e) / (N + e))
    out.append(N ** 2 + t1 - 1)
    for b in (2, 5, 10, -2, -5, -10):
        out.append(sp.Integer(b) ** N + t1 - b)
    forms = [2 * N + 1, 2 ** N, 2 * N, N, N ** 2, N ** 3]
    for u in range(6):
        for v in range(6):
            if u != v and not (u >= 2 and v >= 2):
                out.append(forms[u] / forms[v])
    out += [(2 * N) ** 2, (2 * N - 1) ** 2]
    out.append(t1 + N * (N + 1) / 2 - 1)
    out.append(t1 * sp.factorial(N))
    out.append(2 + (t1 - 2) / sp.Integer(2) ** (N - 1))
    for d in range(1, 10):
        out.append((t1 + sp.Rational(d, 9)) * sp.Integer(10) ** (N - 1) - sp.Rational(d, 9))
    return out


def common_difference(terms):
    d = terms[1] - terms[0]
    return d if all(terms[i + 1] - terms[i] == d for i in range(len(terms) - 1)) else None


def common_ratio(terms):
    if any(t == 0 for t in terms):
        return None
    r = terms[1] / terms[0]
    return r if all(terms[i + 1] == terms[i] * r for i in range(len(terms) - 1)) else None


def closed_forms(terms):
    """Every closed form that gives these terms (at least two)."""
    out = []
    d = common_difference(terms)
    if d is not None:
        out.append(terms[0] + (N - 1) * d)
    r = common_ratio(terms)
    if r is not None:
        out.append(terms[0] * r ** (N - 1))
    for form in families(terms[0]):
        if all(form.subs(N, k + 1) == t for k, t in enumerate(terms)):
            out.append(form)
    if not out:
        raise Mismatch("no family gives %s" % terms)
    return out


def sequence_type(terms):
    if common_difference(terms) is not None:
        return "Arithmetic"
    if common_ratio(terms) is not None:
        return "Geometric"
    return "Neither"


@functools.lru_cache(maxsize=None)
def has_limit(form):
    """Whether the sequence has a finite limit. A negative base alternates,
    which SymPy's limit at infinity does not take: then the even and the odd
    terms must have one finite limit."""
    if not any(p.base.is_negative for p in form.atoms(sp.Pow)):
        return sp.limit(form, N, sp.oo).is_finite is True
    limits = []
    for index in (2 * M, 2 * M + 1):
        half = sp.simplify(sp.expand_power_base(sp.powsimp(sp.expand(form.subs(N, index))), force=True))
        limits.append(sp.limit(half, M, sp.oo))
    return limits[0].is_finite is True and sp.simplify(limits[1] - limits[0]) == 0


def converges(form, terms):
    result = has_limit(form)
    r = common_ratio(terms)
    if r is not None and result != (abs(r) < 1):
        raise Mismatch("ratio %s but %s" % (r, "a limit" if result else "no limit"))
    if common_difference(terms) is not None and terms[1] != terms[0] and result:
        raise Mismatch("an arithmetic sequence with a limit")
    return result


def explicit_formula(math):
    """The right side of an explicit formula. Typed text writes a product
    after a slash unbracketed (1 / 2n), so its AsciiMath is read when there
    is one."""
    if math["asciimath"]:
        left, sep, right = math["asciimath"].partition("=")
        if not sep or left != "a_n":
            raise Mismatch("explicit formula %r" % math["asciimath"])
        return value(right)
    left, right = split_equation(math["typed"])
    if left != "a_n":
        raise Mismatch("explicit formula for %r" % left)
    return value(right)


def read_prompt(math):
    """(shown terms, terms the prompt fixes up to CHECKED_TERMS or None, closed forms)."""
    prompt = math["typed"]
    lines = prompt.split("\r\n")
    if len(lines) == 2:
        terms = recursion_terms(lines, CHECKED_TERMS)
        return terms[:5], terms, closed_forms(terms[:5])
    if prompt.endswith(", ..."):
        shown = [value(g) for g in groups(prompt)]
        if len(shown) != 5:
            raise Mismatch("five terms expected: %r" % prompt)
        return shown, None, closed_forms(shown)
    formula = explicit_formula(math)
    terms = explicit_terms(formula, CHECKED_TERMS)
    return terms[:5], terms, [formula]


def agreed(values, what):
    """The one value every closed form gives."""
    first = values[0]
    if any(sp.simplify(v - first) != 0 for v in values[1:]):
        raise Mismatch("the families that fit disagree on %s: %s" % (what, values))
    return first


def term_values(answer):
    return tuple(value(g) for g in groups(answer))


def formula_meaning(math, shown):
    """A formula answer as the terms it gives (a recursion from its own first term)."""
    lines = math["typed"].split("\r\n")
    if len(lines) == 2:
        return tuple(recursion_terms(lines, len(shown)))
    return tuple(explicit_terms(explicit_formula(math), len(shown)))


def check_question(question):
    lead = question["leadIn"]
    answer_math = question["answer"]
    answer = answer_math["typed"]
    shown, fixed, forms = read_prompt(question["prompt"])
    choices = [c["typed"] for c in question["choices"]]

    def nth(k):
        if fixed is not None and k <= len(fixed):
            return fixed[k - 1]
        return agreed([sp.nsimplify(f.subs(N, k)) for f in forms], "a_%d" % k)

    meaning = None
    if lead.startswith("Is the sequence"):
        expected = sequence_type(fixed if fixed is not None else shown)
        if answer != expected:
            raise Mismatch("type %s, answered %r" % (expected, answer))
        if choices and sorted(choices) != sorted(WORDS["type"]):
            raise Mismatch("choices %r" % choices)
    elif lead.startswith("Determine if"):
        results = {converges(f, fixed if fixed is not None else shown) for f in forms}
        if len(results) != 1:
            raise Mismatch("the families that fit disagree on convergence")
        expected = "Converges" if results.pop() else "Diverges"
        if answer != expected:
            raise Mismatch("%s, answered %r" % (expected, answer))
        if choices and sorted(choices) != sorted(WORDS["convergence"]):
            raise Mismatch("choices %r" % choices)
    elif lead.startswith("Find the first four"):
        meaning = term_values
        if term_values(answer) != tuple(nth(k) for k in range(1, 5)):
            raise Mismatch("first four terms %s" % [nth(k) for k in range(1, 5)])
    elif lead.startswith("Find the next three"):
        meaning = term_values
        if term_values(answer) != tuple(nth(k) for k in range(6, 9)):
            raise Mismatch("next three terms %s" % [nth(k) for k in range(6, 9)])
    elif lead.startswith("Find the 10th"):
        def meaning(text):
            left, right = split_equation(text)
            if left != "a_10":
                raise Mismatch("10th term written as %r" % text)
            return value(right)
        if meaning(answer) != nth(10):
            raise Mismatch("a_10 = %s" % nth(10))
    elif lead.startswith("Write the explicit") or lead.startswith("Write the recursive"):
        recursive = lead.startswith("Write the recursive")
        if (len(answer.split("\r\n")) == 2) != recursive:
            raise Mismatch("the kind of formula answered")
        def meaning(text):
            math = answer_math if text == answer else next(c for c in question["choices"] if c["typed"] == text)
            return formula_meaning(math, shown)
        if meaning(answer) != tuple(shown):
            raise Mismatch("the formula gives %s, not the terms shown" % (meaning(answer),))
    else:
        raise Mismatch("unknown lead-in %r" % lead)

    if not choices:
        return
    if choices[question["correct"]] != answer:
        raise Mismatch("the correct choice is not the answer")
    if len(set(choices)) != len(choices):
        raise Mismatch("repeated choices")
    if meaning:
        right = meaning(answer)
        for k, choice in enumerate(choices):
            if k != question["correct"] and meaning(choice) == right:
                raise Mismatch("wrong choice %r means the answer" % choice)


def check_line(question):
    for text in [question["prompt"]["typed"], question["answer"]["typed"]] + [
            c["typed"] for c in question["choices"]]:
        if NOISE.search(text):
            raise Mismatch("binary noise in %r" % text)
    check_question(question)


# The presets, and a quarter as many seeds for each option set beyond them.
SETTINGS = preset_settings(CLASS) + option_settings(CLASS, EXTRA_OPTIONS)
COUNT = 8
# Chosen by `run_all.py PROBE --choose-seeds 30 general_sequences`.
CI_SEEDS = {
    'MGeneralSequencesZPCGenerator 0,0,0,0 --fr': (3,),
    'MGeneralSequencesZPCGenerator 0,0,0,0 --mc': (3,),
    'MGeneralSequencesZPCGenerator 0,0,0,4 --fr': (1,),
    'MGeneralSequencesZPCGenerator 0,0,0,4 --mc': (1,),
    'MGeneralSequencesZPCGenerator 0,0,0,6 --fr': (1,),
    'MGeneralSequencesZPCGenerator 0,0,0,6 --mc': (1,),
    'MGeneralSequencesZPCGenerator 0,0,1,3 --fr': (3,),
    'MGeneralSequencesZPCGenerator 0,0,1,3 --mc': (3,),
    'MGeneralSequencesZPCGenerator 0,0,1,5 --fr': (1,),
    'MGeneralSequencesZPCGenerator 0,0,1,5 --mc': (1,),
    'MGeneralSequencesZPCGenerator 0,1,0,0 --fr': (3,),
    'MGeneralSequencesZPCGenerator 0,1,0,0 --mc': (3,),
    'MGeneralSequencesZPCGenerator 0,1,0,3 --fr': (1,),
    'MGeneralSequencesZPCGenerator 0,1,0,3 --mc': (1,),
    'MGeneralSequencesZPCGenerator 0,1,0,6 --fr': (7,),
    'MGeneralSequencesZPCGenerator 0,1,0,6 --mc': (7,),
    'MGeneralSequencesZPCGenerator 0,2,0,0 --fr': (1,),
    'MGeneralSequencesZPCGenerator 0,2,0,0 --mc': (1,),
    'MGeneralSequencesZPCGenerator 0,2,0,3 --fr': (5,),
    'MGeneralSequencesZPCGenerator 0,2,0,3 --mc': (5,),
    'MGeneralSequencesZPCGenerator 0,2,1,1 --fr': (2,),
    'MGeneralSequencesZPCGenerator 0,2,1,1 --mc': (2,),
    'MGeneralSequencesZPCGenerator 0,2,1,6 --fr': (2,),
    'MGeneralSequencesZPCGenerator 0,2,1,6 --mc': (2,),
    'MGeneralSequencesZPCGenerator easy --fr': (5,),
    'MGeneralSequencesZPCGenerator easy --mc': (5,),
    'MGeneralSequencesZPCGenerator hard --fr': (1,),
    'MGeneralSequencesZPCGenerator hard --mc': (1,),
    'MGeneralSequencesZPCGenerator medium --fr': (1,),
    'MGeneralSequencesZPCGenerator medium --mc': (1,),
}
ERRORS = (Mismatch, sp.SympifyError, SyntaxError, TypeError, ValueError, KeyError, AttributeError,
          ZeroDivisionError, NotImplementedError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, lambda question, context: check_line(question), ERRORS, describe_error)
