/*
 * Checks the options panel of the graph-transformations type and the three variants that start
 * with a single kind of transformation. The panel tests share a fixture that changes widgets, runs
 * the panel's rules and compares widgets with fields. The variant tests create sets by class name
 * through the runtime registry, compare their bytes with those of a base set, and send them
 * through a saved and reopened document. Values set on a generator reach its panel only after
 * pushOptions, and values set on the panel come back with pullOptions, so the order of these calls
 * matters throughout.
 */
#include "catalog/EditionRegistrations.h"
#include "core/CArchive.h"
#include "model/MDocument.h"
#include "model/OvForm.h"
#include "questiontypes/functions/MTransformationsOfGraphsVariants.h"
#include "support/ArchiveTestSupport.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSlider>

#include <gtest/gtest.h>

#include <array>
#include <memory>

// Named: the suite's sources share one unity build.
namespace transformspaneltest {

using Base = MTransformationsOfGraphsGenerator;
using Panel = MTransformationsOfGraphsOptions;

// The order is shared with VariantRow::kinds, which is compared with these boxes index by index.
const std::array<const char*, 3> kKindBoxes = {"useTranslations", "useDilations", "useReflections"};

class TransformationsOfGraphsPanelTest : public ::testing::Test
{
protected:
    Panel& panel() { return *m_set.options(); }
    QAbstractButton* button(const char* name) { return panel().findChild<QAbstractButton*>(QLatin1String(name)); }
    // In Qt, setChecked does not emit clicked, so the panel's rules are run by hand after each
    // change.
    void set(const char* name, bool checked)
    {
        button(name)->setChecked(checked);
        panel().optionsChanged();
    }
    // Follows the order of parentBoxNames(), where index 0 is fxSquared and index 5 the greatest
    // integer function.
    std::array<bool, 6> parentsChecked()
    {
        std::array<bool, 6> out{};
        for (size_t n = 0; n < out.size(); ++n)
            out[n] = button(Panel::parentBoxNames()[n])->isChecked();
        return out;
    }

