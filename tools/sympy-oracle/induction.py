"""Checks the questions of the mathematical-induction type against SymPy.

`PROBE generate MInductionGenerator ...` prints one question a line as JSON,
for the three presets (which leave a new set's options: summation proofs)
and for saved options that reach every kind with the whole proof and with
every combination of the statements P_1, P_k and P_(k+1), both answer
formats and every seed.

Every question is free response. The conjecture is true: a summation's
closed form equals SymPy's summation of its general term from 1 to n and
its three leading values are that term at 1, 2 and 3 (none above 1000); a
divisibility statement holds for n = 1..30 and by induction (S(1) and
S(n + 1) - m·S(n) divisible, with m the base of the power or 1), and an
inequality a^n >= b·n holds for n = 1..30 with a sound base and step. In the
proof layout the anchor's two sides are the conjecture's at 1 and agree;
the hypothesis is the conjecture at k; the step's left side is the one at
k + 1; every line of a rewriting chain equals its neighbour once the
hypothesis is put in (r = S(k)/D), or for inequalities keeps the left side
and bounds the right from below for every k >= 1; a chain starts from the
left side rewritten by the hypothesis and ends at the conjecture's right
side at k + 1 (a summation), the divisor times an integer combination (a
divisibility) or b·(k + 1) (an inequality). In the statement layout the
chosen statements, and only those, are the conjecture with 1, k and k + 1
put for n. The directions, the description and the instruction follow the
options. Every disagreement fails the run.
"""

import functools
import re

import sympy as sp
from sympy.parsing.sympy_parser import parse_expr

from sequence_common import TRANSFORMS, Mismatch, Setting, check_generated, generate_jobs

CLASS = "MInductionGenerator"
N, K, R, ELL = sp.symbols("n k r ELL")
NAMES = {"n": N, "k": K, "r": R, "ELL": ELL}
KIND_WORDS = ("Summation", "Divisibility", "Inequality")
PROOF_DIRECTIONS = "Use mathematical induction to prove that each statement is true for all positive integers."
INSTRUCTION = "Prove using mathematical induction: "
FRAGMENTS = {
    (1, 1, 1): "s [P_1] , [P_k] , and [P_(k+1)] ",
    (1, 1, 0): "s [P_1] and [P_k] ",
    (1, 0, 1): "s [P_1] and [P_(k+1)] ",
    (1, 0, 0): " [P_1] ",
    (0, 1, 1): "s [P_k] and [P_(k+1)] ",
    (0, 1, 0): " [P_k] ",
    (0, 0, 1): " [P_(k+1)] ",
}
HEADINGS = ("Anchor Step", "Inductive Hypothesis", "Inductive Step", "Conclusion")
CONCLUSION = "By induction [P_n] is true for all [n >= 1]."
TRAILING_BLANKS = " " * 71
LIMIT = 30


def items_of(line):
    """The line as (is_math, text) pieces: math is what a [ ... ] holds,
    brackets nested inside it included."""
    pieces = []
    depth = 0
    start = 0
    for i, c in enumerate(line):
        if c == "[":
            if depth == 0:
                if i > start:
                    pieces.append((False, line[start:i]))
                start = i + 1
            depth += 1
        elif c == "]":
            depth -= 1
            if depth < 0:
                raise Mismatch("unbalanced brackets in %r" % line)
            if depth == 0:
                pieces.append((True, line[start:i]))
                start = i + 1
    if depth != 0:
        raise Mismatch("unbalanced brackets in %r" % line)
    if start < len(line):
        pieces.append((False, line[start:]))
    return pieces


def maths(line):
    return [text for is_math, text in items_of(line) if is_math]


def texts(line):
    return [text for is_math, text in items_of(line) if not is_math]


# Typed text writes a monomial exponent bare: 2 ^ 3k is 2^(3k).
BARE_EXPONENT = re.compile(r"\^ (-?\d+[a-z])")


@functools.lru_cache(maxsize=None)
def value(text):
    text = BARE_EXPONENT.sub(r"^ (\1)", text.replace("RAISEDELLIPSIS", " ELL "))
    return parse_expr(text, local_dict=NAMES, transformations=TRANSFORMS)


def sides(text, sign):
    parts = text.split(" %s " % sign)
    if len(parts) != 2:
        raise Mismatch("%r is not one relation %s" % (text, sign))
    return parts


