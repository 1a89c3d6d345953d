#pragma once

#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "graphs/MPolarGridCache.h"
#include "questiontypes/MDeclaredModernGenerator.h"
#include "questiontypes/polar/MPolarCoordinatesOptions.h"

#include <cstdint>
#include <memory>

class MPolarGraph;
class MShape;

// Polar coordinates: plot a point given as (r, θ) on a polar grid, write
// every pair of polar coordinates of the point as two families in n, turn
// the point into rectangular coordinates or a rectangular point into polar
// ones, or find the distance between two polar points. Angles are in
// degrees or radians; radii and the first angle may be negative.
//
// Wrong answers of multiple choice are the answers of rebuilt problems in
// the question's own unit, never of the answer's point written another way.
class MPolarCoordinatesGenerator
    : public MDeclaredModernGenerator<MPolarCoordinatesGenerator, MPolarCoordinatesOptions,
                                      MPolarCoordinatesOptionFields>,
      public MPolarCoordinatesOptionFields
{
    DECLARE_RUNTIME_CLASS(MPolarCoordinatesGenerator)

public:
    using Options = MPolarCoordinatesOptions;
    using Fields = MPolarCoordinatesOptionFields;

    static constexpr int kTypeCode = 510;
    static constexpr int32_t kOptionsSchema = 1;
    // Polar graphs beside a question and in answer lists, in twips, and the
    // radius span of both (-4 .. 4); the coordinate plane's half-range.
    static constexpr double kGraphSize = 2880.0;
    static constexpr double kSmallGraphSize = 1296.0;
    static constexpr int kRadiusSpan = 8;
    static constexpr int kPlaneRange = 4;
    static constexpr int kPointWidth = 80;
    // COLORREF (0x00BBGGRR): the dot of an answer graph, and the answer
    // drawn over a blank grid.
    static constexpr int kAnswerDotColour = 0xAA0000;
    static constexpr int kKeyColour = 0x0000FF;
    // Radii 1 .. 4, or -4 .. 4 without 0 with negative radii.
    static constexpr int kMaxRadius = 4;

    MPolarCoordinatesGenerator();
    ~MPolarCoordinatesGenerator() override;

    // Base record; int32 schema 1; int32 multiple-choice flag; bytes
    // provideGraph, allowNegativeDistances, allowNegativeAngles (any
    // non-zero byte is true); int32 unitsChoice, answers, complexity.
    // Loading refuses a newer schema, and a flag or choice outside its
    // range, changing nothing; a rectangular-to-polar set with "Either"
    // units loads as the panel would make it, in radians.
    // Every taken record, loaded or pulled, follows the panel's rules.
    void fieldsTaken(Fields& fields) { fields = fields.withRules(); }
    bool pullOptions() override;

    // The working values of the last build (angles in degrees).
    int useRadians = 0;
    int r1 = 1;
    int r2 = 1;
    int theta1 = 0;
    int theta2 = 0;

    // The point (r, θ°) as one with r > 0 and θ in [0°, 360°), as the
    // signature records it.
    struct CanonicalPoint
    {
        int degrees = 0;
        int radius = 0;
        bool operator==(const CanonicalPoint&) const = default;
    };
    static CanonicalPoint canonicalPoint(int r, int degrees);
    // The exact distance between (a, α°) and (b, β°) when β − α is a
    // special angle: √(a² + b² − 2ab·cos(β − α)), simplified.
    static MExpression exactDistance(int a, int alpha, int b, int beta);
    // A second angle for the distance, from 0 .. 345 in steps of 15, that
    // leaves the two points off one line through the pole with an exact
    // cosine between them; false when the bounded draws found none.
    static bool drawSecondAngle(int theta1, int& theta2);

protected:
    void buildQuestion(bool keepParameters) override;
    void setDefaultDirections() override;

    // The point (r, θ) as a question writes it: an ordered pair in radians,
    // "(r, θ°)" in degrees.
    void appendPolarPoint(MMathList& line, int r, int degrees) const;
    MExpression angleExpression(int degrees) const;
    std::unique_ptr<MPolarGraph> polarGraph(const char* name, double size) const;
    void buildPlot(const Fields& o);
    void buildAllCoordinates(const Fields& o);
    void buildToRectangular(const Fields& o);
    void buildToPolar(const Fields& o);
    void buildDistance(const Fields& o);
    // A blank polar grid as the work shape, the points (detached from it)
    // as the answer shape drawn over it; the key prints the answer text too.
    void givePolarWorkSpace(std::initializer_list<std::pair<int, int>> points, const char* shapeName);

    MExpression m_x;
    MExpression m_y;
    // The answer of the question under construction, which no wrong answer
    // may repeat in another form.
    CanonicalPoint m_answerPoint;
    // The build is a rebuild for a wrong answer: only its answer is used.
    bool m_rebuilding = false;
    double m_answerDistance = 0.0;
    // The empty grids of this set's graphs, built once per window.
    mutable MPolarGridCache m_grids;
};
