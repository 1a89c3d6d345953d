#pragma once

#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "model/MPreferences.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class MConicSection;
class MExpQuestion;
class MEllipse;
class MGeometryGraph;
class MMathObject;

// What the circle, ellipse and parabola question types share: the given equation in
// one of its three forms, one-line values, the plain planes the property
// types draw on, the properties label beside a graph, the red key that is
// printed over a blank plane, and the refusal of a shape already shown.
namespace conicquestions {

// The given-equation forms of the property types.
enum GivenForm { StandardForm = 0, GeneralForm = 1, ScrambledForm = 2 };
inline constexpr int kGivenFormCount = 3;
// Their names in the set's description, for the panel's choice (the last
// is the "Any" of the panel).
extern const char* const kGivenFormNames[kGivenFormCount];

// The conic's standard, general or scrambled general equation.
MEquation givenEquation(const MConicSection& conic, int form);

// A valid ellipse whose two semi-axes differ.
bool isProperEllipse(const MEllipse& ellipse);

// The item alone on one line of a vertical list, as a numeric choice.
MMathList valueLine(const MMathObject& item);
// The caption followed by the item.
MMathList captioned(const char* caption, const MMathObject& item);

// The square plane of -window..window with axes, grid and numbers, of the
// side in twips: a copy of one made once under the preferences it was drawn
// with, so that only the curves are drawn afresh for every choice.
class PlaneCache
{
public:
    explicit PlaneCache(int window);
    ~PlaneCache();
    PlaneCache(const PlaneCache&) = delete;
    PlaneCache& operator=(const PlaneCache&) = delete;
    std::unique_ptr<MGeometryGraph> plane(double plot, const MPreferences& preferences) const;

private:
    int m_window;
    mutable std::map<int, std::unique_ptr<MGeometryGraph>> m_planes;
    mutable std::optional<MPreferences> m_planesUnder;
};

// The properties in small type beside the centre of a plot of the side;
// 7-point type unless another size (in twentieths of a point) is given.
inline constexpr int kPropertiesLabelFontSize = 140;
void addPropertiesLabel(MGeometryGraph& graph, MMathList properties, double size,
                        int fontSize = kPropertiesLabelFontSize);

// The key over a blank plane: the whole graph turned red, then the
// plane's own first elements (its axes and grid) taken away, so that only
// what was drawn on it is left.
void keepDrawnAsRedKey(MGeometryGraph& graph, int planeElements);

// What every conic property type draws and chooses with: five choices, the
// question's plane 2880 twips square and a choice's 1872, both over -8..8.
struct PropertiesSizes
{
    static constexpr int kChoiceCount = 5;
    static constexpr double kWorkPlot = 2880.0;
    static constexpr double kChoicePlot = 1872.0;
    static constexpr int kWindow = 8;
};

// The numbers of the shapes a question shows, so that a wrong graph that
// repeats one is refused before it is drawn.
class ShownShapes
{
public:
    void clear() { m_shapes.clear(); }
    // False, adding nothing, when an equal shape is already there.
    bool addIfNew(const std::vector<double>& shape);
    // The conic's shape (`shapeOf`); false, adding nothing, when it has
    // none or an equal one is already there.
    template <class Conic>
    bool addShapeOf(const Conic& conic, bool (*shapeOf)(const Conic&, std::vector<double>&))
    {
        std::vector<double> shape;
        return shapeOf(conic, shape) && addIfNew(shape);
    }
    // The shapes begin again with the conic's own.
    template <class Conic>
    void restartWith(const Conic& conic, bool (*shapeOf)(const Conic&, std::vector<double>&))
    {
        clear();
        addShapeOf(conic, shapeOf);
    }

private:
    std::vector<std::vector<double>> m_shapes;
};

// The conic's hash of its coefficients, which signs its question.
template <class Conic>
std::array<int, 3> hashOf(const Conic& conic)
{
    std::array<int, 3> hash{};
    conic.hashCoefficients(hash[0], hash[1], hash[2]);
    return hash;
}

// The rest of a property question after its signature and texts: the
// work and answer graphs where drawn (taken), the prompt and the answer,
// then the numeric wrong choices from `numericChoices` (which advances the
// next free index) and graph or property choices from `wrongChoice` until
// there are `choiceCount`, refusing at most `maxTries`. False when the
// answer or a choice cannot be had: the build is given up.
struct PropertiesChoices
{
    std::function<void(MExpQuestion&, int&)> numericChoices;
    std::function<bool(MMathList&)> wrongChoice;
    int choiceCount;
    int maxTries;
};
bool fillPropertiesQuestion(MExpQuestion& question, std::unique_ptr<MGeometryGraph>& workGraph,
                            std::unique_ptr<MGeometryGraph>& answerGraph, const MMathList& prompt,
                            const MMathList& answer, const PropertiesChoices& choices);

// The question text, directions and description of a property question
// about `plural` ("Circles"): with `sketches` and no `names` a sketch alone
// of an equation given in `givenForm`, with both a sketch and the named
// properties, else the named properties alone. A description that would
// run long says "Properties" instead of the names.
struct PropertiesTexts
{
    QString text;
    QString directions;
    QString description;
};
PropertiesTexts propertiesTexts(const char* plural, bool sketches, const QString& names, const char* givenForm);

// The asked properties' names as the texts write them: one alone, two
// joined by "and", more by commas with "and" before the last.
QString joinedPropertyNames(const QStringList& names);

} // namespace conicquestions
