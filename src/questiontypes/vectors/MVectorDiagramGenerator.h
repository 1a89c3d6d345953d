#pragma once

#include "math/display/MExpVector2D.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "math/values/MPoint.h"
#include "questiontypes/MDeclaredModernGenerator.h"
#include "questiontypes/vectors/MVectorDiagramOptions.h"
#include "questiontypes/vectors/VectorDiagramFigures.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace vectordiagram {

// The set's directions and description and the question's label text for
// a set of options.
struct Texts
{
    QString directions;
    QString description;
    QString label;
};
Texts questionTexts(const MVectorDiagramOptionFields& options);

} // namespace vectordiagram

// Vector diagrams: the student resolves one vector given by magnitude and
// direction angle into its components, or finds the resultant of two or
// three vectors in component form (or of a linear combination of two) by a
// diagram and/or by its magnitude and direction angle. The answer holds the
// diagram as a figure and the values as text; wrong choices are the
// answers of other problems drawn with the same names.
//
// The builders read the live options (the panel's fields once the set has
// its panel), never the set's saved copies, so that samples follow the
// controls.
class MVectorDiagramGenerator
    : public MDeclaredModernGenerator<MVectorDiagramGenerator, MVectorDiagramOptions, MVectorDiagramOptionFields>,
      public MVectorDiagramOptionFields
{
    DECLARE_RUNTIME_CLASS(MVectorDiagramGenerator)

public:
    using Options = MVectorDiagramOptions;
    using Fields = MVectorDiagramOptionFields;

    static constexpr int kTypeCode = 508;
    static constexpr int32_t kOptionsSchema = 1;
    // The space a free-response question leaves for the student's diagram.
    static constexpr int kFreeResponseSpace = 3000;
    // Two given vectors this far apart in direction (and not as far as the
    // upper bound) nearly cancel: the problem is drawn again.
    static constexpr double kOppositeLow = 160.0;
    static constexpr double kOppositeHigh = 200.0;
    // A resultant shorter than this has no direction worth reading (three
    // vectors can cancel): the problem is drawn again.
    static constexpr double kMinResultant = 0.5;
    // Two figure-only choices whose key points all lie this close (twips)
    // look alike.
    static constexpr double kAlikeFigureDistance = 80.0;

    MVectorDiagramGenerator();
    ~MVectorDiagramGenerator() override;

    // Direction angles in [0, 360) strictly between kOppositeLow and
    // kOppositeHigh apart.
    static bool nearlyOpposite(double angle1, double angle2);

    bool setAnswerFormat(int format) override;
    // The declared fields, then the set's spacing for them.
    bool pullOptions() override;
    // Every taken record, loaded or pulled, follows the panel's rules.
    void fieldsTaken(Fields& fields) { fields = fields.withRules(); }

    // The working problem of the last build, for tests.
    const MExpVector2D& vector1() const { return m_vector1; }
    const MExpVector2D& vector2() const { return m_vector2; }
    const MExpVector2D& vector3() const { return m_vector3; }
    const MExpVector2D& resultant() const { return m_resultant; }
    const MExpression& name1() const { return m_name1; }
    const MExpression& name2() const { return m_name2; }
    double angle1() const { return m_dAngle1; }
    double angle2() const { return m_dAngle2; }
    double angle3() const { return m_dAngle3; }

protected:
    void buildQuestion(bool keepNames) override;
    void setDefaultDirections() override;

private:
    MMathList buildPrompt(const Fields& options, bool keepNames);
    MMathList buildAnswer(const Fields& options);
    void randomGivenVector(MExpVector2D& out) const;
    // The signs of a further given vector from the first one's (sx, sy).
    void signedGivenVector(MExpVector2D& out, int sx, int sy) const;
    vectordiagramfigures::Input figureInput() const;
    // True when the live panel holds the set's own options (a preview of
    // options not taken leaves the set's spacing alone).
    bool panelHoldsSetOptions() const;
    // A run builds its questions on copies of the set and then gives each
    // the set's spacing: free response taken is the room for a diagram at
    // once. Multiple choice leaves the set's spacing as it is.
    void takeSpacing();
    // Whether a rebuilt answer would read as the answer or an earlier
    // choice; records it otherwise.
    bool looksLikeShown(const QString& values, const std::vector<MPoint>& keyPoints);

    MExpVector2D m_vector1;
    MExpVector2D m_vector2;
    MExpVector2D m_vector3;
    MExpVector2D m_resultant;
    MExpression m_name1;
    MExpression m_name2;
    MExpression m_name3;
    double m_dAngle1 = 0.0;
    double m_dAngle2 = 0.0;
    double m_dAngle3 = 0.0;

    // What the question and its choices so far show: the values text and
    // the figure's key points of each.
    struct Shown
    {
        QString values;
        std::vector<MPoint> keyPoints;
    };
    std::vector<Shown> m_shown;
    // Of the build in progress.
    QString m_builtValues;
    std::vector<MPoint> m_builtKeyPoints;
};
