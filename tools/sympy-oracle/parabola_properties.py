"""Checks the parabola-properties questions (MPropertiesParabolaZPCGenerator)
against SymPy.

`PROBE generate CLASS ...` prints one question a line as JSON, for every
preset, option sets that reach every equation form, every single property,
both notations, the marks and the stored records the panel never makes, and
both answer formats. A graph prints as the text of its label and, under
"figures" (and "workShape", "answerShape"), as its description, which names
the parabola drawn by its vertex and opening and the marks on it.

The prompt's equation is parsed ("f (x) = ..." read as y = ..., "f (y) =
..." as x = ...) with the readers of parabolas.py and reduced to the
parabola it describes: its vertex (h, k), its leading coefficient a of
y = a (x - h)^2 + k or x = a (y - k)^2 + h, and p = 1 / (4 a).

- The lead-in, directions and description name the asked properties, joined
  with commas and "and", and the options' form.
- The prompt is in the asked form (any of them, or shuffled terms, for
  "Any"), in function notation exactly when it is asked for a form solved
  for one variable, with the axis the Orientation option allows, the vertex
  at the origin when asked, whole vertex coordinates or whole intercepts in
  range, and a leading coefficient of the kinds drawn.
- Every answer line equals SymPy's value, in the answer's order: the vertex,
  the focus at distance |p| from it along the axis, the axis of symmetry,
  the directrix at |p| on the other side, the direction of opening, the
  minimum or maximum value (the vertex's coordinate across the axis), the
  latus rectum |4 p| with its unit, the intercept on the axis parallel to
  the axis of symmetry, and the real intercepts on the perpendicular axis
  (or "None"); optional labels only when two are asked or a sketch is.
- A sketch draws that parabola within -8..8, with exactly the asked marks
  that lie on the plane when marks are asked; the blank plane is empty and the red key draws the
  same parabola with the same label.
- Every wrong choice differs: other values, or a sketch with another vertex
  or opening; the direction alone has the other three directions.

Every disagreement fails the run.
"""

import re
import tokenize

import sympy as sp

from circles import X, Y, parse, same_number, sides, strip_brackets
from parabolas import PARABOLA_PHRASE, Parabola, check_graph, exact, in_form, number, one_pair, polynomial
from sequence_common import Mismatch, Setting, check_generated, fitted_description, generate_jobs

CLASS = "MPropertiesParabolaZPCGenerator"
FORM_NAMES = ("Standard Form", "Vertex Form", "Intercept Form", "Transformational Form", "General Conic Form",
              "Any Form")
NUMBER = r"(-?\d+(?:\.\d+)?(?:e[+-]?\d+)?)"
POINT_PHRASE = re.compile(r"a point at \(%s, %s\)" % (NUMBER, NUMBER))
LINE_PHRASE = re.compile(r"a (horizontal|vertical) line at ([xy]) = %s" % NUMBER)
FUNCTION = re.compile(r"\s*f \(([xy])\) = (.+)")
DIRECTIONS = ("Up", "Down", "Left", "Right")

# Saved order: multiple choice, equation form, orientation, notation,
# vertex at origin, blank graph, sketch, vertex, focus, axis of symmetry,
# directrix, min/max, direction, latus rectum, side intercept, hard
# intercepts, marks.
FORM, ORIENTATION, NOTATION, ORIGIN, PROVIDE, SKETCH, MARKS = 1, 2, 3, 4, 5, 6, 16
# (option index, label, always labelled, name in the texts), in the
# answer's order; the intercepts' labels and names depend on the axis.
ROWS = (
    (7, "Vertex", False, "vertex"),
    (8, "Focus", False, "focus"),
    (9, "Axis of Sym.", False, "axis of symmetry"),
    (10, "Directrix", False, "directrix"),
    (12, "Opens", False, "direction of opening"),
    (11, "minmax", True, "min/max value"),
    (13, "Latus rectum", False, "length of the latus rectum"),
    (14, "side", True, None),
    (15, "hard", True, None),
)
SIDE_NAMES = ("y-intercept", "x-intercept", "intercepts on the axis parallel to the axis of symmetry")
HARD_NAMES = ("x-intercepts", "y-intercepts", "intercepts on the axis perpendicular to the axis of symmetry")


