"""Checks the questions on complex numbers in polar form against SymPy.

`PROBE generate CLASS ...` prints one question a line as JSON, for the
type's three presets, each of the seven variants as the catalogue opens it,
and saved options that ask each kind with rectangular and polar numbers and
answers in degrees and in radians. Each question is worked out again from
its prompt alone (a degree sign is the factor π/180):
- an absolute value is √(a² + b²) of the number exactly;
- a conversion is the given number in the other form;
- products, quotients and powers equal the rectangular computation with
  SymPy's own arithmetic;
- the n roots are n distinct numbers, each of which raised to n gives the
  radicand (exactly in polar form; rounded to hundredths in rectangular
  form, each within a rounding of one of the n true roots);
- a plotted number: the graph's description of where its dot is drawn is
  the number's point (to the hundredth), on a polar grid exactly when polar
  answers are asked for; a blank graph's key overlay is the same point;
- answers are in the form the set asks for, and every polar form shown has
  a positive modulus and an angle in one turn from 0 (0° to 360°, or 0 to
  2π), with the cosine and sine of one angle;
- questions are in one unit, the unit the set asks for;
- no wrong choice is the answer (the same number, the same set of roots or
  the same point).
Every disagreement fails the run.
"""

import re

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, generate_jobs, memoized

CLASS = "MPolarComplexNumbersGenerator"
KIND_NAMES = ["AbsoluteValue", "Graph", "Convert", "Multiply", "Divide", "Power", "Root"]
VARIANTS = ["MPolarComplexNumbers%sGenerator" % name for name in KIND_NAMES]
DIGITS = 40
EXACT = sp.Float("1e-25")
# A root rounded to hundredths lies within half a hundredth of the root in
# each part.
ROUNDED = 0.005 + 1e-9
DEGREE_SIGN = "DEGREES"
POINT = re.compile(r"\((-?[0-9.]+), (-?[0-9.]+)\)")
POLAR = re.compile(r"^(.*) \(cos\((.*)\) \+ \(i \* sin\((.*)\)\)\)$")
# A modulus of 1 is left out.
UNIT_POLAR = re.compile(r"^()cos\((.*)\) \+ \(i \* sin\((.*)\)\)$")
# 6i, 1.25i: one imaginary number, as the typed text means it (x / -6i is
# x divided by -6i).
IMAGINARY = re.compile(r"(\d+(?:\.\d+)?)i\b")
DESCRIPTIONS = {
    0: "Complex Numbers: Absolute Value",
    1: "Complex Numbers: Graphing",
    3: "Complex Numbers: Multiplying",
    4: "Complex Numbers: Dividing",
    5: "Complex Numbers: Powers",
    6: "Complex Numbers: Roots",
}
CONVERT_DESCRIPTIONS = {
    0: "Complex Numbers: Rectangular \u2192 Polar",
    1: "Complex Numbers: Polar \u2192 Rectangular",
    2: "Complex Numbers: Converting Forms",
}


def strip(typed):
    text = typed.strip()
    if text.startswith("[") and text.endswith("]"):
        text = text[1:-1]
    if "[" in text or "]" in text:
        raise Mismatch("more than one item: %r" % typed)
    return text


@memoized
def read(text, degrees=None):
    """Typed text as SymPy: a degree sign the factor π/180."""
    names = {"PI": sp.pi, "i": sp.I, "root": lambda k, v: sp.root(v, k)}
    text = IMAGINARY.sub(r"(\1*i)", text).replace(DEGREE_SIGN, "*(PI/180)")
    return parse_expr(text, local_dict=names, transformations=TRANSFORMS)


@memoized
def value(expression):
    return sp.N(expression, DIGITS)


def same(a, b):
    return abs(value(a) - value(b)) <= EXACT * max(1, abs(value(b)))


def is_polar(text):
    return "cos(" in text


