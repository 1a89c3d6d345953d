"""Checks the polynomial-division questions against SymPy.

`PROBE generate MDividePolyZPCGenerator ...` (and the synthetic-division
variant `MSyntheticDivisionZPCGenerator`) prints one question a line as
JSON, for every preset, for option sets that reach what the presets leave
out (the polynomial answer form, factor checks with larger degrees, missing
powers, shuffled terms, the smallest and largest number sizes, records the
loader repairs) and for both answer formats. Each question is worked out
again from the dividend f and divisor d of its prompt:

- f and d are integer polynomials of allowed degrees, deg d < deg f, with
  the coefficient bounds of the number size (d within n with a leading
  coefficient 1 to n, or 1 where the options ask for it, as the
  synthetic-division topic's own options do; f within 5n), every
  power present where the options say so, each written as a sum of
  single nonzero terms, in descending powers where the options ask for it;
  SymPy's quotient and remainder of f by d are integer polynomials within
  2n, the quotient's leading coefficient positive.
- Dividing, fraction form: the answer q + r/d has the prompt's divisor under
  its fraction, f = q·d + r exactly, deg r < deg d and r is not zero.
- Dividing, polynomial form: the answer f = q·d + r is an identity in x, its
  left side is the dividend shown, its product has the divisor shown as a
  factor, and q and r are as above.
- Checking a factor: the answer is "Yes" exactly when d divides f.

In multiple choice every wrong choice is another quotient and remainder (or
another problem's answer, never one meaning the answer) or the other word,
and no two choices are alike. Every disagreement fails the run.
"""

import functools
import re
from typing import NamedTuple

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, generate_jobs, preset_settings

CLASS = "MDividePolyZPCGenerator"
SYNTHETIC = "MSyntheticDivisionZPCGenerator"
X = sp.Symbol("x")
# The coefficient bound of each position of the number-size slider; any
# other position gives 5.
BOUNDS = (2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15)
OTHER_BOUND = 5
DIRECTIONS = {
    (0, 0): "Determine if [eval(d, x)] is a factor of [eval(f, x)].",
    (0, 1): "Determine if [eval(d, x)] is a factor of [eval(f, x)].",
    (1, 0): "Divide.  Write your answer in fraction form.",
    (1, 1): "Divide [eval(f, x)] by [eval(d, x)].  Express the result in polynomial form.",
}
DESCRIPTIONS = {
    (0, 0): "Dividing Polynomials - Check Factor",
    (0, 1): "Dividing Polynomials - Check Factor",
    (1, 0): "Dividing Polynomials - Divide (Fraction Form)",
    (1, 1): "Dividing Polynomials - Divide (Polynomial Form)",
}
WORDS = ("Yes", "No")


class Options(NamedTuple):
    """The saved option fields of a setting, as the questions see them."""

    dividends: tuple = (2, 3, 4, 5)
    divisors: tuple = (1,)
    lead_one: int = 0
    divisor_full: int = 1
    dividend_full: int = 0
    standard: int = 1
    size: int = 4
    form: int = 0
    kind: int = 1

    def saved(self):
        """The saved option values after the schema, for --options: the
        multiple-choice flag (the format given replaces it), fourteen
        bytes, three ints."""
        flags = [d in self.dividends for d in range(2, 8)] + [d in self.divisors for d in range(1, 5)]
        flags += [self.lead_one, self.divisor_full, self.dividend_full, self.standard]
        return ",".join(["0"] + ["b%d" % int(f) for f in flags] + [str(self.size), str(self.form), str(self.kind)])

    def bound(self):
        return BOUNDS[self.size] if 0 <= self.size < len(BOUNDS) else OTHER_BOUND


