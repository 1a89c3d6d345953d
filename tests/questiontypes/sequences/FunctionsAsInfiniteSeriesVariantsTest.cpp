#include "catalog/EditionRegistrations.h"
#include "catalog/KeywordIndex.h"
#include "catalog/TableOfContents.h"
#include "core/CArchive.h"
#include "model/MDocument.h"
#include "model/OvForm.h"
#include "questiontypes/sequences/MFunctionsAsInfiniteSeriesVariants.h"
#include "support/ArchiveTestSupport.h"

#include <QRadioButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// A namespace of its own: the suite's sources compile as one batch.
namespace seriesvariantstest {

using Base = MFunctionsAsInfiniteSeriesGenerator;
using Panel = MFunctionsAsInfiniteSeriesOptions;

struct VariantRow
{
    const char* className;
    int kind;
};

const VariantRow kVariants[] = {
    {"MEulersFormulaGenerator", Panel::ToExponentialForm}, // the base's own default kind
    {"MComplexExponentsGenerator", Panel::FromExponentialForm},
    {"MComplexLogsGenerator", Panel::EvalNegativeLog},
    {"MExponentialEquationsOverComplexNumbersGenerator", Panel::SolveLogEquation},
};

std::unique_ptr<Base> createSet(const char* className)
{
    const CRuntimeClass* record = findRuntimeClass(CString(className));
    if (!record)
        return nullptr;
    std::unique_ptr<CObject> object(record->createObject());
    auto* set = dynamic_cast<Base*>(object.get());
    if (set)
        object.release();
    return std::unique_ptr<Base>(set);
}

void fill(MGenerator& set, int count)
{
    for (int attempt = 0; attempt < 5 * count && set.questionCount() < count; ++attempt) {
        std::unique_ptr<MExpQuestion> question = set.makeQuestion();
        set.addQuestion(question);
    }
}

int keywordLinesOf(const CString& className)
{
    int lines = 0;
    for (const MTopicItem& item : buildKeywordList())
        lines += item.className == className && item.record == findRuntimeClass(className) ? 1 : 0;
    return lines;
}

TEST(FunctionsAsInfiniteSeriesVariantsTest, EachVariantIsTheBaseOpenedOnItsKindUnderItsOwnName)
{
    const std::unique_ptr<Base> base = createSet("MFunctionsAsInfiniteSeriesGenerator");
    ASSERT_NE(base, nullptr);
    for (const VariantRow& row : kVariants) {
        SCOPED_TRACE(row.className);
        const CString name(row.className);
        const CRuntimeClass* record = findRuntimeClass(name);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->baseClassName(), CString("MFunctionsAsInfiniteSeriesGenerator"));
        EXPECT_TRUE(record->isDerivedFrom(&Base::classRecord));
        EXPECT_TRUE(registrationMismatches().isEmpty());
        // Listed in the keyword index under its own name; the table of
        // contents lists the base only.
        EXPECT_GT(keywordLinesOf(name), 0);
        for (const MTopicItem& item : buildTableOfContents())
            EXPECT_NE(item.className, name);

        std::unique_ptr<Base> set = createSet(row.className);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->runtimeClass(), record);
        EXPECT_EQ(set->typeName(), name);
        EXPECT_EQ(set->m_nQuestionKind, row.kind);
        // The base's panel, opened with the variant's kind.
        ASSERT_NE(set->optionsPanel(), nullptr);
        EXPECT_EQ(set->optionsPanel()->generator(), set.get());
        auto* panel = dynamic_cast<Panel*>(set->optionsPanel());
        ASSERT_NE(panel, nullptr);
        set->pushOptions();
        panel->updateData(false);
        panel->optionsChanged();
        const auto* button = panel->findChild<QRadioButton*>(QLatin1String(Panel::kindButtonNames()[size_t(row.kind)]));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isChecked());
        const auto* otherBases = panel->findChild<QWidget*>(QLatin1String("otherBasesToo"));
        ASSERT_NE(otherBases, nullptr);
        EXPECT_EQ(otherBases->isEnabled(), row.kind >= Panel::FromExponentialForm);

        // The record is the base's: with equal options the fingerprints are
        // equal, and the variant adds nothing after the base's fields.
        std::unique_ptr<Base> fresh = createSet(row.className);
        base->m_nQuestionKind = row.kind;
        base->pushOptions();
        EXPECT_EQ(serializedBytes(*fresh), serializedBytes(*base));
        EXPECT_EQ(set->settingsFingerprint(), base->settingsFingerprint());
        // Its questions are the base's of the kind, even built before the
        // panel was ever shown.
        fill(*fresh, 1);
        ASSERT_EQ(fresh->questionCount(), 1);
        EXPECT_EQ(fresh->questionAt(0)->signature()[0], Base::kTypeCode);
        EXPECT_EQ(fresh->questionAt(0)->signature()[6], row.kind + 1);
    }
}

