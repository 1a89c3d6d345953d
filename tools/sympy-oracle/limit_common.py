"""What the checks of the limit types share: reading a prompt
lim(as [x] approaches [a] of [f]) and its typed mathematics (real roots,
the six trigonometric functions in radians), SymPy's limit, and the values
of choices.
"""

import functools
import re

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from piecewise_functions import bracket_groups, condition_set, piecewise_pieces
from sequence_common import TRANSFORMS, Mismatch

X = sp.Symbol("x", real=True)
SKETCH = "  You may use the provided graph to sketch the function."
DIRECTIONS = "Evaluate each limit."
LIMIT = re.compile(r"lim\(as \[ x \] approaches \[ (.*?) \] of \[ (.*) \]\)", re.S)


def _root(n, a, **_):
    """The real root: an odd index takes the sign of a negative radicand."""
    n = sp.sympify(n)
    if n.is_odd:
        return sp.sign(a) * sp.Abs(a) ** (sp.Integer(1) / n)
    return sp.Pow(a, sp.Integer(1) / n)


LOCAL = {
    "x": X,
    "root": _root,
    "PI": sp.pi,
    "sin": sp.sin, "cos": sp.cos, "tan": sp.tan, "csc": sp.csc, "sec": sp.sec, "cot": sp.cot,
}


def _text(text):
    text = text.strip()
    while text.startswith("[") and text.endswith("]") and len(bracket_groups(text)) == 1:
        text = text[1:-1].strip()
    text = text.replace("\u2212", "-")
    if re.search(r"[^x0-9 +\-*/^(),.a-zA-Z]", text):
        raise Mismatch("unexpected characters in %r" % text)
    # xx is x^2 (and 4xx is 4x^2) in the typed notation.
    return re.sub(r"\bx+\b|(?<=\d)x+\b", lambda m: "(x**%d)" % len(m.group(0)), text)


@functools.lru_cache(maxsize=None)
def written(text):
    """Typed mathematics as written: nothing cancelled."""
    return parse_expr(_text(text), local_dict=LOCAL, transformations=TRANSFORMS, evaluate=False)


@functools.lru_cache(maxsize=None)
def expression(text):
    return parse_expr(_text(text), local_dict=LOCAL, transformations=TRANSFORMS)


def number(text):
    value = sp.nsimplify(expression(text))
    if value.free_symbols or not value.is_real or not value.is_finite:
        raise Mismatch("%r is not a real number" % text)
    return value


def read_limit(typed):
    """The point, the function's text and the items after the limit."""
    items = bracket_groups(typed)
    if not items or items[0][0] != "math":
        raise Mismatch("the prompt is no limit: %r" % typed)
    match = LIMIT.fullmatch(items[0][1].strip())
    if not match:
        raise Mismatch("the prompt is no limit: %r" % typed)
    return number(match.group(1)), match.group(2), items[1:]


def fails_as_written(text, point):
    """Direct substitution gives no value: a divisor written is 0 there, or
    an even root's radicand is negative."""
    tree = written(text)
    for node in sp.preorder_traversal(tree):
        if isinstance(node, sp.Pow) and node.exp.is_negative:
            base = sp.simplify(sp.sympify(node.base).doit().subs(X, point))
            if base == 0 or not base.is_finite:
                return True
        if isinstance(node, (sp.tan, sp.sec)) and sp.simplify(sp.cos(node.args[0].doit().subs(X, point))) == 0:
            return True
        if isinstance(node, (sp.cot, sp.csc)) and sp.simplify(sp.sin(node.args[0].doit().subs(X, point))) == 0:
            return True
    return False


def limit_of(f, point):
    return sp.nsimplify(sp.simplify(sp.limit(f, X, point)))


def equal(a, b):
    return sp.simplify(a - b) == 0


def check_choices(question, answer):
    """The correct choice is the answer and no other choice has its value or
    another choice's."""
    choices = [choice["typed"] for choice in question["choices"]]
    if choices and choices[question["correct"]] != question["answer"]["typed"]:
        raise Mismatch("the correct choice is not the answer")
    values = [answer]
    for i, choice in enumerate(choices):
        if choices and i == question["correct"]:
            continue
        value = number(choice)
        if any(equal(value, other) for other in values):
            raise Mismatch("the wrong choice %r has the answer's value or another choice's" % choice)
        values.append(value)


def check_texts(question, graph, description):
    blank, function = graph
    directions = DIRECTIONS + (SKETCH if blank and not function else "")
    if question["directions"] != directions:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != description:
        raise Mismatch("description %r" % question["description"])
    if blank and "workShape" not in question:
        raise Mismatch("no plane with the question")
    if not blank and "workShape" in question:
        raise Mismatch("a plane the options did not ask for")
    if blank and (not function) != ("answerShape" in question):
        raise Mismatch("the key's curve does not follow the graph options")


__all__ = ["X", "read_limit", "fails_as_written", "limit_of", "equal", "number", "expression", "written",
           "check_choices", "check_texts", "piecewise_pieces", "condition_set", "Mismatch"]
