"""Checks the questions of the combinatorics word problems type against
SymPy.

`PROBE generate MCombinatoricsWordProblemsZPCGenerator ...` prints one
question a line as JSON. The prompt is one of ten combination and nine
permutation scenarios (wrapped into lines; the check joins them again). The
check finds the one scenario the text is, reads n and r from its numbers
(in digits or in words) and works the count out with SymPy: C(n, r) for a
combination scenario, P(n, r) = n! / (n - r)! for a permutation one. By the
directions the answer is the word ("Permutation" or "Combination"), the
word, "; " and the count, or the count; counts carry a comma every three
digits. A multiple-choice question that asks for the word alone offers the
two words; otherwise five choices, every wrong one a positive count (with a
word where words are asked) that differs from the answer. Every
disagreement fails the run.
"""

import re

import sympy as sp

from sequence_common import Mismatch, Setting, check_generated, generate_jobs, option_settings, preset_settings

WORDS = "MCombinatoricsWordProblemsZPCGenerator"
STATE = "State if each scenario involves a permutation or a combination."
KINDS = {
    STATE: (0, "Identifying Permutations & Combinations"),
    STATE + "  Then find the number of possibilities.": (1, "Identifying and Calculating Permutations & Combinations"),
    "Find the number of possibilities in each scenario.": (2, "Calculating Permutations & Combinations"),
}
NUMBER_WORDS = {w: i for i, w in enumerate(
    "zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen".split())}
SPORTS = {"dodgeball": (8, 12), "soccer": (14, 18), "basketball": (6, 15), "lacrosse": (12, 18),
          "field hockey": (12, 16), "softball": (10, 18)}
NOUNS = {"politicians", "people", "athletes", "students"}
JOBS = {"Computer Programmer", "Software Tester", "Manager", "Systems Engineer"}
DIGITS = ("38175", "10962", "12345", "62413")


def word_number(text):
    if text not in NUMBER_WORDS:
        raise Mismatch("number word %r" % text)
    return NUMBER_WORDS[text]


def sport_team(sport, n):
    if sport not in SPORTS or not SPORTS[sport][0] <= n <= SPORTS[sport][1]:
        raise Mismatch("a team of %d %s players" % (n, sport))


def fixed(r):
    return lambda g: (int(g[0]), r)


def skip_trips(g):
    n = int(g[3])
    return n, n - word_number(g[2])


def elevator(g):
    n, r = int(g[0]), word_number(g[1])
    if n % r:
        raise Mismatch("%d people in groups of %d" % (n, r))
    return n, r


def homework_choice(g):
    if g[2] not in ("He", "She"):
        raise Mismatch("pronoun %r" % g[2])
    return word_number(g[1]), word_number(g[3])


def handshakes(g):
    if g[1] not in NOUNS:
        raise Mismatch("noun %r" % g[1])
    return int(g[0]), 2


def applicants(g):
    if g[2] not in JOBS:
        raise Mismatch("job %r" % g[2])
    return int(g[0]), word_number(g[1])


def water_cooler(g):
    n = int(g[0])
    sport_team(g[1], n)
    return n, word_number(g[2])


def homework_order(g):
    if g[2] not in ("He", "She"):
        raise Mismatch("pronoun %r" % g[2])
    n = word_number(g[1])
    return n, n


def captains(g):
    n = int(g[0])
    sport_team(g[1], n)
    return n, 2


def lock(g):
    r = word_number(g[0])
    if not any(d.startswith(g[1]) for d in DIGITS) or len(g[1]) != r:
        raise Mismatch("lock digits %r for %d" % (g[1], r))
    return r, r


def batting(g):
    return int(g[1]), word_number(g[0])


def two_names(function):
    def read(g):
        if not g[0] or not g[1] or g[0] == g[1]:
            raise Mismatch("names %r and %r" % (g[0], g[1]))
        return function(g)
    return read


