#pragma once

#include "core/CString.h"
#include "core/OvWidget.h"
#include "math/display/MMathList.h"
#include "questiontypes/counting/CountingListings.h"

#include <array>
#include <memory>

class MDeferredChoicesGenerator;
class MExpQuestion;
class MExpression;
class OvForm;
class OvWidget;
class QWidget;
class QVBoxLayout;

// What the permutations and combinations types do alike: their kinds and
// size slider, the scratch of the question being built, the listing
// question, the wrong numbers, the assembly of a question from its parts,
// and the options group and kind buttons of their panels. Each type keeps
// only its own draws, tables and texts.
namespace countingtwins {

enum Kind : int {
    Listing = 0,
    Counting = 1,
    Words = 2,
};

constexpr int kListingSliderMaximum = 3;
constexpr int kSliderMaximum = 9;
constexpr int kMultipleChoiceSpacing = 400;
constexpr int kListingSpacing = 2000;
constexpr int kCountingSpacing = 1300;
constexpr int kChoiceCount = 5;
// Bounds of the loops that draw until something suits: whole questions per
// generateQuestion, draws of (n, r) for a count, divisors of a count,
// wrong counts offered to one question, draws of one wrong count.
constexpr int kMaxBuildAttempts = 20;
constexpr int kMaxCountDraws = 20000;
constexpr int kMaxDivisorDraws = 40;
constexpr int kMaxWrongCountOffers = 2000;
constexpr int kMaxWrongCountDraws = 1000;

// The slider's range for a kind: 0..3 listing, 0..9 otherwise.
int sliderMaximum(int kind);
// A slider position carried to a new range: index × maximum / the old
// maximum, rounded half away from zero, within the new range.
int rescaledIndex(int index, int newMaximum, int oldMaximum);
// The label of a size: the listing sizes by the number of arrangements
// they give, every other size as its number with thousands grouping.
CString sizeLabel(int kind, int sizeIndex, int size);
// A value with thousands grouping as a one-item text run.
MMathList groupedNumber(int value);

// The saved ints as a loaded record may hold them, put into the ranges the
// panel offers: flags 0 or 1, a kind the panel has, a slider position of
// that kind's range. A damaged file cannot make a draw loop without end, a
// division by zero or a question that repeats the one before.
int clampedInt(int value, int lowest, int highest);

// The working members of the question being built.
struct Scratch
{
    int size = 0;
    std::array<int, 6> signature{};
    countinglistings::ItemLists items;
    int n = 0;
    int r = 0;
    CString noun;
    MMathList prompt;
    MMathList answer;
    int answerValue = 0;
};

// The listing question of (n, r): the prompt names the first n items and,
// when `suffix` is set, ", taken <r in words> at a time"; the answer lists
// the arrangements (permutations) or selections (combinations), the
// candidates are the other listing and a copy of `damagedSource` (the
// answer or the arrangements) with a column or a line left out.
void buildListing(MDeferredChoicesGenerator& set, Scratch& work, bool arrangements, bool suffix);

// A wrong number near the count x, or x divided or multiplied by a small
// factor; a near number of a multiple of 10 mostly rounded to `roundStep`.
MMathList makeWrongCount(int x, int size, int roundStep);
// The number of such a wrong count: near x (within half of it, at least 5
// and at most a million away, never below 1 for a positive x; a multiple
// of 10 rounded to `roundStep` with `roundPercent` per cent chance), or x
// divided or multiplied by a factor from 2 to `factorTop` favouring the
// low ones; 0 when the multiple would pass the int range.
int wrongCountValue(int x, int factorTop, int roundStep, int roundPercent);

// The parts the assembly needs beside the scratch.
struct Assembly
{
    int typeCode;
    int kind;
    bool multipleChoice;
    int answersRevealed;
};

// Builds the question from the scratch: format, choices shown, signature,
// prompt, answer, the candidates in order and, for a count, wrong numbers
// up to five choices (a listing keeps as many as it has); the spacing after
// it; the choices scrambled once. Null when the wrong numbers ran out.
std::unique_ptr<MExpQuestion> assembleQuestion(MDeferredChoicesGenerator& set, Scratch& work,
                                               const Assembly& parts, int roundStep);
// The spacing after a question of the kind in the format.
int spacingFor(int kind, bool multipleChoice);

// The saved options into the live ones: the kind first, so that a panel
// carries its slider to the kind's range before it takes the position.
template <class Values, class Panel>
bool pushTwinOptions(Values& live, const Values& saved, Panel* panel)
{
    live.multipleChoice = saved.multipleChoice;
    live.complexity = saved.complexity;
    if (panel)
        panel->rescaleSlider();
    live = saved;
    return true;
}

// --- Panels -------------------------------------------------------------------------

// Carries the panel's size index to the slider range of its kind and sets
// the range and the position.
template <class Panel>
void rescaleSlider(Panel& panel)
{
    OvWidget* slider = panel.record("numRange");
    const int maximum = sliderMaximum(panel.complexity);
    panel.sizeIndex = rescaledIndex(panel.sizeIndex, maximum, slider->maximum());
    slider->setRange(0, maximum);
    slider->setValue(panel.sizeIndex);
}

// The range of the panel's kind alone, for a panel made for options it
// already holds.
template <class Panel>
void fitSliderToKind(Panel& panel)
{
    panel.record("numRange")->setRange(0, sliderMaximum(panel.complexity));
}

// After every change: the slider fits the kind, its label shows the size,
// the expressions box is enabled only for counting and the repeat group
// only for words.
template <class Panel, class Set>
void updateTwinControls(Panel& panel)
{
    rescaleSlider(panel);
    if (OvWidget* repetition = panel.form().findWidget(QStringLiteral("repetition")))
        repetition->setEnabled(panel.complexity == Words);
    panel.record("rangeLabel")->setText(Set::sizeLabel(panel.complexity, panel.sizeIndex).toQString());
    panel.record("andExpressions")->setEnabled(panel.complexity == Counting);
}

// The texts of one twin's panel.
struct PanelTexts
{
    const char* context;
    const char* title;
    const char* listAll;  // "List all permutations"
    const char* calculate; // "Calculate number of permutations"
    bool words;           // the letters-repeat group and the words kind
    bool namesForm;       // the form record carries the panel's class name
};

// The Options group (size row, and the letters-repeat group for words) and
// the Complexity group under `left`, as form records.
void buildOvOptions(OvForm& form, OvWidget* left, const PanelTexts& texts);
// The same groups as Qt widgets.
void setupOptions(QWidget* panel, QVBoxLayout* left, const PanelTexts& texts);
void retranslateOptions(QWidget* panel, const PanelTexts& texts);

} // namespace countingtwins
