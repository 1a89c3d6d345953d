/*
 * Turns a solution set into typed text, plain text, markup and a drawing, and carries it to and
 * from an archive. The output methods first branch on m_kind: all real numbers gives a fixed
 * sentence, while the two list kinds walk the linked nodes in order and put the joined values
 * between braces. An exclusion list gets the same braces behind a prefix, without multiplicities.
 * Drawing also shares a cached extent with later measuring calls, so a change to the content must
 * drop that cache. The archive methods mirror each other field by field and have to be changed
 * together.
 */
#include "math/display/MSolutionSet.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "math/values/MarkupHelpers.h"

#include <QFont>

namespace {

const char* const kAllRealsText = "{ All real numbers. }";
const char* const kExceptPrefix = "All reals except ";
const char* const kNoSolutionsPlain = "NO SOLUTIONS";
const char* const kIllegalKindTyped = "# Illegal meaning-Error 87 #";
const char* const kIllegalKindPlain = "ERROR 33.112";
// Starts with a space because it is glued straight onto the value's text; kMultiplicityWord serves
// the markup that writes its own space.
const char* const kMultiplicityText = " mult. %i";
const char* const kMultiplicityWord = "mult. %i";
const char* const kSolutionSeparatorText = ", ";

// Record layout: schema, kind, [flag, message], count, then per solution
// the expression [and its multiplicity]; the bracketed fields since schema 2.
constexpr int32_t kRecordSchema = 2;
// Records below this schema go from the kind straight to the count and hold no multiplicities.
constexpr int32_t kFirstSchemaWithMultiplicity = 2;

// The braces around a drawn list grow 18 per cent wider with the content.
constexpr int kBraceGrowthPercent = 18;

// The pattern must hold exactly one %i, which takes the multiplicity.
CString multiplicityText(const char* pattern, int multiplicity)
{
    CString text;
    text.format(pattern, multiplicity);
    return text;
}

} // namespace

// --- Text -------------------------------------------------------------------------------

CString MSolutionSet::typedText() const
{
    if (m_kind == AllReals)
        return CString(kAllRealsText);
    // An empty finite list answers with the set's own message, whereas plainText uses a fixed text
    // there.
    if (m_kind == FiniteList && !m_solutions)
        return m_message;
    if (!isValidKind())
        return CString(kIllegalKindTyped);

    // Exclusions never show a multiplicity, even when the flag is set.
    const bool showMultiplicity = m_kind == FiniteList && m_countMultiplicity;
    CString body;
    for (const SolutionNode* node = m_solutions; node; node = node->next) {
        if (node != m_solutions)
            body += kSolutionSeparatorText;
        // Writing typed text rewrites the tree, so it works on a copy.
        MExpression copy(node->value);
        CString piece;
        body += copy.typedText(piece, 1);
        // A multiplicity of 1 goes unsaid, and the -1 of an uncounted node fails this test too.
        // Values written as 2 and 5, with multiplicities 1 and 3, give {2, 5 mult. 3}.
        if (showMultiplicity && node->multiplicity > 1)
            body += multiplicityText(kMultiplicityText, node->multiplicity);
    }
    const CString braced = "{" + body + "}";
    return m_kind == AllRealsExcept ? kExceptPrefix + braced : braced;
}

CString MSolutionSet::plainText() const
{
    if (m_kind == AllReals)
        return CString(kAllRealsText);
    if (m_kind == FiniteList && !m_solutions)
        return CString(kNoSolutionsPlain);
    if (!isValidKind())
        return CString(kIllegalKindPlain);

    const bool showMultiplicity = m_kind == FiniteList && m_countMultiplicity;
    CString body;
    for (const SolutionNode* node = m_solutions; node; node = node->next) {
        if (node != m_solutions)
            body += kSolutionSeparatorText;
        CString piece;
        // Unlike typedText, this reads the node's value directly, without a copy.
        body += node->value.toText(piece);
        if (showMultiplicity && node->multiplicity > 1)
            body += multiplicityText(kMultiplicityText, node->multiplicity);
    }
    const CString braced = "{" + body + "}";
    return m_kind == AllRealsExcept ? kExceptPrefix + braced : braced;
}

// --- Markup -----------------------------------------------------------------------------