# (combination flag, text as the program formats it, reader of (n, r) from
# the filled-in arguments).
TEMPLATES = [
    (True, "A group of %li people are going to run a race.  The top %li finishers advance to the finals.",
     lambda g: (int(g[0]), int(g[1]))),
    (True, "The student body of %li students wants to elect two representatives.", fixed(2)),
    (True, "The student body of %li students wants to elect three representatives.", fixed(3)),
    (True, "The student body of %li students wants to elect four representatives.", fixed(4)),
    (True, "%s and %s are planning trips to %s countries this year.  There are %li countries they would like to "
     "visit.  They are deciding which countries to skip.", two_names(skip_trips)),
    (True, "%li out of %li students will ride in a car instead of a van", lambda g: (int(g[1]), int(g[0]))),
    (True, "A group of %li people need to take an elevator to the top floor.  They will go in groups of %s.  They "
     "are deciding who will take the elevator on its second trip.", elevator),
    (True, "%s has homework assignments in %s subjects.  %s only has time to do %s of them.", homework_choice),
    (True, "There are %li %s at a meeting.  They each shake hands with everyone else.  How many handshakes were "
     "there?", handshakes),
    (True, "There are %li applicants for %s %s positions.", applicants),
    (True, "A team of %li %s players needs to choose %s players to refill the water cooler.", water_cooler),
    (True, "Selecting which %s players will be in the batting order on a %li person team.", batting),
    (False, "A group of %li people are going to run a race.  The top three runners earn gold, silver, and bronze "
     "medals.", fixed(3)),
    (False, "The student body of %li students wants to elect a president and vice president.", fixed(2)),
    (False, "The student body of %li students wants to elect a president, vice president, and secretary.",
     fixed(3)),
    (False, "The student body of %li students wants to elect a president, vice president, secretary, and "
     "treasurer.", fixed(4)),
    (False, "%s and %s are planning trips to two countries this year.  There are %li countries they would like to "
     "visit.  One trip will be one week long and the other two weeks.", two_names(lambda g: (int(g[2]), 2))),
    (False, "%s and %s are planning trips to three countries this year.  There are %li countries they would like "
     "to visit.  One trip will be one week long, another two days, and the other two weeks.",
     two_names(lambda g: (int(g[2]), 3))),
    (False, "%s and %s are planning trips to four countries this year.  There are %li countries they would like "
     "to visit.  One trip will be one week long, another two days, another two weeks, and the other a month.",
     two_names(lambda g: (int(g[2]), 4))),
    (False, "%s has homework in %s subjects.  %s is deciding what order to complete them in.", homework_order),
    (False, "There are %li %s at a meeting.  They each give a Valentine's Day card to everyone else.  How many "
     "cards were given?", handshakes),
    (False, "There are %li applicants for two jobs: computer programmer and software tester.", fixed(2)),
    (False, "There are %li applicants for three jobs: computer programmer, software tester, and manager.",
     fixed(3)),
    (False, "There are %li applicants for four jobs: Computer Programmer, Software Tester, Manager, and Systems "
     "Engineer.", fixed(4)),
    (False, "A team of %li %s players needs to choose a captain and co-captain.", captains),
    (False, "You are setting the combination on a %s-digit lock.  You want to use the numbers %s but don't care "
     "what order they are in.", lock),
    (False, "The batting order for %s players on a %li person team.", batting),
]


def pattern_of(text):
    """A template as a pattern over text whose spaces are single."""
    pieces = re.split(r"(%li|%s)", re.sub(r"\s+", " ", text))
    out = []
    for piece in pieces:
        if piece == "%li":
            out.append(r"(\d+)")
        elif piece == "%s":
            out.append(r"([A-Za-z0-9 ]+?)")
        else:
            out.append(re.escape(piece))
    return re.compile("".join(out))


PATTERNS = [(combination, pattern_of(text), read) for combination, text, read in TEMPLATES]


def scenario(prompt):
    """(combination flag, n, r) of a prompt."""
    text = re.sub(r"\s+", " ", prompt).strip()
    found = [(combination, match, read) for combination, pattern, read in PATTERNS
             for match in [pattern.fullmatch(text)] if match]
    if len(found) != 1:
        raise Mismatch("%d scenarios read %r" % (len(found), text))
    combination, match, read = found[0]
    n, r = read(match.groups())
    if not 1 <= r <= n:
        raise Mismatch("(n, r) = (%d, %d) in %r" % (n, r, text))
    return combination, n, r


