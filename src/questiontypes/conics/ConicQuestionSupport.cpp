/*
 * Supplies the drawing, choice and wording steps that conic questions are put together from. The
 * free functions keep nothing between calls; PlaneCache and ShownShapes hold state, one to spare
 * redrawing axes, the other to refuse repeats. fillPropertiesQuestion runs the last stage of a
 * build through its callbacks and returns false on failure, so that the caller can drop the
 * question. The string from joinedPropertyNames has the form propertiesTexts takes as its names.
 */
#include "questiontypes/conics/ConicQuestionSupport.h"

#include "geometry/MLabel.h"
#include "graphs/MGeometryGraph.h"
#include "graphs/conics/MConicSection.h"
#include "graphs/conics/MEllipse.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"
#include "math/values/MPoint.h"
#include "math/values/MVector.h"
#include "model/MExpQuestion.h"

#include <algorithm>
#include <cmath>

namespace conicquestions {

namespace {

// Colour (0x00BBGGRR) of the key over a blank plane.
constexpr int kKeyRed = 0x0000FF;
// The properties beside a graph: 204 twips right of centre.
constexpr int kLabelGap = 204;
// Absolute for numbers up to 1 and relative above: values near 1000 count as equal within
// 0.000001.
constexpr double kSameShapeTolerance = 1e-9;

} // namespace

// Indexed by GivenForm, so the order has to follow that enum.
const char* const kGivenFormNames[kGivenFormCount] = {"Standard Form", "General Conic Form", "Any Form"};

MEquation givenEquation(const MConicSection& conic, int form)
{
    switch (form) {
    case StandardForm:
        return conic.standardEquation();
    case GeneralForm:
        return conic.generalEquation();
    default:
        return conic.scrambledGeneralEquation();
    }
}

bool isProperEllipse(const MEllipse& ellipse)
{
    // Validity is tested before the axes are read, and an axis that cannot be evaluated also gives
    // false. Squares 25 and 16 pass; 25 and 25 describe a circle and fail.
    if (!ellipse.isValid())
        return false;
    double xx = 0.0;
    double yy = 0.0;
    return ellipse.xSemiAxisSquared().evaluate(&xx) && ellipse.ySemiAxisSquared().evaluate(&yy)
        && std::fabs(xx - yy) > kSameShapeTolerance * std::max(1.0, std::fabs(xx));
}

MMathList valueLine(const MMathObject& item)
{
    MVerticalList lines;
    lines.appendItemLine(item);
    return MMathList(MMathObject(lines));
}

MMathList captioned(const char* caption, const MMathObject& item)
{
    MMathList run{MMathObject(caption)};
    run.append(item);
    return run;
}

PlaneCache::PlaneCache(int window)
    : m_window(window)
{
}

// Defined here because the header only forward-declares MGeometryGraph, and unique_ptr needs the
// complete type to delete it.
PlaneCache::~PlaneCache() = default;

std::unique_ptr<MGeometryGraph> PlaneCache::plane(double plot, const MPreferences& preferences) const
{
    // A change of preferences drops the planes of all sizes, since they were drawn under the old
    // ones.
    if (!m_planesUnder || !(*m_planesUnder == preferences)) {
        m_planes.clear();
        m_planesUnder = preferences;
    }
    // The key is the side cut to a whole number. The reference is to the map's own slot, so
    // filling it stores the plane for later calls.
    std::unique_ptr<MGeometryGraph>& made = m_planes[int(plot)];
    if (!made)
        made = std::make_unique<MGeometryGraph>(-m_window, m_window, -m_window, m_window, plot, plot, 1, 1, 1, 1,
                                                CString(), MGeometryGraph::UnitPlain, MGeometryGraph::UnitPlain, 0);
    // The caller gets a copy to draw on; curves added to the stored plane would show up in later
    // graphs.
    return std::make_unique<MGeometryGraph>(*made);
}

void addPropertiesLabel(MGeometryGraph& graph, MMathList properties, double size, int fontSize)
{
    properties.setFontSize(fontSize);
    // For a side of 2880 the half is 1440, which puts the label at (1644, 1440).
    const int half = int(size) / 2;
    auto label = std::make_unique<MLabel>(properties, MPoint(half + kLabelGap, half), MVector(0, 0), CString());
    label->setAlignment(0);
    graph.addElement(std::move(label));
}

void keepDrawnAsRedKey(MGeometryGraph& graph, int planeElements)
{
    // The colouring covers the plane's elements too, but they are deleted next. Index 0 is deleted
    // repeatedly because the rest move down; planeElements must therefore be the count before
    // anything was drawn on the plane.
    graph.setColorRecursively(kKeyRed, std::nullopt, true);
    for (int i = 0; i < planeElements; ++i)
        graph.deleteElementAt(0);
}

bool ShownShapes::addIfNew(const std::vector<double>& shape)
{
    const bool shown = std::any_of(m_shapes.begin(), m_shapes.end(), [&shape](const std::vector<double>& taken) {
        if (taken.size() != shape.size())
            return false;
        for (size_t i = 0; i < shape.size(); ++i) {
            if (std::fabs(shape[i] - taken[i]) > kSameShapeTolerance * std::max(1.0, std::fabs(taken[i])))
                return false;
        }
        return true;
    });
    if (shown)
        return false;
    m_shapes.push_back(shape);
    return true;
}

bool fillPropertiesQuestion(MExpQuestion& question, std::unique_ptr<MGeometryGraph>& workGraph,
                            std::unique_ptr<MGeometryGraph>& answerGraph, const MMathList& prompt,
                            const MMathList& answer, const PropertiesChoices& choices)
{
    if (workGraph)
        question.setWorkShape(std::move(workGraph));
    if (answerGraph)
        question.setAnswerShape(std::move(answerGraph));
    question.setPrompt(prompt);
    // The answer takes index 0 before any wrong choice is offered.
    if (!question.setChoice(0, answer, true))
        return false;
    int next = 1;
    choices.numericChoices(question, next);
    // Accepted choices use up a try as well, so maxTries must be at least the number still
    // missing. A choice refused by setChoice costs a try, while a false wrongChoice ends the build
    // at once.
    for (int tries = 0; next < choices.choiceCount; ++tries) {
        if (tries >= choices.maxTries)
            return false;
        MMathList choice;
        if (!choices.wrongChoice(choice))
            return false;
        if (question.setChoice(next, choice, false))
            ++next;
    }
    return true;
}

PropertiesTexts propertiesTexts(const char* plural, bool sketches, const QString& names, const char* givenForm)
{
    // The longest names a description still lists, after a sketch and alone.
    constexpr int kSketchNamesLimit = 15;
    constexpr int kNamesLimit = 30;
    const QString kind = QString::fromLatin1(plural);
    if (sketches && names.isEmpty()) {
        return {QStringLiteral("Graph: "), QStringLiteral("Graph each equation."),
                QStringLiteral("Graphing ") + kind + QStringLiteral(" Given ") + QString::fromLatin1(givenForm)};
    }
    // "center and radius" has 17 characters: over the limit of 15 here, so the description says
    // "Properties", but within the 30 allowed when no sketch is asked for.
    if (sketches) {
        return {QStringLiteral("Graph then find the ") + names + QStringLiteral(": "),
                QStringLiteral("Identify the ") + names + QStringLiteral(" of each.  Then sketch the graph."),
                names.size() <= kSketchNamesLimit ? kind + QStringLiteral(": Graphing + Finding the ") + names
                                                  : kind + QStringLiteral(": Graphing + Finding Properties")};
    }
    return {QStringLiteral("Find the ") + names + QStringLiteral(": "),
            QStringLiteral("Identify the ") + names + QStringLiteral(" of each."),
            names.size() <= kNamesLimit ? kind + QStringLiteral(": Find the ") + names
                                        : QStringLiteral("Finding Properties of ") + kind};
}

QString joinedPropertyNames(const QStringList& names)
{
    // Two names are handled apart because the comma join below would give "a, and b"; three give
    // "a, b, and c".
    if (names.size() == 2)
        return names[0] + QStringLiteral(" and ") + names[1];
    QStringList listed = names;
    if (listed.size() > 2)
        listed.last().prepend(QStringLiteral("and "));
    return listed.join(QStringLiteral(", "));
}

} // namespace conicquestions
