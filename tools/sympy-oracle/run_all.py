#!/usr/bin/env python3
"""Runs the outside checks in one interpreter, over one pool of workers.

Usage:
  run_all.py PROBE [NAME ...]                 the fixed samples (what CI runs)
  run_all.py PROBE --full [N] [NAME ...]      N seeds per setting and format
                                              (default 300), by hand
  run_all.py PROBE --choose-seeds [N] NAME    a new fixed sample for NAME
                                              (N 0: a smaller one drawn
                                              from its present sample)

NAME is a module of CHECKS (all of them when none is named). Each module
holds one check and gives

    jobs(probe, full_seeds) -> a list of jobs (picklable); full_seeds is 0
                               for the fixed sample, else the seeds per
                               setting and format of a longer run (the
                               checks of the engine size their corpus
                               by it)
    run_job(job)            -> (questions or cases checked, failures,
                               messages)

The jobs of every module share the pool, so a slow type does not hold the
others back, and each module's time is the sum of its jobs' times (on the
workers, not the wall clock). A check of a question type asks the probe once
per setting and format for all its seeds (`generate --seeds`) and keeps a
table CI_SEEDS of the seeds it samples; --choose-seeds works that table out
again: it checks N seeds (default 60) of every setting and format, records
which branches of the check's own code each seed's questions reach, and
prints few seeds that together reach all of them, at least one for every
setting and format, to paste into the module. With N 0 it checks only the
seeds of the present table, which reach every branch that the seeds it was
chosen from reach: a cheap way to a smaller sample that still does.
Every disagreement fails the run.
"""

import argparse
import importlib
import multiprocessing
import os
import sys
import time

# The checks are imported from the source tree: leave no compiled files in it.
sys.dont_write_bytecode = True

import sequence_common  # noqa: E402 - after the setting above
import sympy.core.cache  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

# One line per check; a new type's check is a module beside this file and
# its line here.
CHECKS = [
    "oracle",
    "plane_curves",
    "random_curves",
    "conics",
    "piecewise",
    "trig_limits",
    "arithmetic_sequences",
    "arithmetic_series",
    "sequence_means",
    "power_series",
    "geometric",
    "general_series",
    "general_sequences",
    "complex_exponentials",
    "polynomial_division",
    "polynomial_graphs",
    "continuity",
    "piecewise_functions",
    "transformations",
    "power_functions",
    "function_operations",
    "evaluate_logs",
    "compound_interest",
    "secants",
    "extrema",
    "function_inverse",
    "exponential_equations",
    "exponential_no_logs",
    "exponential_graphs",
    "inequalities",
    "rational_equations",
    "polynomial_functions",
    "remainder_theorem",
    "log_equations_hard",
    "writing_polynomials",
    "log_graphs",
    "log_equations_simple",
    "log_given_values",
    "log_properties",
    "degrees_radians",
    "triangle_area",
    "log_inverses",
    "rewriting_logs",
    "rational_graphs",
    "law_of_sines",
    "trig_graphs",
    "trig_angles",
    "trig_ratios_any",
    "law_of_cosines",
    "figure_transformations",
    "right_triangles",
    "parametric_equations",
    "trig_identities",
    "projectile_motion",
    "right_triangle_ratios",
    "inverse_trig",
    "product_to_sum",
    "polar_coordinates",
    "polar_complex",
    "sum_difference",
    "fundamental_identities",
    "trig_equations",
    "more_trig_equations",
    "polar_graphs",
    "polar_conics",
    "multiple_angle_identities",
    "inverse_trig_graphs",
    "simple_trig_equations",
    "polar_equations",
    "vector_basics",
    "linear_systems",
    "circles",
    "points_3d",
    "matrix_inverse",
    "vector_operations",
    "vector_dot",
    "vector_diagrams",
    "vector_cross",
    "ellipses",
    "vectors_3d_basics",
    "vectors_3d_operations",
    "hyperbolas",
    "matrix_operations",
    "matrix_equations",
    "rotated_conics",
    "partial_fractions",
    "counting",
    "induction",
    "parabolas",
    "probability_words",
    "sample_spaces",
    "hyperbola_properties",
    "limits_basic",
    "limits_holes",
    "limits_infinity",
    "limits_one_sided",
    "binomial_theorem",
    "combinatorics_words",
    "event_probabilities",
    "parabola_properties",
    "counting_probability",
    "power_rule",
    "calculus_sums",
    "calculus_rates_motion",
    "calculus_definition_integrals",
    "calculus_area_limits",
]
SHOWN_AT_MOST = 20