TEST(FunctionsAsInfiniteSeriesVariantsTest, ADocumentReopensAVariantSetAsTheVariantWithItsSavedOptions)
{
    // A set whose kind the user moved away from the preset keeps the saved
    // kind: the stored value is read over the preset.
    const struct
    {
        const char* className;
        int kind;
        bool otherBases;
        int format;
    } cases[] = {
        {"MComplexLogsGenerator", Panel::HardLogEquation, true, MQuestion::kMultipleChoice},
        {"MComplexExponentsGenerator", Panel::FromExponentialForm, true, MQuestion::kFreeResponse},
        {"MEulersFormulaGenerator", Panel::FindPowerOfE, false, MQuestion::kMultipleChoice},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        std::unique_ptr<Base> set = createSet(c.className);
        ASSERT_NE(set, nullptr);
        const CRuntimeClass* record = set->runtimeClass();
        set->m_nQuestionKind = c.kind;
        set->m_bOtherBasesToo = c.otherBases;
        set->pushOptions();
        set->setAnswerFormat(c.format);
        fill(*set, 4);
        ASSERT_EQ(set->questionCount(), 4);
        const QByteArray stored = set->toByteArray();
        const QByteArray fingerprint = set->settingsFingerprint();

        // The stored object names the variant and holds the base's record.
        const QByteArray object = storeToBytes([&](CArchive& ar) { ar.writeObject(set.get()); });
        EXPECT_TRUE(object.contains(QByteArray(c.className)));
        EXPECT_FALSE(object.contains(QByteArray("MFunctionsAsInfiniteSeriesGenerator")));
        EXPECT_TRUE(object.endsWith(stored));

        MDocument document;
        document.appendSet(std::move(set));
        QByteArray image;
        ASSERT_TRUE(document.saveToBytes(image));
        MDocument reopened;
        ASSERT_TRUE(reopened.loadFromBytes(image));
        ASSERT_EQ(reopened.setCount(), 1);
        auto* back = dynamic_cast<Base*>(reopened.setAt(0));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->runtimeClass(), record);
        EXPECT_EQ(back->m_nQuestionKind, c.kind);
        EXPECT_EQ(back->m_bOtherBasesToo, c.otherBases);
        EXPECT_EQ(back->settingsFingerprint(), fingerprint);
        EXPECT_EQ(back->toByteArray(), stored);
        // The panel of the reopened set holds the saved kind, not the preset.
        auto* panel = dynamic_cast<Panel*>(back->optionsPanel());
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->m_nQuestionKind, c.kind);

        // A worker's clone is the variant too.
        std::unique_ptr<CObject> clone(cloneObject(back));
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(clone->runtimeClass(), record);
        EXPECT_EQ(dynamic_cast<Base*>(clone.get())->m_nQuestionKind, c.kind);
    }
}

} // namespace seriesvariantstest
