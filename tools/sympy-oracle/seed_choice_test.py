#!/usr/bin/env python3
"""Tests of the seed chooser of run_all.py: the sample it prints must reach
every branch that the seeds it was given reach, keep a seed for every
setting and format, and take no seed whose branches the others reach."""

import os
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import run_all  # noqa: E402 - after the path above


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


if __name__ == "__main__":
    unittest.main()
