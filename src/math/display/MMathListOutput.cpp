#include "math/display/MMathList.h"

#include "geometry/MShape.h"
#include "math/values/MMathObject.h"
#include "math/values/MarkupHelpers.h"

#include <algorithm>

namespace {

// Words for a picture stand apart from their neighbours in alt text.
constexpr const char* kPictureSeparator = "  ";

} // namespace

// --- Markup ----------------------------------------------------------------------------------

bool MMathList::supportsMarkup(int format) const
{
    return std::all_of(m_items.begin(), m_items.end(),
                       [format](const auto& item) { return item->supportsMarkup(format); });
}

CString MMathList::delimitedMarkup(int format) const
{
    CString result;
    for (const auto& item : m_items)
        result += item->delimitedMarkup(format);
    return result;
}

CString MMathList::markup(int format) const
{
    return m_items.size() == 1 ? m_items.front()->markup(format) : CString();
}

QList<MPrintable*> MMathList::children() const
{
    QList<MPrintable*> all;
    for (const auto& item : m_items)
        all += item->children();
    return all;
}

// --- Texts -------------------------------------------------------------------------------------

CString MMathList::typedText() const
{
    // An expression item writes itself bare (it also serves as a subscript,
    // written inside brackets of its own); in question text mathematics is
    // bracketed. Every other mathematical kind brackets itself.
    CString result;
    for (const auto& item : m_items) {
        if (item->kind() == MathExpression)
            result += "[" + item->typedText() + "]";
        else
            result += item->typedText();
    }
    return result;
}

CString MMathList::plainText() const
{
    CString result;
    for (const auto& item : m_items)
        result += item->text();
    return result;
}

CString MMathList::describe(int answers) const
{
    CString result;
    for (const auto& item : m_items) {
        // A figure with a description of its own speaks for itself; what
        // has markup (a notation figure, say) is written as markup; anything
        // else by its words or its typed text.
        const auto* shape = item->kind() == MathShape ? static_cast<const MShape*>(item->payload()) : nullptr;
        const bool describedFigure = shape && !shape->description().isEmpty();
        CString picture = item->pictureText(answers);
        if (!describedFigure && item->supportsMarkup(MarkupShorter)) {
            result += item->delimitedMarkup(MarkupShorter);
            continue;
        }
        // Picture words are alt text already; typed text is the user's and
        // goes beside HTML markup, so it is escaped.
        if (picture.isEmpty())
            picture = escapeMarkupHtml(item->typedText());
        if (picture.isEmpty())
            continue;
        if (!result.isEmpty())
            result += kPictureSeparator;
        result += picture + kPictureSeparator;
    }
    return result;
}