# The presets, the same for both classes; each sets the fraction form.
PRESETS = {
    "easy": Options((2,), (1,), 1, 1, 1, 1, 0, 0, 0),
    "medium": Options((2, 3, 4, 5), (1,), 0, 1, 0, 1, 3, 0, 1),
    "hard": Options((6, 7), (3, 4), 0, 0, 0, 0, 9, 0, 1),
}
# Saved records, each reaching something no preset does. A record whose
# checked degrees leave no divisor below a dividend is loaded with the
# dividend degree one above the smallest divisor degree checked as well, so
# its context holds what the questions are built from.
RECORDS = [
    ("polynomial form", CLASS, Options((3, 4, 5), (1, 2), form=1)),
    ("polynomial form missing shuffled", CLASS,
     Options((5, 6, 7), (2, 3, 4), divisor_full=0, standard=0, size=10, form=1)),
    ("factor larger degrees", CLASS,
     Options((4, 5, 6, 7), (2, 3, 4), divisor_full=0, standard=0, size=6, kind=0)),
    ("factor polynomial form", CLASS, Options((3, 5), (1, 2), lead_one=1, dividend_full=1, form=1, kind=0)),
    ("size 0 every degree", CLASS,
     Options((2, 3, 4, 5, 6, 7), (1, 2, 3, 4), divisor_full=0, standard=0, size=0)),
    ("size 10 full powers", CLASS, Options((2, 3, 4, 5, 6, 7), (1, 2, 3, 4), dividend_full=1, size=10)),
    ("size outside the slider", CLASS, Options((3, 4), (2,), size=11)),
    ("no degree checked", CLASS, Options((), ())),
    ("divisor above dividend", CLASS, Options((2,), (3,))),
    ("synthetic polynomial form", SYNTHETIC,
     Options((2, 3, 4, 5, 6, 7), (1,), lead_one=1, standard=0, size=10, form=1)),
]
REPAIRED = {"no degree checked": Options((2,), (1,)), "divisor above dividend": Options((2, 4), (3,))}
# A new set of each class, and its options.
DEFAULTS = {CLASS: Options(), SYNTHETIC: Options(lead_one=1)}


class Context(NamedTuple):
    options: Options
    # Divisors must be monic: the synthetic variant as the catalogue opens
    # it, the Easy preset and any record that asks for a leading
    # coefficient of one. (Medium and Hard clear that option for both
    # classes, so a synthetic-division set on them may divide by 5x - 1.)
    monic: bool


def context(options):
    return Context(options, bool(options.lead_one))


# --- reading typed text --------------------------------------------------------------


def strip_brackets(text):
    text = text.strip()
    if text.startswith("[") and text.endswith("]") and closing(text, 0) == len(text) - 1:
        text = text[1:-1].strip()
    return text


def closing(text, start):
    """Where the bracket opened at start closes."""
    depth = 0
    for i in range(start, len(text)):
        if text[i] in "([":
            depth += 1
        elif text[i] in ")]":
            depth -= 1
            if depth == 0:
                return i
    raise Mismatch("unbalanced brackets in %r" % text)


def unwrap(text):
    """Text without parentheses around all of it."""
    text = text.strip()
    while text.startswith("(") and closing(text, 0) == len(text) - 1:
        text = text[1:-1].strip()
    return text


def top_level(text, pattern):
    """The spans of pattern outside every bracket."""
    depth, found = 0, []
    i = 0
    while i < len(text):
        c = text[i]
        if c in "([":
            depth += 1
        elif c in ")]":
            depth -= 1
        elif depth == 0:
            match = pattern.match(text, i)
            if match:
                found.append(match)
                i = match.end()
                continue
        i += 1
    return found


SIGN = re.compile(r" ([+-]) ")
SLASH = re.compile(r" / ")
EQUALS = re.compile(r" = ")
STAR = re.compile(r" \* ")


def signed_terms(text):
    """The terms of a sum as (sign, text): ' + ' and ' - ' outside brackets
    part them."""
    text = unwrap(text)
    out, start, sign = [], 0, 1
    for match in top_level(text, SIGN):
        out.append((sign, text[start:match.start()]))
        sign = 1 if match.group(1) == "+" else -1
        start = match.end()
    out.append((sign, text[start:]))
    return out


