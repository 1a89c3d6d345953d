"""Checks compound-interest questions of the probe with exact arithmetic.

For every preset and both answer formats of MCompoundInterestGenerator, and
for option sets that reach every kind, compounding and kind of rate, `PROBE
generate CLASS ...` prints one question a line as JSON. The paragraph gives
three of the principal P, the annual rate r, the years t and the balance A,
with interest compounded n times a year (A = P(1 + r/n)^(nt)) or
continuously (A = P e^(rt)); the answer is the fourth.

The prompt states A to the cent, and the answer is rounded as it is written
(whole dollars, whole years, a rate in whole percents or in hundredths of a
percent). So a balance answer must be the formula worked exactly (rationals,
or 50 digits for e^(rt)) and rounded half up to cents; a time, rate or
principal answer must give, put back into the formula and rounded to cents
in the same way, exactly the stated balance, and the answer worked back
from the stated balance must round to it. Every wrong choice has the
answer's form, differs from the answer, and is no right answer as well: it
does not reproduce the stated balance (or, for a balance, is not the
balance). The account is a retirement account past 12 years and a savings
account up to them; the money texts group their thousands. Every
disagreement fails the run.
"""

import re
from decimal import ROUND_HALF_UP, Decimal

import mpmath
import sympy as sp

from sequence_common import Mismatch, check_generated, generate_jobs, option_settings, preset_settings

CLS = "MCompoundInterestGenerator"
# Saved options after the preset: multiple choice (the format flag below
# overrides it), compounding (0 periodic, 1 continuous), kind (0 balance,
# 1 time, 2 rate, 3 principal), rates in hundredths.
EXTRA_OPTIONS = tuple("0,%d,%d,%d" % (mode, kind, hundredths)
                      for kind in range(4) for mode in (0, 1) for hundredths in (0, 1))
DIGITS = 50

MONEY = r"\$(?:\d{1,3}(?:,\d{3})*)(?:\.\d\d)?"
RATE = r"\d+(?:\.\d\d)?%"
COMPOUNDED = r"continuously|\d+ times per year"
NAME = r"(?P<name>[A-Z][^ ]*(?: [A-Z][^ ]*)?)"
ACCOUNT = r"(?P<account>savings|retirement)"
PROMPTS = (
    re.compile(r"^%s invests (?P<P>%s) in a %s account with a fixed annual interest rate of (?P<r>%s) compounded "
               r"(?P<n>%s)\. What will the account balance be after (?P<t>\d+) years\?$"
               % (NAME, MONEY, ACCOUNT, RATE, COMPOUNDED)),
    re.compile(r"^%s invests (?P<P>%s) in a %s account with a fixed annual interest rate of (?P<r>%s) compounded "
               r"(?P<n>%s)\. How long will it take for the account balance to reach (?P<A>%s)\?$"
               % (NAME, MONEY, ACCOUNT, RATE, COMPOUNDED, MONEY)),
    re.compile(r"^%s invests (?P<P>%s) in a %s account with a fixed annual interest rate compounded (?P<n>%s)\. "
               r"After (?P<t>\d+) years, the balance reaches (?P<A>%s)\. What is the interest rate of the account\?$"
               % (NAME, MONEY, ACCOUNT, COMPOUNDED, MONEY)),
    re.compile(r"^%s invests a sum of money in a %s account with a fixed annual interest rate of (?P<r>%s) "
               r"compounded (?P<n>%s)\. After (?P<t>\d+) years, the balance reaches (?P<A>%s)\. What was the "
               r"amount of the initial investment\?$" % (NAME, ACCOUNT, RATE, COMPOUNDED, MONEY)),
)
ANSWERS = (re.compile(r"^\$\d{1,3}(?:,\d{3})*\.\d\d$"), re.compile(r"^\d+ years$"), re.compile(r"^\d+(?:\.\d\d)?%$"),
           re.compile(r"^\$\d{1,3}(?:,\d{3})*$"))


def grouped(whole):
    return "{:,}".format(whole)


def money(text):
    """A money text as an exact Rational; its grouping must be the standard one."""
    digits = text[1:].replace(",", "")
    whole, _, cents = digits.partition(".")
    if text != "$" + grouped(int(whole)) + ("." + cents if cents else ""):
        raise Mismatch("%r is not grouped by thousands" % text)
    return sp.Rational(digits)


