#pragma once

#include "core/CString.h"

#include <QString>

class MMathList;
class MMathObject;

// School notation for geometric objects inside question text: a bar over a
// segment's name, an arrow over a ray's, a double arrow over a line's, an
// arc over an arc's name, and the angle, circle, triangle and congruence
// signs. Each is a small figure set on the text baseline, held as one figure
// item; every figure but the congruence sign is named with its bracketed
// typed form ("[segment AB]" ...), so that the question text keeps reading
// back as text.
//
// The lists returned hold exactly one item, the figure.

// AB with a bar over it.
MMathList segmentNotation(const CString& label);
// AB with an arrow over it pointing right.
MMathList rayNotation(const CString& label);
// AB with a double arrow over it.
MMathList lineNotation(const CString& label);
// The italic label alone, standing for the length of the segment.
MMathObject segmentMeasureNotation(const CString& label);
// AB with an arc over it. A prefix "m" (any case) reads as the measure of
// the arc, "l" as its length; any other non-empty prefix is drawn in front
// of the arc without changing what the notation reads as.
MMathList arcNotation(const CString& label, const CString& prefix);
// The angle sign and the label; with `measure`, an italic "m" in front.
MMathList angleNotation(const CString& label, bool measure);
// The circle sign with its centre dot, and the label.
MMathList circleNotation(const CString& label);
// The triangle sign and the label.
MMathList triangleNotation(const CString& label);
// The character that a notation figure's sign stands for, and the sign's
// left edge from the figure's origin, found from the figure's typed form
// ("[angle A]" gives the angle sign at 0): the sign is drawn as strokes, and
// copied text needs the character. Empty for a figure without such a sign.
struct NotationSign
{
    QString character;
    int left = 0;
};
NotationSign notationSign(const CString& typed);
// The congruence sign as a figure item; it has no typed form of its own.
MMathObject congruenceSymbol();

// The angle notation of the label, " = " and the value ("%g", with "°"
// after it when `degrees` is set).
MMathList labelEqualsValueMathList(const CString& label, double value, bool measure, bool degrees);
// As labelEqualsValueMathList for a one-letter label.
MMathList charEqualsValueMathList(char label, double value, bool measure, bool degrees);