@functools.lru_cache(maxsize=None)
def value(text):
    """Typed mathematics in x as an exact SymPy expression: a term such as
    3xx (3x^2) is one factor, as the program reads it, so 1 / 2xx is
    1/(2x^2)."""
    text = strip_brackets(text)
    text = re.sub(r"\b(\d*)(x+)\b",
                  lambda m: "(%s*x**%d)" % (m.group(1) or "1", len(m.group(2))), text)
    return parse_expr(text, local_dict={"x": X}, transformations=TRANSFORMS)


@functools.lru_cache(maxsize=None)
def polynomial(text):
    """An integer polynomial in x written as typed text."""
    try:
        poly = sp.Poly(sp.expand(value(text)), X)
    except sp.PolynomialError as error:
        raise Mismatch("not a polynomial in x: %r (%s)" % (text, error))
    if any(not c.is_integer for c in poly.all_coeffs()):
        raise Mismatch("not an integer polynomial: %r" % text)
    return poly


def written_terms(text):
    """The degrees of the terms of a polynomial as written, in order; each
    term must be one nonzero term."""
    degrees = []
    for sign, term in signed_terms(text):
        poly = polynomial(term)
        if poly.is_zero or len(poly.terms()) != 1:
            raise Mismatch("term %r of %r is not one nonzero term" % (term, text))
        degrees.append(poly.degree())
    if len(set(degrees)) != len(degrees):
        raise Mismatch("two terms of one power in %r" % text)
    return degrees


# --- the prompt ----------------------------------------------------------------------


def problem(prompt, options):
    """(f text, d text) from the prompt: one line 'f / d' in fraction form,
    else the two lines f(x) = ... and d(x) = ..."""
    typed = prompt["typed"]
    if options.kind == 1 and options.form == 0:
        body = unwrap(strip_brackets(typed))
        parts = top_level(body, SLASH)
        if "\r\n" in typed or len(parts) != 1:
            raise Mismatch("prompt is not one quotient: %r" % typed)
        return unwrap(body[:parts[0].start()]), unwrap(body[parts[0].end():])
    lines = typed.split("\r\n")
    if len(lines) != 2:
        raise Mismatch("prompt is not two lines: %r" % typed)
    f = re.fullmatch(r"\[eval\(f, x\) = (.*)\]", lines[0])
    d = re.fullmatch(r"\[eval\(d, x\) = (.*)\]", lines[1])
    if not f or not d:
        raise Mismatch("prompt is not f(x) = ... and d(x) = ...: %r" % typed)
    return f.group(1), d.group(1)


def check_written(text, options, what):
    degrees = written_terms(text)
    if options.standard and degrees != sorted(degrees, reverse=True):
        raise Mismatch("%s %r is not in descending powers" % (what, text))


def check_bounds(name, poly, low, high, lead_low, lead_high):
    coefficients = poly.all_coeffs()
    if not lead_low <= coefficients[0] <= lead_high:
        raise Mismatch("leading coefficient of %s %s outside [%d, %d]" % (name, poly.as_expr(), lead_low, lead_high))
    if any(not low <= c <= high for c in coefficients):
        raise Mismatch("a coefficient of %s %s outside [%d, %d]" % (name, poly.as_expr(), low, high))