def rate(text):
    return sp.Rational(text[:-1]) / 100


def years(text):
    return int(text.split()[0])


def periods(text):
    return None if text == "continuously" else int(text.split()[0])


def balance(principal, annual_rate, n, t):
    """The exact balance: a Rational, or e^(rt) to DIGITS digits."""
    if n is None:
        with mpmath.workdps(DIGITS):
            growth = mpmath.exp(mpmath.mpf(annual_rate.p) / annual_rate.q * t)
            return sp.Float(mpmath.mpf(principal.p) / principal.q * growth, DIGITS)
    return principal * (1 + annual_rate / n) ** (n * t)


def cents(amount):
    """Half up to whole cents, exactly for a Rational."""
    if isinstance(amount, sp.Rational):
        return sp.floor(amount * 100 + sp.Rational(1, 2))
    value = Decimal(str(sp.Float(amount * 100, DIGITS)))
    return sp.Integer(int(value.quantize(Decimal(1), rounding=ROUND_HALF_UP)))


def value_of(kind, text):
    return (money, years, rate, money)[kind](text)


def reproduces(kind, given, value):
    """Whether the answer value put into the formula gives the stated
    balance to the cent (kinds 1 to 3), or is the balance (kind 0)."""
    P, r, n, t, A = given["P"], given["r"], given["n"], given["t"], given["A"]
    if kind == 0:
        return value * 100 == cents(balance(P, r, n, t))
    if kind == 1:
        t = value
    elif kind == 2:
        r = value
    else:
        P = value
    return cents(balance(P, r, n, t)) == A * 100


def worked_back(kind, given, answer_text):
    """The unknown solved from the stated balance, rounded as the answer is
    written."""
    P, r, n, t, A = given["P"], given["r"], given["n"], given["t"], given["A"]
    with mpmath.workdps(DIGITS):
        mp = lambda q: mpmath.mpf(q.p) / q.q  # noqa: E731
        growth_log = (lambda rr: rr) if n is None else (lambda rr: n * mpmath.log(1 + rr / n))
        if kind == 1:
            exact = mpmath.log(mp(A) / mp(P)) / growth_log(mp(r))
            return int(mpmath.nint(exact))
        if kind == 2:
            per_year = mpmath.log(mp(A) / mp(P)) / t
            exact = per_year if n is None else n * (mpmath.exp(per_year / n) - 1)
            places = 4 if "." in answer_text else 2
            return sp.Rational(int(mpmath.nint(exact * 10 ** places)), 10 ** places)
        growth = mpmath.exp(mp(r) * t) if n is None else (1 + mp(r) / n) ** (n * t)
        return sp.Integer(int(mpmath.nint(mp(A) / growth)))


def check(question):
    text = re.sub(r"\s+", " ", question["prompt"]["typed"]).strip()
    matches = [(kind, pattern.match(text)) for kind, pattern in enumerate(PROMPTS)]
    matches = [(kind, m) for kind, m in matches if m]
    if len(matches) != 1:
        raise Mismatch("the prompt reads as %d kinds: %r" % (len(matches), text))
    kind, m = matches[0]
    parts = m.groupdict()
    answer = question["answer"]["typed"]
    if not ANSWERS[kind].match(answer):
        raise Mismatch("answer %r is not of the form of kind %d" % (answer, kind))
    given = {"P": money(parts["P"]) if parts.get("P") else None,
             "r": rate(parts["r"]) if parts.get("r") else None,
             "n": periods(parts["n"]),
             "t": int(parts["t"]) if parts.get("t") else None,
             "A": money(parts["A"]) if parts.get("A") else None}
    if given["n"] not in (None, 2, 3, 4, 6, 12):
        raise Mismatch("compounded %r" % parts["n"])
    value = value_of(kind, answer)
    all_years = given["t"] if given["t"] is not None else value
    if (parts["account"] == "retirement") != (all_years > 12):
        raise Mismatch("a %s account for %d years" % (parts["account"], all_years))
    if not reproduces(kind, given, value):
        raise Mismatch("the answer %s does not give the stated balance" % answer)
    if kind != 0 and worked_back(kind, given, answer) != value:
        raise Mismatch("the balance works back to %s, not %s" % (worked_back(kind, given, answer), answer))
    choices = [c["typed"] for c in question["choices"]]
    if choices:
        if choices[question["correct"]] != answer:
            raise Mismatch("the correct choice is not the answer")
        for k, choice in enumerate(choices):
            if k == question["correct"]:
                continue
            if not ANSWERS[kind].match(choice):
                raise Mismatch("wrong choice %r is not of the answer's form" % choice)
            wrong = value_of(kind, choice)
            if wrong == value:
                raise Mismatch("wrong choice %r equals the answer" % choice)
            if reproduces(kind, given, wrong):
                raise Mismatch("wrong choice %r gives the stated balance as well" % choice)


