"""Checks the questions of the properties-of-logarithms type and of its
condensing topic against SymPy.

`PROBE generate MLogPropertiesZPCGenerator ...` (and
`MCondenseLogsZPCGenerator`) prints one question a line as JSON, for the
three presets, for saved options that reach what no preset does (each base,
each kind of values, each level in both modes), both answer formats and
every seed. Each question is worked out again from its prompt alone:

- the answer equals the prompt as a function: both are evaluated, to 50
  digits, at several sets of positive values of their letters (values
  chosen apart from each other, so that no two letters coincide);
- a condensed answer holds exactly one logarithm, and an expanded answer
  holds only logarithms of a single number or letter;
- every term of a prompt to condense is a logarithm (no plain number
  left where a value was a power of the base);
- the logarithms have a base that the options allow, the values are
  numbers or letters as asked (numbers pairwise coprime, no squares, never
  the base);
- the texts follow the mode and the kind of values.

No wrong choice may equal the answer as a function (nor another wrong
choice). Every disagreement fails the run.
"""

import math
import re

import mpmath
import sympy as sp
from sympy.parsing.sympy_parser import (convert_xor, implicit_multiplication_application, parse_expr,
                                        standard_transformations)

from sequence_common import Mismatch, Setting, check_generated, generate_jobs

CLASSES = ("MLogPropertiesZPCGenerator", "MCondenseLogsZPCGenerator")
TRANSFORMATIONS = standard_transformations + (implicit_multiplication_application, convert_xor)
LETTERS = "abcduvwxyz"
LETTER = re.compile(r"(?<![A-Za-z])([abcduvwxyz])(?![A-Za-z(])")
LOG = re.compile(r"log\(")
KIND_WORDS = {0: "Numeric ", 1: "Algebraic ", 2: ""}
TEXTS = {
    0: ("Expand: ", "Expand each logarithm.", "Expanding "),
    1: ("Condense: ", "Condense each expression to a single logarithm.", "Condensing "),
}
DIGITS = 50
SAME = mpmath.mpf(10) ** -35
# Sample values of the letters: each set gives every letter a different
# positive value, none 1.
SAMPLES = (
    (sp.Rational(3, 2), sp.Rational(7, 3), sp.Rational(11, 5), sp.Rational(13, 4), sp.Rational(17, 6),
     sp.Rational(19, 7), sp.Rational(23, 8), sp.Rational(29, 9), sp.Rational(31, 10), sp.Rational(37, 11)),
    (sp.Rational(5, 7), sp.Integer(3), sp.Rational(41, 3), sp.Rational(2, 9), sp.Integer(6), sp.Rational(43, 5),
     sp.Rational(9, 13), sp.Integer(11), sp.Rational(53, 4), sp.Rational(3, 17)),
    (sp.Integer(2), sp.Rational(1, 3), sp.Integer(5), sp.Rational(7, 2), sp.Rational(3, 11), sp.Integer(13),
     sp.Rational(29, 3), sp.Rational(5, 19), sp.Integer(17), sp.Rational(61, 7)),
)
SYMBOLS = {letter: sp.Symbol(letter, positive=True) for letter in LETTERS}


def inner(typed):
    if typed.startswith("[") and typed.endswith("]"):
        return typed[1:-1]
    return typed


class Log(sp.Function):
    """log(base, argument) kept as it stands, so that its arguments can be
    looked at before it is evaluated."""

    nargs = 2


def read(typed):
    """A typed expression as SymPy, its logarithms as Log nodes."""
    text = inner(typed)
    names = dict(SYMBOLS)
    names.update({"log": Log, "e": sp.E, "root": lambda index, radicand: sp.root(radicand, index),
                  "abs": sp.Abs})
    try:
        return parse_expr(text, local_dict=names, transformations=TRANSFORMATIONS)
    except Exception as error:  # noqa: BLE001 - any parse failure is a mismatch of the shown text
        raise Mismatch("cannot read %r: %s" % (typed, error))


def as_function(expression):
    return expression.replace(Log, lambda base, argument: sp.log(argument) / sp.log(base))


def letters_of(expression):
    return sorted(str(s) for s in expression.free_symbols)


def values_at(expression, sample):
    substituted = as_function(expression).subs({SYMBOLS[letter]: sample[i] for i, letter in enumerate(LETTERS)})
    value = sp.N(substituted, DIGITS)
    if not value.is_real or not value.is_finite:
        raise Mismatch("%s is not a real number at the sample" % expression)
    return mpmath.mpf(str(value))


