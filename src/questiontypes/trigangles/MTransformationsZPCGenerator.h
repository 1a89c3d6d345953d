#pragma once

#include "core/CString.h"
#include "geometry/MPolygon.h"
#include "geometry/MSimpleLineSegment.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "math/values/MVector.h"
#include "questiontypes/MDeclaredOptionsGenerator.h"
#include "questiontypes/trigangles/MTransformationsZPCOptions.h"

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class MExpQuestion;
class MGeometryGraph;
class MShape;

// Transformations of figures on the coordinate grid from -5 to 5: a
// triangle or quadrilateral with whole-number vertices is translated,
// reflected across an axis or y = x or y = -x, rotated by a multiple of 90
// degrees about the origin or dilated about the origin. The student writes
// the rule, graphs the image or finds the image's vertices; the figure is
// given on a graph, as named points or as a matrix of points.
//
// Vertex i of a figure carries letter i of m_strPreimageNames; the image of
// a reflection starts at the image of vertex 1 (its sides run backwards), so
// m_strImageNames holds the letters in the image's own order and every image
// vertex shows the letter of the vertex it came from.
class MTransformationsZPCGenerator
    : public MDeclaredOptionsGenerator<MTransformationsZPCGenerator, MTransformationsZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MTransformationsZPCGenerator)