SETTINGS = preset_settings(CLS) + option_settings(CLS, EXTRA_OPTIONS)
COUNT = 12
# Chosen by `run_all.py PROBE --choose-seeds 30 compound_interest`.
CI_SEEDS = {
    'MCompoundInterestGenerator 0,0,0,0 --fr': (1,),
    'MCompoundInterestGenerator 0,0,0,0 --mc': (1,),
    'MCompoundInterestGenerator 0,0,0,1 --fr': (1,),
    'MCompoundInterestGenerator 0,0,0,1 --mc': (1,),
    'MCompoundInterestGenerator 0,0,1,0 --fr': (1,),
    'MCompoundInterestGenerator 0,0,1,0 --mc': (1,),
    'MCompoundInterestGenerator 0,0,1,1 --fr': (1,),
    'MCompoundInterestGenerator 0,0,1,1 --mc': (1,),
    'MCompoundInterestGenerator 0,0,2,0 --fr': (1,),
    'MCompoundInterestGenerator 0,0,2,0 --mc': (1,),
    'MCompoundInterestGenerator 0,0,2,1 --fr': (1,),
    'MCompoundInterestGenerator 0,0,2,1 --mc': (1,),
    'MCompoundInterestGenerator 0,0,3,0 --fr': (1,),
    'MCompoundInterestGenerator 0,0,3,0 --mc': (1,),
    'MCompoundInterestGenerator 0,0,3,1 --fr': (1,),
    'MCompoundInterestGenerator 0,0,3,1 --mc': (1,),
    'MCompoundInterestGenerator 0,1,0,0 --fr': (1,),
    'MCompoundInterestGenerator 0,1,0,0 --mc': (1,),
    'MCompoundInterestGenerator 0,1,0,1 --fr': (1,),
    'MCompoundInterestGenerator 0,1,0,1 --mc': (1,),
    'MCompoundInterestGenerator 0,1,1,0 --fr': (1,),
    'MCompoundInterestGenerator 0,1,1,0 --mc': (1,),
    'MCompoundInterestGenerator 0,1,1,1 --fr': (1,),
    'MCompoundInterestGenerator 0,1,1,1 --mc': (1,),
    'MCompoundInterestGenerator 0,1,2,0 --fr': (1,),
    'MCompoundInterestGenerator 0,1,2,0 --mc': (1,),
    'MCompoundInterestGenerator 0,1,2,1 --fr': (1,),
    'MCompoundInterestGenerator 0,1,2,1 --mc': (1,),
    'MCompoundInterestGenerator 0,1,3,0 --fr': (1,),
    'MCompoundInterestGenerator 0,1,3,0 --mc': (1,),
    'MCompoundInterestGenerator 0,1,3,1 --fr': (1,),
    'MCompoundInterestGenerator 0,1,3,1 --mc': (1,),
    'MCompoundInterestGenerator easy --fr': (1,),
    'MCompoundInterestGenerator easy --mc': (1,),
    'MCompoundInterestGenerator hard --fr': (1,),
    'MCompoundInterestGenerator hard --mc': (1,),
    'MCompoundInterestGenerator medium --fr': (1,),
    'MCompoundInterestGenerator medium --mc': (1,),
}
ERRORS = (Mismatch, sp.SympifyError, SyntaxError, TypeError, ValueError, KeyError, ZeroDivisionError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, lambda question, context: check(question), ERRORS)
