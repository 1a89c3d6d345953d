"""Checks the transformations of figures against an outside working.

`PROBE generate MTransformationsZPCGenerator ...` prints one question a line
as JSON, for the three presets and for saved options that reach what no
preset does (every question kind with every form of the figure, and sets
allowing one kind of transformation). Each question is worked out again
from what the student sees:

- the figure's vertices are read from the prompt: a list of named points
  (A(1, 2), ...), a 2-row matrix of points (a column a vertex), or a graph,
  whose description names each figure drawn on it with its lettered
  vertices; for graph-the-image questions given on a graph, the figure is
  on the work graph;
- the rule is read from its words (translation: 3 units left and 1 unit up,
  reflection across the x-axis / y-axis / y = x / y = -x, rotation 90°
  clockwise about the origin, dilation of 3/2) and applied again with
  exact rationals;
- write a rule: the stated rule maps every vertex of the figure onto the
  image's vertex of the same letter (for matrices, column i onto column i);
- find the coordinates: the answer lists exactly the images of the
  vertices, each after its primed letter, in the image's order (a reflection
  starts at the image of the second vertex); an image matrix holds the image
  of vertex i in column i;
- graph the image: the key's graph (and the key's overlay) shows those
  vertices with their primed letters;
- no wrong choice shows the correct image, whatever its lettering or
  order: a different rule that maps the figure onto the same image (a turn
  of 180° and two reflections) counts as the answer; no two choices show
  one image;
- the texts follow the question kind.

Every disagreement fails the run.
"""

import re
from fractions import Fraction

import sympy

from sequence_common import Mismatch, Setting, check_generated, fitted_description, generate_jobs

CLASS = "MTransformationsZPCGenerator"

# Lead-in -> (question kind, directions, description).
TEXTS = {
    "Write a rule for the transformation: ": (
        0, "Write a rule to describe each transformation.", "Writing a Rule for a Transformation"),
    "Graph the image: ": (
        1, "Graph the image of the figure using the transformation given.",
        "Graphing the Image of a Transformation"),
    "Find the vertices of the image: ": (
        2, "Find the coordinates of the vertices of each figure after the given transformation.",
        "Finding the Coordinates of the Image After a Transformation"),
}

NUMBER = r"-?\d+(?:\.\d+)?"
LISTED_POINT = re.compile(r"([A-Z]'?)\[\((%s), (%s)\)\]" % (NUMBER, NUMBER))
DESCRIBED_POINT = re.compile(r"([A-Z]'?)\((%s), (%s)\)" % (NUMBER, NUMBER))
PHRASE = re.compile(r"(triangle|quadrilateral) ([A-Z']+) with vertices ((?:[A-Z]'?\(%s, %s\)(?:, )?)+)"
                    % (NUMBER, NUMBER))
MATRIX = re.compile(r"^\[\[\[([^\]]*)\], \[([^\]]*)\]\]\]$")
LINE_WORDS = {"the x-axis": "x", "the y-axis": "y", "[y = x]": "y=x", "[y = -x]": "y=-x"}
ROTATION = re.compile(r"^rotation (90|180|270)\u00b0 (?:(counterclockwise|clockwise) )?about the origin$")
TRANSLATION = re.compile(r"^translation: (?:(\d+) units? (left|right))?(?: and )?(?:(\d+) units? (up|down))?$")
DILATION = re.compile(r"^dilation of \[(%s)(?: / (\d+))?\]$" % NUMBER)


def number(text):
    return Fraction(text)


def joined_lines(lines):
    """Lines of a prompt with the wrapped lines of a rule joined again: a
    rule in words is wrapped to its width ("... about the" / "origin")."""
    out = []
    for line in lines:
        starts_item = (not out or line.startswith("[[[") or LISTED_POINT.match(line) or line.strip() == "to"
                       or out[-1].startswith("[[[") or LISTED_POINT.match(out[-1]) or out[-1].strip() == "to")
        if starts_item:
            out.append(line)
        else:
            out[-1] = out[-1] + " " + line
    return out


