/*
 * Supplies what two counting question types share: wrong answers, the assembly of a question, and
 * the size and complexity controls of their panels. A question travels in a Scratch: buildListing
 * reads the items, n and r from it and writes prompt and answer, and assembleQuestion turns it
 * into an MExpQuestion. For a listing, buildListing has to run first, because the candidates it
 * leaves in the set become the wrong choices; for the other kinds, assembleQuestion draws wrong
 * numbers itself. The panel functions build the same controls as an Ov tree and as Qt widgets,
 * tied together by object names.
 */
#include "questiontypes/counting/CountingTwins.h"

#include "core/NumericUtilities.h"
#include "core/OvWidget.h"
#include "core/RandomHelpers.h"
#include "core/TextUtilities.h"
#include "core/WordProblemWords.h"
#include "math/values/MMathObject.h"
#include "model/MDeferredChoicesGenerator.h"
#include "model/MExpQuestion.h"
#include "model/MPreferences.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

namespace countingtwins {

namespace {

// Indexed by the slider position of the listing kind, so the number of labels goes with that
// slider's range.
constexpr std::array<const char*, 4> kListingLabels = {"1 - 9", "10 - 19", "20 - 29", "30+"};
// A near wrong number lies within half the count, at least this far and at
// most a million away; none falls below minus a million.
constexpr int kLeastSpread = 5;
constexpr int kMostSpread = 1000000;
constexpr int kLowestWrongCount = -1000000;
// How often the twins round a near wrong count of a multiple of 10.
constexpr int kTwinRoundPercent = 92;

// Set in the Ov tree only; the Qt label starts empty and retranslateOptions does not touch it.
const char* const kRangePlaceholder = "(\u00B15)";

// `name` is the object name by which the button is found and stays the same in every language;
// `text` is the source text for translation.
struct RepeatButton
{
    const char* name;
    const char* text;
};
constexpr std::array<RepeatButton, 3> kRepeatButtons = {{
    {"never", "Never"},
    {"sometimes", "Sometimes"},
    {"always", "Always"},
}};
// Used by both the Ov build and retranslateOptions, so the two forms show the same wording.
const char* const kWordsText = "Arrangements of letters in words";
const char* const kExpressionsText = "and expressions of";

} // namespace

int sliderMaximum(int kind)
{
    return kind == Listing ? kListingSliderMaximum : kSliderMaximum;
}

int rescaledIndex(int index, int newMaximum, int oldMaximum)
{
    // Keeps the relative position: index 2 of 0..3 becomes 6 of 0..9. Working in double leaves the
    // rounding to roundToInt, where int division would cut 5 * 3 / 9 to 1 instead of rounding it
    // to 2. The way back is not exact, since that 2 returns as 6. An old maximum of 0 has no
    // proportion to keep, so the index is only clamped.
    const int moved = oldMaximum > 0 ? roundToInt(double(index) * newMaximum / oldMaximum) : index;
    return std::clamp(moved, 0, newMaximum);
}

CString sizeLabel(int kind, int sizeIndex, int size)
{
    // A listing is labelled by a range of counts and ignores `size`; an index outside the table
    // falls through to the plain number.
    if (kind == Listing && sizeIndex >= 0 && sizeIndex < int(kListingLabels.size()))
        return CString(kListingLabels[size_t(sizeIndex)]);
    return formatIntGrouped(size, true);
}

MMathList groupedNumber(int value)
{
    return MMathList(MMathObject(formatIntGrouped(value, true)));
}

int clampedInt(int value, int lowest, int highest)
{
    // `lowest` must not exceed `highest`, as std::clamp requires.
    return std::clamp(value, lowest, highest);
}

void buildListing(MDeferredChoicesGenerator& set, Scratch& work, bool arrangements, bool suffix)
{
    using namespace countinglistings;
    // n must not exceed the number of item lists, because the loop below indexes them unchecked.
    const int n = work.n;
    const int r = work.r;
    work.prompt.removeAll();
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            work.prompt.append(MMathObject(", "));
        work.prompt.appendList(work.items[size_t(i)]);
    }
    // r always in words.
    if (suffix)
        work.prompt.append(MMathObject(CString(", taken ") + longOrWords(r, 100) + " at a time"));