def run_one(task):
    """A worker's part: (module name, job) -> (name, result, seconds,
    seconds of them waiting on the probe's generate)."""
    name, job = task
    sequence_common.PROBE_SECONDS = 0.0
    started = time.perf_counter()
    # Each job starts from an empty SymPy cache: a worker runs jobs of
    # every check in turn, and what one check left in the cache has made
    # the expansion of another check's polynomial fail on a truth value
    # (now and then, as the pool hands out the jobs).
    sympy.core.cache.clear_cache()
    sequence_common.clear_memos()
    try:
        result = importlib.import_module(name).run_job(job)
    except Exception as error:  # noqa: BLE001 - a job that breaks is a failure of its check
        result = (0, 1, ["FAIL %s: %s: %s" % (name, type(error).__name__, error)])
    return name, result, time.perf_counter() - started, sequence_common.PROBE_SECONDS


def size(job):
    if isinstance(job, sequence_common.GenerateJob):
        return len(job.seeds) * job.count
    return 0


def worker_count():
    # The cores this process may use (a CI run pinned to two cores has two).
    return max(1, len(os.sched_getaffinity(0)))


def run_checks(probe, names, full_seeds):
    tasks = [(name, job) for name in names for job in importlib.import_module(name).jobs(probe, full_seeds)]
    # The probe runs of question types, the longest first, before the small
    # jobs of the other checks, so that the pool does not end on a long one.
    tasks.sort(key=lambda task: size(task[1]), reverse=True)
    tally = {name: [0, 0, 0.0, 0, 0.0] for name in names}
    shown = 0
    started = time.perf_counter()
    with multiprocessing.Pool(worker_count()) as pool:
        for name, (checked, failed, messages), seconds, probe_seconds in pool.imap_unordered(run_one, tasks):
            entry = tally[name]
            entry[0] += checked
            entry[1] += failed
            entry[2] += seconds
            entry[3] += 1
            entry[4] += probe_seconds
            for message in messages:
                if shown < SHOWN_AT_MOST:
                    print(message, flush=True)
                    shown += 1
    failures = 0
    for name in names:
        checked, failed, seconds, jobs, probe_seconds = tally[name]
        failures += failed
        print("%-22s %5d checked, %3d disagreements, %3d probe runs or jobs, %6.1f s (%5.1f s generating)"
              % (name, checked, failed, jobs, seconds, probe_seconds))
    print("%d checks, %d disagreements, %.1f s on %d workers"
          % (len(names), failures, time.perf_counter() - started, worker_count()))
    return 1 if failures else 0


class ArcRecorder:
    """Records the branches (pairs of consecutive lines) that the checks'
    own code takes, per seed."""

    def __init__(self):
        self.arcs = set()
        self.by_seed = {}

    def trace(self, frame, event, arg):
        if not frame.f_code.co_filename.startswith(HERE):
            return None
        last = [frame.f_lineno]
        name = frame.f_code.co_filename

        def local(frame, event, arg):
            if event == "line":
                self.arcs.add((name, last[0], frame.f_lineno))
                last[0] = frame.f_lineno
            return local

        return local

    def start(self):
        self.arcs = set()
        sys.settrace(self.trace)

    def stop(self, seed):
        sys.settrace(None)
        self.by_seed[seed] = frozenset(self.arcs)


def traced_job(task):
    name, job = task
    recorder = ArcRecorder()
    sequence_common.RECORDER = recorder
    started = time.perf_counter()
    try:
        checked, failed, messages = importlib.import_module(name).run_job(job)
    finally:
        sequence_common.RECORDER = None
    return job, recorder.by_seed, failed, messages, time.perf_counter() - started


