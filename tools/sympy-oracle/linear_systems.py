"""Checks the questions of the Cramer's rule and determinants types against
SymPy.

`PROBE generate CLASS ...` prints one question a line as JSON, for the three
presets of each type and for saved options that reach what no preset does,
both answer formats and every seed.

Cramer's rule: the prompt's two or three equations are parsed into the
coefficient matrix A and the constants b (the unknowns x, y, z, or a, b, c,
or r, s, t). When det(A) is not 0 the answer is the unique solution of
`linsolve`: the ordered pair or triple, which satisfies every equation, or
with "solve for x only" the equation x = value; with integer answers only,
every value is an integer within the size bound. When det(A) is 0 the answer
is a text: "No unique solution", or, when the two cases are told apart,
"Infinitely many solutions" exactly when A and [A | b] have the same rank,
else "No solution.". No equation of an x-only question gives x alone.

Determinants: the prompt is a 2 x 2 or 3 x 3 matrix of whole numbers within
the slider's bound, between bars (det(...)) with "Evaluate: " or in brackets
with "Find the determinant of: "; the answer is Matrix.det().

For both, every wrong choice differs from the answer and from every other
choice in value. Every disagreement fails the run.
"""

import re

import sympy as sp
from sympy.parsing.sympy_parser import (implicit_multiplication_application, parse_expr,
                                        standard_transformations)

from sequence_common import Mismatch, Setting, check_generated, generate_jobs

CRAMER = "MCramersRuleZPCGenerator"
DETERMINANTS = "MDeterminantsZPCGenerator"
BOUNDS = (3, 4, 5, 6, 7, 8, 10, 12, 14, 20)
DETERMINANT_BOUNDS = (3, 4, 5, 6, 7, 8, 10, 12, 20, 50)
TRIPLES = ("xyz", "abc", "rst")
NO_UNIQUE = "No unique solution"
NONE = "No solution."
INFINITE = "Infinitely many solutions"
TRANSFORMS = standard_transformations + (implicit_multiplication_application,)


def parse(text, letters):
    names = {letter: sp.Symbol(letter) for letter in letters}
    return parse_expr(text.replace("^", "**"), local_dict=names, transformations=TRANSFORMS)


def items(typed):
    """The bracketed items of one line of typed text."""
    typed = typed.strip()
    if not (typed.startswith("[") and typed.endswith("]")):
        raise Mismatch("not one item: %r" % typed)
    return typed[1:-1]


def system_of(prompt, count):
    lines = [line for line in prompt.split("\r\n") if line]
    if len(lines) != count:
        raise Mismatch("%d equations, not %d" % (len(lines), count))
    texts = [items(line) for line in lines]
    found = set(re.findall(r"[a-z]", " ".join(texts)))
    triple = next((t for t in TRIPLES if found and found <= set(t)), None)
    if triple is None:
        raise Mismatch("unknowns %s" % sorted(found))
    unknowns = [sp.Symbol(letter) for letter in triple[:count]]
    rows, constants = [], []
    for text in texts:
        left, right = text.split(" = ")
        lhs, rhs = parse(left, triple), parse(right, triple)
        if not rhs.is_Integer:
            raise Mismatch("constant %s" % rhs)
        poly = sp.Poly(lhs, *unknowns)
        if poly.total_degree() > 1 or poly.coeff_monomial(1) != 0:
            raise Mismatch("not linear: %r" % text)
        row = [poly.coeff_monomial(u) for u in unknowns]
        if not all(c.is_Integer for c in row):
            raise Mismatch("coefficients %s" % row)
        rows.append(row)
        constants.append(rhs)
    return sp.Matrix(rows), sp.Matrix(constants), unknowns, triple


def values_of(typed, triple):
    """A choice as ('text', t), ('x', value) or ('tuple', values)."""
    if not typed.startswith("["):
        return ("text", typed)
    text = items(typed)
    if text.startswith("(") and text.endswith(")"):
        return ("tuple", tuple(sp.nsimplify(parse(part, triple)) for part in text[1:-1].split(", ")))
    left, right = text.split(" = ")
    return ("x:" + left, sp.nsimplify(parse(right, triple)))


