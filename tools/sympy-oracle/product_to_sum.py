"""Checks the questions of the product-to-sum identities type and its
sum-to-product topic against SymPy.

`PROBE generate CLASS ...` prints one question a line as JSON, for the three
presets of each class, the topic as the catalogue opens it, and saved
options that reach what no preset does. Each question is worked out again
from its prompt alone:

- prompt and answer are read as SymPy expressions (a degree sign is the
  factor pi/180, theta, x, A and B are variables);
- rewriting: the answer is a product when the prompt is a sum or
  difference and a sum or difference when the prompt is a product; both
  are equal as functions: SymPy's simplify of the difference (its trig
  functions expanded) is 0, and they agree at random points;
- exact values: the answer holds no trigonometric function and no
  variable and equals the prompt exactly;
- with positive arguments asked for, every argument in the answer is
  positive;
- no wrong choice equals the answer, as a function or as a value.

The directions and the description follow the complexity.
Every disagreement fails the run.
"""

import random
import re

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, fitted_description, generate_jobs

CLASSES = ("MProductToSumIdentitiesGenerator", "MSumToProductIdentitiesGenerator")
THETA, X, A, B = sp.symbols("theta x A B", real=True)
# A degree sign read as a variable: the arguments are whole multiples of it,
# so an identity between numeric arguments holds for every value of it.
DEGREE = sp.Symbol("t", real=True)
VARIABLES = (THETA, X, A, B)
NAMES = {"theta": THETA, "x": X, "A": A, "B": B, "sin": sp.sin, "cos": sp.cos, "pi": sp.pi,
         "root": lambda n, v: sp.root(v, n), "deg": sp.pi / 180}
DEGREE_SIGN = re.compile(r"DEGREES")
DESCRIPTIONS = {
    0: "Product-to-Sum Identities",
    1: "Sum-to-Product Identities",
    2: fitted_description("Exact Values and Product-to-Sum and Sum-to-Product Identities"),
}
POINTS = 6


def directions(complexity, positive):
    ending = " with positive arguments." if positive else "."
    if complexity == 0:
        return "Write each product as a sum or difference" + ending
    if complexity == 1:
        return "Write each sum or difference as a product" + ending
    return "Find the exact value of each expression."


def read(typed, degree=sp.pi / 180):
    text = typed.strip()
    if text.startswith("[") and text.endswith("]"):
        text = text[1:-1]
    # "sin(DEGREES)" is sin 1 degree.
    text = DEGREE_SIGN.sub(" deg ", text.replace("THETA", " theta ")).replace("PI", " pi ")
    names = dict(NAMES)
    names["deg"] = degree
    return parse_expr(text, local_dict=names, transformations=TRANSFORMS)


def trig_calls(expression):
    return [f for f in expression.atoms(sp.Function) if isinstance(f, (sp.sin, sp.cos))]


def is_sum(expression):
    """A sum or difference, a number in front allowed."""
    _, rest = expression.as_coeff_Mul()
    return rest.is_Add


def same_function(a, b, rng):
    variables = sorted((a.free_symbols | b.free_symbols), key=str)
    fa = sp.lambdify(variables, a, "math")
    fb = sp.lambdify(variables, b, "math")
    for _ in range(POINTS):
        point = [rng.uniform(-3.0, 3.0) for _ in variables]
        va = fa(*point)
        vb = fb(*point)
        if abs(va - vb) > 1e-9 * max(1.0, abs(va)):
            return False
    return True


def same_value(a, b, rng):
    """Equal as functions of the variables, a degree sign being worth its
    value: a wrong choice may not equal the answer in degrees either."""
    a = a.subs(DEGREE, sp.pi / 180)
    b = b.subs(DEGREE, sp.pi / 180)
    if not (a.free_symbols | b.free_symbols):
        return abs(sp.N(a - b, 30)) < 1e-20
    return same_function(a, b, rng)


def simplifies_to_zero(difference):
    """Written in exponentials of the (linear) arguments, the difference
    expands to 0; SymPy's simplify where that does not reach it."""
    if difference == 0:
        return True
    if sp.expand(sp.powsimp(sp.expand(difference.rewrite(sp.exp)))) == 0:
        return True
    return sp.simplify(difference) == 0