def parse_rule(text):
    """(kind, mapping of a point) of a rule's words."""
    text = " ".join(text.split("\r\n")).strip()
    m = TRANSLATION.match(text)
    if m and (m.group(1) or m.group(3)):
        dx = int(m.group(1) or 0) * (-1 if m.group(2) == "left" else 1)
        dy = int(m.group(3) or 0) * (-1 if m.group(4) == "down" else 1)
        if dx == 0 or dy == 0:
            if (m.group(1) and dx == 0) or (m.group(3) and dy == 0):
                raise Mismatch("a move of 0 units named: %r" % text)
        for count in (m.group(1), m.group(3)):
            if count and ((" %s unit " % count) in text + " ") != (int(count) == 1):
                raise Mismatch("the unit word of %r" % text)
        if bool(m.group(1)) and bool(m.group(3)) != (" and " in text):
            raise Mismatch("the moves of %r are not joined by and" % text)
        return "translation", lambda p: (p[0] + dx, p[1] + dy)
    if text.startswith("reflection across "):
        line = LINE_WORDS.get(text[len("reflection across "):])
        if line is None:
            raise Mismatch("cannot read the line of %r" % text)
        maps = {"x": lambda p: (p[0], -p[1]), "y": lambda p: (-p[0], p[1]),
                "y=x": lambda p: (p[1], p[0]), "y=-x": lambda p: (-p[1], -p[0])}
        return "reflection", maps[line]
    m = ROTATION.match(text)
    if m:
        angle = int(m.group(1))
        sense = m.group(2)
        if (angle == 180) != (sense is None):
            raise Mismatch("a rotation's sense named wrongly: %r" % text)
        if sense == "clockwise":
            angle = -angle
        # The turn about the origin, worked by SymPy's exact rotation matrix.
        theta = sympy.pi * angle / 180
        matrix = sympy.Matrix([[sympy.cos(theta), -sympy.sin(theta)], [sympy.sin(theta), sympy.cos(theta)]])

        def turn(p, matrix=matrix):
            x, y = matrix * sympy.Matrix([sympy.Rational(p[0].numerator, p[0].denominator),
                                          sympy.Rational(p[1].numerator, p[1].denominator)])
            return Fraction(int(sympy.numer(x)), int(sympy.denom(x))), Fraction(int(sympy.numer(y)), int(sympy.denom(y)))
        return "rotation", turn
    m = DILATION.match(text)
    if m:
        factor = number(m.group(1))
        if m.group(2):
            factor /= int(m.group(2))
        if factor <= 0 or factor == 1:
            raise Mismatch("dilation by %s" % factor)
        return "dilation", lambda p: (p[0] * factor, p[1] * factor)
    raise Mismatch("cannot read the rule %r" % text)


def listed_points(text):
    """[(letter, (x, y))] of a list of named points."""
    found = [(letter, (number(x), number(y))) for letter, x, y in LISTED_POINT.findall(text)]
    if not found:
        raise Mismatch("no named points in %r" % text)
    return found


def matrix_columns(text):
    m = MATRIX.match(text.strip())
    if not m:
        raise Mismatch("cannot read the matrix %r" % text)
    xs = [number(v) for v in m.group(1).split(", ")]
    ys = [number(v) for v in m.group(2).split(", ")]
    if len(xs) != len(ys) or len(xs) not in (3, 4):
        raise Mismatch("a matrix of %d and %d entries" % (len(xs), len(ys)))
    return list(zip(xs, ys))


def described_figures(description):
    """Every figure a description names: [(letters, [(letter, (x, y))])]."""
    figures = []
    for shape, letters, points in PHRASE.findall(description):
        vertices = [(letter, (number(x), number(y))) for letter, x, y in DESCRIBED_POINT.findall(points)]
        if len(vertices) != (3 if shape == "triangle" else 4):
            raise Mismatch("a %s of %d vertices: %r" % (shape, len(vertices), points))
        if "".join(letter for letter, _ in vertices) != letters:
            raise Mismatch("the %s %s lists %r" % (shape, letters, points))
        figures.append(vertices)
    return figures