@functools.lru_cache(maxsize=None)
def zero(expr):
    d = sp.expand(expr, power_exp=True, power_base=True)
    if d == 0:
        return True
    return sp.simplify(d) == 0


def same(a, b):
    return zero(sp.sympify(a) - sp.sympify(b))


def expect_same(shown, wanted, what):
    if not same(shown, wanted):
        raise Mismatch("%s is %s, expected %s" % (what, shown, wanted))


def at(expr, x):
    return expr.subs(N, x)


# --- summations -------------------------------------------------------------------


def summation_sides(text):
    """(leading values, the value after the ellipsis, right side) of
    t1 + t2 + t3 + ⋯ + rest = B."""
    left, right = sides(text, "=")
    cut = left.find("RAISEDELLIPSIS")
    if cut < 0:
        raise Mismatch("no ellipsis in %r" % left)
    # The leading values with their signs: -4 - 2 + 0 is -4, -2 and 0.
    run_text = left[:cut].replace("(", " ").replace(")", " ")
    leading = [sp.Rational(sign + number) for sign, number in re.findall(r"([+-]?)\s*(\d+(?:\.\d+)?)", run_text)]
    if len(leading) != 3:
        raise Mismatch("%d leading values in %r" % (len(leading), left))
    whole = value(left)
    if not same(sp.diff(whole, ELL), 1):
        raise Mismatch("the ellipsis is not one summand of %r" % left)
    rest = sp.expand(whole - ELL - sum(leading))
    return leading, rest, value(right)


@functools.lru_cache(maxsize=None)
def closed_form_of(h_text):
    i = sp.Symbol("i", integer=True, positive=True)
    return sp.summation(value(h_text).subs(N, i), (i, 1, N))


def check_summation(question, layout, chosen):
    prompt = question["prompt"]["typed"]
    conjecture = maths(prompt)[-1]
    leading, h, B = summation_sides(conjecture)
    if N not in h.free_symbols:
        raise Mismatch("the general term %s holds no n" % h)
    for i, t in enumerate(leading, start=1):
        expect_same(t, at(h, i), "leading value %d" % i)
        if t > 1000:
            raise Mismatch("leading value %s above 1000" % t)
    h_text = str(h)
    expect_same(B, closed_form_of(h_text), "the closed form")
    hk, hk1, Bk, Bk1 = at(h, K), at(h, K + 1), at(B, K), at(B, K + 1)

    def anchor_ok(math):
        left, right = sides(math, "=")
        expect_same(value(left), at(h, 1), "the anchor's left side")
        expect_same(value(right), at(B, 1), "the anchor's right side")

    def hypothesis_ok(math):
        shown, rest, right = summation_sides(math)
        if shown != leading:
            raise Mismatch("the hypothesis leads with %s" % shown)
        expect_same(rest, hk, "the hypothesis's last term")
        expect_same(right, Bk, "the hypothesis's right side")

    def left_of_step_ok(math):
        shown, rest, _ = summation_sides(math + " = 0")
        if shown != leading:
            raise Mismatch("the step leads with %s" % shown)
        expect_same(rest, hk + hk1, "the terms after the ellipsis of P_(k+1)")

    answer = question["answer"]["typed"].split("\r\n")
    if layout == "proof":
        lines = proof_lines(answer)
        anchor_ok(maths(lines["anchor"])[-1])
        hypothesis_ok(maths(lines["hypothesis"])[-1])
        step = lines["step"]
        if len(step) < 2 or not answer[7].startswith("     [") or "] = [" not in answer[7]:
            raise Mismatch("the inductive step holds %r" % step)
        left_of_step_ok(step[0])
        chain = [value(t) for t in step[1:]]
        if len(chain) not in (5, 7, 8, 9):
            raise Mismatch("%d work lines" % len(chain))
        expect_same(chain[0], Bk + hk1, "the first work line")
        for before, after in zip(chain, chain[1:]):
            expect_same(after, before, "a work line")
        expect_same(chain[-1], Bk1, "the last work line")
        return
    statements = statement_lines(answer, chosen)
    if "anchor" in statements:
        anchor_ok(statements["anchor"][-1])
    if "hypothesis" in statements:
        hypothesis_ok(statements["hypothesis"][-1])
    if "step" in statements:
        left, right = sides(statements["step"][-1], "=")
        left_of_step_ok(left)
        expect_same(value(right), Bk + hk1, "P_(k+1)'s side rewritten by the hypothesis")
        expect_same(value(right), Bk1, "P_(k+1)'s right side")


