"""The curve check's reading of a function: a small expression tree that
writes the typed text and evaluates itself (mpmath, doubles, and doubles
compiled into one function), the places where it may break, and what
mpmath tells of each place from values ever closer on either side: a pole,
a hole, a step, an end of the domain or an isolated point."""

import math
from fractions import Fraction

import mpmath
from mpmath import mp, mpf

mp.dps = 40

# ---------------------------------------------------------------------------
# Expression trees: typed text, mpmath value and float value of one function.

def fmt_number(q):
    """A Fraction whose denominator divides a power of ten, as the probe reads it."""
    q = Fraction(q)
    if q.denominator == 1:
        return str(q.numerator)
    sign = "-" if q < 0 else ""
    q = abs(q)
    digits = 0
    while (q * 10 ** digits).denominator != 1:
        digits += 1
        if digits > 12:
            raise ValueError("not a decimal: %s" % q)
    whole = q * 10 ** digits
    text = str(whole.numerator).rjust(digits + 1, "0")
    return sign + (text[:-digits] + "." + text[-digits:]).rstrip("0").rstrip(".")


# mpmath's rounding of a place such as k pi, where sec is +-1 and asin and
# acos of it have a value alone, puts sec a hair (1e-80) beyond +-1, and a
# place such as 1.1 - 3, where the power (x - 1.1)^(x - 1.1) has one, a
# hair off a whole exponent: so much is taken for the value there. Beside
# the place, where the breaks are read (1e-24 away), sec stands 1e-49
# beyond +-1 and the exponent 1e-24 off a whole number.
DOMAIN_SLACK = mpf(10) ** -60
WHOLE_SLACK = mpf(10) ** -30
# Where sin or cos is this near 0 (relative to the argument), the argument
# is a multiple of pi/2 to mpmath's rounding; a double is never so near.
TRIG_POLE_SLACK = mpf(10) ** -36
# A negative base has a real power where the exponent is, to a rounding of
# a double, a fraction with an odd denominator up to this (the program's
# rule: x^x at x = -29/3 has the real value -(29/3)^(-29/3), as x^(1/3) at
# -8 is -2).
ODD_ROOT_DENOMINATOR = 99
FRACTION_SLACK = 1e-12


def trig_pole(d, v):
    """Whether the sine or cosine d of v vanishes: a place found exactly, as
    asin(1) or 90 degrees, is pi/2 to mpmath's rounding, where the cosine is
    1e-43, not 0."""
    return abs(d) <= TRIG_POLE_SLACK * (1 + abs(v))


def odd_root_exponent(e):
    """The fraction p/q, q odd, that the exponent e stands for, or None."""
    q = Fraction(float(e)).limit_denominator(ODD_ROOT_DENOMINATOR)
    if q.denominator % 2 == 0 or abs(float(e) - q.numerator / q.denominator) > FRACTION_SLACK * (1 + abs(float(e))):
        return None
    return q