    // Both listings are needed whichever is the answer, since the other becomes the first
    // candidate.
    const MMathList arranged = arrangementColumns(work.items, n, r);
    const MMathList selected = selectionColumns(work.items, n, r);
    work.answer = arrangements ? arranged : selected;
    set.addCandidate(arrangements ? selected : arranged);
    // Both twins damage the arrangement listing: the permutations' answer,
    // the combinations' first candidate.
    const bool dropColumn = n == 2 || percentChance(50);
    const int line = dropColumn ? 0 : randomIntInRange(0, firstColumnLineCount(arranged) - 1, false);
    set.addCandidate(incompleteListing(arranged, dropColumn, line));
}

int wrongCountValue(int x, int factorTop, int roundStep, int roundPercent)
{
    // Four times in ten the wrong number lies near x; otherwise x is divided or multiplied by a
    // small factor, with even chances. The result is not compared with x here: assembleQuestion
    // draws again when setChoice refuses a number.
    int w = x;
    if (percentChance(40)) {
        // For x = 120 the spread is 60, so draws run from 60 to 180. For x = 6 half would be 3,
        // and the least spread of 5 widens the draws to 1 to 11.
        const int spread = std::max(std::min(x / 2, kMostSpread), kLeastSpread);
        // A positive count rejects draws below 1: x = 3 can draw -2, which is drawn again. The
        // limit on draws ends the loop in any case, and the last draw then stands.
        for (int draw = 0; draw < kMaxWrongCountDraws; ++draw) {
            w = x + randomIntInRange(-spread, spread, true);
            if (!(w < kLowestWrongCount || (x > 0 && w < 1)))
                break;
        }
        // Beside a right count such as 120, a wrong 138 would stand out by its last digit; with a
        // step of 10 it becomes 140.
        if (x % 10 == 0 && percentChance(roundPercent))
            w = roundIntToMultiple(w, roundStep);
    } else {
        // A top below 2 would leave nothing to divide by.
        const int top = std::max(factorTop, 2);
        if (percentChance(50)) {
            // The outer max keeps the divisor at 2 or more, as 0 could not divide and 1 would give
            // x back. The division drops the remainder: 7 / 2 gives 3.
            w = x / std::max(randomIntFavoringLow(2, top), 2);
        } else {
            // A multiple past the int range is no number to offer.
            const int64_t multiple = int64_t(x) * randomIntFavoringLow(2, top);
            // The product is formed in 64 bits because an overflowing int product is undefined.
            // Two billion times 3 is six billion, which fails the test and gives 0.
            w = multiple >= INT_MIN && multiple <= INT_MAX ? int(multiple) : 0;
        }
    }
    return w;
}

MMathList makeWrongCount(int x, int size, int roundStep)
{
    // The question's size is the top factor, so with size 8 a count is divided or multiplied by at
    // most 8.
    return groupedNumber(wrongCountValue(x, size, roundStep, kTwinRoundPercent));
}

int spacingFor(int kind, bool multipleChoice)
{
    // Multiple choice decides before the kind does, so a listing with choices gets the
    // multiple-choice spacing.
    if (multipleChoice)
        return kMultipleChoiceSpacing;
    return kind == Listing ? kListingSpacing : kCountingSpacing;
}

