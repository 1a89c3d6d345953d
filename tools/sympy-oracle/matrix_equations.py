"""Checks the questions of the matrix-equations type against SymPy.

`PROBE generate MMatrixEquationsZPCGenerator ...` prints one question a line
as JSON, for the three presets and for saved options that reach what no
preset does, both answer formats and every seed.

The prompt is one equation in an unknown matrix named by one of the letters
A, B, C, X, Y, Z: one side holds the letter once, the other is one matrix B
of whole numbers. The check reads both the typed text and the AsciiMath of
the prompt (matrices, whole numbers, +, -, products written with * or side
by side, brackets), makes the unknown a matrix of symbols of the one size for
which the side can be worked out and has B's size, and solves the linear
system that the equation is. The answer is "No unique solution" exactly when
that system has no unique solution, and then it has some (B was made from a
solution); otherwise the answer is a matrix of whole numbers that, put for
the unknown, makes both sides equal. The shape of the unknown side follows
the options: one step (X + C, C + X, X - C, C - X, kX or AX), two steps (kX
or AX with a matrix added or subtracted), products exactly as often as
"never", "sometimes" or "always" allows, and the matrix A of a product has
no unique solution exactly when det(A) = 0, otherwise |det(A)| <= 10. Every
matrix shown keeps the entry bound of the size level, B holds no number
beyond 40 (one step) or 50 (two steps), and the unknown has as many entries
as the size level allows. Texts follow the options. Every wrong choice
differs from the answer and from every other choice. Every disagreement
fails the run.
"""

import re

import sympy as sp

from sequence_common import Mismatch, Setting, check_generated, fitted_description, generate_jobs

CLASS = "MMatrixEquationsZPCGenerator"
NO_UNIQUE = "No unique solution"
LETTERS = "ABCXYZ"
# By size level: the bound of the entries and the least and greatest number
# of entries of the unknown.
BOUNDS = [12, 11, 9, 8, 6]
ENTRY_COUNTS = [(2, 3), (2, 4), (2, 6), (3, 9), (5, 12)]
VALUE_BOUNDS = {False: 40, True: 50}
TEXTS = {
    False: ("Solve: ", "Solve each equation."),
    True: ("Solve if a unique solution exists: ", "Solve each equation or state if there is no unique solution."),
}
DESCRIPTIONS = {False: "Solving One-Step Matrix Equations", True: "Solving Two-Step Matrix Equations"}
INVERSE_SUFFIX = " Requiring Inverse Matrices"

TYPED_MATRIX = re.compile(r"\[\[[^\[\]]*\](?:, \[[^\[\]]*\])*\]")
ASCII_MATRIX = re.compile(r"\[\[[^\[\]]*\](?:,\[[^\[\]]*\])*\]")
TOKEN = re.compile(r"\s*(M\d+|[A-Z]|\d+|[-+*()])")


def matrix_of(text):
    rows = re.findall(r"\[([^\[\]]*)\]", text[1:-1])
    values = [[sp.Integer(int(v)) for v in row.split(",")] for row in rows]
    if not values or len({len(row) for row in values}) != 1:
        raise Mismatch("ragged matrix %r" % text)
    return sp.Matrix(values)


def tokens_of(text, pattern, matrices):
    """The tokens of one side, every matrix named M<i> after its place in
    `matrices`, with * put between factors written side by side."""

    def name(match):
        matrices.append(matrix_of(match.group(0)))
        return " M%d " % (len(matrices) - 1)

    text = pattern.sub(name, text)
    tokens = []
    position = 0
    text = text.rstrip()
    while position < len(text):
        match = TOKEN.match(text, position)
        if not match:
            raise Mismatch("cannot read %r at %d" % (text, position))
        tokens.append(match.group(1))
        position = match.end()
    out = []
    for token in tokens:
        if out and (out[-1][0].isalnum() or out[-1] == ")") and (token[0].isalnum() or token == "("):
            out.append("*")
        out.append(token)
    return out