@functools.lru_cache(maxsize=None)
def check_problem(f_text, d_text, context):
    """The dividend and divisor within the options; SymPy's (q, r) of f / d."""
    options = context.options
    n = options.bound()
    check_written(f_text, options, "dividend")
    check_written(d_text, options, "divisor")
    f, d = polynomial(f_text), polynomial(d_text)
    if f.degree() not in options.dividends or d.degree() not in options.divisors:
        raise Mismatch("degrees %d / %d outside %s / %s" % (f.degree(), d.degree(), options.dividends, options.divisors))
    if d.degree() >= f.degree():
        raise Mismatch("the divisor's degree is not below the dividend's")
    check_bounds("the divisor", d, -n, n, 1, 1 if context.monic else n)
    check_bounds("the dividend", f, -5 * n, 5 * n, 1, 5 * n)
    if options.divisor_full or d.degree() == 1:
        if any(c == 0 for c in d.all_coeffs()):
            raise Mismatch("the divisor %s lacks a power" % d.as_expr())
    if options.dividend_full and any(c == 0 for c in f.all_coeffs()):
        raise Mismatch("the dividend %s lacks a power" % f.as_expr())
    q, r = sp.div(f, d)
    if any(not c.is_integer for c in q.all_coeffs() + r.all_coeffs()):
        raise Mismatch("%s / %s has no integer quotient and remainder" % (f.as_expr(), d.as_expr()))
    check_bounds("the quotient", q, -2 * n, 2 * n, 1, 2 * n)
    if not r.is_zero:
        check_bounds("the remainder", r, -2 * n, 2 * n, -2 * n, 2 * n)
    return f, d, q, r


# --- answers and choices -------------------------------------------------------------


def fraction_answer(typed):
    """(q, r, d) of 'q + r / d' (the fraction one term of the sum)."""
    fractions = []
    q = sp.Poly(0, X)
    for sign, term in signed_terms(strip_brackets(typed)):
        inner = unwrap(term)
        slash = top_level(inner, SLASH)
        if slash:
            fractions.append((sign, inner, slash))
        else:
            q += polynomial(term) * sign
    if len(fractions) != 1 or len(fractions[0][2]) != 1:
        raise Mismatch("not a quotient plus one fraction: %r" % typed)
    sign, inner, (slash,) = fractions[0]
    numerator, denominator = polynomial(inner[:slash.start()]), polynomial(inner[slash.end():])
    return q, numerator * sign, denominator


def polynomial_form(typed, d):
    """(left side, q, d', r) of 'left = q·d' + r': the product is the first
    term of the right side, written as two factors; d' is the factor equal
    to d when one is (q the other), else the second (another problem's
    answer)."""
    body = strip_brackets(typed)
    equals = top_level(body, EQUALS)
    if len(equals) != 1:
        raise Mismatch("not one equation: %r" % typed)
    left, right = body[:equals[0].start()], body[equals[0].end():]
    terms = signed_terms(right)
    if len(terms) < 2 or terms[0][0] != 1:
        raise Mismatch("the right side is not a product plus a remainder: %r" % typed)
    product = terms[0][1]
    factors = [polynomial(factor) for factor in factor_texts(product)]
    if len(factors) != 2:
        raise Mismatch("the product %r is not two factors" % product)
    q, divisor = (factors[1], factors[0]) if factors[0] == d and factors[1] != d else factors
    r = sp.Poly(0, X)
    for sign, term in terms[1:]:
        r += polynomial(term) * sign
    return polynomial(left), q, divisor, r


def factor_texts(product):
    """The factors of a product: parted by ' * ' (before a single term),
    or written side by side, each in brackets or up to the next bracket."""
    inner = unwrap(product)
    stars = top_level(inner, STAR)
    if stars:
        bounds = [0] + [b for star in stars for b in (star.start(), star.end())] + [len(inner)]
        return [unwrap(inner[bounds[i]:bounds[i + 1]]) for i in range(0, len(bounds), 2)]
    factors, i = [], 0
    while i < len(inner):
        if inner[i] == "(":
            end = closing(inner, i)
            factors.append(inner[i + 1:end])
            i = end + 1
        elif inner[i] == " ":
            i += 1
        else:
            end = inner.find(" (", i)
            end = len(inner) if end < 0 else end
            factors.append(inner[i:end])
            i = end
    return factors