# --- divisibility ---------------------------------------------------------------


def conjecture_of(line):
    """(divisor, expression text, factor wording) of 'D is a factor of S' or
    'S is divisible by D' in a line's pieces."""
    pieces = [(m, t) for m, t in items_of(line)]
    for i in range(len(pieces) - 2):
        (m1, t1), (m2, t2), (m3, t3) = pieces[i:i + 3]
        if m1 and not m2 and m3:
            if t2.strip() == "is a factor of":
                return int(value(t1)), t3, True
            if t2.strip() == "is divisible by":
                return int(value(t3)), t1, False
    raise Mismatch("no divisibility statement in %r" % line)


def power_symbols(expr, variable):
    """expr with every base^variable replaced by a symbol of its own."""
    expr = sp.expand(expr, power_exp=True)
    powers = sorted({p for p in expr.atoms(sp.Pow) if p.exp == variable}, key=str)
    names = sp.symbols("X0:%d" % len(powers)) if powers else ()
    return expr.subs(dict(zip(powers, names))), list(names)


def integer_combination(expr, gens):
    poly = sp.Poly(expr, *gens) if gens else None
    if poly is None:
        return expr.is_Integer
    return all(c.is_Integer for c in poly.coeffs())


@functools.lru_cache(maxsize=None)
def divisibility_holds(s_text, d):
    S = value(s_text)
    for n in range(1, LIMIT + 1):
        if int(at(S, n)) % d:
            return "S(%d) = %s" % (n, at(S, n))
    powers = sorted({p for p in S.atoms(sp.Pow) if p.exp == N}, key=str)
    m = powers[0].base if powers else 1
    step, gens = power_symbols(at(S, N + 1) - m * S, N)
    quotient = sp.expand(step / d)
    if not integer_combination(quotient, [N] + gens):
        return "S(n + 1) - %s·S(n) = %s is not divisible" % (m, step)
    return None


def check_divisibility(question, layout, chosen):
    prompt = question["prompt"]["typed"]
    d, s_text, factor = conjecture_of(prompt)
    if d == 0:
        raise Mismatch("a divisor 0")
    problem = divisibility_holds(s_text, d)
    if problem:
        raise Mismatch("%s is not divisible by %d: %s" % (s_text, d, problem))
    S = value(s_text)

    def statement_ok(line, x, what):
        shown_d, shown, shown_factor = conjecture_of(line)
        if shown_d != d or shown_factor != factor:
            raise Mismatch("%s names %d (factor %s)" % (what, shown_d, shown_factor))
        expect_same(value(shown), at(S, x), what)

    def hypothesis_ok(line):
        math = maths(line)
        if "for some integer r." not in line:
            raise Mismatch("hypothesis %r" % line)
        left, right = sides(math[-1], "=")
        expect_same(value(left), at(S, K), "the hypothesis's expression")
        expect_same(value(right), d * R, "the hypothesis's multiple")
        expect_same(value(math[-2] if factor else math[-3]), at(S, K), "the hypothesis's statement")

    answer = question["answer"]["typed"].split("\r\n")
    if layout == "proof":
        lines = proof_lines(answer)
        statement_ok(lines["anchor"], 1, "the anchor")
        hypothesis_ok(lines["hypothesis"])
        step = lines["step"]
        statement_ok(lines["shown"], K + 1, "P_(k+1)")
        chain = [value(t) for t in step]
        if len(chain) not in (4, 5):
            raise Mismatch("%d chain lines" % len(chain))
        expect_same(chain[0], at(S, K + 1), "the first chain line")
        by_hypothesis = {R: at(S, K) / d}
        for before, after in zip(chain, chain[1:]):
            expect_same(after.subs(by_hypothesis), before.subs(by_hypothesis), "a chain line")
        last, gens = power_symbols(sp.expand(chain[-1] / d), K)
        if not integer_combination(last, [K, R] + gens):
            raise Mismatch("the last chain line %s is not %d times an integer" % (chain[-1], d))
        return
    statements = statement_lines(answer, chosen)
    if "anchor" in statements:
        statement_ok(statements["anchor line"], 1, "P_1")
    if "hypothesis" in statements:
        hypothesis_ok(statements["hypothesis line"])
    if "step" in statements:
        statement_ok(statements["step line"], K + 1, "P_(k+1)")


