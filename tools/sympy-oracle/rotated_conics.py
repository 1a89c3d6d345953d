"""Checks the rotated-conics questions (MRotatedConicsGenerator) against SymPy.

`PROBE generate MRotatedConicsGenerator ...` prints one question a line as
JSON, for every preset, option sets that reach the task and forms no preset
does (transforming back to the xy-plane, standard form, one class of conic
at a time), and both answer formats.

Every equation is parsed into a polynomial of degree two in its plane (x
and y, or u and v) and the angle θ is read from "θ = 30°" (30, 45 or 60).
With c = cos θ and s = sin θ:
- classify: the prompt's equation in u and v has a cross term, and the
  answer names the class its discriminant B^2 - 4AC gives (negative an
  ellipse, 0 a parabola, positive a hyperbola);
- xy to uv: the prompt's equation, in x and y, with x = u c - v s and
  y = u s + v c substituted, is the answer's equation in u and v up to a
  constant factor;
- eliminate: the prompt's equation in x and y has a cross term; the answer's
  angle is 30, 45 or 60 degrees, and the same substitution gives the
  answer's equation in u and v, which has no cross term;
- uv to xy: the prompt's equation in u and v with the inverse substitution
  u = x c + y s, v = -x s + y c is the answer's equation in x and y (no
  cross term);
- an equation asked in standard form is not the general form "... = 0",
  one asked in general form is;
- the directions name the task (and standard form where it is asked), the
  description is "Rotations of Conic Sections";
- every wrong choice is of the answer's shape and describes another conic
  (or another name), never the answer's.

Every disagreement fails the run.
"""

import re
import tokenize

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, generate_jobs

CLS = "MRotatedConicsGenerator"
X, Y, U, V = sp.symbols("x y u v", real=True)
LOCALS = {"x": X, "y": Y, "u": U, "v": V, "sqrt": sp.sqrt, "root": lambda index, radicand: sp.root(radicand, index)}
ANGLE = re.compile(r"^\s*(?:θ|THETA)\s*=\s*(\d+)\s*(?:°|DEGREES)\s*$")
NAMES = ("Parabola", "Circle", "Ellipse", "Hyperbola")

DIRECTIONS = {
    0: "Classify each conic section.",
    1: "Transform each equation from the [xy]-plane to the rotated [uv]-plane.  The [uv]-plane's angle of "
       "rotation is provided.",
    2: "Eliminate the cross-product term by determining an angle of rotation between [0]° and [90]° and "
       "transforming the equation from the [xy]-plane to the rotated [uv]-plane.",
    3: "Transform each equation from the rotated [uv]-plane to the [xy]-plane.  The [uv]-plane's angle of "
       "rotation is provided.",
}
STANDARD_SENTENCE = "  Write the equation in standard form."


def parse(text):
    text = text.replace("√", "sqrt").replace("[", "(").replace("]", ")")
    # A square written as a product of a letter with itself.
    text = re.sub(r"(?<![a-z])(xx|yy|uu|vv)(?![a-z])", lambda m: "(%s*%s)" % (m.group(1)[0], m.group(1)[0]), text)
    # Two letters of one plane side by side are their product.
    text = re.sub(r"(?<![a-z])(uv|xy)(?![a-z])", lambda m: "(%s*%s)" % (m.group(1)[0], m.group(1)[1]), text)
    text = re.sub(r"(?<=[\d)])(uv|xy)(?![a-z])", lambda m: "*(%s*%s)" % (m.group(1)[0], m.group(1)[1]), text)
    return parse_expr(text, transformations=TRANSFORMS, local_dict=LOCALS)


def strip_brackets(text):
    text = text.strip()
    while text.startswith("[") and text.endswith("]") and balanced(text[1:-1]):
        text = text[1:-1].strip()
    return text


def balanced(text):
    depth = 0
    for ch in text:
        depth += {"[": 1, "]": -1}.get(ch, 0)
        if depth < 0:
            return False
    return depth == 0


def top_level_parts(text):
    """The text cut at the commas outside every bracket and parenthesis."""
    parts, depth, start = [], 0, 0
    for i, ch in enumerate(text):
        if ch in "([":
            depth += 1
        elif ch in ")]":
            depth -= 1
        elif ch == "," and depth == 0:
            parts.append(text[start:i])
            start = i + 1
    parts.append(text[start:])
    return parts


def split_items(text):
    """The equation and, when there is one, the angle of a prompt or answer."""
    body = strip_brackets(text)
    parts = [p for p in top_level_parts(body) if p.strip()]
    parts = [strip_brackets(p) for p in parts]
    angle = None
    if len(parts) == 2:
        m = ANGLE.match(parts[1])
        if not m:
            raise Mismatch("%r is not an angle" % parts[1])
        angle = int(m.group(1))
    elif len(parts) != 1:
        raise Mismatch("%r is not an equation with at most an angle" % text)
    return parts[0], angle


