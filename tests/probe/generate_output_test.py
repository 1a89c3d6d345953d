"""What `zpc-probe generate` prints for the outside checks: intervals and
sets with their real brackets in typed text and AsciiMath, sets made as the
program makes them (and said so when a preset runs out of questions), and
how many of the printed choices the page shows.

Usage: generate_output_test.py PROBE
"""

import json
import re
import subprocess
import sys

PROBE = sys.argv[1]
failures = []


def generate(cls, *arguments):
    done = subprocess.run([PROBE, "generate", cls, *arguments], capture_output=True, text=True, timeout=600)
    if done.returncode != 0:
        raise AssertionError("%s %s ended with %d: %s" % (cls, arguments, done.returncode, done.stderr[-300:]))
    return [json.loads(line) for line in done.stdout.splitlines()], done.stdout, done.stderr


def expect(condition, message):
    if not condition:
        failures.append(message)


# --- brackets -----------------------------------------------------------------------------

# A polynomial inequality has no pole, so its answer's finite ends are all
# open when the relation is strict and all closed when it is not; a single
# point is written as a set in braces, which only a relation with "or
# equal" can hold. (class, arguments)
BRACKET_CASES = (
    ("MPolynomialInequalitiesGenerator", ("--preset", "easy")),
    ("MPolynomialInequalitiesGenerator", ("--preset", "medium")),
    ("MPolynomialInequalitiesGenerator", ("--preset", "hard")),
    ("MPolynomialInequalitiesGenerator", ("--options", "0,b0,b0,b0,b0,b0,b1,b1,0")),
)
STRICT = re.compile(r"(lt|gt)(?!=)|[<>](?!=)")
# The typed piece "([-1 * INFINITY], [2]]" or "{[5]}", the AsciiMath piece
# "(-oo,2]" or "{5}": the opening and closing delimiters and the ends.
TYPED_INTERVAL = re.compile(r"([\[(])\[([^\[\]]*)\], \[([^\[\]]*)\]([\])])")
ASCII_INTERVAL = re.compile(r"([\[(])([^,]+),([^,]+)([\])])")


def finite_ends(opening, low, high, closing, infinite):
    return [(bracket, end) for bracket, end in ((opening, low), (closing, high)) if infinite not in end]


def bracket_faults(answer, strict):
    typed, ascii_math = answer["typed"], answer["asciimath"]
    if typed == "\u00d8":
        return []
    faults = []
    typed_pieces, ascii_pieces = typed.split("\u222a"), ascii_math.split("uu")
    if len(typed_pieces) != len(ascii_pieces):
        return ["%r and %r have different pieces" % (typed, ascii_math)]
    for typed_piece, ascii_piece in zip(typed_pieces, ascii_pieces):
        if typed_piece.startswith("{"):
            if not (re.fullmatch(r"\{\[[^\[\]]+\]\}", typed_piece) and re.fullmatch(r"\{[^{}]+\}", ascii_piece)):
                faults.append("the point %r / %r is not in braces in both forms" % (typed_piece, ascii_piece))
            elif strict:
                faults.append("a point %r in the answer of a strict inequality" % typed_piece)
            continue
        t, a = TYPED_INTERVAL.fullmatch(typed_piece), ASCII_INTERVAL.fullmatch(ascii_piece)
        if not t or not a:
            faults.append("cannot read the interval %r / %r" % (typed_piece, ascii_piece))
            continue
        if (t.group(1), t.group(4)) != (a.group(1), a.group(4)):
            faults.append("the typed %r and the AsciiMath %r have other brackets" % (typed_piece, ascii_piece))
        for bracket, end in finite_ends(*t.groups(), "INFINITY") + finite_ends(*a.groups(), "oo"):
            if (bracket in "()") != strict:
                faults.append("the end %s of %r is %s" % (end, typed_piece, "open" if bracket in "()" else "closed"))
    return faults