# --- inequalities ---------------------------------------------------------------


def at_least(text):
    left, right = sides(text, ">=")
    return value(left), value(right)


def bounded_below(expr):
    """expr >= 0 for every k >= 1: a polynomial in k whose coefficients in
    k - 1 are all at least 0."""
    t = sp.Symbol("t")
    shifted = sp.expand(sp.sympify(expr).subs(K, t + 1))
    return all(c >= 0 for c in sp.Poly(shifted, t).coeffs()) if shifted.free_symbols else shifted >= 0


def check_inequality(question, layout, chosen):
    prompt = question["prompt"]["typed"]
    left, right = at_least(maths(prompt)[-1])
    if not (left.is_Pow and left.exp == N and left.base.is_Integer):
        raise Mismatch("the left side %s is not a power a^n" % left)
    a = int(left.base)
    b = sp.simplify(right / N)
    if not b.is_Integer:
        raise Mismatch("the right side %s is not b·n" % right)
    b = int(b)
    if not 2 <= b <= a <= 10:
        raise Mismatch("a = %d, b = %d" % (a, b))
    for n in range(1, LIMIT + 1):
        if a ** n < b * n:
            raise Mismatch("%d^%d < %d·%d" % (a, n, b, n))
    # Base a >= b; step a^(k+1) = a·a^k >= a·b·k >= b·(k + 1) since a >= 2.
    if a < 2 or a < b:
        raise Mismatch("no sound step for a = %d, b = %d" % (a, b))

    def anchor_ok(math):
        l1, r1 = at_least(math)
        expect_same(l1, a, "the anchor's left side")
        expect_same(r1, b, "the anchor's right side")

    def hypothesis_ok(line):
        math = maths(line)
        if len(math) < 2 or "  for some integer " not in texts(line):
            raise Mismatch("hypothesis %r" % line)
        lk, rk = at_least(math[-2])
        expect_same(lk, a ** K, "the hypothesis's left side")
        expect_same(rk, b * K, "the hypothesis's right side")
        if at_least(math[-1]) != (K, 1):
            raise Mismatch("the hypothesis's bound %r" % math[-1])

    answer = question["answer"]["typed"].split("\r\n")
    if layout == "proof":
        lines = proof_lines(answer)
        anchor_ok(maths(lines["anchor"])[-1])
        hypothesis_ok(lines["hypothesis"])
        work = lines["step"]
        if len(work) != 8:
            raise Mismatch("%d pieces in the two columns" % len(work))
        chain = [at_least(t) for t in work[:6]]
        expect_same(chain[0][0], a ** K, "the chain's first left side")
        expect_same(chain[0][1], b * K, "the chain's first right side")
        expect_same(chain[1][0], a * chain[0][0], "the chain's second left side")
        expect_same(chain[1][1], a * chain[0][1], "the chain's second right side")
        for (l1, r1), (l2, r2) in zip(chain[1:], chain[2:]):
            expect_same(l2, l1, "a left side of the chain")
            if not bounded_below(r1 - r2):
                raise Mismatch("%s does not bound %s for k >= 1" % (r1, r2))
        expect_same(chain[-1][0], a ** (K + 1), "the chain's last left side")
        expect_same(chain[-1][1], b * (K + 1), "the chain's last right side")
        if at_least(work[6]) != (K, 1):
            raise Mismatch("the first reason %r" % work[6])
        bounds = [value(t) for t in work[7].split(" >= ")]
        if bounds[0] != (a - 1) * b * K or bounds[-1] != b or len(bounds) != (2 if a == 2 else 3):
            raise Mismatch("the second reason %r" % work[7])
        for upper, lower in zip(bounds, bounds[1:]):
            if not bounded_below(upper - lower):
                raise Mismatch("the reason %r does not hold" % work[7])
        return
    statements = statement_lines(answer, chosen)
    if "anchor" in statements:
        anchor_ok(statements["anchor"][-1])
    if "hypothesis" in statements:
        hypothesis_ok(statements["hypothesis line"])
    if "step" in statements:
        lk1, rk1 = at_least(statements["step"][-1])
        expect_same(lk1, a ** (K + 1), "P_(k+1)'s left side")
        expect_same(rk1, b * (K + 1), "P_(k+1)'s right side")


# --- layouts --------------------------------------------------------------------


