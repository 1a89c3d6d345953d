#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/PanelFrame.h"

#include <array>
#include <cstddef>
#include <limits>
#include <span>

class OvForm;
class QWidget;

// The panel the rate-of-change types share (the average rate over an
// interval and the instantaneous rate at a point): a Notation box beside a
// Functions box, the two graph boxes under them, and a Complexity box that
// asks for the rate or for the line. The types differ in their texts, the
// names of their groups and layouts, and the order of the function boxes.
namespace rateofchangepanel {

// The eight saved ints of both types, in their saved order; the panel and
// the record reach a type's fields through its savedMembers() by these.
enum SavedInt : std::size_t {
    MultipleChoice = 0,
    Notation = 1,
    Reserved = 2,
    Quadratic = 3,
    Rational = 4,
    BlankGraph = 5,
    Complexity = 6,
    FunctionGraph = 7,
    kSavedIntCount = 8,
};
using Members = std::array<int*, kSavedIntCount>;
using ConstMembers = std::array<const int*, kSavedIntCount>;

// The controls of the fields both types show alike.
inline constexpr const char* kFirstNotationRadio = "IDC_FORMATY";
inline constexpr const char* kQuadraticBox = "IDC_CHECK_QUADRATIC";
inline constexpr const char* kRationalBox = "IDC_CHECK_QUOTIENT";
inline constexpr const char* kGraphBox = "IDC_CHECK_GRAPH";
inline constexpr const char* kFunctionBox = "IDC_CHECK_FUNCTION";

// The declared fields of a type: its eight members in saved order (by
// SavedInt), each with the range a loaded value must lie in and the
// control that shows it; the complexity is shown by the type's own first
// complexity radio. The reserved int is read by nothing and may hold
// anything.
template <class Values>
constexpr optionfields::Table<Values, kSavedIntCount> fieldsOf(const std::array<int Values::*, kSavedIntCount>& members,
                                                               const char* firstComplexityRadio)
{
    using optionfields::Shown;
    return {{
        {members[MultipleChoice], 0, 1, "freeResponse", Shown::RadioIndex},
        {members[Notation], 0, 2, kFirstNotationRadio, Shown::RadioIndex},
        {members[Reserved], std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), nullptr, Shown::Hidden},
        {members[Quadratic], 0, 1, kQuadraticBox, Shown::CheckInt},
        {members[Rational], 0, 1, kRationalBox, Shown::CheckInt},
        {members[BlankGraph], 0, 1, kGraphBox, Shown::CheckInt},
        {members[Complexity], 0, 1, firstComplexityRadio, Shown::RadioIndex},
        {members[FunctionGraph], 0, 1, kFunctionBox, Shown::CheckInt},
    }};
}

struct Layout
{
    const char* context;
    const char* title;
    const char* notationGroup;
    const char* complexityGroup;
    // The rate, then the line.
    std::span<const panelframe::Control> complexityRadios;
    // The Functions box lists the rational box above the quadratic one.
    bool rationalFirst;
    // The object names of the layouts: the Options box's column, its first
    // row, the Notation and Functions columns and the Complexity column.
    const char* optionsLayout;
    const char* firstRowLayout;
    const char* notationLayout;
    const char* functionsLayout;
    const char* complexityLayout;
};

// The two types' panels: the instantaneous rate at a point and the average
// rate over an interval, with the first radio of each one's complexity.
inline constexpr const char* kInstantaneousRateRadio = "IDC_RADIO_INSTANTANEOUS_RATE";
inline constexpr const char* kAverageRateRadio = "IDC_RADIO_AVERAGE_RATE";
extern const Layout kInstantaneousRateLayout;
extern const Layout kAverageRateLayout;

void buildOvForm(OvForm& form, const Layout& layout);
void setupUi(QWidget* panel, const Layout& layout);
void retranslateUi(QWidget* panel, const Layout& layout);

// The enabling rules: the function's graph needs the blank plane, and a
// question needs a kind of function (the quadratics, when the last box is
// unchecked). The caller reads the controls before and after.
void applyRules(OvForm& form, const Members& fields);

// Preset `level` (0 easy, 1 medium, 2 hard): the kinds of function and
// what is asked; the notation, the graph options and the answer format are
// left as they are.
void applyPreset(const Members& fields, int level);

} // namespace rateofchangepanel
