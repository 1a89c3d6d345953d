// The compound-interest type: its texts, its fresh draws and the walk of its
// wrong answers, its signature, and the records it refuses.

#include "core/CArchive.h"
#include "core/MException.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/explog/MCompoundInterestGenerator.h"
#include "support/ArchiveTestSupport.h"

#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

// Named: the suite's sources share one unity build.
namespace compoundinteresttest {

using Set = MCompoundInterestGenerator;

// The builder's steps within reach.
class InterestProbe : public MCompoundInterestGenerator
{
public:
    using MCompoundInterestGenerator::buildQuestion;
    using MCompoundInterestGenerator::walkParameters;

    // One fresh or rebuilt problem: prompt and answer as plain text.
    bool build(bool keepParameters)
    {
        m_prompt.removeAll();
        m_answer.removeAll();
        m_params.fill(0);
        m_restartRequested = false;
        buildQuestion(keepParameters);
        return !m_restartRequested;
    }
    // The wrapped lines joined again; a break may fall at either blank
    // between two sentences, so runs of blanks read as one.
    QString prompt() const
    {
        return m_prompt.typedText().toQString().replace(QRegularExpression(QStringLiteral("\\s+")),
                                                        QStringLiteral(" "));
    }
    QString answer() const { return m_answer.typedText().toQString(); }
    const std::array<int, 6>& params() const { return m_params; }
    void setKind(int kind, int mode, int hundredths)
    {
        m_questionKind = kind;
        m_compoundingMode = mode;
        m_nonIntegerRates = hundredths;
        pushOptions();
    }
};

TEST(CompoundInterestTest, MoneyAndRateTexts)
{
    struct Row
    {
        double amount;
        bool cents;
        const char* text;
    };
    for (const Row& row : {Row{5000, false, "$5,000"}, Row{743, false, "$743"}, Row{12345.67, true, "$12,345.67"},
                           Row{123456.78, true, "$123,456.78"}, Row{8243.606, true, "$8,243.61"}})
        EXPECT_EQ(Set::dollarText(row.amount, row.cents), CString(row.text)) << row.text;
    EXPECT_EQ(Set::rateText(0.05, false), CString("5%"));
    EXPECT_EQ(Set::rateText(0.0527, true), CString("5.27%"));
    EXPECT_EQ(Set::rateText(0.02, true), CString("2.00%"));
}

TEST(CompoundInterestTest, BalanceOfBothCompoundings)
{
    Set set;
    set.m_principal = 5000;
    set.m_annualRate = 0.05;
    set.m_years = 10;
    set.m_periodsPerYear = 4;
    EXPECT_EQ(Set::dollarText(set.balanceOf(true), true), CString("$8,243.61"));
    EXPECT_EQ(Set::dollarText(set.balanceOf(false), true), CString("$8,218.10"));
}

// A balance too near a half cent for its double to round surely is drawn
// again; a few millionths of a cent away it is safe.
TEST(CompoundInterestTest, BalancesNearAHalfCentAreNotTaken)
{
    struct Row
    {
        double amount;
        bool sure;
    };
    for (const Row& row : {Row{1234.565, false}, Row{8218.105, false}, Row{1234.5650001, false},
                           Row{1234.56, true}, Row{1234.5649, true}, Row{8243.606, true}, Row{0.005, false}})
        EXPECT_EQ(Set::roundsSurelyToCents(row.amount), row.sure) << row.amount;
}

TEST(CompoundInterestTest, TheSetIsDescribedAsCompoundInterest)
{
    Set set;
    threadSrand(3);
    ASSERT_NE(set.generateQuestion(), nullptr);
    EXPECT_EQ(set.description(), CString("Compound Interest"));
}

// Fresh problems stay in their ranges, and the signature holds the years,
// the rate in hundredths of a percent, the periods (-1 when continuous) and
// the principal.
TEST(CompoundInterestTest, FreshDrawsAndTheirSignature)
{
    for (int mode : {Set::KTimesPerYear, Set::Continuously}) {
        for (int hundredths : {0, 1}) {
            InterestProbe probe;
            probe.setKind(Set::FinalBalance, mode, hundredths);
            std::set<int> rates;
            for (uint32_t seed = 1; seed <= 300; ++seed) {
                threadSrand(seed);
                if (!probe.build(false))
                    continue;
                SCOPED_TRACE(probe.prompt().toStdString());
                EXPECT_GE(probe.m_principal, 1000);
                EXPECT_LE(probe.m_principal, 9000);
                EXPECT_GE(probe.m_years, 4);
                EXPECT_LE(probe.m_years, 20);
                const int rate = probe.params()[1];
                EXPECT_EQ(rate, std::lround(probe.m_annualRate * 10000));
                EXPECT_GE(rate, 200);
                EXPECT_LE(rate, 900);
                if (!hundredths) {
                    EXPECT_EQ(rate % 100, 0);
                }
                rates.insert(rate);
                EXPECT_TRUE(std::set<double>({2, 3, 4, 6, 12}).count(probe.m_periodsPerYear));
                EXPECT_EQ(probe.params()[0], int(probe.m_years));
                EXPECT_EQ(probe.params()[2], mode == Set::Continuously ? -1 : int(probe.m_periodsPerYear));
                EXPECT_EQ(probe.params()[3], int(probe.m_principal));
                EXPECT_EQ(probe.params()[4], 0);
                EXPECT_EQ(probe.params()[5], 0);
            }
            // Questions that differ in their rate alone differ in signature.
            EXPECT_GT(rates.size(), hundredths ? 100u : 7u);
        }
    }
}

// The prompt of each kind and the form of its answer.
TEST(CompoundInterestTest, PromptAndAnswerOfEachKind)
{
    struct Row
    {
        int kind;
        int mode;
        int hundredths;
        const char* prompt;
        const char* answer;
    };
    const QString name = QStringLiteral("[A-Z][a-z]+");
    const QString money = QStringLiteral("\\$\\d{1,3}(,\\d{3})*");
    const Row rows[] = {
        {Set::FinalBalance, Set::Continuously, 0,
         "^N invests M in a (savings|retirement) account with a fixed annual interest rate of \\d% compounded "
         "continuously\\.  What will the account balance be after \\d+ years\\?$",
         "^M\\.\\d\\d$"},
        {Set::AmountOfTime, Set::KTimesPerYear, 1,
         "^N invests M in a (savings|retirement) account with a fixed annual interest rate of \\d\\.\\d\\d% "
         "compounded (2|3|4|6|12) times per year\\.  How long will it take for the account balance to reach "
         "M\\.\\d\\d\\?$",
         "^\\d+ years$"},
        {Set::InterestRate, Set::KTimesPerYear, 0,
         "^N invests M in a (savings|retirement) account with a fixed annual interest rate compounded "
         "(2|3|4|6|12) times per year\\.  After \\d+ years, the balance reaches M\\.\\d\\d\\.  What is the "
         "interest rate of the account\\?$",
         "^\\d%$"},
        {Set::InitialBalance, Set::Continuously, 1,
         "^N invests a sum of money in a (savings|retirement) account with a fixed annual interest rate of "
         "\\d\\.\\d\\d% compounded continuously\\.  After \\d+ years, the balance reaches M\\.\\d\\d\\.  What was "
         "the amount of the initial investment\\?$",
         "^M$"},
    };
    for (const Row& row : rows) {
        InterestProbe probe;
        probe.setKind(row.kind, row.mode, row.hundredths);
        const QRegularExpression prompt(QString::fromLatin1(row.prompt)
                                            .replace(QLatin1Char('N'), name)
                                            .replace(QLatin1Char('M'), money)
                                            .replace(QLatin1String("  "), QLatin1String(" ")));
        const QRegularExpression answer(QString::fromLatin1(row.answer).replace(QLatin1Char('M'), money));
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            threadSrand(seed);
            ASSERT_TRUE(probe.build(false)) << seed;
            const QString text = probe.prompt();
            EXPECT_TRUE(prompt.match(text).hasMatch()) << text.toStdString();
            EXPECT_TRUE(answer.match(probe.answer()).hasMatch()) << probe.answer().toStdString();
            // 12 years is a savings account, 13 a retirement account.
            EXPECT_EQ(text.contains(QLatin1String(" retirement account")), probe.m_years > 12) << text.toStdString();
        }
    }
}