def repaired(options):
    """The options as the set reads a stored record: form and orientation
    clamped, the sketch on when nothing is asked."""
    values = list(options)
    values[FORM] = min(max(values[FORM], 0), 5)
    values[ORIENTATION] = min(max(values[ORIENTATION], 0), 2)
    if not any(values[i] for i, *_ in ROWS):
        values[SKETCH] = 1
    return values


def asked(options):
    return [row for row in ROWS if options[row[0]]]


def property_list(options):
    names = []
    for index, _, _, name in asked(options):
        if index == 14:
            name = SIDE_NAMES[options[ORIENTATION]]
        elif index == 15:
            name = HARD_NAMES[options[ORIENTATION]]
        names.append(name)
    text = ", ".join(names)
    if "," in text:
        cut = text.rindex(",") + 1
        text = text[:cut] + " and" + text[cut:]
    if len(names) == 2:
        text = text.replace(",", "")
    return text


def texts(options):
    listed = property_list(options)
    sketch = options[SKETCH]
    if sketch and not listed:
        return "Graph: ", "Graph each equation.", "Graphing Parabolas Given " + FORM_NAMES[options[FORM]]
    if not sketch:
        description = "Finding Properties of Parabolas" if len(listed) > 30 else "Parabolas: Find the " + listed
        return "Find the %s: " % listed, "Identify the %s of each." % listed, description
    description = "Parabolas: Graphing + Finding Properties" if len(listed) > 15 else \
        "Parabolas: Graphing + Finding the " + listed
    return ("Graph then find the %s: " % listed, "Identify the %s of each.  Then sketch the graph." % listed,
            description)


# --- The prompt -----------------------------------------------------------------------------------

def read_prompt(typed):
    """(parabola, left, right, function letter or None) of the prompt."""
    match = FUNCTION.fullmatch(typed)
    if match:
        function = match.group(1)
        left = Y if function == "x" else X
        right = parse(match.group(2))
    else:
        function = None
        left, right = sides(typed)
    return Parabola(polynomial(left, right, "the prompt")), left, right, function


def is_whole(value):
    return sp.sympify(value).is_integer


def real_roots(parabola):
    """The real intercepts on the axis across the axis of symmetry, as a
    set of exact values."""
    t = sp.Symbol("t", real=True)
    shift = parabola.h if parabola.vertical else parabola.k
    height = parabola.k if parabola.vertical else parabola.h
    return set(sp.solve(sp.Eq(parabola.a * (t - shift)**2 + height, 0), t))


def side_value(parabola):
    if parabola.vertical:
        return exact(parabola.a * parabola.h**2 + parabola.k)
    return exact(parabola.a * parabola.k**2 + parabola.h)


def coefficient_drawn(a, sketch):
    size = abs(a)
    if size.is_integer:
        return 1 <= size <= 8 or (not sketch and 9 <= size <= 20)
    q = sp.fraction(size)[1]
    p = sp.fraction(size)[0]
    if p == 1:
        return 1 <= q <= 4 or (not sketch and 9 <= q <= 20)
    return 3 <= q <= 8 and 2 <= p < q