def check_distinct(question, answer, read):
    choices = [choice["typed"] for choice in question["choices"]]
    if not choices:
        return
    if choices[question["correct"]] != question["answer"]["typed"]:
        raise Mismatch("the correct choice is not the answer")
    seen = []
    for choice in choices:
        value = read(choice)
        if any(value == earlier for earlier in seen):
            raise Mismatch("the choice %r repeats another" % choice)
        seen.append(value)
    if sum(1 for value in seen if value == answer) != 1:
        raise Mismatch("the answer is not among the choices exactly once")


def check_cramer(question, context):
    count = 3 if context["three"] else 2
    A, b, unknowns, triple = system_of(question["prompt"]["typed"], count)
    if context["xyz"] and triple != "xyz":
        raise Mismatch("unknowns %s with x, y, z only" % triple)
    bound = BOUNDS[context["size"]]
    if any(abs(a) > bound for a in A):
        raise Mismatch("a coefficient beyond %d" % bound)
    expected_directions = ("Use Cramer's Rule to solve each system for x." if context["xonly"]
                           else "Use Cramer's Rule to solve each system.")
    if question["directions"] != expected_directions:
        raise Mismatch("directions %r" % question["directions"])
    if question["leadIn"] != ("Use Cramer's Rule to find x: " if context["xonly"] else ""):
        raise Mismatch("lead-in %r" % question["leadIn"])
    words = "Three" if count == 3 else "Two"
    if question["description"] != "Cramer's Rule for Systems with %s Equations" % words:
        raise Mismatch("description %r" % question["description"])
    if context["xonly"]:
        for row in A.tolist():
            if row[0] != 0 and all(c == 0 for c in row[1:]):
                raise Mismatch("an equation gives x alone")

    answer = values_of(question["answer"]["typed"], triple)
    if A.det() != 0:
        solutions = list(sp.linsolve((A, b), *unknowns))
        if len(solutions) != 1:
            raise Mismatch("linsolve gives %s" % solutions)
        solution = tuple(solutions[0])
        if A * sp.Matrix(solution) != b:
            raise Mismatch("the solution does not satisfy the system")
        if context["xonly"]:
            expected = ("x:" + triple[0], solution[0])
        else:
            expected = ("tuple", solution)
        if answer != expected:
            raise Mismatch("answer %r, expected %s" % (question["answer"]["typed"], expected))
        if context["integers"]:
            if not all(v.is_Integer and abs(v) <= bound for v in solution):
                raise Mismatch("solution %s with integer answers only" % (solution,))
    else:
        if not context["differentiate"]:
            expected = ("text", NO_UNIQUE)
        else:
            consistent = A.rank() == A.row_join(b).rank()
            expected = ("text", INFINITE if consistent else NONE)
        if answer != expected:
            raise Mismatch("answer %r for a singular system, expected %r" % (question["answer"]["typed"],
                                                                              expected[1]))
    check_distinct(question, answer, lambda typed: values_of(typed, triple))


def matrix_of(text):
    rows = re.findall(r"\[([^\[\]]*)\]", text)
    return sp.Matrix([[sp.Integer(int(v)) for v in row.split(", ")] for row in rows])


def check_determinant(question, context):
    typed = items(question["prompt"]["typed"])
    size = 3 if context["three"] else 2
    if context["directions"]:
        if typed.startswith("det("):
            raise Mismatch("bars with the determinant in the directions")
        lead, directions = "Find the determinant of: ", "Evaluate the determinant of each matrix."
    else:
        if not typed.startswith("det("):
            raise Mismatch("no bars with notation")
        typed = typed[4:-1]
        lead, directions = "Evaluate: ", "Evaluate each determinant."
    if question["leadIn"] != lead or question["directions"] != directions:
        raise Mismatch("texts %r %r" % (question["leadIn"], question["directions"]))
    if question["description"] != "Determinants of %d×%d Matrices" % (size, size):
        raise Mismatch("description %r" % question["description"])
    M = matrix_of(typed)
    if M.shape != (size, size):
        raise Mismatch("shape %s" % (M.shape,))
    bound = DETERMINANT_BOUNDS[context["size"]]
    if any(abs(v) > bound for v in M):
        raise Mismatch("an entry beyond %d" % bound)
    answer = sp.Integer(int(items(question["answer"]["typed"])))
    if answer != M.det():
        raise Mismatch("answer %s, det %s" % (answer, M.det()))
    check_distinct(question, answer, lambda choice: sp.Integer(int(items(choice))))


