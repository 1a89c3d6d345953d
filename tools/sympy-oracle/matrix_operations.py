"""Checks the questions of the matrix-operations type against SymPy.

`PROBE generate MMatrixOperationsZPCGenerator ...` prints one question a line
as JSON, for the three presets and for saved options that reach what no
preset does, both answer formats and every seed.

The prompt is an expression of one or two operations on matrices: sums,
differences, scalar multiples and products, the entries whole numbers or
terms and short sums in letters. Read with SymPy matrices, it either has a
value, which the answer states entry for entry, or its sizes do not fit
(SymPy refuses it), and the answer is exactly then "Undefined". A defined
answer has as many entries as the size level allows, and no number of it or
of the prompt (coefficient or exponent) beyond 80. Numeric sets show no
letter, and a set with products uses at most two letters. Every wrong choice
differs from the answer and from every other choice in value; "Undefined"
is among them at most once, and only where undefined expressions are
asked. The texts follow the options. Every disagreement fails the run.
"""

import re

import sympy as sp

from sequence_common import Mismatch, Setting, check_generated, fitted_description, generate_jobs

CLASS = "MMatrixOperationsZPCGenerator"
UNDEFINED = "Undefined"
LEAD_IN = 'Simplify or write "undefined":  '
DIRECTIONS = 'Simplify.  Write "undefined" for expressions that are undefined.'
ENTRY_BOUNDS = {0: (2, 4), 1: (2, 6), 2: (3, 8), 3: (3, 9), 4: (5, 12)}
LARGEST = 80
# By the enabled operations: addition or subtraction, scalar
# multiplication, matrix multiplication.
DESCRIPTIONS = {
    (1, 1, 1): "Matrix Operations (All)",
    (1, 1, 0): "Matrix Operations (add./sub. and scalar mult.)",
    (1, 0, 1): "Matrix Operations (add./sub. and matrix mult.)",
    (1, 0, 0): "Matrix Addition and Subtraction",
    (0, 1, 1): "Matrix Operations (scalar mult. and matrix mult.)",
    (0, 1, 0): "Scalar Multiplication with Matrices",
    (0, 0, 1): "Matrix Multiplication",
}
ALGEBRAIC = " w/ Algebraic Matrices"

TOKEN = re.compile(r"\s*(?:(?P<matrix>\[\[[^\[\]]*(?:\],\s*\[[^\[\]]*)*\]\])|(?P<term>[A-Za-z0-9.]+)|(?P<op>[-+*^()]))")
SYMBOLS = {}


def letter(name):
    if name not in SYMBOLS:
        SYMBOLS[name] = sp.Symbol(name)
    return SYMBOLS[name]


def term_value(run):
    """One term of typed text ("2x", "xxy", "5") as a SymPy value."""
    pieces = re.findall(r"\d+|[A-Za-z]", run)
    if "".join(pieces) != run:
        raise Mismatch("unreadable term %r" % run)
    value = sp.Integer(1)
    for piece in pieces:
        value *= sp.Integer(piece) if piece[0].isdigit() else letter(piece)
    return value


def matrix_value(text):
    rows = re.findall(r"\[([^\[\]]*)\]", text[1:-1])
    values = [[scalar_value(entry) for entry in row.split(", ")] for row in rows]
    if not values or len({len(row) for row in values}) != 1:
        raise Mismatch("ragged matrix %r" % text)
    return sp.Matrix(values)


def expression_value(text):
    """The value of typed text: a SymPy matrix or scalar. Sizes that do not
    fit raise sp.ShapeError."""
    out = []
    matrices = []
    previous_operand = False
    position = 0
    text = text.strip()
    while position < len(text):
        match = TOKEN.match(text, position)
        if not match:
            raise Mismatch("unreadable text at %r" % text[position:])
        position = match.end()
        kind = match.lastgroup
        token = match.group(kind)
        if kind in ("matrix", "term") or token == "(":
            if previous_operand:
                out.append("*")
            if kind == "matrix":
                out.append("_m[%d]" % len(matrices))
                matrices.append(matrix_value(token))
            elif kind == "term":
                out.append("_t[%d]" % len(matrices))
                matrices.append(term_value(token))
            else:
                out.append("(")
            previous_operand = token != "("
        elif token == ")":
            out.append(")")
            previous_operand = True
        else:
            out.append("**" if token == "^" else token)
            previous_operand = False
    names = {"_m": matrices, "_t": matrices}
    return eval("".join(out), {"__builtins__": {}}, names)  # noqa: S307 - our own tokens only