std::unique_ptr<MExpQuestion> assembleQuestion(MDeferredChoicesGenerator& set, Scratch& work,
                                               const Assembly& parts, int roundStep)
{
    // The caller owns the result. It is null when the choices could not be filled, and callers
    // have to test for that.
    auto question = std::make_unique<MExpQuestion>();
    question->setAnswerFormat(parts.multipleChoice ? MQuestion::kMultipleChoice : MQuestion::kFreeResponse);
    const int shown = currentPreferences().numChoices;
    question->setNumChoicesShown(shown);
    question->setAnswersRevealed(parts.answersRevealed);
    const std::array<int, 6>& p = work.signature;
    question->setSignature(parts.typeCode, p[0], p[1], p[2], p[3], p[4], p[5]);
    question->setPrompt(work.prompt);
    // The right answer takes slot 0 and the wrong ones follow from 1. fillDeferredChoices moves
    // `index` past the slots it fills, so afterwards it is the number of choices set.
    question->setChoice(0, work.answer, true);
    int index = 1;
    set.fillDeferredChoices(index, question.get(), MDeferredChoicesGenerator::kInOrder, 0);
    if (parts.kind == Listing) {
        // A listing has only the answer and its candidates to offer.
        if (!question->setNumChoicesAvailable(index))
            return nullptr;
        // Lowers the number shown to what exists: with five wanted and an answer plus two
        // candidates, three are shown. A smaller preference is kept.
        if (index < shown)
            question->setNumChoicesShown(index);
    } else {
        for (int offer = 0; index < kChoiceCount; ++offer) {
            // `index` advances only when setChoice accepts a number, so without this limit a count
            // whose wrong numbers keep being refused would never finish.
            if (offer >= kMaxWrongCountOffers)
                return nullptr;
            if (question->setChoice(index, makeWrongCount(work.answerValue, work.size, roundStep), false))
                ++index;
        }
    }
    question->setSpaceAfter(spacingFor(parts.kind, parts.multipleChoice));
    // Comes after all slots are filled, since until here the right answer is known to be in slot
    // 0.
    question->scrambleChoices(true);
    return question;
}

// --- Panels -------------------------------------------------------------------------

void buildOvOptions(OvForm& form, OvWidget* left, const PanelTexts& texts)
{
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    auto tr = [&texts](const char* text) { return panelframe::translate(texts.context, text); };
    OvWidget* options = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Options")), tr("Options"));
    OvWidget* column = options->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    OvWidget* sizeRow = column->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    addOvChild(sizeRow, new OvLabel(QStringLiteral("label_2")), tr("Size:"));
    addOvChild(sizeRow, new OvLabel(QStringLiteral("rangeLabel")), QString::fromUtf8(kRangePlaceholder));
    OvWidget* slider = addOvChild(sizeRow, new OvSlider(QStringLiteral("numRange")));
    // A starting range only; fitting the slider to the kind replaces it with the range
    // sliderMaximum gives.
    slider->m_minimum = 0;
    slider->m_maximum = OvWidget::defaultMaximum;
    slider->m_value = 0;
    // The repetition buttons exist only for a panel whose texts include words, as does the
    // arrangements button at the end. setupOptions and retranslateOptions make the same test, and
    // the three have to agree.
    if (texts.words) {
        OvWidget* gap = column->addChild(new OvWidget(OvWidget::FixedSpacer, QString()));
        gap->m_spacerWidth = 20;
        gap->m_spacerHeight = 5;
        OvWidget* repeatRow = column->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
        OvWidget* repetition =
            addOvChild(repeatRow, new OvGroupBox(QStringLiteral("repetition")), tr("Words repeat letters"));
        OvWidget* buttons = repetition->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
        // A group of its own, so that choosing a repetition does not clear the chosen complexity.
        for (const RepeatButton& button : kRepeatButtons)
            addOvRadio(form, buttons, button.name, "lettersRepeat", tr(button.text));
        OvWidget* rest = repeatRow->addChild(new OvWidget(OvWidget::ExpandingSpacer, QString()));
        rest->m_spacerWidth = 40;
        rest->m_spacerHeight = 20;
    }
    OvWidget* complexity =
        addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Complexity")), tr("Complexity"));
    OvWidget* kinds = complexity->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    addOvRadio(form, kinds, "listAll", "complexity", tr(texts.listAll));
    OvWidget* calculateRow = kinds->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    addOvRadio(form, calculateRow, "calculate", "complexity", tr(texts.calculate));
    OvWidget* indent = calculateRow->addChild(new OvWidget(OvWidget::FixedSpacer, QString()));
    indent->m_spacerWidth = 20;
    indent->m_spacerHeight = 10;
    // The box stands in the row of the calculate button and its text reads on from that button's.
    addOvChild(calculateRow, new OvCheckBox(QStringLiteral("andExpressions")), tr(kExpressionsText));
    if (texts.words)
        addOvRadio(form, kinds, "arrangements", "complexity", tr(kWordsText));
}

