"""Checks the questions of the type of rewriting logarithmic and exponential
equations against SymPy.

`PROBE generate MRewritingLogsZPCGenerator ...` prints one question a line as
JSON, for the three presets and for saved options that reach what no preset
does (algebraic parts, numeric parts in logarithmic form, either kind in
exponential form), both answer formats and every seed. Each question is
worked out again from its prompt, log_b(v) = y or b^y = v:

- the answer is the same three parts in the other form (b^y = v, or
  log_b(v) = y), each part equal to the prompt's;
- numeric parts (no letters) are exact: b^y = v in rationals, so that
  log_b(v) = y holds too; the numeric setting has no letters and the
  algebraic one has one to three;
- the texts follow the options.

Every wrong choice is an equation of the answer's form that holds the base
and the exponent part among its three parts, and is not the answer: its two
sides are not both equal in value to the answer's (4^2 = 16 is 2^4 = 16), nor
to another choice's. Every disagreement fails the run.
"""

import mpmath
import sympy as sp

from log_typed import TypedError, equation_sides, to_sympy
from sequence_common import Mismatch, Setting, check_generated, fitted_description, generate_jobs

CLASS = "MRewritingLogsZPCGenerator"
WORDS = ("Numeric ", "Algebraic ", "")
TEXTS = {
    0: ("Rewrite in exponential form: ", "Rewrite each equation in exponential form.",
        "Logarithmic Equations in Exponential Form"),
    1: ("Rewrite in logarithmic form: ", "Rewrite each equation in logarithmic form.",
        "Exponential Equations in Logarithmic Form"),
}
# Values for the letters when two sides are compared: far from each other
# and from the small numbers of the problems.
LETTER_VALUES = (mpmath.mpf("1.37"), mpmath.mpf("2.91"), mpmath.mpf("4.53"))
TOLERANCE = mpmath.mpf("1e-30")


def split_top(text, separator):
    """text split once at the separator outside brackets."""
    depth = 0
    for i in range(len(text)):
        char = text[i]
        if char in "([":
            depth += 1
        elif char in ")]":
            depth -= 1
        elif depth == 0 and text.startswith(separator, i):
            return text[:i], text[i + len(separator):]
    raise Mismatch("no %r in %r" % (separator, text))


def parts_of(typed, logarithmic, symbols):
    """(base, exponent, value) of log(b, v) = y or b ^ y = v, as SymPy."""
    left, right = equation_sides(typed)
    if logarithmic:
        if not (left.startswith("log(") and left.endswith(")")):
            raise Mismatch("not a logarithm: %r" % typed)
        base, value = split_top(left[4:-1], ", ")
        exponent = right
    else:
        base, exponent = split_top(left, " ^ ")
        value = right
    return tuple(to_sympy(text, symbols) for text in (base, exponent, value))


def sides_of(parts, logarithmic):
    base, exponent, value = parts
    if logarithmic:
        return sp.log(value, base), exponent
    return sp.Pow(base, exponent, evaluate=False), value


def numeric_value(expression, symbols):
    """The value with the letters set to LETTER_VALUES, or None."""
    names = sorted(symbols)
    substituted = expression.subs({symbols[name]: sp.Float(LETTER_VALUES[i % 3], 50) for i, name in enumerate(names)})
    try:
        result = sp.N(substituted, 50)
    except (TypeError, ValueError, ZeroDivisionError):
        return None
    if result.has(sp.zoo, sp.oo, -sp.oo, sp.nan) or not result.is_number:
        return None
    return complex(result) if abs(sp.im(result)) > 0 else mpmath.mpf(str(sp.re(result)))


def same_value(a, b, symbols):
    if a == b and not a.has(sp.zoo, sp.nan):
        return True
    first, second = numeric_value(a, symbols), numeric_value(b, symbols)
    if first is None or second is None:
        return False
    return abs(first - second) <= TOLERANCE * max(1, abs(second))


def same_parts(a, b, symbols):
    return all(same_value(x, y, symbols) for x, y in zip(a, b))


def same_equation(a, b, logarithmic, symbols):
    """Both sides equal in value; a side without a value (log_1(4), whose
    SymPy value is zoo for every argument) is the same only with the same
    parts."""
    for side, (x, y) in enumerate(zip(sides_of(a, logarithmic), sides_of(b, logarithmic))):
        if numeric_value(x, symbols) is None or numeric_value(y, symbols) is None:
            places = (0, 2) if side == 0 else (1,) if logarithmic else (2,)
            if not all(same_value(a[i], b[i], symbols) for i in places):
                return False
        elif not same_value(x, y, symbols):
            return False
    return True