def fewest_seeds(reached, cost):
    """A greedy cover over every setting and format of a check at once.

    reached maps a setting and format (its key) to {seed: branches its
    questions reach}, cost a key to the seconds one of its seeds takes.
    Each key keeps at least one seed, so that every preset and format is
    still asked; beyond that a seed is taken only for branches that no seed
    taken so far reaches, under any key: a branch of the parsing both
    formats share needs one seed, not one per format. In turn, the seed
    that adds the most branches not yet reached per second, ties to the
    first key and the lowest seed; then a seed whose branches the others
    reach is dropped again, the costliest first, while its key keeps
    another. Returns {key: sorted seeds}."""
    pairs = [(key, seed) for key in sorted(reached) for seed in sorted(reached[key])]
    wanted = set().union(*(reached[key][seed] for key, seed in pairs)) if pairs else set()
    chosen = {key: [] for key in reached}

    def take(candidates):
        nonlocal wanted
        key, seed = max(candidates, key=lambda pair: len(reached[pair[0]][pair[1]] & wanted) / cost[pair[0]])
        chosen[key].append(seed)
        wanted -= reached[key][seed]
        return key, seed

    while any(reached[key] and not chosen[key] for key in reached):
        take([(key, seed) for key, seed in pairs if not chosen[key]])
    while wanted:
        left = [(key, seed) for key, seed in pairs if seed not in chosen[key]]
        if not left or not any(reached[key][seed] & wanted for key, seed in left):
            break
        take(left)
    for key, seed in sorted(((key, seed) for key in chosen for seed in chosen[key]),
                            key=lambda pair: -cost[pair[0]]):
        if len(chosen[key]) < 2:
            continue
        others = set().union(*(reached[k][s] for k in chosen for s in chosen[k] if (k, s) != (key, seed)))
        if reached[key][seed] <= others:
            chosen[key].remove(seed)
    return {key: sorted(seeds) for key, seeds in chosen.items()}


def choose_seeds(probe, name, seeds):
    """seeds: check 1..seeds of each setting and format; 0: only the seeds
    of the module's table, to make that sample smaller."""
    module = importlib.import_module(name)
    tasks = [(name, job) for job in module.jobs(probe, seeds)]
    reached = {}
    cost = {}
    failures = 0
    with multiprocessing.Pool(worker_count()) as pool:
        for job, by_seed, failed, messages, seconds in pool.imap_unordered(traced_job, tasks):
            failures += failed
            for message in messages[:5]:
                print("# " + message)
            key = sequence_common.sample_key(job.setting, job.fmt)
            reached[key] = by_seed
            cost[key] = max(seconds, 1e-3) / max(1, len(job.seeds))
    table = fewest_seeds(reached, cost)
    print("CI_SEEDS = {")
    for key in sorted(table):
        print("    %r: %r," % (key, tuple(table[key])))
    print("}")
    print("# %d seeds over %d settings and formats, about %.1f s; %d disagreements"
          % (sum(len(v) for v in table.values()), len(table),
             sum(cost[key] * len(v) for key, v in table.items()), failures))
    return 1 if failures else 0


def main():
    sys.path.insert(0, HERE)
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("probe")
    parser.add_argument("names", nargs="*", metavar="NAME")
    parser.add_argument("--full", type=int, nargs="?", const=300, default=0, metavar="N")
    parser.add_argument("--choose-seeds", type=int, nargs="?", const=60, default=None, metavar="N")
    args = parser.parse_intermixed_args()
    unknown = [name for name in args.names if name not in CHECKS]
    if unknown:
        parser.error("no check named %s" % ", ".join(unknown))
    names = args.names or CHECKS
    if args.choose_seeds is not None:
        if len(names) != 1:
            parser.error("--choose-seeds takes one NAME")
        return choose_seeds(args.probe, names[0], args.choose_seeds)
    return run_checks(args.probe, names, args.full)


if __name__ == "__main__":
    sys.exit(main())