// The walk of the wrong answers: one step of the asked quantity (or of the
// years and the rate for a balance), never below its floor, the periods
// never.
TEST(CompoundInterestTest, RebuildsWalkOneStepAndKeepTheirFloors)
{
    struct Row
    {
        int kind;
        int hundredths;
        double years;
        double rate;
        double principal;
    };
    const Row rows[] = {
        {Set::FinalBalance, 0, 2, 0.015, 1000},  {Set::AmountOfTime, 0, 2, 0.05, 1000},
        {Set::InterestRate, 0, 10, 0.02, 1000},  {Set::InterestRate, 1, 10, 0.015, 1000},
        {Set::InitialBalance, 0, 10, 0.05, 500},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        InterestProbe probe;
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            threadSrand(seed);
            probe.m_years = row.years;
            probe.m_annualRate = row.rate;
            probe.m_principal = row.principal;
            probe.m_periodsPerYear = 6;
            probe.walkParameters(row.kind, row.hundredths != 0);
            EXPECT_EQ(probe.m_periodsPerYear, 6);
            // At the floor a step down turns into a step up.
            EXPECT_GE(probe.m_years, row.years);
            EXPECT_GE(probe.m_annualRate, row.rate - 1e-12);
            EXPECT_GE(probe.m_principal, row.principal);
            const int changed = int(probe.m_years != row.years) + int(std::fabs(probe.m_annualRate - row.rate) > 1e-12)
                              + int(probe.m_principal != row.principal);
            EXPECT_EQ(changed, 1);
        }
    }
}