def check_prompt(typed, options, sketch):
    parabola, left, right, function = read_prompt(typed)
    form = options[FORM]
    solved_forms = (0, 1, 2)
    if form < 5 and not in_form(form, left, right, parabola.vertical):
        raise Mismatch("the prompt %r is not in %s" % (typed, FORM_NAMES[form]))
    if function is not None:
        if options[NOTATION] != 1:
            raise Mismatch("the prompt %r is in function notation, not asked" % typed)
        if not any(in_form(f, left, right, parabola.vertical) for f in solved_forms):
            raise Mismatch("the prompt %r is in function notation but not solved for one variable" % typed)
        if (function == "x") != parabola.vertical:
            raise Mismatch("the prompt %r names the wrong variable" % typed)
    elif options[NOTATION] == 1 and form in solved_forms:
        raise Mismatch("the prompt %r is not in the asked function notation" % typed)
    if options[ORIENTATION] == 0 and not parabola.vertical or options[ORIENTATION] == 1 and parabola.vertical:
        raise Mismatch("the prompt %r has an axis the Orientation option leaves out" % typed)
    if options[ORIGIN] and (parabola.h != 0 or parabola.k != 0):
        raise Mismatch("vertex (%s, %s) with the vertex at the origin" % (parabola.h, parabola.k))
    if not coefficient_drawn(parabola.a, sketch):
        raise Mismatch("leading coefficient %s is not of a kind drawn" % parabola.a)
    # Whole vertex coordinates in range, or whole intercepts in range for a
    # parabola drawn from its intercepts.
    bound, root_bound = (6, 7) if sketch else (10, 10)
    vertex_fits = is_whole(parabola.h) and is_whole(parabola.k) and abs(parabola.h) <= bound and \
        abs(parabola.k) <= bound
    roots = real_roots(parabola)
    roots_fit = bool(roots) and all(is_whole(r) and abs(r) <= root_bound for r in roots)
    if form == 2 and not roots_fit:
        raise Mismatch("intercept form %r without whole intercepts within %d" % (typed, root_bound))
    if options[15] and not (roots_fit or (not roots and vertex_fits)):
        raise Mismatch("%r: intercepts %s and vertex out of the drawn range" % (typed, roots))
    if not (vertex_fits or roots_fit):
        raise Mismatch("%r: vertex (%s, %s) out of range" % (typed, parabola.h, parabola.k))
    if sketch:
        x, y = parabola.point(2)
        if max(abs(parabola.h), abs(parabola.k), abs(x), abs(y)) > 8:
            raise Mismatch("%r does not fit the -8..8 plane" % typed)
    return parabola


# --- The answer lines -----------------------------------------------------------------------------

def line_equation(text, variable, what):
    body = strip_brackets(text.strip())
    match = re.fullmatch(r"([xy]) = (.+)", body)
    if not match or match.group(1) != variable:
        raise Mismatch("%s %r is not a line %s = c" % (what, text, variable))
    return number(match.group(2))


def equal(shown, wanted, what):
    if sp.simplify(shown - wanted) != 0:
        raise Mismatch("%s %s, SymPy gives %s" % (what, shown, wanted))


def check_line(index, value, parabola, what):
    """One line's value (its label taken off) against SymPy's."""
    h, k, p, vertical = parabola.h, parabola.k, parabola.p, parabola.vertical
    if index == 7:
        shown = one_pair(value, what)
        equal(shown[0], h, what)
        equal(shown[1], k, what)
    elif index == 8:
        shown = one_pair(value, what)
        focus = (h, k + p) if vertical else (h + p, k)
        equal(shown[0], focus[0], what)
        equal(shown[1], focus[1], what)
    elif index == 9:
        equal(line_equation(value, "x" if vertical else "y", what), h if vertical else k, what)
    elif index == 10:
        equal(line_equation(value, "y" if vertical else "x", what), (k - p) if vertical else (h - p), what)
    elif index == 12:
        wanted = parabola.direction().capitalize()
        if value != wanted:
            raise Mismatch("%s %r, SymPy gives %s" % (what, value, wanted))
    elif index == 13:
        match = re.fullmatch(r"(.+) (units?)", value)
        if not match:
            raise Mismatch("%s %r is not a length with its unit" % (what, value))
        length = number(strip_brackets(match.group(1)))
        equal(length, abs(4 * p), what)
        if (match.group(2) == "unit") != (length == 1):
            raise Mismatch("%s %r: the unit does not agree" % (what, value))
    elif index == 14:
        equal(number(strip_brackets(value)), side_value(parabola), what)
    elif index == 15:
        roots = real_roots(parabola)
        if value == "None":
            if roots:
                raise Mismatch("%s None, SymPy gives %s" % (what, roots))
            return
        shown = [number(strip_brackets(part)) for part in value.split(" and ")]
        if len(shown) != len(roots) or len(shown) > 2:
            raise Mismatch("%s %r, SymPy gives %s" % (what, value, roots))
        if not all(any(sp.simplify(s - r) == 0 for r in roots) for s in shown) or \
                (len(shown) == 2 and sp.simplify(shown[0] - shown[1]) == 0):
            raise Mismatch("%s %r, SymPy gives %s" % (what, value, roots))