def scalar_value(text):
    value = expression_value(text)
    if isinstance(value, sp.MatrixBase):
        raise Mismatch("a matrix inside an entry: %r" % text)
    return value


def item(typed):
    """The one bracketed item of a line of typed text."""
    typed = typed.strip()
    if not (typed.startswith("[") and typed.endswith("]")):
        raise Mismatch("not one item: %r" % typed)
    return typed[1:-1]


def choice_value(typed):
    """A choice as ('text', t) or ('matrix', the matrix it states)."""
    if not typed.startswith("["):
        return ("text", typed)
    value = expression_value(item(typed))
    if not isinstance(value, sp.MatrixBase):
        raise Mismatch("not a matrix: %r" % typed)
    return ("matrix", value.applyfunc(sp.expand))


def same(a, b):
    if a[0] != b[0]:
        return False
    if a[0] == "text":
        return a[1] == b[1]
    return a[1].shape == b[1].shape and all(sp.expand(u - v) == 0 for u, v in zip(a[1], b[1]))


def largest_number(value):
    """The largest absolute coefficient or exponent of expanded entries."""
    largest = 0
    for entry in value:
        for term in sp.Add.make_args(sp.expand(entry)):
            coefficient, monomial = term.as_coeff_Mul()
            largest = max(largest, abs(coefficient))
            for factor in sp.Mul.make_args(monomial):
                if factor.is_Pow:
                    largest = max(largest, abs(factor.exp))
    return largest


def prompt_numbers(text):
    """The numbers written in the prompt and the exponents of its terms."""
    numbers = [int(n) for n in re.findall(r"\d+", text)]
    for run in re.findall(r"[A-Za-z]+", text):
        numbers += [len(m.group(0)) for m in re.finditer(r"([A-Za-z])\1*", run)]
    return max(numbers, default=0)


def check_question(question, context):
    options = context
    add, kind, scalar, product, special, _complexity, size = options[1:]
    if (question["leadIn"], question["directions"]) != (LEAD_IN, DIRECTIONS):
        raise Mismatch("texts %r %r" % (question["leadIn"], question["directions"]))
    enabled = (add, scalar, product)
    if enabled in DESCRIPTIONS:
        description = fitted_description(DESCRIPTIONS[enabled] + (ALGEBRAIC if kind == 1 else ""))
        # The set list shows descriptions in title case.
        if question["description"].lower() != description.lower():
            raise Mismatch("description %r, expected %r" % (question["description"], description))

    prompt = item(question["prompt"]["typed"])
    letters = set(re.findall(r"[A-Za-z]", prompt))
    if kind == 0 and letters:
        raise Mismatch("letters %s in a numeric set" % sorted(letters))
    if product and len(letters) > 2:
        raise Mismatch("three letters with products")
    try:
        value = expression_value(prompt)
    except sp.ShapeError:
        value = None
    typed = question["answer"]["typed"]
    answer = choice_value(typed)
    if value is None:
        if answer != ("text", UNDEFINED):
            raise Mismatch("answer %r for an expression whose sizes do not fit" % typed)
        if not special:
            raise Mismatch("undefined without undefined expressions")
    else:
        if not isinstance(value, sp.MatrixBase):
            raise Mismatch("the prompt's value is not a matrix")
        if answer[0] != "matrix":
            raise Mismatch("answer %r for a defined expression" % typed)
        if not same(answer, ("matrix", value)):
            raise Mismatch("answer %r is not %s" % (typed, value.applyfunc(sp.expand).tolist()))
        low, high = ENTRY_BOUNDS[size]
        if not low <= len(value) <= high:
            raise Mismatch("%d entries at size level %d" % (len(value), size))
        if largest_number(answer[1]) > LARGEST or prompt_numbers(prompt) > LARGEST:
            raise Mismatch("a number beyond %d" % LARGEST)

    choices = [choice["typed"] for choice in question["choices"]]
    if not choices:
        return
    if len(choices) != 5:
        raise Mismatch("%d choices" % len(choices))
    if choices[question["correct"]] != typed:
        raise Mismatch("the correct choice is not the answer")
    prompt_shapes = {m.shape for m in (matrix_value(t) for t in re.findall(r"\[\[.*?\]\]", prompt))}
    seen = []
    for choice in choices:
        read = choice_value(choice)
        if read[0] == "text" and (read[1] != UNDEFINED or not special):
            raise Mismatch("choice %r" % choice)
        if read[0] == "matrix":
            if value is not None and read[1].shape != value.shape:
                raise Mismatch("choice %r of another size than the answer" % choice)
            if value is None and read[1].shape not in prompt_shapes:
                raise Mismatch("choice %r of a size no matrix of the prompt has" % choice)
        if any(same(read, earlier) for earlier in seen):
            raise Mismatch("the choice %r repeats another in value" % choice)
        seen.append(read)