def proof_lines(answer):
    """The parts of a proof: the anchor and hypothesis lines, the line that
    names P_(k+1) ("shown"), and the maths of the inductive step after it."""
    if len(answer) < 10:
        raise Mismatch("a proof of %d lines" % len(answer))
    if not answer[0].startswith("Let [P_n] be the statement "):
        raise Mismatch("the statement line %r" % answer[0])
    if (answer[1], answer[3], answer[5]) != HEADINGS[:3]:
        raise Mismatch("the headings %r" % [answer[1], answer[3], answer[5]])
    if answer[-2] != HEADINGS[3] or answer[-1] != CONCLUSION:
        raise Mismatch("the proof ends %r" % answer[-2:])
    if not answer[6].startswith("We now show that [P_[k + 1]] is true: "):
        raise Mismatch("the step line %r" % answer[6])
    step = []
    for line in answer[7:-2]:
        step.extend(maths(line))
    return {"anchor": answer[2], "hypothesis": answer[4], "shown": answer[6], "step": step}


def statement_lines(answer, chosen):
    """The statement layout's lines by name, each as its maths and (under
    'NAME line') its text, in the order anchor, hypothesis, step."""
    names = [name for name, on in zip(("anchor", "hypothesis", "step"), chosen) if on]
    labels = {"anchor": "[P_1]:  ", "hypothesis": "[P_k]:  ", "step": "[P_[k + 1]]:  "}
    if len(answer) != len(names):
        raise Mismatch("%d statement lines for %s" % (len(answer), names))
    found = {}
    for name, line in zip(names, answer):
        if not line.startswith(labels[name]):
            raise Mismatch("the %s line %r" % (name, line))
        found[name] = maths(line)
        found[name + " line"] = line
    return found


CHECKS = (check_summation, check_divisibility, check_inequality)


def check_question(question, context):
    kind, layout, chosen = context["kind"], context["layout"], context["chosen"]
    if question["choices"] or question["correct"] != -1:
        raise Mismatch("a proof with choices")
    prompt = question["prompt"]["typed"]
    if not prompt.endswith(TRAILING_BLANKS):
        raise Mismatch("the prompt does not end with the blanks")
    word = KIND_WORDS[kind]
    if layout == "proof":
        directions, description, instruction = PROOF_DIRECTIONS, "Mathematical Induction: " + word, INSTRUCTION
        if prompt.startswith("[P_n]"):
            raise Mismatch("a proof's prompt is labelled")
    else:
        directions = ("Write the induction proof statement" + FRAGMENTS[tuple(int(c) for c in chosen)]
                      + "for each conjecture.")
        description, instruction = "Mathematical Induction Steps: " + word, ""
        if not prompt.startswith("[P_n]: "):
            raise Mismatch("the prompt %r is not P_n: ..." % prompt[:40])
    if question["directions"] != directions:
        raise Mismatch("directions %r" % question["directions"])
    if question["description"] != description:
        raise Mismatch("description %r" % question["description"])
    if (question.get("leadIn") or "") != instruction:
        raise Mismatch("instruction %r" % question.get("leadIn"))
    CHECKS[kind](question, layout, chosen)


def options(kind, proof, anchor=0, hypothesis=0, step=0):
    return "0,b%d,b%d,b%d,b%d,%d" % (anchor, hypothesis, step, proof, kind)


def context(kind, proof, anchor=0, hypothesis=0, step=0):
    chosen = (anchor, hypothesis, step)
    # A record naming nothing with the proof off writes the anchor step.
    if not proof and chosen == (0, 0, 0):
        chosen = (1, 0, 0)
    return {"kind": kind, "layout": "proof" if proof else "statements", "chosen": tuple(bool(c) for c in chosen)}


COMBINATIONS = [(a, h, s) for a in (0, 1) for h in (0, 1) for s in (0, 1)]
SETTINGS = [Setting(CLASS, ("--preset", p), p, context(0, 1)) for p in ("easy", "medium", "hard")]
for _kind in range(3):
    SETTINGS.append(Setting(CLASS, ("--options", options(_kind, 1)), "%s proof" % KIND_WORDS[_kind],
                            context(_kind, 1), 4))
    for _combination in COMBINATIONS:
        SETTINGS.append(Setting(CLASS, ("--options", options(_kind, 0, *_combination)),
                                "%s statements %d%d%d" % ((KIND_WORDS[_kind],) + _combination),
                                context(_kind, 0, *_combination), 4))
