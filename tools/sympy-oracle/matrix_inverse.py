"""Checks the questions of the matrix-inverse type against SymPy.

`PROBE generate MMatrixInverseZPCGenerator ...` prints one question a line as
JSON, for the three presets and for saved options that reach what no preset
does, both answer formats and every seed.

The prompt is a 2 x 2 matrix of whole numbers from -12 to 12 or a 3 x 3 one
from -7 to 7. A question that asks whether an inverse exists answers "Yes"
exactly when det(A) is not 0, else "No", and offers those two choices. A
question that asks for the inverse answers "No inverse exists" exactly when
det(A) is 0; otherwise the answer times A is the identity, and a factored
answer k * N has whole-number entries in N and k * N equal to A.inv(). With
small determinants, every invertible A has |det(A)| <= 10. The texts follow
the question kind and the size. Every wrong choice differs from the answer
and from every other choice in value. Every disagreement fails the run.
"""

import re

import sympy as sp

from sequence_common import Mismatch, Setting, check_generated, generate_jobs

CLASS = "MMatrixInverseZPCGenerator"
NO_INVERSE = "No inverse exists"
BOUNDS = {2: 12, 3: 7}
TEXTS = {
    False: ("Does this matrix have an inverse: ", "For each matrix state if an inverse exists.",
            "Determining if Matrix Inverses Exist"),
    True: ("Find the inverse: ", "Find the inverse of each matrix.", "Finding Matrix Inverses"),
}
SPACE = "\u00d7"


def items(typed):
    """The one bracketed item of a line of typed text."""
    typed = typed.strip()
    if not (typed.startswith("[") and typed.endswith("]")):
        raise Mismatch("not one item: %r" % typed)
    return typed[1:-1]


def matrix_of(text):
    if not (text.startswith("[[") and text.endswith("]]")):
        raise Mismatch("not a matrix: %r" % text)
    rows = re.findall(r"\[([^\[\]]*)\]", text)
    values = [[sp.Rational(sp.sympify(v)) for v in row.split(", ")] for row in rows]
    if len({len(row) for row in values}) != 1:
        raise Mismatch("ragged matrix %r" % text)
    return sp.Matrix(values)


def inverse_of(typed, factored, size):
    """A choice as ('text', t) or ('matrix', the inverse it states)."""
    if not typed.startswith("["):
        return ("text", typed)
    text = items(typed)
    if factored:
        factor, star, rest = text.partition(" * [[")
        if not star:
            raise Mismatch("not factored: %r" % typed)
        k = sp.Rational(sp.sympify(factor.replace(" ", "")))
        N = matrix_of("[[" + rest)
        if not all(v.is_Integer for v in N):
            raise Mismatch("the factored matrix of %r has entries that are not whole" % typed)
        M = k * N
    else:
        if " * " in text:
            raise Mismatch("factored without the option: %r" % typed)
        M = matrix_of(text)
    if M.shape != (size, size):
        raise Mismatch("shape %s of %r" % (M.shape, typed))
    return ("matrix", M)