def wrapped(text):
    """A polynomial as the program writes it inside a quotient or product:
    a sum in parentheses, a single term as it stands."""
    return "(%s)" % text if len(signed_terms(text)) > 1 else text


def key(*polys):
    return tuple(tuple(p.all_coeffs()) for p in polys)


def check_division(question, shown, problem, options):
    """The answer of a divide problem (shown: the prompt's dividend and
    divisor as written; problem: f, d and SymPy's q and r), and its wrong
    choices."""
    f_text, d_text = shown
    f, d, q, r = problem
    typed = question["answer"]["typed"]
    body = strip_brackets(typed)
    if options.form == 0:
        answer_q, answer_r, answer_d = fraction_answer(typed)
        if answer_d != d or not body.endswith(" / %s)" % wrapped(d_text)):
            raise Mismatch("the answer's divisor is not the prompt's %r: %r" % (d_text, typed))
    else:
        left, answer_q, answer_d, answer_r = polynomial_form(typed, d)
        if answer_d != d:
            raise Mismatch("the answer's product does not have the divisor %s as a factor" % d.as_expr())
        if left != f or not body.startswith(f_text + " = "):
            raise Mismatch("the answer's left side is not the dividend %r: %r" % (f_text, typed))
        if polynomial(body[top_level(body, EQUALS)[0].end():]) != left:
            raise Mismatch("the answer's equation is no identity in x: %r" % typed)
    if answer_r.is_zero:
        raise Mismatch("the remainder is zero")
    if answer_r.degree() >= d.degree():
        raise Mismatch("the remainder %s is not of lower degree than %s" % (answer_r.as_expr(), d.as_expr()))
    if answer_q * d + answer_r != f:
        raise Mismatch("q·d + r = %s is not f = %s" % ((answer_q * d + answer_r).as_expr(), f.as_expr()))
    if (answer_q, answer_r) != (q, r):
        raise Mismatch("quotient and remainder differ from SymPy's")

    choices = [choice["typed"] for choice in question["choices"]]
    if not choices:
        return
    if len(choices) != 5:
        raise Mismatch("%d choices" % len(choices))
    answer_meaning = key(f, q, d, r) if options.form else key(q, r, d)
    meanings = []
    for choice in choices:
        if choice == typed:
            meanings.append(answer_meaning)
            continue
        if options.form == 0:
            wrong_q, wrong_r, wrong_d = fraction_answer(choice)
            if (wrong_q * wrong_d + wrong_r) * d == f * wrong_d:
                raise Mismatch("the wrong choice %r equals f / d" % choice)
            meaning = key(wrong_q, wrong_r, wrong_d)
        else:
            left, wrong_q, wrong_d, wrong_r = polynomial_form(choice, d)
            if left == f and wrong_d == d and wrong_q * d + wrong_r == f:
                raise Mismatch("the wrong choice %r is a true division of f by d" % choice)
            meaning = key(left, wrong_q, wrong_d, wrong_r)
        meanings.append(meaning)
    if len(set(meanings)) != len(meanings):
        raise Mismatch("a wrong choice means the answer or another choice")


def check_factor(question, r):
    answer = question["answer"]["typed"]
    if answer not in WORDS:
        raise Mismatch("the answer %r is not Yes or No" % answer)
    if (answer == "Yes") != r.is_zero:
        raise Mismatch("answer %s, remainder %s" % (answer, r.as_expr()))
    choices = [choice["typed"] for choice in question["choices"]]
    if choices and sorted(choices) != sorted(WORDS):
        raise Mismatch("choices %r are not Yes and No" % choices)


# --- one question --------------------------------------------------------------------