def stack_matrix(typed, count):
    A, b, _, _ = system_of(typed, count)
    return A.row_join(b)


def check_row_operations(question, context):
    count = 3 if context["three"] else 2
    kind = context["problem"]
    directions, description = ROW_TEXTS[kind]
    if question["directions"] != directions or question["description"] != description:
        raise Mismatch("texts %r %r" % (question["directions"], question["description"]))
    bound = BOUNDS[context["size"]]
    if kind == 1:
        augmented = matrix_of(items(question["prompt"]["typed"]))
    else:
        augmented = stack_matrix(question["prompt"]["typed"], count)
        A, b, unknowns, triple = system_of(question["prompt"]["typed"], count)
        if triple != "xyz":
            raise Mismatch("unknowns %s" % triple)
    if augmented.shape != (count, count + 1):
        raise Mismatch("augmented shape %s" % (augmented.shape,))
    A, b = augmented[:, :count], augmented[:, count]
    if any(abs(a) > bound for a in A):
        raise Mismatch("a coefficient beyond %d" % bound)
    singular = A.det() == 0
    if singular and not context["singular"]:
        raise Mismatch("a singular system without singular systems asked for")
    unknowns = [sp.Symbol(c) for c in "xyz"[:count]]

    if kind == 0:
        read = lambda typed: matrix_of(items(typed))
        answer = read(question["answer"]["typed"])
        if answer != augmented:
            raise Mismatch("augmented matrix %s for %s" % (answer, augmented))
    elif kind == 1:
        read = lambda typed: stack_matrix(typed, count)
        answer = read(question["answer"]["typed"])
        if answer != augmented:
            raise Mismatch("system %s for the matrix %s" % (answer, augmented))
    elif kind == 2:
        read = lambda typed: matrix_of(items(typed))
        answer = read(question["answer"]["typed"])
        if answer != augmented.rref()[0]:
            raise Mismatch("reduced form %s, rref %s" % (answer, augmented.rref()[0]))
    else:
        read = lambda typed: values_of(typed, "xyz")
        answer = read(question["answer"]["typed"])
        if not singular:
            solution = tuple(list(sp.linsolve((A, b), *unknowns))[0])
            if answer != ("tuple", solution):
                raise Mismatch("answer %r, solution %s" % (question["answer"]["typed"], solution))
        elif A.rank() != augmented.rank():
            if answer != ("text", NONE):
                raise Mismatch("answer %r for an inconsistent system" % question["answer"]["typed"])
        else:
            if answer[0] != "tuple":
                raise Mismatch("answer %r for a consistent singular system" % question["answer"]["typed"])
            values = sp.Matrix(answer[1])
            parameter = unknowns[-1]
            if values[-1] != parameter:
                raise Mismatch("the last component of %s is not the parameter" % (answer[1],))
            if sp.simplify(A * values - b) != sp.zeros(count, 1):
                raise Mismatch("%s does not satisfy the system for every %s" % (answer[1], parameter))
    check_distinct(question, answer, read)


def check_question(question, context):
    if context["kind"] == "cramer":
        check_cramer(question, context)
    elif context["kind"] == "rows":
        check_row_operations(question, context)
    else:
        check_determinant(question, context)


def cramer_context(options):
    v = [int(x) for x in options.split(",")]
    return {"kind": "cramer", "size": v[1], "three": v[3] == 1, "integers": v[4] == 1, "differentiate": v[5] == 1,
            "xyz": v[6] == 1 or v[7] == 1, "xonly": v[7] == 1}