class Node:
    """op: 'c' constant, 'x', 'poly' (coefficients, highest first), '+', '*',
    '/', 'pow' (rational exponent), 'base' (a constant base to a power, the
    base in value), '^' (a power of two expressions, as x^x), 'neg', and the
    named functions."""

    def __init__(self, op, *args, value=None):
        self.op = op
        self.args = args
        self.value = value

    # Precedence: 1 sum, 2 product/quotient, 3 power/negation, 4 atom.
    def text(self):
        return self._text()[0]

    def _text(self):
        op = self.op
        if op == "c":
            t = fmt_number(self.value)
            return (("(" + t + ")") if self.value < 0 else t), 4
        if op == "x":
            return "x", 4
        if op == "poly":
            return poly_text(self.value), (1 if sum(1 for c in self.value if c) > 1 else 2)
        if op == "+":
            a, b = self.args
            ta = a._text()[0]
            tb, lb = b._text()
            if b.op == "neg":
                return ta + "-" + b.args[0].wrap(2), 1
            return ta + "+" + tb, 1
        if op == "-":
            a, b = self.args
            return a._text()[0] + "-" + b.wrap(2), 1
        if op == "*":
            a, b = self.args
            return a.wrap(2) + "*" + b.wrap(2), 2
        if op == "/":
            a, b = self.args
            return a.wrap(2) + "/" + b.wrap(4), 2
        if op == "neg":
            return "-" + self.args[0].wrap(2), 2
        if op == "pow":
            base = self.args[0]
            q = Fraction(self.value)
            e = fmt_number(q) if q.denominator == 1 else "%d/%d" % (q.numerator, q.denominator)
            if q.denominator != 1 or q < 0:
                e = "(" + e + ")"
            return base.wrap(4) + "^" + e, 3
        if op == "exp":
            return "e^(" + self.args[0].text() + ")", 3
        if op == "base":
            return fmt_number(self.value) + "^(" + self.args[0].text() + ")", 3
        if op == "^":
            return self.args[0].wrap(4) + "^" + self.args[1].wrap(4), 3
        return op + "(" + self.args[0].text() + ")", 4

    def wrap(self, level):
        t, l = self._text()
        return t if l >= level else "(" + t + ")"

    def has(self, op):
        return self.op == op or any(a.has(op) for a in self.args)

    # Values: None where the function has no real value. With odd_roots, a
    # negative base of '^' has the program's real power where the exponent
    # is, to a double's rounding, a fraction with an odd denominator: a
    # value alone at such a place, not a function the check reads between.
    def mp(self, x, odd_roots=False):
        op = self.op
        if op == "c":
            return mpf(self.value.numerator) / self.value.denominator
        if op == "x":
            return x
        if op == "poly":
            total = mpf(0)
            for c in self.value:
                total = total * x + mpf(c.numerator) / c.denominator
            return total
        vals = [a.mp(x, odd_roots) for a in self.args]
        if any(v is None for v in vals):
            return None
        v = vals[0]
        if op == "+":
            return v + vals[1]
        if op == "-":
            return v - vals[1]
        if op == "*":
            return v * vals[1]
        if op == "/":
            return None if vals[1] == 0 else v / vals[1]
        if op == "neg":
            return -v
        if op == "pow":
            q = Fraction(self.value)
            if v == 0:
                return None if q < 0 else mpf(0)
            if v < 0:
                if q.denominator % 2 == 0:
                    return None
                r = mpmath.power(-v, mpf(q.numerator) / q.denominator)
                return -r if q.numerator % 2 else r
            return mpmath.power(v, mpf(q.numerator) / q.denominator)
        if op == "sqrt":
            return None if v < 0 else mpmath.sqrt(v)
        if op == "abs":
            return abs(v)
        if op == "ln":
            return None if v <= 0 else mpmath.log(v)
        if op == "exp":
            return mpmath.exp(v)
        if op == "base":
            return mpmath.power(M(self.value), v)
        if op == "^":
            # A negative base has a real power only for a whole exponent,
            # and 0 only for a positive one: x^x is e^(x ln x) beside 0.
            e = vals[1]
            if v > 0:
                return mpmath.power(v, e)
            if v == 0:
                return mpf(0) if e > 0 else None
            whole = mpmath.nint(e)
            if abs(e - whole) <= WHOLE_SLACK * (1 + abs(e)):
                return mpmath.power(v, whole)
            q = odd_root_exponent(e) if odd_roots else None
            if q is None:
                return None
            r = mpmath.power(-v, e)
            return -r if q.numerator % 2 else r
        if op == "floor":
            return mpmath.floor(v)
        if self.value == "deg":
            v = v * mp.pi / 180
        if op in ("sin", "cos"):
            return getattr(mpmath, op)(v)
        if op == "tan":
            c = mpmath.cos(v)
            return None if trig_pole(c, v) else mpmath.sin(v) / c
        if op == "sec":
            c = mpmath.cos(v)
            return None if trig_pole(c, v) else 1 / c
        if op == "csc":
            s = mpmath.sin(v)
            return None if trig_pole(s, v) else 1 / s
        if op == "cot":
            s = mpmath.sin(v)
            return None if trig_pole(s, v) else mpmath.cos(v) / s
        if op in ("asin", "acos"):
            if abs(v) > 1 + DOMAIN_SLACK:
                return None
            return getattr(mpmath, op)(max(-1, min(1, v)))
        if op == "atan":
            return mpmath.atan(v)
        raise ValueError(op)

    def fl(self, x):
        """The value in doubles, for dense sampling only."""
        try:
            return self._fl(x)
        except (ZeroDivisionError, ValueError, OverflowError):
            return None

    def _fl(self, x):
        op = self.op
        if op == "c":
            return float(self.value)
        if op == "x":
            return x
        if op == "poly":
            total = 0.0
            for c in self.value:
                total = total * x + float(c)
            return total
        vals = [a._fl(x) for a in self.args]
        if any(v is None for v in vals):
            return None
        v = vals[0]
        if op == "+":
            return v + vals[1]
        if op == "-":
            return v - vals[1]
        if op == "*":
            return v * vals[1]
        if op == "/":
            return v / vals[1]
        if op == "neg":
            return -v
        if op == "pow":
            q = Fraction(self.value)
            if v < 0:
                if q.denominator % 2 == 0:
                    return None
                r = (-v) ** float(q)
                return -r if q.numerator % 2 else r
            return v ** float(q)
        if op == "sqrt":
            return math.sqrt(v)
        if op == "abs":
            return abs(v)
        if op == "ln":
            return math.log(v)
        if op == "exp":
            return math.exp(v) if v < 700 else math.inf
        if op == "base":
            return _fast_base(float(self.value), v)
        if op == "^":
            return _fast_power(v, vals[1])
        if op == "floor":
            return float(math.floor(v))
        if self.value == "deg":
            v = v * DEGREE
        if op == "sec":
            return 1 / math.cos(v)
        if op == "csc":
            return 1 / math.sin(v)
        if op == "cot":
            return math.cos(v) / math.sin(v)
        if op in ("asin", "acos"):
            return None if abs(v) > 1 else getattr(math, op)(v)
        return getattr(math, op)(v)


    def fast(self):
        """The value in doubles as one compiled function, for the checks that
        sample the curve by the thousand; None where it has no value."""
        if getattr(self, "_fast", None) is None:
            body = eval("lambda x: " + self._src(), FAST_NAMES)  # noqa: S307 - our own text

            def value(x):
                try:
                    v = body(x)
                except (ZeroDivisionError, ValueError, OverflowError):
                    return None
                return v if v == v else None

            self._fast = value
        return self._fast

    def _src(self):
        op = self.op
        if op == "c":
            return repr(float(self.value))
        if op == "x":
            return "x"
        if op == "poly":
            out = repr(float(self.value[0]))
            for c in self.value[1:]:
                out = "(%s*x+%r)" % (out, float(c))
            return out
        a = [n._src() for n in self.args]
        if op in ("+", "-", "*", "/"):
            return "(%s%s%s)" % (a[0], op, a[1])
        if op == "neg":
            return "(-%s)" % a[0]
        if op == "pow":
            q = Fraction(self.value)
            return "_pow(%s,%d,%d)" % (a[0], q.numerator, q.denominator)
        if op == "floor":
            return "float(floor(%s))" % a[0]
        if op == "base":
            return "_base(%r,%s)" % (float(self.value), a[0])
        if op == "^":
            return "_power(%s,%s)" % (a[0], a[1])
        v = ("(%s*%r)" % (a[0], DEGREE)) if self.value == "deg" else a[0]
        if op == "sec":
            return "(1/cos(%s))" % v
        if op == "csc":
            return "(1/sin(%s))" % v
        if op == "cot":
            return "_cot(%s)" % v
        if op == "ln":
            return "log(%s)" % v
        if op == "exp":
            return "_exp(%s)" % v
        return "%s(%s)" % (op, v)


