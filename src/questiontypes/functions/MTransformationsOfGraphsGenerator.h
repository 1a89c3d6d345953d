#pragma once

#include "graphs/MGeometryGraph.h"
#include "math/expression/MExpression.h"
#include "model/MPreferences.h"
#include "questiontypes/MDeclaredModernGenerator.h"
#include "questiontypes/functions/MTransformationsOfGraphsOptions.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class MMathList;
class MShape;
class MSimplePolyLine;

// Transformations of graphs: a parent function f (x², x³, 1/x, √x, |x| or
// int(x)) and g(x) = A·f(B·(x + C)) + D, asked in one of six forms: describe
// the transformations between two graphs or two equations, write g in
// terms of f from two graphs, sketch g, name the parent of a graph and
// write its equation, or write g from a description.
//
// The random model (parent, count, A, B, C, D and the near misses that
// make wrong answers) is in MTransformationsOfGraphsModel.cpp; the question
// forms here. The builders read the live options, never the set's saved
// copies.
class MTransformationsOfGraphsGenerator
    : public MDeclaredSpacedModernGenerator<MTransformationsOfGraphsGenerator, MTransformationsOfGraphsOptions,
                                            MTransformationsOfGraphsOptionFields>,
      public MTransformationsOfGraphsOptionFields
{
    DECLARE_RUNTIME_CLASS(MTransformationsOfGraphsGenerator)

public:
    using Options = MTransformationsOfGraphsOptions;
    using Fields = MTransformationsOfGraphsOptionFields;

    static constexpr int kTypeCode = 539;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kCompactAnswerSpace = 250;
    static constexpr int kFreeResponseMargin = 400;
    // Plane sizes: the prompt's graph, the sketch's answer, the blank plane.
    static constexpr double kPromptGraphInches = 1.9;
    static constexpr double kAnswerGraphInches = 1.3;
    static constexpr double kBlankGraphInches = 2.0;
    // Curve colours (0x00BBGGRR).
    static constexpr int kBlue = 0xFF0000;
    static constexpr int kGreen = 0x00AA00;
    static constexpr int kRed = 0x0000FF;
    // Attempts of one wrong answer before the other kinds join in, tries of
    // the question before they do, and attempts before the question is
    // given up and built afresh.
    static constexpr int kAttemptsBeforeAllKinds = 20;
    static constexpr int kTriesBeforeAllKinds = 50;
    static constexpr int kMaxWrongAttempts = 200;
    // Near-miss passes before a fresh set is drawn.
    static constexpr int kMaxAlterPasses = 9;

    enum Parent { Squared = 0, Cubed = 1, Reciprocal = 2, SquareRoot = 3, AbsoluteValue = 4, GreatestInteger = 5 };

    MTransformationsOfGraphsGenerator();
    ~MTransformationsOfGraphsGenerator() override;

    // A loaded record with no kind on gets translations.
    void fieldsLoaded(Fields& fields) { fields.repairKinds(); }
    // Live options with no kind on are repaired in place, as the panel
    // would, before they are taken.
    bool pullOptions() override;

    // --- The random model (MTransformationsOfGraphsModel.cpp) ---

    // f for a parent index.
    static MExpression parentFunction(int parent);
    void chooseParent();
    void chooseTransformationCount();
    void chooseTransformations();
    void computeTransformed();
    void alterTransformations();
    // The largest number of transformations for the parent, form and
    // working kinds.
    int maximumTransformations() const;

    // --- Question parts ---

    MMathList describeTransformations() const;
    MMathList writeInTermsOfF() const;
    MMathList buildPrompt() const;
    MMathList buildAnswer() const;
    std::unique_ptr<MGeometryGraph> makeGraph(double inches) const;
    // The prompt plane of the two-graph forms with f drawn on it.
    std::unique_ptr<MGeometryGraph> planeWithParent() const;
    MShape* graphTransformed(MGeometryGraph& graph, int color, bool dashed) const;
    static void collectPolyLines(MShape& shape, std::vector<MSimplePolyLine*>& out);

    // Working values of the last build (tests read them).
    int parent() const { return m_nParent; }
    int transformCount() const { return m_nTransformCount; }
    const MExpression& parentExpression() const { return m_expParent; }
    const MExpression& transformed() const { return m_expTransformed; }
    std::array<double, 4> parameterValues() const { return {m_dVertical, m_dHorizontal, m_dShiftX, m_dShiftY}; }
    // Sets A, B, C, D and the parent and builds g: for tests of the texts.
    void setProblem(int parent, int a, int b, int c, int d, int bDenominator = 1, int aDenominator = 1);
    std::array<bool, 3> workingKinds() const { return {m_bWorkTranslations, m_bWorkDilations, m_bWorkReflections}; }

protected:
    void buildQuestion(bool keepParameters) override;
    void setDefaultDirections() override;
    void makeWrongChoice(MMathList& out) override;

    // The form being built: the live form, which buildQuestion has checked.
    int form() const { return m_options->m_nComplexity; }
    void storeValues();

    MExpression m_expVertical;
    MExpression m_expHorizontal;
    MExpression m_expShiftX;
    MExpression m_expShiftY;
    double m_dVertical = 1.0;
    double m_dHorizontal = 1.0;
    double m_dShiftX = 0.0;
    double m_dShiftY = 0.0;
    MExpression m_expParent;
    MExpression m_expTransformed;
    int m_nParent = 0;
    int m_nTransformCount = 1;
    int m_nAnswerHash = 0;
    // The same fingerprints of the wrong answers made for the question so
    // far.
    std::vector<int> m_wrongHashes;
    bool m_bWorkTranslations = true;
    bool m_bWorkDilations = true;
    bool m_bWorkReflections = true;
    // The prompt plane of each parent with f on it: every two-graph
    // question of the parent starts from a copy, so that only g is sampled
    // afresh. Kept under the preferences it was drawn with (the line
    // thickness); other preferences empty the store.
    mutable std::array<std::unique_ptr<MGeometryGraph>, 6> m_parentPlanes;
    mutable std::optional<MPreferences> m_planesUnder;
};