def evaluate(tokens, values):
    """The value of a side read by a small parser: sums of products of
    signed factors."""
    position = 0

    def peek():
        return tokens[position] if position < len(tokens) else None

    def take(expected=None):
        nonlocal position
        token = peek()
        if token is None or (expected and token != expected):
            raise Mismatch("expected %r in %r" % (expected, " ".join(tokens)))
        position += 1
        return token

    def factor():
        token = take()
        if token == "-":
            return -factor()
        if token == "(":
            value = total()
            take(")")
            return value
        if token.isdigit():
            return sp.Integer(int(token))
        if token in values:
            return values[token]
        raise Mismatch("unexpected %r in %r" % (token, " ".join(tokens)))

    def product():
        value = factor()
        while peek() == "*":
            take()
            value = value * factor()
        return value

    def total():
        value = product()
        while peek() in ("+", "-"):
            sign = take()
            value = value + product() if sign == "+" else value - product()
        return value

    value = total()
    if position != len(tokens):
        raise Mismatch("left over in %r" % " ".join(tokens))
    return value


def sides_of(text, pattern):
    """(tokens of the left, tokens of the right, the matrices named)."""
    left, equals, right = text.partition("=")
    if not equals or "=" in right:
        raise Mismatch("not one equation: %r" % text)
    matrices = []
    return tokens_of(left, pattern, matrices), tokens_of(right, pattern, matrices), matrices


def shape_form(tokens, letter):
    """The form of the unknown side, each matrix as M and each number as k:
    'X + M', '-1 * (k * X)' and so on."""
    words = []
    for token in tokens:
        if token == letter:
            words.append("X")
        elif token.startswith("M"):
            words.append("M")
        elif token.isdigit():
            words.append("k")
        else:
            words.append(token)
    return "".join(words)


# The forms of the unknown side by step kinds (M a matrix, k a whole
# number, X the unknown), read with the products made explicit.
ONE_STEP_FORMS = {
    "X+M": "add", "M+X": "add", "X+(-k*M)": "add", "M+(-k*X)": "add",
    "k*X": "scalar", "-k*X": "scalar",
    "M*X": "product",
}
SECOND_STEP_FORMS = [
    "%s+M", "M+%s", "%s+(-k*M)", "M+(-k*%s)",
]
TWO_STEP_FORMS = {}
for inner, kind in (("(k*X)", "scalar"), ("(-k*X)", "scalar"), ("(M*X)", "product")):
    for outer in SECOND_STEP_FORMS:
        TWO_STEP_FORMS[outer % inner] = kind
# C - AX is written with -1 among the factors of AX.
del TWO_STEP_FORMS["M+(-k*(M*X))"]
TWO_STEP_FORMS["M+(-k*M*X)"] = "product"


def choice_value(typed, shape):
    if typed == NO_UNIQUE:
        return ("text", typed)
    if not (typed.startswith("[[") and typed.endswith("]]")):
        raise Mismatch("choice %r" % typed)
    value = matrix_of(typed[1:-1])
    if value.shape != shape:
        raise Mismatch("choice %r of shape %s, the unknown is %s" % (typed, value.shape, shape))
    return ("matrix", value)


def read_equation(text, pattern, letters):
    left, right, matrices = sides_of(text, pattern)
    named = [side for side in (left, right) if any(t in letters for t in side)]
    if len(named) != 1:
        raise Mismatch("the unknown is on %d sides of %r" % (len(named), text))
    unknown_side = named[0]
    value_side = right if unknown_side is left else left
    return unknown_side, value_side, matrices, unknown_side is left


