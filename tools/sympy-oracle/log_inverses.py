"""Checks the questions of the type of logarithms and exponents as inverses
against SymPy.

`PROBE generate MLogInversesZPCGenerator ...` prints one question a line as
JSON, for the three presets and for saved options that reach what no preset
does (one and six steps, each base family, given exponential functions),
both answer formats and every seed. Each question is worked out again from
its prompt "y = f(x)" and its answer "y = g(x)":

- of the two, the logarithmic function L (the prompt when a logarithm is
  given, else the answer) undoes the exponential one E: L(E(t)) = t at every
  sample point t where E has a real value, worked to 40 digits; E has a
  real value at some of them (a function defined nowhere is no question);
- the logarithm's base is one of the options' family (10; e; 10 or e; any:
  10, e, 2 to 6, 1/2 to 1/5 or the variable);
- the texts follow the options.

Every wrong choice must be another function than the answer and than each
other choice (defined at other sample points, or of other values there), and
of the answer's kind: a logarithm when the answer shows one, else an
exponential function (a power whose exponent holds x) when the answer is
one; an answer that simplified to neither (log_3(3^x) = x) was a logarithm.
A bare y = x or any other wrong choice of neither kind fails.
Every disagreement fails the run.
"""

import re

import mpmath
import sympy as sp

from log_typed import TypedError, equation_sides, numeric_function, real_odd_roots, real_value, to_sympy
from sequence_common import Mismatch, Setting, check_generated, fitted_description, generate_jobs

CLASS = "MLogInversesZPCGenerator"
X = sp.Symbol("x")
LEAD_IN = "Find the inverse: "
DIRECTIONS = "Find the inverse of each function."
STEP_WORDS = ("One-Step ", "Two-Step ", "Three-Step ", "Four-Step ", "Five-Step ", "Six-Step ")
FAMILY_WORDS = ("Common ", "Natural ", "Common and Natural ", "")
BASES = {
    0: {"10"},
    1: {"e"},
    2: {"10", "e"},
    3: {"10", "e", "x"} | {str(k) for k in range(2, 7)} | {"(1 / %d)" % k for k in range(2, 6)},
}
# Not integers (the poles of u^(A/(x - D)) are), spread wide enough to meet
# every half-line a domain can be: the range of A·log_b(B·x^n + C) + D ends
# within |D| + |A|·log_2(10) < 44 of 0.
SAMPLE_POINTS = tuple(mpmath.mpf(-50) + mpmath.mpf(77) / 100 * k + mpmath.mpf(3) / 1000 for k in range(131))
# Wide of the 100 digits worked: a point's power b^x may cancel some 40.
MIN_DEFINED = 3
TOLERANCE = mpmath.mpf("1e-40")
LOG_BASE = re.compile(r"log\(((?:\([^()]*\))|[^,()]+), ")


def expected_description(steps, base, given):
    step = STEP_WORDS[steps - 1]
    if given:
        family = FAMILY_WORDS[base] or "All "
        return fitted_description("Inverses of " + step + "Exponential Functions (" + family + "Logs)")
    return fitted_description("Inverses of " + step + FAMILY_WORDS[base] + "Logarithms")


def function_of(typed):
    left, right = equation_sides(typed)
    if left != "y":
        raise Mismatch("not y = ...: %r" % typed)
    symbols = {"x": X}
    expression = real_odd_roots(to_sympy(right, symbols))
    if set(symbols) != {"x"}:
        raise Mismatch("letters other than x in %r" % typed)
    return right, expression


def undoes(logarithm, exponential):
    """L(E(t)) = t wherever E(t) is real; the number of such points."""
    inner = numeric_function(exponential, X)
    outer = numeric_function(logarithm, X)
    defined = 0
    for point in SAMPLE_POINTS:
        e = real_value(inner(point))
        if e is None:
            continue
        defined += 1
        value = outer(e)
        if value is None or abs(value - point) > TOLERANCE * max(1, abs(point)):
            raise Mismatch("L(E(%s)) = %s, not %s" % (mpmath.nstr(point, 6), value and mpmath.nstr(value, 12),
                                                       mpmath.nstr(point, 6)))
    if defined < MIN_DEFINED:
        raise Mismatch("the exponential side is real at %d sample points only" % defined)
    return defined


def differs(a, b):
    first_of = numeric_function(a, X)
    second_of = numeric_function(b, X)
    for point in SAMPLE_POINTS:
        first = real_value(first_of(point))
        second = real_value(second_of(point))
        if (first is None) != (second is None):
            return True
        if first is not None and abs(first - second) > TOLERANCE * max(1, abs(second)):
            return True
    return False


def check_bases(text, base, given):
    found = LOG_BASE.findall(text)
    # A simplified answer can lose its logarithm: log_4(2·2^x) = (1 + x)/2.
    if not found and not given:
        raise Mismatch("no logarithm in %r" % text)
    for shown in found:
        if shown not in BASES[base]:
            raise Mismatch("base %r outside family %d in %r" % (shown, base, text))