def split_figures(figures):
    """(figure, image) of described figures: the image is primed."""
    plain = [f for f in figures if not f[0][0].endswith("'")]
    primed = [f for f in figures if f[0][0].endswith("'")]
    return plain, primed


def on_grid(points):
    for x, y in points:
        if abs(x) > 5 or abs(y) > 5:
            raise Mismatch("a vertex (%s, %s) off the grid" % (x, y))


def expected_order(kind, figure):
    """The letters of the image in its own order."""
    letters = [letter for letter, _ in figure]
    if kind == "reflection":
        letters = letters[1:] + letters[:1]
    return [letter + "'" for letter in letters]


def image_of(mapping, figure):
    return {letter + "'": mapping(point) for letter, point in figure}


def check_lettered_image(kind, mapping, figure, shown, what):
    """The shown image [(letter, point)] is exactly the image of the
    figure, in the image's order."""
    want = image_of(mapping, figure)
    if [letter for letter, _ in shown] != expected_order(kind, figure):
        raise Mismatch("%s lists %r, not %r" % (what, [l for l, _ in shown], expected_order(kind, figure)))
    for letter, point in shown:
        if want[letter] != point:
            raise Mismatch("%s puts %s at %s, not %s" % (what, letter, point, want[letter]))


def figure_from_prompt(question, given, line):
    """The figure [(letter, point)] as the prompt gives it (letters 0, 1, ...
    for a matrix)."""
    if given == 1:
        return listed_points(line)
    if given == 2:
        return [(str(i), p) for i, p in enumerate(matrix_columns(line))]
    plain, _ = split_figures(described_figures(" ".join(question["prompt"].get("figures", []))))
    if len(plain) != 1:
        raise Mismatch("the prompt's graph shows %d figures" % len(plain))
    return plain[0]


def image_set(points):
    return frozenset(points)


def choice_images(question, kind_of_question, given, figure):
    """The image each choice shows, as a set of points."""
    images = []
    for choice in question["choices"]:
        typed = choice["typed"]
        if kind_of_question == 0:
            _, mapping = parse_rule(typed)
            images.append(image_set(mapping(p) for _, p in figure))
        elif kind_of_question == 1:
            figures = described_figures(" ".join(choice.get("figures", [])))
            if len(figures) != 1:
                raise Mismatch("a choice graph shows %d figures" % len(figures))
            on_grid([p for _, p in figures[0]])
            images.append(image_set(p for _, p in figures[0]))
        elif given == 2:
            images.append(image_set(matrix_columns(typed)))
        else:
            images.append(image_set(p for _, p in listed_points(typed)))
    return images


