#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "math/expression/MExpression.h"
#include "math/values/MPrintable.h"

#include <cstdint>
#include <vector>

class CArchive;
class MDrawContext;
class MOrderedPair;
class QFont;

// Any number of components written (a, b, c): points in space and the
// answers of questions with several unknowns. An item of a run, read back
// from typed text with three or more components, and saved in documents.
class MOrderedNTuple : public CObject, public MPrintable
{
    DECLARE_RUNTIME_CLASS(MOrderedNTuple)

public:
    static constexpr int32_t kSchema = 1;

    static constexpr const char* kEmptyDrawnText = "(Empty N-Tuple)";
    static constexpr const char* kEmptyPlainText = "(Empty n-tuple)";

    // No components.
    MOrderedNTuple();
    MOrderedNTuple(const MOrderedNTuple& other);
    // A triple.
    MOrderedNTuple(const MExpression& first, const MExpression& second, const MExpression& third);
    ~MOrderedNTuple() override;

    // Replaces the components by copies of the other's.
    MOrderedNTuple& assign(const MOrderedNTuple& other);
    MOrderedNTuple& operator=(const MOrderedNTuple& other) { return assign(other); }

    // Same count and every component equal as expressions.
    bool equals(const MOrderedNTuple& other) const;
    bool operator==(const MOrderedNTuple& other) const { return equals(other); }
    bool operator!=(const MOrderedNTuple& other) const { return !equals(other); }
    // From 0, each component's hash minus 3 times the hash so far, wrapping.
    int hash() const;

    // --- Components -------------------------------------------------------------------

    int count() const { return static_cast<int>(m_components.size()); }
    // A copy of the component; the default expression out of range.
    MExpression component(int index) const;
    // False, with `out` untouched, out of range.
    bool getComponent(int index, MExpression& out) const;
    // False out of range.
    bool setComponent(int index, const MExpression& value);
    void setTriple(const MExpression& first, const MExpression& second, const MExpression& third);
    // `n` default components (none for n <= 0).
    void resize(int n);
    // The two components as a pair; false, with `pair` untouched, unless
    // there are exactly two.
    bool toOrderedPair(MOrderedPair& pair) const;

    // --- Queries over all components ------------------------------------------------

    bool containsCode(int code) const;
    bool hasError() const;
    // The largest of the components' largest numbers; false for no
    // components or when one has none.
    bool maxNumericValue(double& value) const;
    void invalidateLayout();

    // --- Text, markup and drawing ---------------------------------------------------

    // "[(" the components' typed texts joined by ", " ")]"; the reader
    // takes it back.
    CString typedText() const;
    // "(" components joined by ", " ")", or "(Empty n-tuple)".
    CString plainText() const;

    // False for no components.
    bool supportsMarkup(int format) const override;
    CString markup(int format) const override;
    // The components in order; the list does not own them.
    QList<MPrintable*> children() const override;

    MExtent& drawWithFont(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                          int measureOnly);
    MExtent& drawContents(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                          int measureOnly);
    MExtent& draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly) override;

    // int32 schema 1, int32 count, the components.
    void serialize(CArchive& ar) override;

private:
    std::vector<MExpression> m_components;
};
