#pragma once

#include "core/CString.h"

#include <cstdint>

// Small pieces of the LaTeX and AsciiMath writers that numbers, terms and
// the holder share. `format` is a MarkupFormat: 0 LaTeX, 1 AsciiMath.

// a followed by b, with a blank between them where the two would otherwise
// run together: in AsciiMath two numbers, or a symbol name forming across
// the seam ("p" and "i" give "p i"); in LaTeX a command word followed by a
// letter ("\pi" and "r" give "\pi r"). An empty piece gives the other.
CString joinMarkup(int format, const CString& a, const CString& b);

// No parentheses in AsciiMath; no braces, "\(" or "\)" in LaTeX.
bool markupHasNoGrouping(int format, const CString& text);

// Plain text as markup, escaped so that it cannot end its text group early
// or inject commands, and escaped for HTML: "text(...)" in AsciiMath (a
// quoted "..." when the text holds a parenthesis), "\text{...}" in LaTeX
// ("\text a" for a single letter, "\text{\%}" for a special character).
CString textMarkup(int format, const CString& text);

// Text made safe inside markup that is embedded in HTML.
CString escapeMarkupHtml(const CString& text);

// --- Operands without grouping ------------------------------------------------------------

// Digits with at most one "." that is not last; a lone "-" or a leading
// "-" only with allowMinus.
bool isDecimalNumber(const CString& text, bool allowMinus);
// The first `character` outside round parentheses; -1 when there is none
// or when a ")" closes before any "(" is open.
int indexAtTopLevel(const CString& text, char character);
// "(" whose matching ")" is the last character.
bool isParenthesizedGroup(const CString& text);
// A one-argument AsciiMath function applied to a simple argument: "sin x",
// "sqrt(2)", "sin cos 2".
bool isAsciiMathFunctionApplication(const CString& text);
// AsciiMath that can stand as an operand without parentheses: "x", "-2",
// "2.5", "sin x", "root(3)(x)", and with the permissions "x_1", "x^2".
bool isAsciiMathAtom(const CString& text, bool allowSubscript, bool allowPower);
// LaTeX that can stand as an operand without braces: "x", "{ab}", "\alpha",
// "\sqrt2", "\frac12".
bool isLatexAtom(const CString& text);
// A LaTeX piece that can follow "^", "_" or a command as its argument: one
// character, one brace group or one Greek or symbol command. A command with
// arguments of its own is not one ("x^\sqrt2" does not typeset).
bool isLatexSingleToken(const CString& text);

// --- Small pieces ------------------------------------------------------------------------------

// The text in braces unless it is a single token.
CString latexBraced(const CString& text);
// "7", "{12}", "{-3}": a numerator or denominator after "\frac".
CString latexIntegerArgument(int64_t value);
// The relation sign of a relation code (40 <, 50 >, 60 at most, 70 at
// least, 100 not equal); empty for any other code.
CString relationMarkup(int format, int relationCode);
// The name of a figure: letters joined so that no AsciiMath name forms
// across them; other text italic in LaTeX, nothing in AsciiMath.
CString shapeLabelMarkup(int format, const CString& text);