DEGREE = math.pi / 180


def _fast_pow(v, p, q):
    if v < 0:
        if q % 2 == 0:
            raise ValueError
        r = (-v) ** (p / q)
        return -r if p % 2 else r
    if v == 0 and p < 0:
        raise ZeroDivisionError
    return v ** (p / q)


def _fast_base(b, v):
    try:
        return b ** v
    except OverflowError:
        return math.inf


def _fast_power(v, e):
    if v < 0 and e != math.floor(e):
        raise ValueError
    if v == 0 and e <= 0:
        raise ZeroDivisionError
    try:
        return v ** e
    except OverflowError:
        return math.inf


FAST_NAMES = {"_pow": _fast_pow, "_base": _fast_base, "_power": _fast_power, "floor": math.floor, "sin": math.sin, "cos": math.cos, "tan": math.tan,
              "_cot": lambda v: math.cos(v) / math.sin(v), "log": math.log, "sqrt": math.sqrt, "abs": abs,
              "_exp": lambda v: math.exp(v) if v < 700 else math.inf, "asin": math.asin, "acos": math.acos,
              "atan": math.atan, "__builtins__": {"float": float}}


def poly_text(coeffs):
    """Coefficients highest first, as '2x^3-8x^2-26x+104'."""
    n = len(coeffs) - 1
    out = ""
    for i, c in enumerate(coeffs):
        c = Fraction(c)
        if c == 0:
            continue
        p = n - i
        mag = fmt_number(abs(c))
        if p == 0:
            term = mag
        else:
            term = ("" if mag == "1" else mag) + ("x" if p == 1 else "x^%d" % p)
        out += ("-" if c < 0 else ("+" if out else "")) + term
    return out or "0"


def C(v):
    return Node("c", value=Fraction(v))


X = Node("x")


def add(a, b):
    return Node("+", a, b)


def sub(a, b):
    return Node("-", a, b)


def mul(a, b):
    return Node("*", a, b)


def div(a, b):
    return Node("/", a, b)


def fn(name, a, degrees=False):
    return Node(name, a, value="deg" if degrees else None)


def powq(a, q):
    return Node("pow", a, value=Fraction(q))


def lin(a):
    """x - a, written as the typed text would be."""
    a = Fraction(a)
    if a == 0:
        return X
    return sub(X, C(a)) if a > 0 else add(X, C(-a))


