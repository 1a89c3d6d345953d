#!/usr/bin/env python3
"""Checks arithmetic and geometric mean questions of the probe against SymPy.

Usage: sequence_means.py PROBE [--seeds N] [--count K]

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

import json
import re
import sys

import sympy as sp

from oracle import to_sympy
from sequence_common import (
    FORMATS,
    PRESETS,
    Mismatch,
    argument_parser,
    check_lines,
    probe_lines,
    run_jobs,
)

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


def jobs(probe, seeds, count):
    out = []
    for cls in CLASSES:
        for fmt in FORMATS:
            for seed in range(1, seeds + 1):
                for preset in PRESETS:
                    out.append((probe, cls, ["--preset", preset, fmt], seed, count))
                # A third of the seeds for each option set beyond the presets.
                if seed % 3 == 0:
                    for options in EXTRA_OPTIONS:
                        out.append((probe, cls, ["--options", options, fmt], seed, count))
    return out


def check_run(job):
    probe, cls, arguments, seed, count = job
    lines = probe_lines(probe, cls, seed, count, arguments)
    label = "%s %s" % (cls, " ".join(arguments))
    errors = (Mismatch, sp.SympifyError, SyntaxError, TypeError, ValueError, KeyError, ZeroDivisionError)
    return check_lines(lines, count, label, seed, lambda line: check(json.loads(line)), errors)


def main():
    args = argument_parser(default_seeds=300).parse_args()
    return run_jobs(check_run, jobs(args.probe, args.seeds, args.count))


if __name__ == "__main__":
    sys.exit(main())