public:
    // The kinds of transformation (m_nKind).
    enum Kind {
        Translation = 1,
        Reflection = 2,
        Rotation = 3,
        Dilation = 4,
    };

    static constexpr int kTypeCode = 581;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kChoiceCount = 5;
    // Half the side of the grid: coordinates run from -5 to 5.
    static constexpr int kGridHalf = 5;
    // From this wrong-answer attempt on any kind may be drawn, so that a set
    // allowing few distinct rules still finds four wrong ones.
    static constexpr int kAnyKindAfter = 20;

    // Bounds of the loops that draw until something suits: the draws of a
    // kind or a line (the panel's rules leave one allowed), the figures of
    // one problem, the problems of one question, the wrong-answer attempts of
    // one question, the passes over the dilation factors, and whole
    // questions. Ordinary sets stay far inside them.
    static constexpr int kMaxValueDraws = 1000;
    static constexpr int kMaxFigureDraws = 2000;
    static constexpr int kMaxProblemRounds = 100;
    static constexpr int kMaxWrongAttempts = 2000;
    static constexpr int kMaxDilationPasses = 200;
    static constexpr int kMaxBuildAttempts = 3;

    MTransformationsZPCGenerator();
    ~MTransformationsZPCGenerator() override;

    // The record is the declared one (kFields): the eleven option ints in
    // their order. A loaded record that allows no transformation or no
    // reflection line is made to follow the panel's rules (repairedOnLoad
    // tells).
    void fieldsLoaded(OptionValues& fields);
    // Null when a bounded draw gave up.
    std::unique_ptr<MExpQuestion> generateQuestion() override;

    const OptionValues& liveOptions() const { return *m_options; }
    OptionValues& liveOptions() { return *m_options; }

    bool repairedOnLoad() const { return m_repairedOnLoad; }

    // --- One problem (for the question and the tests) --------------------

    // Sets m_nKind to an allowed kind, or any kind with `anyKind`; false
    // when none is allowed.
    bool chooseKind(bool anyKind);
    // The figure and its letters; the vertex codes 100 x + y of its first
    // three vertices. False when the bounded draw gave up.
    bool makePreimageFigure(std::array<int, 3>& codes);
    // The parameters of m_nKind and the image's letters; the two signature
    // ints. False when the figure leaves no such transformation (a
    // translation without room) or a bounded draw gave up.
    bool chooseParameters(std::array<int, 2>& parameters);
    // The image of the figure under the current transformation.
    void makeImage();
    // The rule of the current transformation.
    MMathList ruleText() const;
    // The prompt and answer of the live question kind and figure form; for
    // graph-the-image questions also the work graph and the answer shape.
    void buildPromptAndAnswer(MMathList& prompt, MMathList& answer);

    int kind() const { return m_nKind; }
    const MPolygon* preimage() const { return m_pPreimage.get(); }
    const MPolygon* image() const { return m_pImage.get(); }
    const CString& preimageNames() const { return m_strPreimageNames; }
    const CString& imageNames() const { return m_strImageNames; }
    const MVector& translation() const { return m_vTranslation; }
    const MSimpleLineSegment& reflectionLine() const { return m_reflectionLine; }
    int rotationAngle() const { return m_nRotationAngle; }
    const MExpression& scale() const { return m_expScale; }
    const CString& leadIn() const { return m_strLeadIn; }
    const MGeometryGraph* workGraph() const { return m_pWorkGraph.get(); }
    const MShape* answerShape() const { return m_pAnswerShape.get(); }
    bool labelsClash() const { return m_bLabelsClash; }
    // Random polygons drawn for the last figure, the one kept included.
    int lastFigureDraws() const { return m_lastFigureDraws; }

    // A polygon's vertices in quarter units, in vertex order (every vertex
    // of these figures and their images is a multiple of 1/4).
    static std::vector<std::pair<int, int>> quarterVertices(const MPolygon& polygon);

    // Smaller budgets, for tests.
    void setWrongAttemptsForTesting(int attempts) { m_wrongAttempts = attempts; }
    void setFigureDrawsForTesting(int draws) { m_figureDraws = draws; }
    void setTranslationForTesting(int dx, int dy)
    {
        m_nKind = Translation;
        m_vTranslation = MVector(dx, dy);
    }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    bool buildProblem(std::array<int, 3>& codes, std::array<int, 2>& parameters);
    // A wrong answer of the question kind into `target`; false when the
    // attempts ran out.
    bool makeWrongAnswer(MMathList& target, int& attempts);
    // Rules of dilations only: other factors as the wrong choices.
    bool addDilationChoices(int& counter, MExpQuestion& question);
    // A polygon's vertices in quarter units, sorted: the image as a figure,
    // whatever its lettering.
    static std::vector<std::pair<int, int>> imageVertexSet(const MPolygon& polygon);
    void setTexts();
    // A plane of the window -5..5, `side` twips square.
    std::unique_ptr<MGeometryGraph> makePlane(double side, const char* name) const;
    // A labelled, dotted copy of the polygon on the plane, described in the
    // plane's text.
    MPolygon* addFigure(MGeometryGraph& plane, const MPolygon& polygon, const CString& letters,
                        const CString& suffix) const;
    // A copy of the polygon to draw, clockwise, with its letters in the
    // copy's vertex order.
    static std::unique_ptr<MPolygon> drawnPolygon(const MPolygon& polygon, CString& letters);
    CString figurePhrase(const MPolygon& polygon, const CString& letters, const CString& suffix) const;
    MMathList pointList(const MPolygon& polygon, const CString& letters, const CString& suffix, bool integers) const;
    MMathObject matrixItem(const MPolygon& polygon, bool shiftForReflection) const;

    // Problem state, rebuilt for every question and never saved.
    std::unique_ptr<MPolygon> m_pPreimage;
    std::unique_ptr<MPolygon> m_pImage;
    MPolygon m_correctImage{CString()};
    CString m_strPreimageNames;
    CString m_strImageNames;
    int m_nKind = Translation;
    MVector m_vTranslation{0, 0};
    MSimpleLineSegment m_reflectionLine{CString()};
    int m_nRotationAngle = 0;
    MExpression m_expScale;
    CString m_strLeadIn;
    std::unique_ptr<MGeometryGraph> m_pWorkGraph;
    std::unique_ptr<MShape> m_pAnswerShape;

    // Some label of the last prompt or answer overlaps another.
    bool m_bLabelsClash = false;

    int m_wrongAttempts = kMaxWrongAttempts;
    int m_figureDraws = kMaxFigureDraws;
    int m_lastFigureDraws = 0;
    bool m_repairedOnLoad = false;
};