ROW_TEXTS = {
    0: ("Write the augmented matrix for each system of linear equations.", "Writing Augmented Matrices"),
    1: ("Write the system of linear equations for each augmented matrix.",
        "Writing Systems of Equations from Augmented Matrices"),
    2: ("Find the reduced row-echelon form for each system of linear equations.", "Reduced Row-Echelon Form"),
    3: ("Solve each system of linear equations using Gaussian or Gauss-Jordan elimination.",
        "Gaussian or Gauss-Jordan Elimination"),
}


def rows_context(options):
    v = [int(x) for x in options.split(",")]
    return {"kind": "rows", "size": v[1], "three": v[3] == 1, "singular": v[4] == 1, "problem": v[5]}


def determinant_context(options):
    v = [int(x) for x in options.split(",")]
    return {"kind": "det", "size": v[1], "three": v[2] == 1, "directions": v[3] == 1}


# Saved options of the presets (the set's defaults for what a preset keeps).
CRAMER_PRESETS = {"easy": "0,2,0,0,0,0,1,0", "medium": "0,3,1,1,0,0,1,0", "hard": "0,3,2,1,0,1,0,0"}
CRAMER_RUNS = {
    "x only three": "0,3,1,1,0,0,1,1",
    "x only two": "0,0,2,0,0,1,0,1",
    "integers differentiate two": "0,9,2,0,1,1,0,0",
    "many large three": "0,9,0,1,0,1,0,0",
}
ROWS = "MMultiVarSystemsRowOperationsGenerator"
ROW_PRESETS = {"easy": "0,2,1,0,0,0", "medium": "0,2,1,1,0,2", "hard": "0,2,1,1,1,3"}
ROW_RUNS = {
    "system of matrix three": "0,4,0,1,0,1",
    "reduced singular three": "0,3,0,1,1,2",
    "solve singular two": "0,2,1,0,1,3",
    "solve singular three large": "0,9,0,1,1,3",
    "augmented three": "0,9,0,1,0,0",
}
# The variants open with their own kind and the base's other defaults.
VARIANTS = {"MMatrixSystemsOfEquationsZPCGenerator": "0,2,1,0,0,3", "MReducedRowEchelonFormGenerator": "0,2,1,0,0,2"}
DETERMINANT_PRESETS = {"easy": "0,1,0,0", "medium": "0,5,0,0", "hard": "0,4,1,0"}
DETERMINANT_RUNS = {"brackets largest": "0,9,0,1", "brackets three small": "0,0,1,1"}