seen_brackets = set()
for cls, arguments in BRACKET_CASES:
    questions, _, _ = generate(cls, "--seeds", "1,2,3,4,5,6", "--count", "6", "--fr", *arguments)
    expect(len(questions) == 36, "%s %s: %d questions" % (cls, arguments, len(questions)))
    for question in questions:
        strict = bool(STRICT.search(question["prompt"]["asciimath"]))
        for fault in bracket_faults(question["answer"], strict):
            failures.append("%s %s seed %d: %s (prompt %r)" % (cls, arguments, question["seed"], fault,
                                                               question["prompt"]["asciimath"]))
        seen_brackets.update(c for c in question["answer"]["asciimath"] if c in "[](){}")
expect(seen_brackets == set("[](){}"), "the sample shows only the brackets %s" % sorted(seen_brackets))

# --- set making ---------------------------------------------------------------------------

# (class, preset, asked, made, repeated): a preset with fewer different
# problems than asked ends at what it has and says so, as the program tells
# a teacher; one with enough makes them all and says nothing. A repeated
# row is made again, alone and after another seed's set, and must print the
# same (the slow rows are left out: each ends with 2000 refused builds).
SET_CASES = (
    ("MTrigEquationsGenerator", "easy", 30, 11, False),
    ("MParametricEquationsGenerator", "easy", 30, 20, False),
    ("MCombinationsZPCGenerator", "easy", 10, 3, True),
    ("MTrigEquationsGenerator", "medium", 30, 30, True),
    ("MParametricEquationsGenerator", "medium", 30, 30, True),
)
for cls, preset, asked, expected, repeated in SET_CASES:
    arguments = ("--count", str(asked), "--preset", preset, "--mc")
    questions, first, notes = generate(cls, "--seed", "3", *arguments)
    label = "%s %s %d" % (cls, preset, asked)
    expect(len(questions) == expected, "%s: %d questions, not %d" % (label, len(questions), expected))
    expect(len({json.dumps(q["prompt"]) for q in questions}) == len(questions), "%s: a prompt twice" % label)
    said = "only %d unique question(s) could be generated of the %d asked" % (expected, asked) in notes
    expect(said == (expected < asked), "%s: the note on standard error is %r" % (label, notes.strip()))
    if not repeated:
        continue
    _, again, _ = generate(cls, "--seed", "3", *arguments)
    expect(again == first, "%s: the same seed printed another set" % label)
    together, _, _ = generate(cls, "--seeds", "4,3", *arguments)
    alone, _, _ = generate(cls, "--seed", "4", *arguments)
    expect(together == alone + questions, "%s: --seeds 4,3 is not --seed 4 then --seed 3" % label)

# --- choices shown ------------------------------------------------------------------------

# (class, preset, format, shown, printed): the page shows `shown` of the
# `printed` choices; a free-response question shows none.
SHOWN_CASES = (
    ("MPolynomialInequalitiesGenerator", "easy", "--mc", 4, 5),
    ("MDividePolyZPCGenerator", "easy", "--mc", 2, 2),
    ("MRemainderTheoremZPCGenerator", "medium", "--mc", 3, 3),
    ("MPolynomialInequalitiesGenerator", "easy", "--fr", 0, 0),
)
for cls, preset, fmt, shown, printed in SHOWN_CASES:
    questions, _, _ = generate(cls, "--seeds", "1,2", "--count", "5", "--preset", preset, fmt)
    label = "%s %s %s" % (cls, preset, fmt)
    expect(len(questions) == 10, "%s: %d questions" % (label, len(questions)))
    for question in questions:
        expect(question.get("shown") == shown and len(question["choices"]) == printed,
               "%s seed %d: shown %r of %d choices, not %d of %d"
               % (label, question["seed"], question.get("shown"), len(question["choices"]), shown, printed))
        expect(question["correct"] < max(shown, 1), "%s: the correct choice %d is a spare" % (label, question["correct"]))

for failure in failures:
    print("FAIL " + failure)
print("%d failures" % len(failures))
sys.exit(1 if failures else 0)