def check_question(question, context):
    size, inverse, two_step, no_solution = context["size"], context["inverse"], context["two"], context["none"]
    lead, directions = TEXTS[no_solution]
    description = DESCRIPTIONS[two_step] + (INVERSE_SUFFIX if inverse == 2 else "")
    if (question["leadIn"], question["directions"], question["description"]) != (
            lead, directions, fitted_description(description)):
        raise Mismatch("texts %r %r %r" % (question["leadIn"], question["directions"], question["description"]))
    typed = question["prompt"]["typed"]
    if not (typed.startswith("[") and typed.endswith("]")):
        raise Mismatch("not one item: %r" % typed)
    unknown_side, value_side, matrices, on_left = read_equation(typed[1:-1], TYPED_MATRIX, LETTERS)
    letters = [t for t in unknown_side if t in LETTERS]
    if len(letters) != 1:
        raise Mismatch("the unknown side %r holds %d letters" % (" ".join(unknown_side), len(letters)))
    letter = letters[0]
    if len(value_side) != 1 or not value_side[0].startswith("M"):
        raise Mismatch("the other side is not one matrix: %r" % " ".join(value_side))
    B = matrices[int(value_side[0][1:])]
    bound = BOUNDS[size]
    if max(abs(v) for v in B) > VALUE_BOUNDS[two_step]:
        raise Mismatch("B holds %s" % max(abs(v) for v in B))
    shown = [m for i, m in enumerate(matrices) if "M%d" % i not in value_side]
    for m in shown:
        if any(abs(v) > bound for v in m):
            raise Mismatch("an entry of %s beyond %d" % (m.tolist(), bound))

    form = shape_form(unknown_side, letter)
    kind = (TWO_STEP_FORMS if two_step else ONE_STEP_FORMS).get(form)
    if kind is None:
        raise Mismatch("the unknown side has the form %r" % form)
    if inverse == 0 and kind == "product":
        raise Mismatch("a product with inverses never required")
    if inverse == 2 and kind != "product":
        raise Mismatch("no product with inverses always required")
    numbers = [int(t) for t in unknown_side if t.isdigit()]
    if kind == "scalar":
        k = [n for n in numbers if n != 1]
        if len(k) != 1 or not 2 <= k[0] <= 5:
            raise Mismatch("scalar %r" % numbers)
    elif any(n != 1 for n in numbers):
        raise Mismatch("numbers %r in %s" % (numbers, form))

    # The unknown's size: the one for which the side can be worked out and
    # has the size of B.
    sizes = []
    for rows in range(1, 5):
        for columns in range(1, 5):
            X = sp.Matrix(rows, columns, lambda r, c: sp.Symbol("x_%d_%d" % (r, c)))
            values = {"M%d" % i: m for i, m in enumerate(matrices)}
            values[letter] = X
            try:
                side = evaluate(unknown_side, values)
            except (sp.ShapeError, ValueError, TypeError):
                continue
            if isinstance(side, sp.MatrixBase) and side.shape == B.shape:
                sizes.append((X, side))
    if len(sizes) != 1:
        raise Mismatch("%d sizes of the unknown fit" % len(sizes))
    X, side = sizes[0]
    lo, hi = ENTRY_COUNTS[size]
    if not lo <= len(X) <= hi:
        raise Mismatch("the unknown has %d entries" % len(X))
    if kind == "product" and X.shape[0] not in ((2,) if size <= 2 else (2, 3) if size == 3 else (3,)):
        raise Mismatch("a product unknown of %d rows at size %d" % (X.shape[0], size))

    # The AsciiMath of the prompt says the same.
    a_unknown, a_value, a_matrices, a_left = read_equation(question["prompt"]["asciimath"], ASCII_MATRIX, LETTERS)
    a_values = {"M%d" % i: m for i, m in enumerate(a_matrices)}
    a_values[letter] = X
    if a_left != on_left or evaluate(a_value, a_values) != B or (evaluate(a_unknown, a_values) - side).expand() != \
            sp.zeros(*B.shape):
        raise Mismatch("the AsciiMath %r differs from the typed text" % question["prompt"]["asciimath"])

    symbols = list(X)
    equations = list(side - B)
    J, _ = sp.linear_eq_to_matrix(equations, symbols)
    unique = J.rank() == len(symbols)
    solutions = sp.linsolve(equations, symbols)
    if solutions == sp.EmptySet:
        raise Mismatch("the equation has no solution at all")
    if kind == "product":
        A = [matrices[int(unknown_side[i - 2][1:])] for i, t in enumerate(unknown_side)
             if t == letter and i >= 2 and unknown_side[i - 1] == "*" and unknown_side[i - 2].startswith("M")]
        if len(A) != 1:
            raise Mismatch("no one matrix multiplies the unknown")
        det = A[0].det()
        if (det == 0) == unique:
            raise Mismatch("det(A) = %s, unique %s" % (det, unique))
        if det != 0 and abs(det) > 10:
            raise Mismatch("det(A) = %s" % det)
    elif not unique:
        raise Mismatch("an equation without a product has no unique solution")
    if not unique and not no_solution:
        raise Mismatch("no unique solution without the option")

    answer_typed = question["answer"]["typed"]
    answer = choice_value(answer_typed, X.shape)
    if not unique:
        if answer != ("text", NO_UNIQUE):
            raise Mismatch("answer %r, no unique solution" % answer_typed)
    else:
        if answer[0] != "matrix":
            raise Mismatch("answer %r for a unique solution" % answer_typed)
        solution = answer[1]
        if any(abs(v) > bound for v in solution):
            raise Mismatch("the answer has an entry beyond %d" % bound)
        values = {"M%d" % i: m for i, m in enumerate(matrices)}
        values[letter] = solution
        if evaluate(unknown_side, values) != B:
            raise Mismatch("the answer %r does not make both sides equal" % answer_typed)
        if solutions != sp.FiniteSet(tuple(solution)):
            raise Mismatch("the answer %r is not SymPy's %s" % (answer_typed, solutions))

    choices = [choice["typed"] for choice in question["choices"]]
    if not choices:
        return
    if len(choices) != 5:
        raise Mismatch("%d choices" % len(choices))
    if choices[question["correct"]] != answer_typed:
        raise Mismatch("the correct choice is not the answer")
    seen = []
    for choice in choices:
        value = choice_value(choice, X.shape)
        if value[0] == "text" and not no_solution:
            raise Mismatch("the choice %r without the option" % choice)
        if value in seen:
            raise Mismatch("the choice %r repeats another" % choice)
        seen.append(value)
    if seen.count(answer) != 1:
        raise Mismatch("the answer is not among the choices exactly once")