def same_function(first, second):
    for sample in SAMPLES:
        a = values_at(first, sample)
        b = values_at(second, sample)
        if abs(a - b) > SAME * max(1, abs(a)):
            return False
    return True


def logs_of(expression):
    return list(expression.atoms(Log))


def check_base(base, context):
    kind = context["base"]
    allowed = {0: (sp.Integer(10),), 1: (sp.E,), 2: (sp.Integer(10), sp.E),
               3: (sp.Integer(10), sp.E) + tuple(sp.Integer(n) for n in range(2, 10))}[kind]
    if base not in allowed:
        raise Mismatch("base %s with the base option %d" % (base, kind))


def check_values(prompt, answer, base, context):
    """Numbers or letters as the options ask; numbers pairwise coprime, no
    squares, never the base."""
    letters = letters_of(prompt)
    kind = context["values"]
    if kind == 0 and letters:
        raise Mismatch("letters %s in a numeric question" % letters)
    if kind == 1 and not letters:
        raise Mismatch("no letters in an algebraic question")
    if letters:
        return
    # The values are the whole numbers of the logarithms of the expanded
    # side; the other numbers there are exponents and root indices.
    expanded = answer if context["mode"] == 0 else prompt
    numbers = set()
    for log in logs_of(expanded):
        argument = log.args[1]
        if argument.is_Integer:
            numbers.add(int(argument))
    for n in numbers:
        if n < 2 or n > 12 or math.isqrt(n) ** 2 == n:
            raise Mismatch("value %d is not one of 2 to 12 without squares" % n)
        if sp.Integer(n) == base:
            raise Mismatch("value %d is the base" % n)
    listed = sorted(numbers)
    for i, first in enumerate(listed):
        for second in listed[i + 1:]:
            if math.gcd(first, second) != 1:
                raise Mismatch("values %d and %d are not coprime" % (first, second))


def check_expanded(expression, what):
    for log in logs_of(expression):
        argument = log.args[1]
        if not (argument.is_Symbol or argument.is_Integer):
            raise Mismatch("%s holds log of %s" % (what, argument))


def check_question(question, context):
    mode = context["mode"]
    label, directions, description = TEXTS[mode]
    if question["leadIn"] != label:
        raise Mismatch("lead-in %r" % question["leadIn"])
    if question["directions"] != directions:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != description + KIND_WORDS[context["values"]] + "Logarithms":
        raise Mismatch("description %r" % question["description"])

    prompt = read(question["prompt"]["typed"])
    answer_text = question["answer"]["typed"]
    answer = read(answer_text)
    choices = [choice["typed"] for choice in question["choices"]]
    if choices and choices[question["correct"]] != answer_text:
        raise Mismatch("the correct choice is not the answer")
    if choices and len(choices) != 5:
        raise Mismatch("%d choices" % len(choices))

    prompt_logs = logs_of(prompt)
    answer_logs = logs_of(answer)
    if not prompt_logs or not answer_logs:
        raise Mismatch("no logarithm in prompt %s or answer %s" % (prompt, answer))
    bases = {log.args[0] for log in prompt_logs + answer_logs}
    if len(bases) != 1:
        raise Mismatch("bases %s" % bases)
    base = bases.pop()
    check_base(base, context)

    condensed, expanded = (prompt, answer) if mode == 0 else (answer, prompt)
    condensed_text = question["prompt"]["typed"] if mode == 0 else answer_text
    if len(LOG.findall(condensed_text)) != 1:
        raise Mismatch("the single logarithm %r holds %d" % (condensed_text, len(LOG.findall(condensed_text))))
    check_expanded(expanded, "the expanded side")
    if mode == 1:
        # Something to condense: every term of the prompt a logarithm.
        for term in sp.Add.make_args(prompt):
            if not term.has(Log):
                raise Mismatch("the term %s of the prompt to condense is no logarithm" % term)
    if mode == 1 and condensed.has(sp.Abs):
        raise Mismatch("the condensed answer %s holds an absolute value" % answer_text)
    check_values(prompt, answer, base, context)

    if not same_function(prompt, answer):
        raise Mismatch("the answer %s is not the prompt %s" % (answer_text, question["prompt"]["typed"]))

    wrong = [read(choice) for choice in choices if choice != answer_text]
    if choices and len(wrong) != 4:
        raise Mismatch("the answer is among the choices %d times" % (5 - len(wrong)))
    for i, choice in enumerate(wrong):
        if same_function(choice, answer):
            raise Mismatch("the wrong choice %s equals the answer %s" % (choice, answer_text))
        for other in wrong[:i]:
            if same_function(choice, other):
                raise Mismatch("the wrong choices %s and %s are equal" % (choice, other))