SETTINGS = (
    [Setting(CRAMER, ("--preset", p), p, cramer_context(o)) for p, o in CRAMER_PRESETS.items()]
    + [Setting(CRAMER, ("--options", o), run, cramer_context(o), 4) for run, o in CRAMER_RUNS.items()]
    + [Setting(ROWS, ("--preset", p), p, rows_context(o)) for p, o in ROW_PRESETS.items()]
    + [Setting(ROWS, ("--options", o), run, rows_context(o), 4) for run, o in ROW_RUNS.items()]
    + [Setting(cls, ("--preset", p), p, rows_context(ROW_PRESETS[p])) for cls in VARIANTS for p in ROW_PRESETS]
    + [Setting(cls, (), "own options", rows_context(o)) for cls, o in VARIANTS.items()]
    + [Setting(DETERMINANTS, ("--preset", p), p, determinant_context(o)) for p, o in DETERMINANT_PRESETS.items()]
    + [Setting(DETERMINANTS, ("--options", o), run, determinant_context(o), 4)
       for run, o in DETERMINANT_RUNS.items()]
)
COUNT = 10
# Chosen by `run_all.py PROBE --choose-seeds 30 linear_systems`.
CI_SEEDS = {
    'MCramersRuleZPCGenerator easy --fr': (1,),
    'MCramersRuleZPCGenerator easy --mc': (1,),
    'MCramersRuleZPCGenerator hard --fr': (2,),
    'MCramersRuleZPCGenerator hard --mc': (2,),
    'MCramersRuleZPCGenerator integers differentiate two --fr': (1,),
    'MCramersRuleZPCGenerator integers differentiate two --mc': (1,),
    'MCramersRuleZPCGenerator many large three --fr': (1,),
    'MCramersRuleZPCGenerator many large three --mc': (1,),
    'MCramersRuleZPCGenerator medium --fr': (6,),
    'MCramersRuleZPCGenerator medium --mc': (6,),
    'MCramersRuleZPCGenerator x only three --fr': (4,),
    'MCramersRuleZPCGenerator x only three --mc': (4,),
    'MCramersRuleZPCGenerator x only two --fr': (1,),
    'MCramersRuleZPCGenerator x only two --mc': (1,),
    'MDeterminantsZPCGenerator brackets largest --fr': (1,),
    'MDeterminantsZPCGenerator brackets largest --mc': (1,),
    'MDeterminantsZPCGenerator brackets three small --fr': (1,),
    'MDeterminantsZPCGenerator brackets three small --mc': (1,),
    'MDeterminantsZPCGenerator easy --fr': (1,),
    'MDeterminantsZPCGenerator easy --mc': (1,),
    'MDeterminantsZPCGenerator hard --fr': (1,),
    'MDeterminantsZPCGenerator hard --mc': (1,),
    'MDeterminantsZPCGenerator medium --fr': (1,),
    'MDeterminantsZPCGenerator medium --mc': (1,),
    'MMatrixSystemsOfEquationsZPCGenerator easy --fr': (1,),
    'MMatrixSystemsOfEquationsZPCGenerator easy --mc': (1,),
    'MMatrixSystemsOfEquationsZPCGenerator hard --fr': (15,),
    'MMatrixSystemsOfEquationsZPCGenerator hard --mc': (15,),
    'MMatrixSystemsOfEquationsZPCGenerator medium --fr': (1,),
    'MMatrixSystemsOfEquationsZPCGenerator medium --mc': (1,),
    'MMatrixSystemsOfEquationsZPCGenerator own options --fr': (1,),
    'MMatrixSystemsOfEquationsZPCGenerator own options --mc': (1,),
    'MMultiVarSystemsRowOperationsGenerator augmented three --fr': (1,),
    'MMultiVarSystemsRowOperationsGenerator augmented three --mc': (1,),
    'MMultiVarSystemsRowOperationsGenerator easy --fr': (1,),
    'MMultiVarSystemsRowOperationsGenerator easy --mc': (1,),
    'MMultiVarSystemsRowOperationsGenerator hard --fr': (15,),
    'MMultiVarSystemsRowOperationsGenerator hard --mc': (15,),
    'MMultiVarSystemsRowOperationsGenerator medium --fr': (1,),
    'MMultiVarSystemsRowOperationsGenerator medium --mc': (1,),
    'MMultiVarSystemsRowOperationsGenerator reduced singular three --fr': (1,),
    'MMultiVarSystemsRowOperationsGenerator reduced singular three --mc': (1,),
    'MMultiVarSystemsRowOperationsGenerator solve singular three large --fr': (6,),
    'MMultiVarSystemsRowOperationsGenerator solve singular three large --mc': (6,),
    'MMultiVarSystemsRowOperationsGenerator solve singular two --fr': (2,),
    'MMultiVarSystemsRowOperationsGenerator solve singular two --mc': (2,),
    'MMultiVarSystemsRowOperationsGenerator system of matrix three --fr': (1,),
    'MMultiVarSystemsRowOperationsGenerator system of matrix three --mc': (1,),
    'MReducedRowEchelonFormGenerator easy --fr': (1,),
    'MReducedRowEchelonFormGenerator easy --mc': (1,),
    'MReducedRowEchelonFormGenerator hard --fr': (15,),
    'MReducedRowEchelonFormGenerator hard --mc': (15,),
    'MReducedRowEchelonFormGenerator medium --fr': (1,),
    'MReducedRowEchelonFormGenerator medium --mc': (1,),
    'MReducedRowEchelonFormGenerator own options --fr': (1,),
    'MReducedRowEchelonFormGenerator own options --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError, SyntaxError, sp.SympifyError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
