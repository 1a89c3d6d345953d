#pragma once

#include "core/CString.h"
#include "math/display/MMathList.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/PanelFrame.h"

#include <array>
#include <functional>
#include <memory>
#include <span>

class MExpQuestion;
class MEventProbabilities;
class MExpression;
class OvForm;
class QWidget;

// What the two types about the probabilities of two events (independence
// and mutual exclusion) do alike: their eight saved ints and how a loaded
// record is put into the panel's ranges, the opening lines of a prompt, the
// answer of a problem, the assembly of a question with its wrong answers
// from rebuilt problems, and the panel they share (numbers, notation, a box
// of rules, a box of further rules, the complexity). Each type keeps its own
// problem forms and texts.
namespace eventquestions {

// The saved ints of either type: multiple choice, decimals, symbols,
// complexity, then four rule flags.
constexpr int kOptionCount = 8;
constexpr int kComplexityIndex = 3;
// Complexity 0 decides the relation; 1 and 2 ask a missing probability.
constexpr int kDecide = 0;
constexpr int kComplexityCount = 3;
// Both types start with this much room after a question, in either format.
constexpr int kSpaceAfter = 800;
// Bounds of the loops that draw until something suits: whole questions
// per generateQuestion, and rebuilt problems offered for one wrong answer.
// A wrong answer comes from a whole new problem, and every form has many
// values to give, so a few tries almost always suffice.
constexpr int kMaxBuildAttempts = 20;
constexpr int kMaxWrongAnswerBuilds = 200;

// The ints as a loaded record may hold them, put into the ranges the panel
// offers: every flag 0 or 1 (any non-zero value set), the complexity 0..2.
// A complexity outside them would select no problem at all.
std::array<int, kOptionCount> clampedOptions(std::array<int, kOptionCount> values);
// The fields both types' records begin with, in saved order; each type's
// record adds its four rule flags.
struct EventFields
{
    // 0 free response, 1 multiple choice.
    int m_bMultipleChoice = 0;
    // 0 exact fractions, 1 decimal numbers.
    int m_bDecimals = 0;
    // 0 the words and, or, not; 1 the set symbols.
    int m_bSymbols = 0;
    // 0 decides the relation; 1 finds a probability of events in it; 2 of
    // events that are not.
    int m_nComplexity = 0;
};

// The complexity the builders use, whatever the live options hold.
int complexityOf(int value);

// Whether a complement (or union) may replace a line: only with its box
// set is the chance drawn.
bool allowedChance(int allowed, int percent);

// The first two lines, P(A) and P(B), one of them perhaps as its
// complement: first the chance of P(not A), then, without it, that of
// P(not B). Returns 1 when P(not A) was shown, 2 for P(not B), else 0.
int appendOpeningPair(const MEventProbabilities& events, int allowComplement, MMathList& prompt);

// One problem as its builder leaves it.
struct Problem
{
    MMathList prompt;
    MMathList answer;
    std::array<int, 6> signature{};
    // The relation decided: the type's own code (dependent, exclusive).
    int relation = 0;
};

// A free-standing answer: the relation's word when deciding, else the
// value (as a decimal number with decimals chosen).
MMathList answerList(bool deciding, const char* word, const MExpression& value, bool decimals);

// The parts of a question beside its problems.
struct Assembly
{
    int typeCode;
    bool multipleChoice;
    int answersRevealed;
    bool deciding;
    // The set's spacing after each question.
    int spaceAfter;
};

// Builds a problem; false when its bounded draw gave up. With
// `withSignature` the signature is filled; a wrong answer's problem is built without it.
using BuildProblem = std::function<bool(Problem& problem, bool withSignature)>;
// The other answer of a deciding question.
using OtherDecision = std::function<MMathList(int relation)>;

// The question of one problem: the answer, then either the other decision
// (two choices) or the answers of four further problems that differ from
// every earlier choice; scrambled once, with the set's spacing after it.
// Null when a build gave up or no distinct wrong answer came within the
// bound.
std::unique_ptr<MExpQuestion> assembleQuestion(const Assembly& parts, const BuildProblem& build,
                                               const OtherDecision& other);

// --- Panels -------------------------------------------------------------------------

// The texts of one type's panel, with the object names of its own boxes.
struct PanelTexts
{
    const char* context;
    const char* title;
    const char* rulesTitle; // "Rules for independent events"
    std::span<const panelframe::Control> rules;
    std::span<const panelframe::Control> extras;
    std::span<const panelframe::Control> complexity;
};

// The Options grid and the Complexity group under `left`, as form records.
void buildOvOptions(OvForm& form, OvWidget* left, const PanelTexts& texts);
// The same as Qt widgets.
void setupOptions(QWidget* panel, QVBoxLayout* left, const PanelTexts& texts);
void retranslateOptions(QWidget* panel, const PanelTexts& texts);

// With the last complexity the rules are unchecked and disabled; otherwise
// they are enabled and, when none is left checked, the first is checked.
// Each rule's int is the field its box shows in the panel's table.
template <class Panel>
void applyRuleBoxes(Panel& panel, std::span<const panelframe::Control> rules)
{
    using Values = typename Panel::Values;
    const bool free = panel.m_nComplexity != kComplexityCount - 1;
    bool any = false;
    for (const panelframe::Control& rule : rules) {
        int& member = panel.*optionfields::memberShownBy(Values::kFields, rule.name);
        OvWidget* box = panel.record(rule.name);
        if (!free) {
            member = 0;
            box->setChecked(false);
        }
        box->setEnabled(free);
        any = any || member != 0;
    }
    if (free && !any) {
        panel.*optionfields::memberShownBy(Values::kFields, rules[0].name) = 1;
        panel.record(rules[0].name)->setChecked(true);
    }
}

} // namespace eventquestions