def check_numeric(parts):
    base, exponent, value = parts
    for part in parts:
        if not part.is_Rational:
            raise Mismatch("numeric part %s is no rational" % part)
    if sp.Pow(base, exponent) != value:
        raise Mismatch("%s^(%s) is not %s" % (base, exponent, value))
    if base <= 0 or base == 1:
        raise Mismatch("numeric base %s" % base)
    if sp.simplify(sp.log(value, base) - exponent) != 0:
        raise Mismatch("log_%s(%s) is not %s" % (base, value, exponent))


def check_question(question, context):
    value_type, target = context["value_type"], context["target"]
    label, directions, ending = TEXTS[target]
    if question["leadIn"] != label:
        raise Mismatch("lead-in %r" % question["leadIn"])
    if question["directions"] != directions:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != fitted_description("Rewriting " + WORDS[value_type] + ending):
        raise Mismatch("description %r" % question["description"])

    symbols = {}
    answer_logarithmic = target == 1
    prompt = parts_of(question["prompt"]["typed"], not answer_logarithmic, symbols)
    answer = parts_of(question["answer"]["typed"], answer_logarithmic, symbols)
    if not same_parts(prompt, answer, symbols):
        raise Mismatch("the answer's parts %s are not the prompt's %s" % (answer, prompt))
    letters = len(symbols)
    if letters == 0:
        if value_type == 1:
            raise Mismatch("numeric parts in the algebraic setting")
        check_numeric(answer)
    elif value_type == 0:
        raise Mismatch("letters in the numeric setting")
    elif letters > 3:
        raise Mismatch("%d letters" % letters)

    choices = [choice["typed"] for choice in question["choices"]]
    if choices and choices[question["correct"]] != question["answer"]["typed"]:
        raise Mismatch("the correct choice is not the answer")
    if len(set(choices)) != len(choices):
        raise Mismatch("repeated choices")
    taken = [answer]
    for choice in choices:
        if choice == question["answer"]["typed"]:
            continue
        wrong = parts_of(choice, answer_logarithmic, symbols)
        if len(symbols) != letters:
            raise Mismatch("the wrong choice %r has letters the problem has not" % choice)
        remaining = list(wrong)
        for kept in answer[:2]:
            match = next((i for i, part in enumerate(remaining) if same_value(part, kept, symbols)), None)
            if match is None:
                raise Mismatch("the wrong choice %r does not hold the part %s" % (choice, kept))
            remaining.pop(match)
        for earlier in taken:
            if same_equation(earlier, wrong, answer_logarithmic, symbols):
                raise Mismatch("the wrong choice %r is the answer or another choice" % choice)
        taken.append(wrong)


def context(value_type, target):
    return {"value_type": value_type, "target": target}


# Saved options: multiple choice, value type, target form.
RUNS = {
    "algebraic exponential": "0,1,0",
    "algebraic logarithmic": "0,1,1",
    "numeric logarithmic": "0,0,1",
    "either exponential": "0,2,0",
}


def context_of_options(options):
    values = [int(v) for v in options.split(",")]
    return context(values[1], values[2])


SETTINGS = [
    Setting(CLASS, ("--preset", "easy"), "easy", context(0, 0)),
    Setting(CLASS, ("--preset", "medium"), "medium", context(2, 1)),
    Setting(CLASS, ("--preset", "hard"), "hard", context(2, 1)),
] + [Setting(CLASS, ("--options", options), run, context_of_options(options), 4) for run, options in RUNS.items()]
COUNT = 10
# Drawn by `run_all.py PROBE --choose-seeds 0 rewriting_logs` from the seeds chosen by
# `--choose-seeds 30 rewriting_logs`.
CI_SEEDS = {
    'MRewritingLogsZPCGenerator algebraic exponential --fr': (1,),
    'MRewritingLogsZPCGenerator algebraic exponential --mc': (7,),
    'MRewritingLogsZPCGenerator algebraic logarithmic --fr': (1,),
    'MRewritingLogsZPCGenerator algebraic logarithmic --mc': (7,),
    'MRewritingLogsZPCGenerator easy --fr': (1,),
    'MRewritingLogsZPCGenerator easy --mc': (7,),
    'MRewritingLogsZPCGenerator either exponential --fr': (1,),
    'MRewritingLogsZPCGenerator either exponential --mc': (1,),
    'MRewritingLogsZPCGenerator hard --fr': (1,),
    'MRewritingLogsZPCGenerator hard --mc': (5,),
    'MRewritingLogsZPCGenerator medium --fr': (1,),
    'MRewritingLogsZPCGenerator medium --mc': (5,),
    'MRewritingLogsZPCGenerator numeric logarithmic --fr': (1,),
    'MRewritingLogsZPCGenerator numeric logarithmic --mc': (3,),
}
ERRORS = (Mismatch, TypedError, ValueError, TypeError, ZeroDivisionError, SyntaxError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
