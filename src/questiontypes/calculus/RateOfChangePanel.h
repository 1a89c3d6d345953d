#pragma once

#include "questiontypes/PanelFrame.h"

#include <array>
#include <cstddef>
#include <span>

class MDataExchange;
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

void buildOvForm(OvForm& form, const Layout& layout);
void setupUi(QWidget* panel, const Layout& layout);
void retranslateUi(QWidget* panel, const Layout& layout);

// The type's own controls, bound to its fields (after the frame's).
void exchangeData(MDataExchange& dx, OvForm& form, const Layout& layout, const Members& fields);

// The enabling rules: the function's graph needs the blank plane, and a
// question needs a kind of function (the quadratics, when the last box is
// unchecked). The caller reads the controls before and after.
void applyRules(OvForm& form, const Members& fields);

// What each preset writes; the notation, the graph options and the answer
// format are left as they are.
struct Preset
{
    int quadratic;
    int rational;
    int complexity; // 0 the rate, 1 the line
};
inline constexpr Preset kEasy{1, 0, 0};
inline constexpr Preset kMedium{0, 1, 0};
inline constexpr Preset kHard{1, 1, 1};
void applyPreset(const Members& fields, const Preset& preset);

} // namespace rateofchangepanel