def check_question(question, context):
    complexity, positive, s2p_only = context
    if question["directions"] != directions(complexity, positive):
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != DESCRIPTIONS[complexity]:
        raise Mismatch("description %r" % question["description"])
    if question["leadIn"] != question["directions"]:
        raise Mismatch("lead-in %r" % question["leadIn"])
    rng = random.Random(question["seed"] * 1000 + question["number"])
    degree = sp.pi / 180 if complexity == 2 else DEGREE
    prompt = read(question["prompt"]["typed"], degree)
    answer = read(question["answer"]["typed"], degree)
    if "sin(" not in question["prompt"]["typed"] and "cos(" not in question["prompt"]["typed"]:
        raise Mismatch("a prompt without sines or cosines")
    if complexity == 2:
        if trig_calls(answer) or answer.free_symbols:
            raise Mismatch("the exact value %s is not exact" % answer)
        if not simplifies_to_zero(sp.nsimplify(prompt - answer)) and \
                abs(sp.N(prompt - answer, 30)) > 1e-20:
            raise Mismatch("%s is not %s" % (answer, prompt))
        if abs(sp.N(prompt - answer, 30)) > 1e-20:
            raise Mismatch("%s differs from %s in value" % (answer, prompt))
    else:
        prompt_is_sum = is_sum(sp.factor_terms(prompt)) or is_sum(prompt)
        if complexity == 1 and not prompt_is_sum:
            raise Mismatch("sum to product with the prompt %s" % prompt)
        if is_sum(answer) == (complexity == 1):
            raise Mismatch("the answer %s has the wrong shape" % answer)
        if not same_function(prompt, answer, rng):
            raise Mismatch("%s differs numerically from %s" % (answer, prompt))
        if not simplifies_to_zero(prompt - answer):
            raise Mismatch("%s - (%s) does not simplify to 0" % (prompt, answer))
        if positive:
            for call in trig_calls(answer):
                argument = call.args[0]
                coefficient = argument.as_coeff_Mul()[0]
                if coefficient <= 0:
                    raise Mismatch("the argument %s of %s is not positive" % (argument, answer))
    for choice in question["choices"]:
        wrong = read(choice["typed"], degree)
        if choice["typed"] == question["answer"]["typed"]:
            continue
        if complexity == 2:
            if abs(sp.N(wrong - answer, 30)) < 1e-20:
                raise Mismatch("the wrong choice %s equals the answer %s" % (wrong, answer))
        elif same_value(wrong, answer, rng):
            raise Mismatch("the wrong choice %s equals the answer %s" % (wrong, answer))
    answers = [c["typed"] for c in question["choices"]]
    if answers and answers.count(question["answer"]["typed"]) != 1:
        raise Mismatch("the answer appears %d times among the choices" % answers.count(question["answer"]["typed"]))
    if answers and answers[question["correct"]] != question["answer"]["typed"]:
        raise Mismatch("the correct index %d does not hold the answer" % question["correct"])


# Saved options after the schema: multiple choice, the byte positive
# arguments only, units, angles, complexity. The contexts hold the complexity
# and the positive-argument rule after the panel's rule.
PRESET_CONTEXTS = {"easy": (0, False, False), "medium": (1, True, False), "hard": (2, False, False)}
RUNS = {
    "product to sum numeric positive": ("0,b1,0,0,0", (0, True, False)),
    "product to sum either": ("0,b0,0,2,0", (0, False, False)),
    "sum to product algebraic": ("0,b0,0,1,1", (1, False, False)),
    "sum to product either positive": ("0,b1,0,2,1", (1, True, False)),
    "exact values degrees": ("0,b0,0,0,2", (2, False, False)),
    "exact values either unit": ("0,b0,2,0,2", (2, False, False)),
}
SETTINGS = (
    [Setting(cls, ("--preset", preset), preset, PRESET_CONTEXTS[preset]) for cls in CLASSES
     for preset in PRESET_CONTEXTS]
    + [Setting(CLASSES[0], (), "own options", (0, True, False)),
       Setting(CLASSES[1], (), "own options", (1, True, False))]
    + [Setting(CLASSES[0], ("--options", options), run, context, 4) for run, (options, context) in RUNS.items()]
)
COUNT = 10
# Chosen by `run_all.py PROBE --choose-seeds 30 product_to_sum`.
CI_SEEDS = {
    'MProductToSumIdentitiesGenerator easy --fr': (1,),
    'MProductToSumIdentitiesGenerator easy --mc': (1,),
    'MProductToSumIdentitiesGenerator exact values degrees --fr': (1,),
    'MProductToSumIdentitiesGenerator exact values degrees --mc': (1,),
    'MProductToSumIdentitiesGenerator exact values either unit --fr': (1,),
    'MProductToSumIdentitiesGenerator exact values either unit --mc': (1,),
    'MProductToSumIdentitiesGenerator hard --fr': (1,),
    'MProductToSumIdentitiesGenerator hard --mc': (1,),
    'MProductToSumIdentitiesGenerator medium --fr': (1,),
    'MProductToSumIdentitiesGenerator medium --mc': (1,),
    'MProductToSumIdentitiesGenerator own options --fr': (1,),
    'MProductToSumIdentitiesGenerator own options --mc': (1,),
    'MProductToSumIdentitiesGenerator product to sum either --fr': (1,),
    'MProductToSumIdentitiesGenerator product to sum either --mc': (1,),
    'MProductToSumIdentitiesGenerator product to sum numeric positive --fr': (1,),
    'MProductToSumIdentitiesGenerator product to sum numeric positive --mc': (1,),
    'MProductToSumIdentitiesGenerator sum to product algebraic --fr': (1,),
    'MProductToSumIdentitiesGenerator sum to product algebraic --mc': (1,),
    'MProductToSumIdentitiesGenerator sum to product either positive --fr': (1,),
    'MProductToSumIdentitiesGenerator sum to product either positive --mc': (1,),
    'MSumToProductIdentitiesGenerator easy --fr': (1,),
    'MSumToProductIdentitiesGenerator easy --mc': (1,),
    'MSumToProductIdentitiesGenerator hard --fr': (1,),
    'MSumToProductIdentitiesGenerator hard --mc': (1,),
    'MSumToProductIdentitiesGenerator medium --fr': (1,),
    'MSumToProductIdentitiesGenerator medium --mc': (1,),
    'MSumToProductIdentitiesGenerator own options --fr': (1,),
    'MSumToProductIdentitiesGenerator own options --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError, SyntaxError, AttributeError, KeyError, IndexError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
