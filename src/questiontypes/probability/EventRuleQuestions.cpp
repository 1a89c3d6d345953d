/*
 * Supplies what the two question types about a pair of events have in common: cleaning of saved
 * options, the first prompt lines, the answer, the assembled question and the shared part of the
 * panel. The problem itself comes from a callback; assembleQuestion runs it once for the right
 * answer and, unless the question is a decision, again and again for wrong ones. A failed build
 * surfaces as a null question, which the generator answers by trying anew. The panel half exists
 * twice, as form records and as Qt widgets, and both must use the same object names because texts
 * and fields are looked up by name.
 */
#include "questiontypes/probability/EventRuleQuestions.h"

#include "core/OvWidget.h"
#include "core/RandomHelpers.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "model/OvForm.h"
#include "questiontypes/probability/MEventProbabilities.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

namespace eventquestions {

namespace {

// The boxes of the Options grid shared by both panels.
const std::array<panelframe::Control, 2> kNumberButtons = {{
    {"radioButtonFormatFractions", "Fractions"},
    {"radioButtonFormatDecimals", "Decimals"},
}};
// The order matters: words stand for 0 in m_bSymbols and symbols for 1.
const std::array<panelframe::Control, 2> kNotationButtons = {{
    {"radioButtonNotationWords", "And, or, not"},
    {"radioButtonNotationSymbols", "\u2229, U, c"},
}};
// groupBox_3 is missing on purpose: its title differs between the two types and comes from
// PanelTexts::rulesTitle.
const std::array<panelframe::Control, 5> kBoxTitles = {{
    {"groupBox_Options", "Options"},
    {"groupBox", "Numbers"},
    {"groupBox_2", "Notation"},
    {"groupBox_4", "Allow problems with additional rules"},
    {"groupBox_Complexity", "Complexity"},
}};
// The Numbers pair has no named group in the form records of the panels.
const char* const kNumbersGroup = "auto:groupBox#0";
// Used by both the form records and the Qt widgets, so the two builds agree on the group's name.
const char* const kNotationGroup = "buttonGroupNotation";
const char* const kComplexityGroup = "buttonGroupComplexity";

// Returns the vertical layout inside the new box, not the box, so callers can add their controls
// to the result directly.
OvWidget* addOvBox(OvWidget* grid, const char* name, const QString& title, int row, int column)
{
    OvWidget* box = panelframe::addOvChild(grid, new OvGroupBox(QLatin1String(name)), title);
    box->m_gridRow = row;
    box->m_gridColumn = column;
    return box->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
}

void addOvChecks(OvWidget* parent, std::span<const panelframe::Control> checks, const char* context)
{
    for (const panelframe::Control& check : checks)
        panelframe::addOvChild(parent, new OvCheckBox(QLatin1String(check.name)),
                               panelframe::translate(context, check.text));
}

// Makes the box and its checks without any text; retranslateOptions fills that in later by object
// name.
QGroupBox* checkColumn(QWidget* owner, const char* boxName, std::span<const panelframe::Control> checks,
                       bool trailingSpacer)
{
    auto* box = panelframe::named(new QGroupBox(owner), boxName);
    auto* layout = new QVBoxLayout(box);
    for (const panelframe::Control& check : checks)
        layout->addWidget(panelframe::named(new QCheckBox(box), check.name));
    // The spacer takes up spare height, so the checks stay together at the top when the
    // neighbouring box in the grid row is taller.
    if (trailingSpacer)
        layout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return box;
}

} // namespace

// Works on its own copy and leaves the caller's array alone. For example, flags 5 and -1 both
// become 1, while a complexity of 9 becomes 2.
std::array<int, kOptionCount> clampedOptions(std::array<int, kOptionCount> values)
{
    for (int i = 0; i < kOptionCount; ++i)
        values[size_t(i)] = i == kComplexityIndex ? complexityOf(values[size_t(i)]) : (values[size_t(i)] != 0 ? 1 : 0);
    return values;
}

int complexityOf(int value)
{
    return std::clamp(value, 0, kComplexityCount - 1);
}

bool allowedChance(int allowed, int percent)
{
    return allowed != 0 && percentChance(percent);
}

// At most one line is a complement. With the box set, P(not A) appears in 25 % of cases, P(not B)
// in 25 % of the remaining 75 %, about 19 %, and the plain pair in about 56 %. The return value
// tells the builder which form the student has already seen.
int appendOpeningPair(const MEventProbabilities& events, int allowComplement, MMathList& prompt)
{
    if (allowedChance(allowComplement, 25)) {
        prompt.appendList(events.statementNotA(false));
        prompt.appendList(events.statementB(false));
        return 1;
    }
    prompt.appendList(events.statementA(false));
    if (allowedChance(allowComplement, 25)) {
        prompt.appendList(events.statementNotB(false));
        return 2;
    }
    prompt.appendList(events.statementB(false));
    return 0;
}

// When deciding, `value` is ignored, which is why the generator can pass a plain 0 for the other
// decision.
MMathList answerList(bool deciding, const char* word, const MExpression& value, bool decimals)
{
    MMathList answer;
    if (deciding)
        answer.append(MMathObject(word));
    else
        answer.append(MMathObject(MEventProbabilities::shownValue(value, decimals)));
    return answer;
}

std::unique_ptr<MExpQuestion> assembleQuestion(const Assembly& parts, const BuildProblem& build,
                                               const OtherDecision& other)
{
    // This first build is the one the student sees, so it alone fills the signature; the problems
    // behind wrong answers lend just their answers.
    Problem problem;
    if (!build(problem, true))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        sequencegenerators::newQuestion(parts.multipleChoice, parts.answersRevealed);
    const std::array<int, 6>& s = problem.signature;
    question->setSignature(parts.typeCode, s[0], s[1], s[2], s[3], s[4], s[5]);
    question->setPrompt(problem.prompt);
    // The right answer holds index 0 until the choices are scrambled at the end, so wrong ones
    // start at index 1.
    question->setChoice(0, problem.answer, true);
    if (parts.deciding) {
        // Deciding offers the two words alone.
        question->setNumChoicesAvailable(2);
        // A refused second word leaves nothing else to offer, so the whole question is dropped.
        if (!question->setChoice(1, other(problem.relation), false))
            return nullptr;
        question->setNumChoicesShown(2);
    } else {
        // Four wrong answers join the right one, five choices in all. A try is used up both by a
        // failed build and by an answer setChoice refuses, so one slot costs at most 200 builds.
        for (int index = 1; index < 5; ++index) {
            bool placed = false;
            for (int tries = 0; tries < kMaxWrongAnswerBuilds && !placed; ++tries) {
                // A fresh Problem for each try keeps lines appended by an earlier, rejected build
                // out of the next one.
                Problem wrong;
                placed = build(wrong, false) && question->setChoice(index, wrong.answer, false);
            }
            // One slot that can't be filled gives up the whole question rather than showing it
            // with a gap.
            if (!placed)
                return nullptr;
        }
    }
    // Must follow the last setChoice, since the code above addresses choices by their unscrambled
    // index.
    question->scrambleChoices(true);
    question->setSpaceAfter(parts.spaceAfter);
    return question;
}

// --- Panels -------------------------------------------------------------------------

void buildOvOptions(OvForm& form, OvWidget* left, const PanelTexts& texts)
{
    auto tr = [&texts](const char* text) { return panelframe::translate(texts.context, text); };
    OvWidget* options = panelframe::addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Options")), tr("Options"));
    OvWidget* grid = options->addChild(new OvWidget(OvWidget::GridLayout, QStringLiteral("gridLayout")));
    panelframe::addOvRadios(form, addOvBox(grid, "groupBox", tr("Numbers"), 0, 0), kNumberButtons, kNumbersGroup,
                            texts.context);
    panelframe::addOvRadios(form, addOvBox(grid, "groupBox_2", tr("Notation"), 0, 1), kNotationButtons,
                            kNotationGroup, texts.context);
    addOvChecks(addOvBox(grid, "groupBox_3", tr(texts.rulesTitle), 1, 0), texts.rules, texts.context);
    // This is the layout within groupBox_4, so the spacer added below lands under the checks.
    OvWidget* extras = addOvBox(grid, "groupBox_4", tr("Allow problems with additional rules"), 1, 1);
    addOvChecks(extras, texts.extras, texts.context);
    OvWidget* rest = extras->addChild(new OvWidget(OvWidget::ExpandingSpacer, QString()));
    // Same size as the spacer checkColumn adds on the Qt side; change the two together.
    rest->m_spacerWidth = 20;
    rest->m_spacerHeight = 10;
    OvWidget* complexity =
        panelframe::addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Complexity")), tr("Complexity"));
    OvWidget* kinds = complexity->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    panelframe::addOvRadios(form, kinds, texts.complexity, kComplexityGroup, texts.context);
}

// Creates the widgets without their texts, apart from object names. The panel's setupUi calls
// retranslateUi afterwards, which finds each widget by the name given here.
void setupOptions(QWidget* panel, QVBoxLayout* left, const PanelTexts& texts)
{
    using panelframe::named;
    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* grid = named(new QGridLayout(options), "gridLayout");
    // The Numbers pair is exclusive within its box, without a button group.
    auto* numbers = named(new QGroupBox(options), "groupBox");
    auto* numbersLayout = new QVBoxLayout(numbers);
    for (const panelframe::Control& button : kNumberButtons)
        numbersLayout->addWidget(named(new QRadioButton(numbers), button.name));
    // Fractions start checked, in line with m_bDecimals being 0 by default. Sibling radio buttons
    // exclude each other in Qt, so checking Decimals later clears this one.
    numbers->findChild<QRadioButton*>(QLatin1String(kNumberButtons[0].name))->setChecked(true);
    grid->addWidget(numbers, 0, 0);
    grid->addWidget(panelframe::addRadioColumn(panel, options, "groupBox_2", "verticalLayout_Notation",
                                               kNotationButtons, kNotationGroup),
                    0, 1);
    grid->addWidget(checkColumn(options, "groupBox_3", texts.rules, false), 1, 0);
    grid->addWidget(checkColumn(options, "groupBox_4", texts.extras, true), 1, 1);
    left->addWidget(options);
    // The parent is the panel and not the Options box, so Complexity becomes a group of its own
    // below it.
    left->addWidget(panelframe::addRadioColumn(panel, panel, "groupBox_Complexity", "verticalLayout_Complexity",
                                               texts.complexity, kComplexityGroup));
}

void retranslateOptions(QWidget* panel, const PanelTexts& texts)
{
    panelframe::setTexts(panel, texts.context, kBoxTitles);
    // The one box title that depends on the question type, hence set apart from kBoxTitles.
    panelframe::setText(panel, "groupBox_3", panelframe::translate(texts.context, texts.rulesTitle));
    panelframe::setTexts(panel, texts.context, kNumberButtons);
    panelframe::setTexts(panel, texts.context, kNotationButtons);
    panelframe::setTexts(panel, texts.context, texts.rules);
    panelframe::setTexts(panel, texts.context, texts.extras);
    panelframe::setTexts(panel, texts.context, texts.complexity);
}

} // namespace eventquestions