def number_of(typed):
    if not re.fullmatch(r"\d{1,3}(,\d{3})*", typed):
        raise Mismatch("not a grouped whole number: %r" % typed)
    return int(typed.replace(",", ""))


def meaning(typed, complexity):
    """(word or None, number or None) of an answer or choice."""
    if complexity == 0:
        if typed not in ("Permutation", "Combination"):
            raise Mismatch("word %r" % typed)
        return typed, None
    if complexity == 1:
        match = re.fullmatch(r"(Permutation|Combination); (.+)", typed)
        if not match:
            raise Mismatch("word and count %r" % typed)
        return match.group(1), number_of(match.group(2))
    return None, number_of(typed)


def check_question(question, _context):
    complexity, description = KINDS.get(question["directions"], (None, None))
    if complexity is None:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != description:
        raise Mismatch("description %r" % question["description"])
    combination, n, r = scenario(question["prompt"]["typed"])
    count = int(sp.binomial(n, r) if combination else sp.ff(n, r))
    word = "Combination" if combination else "Permutation"
    wanted = (word if complexity != 2 else None, count if complexity != 0 else None)
    answer = question["answer"]["typed"]
    if meaning(answer, complexity) != wanted:
        raise Mismatch("answer %r for (%s, %d, %d), expected %r" % (answer, word, n, r, wanted))
    choices = [choice["typed"] for choice in question["choices"]]
    if not choices:
        return
    if len(choices) != (2 if complexity == 0 else 5):
        raise Mismatch("%d choices" % len(choices))
    if choices[question["correct"]] != answer:
        raise Mismatch("the correct choice is not the answer")
    if len(set(choices)) != len(choices):
        raise Mismatch("repeated choices")
    for i, choice in enumerate(choices):
        their = meaning(choice, complexity)
        if i != question["correct"] and their == wanted:
            raise Mismatch("choice %d %r equals the answer" % (i, choice))
        if their[1] is not None and their[1] <= 0:
            raise Mismatch("choice %d %r is no count" % (i, choice))


# Saved options: multiple choice, complexity, which scenarios. The presets
# draw both kinds; these draw one kind alone for each complexity.
OPTION_RUNS = ["0,%d,%d" % (complexity, which) for complexity in range(3) for which in range(2)]
COUNT = 4
SETTINGS = preset_settings(WORDS) + option_settings(WORDS, OPTION_RUNS)
# Drawn by `run_all.py PROBE --choose-seeds 0 combinatorics_words` from the seeds chosen by
# `--choose-seeds 30 combinatorics_words`.
CI_SEEDS = {
    'MCombinatoricsWordProblemsZPCGenerator 0,0,0 --fr': (1,),
    'MCombinatoricsWordProblemsZPCGenerator 0,0,0 --mc': (1,),
    'MCombinatoricsWordProblemsZPCGenerator 0,0,1 --fr': (1,),
    'MCombinatoricsWordProblemsZPCGenerator 0,0,1 --mc': (1,),
    'MCombinatoricsWordProblemsZPCGenerator 0,1,0 --fr': (1,),
    'MCombinatoricsWordProblemsZPCGenerator 0,1,0 --mc': (1,),
    'MCombinatoricsWordProblemsZPCGenerator 0,1,1 --fr': (1,),
    'MCombinatoricsWordProblemsZPCGenerator 0,1,1 --mc': (1,),
    'MCombinatoricsWordProblemsZPCGenerator 0,2,0 --fr': (1,),
    'MCombinatoricsWordProblemsZPCGenerator 0,2,0 --mc': (1,),
    'MCombinatoricsWordProblemsZPCGenerator 0,2,1 --fr': (3,),
    'MCombinatoricsWordProblemsZPCGenerator 0,2,1 --mc': (5,),
    'MCombinatoricsWordProblemsZPCGenerator easy --fr': (5,),
    'MCombinatoricsWordProblemsZPCGenerator easy --mc': (14,),
    'MCombinatoricsWordProblemsZPCGenerator hard --fr': (1,),
    'MCombinatoricsWordProblemsZPCGenerator hard --mc': (27,),
    'MCombinatoricsWordProblemsZPCGenerator medium --fr': (3,),
    'MCombinatoricsWordProblemsZPCGenerator medium --mc': (17,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