class Conic:
    """An equation as a polynomial of degree two in its plane's two variables."""

    def __init__(self, text, plane):
        if text.count(" = ") != 1:
            raise Mismatch("%r is not one equation" % text)
        left, right = text.split(" = ")
        self.text = text
        self.left, self.right = parse(left), parse(right)
        self.expr = sp.expand(self.left - self.right)
        free = self.expr.free_symbols
        first, second = plane
        if not free <= {first, second}:
            raise Mismatch("%r is not in %s and %s" % (text, first, second))
        self.poly = sp.Poly(self.expr, first, second)
        if self.poly.total_degree() != 2:
            raise Mismatch("%r is not of degree 2" % text)
        self.a = self.poly.coeff_monomial(first**2)
        self.b = self.poly.coeff_monomial(first * second)
        self.c = self.poly.coeff_monomial(second**2)
        self.general = bool(self.right == 0)

    def has_cross_term(self):
        return sp.simplify(self.b) != 0

    def kind(self):
        disc = sp.simplify(self.b**2 - 4 * self.a * self.c)
        if disc == 0:
            return "Parabola"
        return "Hyperbola" if disc > 0 else "Ellipse"


def proportional(p, q, variables):
    """Whether p = k q for a constant k other than 0."""
    pp = sp.Poly(sp.expand(p), *variables)
    qq = sp.Poly(sp.expand(q), *variables)
    terms = qq.terms()
    if not terms:
        return False
    monomial, coefficient = max(terms, key=lambda t: abs(float(t[1])))
    k = sp.nsimplify(sp.simplify(pp.coeff_monomial(sp.Mul(*[v**e for v, e in zip(variables, monomial)])) / coefficient))
    if k == 0:
        return False
    diff = sp.expand(p - k * q)
    return all(sp.simplify(c) == 0 for c in sp.Poly(diff, *variables).coeffs()) if diff != 0 else True


def to_uv(expr, angle):
    c, s = sp.cos(sp.rad(angle)), sp.sin(sp.rad(angle))
    return sp.expand(expr.subs({X: U * c - V * s, Y: U * s + V * c}, simultaneous=True))


def to_xy(expr, angle):
    c, s = sp.cos(sp.rad(angle)), sp.sin(sp.rad(angle))
    return sp.expand(expr.subs({U: X * c + Y * s, V: -X * s + Y * c}, simultaneous=True))


def check_form(conic, form, what):
    if form == 1 and not conic.general:
        raise Mismatch("%s %r is not in general form" % (what, conic.text))
    if form == 0 and conic.general:
        raise Mismatch("%s %r is asked in standard form" % (what, conic.text))


def answer_of(text, task, angle):
    """What a choice says: a name, or the expression of its equation (and
    its angle) in the answer's plane."""
    if task == 0:
        return strip_brackets(text)
    equation, shown = split_items(text)
    if task == 2:
        if shown != angle:
            raise Mismatch("choice %r has the angle %s, not %s" % (text, shown, angle))
    elif shown is not None:
        raise Mismatch("choice %r carries an angle" % text)
    plane = (X, Y) if task == 3 else (U, V)
    return Conic(equation, plane)


