#pragma once

#include "core/CString.h"

// Small pieces of the LaTeX and AsciiMath writers that numbers, terms and
// the holder share. `format` is a MarkupFormat: 0 LaTeX, 1 AsciiMath.

// a followed by b, with a blank between them where the two would otherwise
// run together: in AsciiMath two numbers, or a symbol name forming across
// the seam ("p" and "i" give "p i"); in LaTeX a command word followed by a
// letter ("\pi" and "r" give "\pi r"). An empty piece gives the other.
CString joinMarkup(int format, const CString& a, const CString& b);

// No parentheses in AsciiMath; no braces, "\(" or "\)" in LaTeX.
bool markupHasNoGrouping(int format, const CString& text);

// Plain text as markup, escaped for HTML first: "text(...)" in AsciiMath,
// "\text{...}" in LaTeX ("\text a" or "\text%" for a single character).
CString textMarkup(int format, const CString& text);

// Text made safe inside markup that is embedded in HTML.
CString escapeMarkupHtml(const CString& text);
