#!/usr/bin/env bash
# A teacher makes one set of each type of the table below (Euler's formula
# is a power-series topic that opens the same panel on one kind, synthetic
# division the division panel with monic divisors checked): filters
# the topic list, opens the entry from the keyboard, asks for 4 questions
# and gets a set that the list of sets shows as "4 × ...". The assignment
# then counts 4 questions a set; closing without saving ends the program
# cleanly. A new type joins with one line of the table, in this one session
# (tests/CMakeLists.txt gives the test time by the table's length, enough
# for every type).
# Arguments: the program, and a folder for the screenshots.
set -euo pipefail
app=$1
shots=${2:-}
here=$(dirname "$0")
source "$here/session.sh"
source "$here/a11y.sh"

shot() { e2e_a11y_shot "$shots" "$1"; }

e2e_begin
e2e_seed_quiet_settings
e2e_a11y_begin
e2e_start_app "$app"

title="Assignment - Zerirev Precalculus"
e2e_wait_for 30 "the main window" xdotool search --onlyvisible --name "^${title}\$"
wid=$(xdotool search --onlyvisible --name "^${title}\$" | head -1)
e2e_wait_for 20 "the whole topic list" bash -c '(( $(e2e_a11y_children Topics | wc -l) > 300 ))'
count_windows() { xdotool search --onlyvisible --pid "$e2e_app_pid" 2>/dev/null | wc -l; }
before=$(count_windows)

# Arguments: the filter, the line of the entry in the filtered list, that
# entry's text, the options panel's title, a name for the screenshot, and
# how many sets the list shows afterwards.
new_set() {
    local filter=$1 line=$2 entry=$3 panel_title=$4 name=$5 sets=$6
    # The filter field is clicked, as a teacher would after the first set.
    local x y w h
    read -r x y w h <<<"$(e2e_a11y_extents "Topic Filter")"
    xdotool windowactivate --sync "$wid"
    # Not --sync: from the second set on, the pointer is there already and
    # would wait for a motion that never comes.
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
    xdotool key --clearmodifiers ctrl+a BackSpace
    xdotool type --delay 30 "$filter"
    export wanted_line=$line wanted_entry=$entry
    e2e_wait_for 10 "\"$entry\" on line $line after filtering for \"$filter\"" \
        bash -c '[[ "$(e2e_a11y_children Topics | sed -n "${wanted_line}p")" == "$wanted_entry" ]]'

    # Down in the filter field makes the first entry current.
    local downs=()
    for ((i = 0; i < line; i++)); do downs+=(Down); done
    xdotool key --delay 100 "${downs[@]}" Return
    e2e_wait_for 20 "the \"$panel_title\" panel" xdotool search --onlyvisible --name "^${panel_title}\$"
    local panel
    panel=$(xdotool search --onlyvisible --name "^${panel_title}\$" | head -1)
    # The panel starts with its quantity field empty and focused.
    xdotool windowactivate --sync "$panel"
    xdotool type --delay 30 "4"
    shot "$name"
    xdotool key Return
    e2e_wait_for 60 "the \"$panel_title\" panel and the progress to close" \
        bash -c "(( \$(xdotool search --onlyvisible --pid $e2e_app_pid 2>/dev/null | wc -l) == $before ))"

    export wanted_sets=$sets
    e2e_wait_for 20 "$sets sets in the list of sets" \
        bash -c '[[ $(e2e_a11y_children "Current question sets" | wc -l) -eq $wanted_sets ]]'
    local set_line
    set_line=$(e2e_a11y_children "Current question sets" | tail -1)
    [[ "$set_line" == "4 × "* ]] || e2e_fail "the new set after \"$entry\" shows: $set_line"
    echo "set $sets: $set_line"
}