bool MSolutionSet::supportsMarkup(int format) const
{
    // The answer is a fixed sentence with no expression in it, so the format does not matter.
    if (m_kind == AllReals)
        return true;
    if (m_kind != FiniteList && m_kind != AllRealsExcept)
        return false;
    for (const SolutionNode* node = m_solutions; node; node = node->next) {
        // One value that cannot be written in the format rules it out for the whole list.
        if (!node->value.supportsMarkup(format))
            return false;
    }
    return true;
}

// Gives the bare list without math delimiters. Only a finite list with solutions has one; the
// other cases yield an empty string, and delimitedMarkup supplies their wording.
CString MSolutionSet::markup(int format) const
{
    if (m_kind == FiniteList && m_solutions)
        return listMarkup(format, false);
    return CString();
}

CString MSolutionSet::delimitedMarkup(int mode) const
{
    switch (m_kind) {
    case AllReals:
        return escapeMarkupHtml(CString(kAllRealsText));
    case FiniteList:
        // The message is ordinary text rather than math, so it is escaped for HTML instead of
        // being put between math delimiters.
        return m_solutions ? listMarkup(mode, true) : escapeMarkupHtml(m_message);
    case AllRealsExcept:
        // The prefix stays outside the math delimiters, which enclose only the braced list.
        return kExceptPrefix + listMarkup(mode, true);
    default:
        return CString();
    }
}

CString MSolutionSet::listMarkup(int format, bool delimited) const
{
    // Builds the list in both notations and keeps the shorter. The recursion ends after one level
    // because each inner call names a concrete format. Both candidates carry their delimiters
    // whatever `delimited` says, so these count in the comparison and show which notation was
    // chosen. A notation that some value does not support stays empty and loses; on equal length
    // LaTeX wins.
    if (format == MarkupShorter) {
        const CString latex = supportsMarkup(MarkupLatex) ? listMarkup(MarkupLatex, true) : CString();
        const CString ascii = supportsMarkup(MarkupAsciiMath) ? listMarkup(MarkupAsciiMath, true) : CString();
        if (latex.isEmpty())
            return ascii;
        if (ascii.isEmpty())
            return latex;
        return ascii.length() < latex.length() ? ascii : latex;
    }

    const bool showMultiplicity = m_kind == FiniteList && m_countMultiplicity;
    bool allFlat = true;
    CString body;
    for (const SolutionNode* node = m_solutions; node; node = node->next) {
        if (node != m_solutions)
            body = joinMarkup(format, body, CString(","));
        body = joinMarkup(format, body, node->value.markup(format));
        if (showMultiplicity && node->multiplicity > 1) {
            if (format == MarkupLatex) {
                body = joinMarkup(format, body,
                                  textMarkup(format, multiplicityText(kMultiplicityText, node->multiplicity)));
            } else {
                // Outside LaTeX the space is a piece of its own, so the word that follows comes
                // without a leading one.
                body = joinMarkup(format, body, CString("\\ "));
                body = joinMarkup(format, body,
                                  textMarkup(format, multiplicityText(kMultiplicityWord, node->multiplicity)));
            }
        }
        allFlat = allFlat && node->value.isFlat();
    }

    if (format == MarkupAsciiMath) {
        const CString braced = "{" + body + "}";
        return delimited ? "`" + braced + "`" : braced;
    }
    // Plain braces suffice while every value is flat; a single value that is not makes both braces
    // stretch to the height of the content.
    const CString braced = allFlat ? "\\{" + body + "\\}" : "\\left\\{" + body + "\\right\\}";
    return delimited ? "\\(" + braced + "\\)" : braced;
}

// --- Drawing ----------------------------------------------------------------------------

MExtent& MSolutionSet::draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly)
{
    return drawWithFont(extent, context, position, measureOnly, cachedTimesFont());
}