def polar_parts(text, degrees):
    """(modulus, angle) of a polar form after checking that it is shown in
    range: a positive modulus, one angle, the angle in one turn from 0."""
    m = POLAR.match(text) or UNIT_POLAR.match(text)
    if not m:
        raise Mismatch("not a polar form: %r" % text)
    modulus_text, cos_angle, sin_angle = m.groups()
    if cos_angle != sin_angle:
        raise Mismatch("two angles in %r" % text)
    modulus = read(modulus_text, degrees) if modulus_text else sp.Integer(1)
    angle = read(cos_angle, degrees)
    turn = 2 * sp.pi
    if not value(modulus) > 0:
        raise Mismatch("modulus %s of %r" % (modulus, text))
    if not (value(angle) >= 0 and value(angle - turn) < -EXACT):
        raise Mismatch("angle %s of %r is outside one turn" % (angle, text))
    return modulus, angle


def number(text, degrees, polar=None):
    """The value of a number written in one form; the form checked when
    polar is given."""
    if polar is not None and is_polar(text) != polar:
        raise Mismatch("%r is not in %s form" % (text, "polar" if polar else "rectangular"))
    if is_polar(text):
        polar_parts(text, degrees)
    return read(text, degrees)


def true_roots(z, n):
    r = sp.Abs(value(z))
    theta = sp.arg(value(z))
    return [value(sp.root(r, n) * sp.exp(sp.I * (theta + 2 * sp.pi * k) / n)) for k in range(n)]


def read_roots(typed, degrees, n, polar):
    lines = typed.split("\r\n")
    if len(lines) != n:
        raise Mismatch("%d roots for n = %d" % (len(lines), n))
    return [value(number(strip(line), degrees, polar)) for line in lines]


def roots_match(found, z, n, polar):
    """Whether the roots found are the n roots of z: exactly, or each
    within a rounding of a distinct true root."""
    expected = true_roots(z, n)
    left = list(expected)
    for root in found:
        if polar:
            hit = [e for e in left if abs(e - root) <= EXACT * max(1, abs(e))]
        else:
            hit = [e for e in left if abs(sp.re(e) - sp.re(root)) <= ROUNDED and abs(sp.im(e) - sp.im(root)) <= ROUNDED]
        if not hit:
            return False
        left.remove(hit[0])
    return not left


def drawn(choice):
    figures = choice.get("figures") or []
    if len(figures) != 1:
        raise Mismatch("not one graph: %r" % figures)
    points = POINT.findall(figures[0])
    if len(points) != 1:
        raise Mismatch("not one point: %r" % figures[0])
    return figures[0], (float(points[0][0]), float(points[0][1]))


def check_graph(question, z, answer_polar):
    text, at = drawn(question["answer"])
    want = complex(value(z))
    if abs(at[0] - want.real) > ROUNDED or abs(at[1] - want.imag) > ROUNDED:
        raise Mismatch("the dot is drawn at %s, the number is %s" % (at, want))
    if answer_polar is not None and ("polar graph" in text) != answer_polar:
        raise Mismatch("%r for %s answers" % (text, "polar" if answer_polar else "rectangular"))
    key = question.get("answerShape")
    if key is not None:
        points = POINT.findall(key)
        if len(points) != 1 or abs(float(points[0][0]) - at[0]) > 0.011 or abs(float(points[0][1]) - at[1]) > 0.011:
            raise Mismatch("the key %r is not the dot %s" % (key, at))
    for j, choice in enumerate(question["choices"]):
        if j == question["correct"]:
            continue
        _, other = drawn(choice)
        if abs(other[0] - at[0]) <= 0.01 and abs(other[1] - at[1]) <= 0.01:
            raise Mismatch("a wrong graph is the answer's point %s" % (other,))


def answer_polar_of(context, prompt_polar):
    answer_form = context["answer"]
    if answer_form == 2:
        return prompt_polar
    return answer_form == 1