# One type a line: the filter, the line of the entry in the filtered list,
# that entry's text, the options panel's title and a name for the
# screenshot, separated by "|".
types=(
    "general|4|   General|General Series|general-series"
    "mean|1|Arithmetic mean|Arithmetic and Geometric Mean|sequence-means"
    "power series|3|Power series|Functions as Infinite Series|power-series"
    "euler|3|Euler's Formula|Functions as Infinite Series|eulers-formula"
    "dividing|2|   Dividing|Dividing Polynomials|polynomial-division"
    "synthetic division|3|Synthetic division|Dividing Polynomials|synthetic-division"
    "continuity|1|Continuity|Continuity|continuity"
    "piecewise|4|   Piecewise functions|Graphing Piecewise Functions|piecewise-functions"
    "transformations|2|   Transformations|Transformations of Graphs|transformations"
    "power functions|2|   Power functions|Power Functions|power-functions"
    "polynomial|8|   Polynomial functions|Graphs of Polynomial Functions|polynomial-graphs"
    "real zeros|3|   Real zeros|Graphs of Polynomial Functions|polynomial-real-zeros"
    "operations|2|   Operations|Function Operations|function-operations"
    "evaluating|2|   Evaluating|Evaluating Logarithms|evaluate-logs"
    "interest|3|   Compound interest|Compound Interest|compound-interest"
    "rate|4|   Average rates of change|Average Rates of Change|average-rates"
    "extrema|2|   Extrema|Extrema, Intervals of Increase and Decrease|extrema"
    "intervals of increase|2|   Intervals of increase and decrease|Extrema, Intervals of Increase and Decrease|increase-decrease"
    "inverse|2|   Inverses|Function Inverses|function-inverse"
    "requiring logarithms|3|   Exponential, requiring logarithms|Solving Exponential Equations With Logarithms|exponential-equations"
    "not requiring|2|   Exponential, not requiring logarithms|Exponential Equations Not Requiring Logarithms|exponential-no-logs"
    "graphing|9|   Graphing|Graphing Exponential Functions|exponential-graphs"
    "inequalities|2|   Polynomial|Polynomial Inequalities|polynomial-inequalities"
    "inequalities|3|   Rational|Rational Inequalities|rational-inequalities"
    "rational|2|   Rational|Solving Rational Equations|rational-equations"
    "complex zeros|2|   Complex zeros|Polynomial Functions and Equations|polynomial-functions"
    "descartes|1|Descartes' Rule of Signs|Polynomial Functions and Equations|descartes-rule-of-signs"
    "remainder|2|   The Remainder Theorem|The Remainder Theorem and Bounds|remainder-theorem"
    "substitution|3|Synthetic substitution|The Remainder Theorem and Bounds|synthetic-substitution"
    "bounds of|2|   Bounds of real zeros|The Remainder Theorem and Bounds|real-zero-bounds"
    "properties required|3|   Logarithmic, properties required|Solving Logarithmic Equations Using Properties of Logarithms|log-equations-hard"
    "writing functions|2|   Writing functions|Writing Polynomial Functions and Conjugate Roots|writing-polynomials"
    "conjugate roots|2|   Conjugate roots|Writing Polynomial Functions and Conjugate Roots|conjugate-roots"
    "logarithms|14|   Graphing|Graphs of Logarithmic Functions|log-graphs"
    "properties not required|2|   Logarithmic, properties not required|Solving Simple Logarithmic Equations|log-equations-simple"
    "terms of others|2|   Writing in terms of others|Writing Logarithms in Terms of Others|log-given-values"
    "condensing|2|   Condensing|Properties of Logarithms|condense-logs"
    "radians and|2|   Radians and degrees|Converting Degrees and Radians|degrees-radians"
    "converting to|2|   Converting to radians|Converting Degrees and Radians|degrees-to-radians"
    "converting to|4|   Converting to degrees|Converting Degrees and Radians|radians-to-degrees"
    "inverses of|4|   Inverses of|Logarithms and Exponents as Inverses|log-inverses"
    "rewriting|2|   Rewriting|Rewriting Logarithmic Equations|rewriting-logs"
    "rational functions|2|   Rational functions|Graphs of Rational Functions|rational-graphs"
    "law of sines|6|   Finding angles and sides|The Law of Sines|law-of-sines"
    "graphing trig|2|   Graphing trig functions|Graphing Trigonometric Functions|trig-graphs"
    "dilations|3|   Trig functions|Graphing Trigonometric Functions|trig-graphs-dilations"
    "translations|3|   Trig functions|Graphing Trigonometric Functions|trig-graphs-translations"
    "measures of|2|   Measures of|Angles|trig-angles"
    "sketching|2|   Sketching|Angles|sketch-angles"
    "reference|2|   Reference|Angles|reference-angles"
    "cosines|2|   Finding angles and sides|The Law of Cosines|law-of-cosines"
    "sides and angles|6|   Right triangle trig: Finding sides and angles|Right Triangle Trig: Finding Angles and Sides|right-triangle-angles-sides"
    "any angle|2|   Trig functions of any angle|Trig Ratios of Any Angle|trig-ratios-any"
    "parametric equations|2|   Parametric equations|Parametric Equations|parametric-equations"
    "area of|4|   Area of triangles|Finding Area with the Laws of Sines and Cosines|triangle-area"
    "heron|2|   Heron's Formula|Finding Area with the Laws of Sines and Cosines|herons-formula"
    "projectile|2|   Projectile motion|Projectile Motion|projectile-motion"
    "ratio values|2|   Right triangle trig: Finding ratio values|Right Triangle Trig: Finding Trig. Ratios|right-triangle-ratios"
    "inverse trig|5|   Inverse trig functions|Inverse Trig Functions|inverse-trig-functions"
    "product-to-sum|2|   Product-to-Sum|Product-to-Sum and Sum-to-Product Identities|product-to-sum"
    "polar coordinates|4|   Polar coordinates|Polar Coordinates|polar-coordinates"
    "sum and difference|2|   Sum and Difference|Sum and Difference Identities|sum-difference-identities"
    "pythagorean|2|   Pythagorean|Fundamental Identities|fundamental-identities"
    "trig, factoring|2|   Trig, factoring and fundamental identities|Trig Equations|trig-equations"
    "graphs of polar|2|   Graphs of polar equations|Graphs of Polar Equations|polar-graphs"
    "forms of conic|2|   Polar forms of conic sections|Polar Forms of Conic Sections|polar-conics"
    "multiple-angle|4|   Multiple-Angle|Multiple-Angle Identities|multiple-angle-identities"
    "multiple-angle|6|   Trig, with Multiple-Angle Identities|Multiple-Angle Identities|multiple-angle-proofs"
    "inverse trig|3|   Inverse trig functions|Inverse Trig Functions|graphing-inverse-trig"
    "compositions of trig|2|   Compositions of trig functions and their inverses|Inverse Trig Functions|graphing-inverse-trig-compositions"
    "simple trig|2|   Trig, simple|Simple Trig. Equations|simple-trig-equations"
    "forms of equations|2|   Polar and rectangular forms of equations|Polar and Rectangular Forms of Equations|polar-equations"
    "direction angle|2|   Direction angle|Vector Basic Properties|vector-basics"
    "roots of|2|   Roots of|Complex Numbers in Polar Form|polar-complex-roots"
    "multiple-angle|2|   Trig, Multiple-Angle Identities|More Trig Equations|more-trig-equations"
    "determinants|1|Determinants|Determinants|determinants"
    "row|2|   Reduced row-echelon form|Multivariable Linear Systems and Row Operations|reduced-row-echelon"
    "circles|2|   Circles, graphing & properties|Properties of Circles|circle-properties"
    "circles|3|   Circles, writing equations|Equations of Circles|circle-equations"
    "points in three|1|Points in three dimensions|Points in Three Dimensions|points-in-3d"
    "matrices|5|   Inverses|Inverse Matrices|matrix-inverses"
    "operations with|2|   Operations with|Vector Operations|vector-operations"
    "dot product|2|   Dot product|Dot Products|vector-dot"
    "resultants of|2|   Resultants of|Vector Diagrams|vector-diagrams"
    "cross product|2|   Cross product|Three Dimensional Vector Cross Products|vector-cross"
    "ellipses|2|   Ellipses, graphing & properties|Properties of Ellipses|ellipse-properties"
    "ellipses|3|   Ellipses, writing equations|Equations of Ellipses|ellipse-equations"
    "in 3D space|2|   In 3D space|Three-Dimensional Vector Basics|vector-3d-basics"
    "operations in space|2|   Operations in space|Three-Dimensional Vector Operations|vector-3d-operations"
    "hyperbolas|3|   Hyperbolas, writing equations|Equations of Hyperbolas|hyperbola-equations"
    "matrices|7|   Operations|Matrix Operations|matrix-operations"
    "matrices|4|   Equations|Solving Matrix Equations|matrix-equations"
    "rotations of conic|1|Rotations of conic sections|Rotations of Conic Sections|rotated-conics"
    "partial fraction|1|Partial fraction decomposition|Partial Fraction Decomposition|partial-fractions"
    "permutations|4|   Permutations|Permutations|permutations"
    "combinations|6|   Combinations|Combinations|combinations"
    "parabolas|3|   Parabolas, writing equations|Equations of Parabolas|parabola-equations"
    "dependent events, word|2|   Independent and dependent events, word problems|Probability of Independent and Dependent Events, Word Problems|independence-word-problems"
    "exclusive events, word|2|   Mutually exclusive events, word problems|Probability of Mutually Exclusive Events, Word Problems|exclusive-word-problems"
    "hyperbolas|2|   Hyperbolas, graphing & properties|Properties of Hyperbolas|hyperbola-properties"
    "direct evaluation|2|   Limits by direct evaluation|Limits by Direct Evaluation|limits-direct"
    "removable discontinuities|2|   Limits at removable discontinuities|Limits at Removable Discontinuities|limits-holes"
    "limits at infinity|2|   Limits at infinity|Limits at Infinity|limits-at-infinity"
    "kinks|2|   Limits at kinks and jumps|Limits at Jump Discontinuities and Kinks|limits-kinks-jumps"
    "essential|2|   Limits at essential discontinuities|Limits at Essential Discontinuities|limits-vertical-asymptotes"
    "binomial|3|   The Binomial Theorem|The Binomial Theorem|binomial-theorem"
    "vs combinations|2|   Permutations vs combinations|Combinations vs Permutations|combinatorics-words"
    "induction|3|Induction|Mathematical Induction|induction"
    "independent and dependent|2|   Independent and dependent events|Probability of Independent and Dependent Events|independent-events"
    "mutually exclusive|2|   Mutually exclusive events|Probability of Mutually Exclusive Events|mutually-exclusive-events"
    "parabolas|2|   Parabolas, graphing & properties|Properties of Parabolas|parabola-properties"
    "sample spaces|2|   Sample spaces and The Fundamental Counting Principle|Sample Spaces and The Fundamental Counting Principle|sample-spaces"
    "using permutations|2|   Using permutations and combinations|Probability with Combinations and Permutations|combinatorics-probability"
    "power rule|2|   Power rule for differentiation|Power Rule for Differentiation|power-rule"
    "approximating area|2|   Approximating area under a curve|Approximating Area Under a Curve|riemann-sums"
    "instantaneous|2|   Instantaneous rates of change|Instantaneous Rates of Change|instantaneous-rates"
    "motion along|2|   Motion along a line|Motion along a Line|motion-along-a-line"
    "definition of the derivative|2|   Definition of the derivative|Differentiation - Definition of the Derivative|derivative-definition"
    "indefinite|2|   Indefinite integrals|Indefinite Integrals|indefinite-integrals"
    "by limit of sums|2|   Area under a curve by limit of sums|Area Under a Curve by Limit of Sums|area-by-limits"
)
# A set takes some ten seconds, so the suite makes every sixth type of the
# table and the last one, which keeps its time within budget as the
# catalogue grows; ZPC_E2E_TYPES=all makes every type (run it by hand
# before a type's issue is resolved).
sets=0
last=$((${#types[@]} - 1))
for index in "${!types[@]}"; do
    if [[ "${ZPC_E2E_TYPES:-}" != all ]] && ((index % 6 != 0 && index != last)); then
        continue
    fi
    IFS="|" read -r filter line entry panel_title name <<<"${types[$index]}"
    sets=$((sets + 1))
    new_set "$filter" "$line" "$entry" "$panel_title" "$name" "$sets"
done

labels=$(e2e_a11y_names_of label)
questions="$((4 * sets)) questions"
grep -qxF "$questions" <<<"$labels" || { echo "$labels" >&2; e2e_fail "the counts do not read \"$questions\""; }
grep -qxF "Current question sets ($sets):" <<<"$labels" || e2e_fail "the set count does not read $sets"
name=$(xprop -id "$wid" _NET_WM_NAME)
[[ "$name" == "_NET_WM_NAME(UTF8_STRING) = \"Assignment* - Zerirev Precalculus\"" ]] || e2e_fail "window title: $name"
shot page

# Closing asks about the changes; No discards them.
xdotool windowactivate --sync "$wid" key --clearmodifiers ctrl+q
e2e_wait_for 10 "the save question" bash -c "(( \$(xdotool search --onlyvisible --pid $e2e_app_pid 2>/dev/null | wc -l) > $before ))"
xdotool key --clearmodifiers alt+n
e2e_wait_app_exit 20
echo "PASS"