def check_question(question, context):
    find, size, factored, small = context["find"], context["size"], context["factored"], context["small"]
    lead, directions, description = TEXTS[find]
    description += " for %d%s%d Matrices" % (size, SPACE, size)
    if (question["leadIn"], question["directions"], question["description"]) != (lead, directions, description):
        raise Mismatch("texts %r %r %r" % (question["leadIn"], question["directions"], question["description"]))
    A = matrix_of(items(question["prompt"]["typed"]))
    if A.shape != (size, size):
        raise Mismatch("shape %s" % (A.shape,))
    if not all(v.is_Integer and abs(v) <= BOUNDS[size] for v in A):
        raise Mismatch("an entry beyond %d or not whole" % BOUNDS[size])
    det = A.det()
    if small and det != 0 and abs(det) > 10:
        raise Mismatch("determinant %s with small determinants" % det)
    typed = question["answer"]["typed"]
    choices = [choice["typed"] for choice in question["choices"]]

    if not find:
        expected = "Yes" if det != 0 else "No"
        if typed != expected:
            raise Mismatch("answer %r, det %s" % (typed, det))
        if choices and sorted(choices) != ["No", "Yes"]:
            raise Mismatch("choices %r" % choices)
        if choices and choices[question["correct"]] != typed:
            raise Mismatch("the correct choice is not the answer")
        return

    read = lambda text: inverse_of(text, factored, size)
    answer = read(typed)
    if det == 0:
        if answer != ("text", NO_INVERSE):
            raise Mismatch("answer %r for a singular matrix" % typed)
    else:
        if answer[0] != "matrix":
            raise Mismatch("answer %r for det %s" % (typed, det))
        if answer[1] * A != sp.eye(size) or A * answer[1] != sp.eye(size):
            raise Mismatch("answer %r times the matrix is not the identity" % typed)
        if answer[1] != A.inv():
            raise Mismatch("answer %r is not A.inv()" % typed)
    if not choices:
        return
    if len(choices) != 5:
        raise Mismatch("%d choices" % len(choices))
    if choices[question["correct"]] != typed:
        raise Mismatch("the correct choice is not the answer")
    seen = []
    for choice in choices:
        value = read(choice)
        if value[0] == "text" and value[1] != NO_INVERSE:
            raise Mismatch("choice %r" % choice)
        if value in seen:
            raise Mismatch("the choice %r repeats another" % choice)
        seen.append(value)
    if seen.count(answer) != 1:
        raise Mismatch("the answer is not among the choices exactly once")


def context_of(options):
    v = [int(x) for x in options.split(",")]
    return {"size": 3 if v[1] else 2, "find": v[2] == 1, "factored": v[3] == 1, "small": v[4] == 1}


# Saved options of the presets (the set's defaults for what a preset keeps).
PRESETS = {"easy": "0,0,0,1,0", "medium": "0,0,1,1,0", "hard": "0,1,1,0,1"}
RUNS = {
    "three factored": "0,1,1,1,0",
    "two plain small": "0,0,1,0,1",
    "two factored small": "0,0,1,1,1",
    "three plain": "0,1,1,0,0",
    "determine three small": "0,1,0,0,1",
}
SETTINGS = (
    [Setting(CLASS, ("--preset", p), p, context_of(o)) for p, o in PRESETS.items()]
    + [Setting(CLASS, ("--options", o), run, context_of(o), 4) for run, o in RUNS.items()]
)
COUNT = 10
# Chosen by `run_all.py PROBE --choose-seeds 30 matrix_inverse`.
CI_SEEDS = {
    'MMatrixInverseZPCGenerator determine three small --fr': (1,),
    'MMatrixInverseZPCGenerator determine three small --mc': (1,),
    'MMatrixInverseZPCGenerator easy --fr': (1,),
    'MMatrixInverseZPCGenerator easy --mc': (1,),
    'MMatrixInverseZPCGenerator hard --fr': (1,),
    'MMatrixInverseZPCGenerator hard --mc': (1,),
    'MMatrixInverseZPCGenerator medium --fr': (1,),
    'MMatrixInverseZPCGenerator medium --mc': (1,),
    'MMatrixInverseZPCGenerator three factored --fr': (1,),
    'MMatrixInverseZPCGenerator three factored --mc': (1,),
    'MMatrixInverseZPCGenerator three plain --fr': (1,),
    'MMatrixInverseZPCGenerator three plain --mc': (1,),
    'MMatrixInverseZPCGenerator two factored small --fr': (1,),
    'MMatrixInverseZPCGenerator two factored small --mc': (1,),
    'MMatrixInverseZPCGenerator two plain small --fr': (1,),
    'MMatrixInverseZPCGenerator two plain small --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError, SyntaxError, sp.SympifyError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