def check_question(question, context):
    options = context.options
    if question["directions"] != DIRECTIONS[(options.kind, options.form)]:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != DESCRIPTIONS[(options.kind, options.form)]:
        raise Mismatch("description %r" % question["description"])
    choices = [choice["typed"] for choice in question["choices"]]
    if choices and choices[question["correct"]] != question["answer"]["typed"]:
        raise Mismatch("the correct choice is not the answer")
    if len(set(choices)) != len(choices):
        raise Mismatch("repeated choices")
    f_text, d_text = problem(question["prompt"], options)
    f, d, q, r = check_problem(f_text, d_text, context)
    if options.kind == 0:
        check_factor(question, r)
    else:
        check_division(question, (f_text, d_text), (f, d, q, r), options)


def settings():
    out = []
    for cls in (CLASS, SYNTHETIC):
        out.append(Setting(cls, (), "defaults", context(DEFAULTS[cls])))
        for setting in preset_settings(cls):
            out.append(setting._replace(context=context(PRESETS[setting.label])))
    for label, cls, options in RECORDS:
        loaded = REPAIRED.get(label, options)
        out.append(Setting(cls, ("--options", options.saved()), label, context(loaded), 4))
    return out


SETTINGS = settings()
COUNT = 10
# Chosen by `run_all.py PROBE --choose-seeds 30 polynomial_division`.
CI_SEEDS = {
    'MDividePolyZPCGenerator defaults --fr': (1,),
    'MDividePolyZPCGenerator defaults --mc': (1,),
    'MDividePolyZPCGenerator divisor above dividend --fr': (1,),
    'MDividePolyZPCGenerator divisor above dividend --mc': (1,),
    'MDividePolyZPCGenerator easy --fr': (1,),
    'MDividePolyZPCGenerator easy --mc': (1,),
    'MDividePolyZPCGenerator factor larger degrees --fr': (1,),
    'MDividePolyZPCGenerator factor larger degrees --mc': (1,),
    'MDividePolyZPCGenerator factor polynomial form --fr': (1,),
    'MDividePolyZPCGenerator factor polynomial form --mc': (1,),
    'MDividePolyZPCGenerator hard --fr': (1,),
    'MDividePolyZPCGenerator hard --mc': (1,),
    'MDividePolyZPCGenerator medium --fr': (1,),
    'MDividePolyZPCGenerator medium --mc': (1,),
    'MDividePolyZPCGenerator no degree checked --fr': (1,),
    'MDividePolyZPCGenerator no degree checked --mc': (1,),
    'MDividePolyZPCGenerator polynomial form --fr': (1,),
    'MDividePolyZPCGenerator polynomial form --mc': (1,),
    'MDividePolyZPCGenerator polynomial form missing shuffled --fr': (1,),
    'MDividePolyZPCGenerator polynomial form missing shuffled --mc': (1,),
    'MDividePolyZPCGenerator size 0 every degree --fr': (1,),
    'MDividePolyZPCGenerator size 0 every degree --mc': (1,),
    'MDividePolyZPCGenerator size 10 full powers --fr': (1,),
    'MDividePolyZPCGenerator size 10 full powers --mc': (1,),
    'MDividePolyZPCGenerator size outside the slider --fr': (1,),
    'MDividePolyZPCGenerator size outside the slider --mc': (1,),
    'MSyntheticDivisionZPCGenerator defaults --fr': (1,),
    'MSyntheticDivisionZPCGenerator defaults --mc': (1,),
    'MSyntheticDivisionZPCGenerator easy --fr': (1,),
    'MSyntheticDivisionZPCGenerator easy --mc': (1,),
    'MSyntheticDivisionZPCGenerator hard --fr': (1,),
    'MSyntheticDivisionZPCGenerator hard --mc': (1,),
    'MSyntheticDivisionZPCGenerator medium --fr': (1,),
    'MSyntheticDivisionZPCGenerator medium --mc': (1,),
    'MSyntheticDivisionZPCGenerator synthetic polynomial form --fr': (1,),
    'MSyntheticDivisionZPCGenerator synthetic polynomial form --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, SyntaxError, sp.PolynomialError, sp.SympifyError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