def check_question(question, context):
    form, task = context
    typed = question["prompt"]["typed"]
    wanted = DIRECTIONS[task] + (STANDARD_SENTENCE if task in (2, 3) and form == 0 else "")
    if question["directions"] != wanted:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != "Rotations of Conic Sections":
        raise Mismatch("description %r" % question["description"])
    equation, angle = split_items(typed)
    if (angle is not None) != (task in (1, 3)):
        raise Mismatch("prompt %r: the angle belongs to tasks 1 and 3 only" % typed)
    answer_text = question["answer"]["typed"]
    if task == 0:
        given = Conic(equation, (U, V))
        if not given.has_cross_term():
            raise Mismatch("the conic to classify %r has no cross term" % equation)
        name = strip_brackets(answer_text)
        if name != given.kind():
            raise Mismatch("%r classified %s, its discriminant says %s" % (equation, name, given.kind()))
        meaning = name
    elif task == 1:
        given = Conic(equation, (X, Y))
        check_form(given, form, "the prompt")
        if given.has_cross_term():
            raise Mismatch("the prompt %r has a cross term" % equation)
        answer = answer_of(answer_text, task, angle)
        check_form(answer, 1, "the answer")
        if not proportional(answer.expr, to_uv(given.expr, angle), (U, V)):
            raise Mismatch("%r at %s° is not %r" % (equation, angle, answer.text))
        meaning = answer
    elif task == 2:
        given = Conic(equation, (X, Y))
        if not given.has_cross_term():
            raise Mismatch("the prompt %r has no cross term" % equation)
        _, angle = split_items(answer_text)
        if angle not in (30, 45, 60):
            raise Mismatch("answer %r: the angle %s" % (answer_text, angle))
        answer = answer_of(answer_text, task, angle)
        check_form(answer, form, "the answer")
        if answer.has_cross_term():
            raise Mismatch("the answer %r keeps a cross term" % answer.text)
        if not proportional(answer.expr, to_uv(given.expr, angle), (U, V)):
            raise Mismatch("%r at %s° is not %r" % (equation, angle, answer.text))
        meaning = answer
    else:
        given = Conic(equation, (U, V))
        check_form(given, 1, "the prompt")
        answer = answer_of(answer_text, task, angle)
        check_form(answer, form, "the answer")
        if answer.has_cross_term():
            raise Mismatch("the answer %r keeps a cross term" % answer.text)
        if not proportional(answer.expr, to_xy(given.expr, angle), (X, Y)):
            raise Mismatch("%r at %s° is not %r" % (equation, angle, answer.text))
        meaning = answer
    choices = question["choices"]
    correct = question["correct"]
    # Free response prints the answer alone.
    if correct < 0 and not choices:
        return
    if not choices:
        raise Mismatch("no choices")
    if correct >= 0 and strip_brackets(choices[correct]["typed"]) != strip_brackets(answer_text):
        raise Mismatch("the correct choice %r is not the answer" % choices[correct]["typed"])
    wanted_count = 4 if task == 0 else 5
    if correct >= 0 and len(choices) > wanted_count:
        raise Mismatch("%d choices" % len(choices))
    for i, choice in enumerate(choices):
        if i == correct:
            continue
        other = answer_of(choice["typed"], task, angle)
        if task == 0:
            if other not in NAMES or other == meaning:
                raise Mismatch("wrong choice %r" % other)
            continue
        variables = (X, Y) if task == 3 else (U, V)
        if proportional(other.expr, meaning.expr, variables):
            raise Mismatch("wrong choice %d %r is the answer's conic" % (i, choice["typed"]))


def settings():
    out = [Setting(CLS, ("--preset", name), name, (1, task)) for name, task in (("easy", 0), ("medium", 1),
                                                                                 ("hard", 2))]
    # Saved order: multiple choice, equation form, task, parabola, ellipse,
    # hyperbola.
    records = [
        ("uv to xy general", (0, 1, 3, 1, 1, 1), 1),
        ("uv to xy standard", (0, 0, 3, 1, 1, 1), 1),
        ("xy to uv standard", (0, 0, 1, 1, 1, 1), 4),
        ("eliminate standard", (0, 0, 2, 1, 1, 1), 4),
        ("eliminate hyperbolas", (0, 0, 2, 0, 0, 1), 4),
        ("xy to uv ellipses", (0, 1, 1, 0, 1, 0), 4),
        ("uv to xy parabolas", (0, 0, 3, 1, 0, 0), 4),
        ("classify hyperbolas", (0, 1, 0, 0, 0, 1), 4),
    ]
    out += [Setting(CLS, ("--options", ",".join(map(str, values))), label, (values[1], values[2]), share)
            for label, values, share in records]
    return out


SETTINGS = settings()
COUNT = 6
# Chosen by `run_all.py PROBE --choose-seeds 30 rotated_conics`.
CI_SEEDS = {
    'MRotatedConicsGenerator classify hyperbolas --fr': (1,),
    'MRotatedConicsGenerator classify hyperbolas --mc': (1,),
    'MRotatedConicsGenerator easy --fr': (1,),
    'MRotatedConicsGenerator easy --mc': (1,),
    'MRotatedConicsGenerator eliminate hyperbolas --fr': (1,),
    'MRotatedConicsGenerator eliminate hyperbolas --mc': (1,),
    'MRotatedConicsGenerator eliminate standard --fr': (1,),
    'MRotatedConicsGenerator eliminate standard --mc': (1,),
    'MRotatedConicsGenerator hard --fr': (1,),
    'MRotatedConicsGenerator hard --mc': (1,),
    'MRotatedConicsGenerator medium --fr': (1,),
    'MRotatedConicsGenerator medium --mc': (1,),
    'MRotatedConicsGenerator uv to xy general --fr': (1,),
    'MRotatedConicsGenerator uv to xy general --mc': (1,),
    'MRotatedConicsGenerator uv to xy parabolas --fr': (1,),
    'MRotatedConicsGenerator uv to xy parabolas --mc': (1,),
    'MRotatedConicsGenerator uv to xy standard --fr': (1,),
    'MRotatedConicsGenerator uv to xy standard --mc': (1,),
    'MRotatedConicsGenerator xy to uv ellipses --fr': (1,),
    'MRotatedConicsGenerator xy to uv ellipses --mc': (1,),
    'MRotatedConicsGenerator xy to uv standard --fr': (1,),
    'MRotatedConicsGenerator xy to uv standard --mc': (1,),
}
ERRORS = (Mismatch, tokenize.TokenError, ValueError, TypeError, SyntaxError, KeyError, IndexError, sp.SympifyError,
          sp.PolynomialError, ZeroDivisionError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
