#pragma once

#include "graphs/conics/MParabola.h"
#include "math/display/MOrderedPair.h"
#include "math/expression/MExpression.h"

#include <cstddef>
#include <string>
#include <unordered_map>

// Parabolas built from a vertex and a leading coefficient, kept by the
// exact images of the three values and the orientation, with whether they
// fit a graph; and the vertex and leading coefficient worked out from a
// parabola, kept by the images of its coefficients. Building a parabola
// simplifies and normalizes every coefficient, and a set that draws from a
// few small families meets the same parabolas draw after draw (most of them
// to be refused as repeats of parabolas already asked) and perturbs the
// same parabola for every wrong choice.
//
// Copying gives an empty memo, so that a set's copy for another thread
// shares nothing.
class MVertexFormMemo
{
public:
    // Entries of each kind kept at most; past it that kind starts again.
    static constexpr size_t kMaxEntries = 256;

    // A parabola's vertex and leading coefficient.
    struct VertexForm
    {
        MOrderedPair vertex;
        MExpression a;
    };

    MVertexFormMemo() = default;
    MVertexFormMemo(const MVertexFormMemo&) { }
    MVertexFormMemo& operator=(const MVertexFormMemo& other)
    {
        if (&other != this) {
            m_built.clear();
            m_forms.clear();
        }
        return *this;
    }

    // `parabola` becomes what its setFromVertex makes of the values; true
    // when it then fits a graph of the range (fitsInRange), or when the
    // range is 0 and there is no graph to fit. Values the image cannot
    // capture exactly are built and tested every time.
    bool setFromVertex(MParabola& parabola, const MOrderedPair& vertex, const MExpression& a, bool vertical,
                       int range = 0);
    // The parabola's leadingCoefficient() and vertex().
    VertexForm vertexFormOf(const MParabola& parabola);

    size_t size() const { return m_built.size() + m_forms.size(); }

private:
    struct Built
    {
        MParabola parabola;
        // The range fitsInRange was last asked for (0: none yet) and its answer.
        int testedRange = 0;
        bool fits = false;
    };
    // Whether a fresh or a kept parabola fits the range.
    static bool fitsRange(Built& built, int range);

    std::unordered_map<std::string, Built> m_built;
    std::unordered_map<std::string, VertexForm> m_forms;
    // Where the images are written; it keeps its room between keys.
    std::string m_scratch;
};
