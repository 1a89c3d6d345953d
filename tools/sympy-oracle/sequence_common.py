"""What the sequence and series outside checks share: running the probe,
checking each question it prints, and tallying the runs over the cores.

Each check keeps its own parsing of prompts and answers; this module only
carries the plumbing around it, so that a fix to a run's bookkeeping reaches
all of them.
"""

import argparse
import json
import multiprocessing
import subprocess

from sympy.parsing.sympy_parser import (
    convert_xor,
    implicit_multiplication_application,
    rationalize,
    standard_transformations,
)

PRESETS = ("easy", "medium", "hard")
FORMATS = ("--mc", "--fr")
TRANSFORMS = standard_transformations + (implicit_multiplication_application, convert_xor, rationalize)


class Mismatch(Exception):
    pass


def argument_parser(default_seeds=300):
    """PROBE [--seeds N] [--count K]."""
    parser = argparse.ArgumentParser()
    parser.add_argument("probe")
    parser.add_argument("--seeds", type=int, default=default_seeds)
    parser.add_argument("--count", type=int, default=12)
    return parser


def preset_jobs(probe, seeds, count):
    """(probe, preset, format, seed, count) for every preset, format and seed."""
    return [(probe, preset, fmt, seed, count)
            for preset in PRESETS
            for fmt in FORMATS
            for seed in range(1, seeds + 1)]


def answer_meaning(answer, labels, pieces, value_of):
    """The answer as a tuple of (left side, value) pairs, for comparing
    choices: the labels dropped, each line cut into pieces, and the right
    side of each read by value_of with the recursion's a_n as p. An answer
    without math (Yes, No, ...) stands for itself."""
    if "[" not in answer:
        return (answer,)
    out = []
    for line in answer.split("\r\n"):
        for label in labels:
            line = line.replace(label, "")
        for item in pieces(line):
            left, _, right = item.rpartition(" = ")
            right = right.replace("a_[n - 1]", "p").replace("a_n", "p")
            out.append((left, value_of(right)))
    return tuple(out)


def probe_lines(probe, cls, seed, count, arguments):
    """The question lines of one `PROBE generate` run; arguments follow --count."""
    command = [probe, "generate", cls, "--seed", str(seed), "--count", str(count)] + list(arguments)
    return subprocess.run(command, capture_output=True, text=True, check=True).stdout.splitlines()


def check_lines(lines, count, label, seed, check, errors, describe=str):
    """One run's (questions checked, failures, messages): a short run fails
    once, and every line whose check raises one of errors fails."""
    failures = 0
    messages = []
    if len(lines) != count:
        failures += 1
        messages.append("FAIL %s seed %d: %d questions" % (label, seed, len(lines)))
    for line in lines:
        try:
            check(line)
        except errors as error:
            failures += 1
            messages.append("FAIL %s seed %d: %s\n  %s" % (label, seed, describe(error), line))
    return len(lines), failures, messages


def check_preset_run(cls, job, check, errors):
    """One preset_jobs run of cls, each line checked as JSON by check."""
    probe, preset, fmt, seed, count = job
    lines = probe_lines(probe, cls, seed, count, ["--preset", preset, fmt])
    return check_lines(lines, count, "%s %s" % (preset, fmt), seed, lambda line: check(json.loads(line)), errors)


def run_jobs(check_run, jobs, shown_at_most=20):
    """Runs check_run over jobs, prints the first failures and the tally;
    the exit status: 1 when anything disagreed."""
    failures = 0
    checked = 0
    shown = 0
    # Each run is independent: the machine's cores share them.
    with multiprocessing.Pool() as pool:
        for count, failed, messages in pool.imap(check_run, jobs):
            checked += count
            failures += failed
            for message in messages:
                if shown < shown_at_most:
                    print(message)
                    shown += 1
    print("%d questions checked, %d disagreements" % (checked, failures))
    return 1 if failures else 0
