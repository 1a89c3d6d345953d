/*
 * Checks two ways in which catalogue types reach a document. The first test saves a set whose
 * class is registered but offered by no list, then reopens the same bytes twice: while the class
 * record exists, and after it has gone out of scope. The second feeds text candidates through both
 * helper names and reads them back as answer choices.
 */
#include "catalog/CatalogHelpers.h"
#include "catalog/EditionRegistrations.h"
#include "catalog/KeywordIndex.h"
#include "catalog/TableOfContents.h"
#include "model/DocumentSets.h"
#include "model/DocumentTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Stands in for the one type of the edition that no list offers, until it
// lands: the test type under that class name.
const CRuntimeClass* g_unlistedRecord = nullptr;

// Reports whatever record g_unlistedRecord points to, so the set is stored under that record's
// class name while it behaves like the plain test type.
class UnlistedStandIn : public AddIntegersTestGenerator
{
public:
    const CRuntimeClass* runtimeClass() const override { return g_unlistedRecord; }
    static CObject* make() { return new UnlistedStandIn; }
};

bool anyListOffers(const CString& className)
{
    for (const QList<MTopicItem>& list : {buildTableOfContents(), buildKeywordList()}) {
        for (const MTopicItem& item : list) {
            if (item.className == className)
                return true;
        }
    }
    return false;
}

} // namespace

TEST(CatalogueDocumentTest, StoredSetOfAClassNoListOffersOpensWhenItIsRegistered)
{
    const CString name("MTransformationsZPCGenerator");
    ASSERT_NE(findEditionRegistration(name), nullptr);
    EXPECT_FALSE(anyListOffers(name));

    QByteArray image;
    QByteArray storedSet;
    {
        // The record is registered only while it lives, so the end of this block is what makes the
        // class unknown for the second half of the test.
        const CRuntimeClass record(name.c_str(), "CObject", &UnlistedStandIn::make, kQuestionTypeSchema);
        g_unlistedRecord = &record;
        auto set = std::make_unique<UnlistedStandIn>();
        set->maxOperand = 20;
        set->pushOptions();
        // An attempt may add no question, so the loop runs until three are in, with a cap of 100
        // to keep it from running forever.
        for (int attempt = 0; attempt < 100 && set->questionCount() < 3; ++attempt) {
            if (std::unique_ptr<MExpQuestion> question = set->makeQuestion())
                set->addQuestion(question);
        }
        ASSERT_EQ(set->questionCount(), 3);
        // Taken before the set is moved into the document, as the pointer is empty afterwards.
        storedSet = set->toByteArray();
        MDocument document;
        document.appendSet(std::move(set));
        ASSERT_TRUE(document.saveToBytes(image));

        CapturedMessages messages;
        MDocument reopened;
        ASSERT_TRUE(reopened.loadFromBytes(image)) << (messages.texts.empty() ? "" : messages.texts[0].toStdString());
        ASSERT_EQ(reopened.setCount(), 1);
        EXPECT_EQ(reopened.setAt(0)->runtimeClass(), &record);
        EXPECT_EQ(reopened.setAt(0)->toByteArray(), storedSet);
    }
    // The record has just been destroyed, so the pointer must not be left aimed at it.
    g_unlistedRecord = nullptr;

    // Without the record the registry knows no such class: the file still
    // opens, and the set stays in the read-only form it was stored in.
    CapturedMessages messages;
    MDocument reopened;
    ASSERT_TRUE(reopened.loadFromBytes(image));
    ASSERT_EQ(reopened.setCount(), 1);
    EXPECT_TRUE(isReadOnlySet(*reopened.setAt(0)));
    EXPECT_EQ(reopened.setAt(0)->questionCount(), 3);
}

TEST(CatalogueDocumentTest, TextCandidatesBecomeWrongChoicesAsTyped)
{
    // The chapters' name of the helper does the same.
    for (auto* offer : {&addTextCandidate, &appendTextItem}) {
        // The empty text is included because it must still produce a choice, and "42" because it
        // must stay text and not become a number.
        for (const char* text : {"Upper bound", "", "42"}) {
            AddIntegersTestGenerator set;
            offer(set, CString(text));
            ASSERT_EQ(set.candidateCount(), 1) << text;
            MExpQuestion question;
            int index = 0;
            // The index is advanced for each choice written, so one candidate takes it from 0 to
            // 1.
            set.fillDeferredChoices(index, &question, MDeferredChoicesGenerator::kInOrder, 0);
            ASSERT_EQ(index, 1) << text;
            const MMathList* choice = question.choice(0);
            ASSERT_NE(choice, nullptr);
            ASSERT_EQ(choice->itemCount(), 1) << text;
            EXPECT_EQ(choice->itemAt(0)->kind(), int(MathText)) << text;
            EXPECT_EQ(choice->itemAt(0)->text(), CString(text));
        }
    }
}
