"""What the outside checks of question types share: the settings a type is
asked for, one probe run per setting and format for all its seeds, and
checking each question it prints.

Each check keeps its own parsing of prompts and answers; this module only
carries the plumbing around it, so that a fix to a run's bookkeeping reaches
all of them. run_all.py runs the checks.
"""

import functools
import json
import subprocess
import time
from typing import NamedTuple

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


# The tables of the functions memoized below: emptied when a job starts, as
# the SymPy cache is, and before each seed the seed chooser traces, so that
# a seed's branches are those its own questions reach.
_MEMO_TABLES = []


def memoized(function):
    """function, remembering its result for each tuple of (hashable)
    arguments until the next clear_memos(): for the reading of a text, or
    work on an expression, that the questions and choices of a job ask for
    again and again. A call that raises is not remembered."""
    table = {}
    _MEMO_TABLES.append(table)

    @functools.wraps(function)
    def remembering(*arguments):
        try:
            return table[arguments]
        except KeyError:
            result = table[arguments] = function(*arguments)
            return result

    return remembering


def clear_memos():
    for table in _MEMO_TABLES:
        table.clear()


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


class Setting(NamedTuple):
    """One way of asking the probe for a type's questions: the class, the
    arguments that choose its options (a preset or saved option ints), a
    label for messages and seed tables, and what the type's check needs to
    know about it (its context)."""

    cls: str
    arguments: tuple
    label: str
    context: object = None
    # A full run asks for 1/share of the seeds of this setting.
    share: int = 1


def preset_settings(cls, context=None):
    return [Setting(cls, ("--preset", preset), preset, context) for preset in PRESETS]


def option_settings(cls, options, context=None, share=4):
    return [Setting(cls, ("--options", values), values, context, share) for values in options]


class GenerateJob(NamedTuple):
    """One probe run: every seed of a setting and format in one process."""

    probe: str
    setting: Setting
    fmt: str
    seeds: tuple
    count: int


def sample_key(setting, fmt):
    """The key of a setting and format in a check's table of seeds."""
    return "%s %s %s" % (setting.cls, setting.label, fmt)


def generate_jobs(probe, settings, ci_seeds, count, full_seeds):
    """One job per setting and format: the fixed sample of seeds of
    ci_seeds, or with full_seeds the seeds 1..full_seeds (a setting's share
    of them)."""
    jobs = []
    for setting in settings:
        for fmt in FORMATS:
            if full_seeds:
                seeds = tuple(range(1, max(1, full_seeds // setting.share) + 1))
            elif sample_key(setting, fmt) in ci_seeds:
                seeds = tuple(ci_seeds[sample_key(setting, fmt)])
            else:
                raise KeyError("no seeds chosen for %r: paste the table of run_all.py PROBE --choose-seeds"
                               % sample_key(setting, fmt))
            jobs.append(GenerateJob(probe, setting, fmt, seeds, count))
    return jobs


# Set by the seed chooser of run_all.py in a worker: called before the
# questions of each seed (start) and after them (stop, with the seed).
RECORDER = None
# The seconds this worker has waited on the probe since run_all.py last set
# it to 0: a check's time is mostly either the probe's generation or its
# own algebra, and only the second is the check's to make cheaper.
PROBE_SECONDS = 0.0


def check_generated(job, check, errors, describe=str):
    """Runs the probe once for all the job's seeds and checks each question
    with check(question, setting context); (questions checked, failures,
    messages). A seed with too few questions fails once."""
    setting = job.setting
    label = "%s %s %s" % (setting.cls, setting.label, job.fmt)
    command = [job.probe, "generate", setting.cls, "--seeds", ",".join(map(str, job.seeds)),
               "--count", str(job.count), *setting.arguments, job.fmt]
    global PROBE_SECONDS
    started = time.perf_counter()
    done = subprocess.run(command, capture_output=True, text=True)
    PROBE_SECONDS += time.perf_counter() - started
    if done.returncode != 0:
        return 0, 1, ["FAIL %s: the probe ended with %d: %s" % (label, done.returncode, done.stderr.strip()[-300:])]
    by_seed = {seed: [] for seed in job.seeds}
    for line in done.stdout.splitlines():
        by_seed.setdefault(json.loads(line)["seed"], []).append(line)
    checked = failures = 0
    messages = []
    for seed in job.seeds:
        if RECORDER:
            clear_memos()
            RECORDER.start()
        result = check_lines(by_seed[seed], job.count, label, seed,
                             lambda line: check(json.loads(line), setting.context), errors, describe)
        if RECORDER:
            RECORDER.stop(seed)
        checked += result[0]
        failures += result[1]
        messages += result[2]
    return checked, failures, messages


def describe_error(error):
    return "%s: %s" % (type(error).__name__, error)


def shown_count_fault(question):
    """Why the count of shown choices cannot be, or None: none in free
    response; in multiple choice at least two, no more than the choices
    printed (the rest are spares a document set to show more choices
    shows), and the correct one among them."""
    shown = question.get("shown")
    if question["correct"] < 0:
        return None if shown == 0 else "%r choices shown in free response" % shown
    if not isinstance(shown, int) or not 2 <= shown <= len(question["choices"]):
        return "%r choices shown of %d" % (shown, len(question["choices"]))
    if question["correct"] >= shown:
        return "the correct choice %d is not among the %d shown" % (question["correct"], shown)
    return None


def check_lines(lines, count, label, seed, check, errors, describe=str):
    """One run's (questions checked, failures, messages): a short run fails
    once, every line whose count of shown choices cannot be fails, and every
    line whose check raises one of errors fails."""
    failures = 0
    messages = []
    if len(lines) != count:
        failures += 1
        messages.append("FAIL %s seed %d: %d questions" % (label, seed, len(lines)))
    for line in lines:
        fault = shown_count_fault(json.loads(line))
        if fault:
            failures += 1
            messages.append("FAIL %s seed %d: %s\n  %s" % (label, seed, fault, line))
        try:
            check(line)
        except errors as error:
            failures += 1
            messages.append("FAIL %s seed %d: %s\n  %s" % (label, seed, describe(error), line))
    return len(lines), failures, messages


# Words a set description does not end with when it is cut to fit.
_JOINING_WORDS = {"a", "an", "and", "any", "as", "at", "by", "for", "from", "given", "in", "into", "of", "on", "or",
                  "over", "the", "to", "with"}
DESCRIPTION_BYTES = 55


def fitted_description(text, max_bytes=DESCRIPTION_BYTES):
    """A description as a set holds it: longer than max_bytes of UTF-8, it is
    cut at the last whole word that fits, less the joining words and the
    marks that would leave it hanging."""
    if len(text.encode()) <= max_bytes:
        return text
    words = [word for word in text.split(" ") if word]
    while words and len(" ".join(words).encode()) > max_bytes:
        words.pop()
    while words:
        words[-1] = words[-1].rstrip(",;:&-")
        if words[-1] and words[-1].lower() not in _JOINING_WORDS:
            break
        words.pop()
    if words:
        return " ".join(words)
    cut = text
    while len(cut.encode()) > max_bytes:
        cut = cut[:-1]
    return cut