    Base m_set;
};

TEST_F(TransformationsOfGraphsPanelTest, TheLastParentAndTheLastKindCannotBeUnchecked)
{
    panel().updateData(false);
    // Starts at 1 so that fxSquared is left as the only parent, which makes the next attempt to
    // clear it the forbidden one.
    for (size_t n = 1; n < 6; ++n)
        set(Panel::parentBoxNames()[n], false);
    EXPECT_EQ(parentsChecked(), (std::array<bool, 6>{true, false, false, false, false, false}));
    set("fxSquared", false);
    EXPECT_TRUE(button("fxSquared")->isChecked());
    EXPECT_TRUE(panel().m_bFxSquared);

    set("useTranslations", false);
    set("useDilations", false);
    EXPECT_TRUE(button("useReflections")->isChecked());
    set("useReflections", false);
    // Clearing the last kind brings back the translations and not the box that was just cleared.
    // Both the boxes and the fields have to agree on that.
    EXPECT_TRUE(button("useTranslations")->isChecked());
    EXPECT_FALSE(button("useReflections")->isChecked());
    EXPECT_TRUE(panel().m_bUseTranslations);
    EXPECT_FALSE(panel().m_bUseReflections);
}

TEST_F(TransformationsOfGraphsPanelTest, TheSliderNamesItsLevel)
{
    panel().updateData(false);
    auto* slider = panel().findChild<QSlider*>(QStringLiteral("numTransformations"));
    auto* name = panel().findChild<QLabel*>(QStringLiteral("numTransformationsDescription"));
    ASSERT_NE(slider, nullptr);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(slider->maximum(), 3);
    const char* names[] = {"One", "Few", "Many", "Max"};
    // The order is mixed so that neighbouring steps are never the same level. A label that stayed
    // as it was would then show the wrong name.
    for (int level : {3, 0, 2, 1}) {
        slider->setValue(level);
        panel().optionsChanged();
        EXPECT_EQ(name->text(), QLatin1String(names[level]));
        EXPECT_EQ(panel().m_nNumTransformations, level);
    }
    // Level 4 is one past the slider's maximum of 3 and must give an empty text and no name.
    EXPECT_TRUE(Panel::numTransformationsText(4).isEmpty());
}

TEST_F(TransformationsOfGraphsPanelTest, PresetsSetEveryOptionButTheFormat)
{
    struct Case
    {
        const char* preset;
        std::array<bool, 6> parents;
        int level;
        int form;
    };
    // The parents are listed in box order. Only the hard preset turns on the last one, the
    // greatest integer function.
    const Case cases[] = {
        {"easy", {false, false, false, true, false, false}, 0, Panel::TwoGraphsDescribe},
        {"medium", {true, true, true, true, true, false}, 1, Panel::TwoEquationsDescribe},
        {"hard", {true, true, true, true, true, true}, 3, Panel::DescriptionWriteEquation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        // Start from the opposite of what the presets set.
        panel().m_bUseDilations = false;
        panel().m_bUseReflections = false;
        panel().m_bProvideGraph = true;
        panel().m_bFxSquared = !c.parents[0];
        panel().m_bFxGreatestInteger = !c.parents[5];
        panel().m_nComplexity = Panel::GraphWriteEquation;
        // None of the presets uses level 2, nor the form GraphWriteEquation set just above, so
        // both must change for the test to pass. The multiple-choice format set next is the one
        // value that has to stay.
        panel().m_nNumTransformations = 2;
        panel().m_questionType = 1;
        panel().updateData(false);
        button(c.preset)->click();
        EXPECT_EQ(parentsChecked(), c.parents);
        for (const char* kind : kKindBoxes)
            EXPECT_TRUE(button(kind)->isChecked()) << kind;
        EXPECT_FALSE(button("provideGraph")->isChecked());
        EXPECT_EQ(panel().m_nNumTransformations, c.level);
        EXPECT_TRUE(button(Panel::formButtonNames()[size_t(c.form)])->isChecked());
        EXPECT_EQ(panel().m_questionType, 1);
        // Brings the panel's values over to the generator, so the checks that follow read what the
        // set itself would use.
        ASSERT_TRUE(m_set.pullOptions());
        EXPECT_EQ(m_set.m_nComplexity, c.form);
        EXPECT_EQ(m_set.m_bFxGreatestInteger, c.parents[5]);
        EXPECT_EQ(m_set.multipleChoice(), 1);
    }
}

TEST_F(TransformationsOfGraphsPanelTest, TheFormButtonsAreOneGroupInFormOrder)
{
    OvForm& form = panel().form();
    for (int f = 0; f < Panel::kFormCount; ++f) {
        const char* name = Panel::formButtonNames()[size_t(f)];
        ASSERT_NE(form.findWidget(QLatin1String(name)), nullptr) << name;
        panel().m_nComplexity = f;
        panel().updateData(false);
        EXPECT_TRUE(button(name)->isChecked()) << name;
        // No form has the number -1, so finding f again proves that updateData(true) read it from
        // the checked button. Left at f, the field would pass without being read.
        panel().m_nComplexity = -1;
        panel().updateData(true);
        EXPECT_EQ(panel().m_nComplexity, f);
    }
    // A new set shows which form is chosen by default, apart from the values tried on the shared
    // panel.
    Base fresh;
    fresh.options()->updateData(false);
    EXPECT_TRUE(fresh.options()->findChild<QAbstractButton*>(QStringLiteral("givenTwoEquationsDescribe"))->isChecked());
}

// Makes a set from its registered name and returns null when the name is unknown or the class does
// not derive from Base.
std::unique_ptr<Base> createSet(const char* className)
{
    const CRuntimeClass* record = findRuntimeClass(CString(className));
    if (!record)
        return nullptr;
    std::unique_ptr<CObject> object(record->createObject());
    auto* made = dynamic_cast<Base*>(object.get());
    // Ownership passes on only once the cast has succeeded. If it fails, object keeps the new
    // instance and destroys it, and the caller gets an empty pointer.
    if (made)
        object.release();
    return std::unique_ptr<Base>(made);
}

// A variant's registered class name and the kinds it starts with, in the order translations,
// dilations, reflections.
struct VariantRow
{
    const char* className;
    std::array<bool, 3> kinds;
};
const VariantRow kVariants[] = {
    {"MTransformationsOfGraphsTranslationsGenerator", {true, false, false}},
    {"MTransformationsOfGraphsDilationsGenerator", {false, true, false}},
    {"MTransformationsOfGraphsReflectionsGenerator", {false, false, true}},
};

TEST(TransformationsOfGraphsVariantsTest, EachVariantOpensWithItsKindAndReopensAsItself)
{
    for (const VariantRow& row : kVariants) {
        SCOPED_TRACE(row.className);
        const CRuntimeClass* record = findRuntimeClass(CString(row.className));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->baseClassName(), CString("MTransformationsOfGraphsGenerator"));
        std::unique_ptr<Base> made = createSet(row.className);
        ASSERT_NE(made, nullptr);
        // The extra parentheses are needed because the preprocessor would otherwise split the
        // macro argument at the commas inside the braces.
        EXPECT_EQ((std::array<bool, 3>{made->m_bUseTranslations, made->m_bUseDilations, made->m_bUseReflections}),
                  row.kinds);
        // The panel shows the preset.
        made->pushOptions();
        made->options()->updateData(false);
        for (size_t n = 0; n < kKindBoxes.size(); ++n)
            EXPECT_EQ(made->options()->findChild<QAbstractButton*>(QLatin1String(kKindBoxes[n]))->isChecked(),
                      row.kinds[n]);
        // The record is the base's with the variant's kinds.
        std::unique_ptr<Base> base = createSet("MTransformationsOfGraphsGenerator");
        base->m_bUseTranslations = row.kinds[0];
        base->m_bUseDilations = row.kinds[1];
        base->m_bUseReflections = row.kinds[2];
        // Equal bytes also mean that a set's own record does not tell the variant from the base.
        // The class has to be kept by the document, which the round trip below tests.
        EXPECT_EQ(serializedBytes(*made), serializedBytes(*base));

        // Questions, then a document round trip: the variant comes back as
        // itself with its saved options, not the preset's.
        made->m_nComplexity = Panel::DescriptionWriteEquation;
        made->m_bFxGreatestInteger = true;
        // The form and parent were changed on the generator's fields, so they are pushed to the
        // options before questions are made and the set is saved.
        made->pushOptions();
        made->setAnswerFormat(MQuestion::kMultipleChoice);
        // The loop goes by the questions held and not by the attempts, so a try that adds none
        // costs one of ten and the count is settled by the check after it.
        for (int attempt = 0; attempt < 10 && made->questionCount() < 3; ++attempt) {
            std::unique_ptr<MExpQuestion> question = made->makeQuestion();
            made->addQuestion(question);
        }
        ASSERT_EQ(made->questionCount(), 3);
        // The bytes have to be taken now, because moving the set into the document leaves made
        // empty.
        const QByteArray stored = made->toByteArray();
        MDocument document;
        document.appendSet(std::move(made));
        QByteArray image;
        ASSERT_TRUE(document.saveToBytes(image));
        MDocument reopened;
        ASSERT_TRUE(reopened.loadFromBytes(image));
        ASSERT_EQ(reopened.setCount(), 1);
        // The reopened document still owns the set, so this pointer is good only while that
        // document lives.
        auto* back = dynamic_cast<Base*>(reopened.setAt(0));
        ASSERT_NE(back, nullptr);
        // Compares addresses: the reopened set must report the very registry record found at the
        // start, not just a class with the same options.
        EXPECT_EQ(back->runtimeClass(), record);
        EXPECT_EQ(back->toByteArray(), stored);
        EXPECT_EQ(back->m_nComplexity, Panel::DescriptionWriteEquation);
        EXPECT_TRUE(back->m_bFxGreatestInteger);
        EXPECT_EQ((std::array<bool, 3>{back->m_bUseTranslations, back->m_bUseDilations, back->m_bUseReflections}),
                  row.kinds);
    }
}

} // namespace transformspaneltest