def check(question, context):
    kind = context["kind"]
    prompt_typed = question["prompt"]["typed"]
    answer_typed = question["answer"]["typed"]
    texts = [prompt_typed, answer_typed] + [c["typed"] for c in question["choices"]]
    radians = any("PI" in t for t in texts)
    in_degrees = any(DEGREE_SIGN in t for t in texts)
    angles = [a for t in texts for a in re.findall(r"cos\(((?:[^()]|\([^()]*\))*)\)", t)]
    if radians and in_degrees:
        raise Mismatch("degrees and radians in one question")
    units = context["units"]
    if units == 0 and (radians or any(DEGREE_SIGN not in a for a in angles)):
        raise Mismatch("an angle without the degree sign in a set in degrees")
    if units == 1 and in_degrees:
        raise Mismatch("degrees in a set in radians")
    if angles and not radians and not in_degrees and any(a != "0" for a in angles):
        raise Mismatch("an angle in no unit: %r" % angles)
    degrees = in_degrees
    if question["description"] != (CONVERT_DESCRIPTIONS[context["given"]] if kind == 2 else DESCRIPTIONS[kind]):
        raise Mismatch("description %r" % question["description"])
    if question["choices"] and question["choices"][question["correct"]]["typed"] != answer_typed:
        raise Mismatch("the correct choice is not the answer")
    if question["choices"] and kind == 1 and question["choices"][question["correct"]].get("figures") != \
            question["answer"].get("figures"):
        raise Mismatch("the correct choice is not the answer's graph")

    n = None
    if kind == 6:
        m = re.fullmatch(r"\[(.*)\],  \[n = (\d)\]", prompt_typed)
        if not m:
            raise Mismatch("not a root prompt: %r" % prompt_typed)
        prompt_text, n = m.group(1), int(m.group(2))
        if not 2 <= n <= 5:
            raise Mismatch("n = %d" % n)
    else:
        prompt_text = strip(prompt_typed)
    prompt_polar = is_polar(prompt_text)
    given = context["given"]
    if given != 2 and prompt_polar != (given == 1):
        raise Mismatch("the prompt %r is not in the given form" % prompt_text)
    answer_polar = answer_polar_of(context, prompt_polar)
    wrong = [c for j, c in enumerate(question["choices"]) if j != question["correct"]]

    if kind == 1:
        z = number(prompt_text, degrees)
        check_graph(question, z, answer_polar)
        return
    if kind == 6:
        z = number(prompt_text, degrees)
        if abs(sp.im(value(z))) <= EXACT:
            raise Mismatch("a real radicand %r" % prompt_text)
        found = read_roots(answer_typed, degrees, n, answer_polar)
        for a in range(len(found)):
            for b in range(a + 1, len(found)):
                if abs(found[a] - found[b]) <= EXACT:
                    raise Mismatch("two equal roots in %r" % answer_typed)
        if not roots_match(found, z, n, answer_polar):
            raise Mismatch("%r are not the roots for n = %d of %r" % (answer_typed, n, prompt_text))
        if answer_polar:
            for root in found:
                if not same(root ** n, z):
                    raise Mismatch("%s to the %d is not %s" % (root, n, prompt_text))
        for choice in wrong:
            if roots_match(read_roots(choice["typed"], degrees, n, answer_polar), z, n, answer_polar):
                raise Mismatch("wrong choice %r is the set of roots" % choice["typed"])
        return

    answer_text = strip(answer_typed)
    if kind == 0:
        z = number(prompt_text, degrees)
        a, b = sp.re(value(z)), sp.im(value(z))
        expected = sp.sqrt(a ** 2 + b ** 2)
        answer = read(answer_text, degrees)
        if is_polar(answer_text) or not answer.is_real:
            raise Mismatch("the absolute value %r is not a real number" % answer_text)
    elif kind == 2:
        z = number(prompt_text, degrees)
        expected = z
        answer = number(answer_text, degrees, not prompt_polar)
    else:
        z = read(prompt_text, degrees)
        expected = sp.expand(z)
        answer = number(answer_text, degrees, answer_polar)
    if not same(answer, expected):
        raise Mismatch("%r is %s, %r is %s" % (answer_text, value(answer), prompt_text, value(expected)))
    for choice in wrong:
        text = strip(choice["typed"])
        other = read(text, degrees)
        if kind != 0:
            number(text, degrees, answer_polar if kind != 2 else not prompt_polar)
        if same(other, expected):
            raise Mismatch("wrong choice %r has the answer's value" % text)