def check_question(question, context):
    complexity, given = context
    lead = question["leadIn"]
    if lead not in TEXTS:
        raise Mismatch("unknown lead-in %r" % lead)
    kind_of_question, directions, description = TEXTS[lead]
    if kind_of_question != complexity:
        raise Mismatch("kind %d asked, %d expected" % (kind_of_question, complexity))
    if question["directions"] != directions or question["description"] != fitted_description(description):
        raise Mismatch("texts %r / %r" % (question["directions"], question["description"]))
    prompt_lines = joined_lines(question["prompt"]["typed"].split("\r\n"))
    answer = question["answer"]

    if complexity == 0:
        if given == 0:
            plain, primed = split_figures(described_figures(" ".join(question["prompt"].get("figures", []))))
            if len(plain) != 1 or len(primed) != 1:
                raise Mismatch("the graph shows %d figures and %d images" % (len(plain), len(primed)))
            figure, image = plain[0], dict(primed[0])
            pairs = [(p, image.get(letter + "'")) for letter, p in figure]
        else:
            if len(prompt_lines) != 3 or prompt_lines[1].strip() != "to":
                raise Mismatch("prompt %r" % question["prompt"]["typed"])
            if given == 1:
                figure = listed_points(prompt_lines[0])
                image = dict(listed_points(prompt_lines[2]))
                if len(image) != len(figure):
                    raise Mismatch("figure and image of different sizes")
                pairs = [(p, image.get(letter + "'")) for letter, p in figure]
                if any(p[0].denominator != 1 or p[1].denominator != 1 for _, p in figure):
                    raise Mismatch("the figure is not on whole numbers")
            else:
                figure = [(str(i), p) for i, p in enumerate(matrix_columns(prompt_lines[0]))]
                columns = matrix_columns(prompt_lines[2])
                if len(columns) != len(figure):
                    raise Mismatch("matrices of different sizes")
                pairs = [(p, columns[i]) for i, (_, p) in enumerate(figure)]
        on_grid([p for _, p in figure])
        on_grid([q for _, q in pairs if q is not None])
        _, mapping = parse_rule(answer["typed"])
        for p, q in pairs:
            if q is None or mapping(p) != q:
                raise Mismatch("the rule %r maps %s to %s, not %s" % (answer["typed"], p, mapping(p), q))
        correct_image = image_set(q for _, q in pairs)
    else:
        rule = prompt_lines[0]
        kind, mapping = parse_rule(rule)
        if complexity == 1 and given == 0:
            if len(prompt_lines) != 1:
                raise Mismatch("prompt %r is more than the rule" % question["prompt"]["typed"])
            plain, _ = split_figures(described_figures(question.get("workShape", "")))
            if len(plain) != 1:
                raise Mismatch("the work graph shows %d figures" % len(plain))
            figure = plain[0]
        else:
            figure = figure_from_prompt(question, given, prompt_lines[1] if len(prompt_lines) > 1 else "")
        on_grid([p for _, p in figure])
        if complexity == 1:
            shown = described_figures(" ".join(answer.get("figures", [])))
            if len(shown) != 1:
                raise Mismatch("the key's graph shows %d figures" % len(shown))
            overlay_plain, overlay_primed = split_figures(described_figures(question.get("answerShape", "")))
            if len(overlay_primed) != 1 or overlay_primed[0] != shown[0]:
                raise Mismatch("the key's overlay %r is not the answer" % question.get("answerShape"))
            if given == 2:
                # A matrix has no letters: the overlay's grey figure letters it.
                if len(overlay_plain) != 1 or [p for _, p in overlay_plain[0]] != [p for _, p in figure]:
                    raise Mismatch("the overlay's figure is not the matrix's")
                figure = overlay_plain[0]
            elif given == 1 and overlay_plain != [figure]:
                raise Mismatch("the overlay's figure is not the prompt's")
            check_lettered_image(kind, mapping, figure, shown[0], "the key's graph")
            on_grid([p for _, p in shown[0]])
            correct_image = image_set(p for _, p in shown[0])
        elif given == 2:
            columns = matrix_columns(answer["typed"])
            want = [mapping(p) for _, p in figure]
            if columns != want:
                raise Mismatch("the image matrix %r, not %r" % (columns, want))
            correct_image = image_set(columns)
        else:
            shown = listed_points(answer["typed"])
            check_lettered_image(kind, mapping, figure, shown, "the answer")
            if kind != "dilation" and "." in answer["typed"]:
                raise Mismatch("decimals in %r" % answer["typed"])
            correct_image = image_set(p for _, p in shown)

    if question["correct"] < 0:
        return
    images = choice_images(question, complexity, given, figure)
    # Graphs as choices are tall: the page keeps as many as fit (never fewer
    # than three, never without the correct one).
    if len(images) != 5 and not (complexity == 1 and len(images) >= 3):
        raise Mismatch("%d choices" % len(images))
    if images[question["correct"]] != correct_image:
        raise Mismatch("the correct choice shows %r, not %r" % (images[question["correct"]], correct_image))
    for i, shown_image in enumerate(images):
        if i != question["correct"] and shown_image == correct_image:
            raise Mismatch("wrong choice %d %r shows the correct image" % (i, question["choices"][i]["typed"]))
    if len(set(images)) != len(images):
        raise Mismatch("two choices show one image")


