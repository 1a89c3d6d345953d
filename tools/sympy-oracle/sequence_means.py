"""Checks arithmetic and geometric mean questions of the probe against SymPy.

For every preset and both answer formats of MSequenceMeanZPCGenerator and of
its geometric variant, and for option sets beyond the presets (decimals and
fractions, every number of missing terms), `PROBE generate CLASS ...` prints
one question a line as JSON. The prompt gives a_1, one blank for each missing
term, and a_(m+2); the lead-in names the kind of sequence. The answer must
have one term for each blank, and a_1, the answer's terms and a_(m+2) must
form the named progression: constant differences, or a constant ratio, which
the type keeps positive. In multiple choice the marked choice must be the
answer, and no wrong choice may fill the blanks with a progression of the
kind (it would be right as well). A number written with more than nine
decimal places carries binary noise. Every disagreement fails the run.
"""

import re

import sympy as sp

from oracle import to_sympy
from sequence_common import Mismatch, check_generated, generate_jobs, option_settings, preset_settings

CLASSES = ("MSequenceMeanZPCGenerator", "MSequenceGeometricMeanZPCGenerator")
# Saved options after the preset: multiple choice, type, integers only, then
# the five counts of missing terms (the format flag below overrides the first).
EXTRA_OPTIONS = ("0,0,0,1,1,1,1,1", "0,1,0,1,1,1,1,1", "0,1,1,0,1,0,1,1", "0,0,1,0,0,0,0,1")
ITEM = re.compile(r"\[([^\[\]]*)\]")
NOISY = re.compile(r"\d\.\d{10,}")


def items(text):
    if NOISY.search(text):
        raise Mismatch("binary noise in %r" % text)
    return [to_sympy(item) for item in ITEM.findall(text)]


def is_progression(terms, geometric):
    """Terms are exact rationals: steps compare exactly."""
    if any(not t.is_Rational for t in terms):
        raise Mismatch("a term that is no rational number: %s" % terms)
    if geometric:
        if any(t == 0 for t in terms):
            return False
        steps = [b / a for a, b in zip(terms, terms[1:])]
    else:
        steps = [b - a for a, b in zip(terms, terms[1:])]
    return all(s == steps[0] for s in steps)


def check(question):
    prompt = question["prompt"]["typed"]
    lead_in = question["leadIn"]
    geometric = "geometric" in lead_in
    if geometric == ("arithmetic" in lead_in):
        raise Mismatch("the lead-in names no single kind: %r" % lead_in)
    given = items(prompt)
    blanks = prompt.count("___")
    if len(given) != 2 or not 1 <= blanks <= 5:
        raise Mismatch("%d given terms, %d blanks" % (len(given), blanks))
    answer = items(question["answer"]["typed"])
    if len(answer) != blanks:
        raise Mismatch("%d terms for %d blanks" % (len(answer), blanks))
    whole = [given[0]] + answer + [given[1]]
    if not is_progression(whole, geometric):
        raise Mismatch("%s is no %s progression" % (whole, "geometric" if geometric else "arithmetic"))
    if geometric and not whole[1] / whole[0] > 0:
        raise Mismatch("ratio %s is not positive" % (whole[1] / whole[0]))
    choices = [c["typed"] for c in question["choices"]]
    if choices:
        if choices[question["correct"]] != question["answer"]["typed"]:
            raise Mismatch("the correct choice is not the answer")
        for k, choice in enumerate(choices):
            terms = items(choice)
            if len(terms) != blanks:
                raise Mismatch("choice %r has %d terms for %d blanks" % (choice, len(terms), blanks))
            if k != question["correct"] and is_progression([given[0]] + terms + [given[1]], geometric):
                raise Mismatch("wrong choice %r is right as well" % choice)


# The presets, and a third as many seeds for each option set beyond them.
SETTINGS = [setting for cls in CLASSES
            for setting in preset_settings(cls) + option_settings(cls, EXTRA_OPTIONS, share=3)]
COUNT = 24
# Chosen by `run_all.py PROBE --choose-seeds 30 sequence_means`.
CI_SEEDS = {
    'MSequenceGeometricMeanZPCGenerator 0,0,0,1,1,1,1,1 --fr': (1,),
    'MSequenceGeometricMeanZPCGenerator 0,0,0,1,1,1,1,1 --mc': (1,),
    'MSequenceGeometricMeanZPCGenerator 0,0,1,0,0,0,0,1 --fr': (1,),
    'MSequenceGeometricMeanZPCGenerator 0,0,1,0,0,0,0,1 --mc': (1,),
    'MSequenceGeometricMeanZPCGenerator 0,1,0,1,1,1,1,1 --fr': (1,),
    'MSequenceGeometricMeanZPCGenerator 0,1,0,1,1,1,1,1 --mc': (1,),
    'MSequenceGeometricMeanZPCGenerator 0,1,1,0,1,0,1,1 --fr': (1,),
    'MSequenceGeometricMeanZPCGenerator 0,1,1,0,1,0,1,1 --mc': (1,),
    'MSequenceGeometricMeanZPCGenerator easy --fr': (1,),
    'MSequenceGeometricMeanZPCGenerator easy --mc': (1,),
    'MSequenceGeometricMeanZPCGenerator hard --fr': (1,),
    'MSequenceGeometricMeanZPCGenerator hard --mc': (1,),
    'MSequenceGeometricMeanZPCGenerator medium --fr': (1,),
    'MSequenceGeometricMeanZPCGenerator medium --mc': (1,),
    'MSequenceMeanZPCGenerator 0,0,0,1,1,1,1,1 --fr': (1,),
    'MSequenceMeanZPCGenerator 0,0,0,1,1,1,1,1 --mc': (1,),
    'MSequenceMeanZPCGenerator 0,0,1,0,0,0,0,1 --fr': (1,),
    'MSequenceMeanZPCGenerator 0,0,1,0,0,0,0,1 --mc': (1,),
    'MSequenceMeanZPCGenerator 0,1,0,1,1,1,1,1 --fr': (1,),
    'MSequenceMeanZPCGenerator 0,1,0,1,1,1,1,1 --mc': (1,),
    'MSequenceMeanZPCGenerator 0,1,1,0,1,0,1,1 --fr': (1,),
    'MSequenceMeanZPCGenerator 0,1,1,0,1,0,1,1 --mc': (1,),
    'MSequenceMeanZPCGenerator easy --fr': (1,),
    'MSequenceMeanZPCGenerator easy --mc': (1,),
    'MSequenceMeanZPCGenerator hard --fr': (1,),
    'MSequenceMeanZPCGenerator hard --mc': (1,),
    'MSequenceMeanZPCGenerator medium --fr': (1,),
    'MSequenceMeanZPCGenerator medium --mc': (1,),
}
ERRORS = (Mismatch, sp.SympifyError, SyntaxError, TypeError, ValueError, KeyError, ZeroDivisionError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, lambda question, context: check(question), ERRORS)
