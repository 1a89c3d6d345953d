"""Reading logarithmic equations and their solution sets as the probe prints
them, for the outside checks of the logarithmic-equation types.

The typed text writes log_b(a) as log(b, a) (the natural logarithm as
log(e, a)), a power of the variable as a run of its letter (3xx is 3x^2)
and a solution set as {[ a ], [ b ]}, the empty set as "No solution.".
A logarithm is read as the unevaluated LOG(base, argument), so that a check
sees every argument as written; `evaluated` turns them into SymPy's
logarithms.
"""

import re

import mpmath
import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import TRANSFORMS, Mismatch

NO_SOLUTION = "No solution."
LOG = sp.Function("LOG")
DIGITS = 50
SAME = mpmath.mpf(10) ** -30


def closing(text, start):
    """Where the bracket opened at start closes."""
    depth = 0
    for i in range(start, len(text)):
        if text[i] in "([{":
            depth += 1
        elif text[i] in ")]}":
            depth -= 1
            if depth == 0:
                return i
    raise Mismatch("unbalanced brackets in %r" % text)


def top_level_split(text, separator):
    """text cut at separator outside every bracket."""
    depth, start, out = 0, 0, []
    i = 0
    while i < len(text):
        c = text[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif depth == 0 and text.startswith(separator, i):
            out.append(text[start:i])
            i += len(separator)
            start = i
            continue
        i += 1
    out.append(text[start:])
    return out


def strip_brackets(text):
    text = text.strip()
    while text.startswith("[") and closing(text, 0) == len(text) - 1:
        text = text[1:-1].strip()
    return text


def variable_of(prompt):
    """The one variable letter of a prompt (e is the constant)."""
    letters = set(re.findall(r"[a-z]", re.sub(r"\blog\b", "", prompt)))
    letters.discard("e")
    if len(letters) != 1:
        raise Mismatch("not one variable in %r" % prompt)
    return letters.pop()


def symbol(letter):
    return sp.Symbol(letter, real=True)


def read(text, letter):
    """Typed mathematics as SymPy, decimals as exact fractions, logarithms
    as LOG(base, argument)."""
    text = strip_brackets(text)
    if letter:
        text = re.sub(r"(?<![A-Za-z\d.])(\d+(?:\.\d+)?)?(%s+)(?![A-Za-z(])" % letter,
                      lambda m: "(%s*%s**%d)" % (m.group(1) or "1", letter, len(m.group(2))), text)
    local = {"log": lambda base, argument: LOG(base, argument), "e": sp.E}
    if letter:
        local[letter] = symbol(letter)
    try:
        return parse_expr(text, local_dict=local, transformations=TRANSFORMS)
    except Exception as error:  # noqa: BLE001 - any parse failure is a mismatch of the shown text
        raise Mismatch("cannot read %r: %s" % (text, error))


def equation_sides(prompt):
    """(letter, left, right) of a prompt left = right."""
    text = strip_brackets(prompt)
    sides = top_level_split(text, " = ")
    if len(sides) != 2:
        raise Mismatch("no equation: %r" % prompt)
    letter = variable_of(text)
    return letter, read(sides[0], letter), read(sides[1], letter)


def logarithms(expression):
    """The LOG nodes of an expression, each once."""
    return sorted(expression.atoms(LOG), key=sp.default_sort_key)


def evaluated(expression):
    """The expression with SymPy's logarithms for the LOG nodes."""
    return expression.replace(LOG, lambda base, argument: sp.log(argument, base))


def set_values(typed, letter=None):
    """The values of a typed solution set; [] for "No solution."."""
    text = typed.strip()
    if text == NO_SOLUTION:
        return []
    if not (text.startswith("{") and text.endswith("}")):
        raise Mismatch("not a solution set: %r" % typed)
    body = text[1:-1].strip()
    if not body:
        raise Mismatch("an empty set written as braces: %r" % typed)
    values = [read(item.strip(), letter) for item in top_level_split(body, ", ")]
    for value in values:
        if value.free_symbols or value.atoms(LOG):
            raise Mismatch("the listed value %s is no number" % value)
    return values


def high(value):
    """A real number to DIGITS digits."""
    number = sp.N(value, DIGITS)
    if not number.is_real:
        raise Mismatch("%s is not a real number" % value)
    return mpmath.mpf(str(number))


def same_number(a, b):
    with mpmath.workdps(DIGITS):
        x, y = high(a), high(b)
        return abs(x - y) <= SAME * max(1, abs(x))


def same_set(first, second):
    """Two lists of values as sets: each value of one is a value of the
    other, however it is written."""
    return all(any(same_number(a, b) for b in second) for a in first) and all(
        any(same_number(a, b) for a in first) for b in second)


def ten_thousandths(value):
    """Whether a value has at most four decimal places."""
    rational = sp.nsimplify(value) if not value.is_Rational else value
    return rational.is_Rational and (rational * 10000).q == 1
