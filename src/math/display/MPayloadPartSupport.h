#pragma once

#include "core/CString.h"

class MExpression;
class MMathList;

// The work that the expression payloads made of an expression and lines of
// mathematics (integrals, evaluations) share: copying optional parts,
// reading the typed form's groups, and comparing and writing lines without
// touching the parts themselves.
namespace payloadPartSupport {

// A bound or point is read as question text wrapped to six inches.
inline constexpr int kLineWrapWidth = 8640;
// The variable a part without one of its own is taken in.
inline constexpr char kDefaultVariableSymbol = 'x';

// Deep copies of optional parts; null for null.
MExpression* copyOf(const MExpression* expression);
MMathList* copyOf(const MMathList* list);
// A new line holding the expression as its one item.
MMathList* singleItemList(const MExpression& expression);
// A new line read from typed text wrapped to kLineWrapWidth, with its terms
// tidied.
MMathList* readTidiedList(const CString& text);

// The typed text without brackets and surrounding blanks: "[ eval(...) ]"
// gives "eval(...)".
CString withoutOuterBrackets(const CString& text);
// The text strictly between the bracket positions a markup-tag search
// found.
CString groupText(const CString& text, int open, int close);
// Typed text of a copy (writing splits fraction coefficients in place).
CString typedTextOf(const MExpression& expression, int bracketed);
// The expression's first real variable to the first power, x when it has
// none.
MExpression mainVariableOf(const MExpression& expression);

// Compared on copies: an expression item keeps the simplified copy a
// comparison makes of it, and saves it.
bool sameItems(const MMathList& a, const MMathList& b);
// Both absent, or both present and sameItems.
bool sameOptionalList(const MMathList* a, const MMathList* b);
// Present and holding an item that did not read.
bool hasError(const MMathList* list);
// The line's markup in the default size; empty for an absent line.
CString defaultSizeMarkup(const MMathList* list, int format);

} // namespace payloadPartSupport