def kind_of(text, expression):
    """'logarithmic', 'exponential' or None, from the right side as printed."""
    if "log(" in text:
        return "logarithmic"
    powers = expression.atoms(sp.Pow)
    if any(X in power.exp.free_symbols for power in powers) or any(
            X in power.free_symbols for power in expression.atoms(sp.exp)):
        return "exponential"
    return None


def check_question(question, context):
    steps, base, given = context["steps"], context["base"], context["given"]
    if question["leadIn"] != LEAD_IN:
        raise Mismatch("lead-in %r" % question["leadIn"])
    if question["directions"] != DIRECTIONS:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != expected_description(steps, base, given):
        raise Mismatch("description %r" % question["description"])
    prompt_text, prompt = function_of(question["prompt"]["typed"])
    answer_text, answer = function_of(question["answer"]["typed"])
    choices = [choice["typed"] for choice in question["choices"]]
    if choices and choices[question["correct"]] != question["answer"]["typed"]:
        raise Mismatch("the correct choice is not the answer")
    if len(set(choices)) != len(choices):
        raise Mismatch("repeated choices")

    if given:
        logarithm, exponential, logarithm_text = answer, prompt, answer_text
    else:
        logarithm, exponential, logarithm_text = prompt, answer, prompt_text
    check_bases(logarithm_text, base, given)
    undoes(logarithm, exponential)

    functions = [answer]
    answer_kind = kind_of(answer_text, answer) or "logarithmic"
    for choice in choices:
        if choice == question["answer"]["typed"]:
            continue
        wrong_text, wrong = function_of(choice)
        wrong_kind = kind_of(wrong_text, wrong)
        if wrong_kind != answer_kind:
            raise Mismatch("the wrong choice %r is %s, the answer %r %s" % (
                choice, wrong_kind or "of neither kind", question["answer"]["typed"], answer_kind))
        for earlier in functions:
            if not differs(earlier, wrong):
                raise Mismatch("the wrong choice %r is the answer or another choice" % choice)
        functions.append(wrong)


def context(steps, base, given):
    return {"steps": steps, "base": base, "given": given}


# Saved options: multiple choice, number of steps, base family, given
# function.
RUNS = {
    "one step any base": "0,1,3,0",
    "one step common": "0,1,0,0",
    "six steps any base": "0,6,3,0",
    "five steps 10 or e": "0,5,2,0",
    "exponential one step any base": "0,1,3,1",
    "exponential three steps any base": "0,3,3,1",
    "exponential six steps common": "0,6,0,1",
    "exponential two steps 10 or e": "0,2,2,1",
}


def context_of_options(options):
    values = [int(v) for v in options.split(",")]
    return context(values[1], values[2], values[3])


SETTINGS = [
    Setting(CLASS, ("--preset", "easy"), "easy", context(2, 3, 0)),
    Setting(CLASS, ("--preset", "medium"), "medium", context(3, 3, 0)),
    Setting(CLASS, ("--preset", "hard"), "hard", context(4, 1, 1)),
] + [Setting(CLASS, ("--options", options), run, context_of_options(options), 4) for run, options in RUNS.items()]
COUNT = 10
# Drawn by `run_all.py PROBE --choose-seeds 0 log_inverses` from the seeds chosen by
# `--choose-seeds 30 log_inverses`.
CI_SEEDS = {
    'MLogInversesZPCGenerator easy --fr': (7,),
    'MLogInversesZPCGenerator easy --mc': (8,),
    'MLogInversesZPCGenerator exponential one step any base --fr': (1,),
    'MLogInversesZPCGenerator exponential one step any base --mc': (1,),
    'MLogInversesZPCGenerator exponential six steps common --fr': (2,),
    'MLogInversesZPCGenerator exponential six steps common --mc': (1,),
    'MLogInversesZPCGenerator exponential three steps any base --fr': (2,),
    'MLogInversesZPCGenerator exponential three steps any base --mc': (1,),
    'MLogInversesZPCGenerator exponential two steps 10 or e --fr': (1,),
    'MLogInversesZPCGenerator exponential two steps 10 or e --mc': (1,),
    'MLogInversesZPCGenerator five steps 10 or e --fr': (2,),
    'MLogInversesZPCGenerator five steps 10 or e --mc': (2,),
    'MLogInversesZPCGenerator hard --fr': (2,),
    'MLogInversesZPCGenerator hard --mc': (1,),
    'MLogInversesZPCGenerator medium --fr': (9,),
    'MLogInversesZPCGenerator medium --mc': (11,),
    'MLogInversesZPCGenerator one step any base --fr': (1,),
    'MLogInversesZPCGenerator one step any base --mc': (1,),
    'MLogInversesZPCGenerator one step common --fr': (3,),
    'MLogInversesZPCGenerator one step common --mc': (1,),
    'MLogInversesZPCGenerator six steps any base --fr': (3,),
    'MLogInversesZPCGenerator six steps any base --mc': (1,),
}
ERRORS = (Mismatch, TypedError, ValueError, TypeError, ZeroDivisionError, SyntaxError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