// A multiple-choice question's wrong answers are answers of walked
// problems: of the asked form, all different from the answer.
TEST(CompoundInterestTest, WrongChoicesAreOtherAnswersOfTheSameForm)
{
    const QRegularExpression forms[] = {
        QRegularExpression(QStringLiteral("^\\$[\\d,]+\\.\\d\\d$")), QRegularExpression(QStringLiteral("^\\d+ years$")),
        QRegularExpression(QStringLiteral("^\\d+\\.\\d\\d%$")), QRegularExpression(QStringLiteral("^\\$[\\d,]+$"))};
    for (int kind = 0; kind < Set::kKindCount; ++kind) {
        Set set;
        set.m_questionKind = kind;
        set.m_nonIntegerRates = 1;
        set.setAnswerFormat(MQuestion::kMultipleChoice);
        threadSrand(20261219 + uint32_t(kind));
        for (int n = 0; n < 10; ++n) {
            std::unique_ptr<MExpQuestion> question = set.generateQuestion();
            ASSERT_NE(question, nullptr);
            ASSERT_EQ(question->numChoicesAvailable(), 5);
            std::set<QString> seen;
            for (int i = 0; i < 5; ++i) {
                const QString text = question->choice(i)->typedText().toQString();
                EXPECT_TRUE(forms[kind].match(text).hasMatch()) << text.toStdString();
                EXPECT_TRUE(seen.insert(text).second) << text.toStdString();
            }
        }
    }
}

TEST(CompoundInterestTest, RecordsOutOfRangeAreRefusedAndChangeNothing)
{
    struct Row
    {
        int multipleChoice;
        int mode;
        int kind;
        int hundredths;
    };
    const Row rows[] = {{2, 1, 0, 0}, {0, 2, 0, 0}, {0, -1, 0, 0}, {0, 1, 4, 0}, {0, 1, -1, 0}, {0, 1, 0, 2}};
    for (const Row& row : rows) {
        Set saved;
        QByteArray bytes = serializedBytes(saved);
        // The type's own ints close the record.
        const QByteArray own = storeToBytes([&](CArchive& ar) {
            for (int value : {1, row.multipleChoice, row.mode, row.kind, row.hundredths})
                ar.writeInt(value);
        });
        bytes.replace(bytes.size() - own.size(), own.size(), own);
        Set target;
        target.m_questionKind = Set::InterestRate;
        target.m_compoundingMode = Set::KTimesPerYear;
        target.pushOptions();
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(target.serialize(ar), MArchiveValueOutOfRange) << row.mode << " " << row.kind;
        EXPECT_EQ(target.m_questionKind, Set::InterestRate);
        EXPECT_EQ(target.m_compoundingMode, Set::KTimesPerYear);
        EXPECT_EQ(target.m_nonIntegerRates, 0);
    }
}

// A kind set on the live options outside the table builds nothing and is
// not taken; the bounded base reports the failure.
TEST(CompoundInterestTest, LiveValuesOutOfRangeBuildNothing)
{
    Set set;
    set.options();
    for (int kind : {-1, 4}) {
        set.m_questionKind = Set::FinalBalance;
        set.pushOptions();
        if (set.options())
            set.options()->m_questionKind = kind;
        else
            continue;
        EXPECT_FALSE(set.pullOptions());
        EXPECT_EQ(set.m_questionKind, Set::FinalBalance);
        EXPECT_EQ(set.generateQuestion(), nullptr);
    }
}

} // namespace compoundinteresttest
