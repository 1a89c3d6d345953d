#!/usr/bin/env python3
"""Tests of the seed chooser of run_all.py: the sample it prints must reach
every branch that the seeds it was given reach, keep a seed for every
setting and format, and take no seed whose branches the others reach."""

import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import run_all  # noqa: E402 - after the path above
import sequence_common  # noqa: E402 - after the path above


def reached_by(chosen, reached):
    return set().union(*(reached[key][seed] for key in chosen for seed in chosen[key]))


class FewestSeedsTest(unittest.TestCase):
    # Each case: branches per key and seed, seconds per seed of each key,
    # and the sample wanted.
    CASES = [
        ("a branch both formats reach is taken once",
         {"easy --mc": {1: {"a", "b"}, 2: {"c"}}, "easy --fr": {1: {"a"}, 2: {"b"}}},
         {"easy --mc": 1.0, "easy --fr": 1.0},
         {"easy --mc": [1, 2], "easy --fr": [1]}),
        ("every key keeps a seed though others reach all its branches",
         {"easy --mc": {1: {"a", "b"}}, "hard --mc": {4: {"a"}, 5: {"b"}}},
         {"easy --mc": 1.0, "hard --mc": 1.0},
         {"easy --mc": [1], "hard --mc": [4]}),
        ("the cheaper key's seed reaches a shared branch",
         {"easy --mc": {1: {"a"}, 2: {"x"}}, "hard --mc": {1: {"b"}, 2: {"x"}}},
         {"easy --mc": 1.0, "hard --mc": 9.0},
         {"easy --mc": [1, 2], "hard --mc": [1]}),
        ("a seed taken first is dropped once later seeds reach its branches",
         {"k": {1: {"a", "b"}, 2: {"a", "c"}, 3: {"b", "d"}}},
         {"k": 1.0},
         {"k": [2, 3]}),
        ("a key whose seeds reach nothing still keeps its lowest",
         {"easy --mc": {1: {"a"}}, "easy --fr": {3: set(), 7: set()}},
         {"easy --mc": 1.0, "easy --fr": 1.0},
         {"easy --mc": [1], "easy --fr": [3]}),
    ]

    def test_cases(self):
        for name, reached, cost, wanted in self.CASES:
            with self.subTest(name):
                chosen = run_all.fewest_seeds(reached, cost)
                self.assertEqual(chosen, wanted)
                everything = set().union(*(s for seeds in reached.values() for s in seeds.values()))
                self.assertEqual(reached_by(chosen, reached), everything)

    def test_a_larger_table_keeps_every_branch_and_no_seed_it_can_spare(self):
        # Forty seeds of six keys, each seed reaching a few of thirty
        # branches and the parsing that every key shares.
        reached = {}
        for k in range(6):
            key = "preset%d %s" % (k // 2, ("--mc", "--fr")[k % 2])
            reached[key] = {seed: {(seed * 7 + k * j) % 30 for j in range(1, 4)} | {"parse"}
                            for seed in range(1, 41)}
        chosen = run_all.fewest_seeds(reached, {key: 1.0 for key in reached})
        everything = set().union(*(s for seeds in reached.values() for s in seeds.values()))
        self.assertEqual(reached_by(chosen, reached), everything)
        self.assertTrue(all(chosen[key] for key in reached))
        for key in chosen:
            for seed in chosen[key]:
                if len(chosen[key]) > 1:
                    others = reached_by({k: [s for s in v if (k, s) != (key, seed)] for k, v in chosen.items()},
                                        reached)
                    self.assertFalse(reached[key][seed] <= others, (key, seed))


# A stand-in for the probe: `generate CLASS --seeds S --count N ...` prints
# N questions a seed, each holding the same text to read.
FAKE_PROBE = """#!%s
import json, sys
seeds = sys.argv[sys.argv.index("--seeds") + 1].split(",")
count = int(sys.argv[sys.argv.index("--count") + 1])
for seed in seeds:
    for _ in range(count):
        print(json.dumps({"seed": int(seed), "correct": -1, "shown": 0, "text": "shared"}))
""" % sys.executable


class MemoizedTest(unittest.TestCase):
    def setUp(self):
        self.calls = []

        @sequence_common.memoized
        def reading(text):
            self.calls.append(text)
            if text == "unreadable":
                raise ValueError(text)
            return text.upper()

        self.reading = reading
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.probe = os.path.join(folder.name, "probe")
        with open(self.probe, "w") as out:
            out.write(FAKE_PROBE)
        os.chmod(self.probe, 0o755)
        self.job = sequence_common.GenerateJob(self.probe, sequence_common.Setting("C", (), "easy"), "--fr", (1, 2), 3)

    def run_job(self):
        return sequence_common.check_generated(self.job, lambda question, context: self.reading(question["text"]),
                                               (ValueError,))

    def test_a_job_reads_a_text_once_until_the_memos_are_cleared_and_a_failure_is_not_remembered(self):
        sequence_common.clear_memos()
        self.assertEqual(self.run_job()[:2], (6, 0))
        self.assertEqual(self.calls, ["shared"])
        sequence_common.clear_memos()
        self.assertEqual(self.reading("shared"), "SHARED")
        self.assertEqual(self.calls, ["shared", "shared"])
        for _ in range(2):
            with self.assertRaises(ValueError):
                self.reading("unreadable")
        self.assertEqual(self.calls.count("unreadable"), 2)

    def test_every_traced_seed_reaches_the_branches_of_what_an_earlier_seed_read(self):
        sequence_common.clear_memos()
        recorder = run_all.ArcRecorder()
        sequence_common.RECORDER = recorder
        try:
            self.run_job()
        finally:
            sequence_common.RECORDER = None
        here = os.path.abspath(__file__)
        body = self.reading.__wrapped__.__code__
        lines = range(body.co_firstlineno, body.co_firstlineno + 8)

        def reading_arcs(seed):
            return {arc for arc in recorder.by_seed[seed] if arc[0] == here and arc[2] in lines}

        self.assertTrue(reading_arcs(1))
        self.assertEqual(reading_arcs(2), reading_arcs(1))


if __name__ == "__main__":
    unittest.main()
