#pragma once

// Wrong answers for multiple-choice questions: values that look like the
// correct one (same size, same precision, inside the range that makes sense
// for the quantity) and are never nearly equal to it.
//
// Both functions work on a window around the value: from (1 - band) x value
// to (1 + band) x value, each end on the grid of `step` (or `unit`), pulled
// inside the exclusive bounds by one grid step, and widened until it holds
// enough choices. Widening moves each end that can move without reaching its
// bound; when neither can, the lower end moves anyway if it stays above
// tieFloor, else the upper end does.
//
// They draw from the calling thread's generator in the order stated below.
// When no acceptable value can be found (a step, spacing or unit that is not
// positive, a value that is not finite, or a window whose every choice is
// rejected) they give up after a bounded number of tries and return `value`
// itself, which callers recognise with nearlyEqual.

// A multiple of step in the window, never nearly equal to value. Each try
// draws once for the multiple when the window holds more than one; with
// roundNice and a step of exactly 1 it then draws once more, and a second
// time when the first did not round: a window at least 20 wide rounds the
// choice to a multiple of 5 (60 per cent) or else of 10 (60 per cent of the
// rest), and otherwise it stays a whole number.
double randomNearbyValue(double value, double step, double band, double lowerBound, double upperBound,
                         bool roundNice, double tieFloor, int minSteps);

// One of the candidates spread on both sides of value, about 2 x spacing
// apart, each pulled toward value by a fixed fraction of spacing
// (pseudoRandomFraction) and rounded to a multiple of unit. The window is
// widened by spacing until at least minCount candidates lie in it, outside
// (value - spacing, value + spacing) and not nearly equal to value; then one
// is drawn, one draw per try (none when only one candidate index remains).
double randomNearbyValueSpread(double value, double spacing, double unit, double band, double lowerBound,
                               double upperBound, double tieFloor, int minCount);

// An irregular but fixed fraction in [0, 1], in steps of 1/7000, for each x.
// It draws nothing: the spread's candidates must stay where they are between
// counting them and picking one.
double pseudoRandomFraction(double x);