def split_lines(text, options, sketch, vertical, what):
    """[(option index, value text)] of a properties text, its labels
    checked; `vertical` None accepts either axis's intercept labels."""
    rows = asked(options)
    labelled = len(rows) > 1 or sketch
    lines = text.split("\r\n") if text else []
    if len(lines) != len(rows):
        raise Mismatch("%s: %d lines for %d properties: %r" % (what, len(lines), len(rows), text))
    out = []
    for (index, label, always, _), line in zip(rows, lines):
        if index == 11:
            match = re.fullmatch(r"(Min|Max) value = (.+)", line)
            if not match:
                raise Mismatch("%s: %r is not a min/max line" % (what, line))
            out.append((index, (match.group(1), match.group(2))))
            continue
        if index in (14, 15):
            axis = line[:7]
            if axis not in ("x-int: ", "y-int: "):
                raise Mismatch("%s: %r has no intercept label" % (what, line))
            if vertical is not None:
                wanted = "y-int: " if (index == 14) == vertical else "x-int: "
                if axis != wanted:
                    raise Mismatch("%s: %r, not labelled %r" % (what, line, wanted))
            out.append((index, line[7:]))
            continue
        prefix = label + ": "
        if labelled:
            if not line.startswith(prefix):
                raise Mismatch("%s: %r is not labelled %r" % (what, line, prefix))
            line = line[len(prefix):]
        elif line.startswith(prefix):
            raise Mismatch("%s: a single property is labelled: %r" % (what, line))
        out.append((index, line))
    return out


def check_text(text, options, sketch, parabola, what):
    for index, value in split_lines(text, options, sketch, parabola.vertical, what):
        name = "%s line %d" % (what, index)
        if index == 11:
            kind, shown = value
            wanted_kind = "Min" if parabola.a > 0 else "Max"
            if kind != wanted_kind:
                raise Mismatch("%s %s, SymPy gives %s" % (name, kind, wanted_kind))
            equal(number(strip_brackets(shown)), parabola.k if parabola.vertical else parabola.h, name)
        else:
            check_line(index, value, parabola, name)


def states_answer(text, options, sketch, parabola):
    """Whether a choice's text would be a right answer for the parabola."""
    try:
        check_text(text, options, sketch, parabola, "choice")
    except (Mismatch, ValueError, TypeError, SyntaxError, tokenize.TokenError, sp.SympifyError):
        return False
    return True


# --- Graphs ---------------------------------------------------------------------------------------

def drawn(description, what):
    found = PARABOLA_PHRASE.findall(description or "")
    if len(found) != 1:
        raise Mismatch("%s draws %d parabolas: %r" % (what, len(found), description))
    h, k, opening = found[0]
    return float(h), float(k), opening


