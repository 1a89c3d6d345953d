"""What the sequence and series outside checks share: running the probe,
checking each question it prints, and tallying the runs over the cores.

Each check keeps its own parsing of prompts and answers; this module only
carries the plumbing around it, so that a fix to a run's bookkeeping reaches
all of them.
"""

import multiprocessing
import subprocess

from sympy.parsing.sympy_parser import (
    convert_xor,
    implicit_multiplication_application,
    rationalize,
    standard_transformations,
)

TRANSFORMS = standard_transformations + (implicit_multiplication_application, convert_xor, rationalize)


class Mismatch(Exception):
    pass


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