def poly_from_roots(roots, lead=1):
    coeffs = [Fraction(lead)]
    for r in roots:
        r = Fraction(r)
        nxt = coeffs + [Fraction(0)]
        for i in range(1, len(nxt)):
            nxt[i] -= r * coeffs[i - 1]
        coeffs = nxt
    return coeffs


def product(factors):
    node = factors[0]
    for f in factors[1:]:
        node = mul(node, f)
    return node


def M(q):
    """A Fraction (or int) as an mpf."""
    q = Fraction(q)
    return mpf(q.numerator) / q.denominator


class Special:
    """A place where the function may break. hint: 'undef' (no value there),
    'left'/'right' (takes that side's limit there), 'def' (has a value),
    'isolated' (a value there only), 'apart' (a value there apart from the
    one limit of both sides, as floor(x) + floor(-x) at a whole number)."""

    def __init__(self, x, hint, value=None):
        self.x = M(x) if isinstance(x, (Fraction, int)) else mpf(x)
        self.hint = hint
        self.value = value


# ---------------------------------------------------------------------------
# What the function does at its breaks.

def side_of(node, s, direction):
    """('none',) / ('inf', sign) / ('finite', limit) of f beside s."""
    values = {}
    # Even poles and holes of expanded polynomials cancel to d^2 at a
    # distance d: the digits must hold 1e-48 beside a value near 1.
    with mp.workdps(90):
        for k in (6, 9, 12, 16, 20, 24):
            values[k] = node.mp(s + direction * mpf(10) ** (-k))
    if values[24] is None or values[20] is None:
        return ("none",)
    v12, v16, v24 = values[12], values[16], values[24]
    if abs(v24) > 1e9 or (v12 is not None and v16 is not None and abs(v24) - abs(v12) > 5
                          and abs(v24) > abs(v16) + 1):
        return ("inf", 1 if v24 > 0 else -1)
    # A logarithm added to a constant may shrink in size before it grows:
    # its steps, read with their signs, stay as large however near.
    v20 = values[20]
    if v12 is not None and v16 is not None:
        near, far = v24 - v20, v20 - v16
        if (near > 0) == (far > 0) and abs(near) >= 1 and abs(near) >= 0.75 * abs(far) \
                and abs(far) >= 0.75 * abs(v16 - v12):
            return ("inf", 1 if near > 0 else -1)
    return ("finite", v24)


class Break:
    def __init__(self, x, kind, left, right, hint, value=None):
        self.x = x
        self.xf = float(x)
        self.kind = kind  # pole, hole, step, end, isolated, apart
        self.left = left
        self.right = right
        self.hint = hint
        self.value = value

    def limit(self):
        return (self.left[1] + self.right[1]) / 2


def classify(case):
    node = case["node"]
    xmin, xmax = case["window"][0], case["window"][1]
    margin = (xmax - xmin) * 1e-3
    merged = {}
    for sp_ in case["specials"]:
        if not (xmin - margin <= sp_.x <= xmax + margin):
            continue
        key = mpmath.nstr(sp_.x, 25)
        if key in merged and merged[key].hint == "undef":
            continue
        merged[key] = sp_
    breaks = []
    for sp_ in merged.values():
        s = sp_.x
        left, right = side_of(node, s, -1), side_of(node, s, 1)
        if left[0] == "inf" or right[0] == "inf":
            kind = "pole"
        elif left[0] == "none" and right[0] == "none":
            # A value with none on either side is a point alone, told so
            # or not (a sum whose parts share only the ends of their
            # domains); where a part has no value, mpmath's rounding of the
            # place may give it one (x/sin(x) at pi).
            taken = None if sp_.hint == "undef" else node.mp(s)
            if taken is None and sp_.hint == "isolated":
                taken = sp_.value
            if taken is None:
                continue
            breaks.append(Break(s, "isolated", left, right, sp_.hint, taken))
            continue
        elif left[0] == "none" or right[0] == "none":
            kind = "end"
        elif abs(left[1] - right[1]) <= mpf(10) ** -12 * (1 + abs(left[1])):
            taken = node.mp(s) if sp_.hint == "apart" else None
            if taken is not None and abs(taken - left[1]) > mpf(10) ** -12 * (1 + abs(left[1])):
                breaks.append(Break(s, "apart", left, right, sp_.hint, taken))
                continue
            if sp_.hint != "undef":
                continue
            kind = "hole"
            if sp_.value is not None:
                left = right = ("finite", mpf(sp_.value))
        else:
            kind = "step"
        breaks.append(Break(s, kind, left, right, sp_.hint, sp_.value))
    breaks.sort(key=lambda b: b.x)
    return breaks