COUNT = 10
# Chosen by `run_all.py PROBE --choose-seeds 30 induction`.
CI_SEEDS = {
    'MInductionGenerator Divisibility proof --fr': (1,),
    'MInductionGenerator Divisibility proof --mc': (1,),
    'MInductionGenerator Divisibility statements 000 --fr': (1,),
    'MInductionGenerator Divisibility statements 000 --mc': (1,),
    'MInductionGenerator Divisibility statements 001 --fr': (1,),
    'MInductionGenerator Divisibility statements 001 --mc': (1,),
    'MInductionGenerator Divisibility statements 010 --fr': (1,),
    'MInductionGenerator Divisibility statements 010 --mc': (1,),
    'MInductionGenerator Divisibility statements 011 --fr': (1,),
    'MInductionGenerator Divisibility statements 011 --mc': (1,),
    'MInductionGenerator Divisibility statements 100 --fr': (1,),
    'MInductionGenerator Divisibility statements 100 --mc': (1,),
    'MInductionGenerator Divisibility statements 101 --fr': (1,),
    'MInductionGenerator Divisibility statements 101 --mc': (1,),
    'MInductionGenerator Divisibility statements 110 --fr': (1,),
    'MInductionGenerator Divisibility statements 110 --mc': (1,),
    'MInductionGenerator Divisibility statements 111 --fr': (1,),
    'MInductionGenerator Divisibility statements 111 --mc': (1,),
    'MInductionGenerator Inequality proof --fr': (1,),
    'MInductionGenerator Inequality proof --mc': (1,),
    'MInductionGenerator Inequality statements 000 --fr': (1,),
    'MInductionGenerator Inequality statements 000 --mc': (1,),
    'MInductionGenerator Inequality statements 001 --fr': (1,),
    'MInductionGenerator Inequality statements 001 --mc': (1,),
    'MInductionGenerator Inequality statements 010 --fr': (1,),
    'MInductionGenerator Inequality statements 010 --mc': (1,),
    'MInductionGenerator Inequality statements 011 --fr': (1,),
    'MInductionGenerator Inequality statements 011 --mc': (1,),
    'MInductionGenerator Inequality statements 100 --fr': (1,),
    'MInductionGenerator Inequality statements 100 --mc': (1,),
    'MInductionGenerator Inequality statements 101 --fr': (1,),
    'MInductionGenerator Inequality statements 101 --mc': (1,),
    'MInductionGenerator Inequality statements 110 --fr': (1,),
    'MInductionGenerator Inequality statements 110 --mc': (1,),
    'MInductionGenerator Inequality statements 111 --fr': (1,),
    'MInductionGenerator Inequality statements 111 --mc': (1,),
    'MInductionGenerator Summation proof --fr': (1,),
    'MInductionGenerator Summation proof --mc': (1,),
    'MInductionGenerator Summation statements 000 --fr': (1,),
    'MInductionGenerator Summation statements 000 --mc': (1,),
    'MInductionGenerator Summation statements 001 --fr': (1,),
    'MInductionGenerator Summation statements 001 --mc': (1,),
    'MInductionGenerator Summation statements 010 --fr': (1,),
    'MInductionGenerator Summation statements 010 --mc': (1,),
    'MInductionGenerator Summation statements 011 --fr': (1,),
    'MInductionGenerator Summation statements 011 --mc': (1,),
    'MInductionGenerator Summation statements 100 --fr': (1,),
    'MInductionGenerator Summation statements 100 --mc': (1,),
    'MInductionGenerator Summation statements 101 --fr': (1,),
    'MInductionGenerator Summation statements 101 --mc': (1,),
    'MInductionGenerator Summation statements 110 --fr': (1,),
    'MInductionGenerator Summation statements 110 --mc': (1,),
    'MInductionGenerator Summation statements 111 --fr': (1,),
    'MInductionGenerator Summation statements 111 --mc': (1,),
    'MInductionGenerator easy --fr': (1,),
    'MInductionGenerator easy --mc': (1,),
    'MInductionGenerator hard --fr': (1,),
    'MInductionGenerator hard --mc': (1,),
    'MInductionGenerator medium --fr': (1,),
    'MInductionGenerator medium --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError, SyntaxError, sp.SympifyError, sp.PolynomialError,
          KeyError, IndexError, AttributeError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