def wanted_marks(options, parabola):
    """The points and lines marked on a sketch, as the description names
    them."""
    points, lines = [], []
    if not options[MARKS]:
        return points, lines
    h, k, p, vertical = parabola.h, parabola.k, parabola.p, parabola.vertical
    if options[7]:
        points.append((float(h), float(k)))
    if options[8]:
        points.append((float(h), float(k + p)) if vertical else (float(h + p), float(k)))
    if options[9]:
        lines.append(("vertical", "x", float(h)) if vertical else ("horizontal", "y", float(k)))
    if options[10]:
        lines.append(("horizontal", "y", float(k - p)) if vertical else ("vertical", "x", float(h - p)))
    # A mark off the -8..8 plane cannot be drawn (a directrix beyond a
    # vertex near the edge): only those on it are.
    points = [q for q in points if max(abs(q[0]), abs(q[1])) <= 8]
    lines = [line for line in lines if abs(line[2]) <= 8]
    return points, lines


def check_marks(description, options, parabola, what):
    points = [(float(x), float(y)) for x, y in POINT_PHRASE.findall(description)]
    lines = [(kind, var, float(value)) for kind, var, value in LINE_PHRASE.findall(description)]
    want_points, want_lines = wanted_marks(options, parabola)
    if len(points) != len(want_points) or not all(same_number(a[0], b[0]) and same_number(a[1], b[1])
                                                  for a, b in zip(points, want_points)):
        raise Mismatch("%s marks points %s, SymPy gives %s" % (what, points, want_points))
    if len(lines) != len(want_lines) or not all(a[:2] == b[:2] and same_number(a[2], b[2])
                                                for a, b in zip(lines, want_lines)):
        raise Mismatch("%s marks lines %s, SymPy gives %s" % (what, lines, want_lines))


def one_figure(item, what):
    figures = item.get("figures") or []
    if len(figures) != 1:
        raise Mismatch("%s: %d figures" % (what, len(figures)))
    return figures[0]


# --- One question ---------------------------------------------------------------------------------

def check_question(question, stored):
    options = repaired(stored)
    rows = asked(options)
    sketch = bool(options[SKETCH])
    label, directions, description = texts(options)
    if question["leadIn"] != label:
        raise Mismatch("lead-in %r, not %r" % (question["leadIn"], label))
    if question["directions"] != directions:
        raise Mismatch("directions %r, not %r" % (question["directions"], directions))
    if question["description"].lower() != fitted_description(description).lower():
        raise Mismatch("description %r, not %r" % (question["description"], description))

    parabola = check_prompt(question["prompt"]["typed"], options, sketch)
    answer = question["answer"]
    check_text(answer["typed"], options, sketch, parabola, "answer")

    key = (float(parabola.h), float(parabola.k), parabola.direction())
    if sketch:
        figure = one_figure(answer, "answer")
        check_graph(figure, parabola)
        check_marks(figure, options, parabola, "the answer")
        if options[PROVIDE]:
            if not question.get("workShape", "").startswith("An empty coordinate plane"):
                raise Mismatch("blank plane %r" % question.get("workShape"))
            overlay = question.get("answerShape", "")
            check_graph(overlay, parabola)
            check_marks(overlay, options, parabola, "the key")
            labels = question.get("answerLabels") or []
            if rows:
                if len(labels) != 1 or labels[0]["text"] != answer["typed"] or \
                        (labels[0]["x"], labels[0]["y"]) != (1644, 1440):
                    raise Mismatch("the key's label %r is not the answer's beside the graph" % labels)
            elif labels:
                raise Mismatch("the key has labels %r with nothing asked" % labels)
        elif "workShape" in question or "answerShape" in question:
            raise Mismatch("a plane without a blank graph asked")
    elif "workShape" in question or "answerShape" in question or answer.get("figures"):
        raise Mismatch("a graph without a sketch asked")

    choices = question["choices"]
    if not choices:
        return
    if choices[question["correct"]] != answer:
        raise Mismatch("the correct choice is not the answer")
    only_direction = not sketch and [row[0] for row in rows] == [12]
    if only_direction:
        if sorted(c["typed"] for c in choices) != sorted(DIRECTIONS):
            raise Mismatch("direction choices %r" % [c["typed"] for c in choices])
        return
    tall = answer["typed"].count("\r\n") >= 5
    if not (2 if tall else 5) <= len(choices) <= 5:
        raise Mismatch("%d choices" % len(choices))
    if len({c["typed"] + "|".join(c.get("figures") or []) for c in choices}) != len(choices):
        raise Mismatch("two choices are the same")
    shown = {key}
    intercepts = options[14] or options[15]
    for i, choice in enumerate(choices):
        if i == question["correct"]:
            continue
        what = "choice %d" % i
        if sketch:
            h, k, opening = drawn(one_figure(choice, what), what)
            if max(abs(h), abs(k)) > 8:
                raise Mismatch("%s draws a vertex off the plane" % what)
            other = (h, k, opening)
            if any(same_number(h, s[0]) and same_number(k, s[1]) and opening == s[2] for s in shown):
                raise Mismatch("%s draws a parabola already shown: %s" % (what, other))
            shown.add(other)
            if rows:
                split_lines(choice["typed"], options, sketch, None, what)
        else:
            # A wrong choice keeps the axis when an intercept names it.
            split_lines(choice["typed"], options, sketch, parabola.vertical if intercepts else None, what)
            if states_answer(choice["typed"], options, sketch, parabola):
                raise Mismatch("%s states the answer's values: %r" % (what, choice["typed"]))


