// The two probability word-problem types: their answers in each form, the
// choices of a question that only asks for the kind of events, the
// signature, and what a damaged record loads as.

#include "core/CArchive.h"
#include "core/MException.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/probability/MProbabilityIndependenceWordProblemsZPCGenerator.h"
#include "questiontypes/probability/MProbabilityMutuallyExclusiveWordProblemsZPCGenerator.h"
#include "support/ArchiveTestSupport.h"

#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <set>

namespace probabilitywordproblemstest {

using Independence = MProbabilityIndependenceWordProblemsZPCGenerator;
using Exclusive = MProbabilityMutuallyExclusiveWordProblemsZPCGenerator;

template <class Set>
class WordProbe : public Set
{
public:
    // One problem: its answer as typed text and its signature numbers.
    QString build(bool keepParameters)
    {
        this->m_prompt.removeAll();
        this->m_answer.removeAll();
        this->m_params.fill(0);
        this->buildQuestion(keepParameters);
        return this->m_answer.typedText().toQString();
    }
    const std::array<int, 6>& params() const { return this->m_params; }
    int choices() const { return this->m_choiceCount; }
};

QString choiceText(const MExpQuestion& question, int index)
{
    return question.choice(index)->typedText().toQString();
}

// The answer of each complexity: the word, the fraction with its decimal
// (= when exact at three places, else ≈ and the value rounded there, its
// trailing zeros dropped), or both after ";   ".
TEST(ProbabilityWordProblemsTest, AnswersOfEachComplexity)
{
    const QRegularExpression value(QStringLiteral("^\\[(1|\\d+ / \\d+ (= |~= )0\\.\\d{1,3})\\]$"));
    for (int complexity = 0; complexity < 3; ++complexity) {
        WordProbe<Independence> independence;
        independence.m_nComplexity = complexity;
        independence.pushOptions();
        WordProbe<Exclusive> exclusive;
        exclusive.m_nComplexity = complexity;
        exclusive.pushOptions();
        for (uint32_t seed = 1; seed <= 150; ++seed) {
            threadSrand(seed);
            for (const auto& [answer, words] :
                 {std::pair{independence.build(false), QStringLiteral("Independent|Dependent")},
                  std::pair{exclusive.build(false), QStringLiteral("Mutually exclusive|Not mutually exclusive")}}) {
                SCOPED_TRACE(answer.toStdString());
                const QRegularExpression word(QStringLiteral("^(%1)$").arg(words));
                if (complexity == 0) {
                    EXPECT_TRUE(word.match(answer).hasMatch());
                } else if (complexity == 1) {
                    EXPECT_TRUE(value.match(answer).hasMatch());
                } else {
                    const qsizetype cut = answer.indexOf(QStringLiteral(";   "));
                    ASSERT_GT(cut, 0);
                    EXPECT_TRUE(word.match(answer.left(cut)).hasMatch());
                    EXPECT_TRUE(value.match(answer.mid(cut + 4)).hasMatch());
                }
            }
            EXPECT_EQ(independence.choices(), complexity == 0 ? 2 : 5);
            EXPECT_EQ(exclusive.choices(), complexity == 0 ? 2 : 5);
        }
    }
}

// Asking only for the kind, a multiple-choice question offers the two words
// and nothing else; its signature leaves the counts out, so one template
// makes one question.
TEST(ProbabilityWordProblemsTest, DecidingTheKindOffersTheTwoWords)
{
    Independence set;
    set.m_nComplexity = 0;
    set.m_nEvents = Independence::IndependentOnly;
    set.pushOptions();
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    threadSrand(77);
    for (int n = 0; n < 10; ++n) {
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_NE(question, nullptr);
        ASSERT_EQ(question->numChoicesAvailable(), 2);
        const std::set<QString> shown = {choiceText(*question, 0), choiceText(*question, 1)};
        EXPECT_EQ(shown, (std::set<QString>{QStringLiteral("Independent"), QStringLiteral("Dependent")}));
        EXPECT_EQ(choiceText(*question, question->correctIndex()), QStringLiteral("Independent"));
        EXPECT_EQ(question->signature()[4], 0);
        EXPECT_EQ(question->signature()[5], 0);
    }
}

// Wrong answers come from problems of either kind, even when the set asks
// for one kind only.
TEST(ProbabilityWordProblemsTest, WrongAnswersMayNameEitherKind)
{
    Exclusive set;
    set.m_nComplexity = 2;
    set.m_nEvents = Exclusive::ExclusiveOnly;
    set.pushOptions();
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    threadSrand(5);
    std::set<QString> wrongWords;
    for (int n = 0; n < 10; ++n) {
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_NE(question, nullptr);
        for (int i = 0; i < question->numChoicesAvailable(); ++i) {
            const QString text = choiceText(*question, i);
            if (i == question->correctIndex()) {
                EXPECT_TRUE(text.startsWith(QStringLiteral("Mutually exclusive;"))) << text.toStdString();
            } else {
                wrongWords.insert(text.section(QLatin1Char(';'), 0, 0));
            }
        }
    }
    EXPECT_EQ(wrongWords, (std::set<QString>{QStringLiteral("Mutually exclusive"),
                                             QStringLiteral("Not mutually exclusive")}));
}

// The die whose two events cover all six faces is certain: its answer is
// the integer 1 alone.
TEST(ProbabilityWordProblemsTest, ACertainEventShowsOneAlone)
{
    WordProbe<Exclusive> probe;
    probe.m_nComplexity = 1;
    probe.m_nEvents = Exclusive::OverlappingOnly;
    probe.pushOptions();
    int certain = 0;
    for (uint32_t seed = 1; seed <= 3000 && certain == 0; ++seed) {
        threadSrand(seed);
        const QString answer = probe.build(false);
        if (probe.params()[3] == 0b111111 && (probe.params()[1] == 201 || probe.params()[1] == 202)) {
            EXPECT_EQ(answer, QStringLiteral("[1]"));
            ++certain;
        }
    }
    EXPECT_EQ(certain, 1);
}

// A damaged record's choices outside the panel's take the values a new set
// starts with: the questions still ask something and have directions.
TEST(ProbabilityWordProblemsTest, DamagedRecordsLoadAsNewSetsWould)
{
    Independence saved;
    QByteArray bytes = serializedBytes(saved);
    const QByteArray own = storeToBytes([](CArchive& ar) {
        for (int value : {1, 0, 9, -4, 7})
            ar.writeInt(value);
    });
    bytes.replace(bytes.size() - own.size(), own.size(), own);
    Independence loaded;
    CArchive ar(&bytes, CArchive::Load);
    loaded.serialize(ar);
    EXPECT_EQ(loaded.m_nEvents, Independence::EitherKind);
    EXPECT_EQ(loaded.m_nNumSimpleEvents, Independence::TwoEvents);
    EXPECT_EQ(loaded.m_nComplexity, 0);
    threadSrand(3);
    std::unique_ptr<MExpQuestion> question = loaded.generateQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_FALSE(loaded.directions().isEmpty());

    Exclusive exclusiveSaved;
    QByteArray exclusiveBytes = serializedBytes(exclusiveSaved);
    const QByteArray exclusiveOwn = storeToBytes([](CArchive& ar) {
        for (int value : {1, 0, 3, -1})
            ar.writeInt(value);
    });
    exclusiveBytes.replace(exclusiveBytes.size() - exclusiveOwn.size(), exclusiveOwn.size(), exclusiveOwn);
    Exclusive exclusiveLoaded;
    CArchive exclusiveAr(&exclusiveBytes, CArchive::Load);
    exclusiveLoaded.serialize(exclusiveAr);
    EXPECT_EQ(exclusiveLoaded.m_nEvents, Exclusive::EitherKind);
    EXPECT_EQ(exclusiveLoaded.m_nComplexity, 0);
}

// Any non-zero multiple-choice flag in a damaged record is read as set, as
// every build of these types read it, rather than refusing the file.
template <class Set>
int formLoadedWithFlag(int flag, std::initializer_list<int> fields)
{
    Set saved;
    QByteArray bytes = serializedBytes(saved);
    const QByteArray own = storeToBytes([&](CArchive& ar) {
        ar.writeInt(1);
        ar.writeInt(flag);
        for (int value : fields)
            ar.writeInt(value);
    });
    bytes.replace(bytes.size() - own.size(), own.size(), own);
    Set loaded;
    CArchive ar(&bytes, CArchive::Load);
    loaded.serialize(ar);
    threadSrand(5);
    std::unique_ptr<MExpQuestion> question = loaded.generateQuestion();
    return question ? question->answerFormat() : -1;
}

TEST(ProbabilityWordProblemsTest, AnyNonZeroFlagLoadsAsMultipleChoice)
{
    for (int flag : {0, 1, 5, -2}) {
        const int expected = flag != 0 ? MQuestion::kMultipleChoice : MQuestion::kFreeResponse;
        EXPECT_EQ(formLoadedWithFlag<Independence>(flag, {0, 0, 1}), expected) << flag;
        EXPECT_EQ(formLoadedWithFlag<Exclusive>(flag, {0, 1}), expected) << flag;
    }
}

// The signature of a found probability holds the template's counts; the
// third int is the panel's number-of-events choice, not the number drawn.
TEST(ProbabilityWordProblemsTest, SignatureOfTheIndependenceProblems)
{
    WordProbe<Independence> probe;
    probe.m_nComplexity = 1;
    probe.m_nNumSimpleEvents = Independence::EitherNumber;
    probe.pushOptions();
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        threadSrand(seed);
        probe.build(false);
        const auto& p = probe.params();
        EXPECT_TRUE(p[0] == 0 || p[0] == 1);
        EXPECT_GE(p[1], 1);
        EXPECT_LE(p[1], 19);
        EXPECT_EQ(p[2], Independence::EitherNumber);
        EXPECT_EQ(p[5], 0);
    }
}

} // namespace probabilitywordproblemstest