def context_of(kind, given, answer, units):
    return {"kind": kind, "given": given, "answer": answer, "units": units}


# The presets, the variants as the catalogue opens them (given "Either",
# answers "Same as given", units "Either"), and each kind with rectangular
# and polar numbers and answers, in degrees and in radians.
PRESETS = {
    "easy": context_of(0, 1, 1, 0),
    "medium": context_of(2, 2, 2, 2),
    "hard": context_of(6, 0, 0, 2),
}
FORMS = [(0, 1, 0), (1, 0, 1), (1, 1, 0), (0, 0, 1)]
SETTINGS = (
    [Setting(CLASS, ("--preset", preset), preset, context) for preset, context in PRESETS.items()]
    + [Setting(cls, (), "own options", context_of(kind, 2, 2, 2)) for kind, cls in enumerate(VARIANTS)]
    + [Setting(CLASS, ("--options", "0,b%d,%d,%d,%d,%d" % (int(kind == 1), given, answer, units, kind)),
               "%s %d%d%d" % (KIND_NAMES[kind], given, answer, units), context_of(kind, given, answer, units), 4)
       for kind in range(7) for given, answer, units in FORMS]
)
COUNT = 10

# Chosen by `run_all.py PROBE --choose-seeds 30 polar_complex`.
CI_SEEDS = {
    'MPolarComplexNumbersAbsoluteValueGenerator own options --fr': (1,),
    'MPolarComplexNumbersAbsoluteValueGenerator own options --mc': (1,),
    'MPolarComplexNumbersConvertGenerator own options --fr': (2,),
    'MPolarComplexNumbersConvertGenerator own options --mc': (2,),
    'MPolarComplexNumbersDivideGenerator own options --fr': (1,),
    'MPolarComplexNumbersDivideGenerator own options --mc': (1,),
    'MPolarComplexNumbersGenerator AbsoluteValue 001 --fr': (1,),
    'MPolarComplexNumbersGenerator AbsoluteValue 001 --mc': (1,),
    'MPolarComplexNumbersGenerator AbsoluteValue 010 --fr': (1,),
    'MPolarComplexNumbersGenerator AbsoluteValue 010 --mc': (1,),
    'MPolarComplexNumbersGenerator AbsoluteValue 101 --fr': (1,),
    'MPolarComplexNumbersGenerator AbsoluteValue 101 --mc': (1,),
    'MPolarComplexNumbersGenerator AbsoluteValue 110 --fr': (1,),
    'MPolarComplexNumbersGenerator AbsoluteValue 110 --mc': (1,),
    'MPolarComplexNumbersGenerator Convert 001 --fr': (3,),
    'MPolarComplexNumbersGenerator Convert 001 --mc': (1,),
    'MPolarComplexNumbersGenerator Convert 010 --fr': (1,),
    'MPolarComplexNumbersGenerator Convert 010 --mc': (1,),
    'MPolarComplexNumbersGenerator Convert 101 --fr': (3,),
    'MPolarComplexNumbersGenerator Convert 101 --mc': (3,),
    'MPolarComplexNumbersGenerator Convert 110 --fr': (1,),
    'MPolarComplexNumbersGenerator Convert 110 --mc': (1,),
    'MPolarComplexNumbersGenerator Divide 001 --fr': (1,),
    'MPolarComplexNumbersGenerator Divide 001 --mc': (1,),
    'MPolarComplexNumbersGenerator Divide 010 --fr': (1,),
    'MPolarComplexNumbersGenerator Divide 010 --mc': (1,),
    'MPolarComplexNumbersGenerator Divide 101 --fr': (1,),
    'MPolarComplexNumbersGenerator Divide 101 --mc': (1,),
    'MPolarComplexNumbersGenerator Divide 110 --fr': (1,),
    'MPolarComplexNumbersGenerator Divide 110 --mc': (1,),
    'MPolarComplexNumbersGenerator Graph 001 --fr': (1,),
    'MPolarComplexNumbersGenerator Graph 001 --mc': (1,),
    'MPolarComplexNumbersGenerator Graph 010 --fr': (1,),
    'MPolarComplexNumbersGenerator Graph 010 --mc': (1,),
    'MPolarComplexNumbersGenerator Graph 101 --fr': (1,),
    'MPolarComplexNumbersGenerator Graph 101 --mc': (1,),
    'MPolarComplexNumbersGenerator Graph 110 --fr': (1,),
    'MPolarComplexNumbersGenerator Graph 110 --mc': (1,),
    'MPolarComplexNumbersGenerator Multiply 001 --fr': (1,),
    'MPolarComplexNumbersGenerator Multiply 001 --mc': (1,),
    'MPolarComplexNumbersGenerator Multiply 010 --fr': (1,),
    'MPolarComplexNumbersGenerator Multiply 010 --mc': (1,),
    'MPolarComplexNumbersGenerator Multiply 101 --fr': (1,),
    'MPolarComplexNumbersGenerator Multiply 101 --mc': (1,),
    'MPolarComplexNumbersGenerator Multiply 110 --fr': (1,),
    'MPolarComplexNumbersGenerator Multiply 110 --mc': (1,),
    'MPolarComplexNumbersGenerator Power 001 --fr': (1,),
    'MPolarComplexNumbersGenerator Power 001 --mc': (1,),
    'MPolarComplexNumbersGenerator Power 010 --fr': (1,),
    'MPolarComplexNumbersGenerator Power 010 --mc': (1,),
    'MPolarComplexNumbersGenerator Power 101 --fr': (1,),
    'MPolarComplexNumbersGenerator Power 101 --mc': (1,),
    'MPolarComplexNumbersGenerator Power 110 --fr': (1,),
    'MPolarComplexNumbersGenerator Power 110 --mc': (1,),
    'MPolarComplexNumbersGenerator Root 001 --fr': (1,),
    'MPolarComplexNumbersGenerator Root 001 --mc': (1,),
    'MPolarComplexNumbersGenerator Root 010 --fr': (1,),
    'MPolarComplexNumbersGenerator Root 010 --mc': (1,),
    'MPolarComplexNumbersGenerator Root 101 --fr': (1,),
    'MPolarComplexNumbersGenerator Root 101 --mc': (1,),
    'MPolarComplexNumbersGenerator Root 110 --fr': (1,),
    'MPolarComplexNumbersGenerator Root 110 --mc': (1,),
    'MPolarComplexNumbersGenerator easy --fr': (1,),
    'MPolarComplexNumbersGenerator easy --mc': (1,),
    'MPolarComplexNumbersGenerator hard --fr': (1,),
    'MPolarComplexNumbersGenerator hard --mc': (1,),
    'MPolarComplexNumbersGenerator medium --fr': (2,),
    'MPolarComplexNumbersGenerator medium --mc': (2,),
    'MPolarComplexNumbersGraphGenerator own options --fr': (2,),
    'MPolarComplexNumbersGraphGenerator own options --mc': (2,),
    'MPolarComplexNumbersMultiplyGenerator own options --fr': (1,),
    'MPolarComplexNumbersMultiplyGenerator own options --mc': (1,),
    'MPolarComplexNumbersPowerGenerator own options --fr': (1,),
    'MPolarComplexNumbersPowerGenerator own options --mc': (1,),
    'MPolarComplexNumbersRootGenerator own options --fr': (1,),
    'MPolarComplexNumbersRootGenerator own options --mc': (1,),
}
ERRORS = (Mismatch, SyntaxError, sp.SympifyError, TypeError, ValueError, KeyError, ZeroDivisionError, AttributeError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, lambda question, context: check(question, context), ERRORS)
