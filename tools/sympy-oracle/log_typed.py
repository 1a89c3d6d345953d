"""Reading the typed text of logarithmic and exponential equations as SymPy,
for the checks of the logarithm types: "[y = log(3, (x + 8))]",
"[(r) ^ 8 = 71]", "[y = log(e, (-2xxxx + 8))]", "[y = (-1 (5 ^ x)) / 2]".

log(b, v) is the logarithm of v to the base b, root(k, a) the k-th root
of a (the real one for odd k); e is Euler's number; every
other letter is a variable (a run of letters "xxxx" is their product);
juxtaposition multiplies. This module holds no check of its own."""

import re

import mpmath
import sympy as sp

TOKEN = re.compile(r"\s*(?:(?P<term>[A-Za-z0-9.]+)|(?P<op>[-+*/^(),=]))")
def _root(index, value):
    """root(k, a): the real k-th root for odd k, else the principal one."""
    if index.is_integer and int(index) % 2 == 1:
        return sp.real_root(value, index)
    return value ** (1 / index)


FUNCTIONS = {
    "log": lambda base, value: sp.log(value, base),
    "root": _root,
    "ln": sp.log,
    "sqrt": sp.sqrt,
}


class TypedError(ValueError):
    pass


def _term(run, symbols):
    pieces = re.findall(r"\d+(?:\.\d+)?|[A-Za-z]", run)
    if "".join(pieces) != run:
        raise TypedError("unreadable term %r" % run)
    factors = []
    for piece in pieces:
        if piece[0].isdigit():
            factors.append(sp.Rational(piece))
        elif piece == "e":
            factors.append(sp.E)
        else:
            factors.append(symbols.setdefault(piece, sp.Symbol(piece)))
    return sp.Mul(*factors, evaluate=False) if len(factors) > 1 else factors[0]


def to_sympy(text, symbols=None):
    """One side of typed text (no brackets, no "=") as SymPy; letters are
    taken from and added to symbols."""
    symbols = {} if symbols is None else symbols
    out = []
    values = {}
    previous_operand = False
    position = 0
    text = text.strip()
    while position < len(text):
        match = TOKEN.match(text, position)
        if not match:
            raise TypedError("unreadable text at %r" % text[position:])
        position = match.end()
        term, op = match.group("term"), match.group("op")
        if term is not None:
            if term in FUNCTIONS and text[position:].lstrip().startswith("("):
                if previous_operand:
                    out.append("*")
                out.append("_f_" + term)
                previous_operand = False
                continue
            if previous_operand:
                out.append("*")
            name = "_v%d" % len(values)
            values[name] = _term(term, symbols)
            out.append(name)
            previous_operand = True
        elif op == "(":
            if previous_operand:
                out.append("*")
            out.append("(")
            previous_operand = False
        elif op == ")":
            out.append(")")
            previous_operand = True
        elif op == "=":
            raise TypedError("an equation where one side was expected: %r" % text)
        else:
            out.append("**" if op == "^" else op)
            previous_operand = False
    names = {"_f_" + k: v for k, v in FUNCTIONS.items()}
    names.update(values)
    return eval("".join(out), {"__builtins__": {}}, names)  # noqa: S307 - our own tokens only


def equation_sides(typed):
    """The two sides of "[left = right]" as texts."""
    text = typed.strip()
    if not (text.startswith("[") and text.endswith("]")):
        raise TypedError("not one bracketed item: %r" % typed)
    text = text[1:-1]
    if text.count(" = ") != 1:
        raise TypedError("not one equation: %r" % typed)
    left, right = text.split(" = ")
    return left, right


def real_odd_roots(expression):
    """Powers to 1/n with n odd read as real roots, as a teacher reads
    (-8)^(1/3): -2."""
    return expression.replace(
        lambda e: e.is_Pow and e.exp.is_Rational and e.exp.q % 2 == 1 and e.exp.q > 1,
        lambda e: sp.real_root(e.base, e.exp.q) ** e.exp.p)


DIGITS = 100


def numeric_function(expression, symbol):
    """A function of one real number: the complex value of the expression at
    it (to 100 digits, enough for the cancellation of b^x - C near an
    asymptote), or None where it has none."""
    function = sp.lambdify(symbol, expression, modules="mpmath")

    def value(point):
        with mpmath.workdps(DIGITS):
            try:
                result = mpmath.mpc(function(mpmath.mpf(point)))
            except (ValueError, ZeroDivisionError, TypeError, OverflowError):
                return None
            if not (mpmath.isfinite(result.real) and mpmath.isfinite(result.imag)):
                return None
            return result

    return value


def real_value(value, tolerance=mpmath.mpf("1e-25")):
    """The real number a complex value is, or None when it is not real."""
    if value is None or abs(value.imag) > tolerance * max(1, abs(value.real)):
        return None
    return value.real