def options_of(text):
    return tuple(int(v) for v in text.split(","))


# Saved options of the presets (the set's defaults for what a preset keeps).
PRESETS = {"easy": "0,1,0,1,0,0,0,1", "medium": "0,0,0,0,1,1,0,2", "hard": "0,1,0,1,1,1,2,1"}
RUNS = {
    "all two algebraic": "0,1,1,1,1,1,2,1",
    "add scalar either large": "0,1,2,1,0,1,1,4",
    "product algebraic small": "0,0,1,0,1,1,0,0",
    "add algebraic three": "0,1,1,0,0,1,2,3",
    "scalar algebraic two": "0,0,1,1,0,0,2,2",
    "product either one or two": "0,0,2,0,1,1,1,3",
    "scalar product algebraic large": "0,0,1,1,1,0,2,4",
    "none stored": "0,0,0,0,0,1,2,2",
}
SETTINGS = (
    [Setting(CLASS, ("--preset", p), p, options_of(o)) for p, o in PRESETS.items()]
    + [Setting(CLASS, ("--options", o), run, options_of(o), 4) for run, o in RUNS.items()]
)
COUNT = 10
# Drawn by `run_all.py PROBE --choose-seeds 0 matrix_operations` from the seeds chosen by
# `--choose-seeds 30 matrix_operations`.
CI_SEEDS = {
    'MMatrixOperationsZPCGenerator add algebraic three --fr': (1,),
    'MMatrixOperationsZPCGenerator add algebraic three --mc': (1,),
    'MMatrixOperationsZPCGenerator add scalar either large --fr': (1,),
    'MMatrixOperationsZPCGenerator add scalar either large --mc': (1,),
    'MMatrixOperationsZPCGenerator all two algebraic --fr': (1,),
    'MMatrixOperationsZPCGenerator all two algebraic --mc': (1,),
    'MMatrixOperationsZPCGenerator easy --fr': (1,),
    'MMatrixOperationsZPCGenerator easy --mc': (1,),
    'MMatrixOperationsZPCGenerator hard --fr': (2,),
    'MMatrixOperationsZPCGenerator hard --mc': (2,),
    'MMatrixOperationsZPCGenerator medium --fr': (1,),
    'MMatrixOperationsZPCGenerator medium --mc': (1,),
    'MMatrixOperationsZPCGenerator none stored --fr': (1,),
    'MMatrixOperationsZPCGenerator none stored --mc': (1,),
    'MMatrixOperationsZPCGenerator product algebraic small --fr': (1,),
    'MMatrixOperationsZPCGenerator product algebraic small --mc': (1,),
    'MMatrixOperationsZPCGenerator product either one or two --fr': (3,),
    'MMatrixOperationsZPCGenerator product either one or two --mc': (1,),
    'MMatrixOperationsZPCGenerator scalar algebraic two --fr': (1,),
    'MMatrixOperationsZPCGenerator scalar algebraic two --mc': (1,),
    'MMatrixOperationsZPCGenerator scalar product algebraic large --fr': (1,),
    'MMatrixOperationsZPCGenerator scalar product algebraic large --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError, SyntaxError, sp.SympifyError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