def context(mode, base, values):
    return {"mode": mode, "base": base, "values": values}


PRESETS = {"easy": context(0, 0, 1), "medium": context(0, 3, 1), "hard": context(1, 3, 2)}

# Saved options: multiple choice, level, base, kind of values, mode.
RUNS = {
    "level 0 numeric base 10 expand": "0,0,0,0,0",
    "level 0 numeric any base condense": "0,0,3,0,1",
    "level 1 e either expand": "0,1,1,2,0",
    "level 1 numeric 10 or e condense": "0,1,2,0,1",
    "level 2 numeric any base expand": "0,2,3,0,0",
    "level 2 algebraic e condense": "0,2,1,1,1",
    "level 3 numeric any base expand": "0,3,3,0,0",
    "level 3 numeric any base condense": "0,3,3,0,1",
    "level 0 algebraic 10 or e condense": "0,0,2,1,1",
}


def context_of_options(options):
    values = [int(v) for v in options.split(",")]
    return context(values[4], values[2], values[3])


SETTINGS = (
    [Setting(CLASSES[0], ("--preset", preset), preset, ctx) for preset, ctx in PRESETS.items()]
    + [Setting(CLASSES[0], ("--options", options), run, context_of_options(options), 4)
       for run, options in RUNS.items()]
    # The topic as the catalogue opens it (condensing level 2), then its presets.
    + [Setting(CLASSES[1], (), "default", context(1, 3, 2))]
    + [Setting(CLASSES[1], ("--preset", preset), preset, ctx) for preset, ctx in PRESETS.items()]
)
COUNT = 10
# Chosen by `run_all.py PROBE --choose-seeds 30 log_properties`.
CI_SEEDS = {
    'MCondenseLogsZPCGenerator default --fr': (1,),
    'MCondenseLogsZPCGenerator default --mc': (1,),
    'MCondenseLogsZPCGenerator easy --fr': (1,),
    'MCondenseLogsZPCGenerator easy --mc': (1,),
    'MCondenseLogsZPCGenerator hard --fr': (1,),
    'MCondenseLogsZPCGenerator hard --mc': (1,),
    'MCondenseLogsZPCGenerator medium --fr': (1,),
    'MCondenseLogsZPCGenerator medium --mc': (1,),
    'MLogPropertiesZPCGenerator easy --fr': (1,),
    'MLogPropertiesZPCGenerator easy --mc': (1,),
    'MLogPropertiesZPCGenerator hard --fr': (1,),
    'MLogPropertiesZPCGenerator hard --mc': (1,),
    'MLogPropertiesZPCGenerator level 0 algebraic 10 or e condense --fr': (1,),
    'MLogPropertiesZPCGenerator level 0 algebraic 10 or e condense --mc': (1,),
    'MLogPropertiesZPCGenerator level 0 numeric any base condense --fr': (1,),
    'MLogPropertiesZPCGenerator level 0 numeric any base condense --mc': (1,),
    'MLogPropertiesZPCGenerator level 0 numeric base 10 expand --fr': (1,),
    'MLogPropertiesZPCGenerator level 0 numeric base 10 expand --mc': (1,),
    'MLogPropertiesZPCGenerator level 1 e either expand --fr': (1,),
    'MLogPropertiesZPCGenerator level 1 e either expand --mc': (1,),
    'MLogPropertiesZPCGenerator level 1 numeric 10 or e condense --fr': (2,),
    'MLogPropertiesZPCGenerator level 1 numeric 10 or e condense --mc': (1,),
    'MLogPropertiesZPCGenerator level 2 algebraic e condense --fr': (1,),
    'MLogPropertiesZPCGenerator level 2 algebraic e condense --mc': (1,),
    'MLogPropertiesZPCGenerator level 2 numeric any base expand --fr': (1,),
    'MLogPropertiesZPCGenerator level 2 numeric any base expand --mc': (1,),
    'MLogPropertiesZPCGenerator level 3 numeric any base condense --fr': (1,),
    'MLogPropertiesZPCGenerator level 3 numeric any base condense --mc': (1,),
    'MLogPropertiesZPCGenerator level 3 numeric any base expand --fr': (1,),
    'MLogPropertiesZPCGenerator level 3 numeric any base expand --mc': (1,),
    'MLogPropertiesZPCGenerator medium --fr': (1,),
    'MLogPropertiesZPCGenerator medium --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
