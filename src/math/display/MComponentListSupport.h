#pragma once

#include "core/CString.h"
#include "core/IntGeometry.h"
#include "math/values/MExtent.h"

#include <span>

class MDrawContext;
class MExpression;
class QFont;

// The work that ordered pairs and tuples share: a parenthesised list of
// expressions separated by commas.
namespace componentListSupport {

// The text between the components when drawn and in plain text.
inline constexpr const char* kSeparator = ", ";
// Between components in markup.
inline constexpr const char* kMarkupSeparator = ",";

// The largest of the components' largest numbers; false, with `value` left
// alone, for no components or when one has none.
bool maxNumericValue(std::span<const MExpression* const> components, double& value);
// "(" the components' plain texts joined by ", " ")".
CString plainText(std::span<const MExpression* const> components);
// The markups joined by "," inside "(" ")", or "\left(" "\right)" in LaTeX
// when a component does not draw within one line.
CString markup(int format, std::span<const MExpression* const> components);
// The components separated by ", " in `font`.
MExtent& drawContents(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                      std::span<MExpression* const> components, int measureOnly);
// drawContents between parentheses stretched to its extent.
MExtent& drawParenthesized(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                           std::span<MExpression* const> components, int measureOnly);

} // namespace componentListSupport
