#pragma once

#include "math/display/MExpVector2D.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "questiontypes/MDeclaredModernGenerator.h"
#include "questiontypes/vectors/MVectorDotOptions.h"

#include <cstdint>
#include <memory>

class MGeometryGraph;
class MLabel;
class MLineSegment;

// Dot products of two plane vectors u and v with integer components: the
// dot product itself, whether the vectors are parallel, orthogonal or
// neither, the angle between them, or the vector projection of u onto v
// (optionally with u written as the sum of two orthogonal vectors). The
// vectors are given in component form, as combinations of i and j, or as
// arrows on a small plane labelled with their tips.
//
// Wrong answers of multiple choice are the answers of rebuilt problems of
// the same kind and form.
class MVectorDotGenerator
    : public MDeclaredModernGenerator<MVectorDotGenerator, MVectorDotOptions, MVectorDotOptionFields>,
      public MVectorDotOptionFields
{
    DECLARE_RUNTIME_CLASS(MVectorDotGenerator)

public:
    using Options = MVectorDotOptions;
    using Fields = MVectorDotOptionFields;

    static constexpr int kTypeCode = 503;
    static constexpr int32_t kOptionsSchema = 1;
    // Components are drawn from -kMaxComponent .. kMaxComponent.
    static constexpr int kMaxComponent = 9;
    // The plane of the graph form: -10 .. 10 both ways, 2160 twips square.
    static constexpr int kPlaneRange = 10;
    static constexpr double kPlaneSize = 2160.0;
    // Draws of a second vector unlike the first before the build restarts;
    // two equal draws in a row are rare, so this is never reached in
    // practice.
    static constexpr int kMaxPairDraws = 200;

    MVectorDotGenerator();
    ~MVectorDotGenerator() override;

    // Every taken record, loaded or pulled, follows the panel's rules.
    void fieldsTaken(Fields& fields) { fields = fields.withRules(); }

    // The answer words of the parallel-or-orthogonal kind.
    static const char* const kOrthogonal;
    static const char* const kParallel;
    static const char* const kNeither;

    // The word for the pair: "Orthogonal" when the dot product is 0, else
    // "Parallel" when the angle between them, to hundredths of a degree,
    // is 0 or 180, else "Neither".
    static const char* relationOf(const MExpVector2D& u, const MExpVector2D& v);
    // The angle between the vectors in degrees, rounded to hundredths.
    static double roundedAngle(const MExpVector2D& u, const MExpVector2D& v);
    // u1·v1 + u2·v2, simplified.
    static MExpression dotProductExpression(const MExpVector2D& u, const MExpVector2D& v);
    // (u·v / |v|²) v, each component simplified.
    static MExpVector2D projection(const MExpVector2D& u, const MExpVector2D& v);

    // The plane with both vectors drawn from the origin and their tips
    // labelled, the labels turned clear of the arrows and of each other
    // where they can be; `crowded` is set when a label still overlaps the
    // other or touches an arrow or an axis.
    static std::unique_ptr<MGeometryGraph> buildDiagram(const MExpVector2D& u, const MExpVector2D& v, bool& crowded);
    // Whether the centre-placed label's ink box touches the arrow, as
    // MLabel::touchesSegment with the ink tells it, without drawing the
    // glyphs when the arrow keeps clear of the label's layout box.
    static bool inkTouches(const MLabel& label, const MLineSegment& arrow);

protected:
    void buildQuestion(bool keepParameters) override;
    void setDefaultDirections() override;
    // Never called: the wrong choices are rebuilt answers.
    void makeWrongChoice(MMathList& out) override;

    // A vector with components in -9 .. 9, not both 0 (x drawn first).
    static MExpVector2D drawRandomVector();
    // The two vectors of the build; false when the bounded draws found none.
    bool drawVectors();
    // Append to the machinery's lists; `crowded` set when the diagram's
    // labels could not be placed.
    void buildPrompt(MMathList& prompt, bool& crowded);
    void buildAnswer(MMathList& answer) const;

    int m_nCurKind = DotProduct;
    int m_nCurForm = ComponentForm;
    // The diagram of the build in progress, owned by the prompt once built.
    MGeometryGraph* m_pDiagram = nullptr;
    MExpVector2D m_vecU;
    MExpVector2D m_vecV;
    MExpression m_vecNameU;
    MExpression m_vecNameV;
};