# --- Settings -------------------------------------------------------------------------------------

PRESETS = {
    "easy": (0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    "medium": (0, 0, 2, 0, 0, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0),
    "hard": (0, 5, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1, 0),
}


def single(index, form, orientation, sketch=0, origin=0):
    values = [0, form, orientation, 0, origin, 0, sketch] + [0] * 10
    values[index] = 1
    return tuple(values)


def records():
    out = []
    # Every form with the four located properties, either way up; function
    # notation for the solved forms.
    for form in range(6):
        notation = 1 if form <= 2 else 0
        out.append(("form %d notation %d" % (form, notation),
                    (0, form, 2, notation, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0)))
    out.append(("form 1 notation 0 left right", (0, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0)))
    # Every property alone, without a sketch and with one.
    for index, *_ in ROWS:
        form = index % 6
        out.append(("only %d" % index, single(index, form, 2)))
        out.append(("only %d sketch" % index, single(index, (form + 1) % 6, 2, sketch=1)))
    out += [
        ("only 15 intercept form", single(15, 2, 2)),
        ("only 14 up down", single(14, 3, 0)),
        ("only 15 left right", single(15, 0, 1)),
        ("origin vertex", single(7, 0, 2, origin=1)),
        ("origin min max", single(11, 5, 2, origin=1)),
        ("origin side intercept", single(14, 1, 2, origin=1)),
        ("origin hard intercepts", single(15, 4, 2, origin=1)),
        ("everything no sketch any", (0, 5, 2, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0)),
        ("everything marked plane", (0, 5, 2, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1)),
        ("marked plane vertex focus", (0, 1, 2, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1)),
        ("marked no plane axis directrix", (0, 3, 2, 0, 1, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1)),
        ("sketch only no plane any", (0, 5, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)),
        # Stored records the panel never makes.
        ("nothing asked", (0, 4, 2, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1)),
        ("plane without sketch", (0, 0, 2, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1)),
        ("notation with general form", (0, 4, 2, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0)),
        ("form and orientation out of range", (0, 9, 7, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0)),
    ]
    return out


def settings():
    out = [Setting(CLASS, ("--preset", name), name, values) for name, values in PRESETS.items()]
    out += [Setting(CLASS, ("--options", ",".join(map(str, values))), label, values, 4)
            for label, values in records()]
    return out


SETTINGS = settings()
COUNT = 10
# Drawn by `run_all.py PROBE --choose-seeds 0 parabola_properties` from the seeds chosen by
# `--choose-seeds 30 parabola_properties`.
CI_SEEDS = {
    'MPropertiesParabolaZPCGenerator easy --fr': (1,),
    'MPropertiesParabolaZPCGenerator easy --mc': (1,),
    'MPropertiesParabolaZPCGenerator everything marked plane --fr': (5,),
    'MPropertiesParabolaZPCGenerator everything marked plane --mc': (5,),
    'MPropertiesParabolaZPCGenerator everything no sketch any --fr': (4,),
    'MPropertiesParabolaZPCGenerator everything no sketch any --mc': (4,),
    'MPropertiesParabolaZPCGenerator form 0 notation 1 --fr': (2,),
    'MPropertiesParabolaZPCGenerator form 0 notation 1 --mc': (2,),
    'MPropertiesParabolaZPCGenerator form 1 notation 0 left right --fr': (2,),
    'MPropertiesParabolaZPCGenerator form 1 notation 0 left right --mc': (2,),
    'MPropertiesParabolaZPCGenerator form 1 notation 1 --fr': (1,),
    'MPropertiesParabolaZPCGenerator form 1 notation 1 --mc': (1,),
    'MPropertiesParabolaZPCGenerator form 2 notation 1 --fr': (1,),
    'MPropertiesParabolaZPCGenerator form 2 notation 1 --mc': (1,),
    'MPropertiesParabolaZPCGenerator form 3 notation 0 --fr': (2,),
    'MPropertiesParabolaZPCGenerator form 3 notation 0 --mc': (2,),
    'MPropertiesParabolaZPCGenerator form 4 notation 0 --fr': (2,),
    'MPropertiesParabolaZPCGenerator form 4 notation 0 --mc': (2,),
    'MPropertiesParabolaZPCGenerator form 5 notation 0 --fr': (3,),
    'MPropertiesParabolaZPCGenerator form 5 notation 0 --mc': (3,),
    'MPropertiesParabolaZPCGenerator form and orientation out of range --fr': (3,),
    'MPropertiesParabolaZPCGenerator form and orientation out of range --mc': (3,),
    'MPropertiesParabolaZPCGenerator hard --fr': (7,),
    'MPropertiesParabolaZPCGenerator hard --mc': (7,),
    'MPropertiesParabolaZPCGenerator marked no plane axis directrix --fr': (1,),
    'MPropertiesParabolaZPCGenerator marked no plane axis directrix --mc': (1,),
    'MPropertiesParabolaZPCGenerator marked plane vertex focus --fr': (3,),
    'MPropertiesParabolaZPCGenerator marked plane vertex focus --mc': (3,),
    'MPropertiesParabolaZPCGenerator medium --fr': (14,),
    'MPropertiesParabolaZPCGenerator medium --mc': (14,),
    'MPropertiesParabolaZPCGenerator notation with general form --fr': (1,),
    'MPropertiesParabolaZPCGenerator notation with general form --mc': (1,),
    'MPropertiesParabolaZPCGenerator nothing asked --fr': (1,),
    'MPropertiesParabolaZPCGenerator nothing asked --mc': (1,),
    'MPropertiesParabolaZPCGenerator only 10 --fr': (2,),
    'MPropertiesParabolaZPCGenerator only 10 --mc': (2,),
    'MPropertiesParabolaZPCGenerator only 10 sketch --fr': (6,),
    'MPropertiesParabolaZPCGenerator only 10 sketch --mc': (6,),
    'MPropertiesParabolaZPCGenerator only 11 --fr': (4,),
    'MPropertiesParabolaZPCGenerator only 11 --mc': (4,),
    'MPropertiesParabolaZPCGenerator only 11 sketch --fr': (1,),
    'MPropertiesParabolaZPCGenerator only 11 sketch --mc': (1,),
    'MPropertiesParabolaZPCGenerator only 12 --fr': (1,),
    'MPropertiesParabolaZPCGenerator only 12 --mc': (1,),
    'MPropertiesParabolaZPCGenerator only 12 sketch --fr': (3,),
    'MPropertiesParabolaZPCGenerator only 12 sketch --mc': (3,),
    'MPropertiesParabolaZPCGenerator only 13 --fr': (1,),
    'MPropertiesParabolaZPCGenerator only 13 --mc': (1,),
    'MPropertiesParabolaZPCGenerator only 13 sketch --fr': (1,),
    'MPropertiesParabolaZPCGenerator only 13 sketch --mc': (1,),
    'MPropertiesParabolaZPCGenerator only 14 --fr': (3,),
    'MPropertiesParabolaZPCGenerator only 14 --mc': (3,),
    'MPropertiesParabolaZPCGenerator only 14 sketch --fr': (3,),
    'MPropertiesParabolaZPCGenerator only 14 sketch --mc': (3,),
    'MPropertiesParabolaZPCGenerator only 14 up down --fr': (1,),
    'MPropertiesParabolaZPCGenerator only 14 up down --mc': (1,),
    'MPropertiesParabolaZPCGenerator only 15 --fr': (2,),
    'MPropertiesParabolaZPCGenerator only 15 --mc': (2,),
    'MPropertiesParabolaZPCGenerator only 15 intercept form --fr': (1,),
    'MPropertiesParabolaZPCGenerator only 15 intercept form --mc': (1,),
    'MPropertiesParabolaZPCGenerator only 15 left right --fr': (1,),
    'MPropertiesParabolaZPCGenerator only 15 left right --mc': (1,),
    'MPropertiesParabolaZPCGenerator only 15 sketch --fr': (2,),
    'MPropertiesParabolaZPCGenerator only 15 sketch --mc': (2,),
    'MPropertiesParabolaZPCGenerator only 7 --fr': (1,),
    'MPropertiesParabolaZPCGenerator only 7 --mc': (1,),
    'MPropertiesParabolaZPCGenerator only 7 sketch --fr': (1,),
    'MPropertiesParabolaZPCGenerator only 7 sketch --mc': (1,),
    'MPropertiesParabolaZPCGenerator only 8 --fr': (1,),
    'MPropertiesParabolaZPCGenerator only 8 --mc': (1,),
    'MPropertiesParabolaZPCGenerator only 8 sketch --fr': (1,),
    'MPropertiesParabolaZPCGenerator only 8 sketch --mc': (1,),
    'MPropertiesParabolaZPCGenerator only 9 --fr': (2,),
    'MPropertiesParabolaZPCGenerator only 9 --mc': (2,),
    'MPropertiesParabolaZPCGenerator only 9 sketch --fr': (1,),
    'MPropertiesParabolaZPCGenerator only 9 sketch --mc': (1,),
    'MPropertiesParabolaZPCGenerator origin hard intercepts --fr': (1,),
    'MPropertiesParabolaZPCGenerator origin hard intercepts --mc': (4,),
    'MPropertiesParabolaZPCGenerator origin min max --fr': (1,),
    'MPropertiesParabolaZPCGenerator origin min max --mc': (1,),
    'MPropertiesParabolaZPCGenerator origin side intercept --fr': (7,),
    'MPropertiesParabolaZPCGenerator origin side intercept --mc': (7,),
    'MPropertiesParabolaZPCGenerator origin vertex --fr': (3,),
    'MPropertiesParabolaZPCGenerator origin vertex --mc': (3,),
    'MPropertiesParabolaZPCGenerator plane without sketch --fr': (2,),
    'MPropertiesParabolaZPCGenerator plane without sketch --mc': (2,),
    'MPropertiesParabolaZPCGenerator sketch only no plane any --fr': (6,),
    'MPropertiesParabolaZPCGenerator sketch only no plane any --mc': (6,),
}
ERRORS = (Mismatch, tokenize.TokenError, ValueError, TypeError, SyntaxError, KeyError, IndexError, AttributeError,
          sp.SympifyError, sp.PolynomialError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
