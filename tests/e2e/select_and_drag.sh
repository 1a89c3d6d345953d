#!/usr/bin/env bash
# On an assignment of ten questions in two columns (numbered across the
# rows, so the left column holds 1, 3, 5, ...): a click on a question
# highlights it, and dragging question 3 onto question 5 moves it there.
# Arguments: the program, the probe, and a folder for the screenshots.
set -euo pipefail
app=$1
probe=$2
shots=${3:-}
source "$(dirname "$0")/session.sh"

e2e_begin_with_shots "$shots"
e2e_open_ten_questions "$app" "$probe"

shot() { import -window root "$shots/$1.png"; }
# Waits up to $3 seconds (default 3) for the page to show a highlight
# whose box differs from $2.
wait_highlight() {
    local name=$1 previous=$2 deadline=$((SECONDS + ${3:-3})) box
    while ((SECONDS < deadline)); do
        shot "$name"
        box=$(e2e_highlight_box "$name")
        [[ -n "$box" && "$box" != "$previous" ]] && { echo "$box"; return 0; }
        sleep 0.2
    done
}

# The page shows the set once text stands below the heading.
text_below_heading() {
    shot start
    local black
    black=$(convert "$shots/start.png" -crop 900x700+400+300 +repage -colorspace gray -threshold 50% -negate \
        -format '%[fx:int(mean*w*h)]' info:)
    ((black > 500))
}
e2e_wait_for 20 "the questions on the page" text_below_heading
[[ -z "$(e2e_highlight_box start)" ]] || e2e_fail "a highlight before any click"

# The sheet's left edge on a row through the page: the first white pixel
# right of the topic list.
row=$(convert "$shots/start.png" -crop 1600x1+0+600 +repage -depth 8 txt:- | grep -E '#FFFFFF' | cut -d, -f1 | sort -n)
sheet_left=$(awk '$1 > 300 { print; exit }' <<<"$row")
[[ -n "$sheet_left" ]] || e2e_fail "no white sheet on the screen"
# Inside the left column's questions, just right of their numbers.
x=$((sheet_left + 110))

# Clicks down the left column until three questions (1, 3 and 5) are
# found; each click on one highlights exactly it.
boxes=()
y=150
last=""
while ((${#boxes[@]} < 3 && y < 1150)); do
    xdotool mousemove --sync "$x" "$y" click 1
    # A click beside the questions shows nothing: a short wait.
    box=$(wait_highlight probe "$last" 1 || true)
    if [[ -n "$box" ]]; then
        read -r w h bx by <<<"$box"
        ((x >= bx && x < bx + w && y >= by && y < by + h)) || e2e_fail "the highlight $box is not under the click at $x,$y"
        boxes+=("$box")
        last=$box
        y=$((by + h + 6))
    else
        y=$((y + 12))
    fi
done
((${#boxes[@]} == 3)) || e2e_fail "found ${#boxes[@]} questions in the left column"
read -r w3 h3 x3 y3 <<<"${boxes[1]}"
read -r w5 h5 x5 y5 <<<"${boxes[2]}"

# Question 3 selected: the page as a user sees it.
xdotool mousemove --sync $((x3 + 40)) $((y3 + 10)) click 1
box=$(wait_highlight selected "${boxes[2]}") || true
[[ "$box" == "${boxes[1]}" ]] || e2e_fail "a click on question 3 highlighted '$box', not '${boxes[1]}'"

# Drag it onto question 5 in small steps, as a hand would.
xdotool mousemove --sync $((x3 + 40)) $((y3 + 10)) mousedown 1
for step in 1 2 3 4 5 6; do
    xdotool mousemove --sync $((x3 + 40)) $((y3 + 10 + (y5 - y3) * step / 6))
    sleep 0.1
done
sleep 0.3
shot dragging
xdotool mouseup 1

# The dragged question stays selected: the highlight now lies where
# question 5 was, and shows the same question as before.
box=$(wait_highlight dropped "${boxes[1]}") || true
[[ "$box" == "${boxes[2]}" ]] || e2e_fail "after the drop the highlight is '$box', not question 5's '${boxes[2]}'"
# Its text right of the number label ("3)" before, "5)" now) is unchanged.
label=30
convert "$shots/selected.png" -crop "$((w3 - label))x${h3}+$((x3 + label))+${y3}" +repage "$shots/moved-before.png"
convert "$shots/dropped.png" -crop "$((w5 - label))x${h5}+$((x5 + label))+${y5}" +repage "$shots/moved-after.png"
diff=$(compare -metric AE "$shots/moved-before.png" "$shots/moved-after.png" null: 2>&1 || true)
[[ "$diff" == "0" ]] || e2e_fail "question 3 does not show at question 5's place ($diff pixels differ)"
# And what stood at question 3's place moved up: that area changed.
convert "$shots/start.png" -crop "$((w3 - label))x${h3}+$((x3 + label))+${y3}" +repage "$shots/row2-before.png"
convert "$shots/dropped.png" -crop "$((w3 - label))x${h3}+$((x3 + label))+${y3}" +repage "$shots/row2-after.png"
diff=$(compare -metric AE "$shots/row2-before.png" "$shots/row2-after.png" null: 2>&1 || true)
[[ "$diff" != "0" ]] || e2e_fail "question 3's old place still shows the same question"
# The move is a change of the assignment: the title gains its mark.
e2e_wait_for 5 "the modified mark in the title" xdotool search --onlyvisible --name "^ten.ov-zpc\* - Zerirev Precalculus\$"
echo "PASS"