def context_of(options):
    v = [int(x) for x in options.split(",")]
    return {"size": v[1], "inverse": v[2], "two": v[3] == 1, "none": v[4] == 1 and v[2] != 0}


# Saved options of the presets.
PRESETS = {"easy": "0,0,0,0,0", "medium": "0,1,2,0,1", "hard": "0,2,1,1,1"}
RUNS = {
    "largest two-step always": "0,4,2,1,1",
    "size three sometimes": "0,3,1,0,1",
    "largest one-step never": "0,4,0,0,0",
    "smallest two-step never": "0,0,0,1,0",
    "sometimes without singular": "0,2,1,0,0",
    "size three two-step always unique": "0,3,2,1,0",
    "smallest always": "0,0,2,0,1",
}
SETTINGS = (
    [Setting(CLASS, ("--preset", p), p, context_of(o)) for p, o in PRESETS.items()]
    + [Setting(CLASS, ("--options", o), run, context_of(o), 4) for run, o in RUNS.items()]
)
COUNT = 10
# Chosen by `run_all.py PROBE --choose-seeds 30 matrix_equations`.
CI_SEEDS = {
    'MMatrixEquationsZPCGenerator easy --fr': (1,),
    'MMatrixEquationsZPCGenerator easy --mc': (1,),
    'MMatrixEquationsZPCGenerator hard --fr': (1,),
    'MMatrixEquationsZPCGenerator hard --mc': (1,),
    'MMatrixEquationsZPCGenerator largest one-step never --fr': (1,),
    'MMatrixEquationsZPCGenerator largest one-step never --mc': (1,),
    'MMatrixEquationsZPCGenerator largest two-step always --fr': (1,),
    'MMatrixEquationsZPCGenerator largest two-step always --mc': (1,),
    'MMatrixEquationsZPCGenerator medium --fr': (1,),
    'MMatrixEquationsZPCGenerator medium --mc': (1,),
    'MMatrixEquationsZPCGenerator size three sometimes --fr': (3,),
    'MMatrixEquationsZPCGenerator size three sometimes --mc': (3,),
    'MMatrixEquationsZPCGenerator size three two-step always unique --fr': (1,),
    'MMatrixEquationsZPCGenerator size three two-step always unique --mc': (1,),
    'MMatrixEquationsZPCGenerator smallest always --fr': (1,),
    'MMatrixEquationsZPCGenerator smallest always --mc': (1,),
    'MMatrixEquationsZPCGenerator smallest two-step never --fr': (1,),
    'MMatrixEquationsZPCGenerator smallest two-step never --mc': (1,),
    'MMatrixEquationsZPCGenerator sometimes without singular --fr': (5,),
    'MMatrixEquationsZPCGenerator sometimes without singular --mc': (5,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError, SyntaxError, sp.SympifyError, sp.ShapeError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