# Saved options: multiple choice, given, rotation direction, complexity,
# translations, reflections, rotations, dilations, axes, y = x, y = -x.
RUNS = {
    "rule graph": ("0,0,2,0,1,1,1,1,1,1,1", (0, 0)),
    "rule points": ("0,1,2,0,1,1,1,1,1,1,1", (0, 1)),
    "graph image points": ("0,1,2,1,1,1,1,1,1,1,1", (1, 1)),
    "graph image matrix": ("0,2,1,1,1,1,1,1,1,1,1", (1, 2)),
    "coordinates graph": ("0,0,0,2,1,1,1,1,1,1,1", (2, 0)),
    "coordinates points": ("0,1,2,2,1,1,1,1,1,1,1", (2, 1)),
    "rule dilations": ("0,1,2,0,0,0,0,1,1,1,1", (0, 1)),
    "rule translations": ("0,2,2,0,1,0,0,0,1,1,1", (0, 2)),
    "rule axes": ("0,1,2,0,0,1,0,0,1,0,0", (0, 1)),
    "rule rotations clockwise": ("0,0,1,0,0,0,1,0,1,1,1", (0, 0)),
    "coordinates reflections": ("0,1,2,2,0,1,0,0,1,1,1", (2, 1)),
}

SETTINGS = [
    Setting(CLASS, ("--preset", "easy"), "easy", (1, 0)),
    Setting(CLASS, ("--preset", "medium"), "medium", (2, 2)),
    Setting(CLASS, ("--preset", "hard"), "hard", (0, 2)),
] + [Setting(CLASS, ("--options", options), run, context, 4) for run, (options, context) in RUNS.items()]
COUNT = 10
# Drawn by `run_all.py PROBE --choose-seeds 0 figure_transformations` from the seeds chosen by
# `--choose-seeds 30 figure_transformations`.
CI_SEEDS = {
    'MTransformationsZPCGenerator coordinates graph --fr': (1,),
    'MTransformationsZPCGenerator coordinates graph --mc': (1,),
    'MTransformationsZPCGenerator coordinates points --fr': (1,),
    'MTransformationsZPCGenerator coordinates points --mc': (1,),
    'MTransformationsZPCGenerator coordinates reflections --fr': (1,),
    'MTransformationsZPCGenerator coordinates reflections --mc': (1,),
    'MTransformationsZPCGenerator easy --fr': (3,),
    'MTransformationsZPCGenerator easy --mc': (3,),
    'MTransformationsZPCGenerator graph image matrix --fr': (1,),
    'MTransformationsZPCGenerator graph image matrix --mc': (6,),
    'MTransformationsZPCGenerator graph image points --fr': (5,),
    'MTransformationsZPCGenerator graph image points --mc': (5,),
    'MTransformationsZPCGenerator hard --fr': (1,),
    'MTransformationsZPCGenerator hard --mc': (1,),
    'MTransformationsZPCGenerator medium --fr': (11,),
    'MTransformationsZPCGenerator medium --mc': (1,),
    'MTransformationsZPCGenerator rule axes --fr': (1,),
    'MTransformationsZPCGenerator rule axes --mc': (1,),
    'MTransformationsZPCGenerator rule dilations --fr': (1,),
    'MTransformationsZPCGenerator rule dilations --mc': (1,),
    'MTransformationsZPCGenerator rule graph --fr': (1,),
    'MTransformationsZPCGenerator rule graph --mc': (2,),
    'MTransformationsZPCGenerator rule points --fr': (1,),
    'MTransformationsZPCGenerator rule points --mc': (1,),
    'MTransformationsZPCGenerator rule rotations clockwise --fr': (1,),
    'MTransformationsZPCGenerator rule rotations clockwise --mc': (1,),
    'MTransformationsZPCGenerator rule translations --fr': (1,),
    'MTransformationsZPCGenerator rule translations --mc': (1,),
}
ERRORS = (Mismatch, ValueError, TypeError, ZeroDivisionError, AttributeError, KeyError, IndexError)


def jobs(probe, full_seeds):
    return generate_jobs(probe, SETTINGS, CI_SEEDS, COUNT, full_seeds)


def run_job(job):
    return check_generated(job, check_question, ERRORS)
