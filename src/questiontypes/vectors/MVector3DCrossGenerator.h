#pragma once

#include "math/display/MExpVector3D.h"
#include "math/display/MMathList.h"
#include "math/display/MOrderedNTuple.h"
#include "math/expression/MExpression.h"
#include "questiontypes/MDeclaredModernGenerator.h"
#include "questiontypes/vectors/MVector3DCrossOptions.h"

#include <array>
#include <cstdint>

// Cross products in space: two or three vectors, given by their components
// or by points, and the student finds their cross product, a vector
// perpendicular to both, the area of the triangle or the parallelogram they
// span, or the volume of the parallelepiped three of them span. A problem
// whose answer would be zero (parallel vectors, collinear or coplanar
// points) is drawn again. Wrong answers are the answers of the same kind
// worked from vectors with scrambled components, or from points subtracted
// the wrong way or added.
//
// The builders read the live options (the panel's fields once the set has
// its panel), never the set's saved copies, so that samples follow the
// controls.
class MVector3DCrossGenerator
    : public MDeclaredModernGenerator<MVector3DCrossGenerator, MVector3DCrossOptions, MVector3DCrossOptionFields>,
      public MVector3DCrossOptionFields
{
    DECLARE_RUNTIME_CLASS(MVector3DCrossGenerator)

public:
    using Options = MVector3DCrossOptions;
    using Fields = MVector3DCrossOptionFields;

    static constexpr int kTypeCode = 507;
    static constexpr int32_t kOptionsSchema = 1;
    // Coordinates and components lie in -9..9, 0 included.
    static constexpr int kCoordinateBound = 9;
    // A wrong perpendicular vector is drawn at most this often before the
    // question is built afresh.
    static constexpr int kMaxPerpendicularAttempts = 100;
    // Rounds of redrawing vectors or points that coincide before the build
    // asks for a restart (one round in a thousand is redrawn at all).
    static constexpr int kMaxDrawRounds = 200;

    // A vector or a point of whole numbers.
    struct Triple
    {
        int x = 0;
        int y = 0;
        int z = 0;
        bool operator==(const Triple&) const = default;
    };

    MVector3DCrossGenerator();
    ~MVector3DCrossGenerator() override;


    static Triple cross(const Triple& u, const Triple& v);
    static int dot(const Triple& u, const Triple& v);

    // The problem of the last build.
    const std::array<Triple, 3>& vectors() const { return m_vectors; }
    const std::array<Triple, 4>& points() const { return m_points; }
    int currentGiven() const { return m_nCurGiven; }
    int currentFind() const { return m_nCurFind; }
    // How often a zero answer (of the problem or of a wrong answer's
    // computation) has sent the question back to be built afresh.
    int degenerateRebuilds() const { return m_degenerateRebuilds; }

protected:
    void buildQuestion(bool keepParameters) override;
    void setDefaultDirections() override;
    void makeWrongChoice(MMathList& out) override;

    // The answer of the current kind from three vectors (the third used by
    // the volume alone); asks for a restart when it is zero.
    MMathList makeAnswer(const Triple& u, const Triple& v, const Triple& w);
    // One of the six orders of v's components, each sign kept or flipped.
    Triple scrambleComponents(const Triple& v);
    // The vector from `initial` to `terminal` with some components
    // subtracted the wrong way round and others added.
    Triple botchedVector(const Triple& initial, const Triple& terminal);

    bool drawVectors();
    MMathList makePrompt() const;

    int m_nCurGiven = 0;
    int m_nCurFind = 0;
    // The given vectors as the prompt builds them (from points: the
    // differences unsimplified), and as plain numbers for the arithmetic.
    MExpVector3D m_vec1;
    MExpVector3D m_vec2;
    MExpVector3D m_vec3;
    std::array<Triple, 3> m_vectors = {};
    MExpression m_vecName1;
    MExpression m_vecName2;
    MExpression m_vecName3;
    MExpression m_ptName1;
    MExpression m_ptName2;
    MExpression m_ptName3;
    MExpression m_ptName4;
    MOrderedNTuple m_pt1;
    MOrderedNTuple m_pt2;
    MOrderedNTuple m_pt3;
    MOrderedNTuple m_pt4;
    std::array<Triple, 4> m_points = {};
    MExpVector3D m_zeroVec;
    int m_degenerateRebuilds = 0;

private:
    // Point i (0 to 3): its letter and its triple.
    MExpression& ptName(int index);
    const MExpression& ptName(int index) const;
    MOrderedNTuple& pt(int index);
    const MOrderedNTuple& pt(int index) const;
    MExpression vectorText(const MExpVector3D& vector) const;
    MMathList pointItems(int index) const;
    MExpression pointVectorName(int from, int to) const;
};