MExtent& MSolutionSet::drawWithFont(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly,
                                    const QFont& font)
{
    // Only a measuring call may stop here; a drawing call must still paint, even when the extent
    // is known.
    if (measureOnly && m_layoutCached) {
        extent = m_cachedExtent;
        return extent;
    }

    const bool showMultiplicity = m_kind == FiniteList && m_countMultiplicity;
    // The pieces between the braces, drawn or only measured.
    auto drawList = [&](IntPoint& at, int measure) {
        MExtent total;
        for (SolutionNode* node = m_solutions; node; node = node->next) {
            MExtent piece;
            if (node != m_solutions)
                total += context.drawText(piece, font, QString::fromLatin1(kSolutionSeparatorText), at, measure);
            total += node->value.drawNode(piece, context, at, font, false, false, false, measure, false);
            if (showMultiplicity && node->multiplicity > 1) {
                const CString text = multiplicityText(kMultiplicityText, node->multiplicity);
                total += context.drawText(piece, font, text.toQString(), at, measure);
            }
        }
        return total;
    };
    auto drawBracedList = [&](IntPoint& at) {
        // The opening brace is drawn before the content but takes its size from it. The list is
        // therefore measured first, on a copy of the position, so that `at` still stands at the
        // start for the brace.
        IntPoint probe = at;
        const MExtent content = drawList(probe, 1);
        const QFont braceFont = symbolFont(font, 0);
        MExtent total;
        MExtent piece;
        total += context.drawStretchedDelimiter(piece, braceFont, QStringLiteral("{"), at, content, 1,
                                                measureOnly, kBraceGrowthPercent, 0.0);
        total += drawList(at, measureOnly);
        total += context.drawStretchedDelimiter(piece, braceFont, QStringLiteral("}"), at, content, 1,
                                                measureOnly, kBraceGrowthPercent, 0.0);
        return total;
    };

    // Works on a copy, so that measuring leaves the caller's position alone; it is written back
    // only after real drawing.
    IntPoint at = position;
    MExtent drawn;
    MExtent piece;
    switch (m_kind) {
    case AllReals:
        drawn = context.drawText(piece, font, QString::fromLatin1(kAllRealsText), at, measureOnly);
        break;
    case FiniteList:
        if (m_solutions)
            drawn = drawBracedList(at);
        else
            drawn = context.drawText(piece, font, m_message.toQString(), at, measureOnly);
        break;
    case AllRealsExcept:
        drawn = context.drawText(piece, font, QString::fromLatin1(kExceptPrefix), at, measureOnly);
        drawn += drawBracedList(at);
        break;
    default:
        break;
    }
    if (!measureOnly)
        position = at;

    // The first pass fills the cache, whether it measured or drew. While the cache holds, later
    // drawing calls return that extent and not the one they just computed.
    if (!m_layoutCached) {
        m_cachedExtent = drawn;
        m_layoutCached = 1;
    }
    extent = m_cachedExtent;
    return extent;
}

// --- Archive ----------------------------------------------------------------------------

void MSolutionSet::store(CArchive& archive) const
{
    archive.writeInt(kRecordSchema);
    archive.writeInt(m_kind);
    archive.writeInt(m_countMultiplicity);
    archive.writeString(m_message);
    // The count goes ahead of the nodes and must equal the number the loop writes, since load
    // reads exactly that many.
    archive.writeInt(count());
    for (const SolutionNode* node = m_solutions; node; node = node->next) {
        archive << node->value;
        archive.writeInt(node->multiplicity);
    }
}

void MSolutionSet::load(CArchive& archive)
{
    // The old solutions go before the schema is checked, so an exception further down does not
    // bring them back.
    removeAll();
    const int32_t schema = archive.readInt();
    if (schema > kRecordSchema)
        throwFutureVersion();

    m_kind = archive.readInt();
    if (schema >= kFirstSchemaWithMultiplicity) {
        m_countMultiplicity = archive.readInt() != 0 ? 1 : 0;
        archive.readString(m_message);
    } else {
        m_countMultiplicity = 0;
        m_message = kDefaultMessage;
    }

    // Every stored solution takes at least one int of bytes, which bounds
    // the count before anything is read into the list.
    const int32_t solutionCount = archive.readInt();
    // The division keeps the test free of overflow: with 40 bytes left, a count of 10 passes and
    // 11 raises the end-of-data error.
    if (solutionCount < 0 || solutionCount > archive.bytesLeft() / qint64(sizeof(int32_t)))
        MArchiveEndOfData().raise();
    for (int32_t i = 0; i < solutionCount; ++i) {
        MExpression value;
        archive >> value;
        const int multiplicity = schema >= kFirstSchemaWithMultiplicity ? archive.readInt() : 1;
        // Appending skips the duplicate search of addSolution, so the stored order and any
        // repeated values are kept.
        appendSolution(value, multiplicity);
    }
}