void setupOptions(QWidget* panel, QVBoxLayout* left, const PanelTexts& texts)
{
    using panelframe::named;
    // No texts are set on these widgets: retranslateOptions finds them by object name later, so
    // each name must match the one used there and in buildOvOptions.
    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* column = named(new QVBoxLayout(options), "verticalLayout_3");
    // Has no parent because `options` already has a layout; addLayout hands it over once it is
    // filled.
    auto* sizeRow = named(new QHBoxLayout, "horizontalLayout_3");
    sizeRow->addWidget(named(new QLabel(options), "label_2"));
    sizeRow->addWidget(named(new QLabel(options), "rangeLabel"));
    auto* slider = named(new QSlider(Qt::Horizontal, options), "numRange");
    slider->setRange(0, int(OvWidget::defaultMaximum));
    slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    sizeRow->addWidget(slider);
    column->addLayout(sizeRow);
    if (texts.words) {
        column->addItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Fixed));
        auto* repeatRow = named(new QHBoxLayout, "horizontalLayout_5");
        auto* repetition = named(new QGroupBox(options), "repetition");
        auto* buttons = named(new QVBoxLayout(repetition), "verticalLayout_2");
        // A child of the panel and destroyed with it. A QButtonGroup manages the checked state of
        // its buttons but does not own them.
        auto* group = named(new QButtonGroup(panel), "lettersRepeat");
        for (const RepeatButton& button : kRepeatButtons) {
            auto* radio = named(new QRadioButton(repetition), button.name);
            group->addButton(radio);
            buttons->addWidget(radio);
        }
        repeatRow->addWidget(repetition);
        repeatRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        column->addLayout(repeatRow);
    }
    left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* kinds = named(new QVBoxLayout(complexity), "verticalLayout");
    auto* group = named(new QButtonGroup(panel), "complexity");
    auto* listAll = named(new QRadioButton(complexity), "listAll");
    group->addButton(listAll);
    kinds->addWidget(listAll);
    auto* calculateRow = named(new QHBoxLayout, "horizontalLayout");
    auto* calculate = named(new QRadioButton(complexity), "calculate");
    group->addButton(calculate);
    calculateRow->addWidget(calculate);
    calculateRow->addItem(new QSpacerItem(20, 10, QSizePolicy::Fixed, QSizePolicy::Minimum));
    calculateRow->addWidget(named(new QCheckBox(complexity), "andExpressions"));
    // Takes up the spare width, so the button and its box stay together at the left.
    calculateRow->addStretch(1);
    kinds->addLayout(calculateRow);
    // Added last, so listAll and calculate keep their places in the group whether or not the panel
    // has words.
    if (texts.words) {
        auto* words = named(new QRadioButton(complexity), "arrangements");
        group->addButton(words);
        kinds->addWidget(words);
    }
    left->addWidget(complexity);
}

void retranslateOptions(QWidget* panel, const PanelTexts& texts)
{
    // Captures `texts` by reference, which is enough because the lambda does not outlive this
    // call.
    auto tr = [&texts](const char* text) { return panelframe::translate(texts.context, text); };
    panelframe::setText(panel, "groupBox_Options", tr("Options"));
    panelframe::setText(panel, "label_2", tr("Size:"));
    panelframe::setText(panel, "groupBox_Complexity", tr("Complexity"));
    panelframe::setText(panel, "listAll", tr(texts.listAll));
    panelframe::setText(panel, "calculate", tr(texts.calculate));
    panelframe::setText(panel, "andExpressions", tr(kExpressionsText));
    // These widgets were created under the same condition, so without words there is nothing by
    // these names to set.
    if (texts.words) {
        panelframe::setText(panel, "repetition", tr("Words repeat letters"));
        for (const RepeatButton& button : kRepeatButtons)
            panelframe::setText(panel, button.name, tr(button.text));
        panelframe::setText(panel, "arrangements", tr(kWordsText));
    }
}

} // namespace countingtwins
