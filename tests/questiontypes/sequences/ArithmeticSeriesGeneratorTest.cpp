/*
 * Checks the arithmetic series generator by drawing many seeded questions and recomputing their
 * mathematics independently. A set is configured from six option values, generateQuestion() draws
 * a progression, and the progression, indexes and number of terms are then read from the set and
 * compared with the prompt, the answer and the wrong choices. Those readings belong to the latest
 * question, so they are taken before the next draw. Saving and loading, the uniqueness of a number
 * of terms, the texts and the spacing after a question are covered as well.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "questiontypes/sequences/MArithmeticSeriesZPCGenerator.h"
#include "questiontypes/sequences/MArithmeticSeriesZPCOptions.h"
#include "questiontypes/sequences/SequenceGenerators.h"
#include "support/ArchiveTestSupport.h"
#include "SequenceTestSupport.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

// A namespace of its own: the suite's sources compile as one batch.
namespace seriesgeneratortest {

using namespace sequencetest;
using Generator = MArithmeticSeriesZPCGenerator;
using Options = MArithmeticSeriesZPCOptions;
using Values = std::array<int, Generator::kOptionCount>;

// Option values in saved order: multiple choice, kind, value form, length
// form, integers only, sigma starts at 1.
std::unique_ptr<Generator> setWith(const Values& options)
{
    // A refused value is reported by the expectation, yet the set is still returned, so the
    // calling test goes on and may report more.
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

// Every kind and form, with and without integers only.
std::vector<Values> everyForm(int multipleChoice)
{
    // Two integer settings times five value forms and four length forms give 18 sets. The last
    // option alternates over the value forms, so forms 1 and 3 start sigma at 1 while 0, 2 and 4
    // do not; the length forms all use 1.
    std::vector<Values> all;
    for (int integers : {1, 0}) {
        for (int form = 0; form < Options::kValueFormCount; ++form)
            all.push_back({multipleChoice, 0, form, 0, integers, form % 2});
        for (int form = 0; form < Options::kLengthFormCount; ++form)
            all.push_back({multipleChoice, 1, 0, form, integers, 1});
    }
    return all;
}

QString typed(const MMathList& list)
{
    return list.typedText().toQString();
}

QString answerText(const MExpQuestion& question)
{
    // The answer is looked up by index because its place among the choices is not fixed for the
    // caller.
    return typed(*question.choice(question.correctIndex()));
}

// The value of the series a + (a + d) + ... of m terms.
double seriesValue(double a, double d, int m)
{
    // The product m * (m - 1) is taken in int and is even, so dividing by 2.0 is exact; for the
    // largest m used here, 2000, it is 3998000 and fits. With a = 10, d = -2 and m = 4 the result
    // is 40 + 6 * -2 = 28.
    return m * a + m * (m - 1) / 2.0 * d;
}

QByteArray recordWith(const Values& options)
{
    // The settings are the tail of a saved record, so cutting off as many bytes as the fingerprint
    // has leaves the common part. A new tail is then written with the same leading 1 and the given
    // options. Writing them directly avoids setOptionValues(), so that values out of range can
    // reach the loader.
    Generator source;
    const QByteArray own = source.settingsFingerprint();
    const QByteArray record = serializedBytes(source);
    return record.left(record.size() - own.size()) + storeToBytes([&](CArchive& ar) {
               ar.writeInt(1);
               for (int value : options)
                   ar.writeInt(value);
           });
}


TEST(ArithmeticSeriesGeneratorTest, ANewSetSavesItsDefaultsAndLoadingRefusesValuesOutOfRange)
{
    Generator fresh;
    QByteArray own = fresh.settingsFingerprint();
    CArchive reader(&own, CArchive::Load);
    std::vector<int> saved;
    // One leading integer comes before the six options, which makes seven reads in saved order.
    for (int i = 0; i < 1 + Generator::kOptionCount; ++i)
        saved.push_back(reader.readInt());
    EXPECT_EQ(saved, (std::vector<int>{1, 0, 0, 0, 0, 1, 1}));

    // Form 4 is the last value form and 3 the last length form, so this record also tests the
    // upper limits that are still accepted.
    const Values valid = {1, 1, 4, 3, 0, 0};
    {
        Generator loaded;
        QByteArray bytes = recordWith(valid);
        CArchive ar(&bytes, CArchive::Load);
        loaded.serialize(ar);
        EXPECT_EQ(loaded.optionValues(), valid);
        EXPECT_EQ(loaded.options()->m_nLengthGiven, 3);
    }
    // Each of these would index past a form table or flip a flag that is
    // not one.
    const std::vector<Values> refused = {
        {2, 0, 0, 0, 1, 1}, {0, 2, 0, 0, 1, 1}, {0, -1, 0, 0, 1, 1}, {0, 0, 5, 0, 1, 1},
        {0, 0, -1, 0, 1, 1}, {0, 1, 0, 4, 1, 1}, {0, 0, 0, 0, 2, 1}, {0, 0, 0, 0, 1, -3},
    };
    for (const Values& options : refused) {
        Generator loaded;
        // A refused load must leave the options as they were. The values are compared after the
        // exception to show that nothing was taken over halfway.
        const Values before = loaded.optionValues();
        QByteArray bytes = recordWith(options);
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(loaded.serialize(ar), MArchiveValueOutOfRange);
        EXPECT_EQ(loaded.optionValues(), before);
    }
}

TEST(ArithmeticSeriesGeneratorTest, TheOtherWholeNumberOfTermsWithTheSameValue)
{
    // The sum of m terms is quadratic in m with no constant term, so two counts with equal sums
    // add up to 1 - 2a/d. For a = 10, d = -2 and n = 4 the other is 1 + 10 - 4 = 7. An expected 0
    // means that there is no other count: the partner is zero, negative or n itself. For a = 3, d
    // = 2 and n = 6 it would be 1 - 3 - 6 = -8.
    struct Case
    {
        const char* a;
        const char* d;
        int n;
        int other;
    };
    const Case cases[] = {
        {"10", "-2", 4, 7},     // 10 + 8 + 6 + 4 = 28 = 10 + 8 + 6 + 4 + 2 + 0 - 2
        {"10", "-2", 7, 4},
        {"3", "2", 6, 0},       // an increasing positive series takes each value once
        {"-5", "2", 3, 0},      // the double root: -5 - 3 - 1 only
        {"5", "-2", 6, 0},      // the other root is 0
        {"-7", "2", 5, 3},      // -7 - 5 - 3 = -15 = -7 - 5 - 3 - 1 + 1
        {"4.5", "-1", 4, 6},    // 4.5 + 3.5 + 2.5 + 1.5, then 0.5 - 0.5
        {"1/2", "-1/6", 2, 5},  // 1/2 + 1/3, then 1/6 + 0 - 1/6
        {"1/2", "-1/3", 2, 0},  // 1/2 + 1/6: the double root
        {"0.9", "1.4", 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.d << ", " << c.n);
        const MExpression a(c.a);
        const MExpression d(c.d);
        EXPECT_EQ(Generator::otherTermCount(a, d, c.n), c.other);
        // The expected pair is itself confirmed with seriesValue(), so a wrong entry in the table
        // would show up too.
        if (c.other) {
            const double av = definedValue(a);
            const double dv = definedValue(d);
            EXPECT_TRUE(near(seriesValue(av, dv, c.n), seriesValue(av, dv, c.other)));
        }
    }
}

TEST(ArithmeticSeriesGeneratorTest, APromptThatDoesNotFixTheNumberOfTermsIsRefused)
{
    struct Case
    {
        const char* a;
        const char* l;
        const char* d;
        int n;
        // True when the prompt gives the first and last terms, false when it gives the first term
        // and the difference. The same series can be fixed by one and left open by the other.
        bool endTerms;
        bool fixed;
    };
    // With end terms the sum is n(a + l)/2, which depends on n unless a + l is 0. With a and d the
    // sum is quadratic in n, and the question is open when a second positive count gives the same
    // value. So 10 to 4 by -2 is fixed by its end terms, 4 * 14 / 2 = 28, but not by its
    // difference.
    const Case cases[] = {
        {"-6", "6", "2", 7, true, false},        // -6 - 4 - ... + 6 = 0 for any n
        {"2.5", "-2.5", "-0.5", 11, true, false},
        {"-6", "6", "2", 7, false, true},        // from a and d: roots 0 and 7
        {"-5", "5", "1", 11, true, false},
        {"10", "4", "-2", 4, false, false},      // 7 terms give 28 as well
        {"10", "4", "-2", 4, true, true},        // a and l fix n
        {"3", "13", "2", 6, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " .. " << c.l << " by " << c.d << ", " << c.n);
        EXPECT_EQ(Generator::termCountIsFixed(MExpression(c.a), MExpression(c.l), MExpression(c.d), c.n, c.endTerms),
                  c.fixed);
    }
}

TEST(ArithmeticSeriesGeneratorTest, ANumberOfTermsQuestionHasOneRightAnswer)
{
    for (int form = 0; form < Options::kLengthFormCount; ++form) {
        for (int integers : {1, 0}) {
            // Kind 1 asks for the number of terms, as free response; only the length form and the
            // integer setting vary.
            std::unique_ptr<Generator> set = setWith({0, 1, 0, form, integers, 1});
            forSeeds(150, [&](int seed) {
                std::unique_ptr<MExpQuestion> question = set->generateQuestion();
                // The assertion returns from the lambda only, so it protects the dereferences
                // below without leaving the test function itself.
                ASSERT_NE(question, nullptr);
                SCOPED_TRACE(testing::Message() << "form " << form << " integers " << integers << " seed " << seed
                                                << ": " << typed(question->prompt()).toStdString());
                // Read after generateQuestion(), because the progression, the indexes and the term
                // count describe the question just drawn.
                const MArithmeticProgression& p = set->progression();
                const double a = definedValue(p.nthTerm(set->firstIndex()));
                const double l = definedValue(p.nthTerm(set->lastIndex()));
                const double d = definedValue(p.m_difference);
                const int n = set->termCount();
                EXPECT_EQ(answerText(*question), QStringLiteral("[%1]").arg(n));
                const double value = seriesValue(a, d, n);
                // This form does not show d, so trying other counts with d held fixed would be the
                // wrong check. Only the sum of the two end terms matters.
                if (form == Options::LengthGivenEndTerms) {
                    // n(a + l)/2 fixes n unless a + l is 0.
                    EXPECT_GT(std::fabs(a + l), 1e-9);
                } else {
                    // A plain search that does not rely on otherTermCount(). It starts at 1
                    // because an empty series is no answer: -6, -4, ... also has the sum 0 for
                    // zero terms, and its seven terms still count as unique.
                    for (int m = 1; m <= 2000; ++m) {
                        if (m != n && near(seriesValue(a, d, m), value))
                            ADD_FAILURE() << m << " terms also give " << value;
                    }
                }
            });
        }
    }
}

TEST(ArithmeticSeriesGeneratorTest, TheIndexesLengthAndLetterFollowTheForm)
{
    struct Case
    {
        Values options;
        // Inclusive bounds for the progression index of the first term in the series. A form that
        // must start at 1 has 1 for both.
        int lowestFirst, highestFirst;
        std::set<int> lengths;
        const char* letters;
    };
    // The union of 5 to 15 and the multiples of 5 from 10 to 50. The values 10 and 15 lie in both,
    // so the set holds 11 + 9 - 2 = 18 lengths.
    std::set<int> mixed;
    for (int n = 5; n <= 15; ++n)
        mixed.insert(n);
    for (int n = 10; n <= 50; n += 5)
        mixed.insert(n);
    auto range = [](int lo, int hi) {
        std::set<int> s;
        for (int n = lo; n <= hi; ++n)
            s.insert(n);
        return s;
    };
    // The last option matters for sigma notation: the value form starts at 1 when it is set and at
    // 2 to 5 when it is not, while the length form starts at 1 even with it cleared. That form
    // also excludes n as index letter, since n is the unknown upper limit there.
    const Case cases[] = {
        {{0, 0, Options::ValueGivenSequence, 0, 1, 1}, 2, 5, range(4, 7), "iknm"},
        {{0, 0, Options::ValueGivenSigma, 0, 1, 1}, 1, 1, mixed, "iknm"},
        {{0, 0, Options::ValueGivenSigma, 0, 1, 0}, 2, 5, mixed, "iknm"},
        {{0, 0, Options::ValueGivenEndTerms, 0, 1, 1}, 2, 5, mixed, "iknm"},
        {{0, 0, Options::ValueGivenBeginning, 0, 1, 1}, 2, 5, range(7, 20), "iknm"},
        {{0, 1, 0, Options::LengthGivenSigma, 1, 0}, 1, 1, mixed, "ikm"},
        {{0, 1, 0, Options::LengthGivenFirstTermAndDifference, 1, 1}, 2, 5, mixed, "iknm"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Generator> set = setWith(c.options);
        // Collects the lengths seen over 300 seeds, of which at least 70 per cent of the allowed
        // ones must occur: 13 of the 18 mixed lengths, 10 of the 14 from 7 to 20, and 3 of the 4
        // from 4 to 7.
        std::set<int> lengths;
        forSeeds(300, [&](int seed) {
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            SCOPED_TRACE(testing::Message() << "kind " << c.options[1] << " seed " << seed);
            EXPECT_GE(set->firstIndex(), c.lowestFirst);
            EXPECT_LE(set->firstIndex(), c.highestFirst);
            // Both indexes are inclusive: a series of 4 terms that starts at index 2 ends at index
            // 5.
            EXPECT_EQ(set->lastIndex(), set->firstIndex() + set->termCount() - 1);
            EXPECT_TRUE(c.lengths.count(set->termCount())) << set->termCount();
            EXPECT_NE(std::string(c.letters).find(set->indexLetter()), std::string::npos);
            const MQuestion::Signature& signature = question->signature();
            EXPECT_EQ(signature[0], Generator::kTypeCode);
            // What the question shows: its prompt and answer, the kind and
            // the form.
            EXPECT_EQ(signature[1], sequencegenerators::shownSignature(question->prompt()));
            EXPECT_EQ(signature[2], sequencegenerators::shownSignature(*question->choice(question->correctIndex())));
            EXPECT_EQ(signature[3], c.options[1]);
            // Each kind has its own form option, and the signature carries the one in use:
            // position 3 for a length question, position 2 for a value question.
            EXPECT_EQ(signature[4], c.options[1] ? c.options[3] : c.options[2]);
            lengths.insert(set->termCount());
        });
        // Most of the allowed lengths turn up.
        EXPECT_GE(lengths.size() * 10, c.lengths.size() * 7);
    }
}

TEST(ArithmeticSeriesGeneratorTest, PromptsShowTheirFormAndTheValueIsTheSumOfTheTerms)
{
    struct Case
    {
        Values options;
        const char* pattern;
    };
    // Stands in for the letter N in the patterns below and admits a sign, decimals, fractions and
    // mixed numbers. Patterns must therefore not use a capital N for anything else.
    const QString number = QStringLiteral("-?[0-9./ ]+");
    // Captures what follows the last equals sign up to the closing bracket, since the capture
    // itself may not contain one. From a prompt ending in [S_n = 28] it takes 28.
    const QRegularExpression valueGiven(QStringLiteral("= ([^=\\]]+)\\]$"));
    // A sequence prompt repeats its separator 3 to 6 times, which makes the 4 to 7 terms allowed
    // for that form. The shown label is a_1 even where the series starts at a later index of the
    // progression, so the label must not be read as firstIndex().
    const Case cases[] = {
        {{0, 0, Options::ValueGivenSequence, 0, 1, 1}, "^\\[N\\](,  \\[N\\]){3,6}$"},
        {{0, 0, Options::ValueGivenSigma, 0, 1, 1}, "^\\[\\[sum from \\[[ikmn] = 1\\] to \\[ [0-9]+ \\] of .*\\]\\]$"},
        {{0, 0, Options::ValueGivenEndTerms, 0, 1, 1}, "^\\[a_1 = N\\],  \\[a_n = N\\],  \\[n = [0-9]+\\]$"},
        {{0, 0, Options::ValueGivenFirstTermAndDifference, 0, 1, 1}, "^\\[a_1 = N\\],  \\[d = N\\],  \\[n = [0-9]+\\]$"},
        {{0, 0, Options::ValueGivenBeginning, 0, 1, 1}, "^\\[[^\\[\\]]*\\] \\+ \\.\\.\\.,  \\[n = [0-9]+\\]$"},
        {{0, 1, 0, Options::LengthGivenEndTerms, 1, 1}, "^\\[a_1 = N\\],  \\[a_n = N\\],  \\[S_n = N\\]$"},
        {{0, 1, 0, Options::LengthGivenFirstTermAndDifference, 1, 1}, "^\\[a_1 = N\\],  \\[d = N\\],  \\[S_n = N\\]$"},
        {{0, 1, 0, Options::LengthGivenBeginning, 1, 1}, "^\\[[^\\[\\]]*\\] \\+ \\.\\.\\.,  \\[S_n = N\\]$"},
        {{0, 1, 0, Options::LengthGivenSigma, 1, 1}, "^\\[\\[sum from \\[[ikm] = 1\\] to \\[ n \\] of .*\\] = N\\]$"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Generator> set = setWith(c.options);
        // The number pattern is put in before the expression is compiled, so each N becomes the
        // whole character class.
        const QRegularExpression shape(QString::fromLatin1(c.pattern).replace(QLatin1Char('N'), number));
        forSeeds(40, [&](int seed) {
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            const QString prompt = typed(question->prompt());
            SCOPED_TRACE(testing::Message() << "seed " << seed << ": " << prompt.toStdString());
            EXPECT_TRUE(shape.match(prompt).hasMatch()) << c.pattern;
            const MArithmeticProgression& p = set->progression();
            if (prompt.contains(QStringLiteral(" + ...,"))) {
                // The beginning: the first four terms, each its own summand.
                const MExpression* beginning = question->prompt().itemAt(0)->expressionPayload();
                ASSERT_NE(beginning, nullptr);
                ASSERT_EQ(beginning->kind(), int(ExpressionSum));
                // Exactly four children means that the summands are neither merged nor nested, so
                // child i can be compared with the term at firstIndex() + i.
                ASSERT_EQ(beginning->childCount(), 4);
                for (int i = 0; i < 4; ++i)
                    EXPECT_TRUE(near(definedValue(*beginning->child(i)), definedValue(p.nthTerm(set->firstIndex() + i))));
            }
            // Adds the terms one by one instead of using the closed formula, which keeps the check
            // independent of how the generator finds the value.
            double total = 0;
            for (int k = set->firstIndex(); k <= set->lastIndex(); ++k)
                total += definedValue(p.nthTerm(k));
            // The same total is checked in two places. A value question has it as the right
            // choice, while a length question has it in the prompt and asks for n.
            if (c.options[1] == 0) {
                const MExpression* value = question->choice(question->correctIndex())->itemAt(0)->expressionPayload();
                ASSERT_NE(value, nullptr);
                EXPECT_TRUE(near(definedValue(*value), total));
            } else {
                // The value given last in the prompt.
                const QRegularExpressionMatch given = valueGiven.match(prompt);
                ASSERT_TRUE(given.hasMatch());
                EXPECT_TRUE(near(definedValue(MExpression(given.captured(1).toUtf8().constData())), total));
            }
        });
    }
}

TEST(ArithmeticSeriesGeneratorTest, WrongValuesDoubleTheAnswerOrChainFromIt)
{
    std::unique_ptr<Generator> set = setWith({1, 0, Options::ValueGivenFirstTermAndDifference, 0, 1, 1});
    int doubled = 0;
    const int questions = 400;
    forSeeds(questions, [&](int seed) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        SCOPED_TRACE(seed);
        // The count must be exact before the loop runs, because the loop takes kChoiceCount
        // choices by index.
        ASSERT_EQ(question->numChoicesAvailable(), Generator::kChoiceCount);
        EXPECT_FALSE(question->hasDuplicateChoices(false));
        const double answer = definedValue(*question->choice(question->correctIndex())->itemAt(0)->expressionPayload());
        bool hasDouble = false;
        for (int i = 0; i < Generator::kChoiceCount; ++i) {
            const double value = definedValue(*question->choice(i)->itemAt(0)->expressionPayload());
            if (i != question->correctIndex()) {
                EXPECT_FALSE(near(value, answer));
            }
            // An answer of 0 is left out because its double is 0 again, and the right choice would
            // then count as its own double.
            hasDouble = hasDouble || (answer != 0 && near(value, 2 * answer));
        }
        doubled += hasDouble;
    });
    // 75 per cent offer the double outright; the chain adds a few more.
    EXPECT_GT(doubled, questions * 70 / 100);
    EXPECT_LT(doubled, questions * 95 / 100);
}

TEST(ArithmeticSeriesGeneratorTest, WrongLengthsAreNearbyWholeNumbers)
{
    std::unique_ptr<Generator> set = setWith({1, 1, 0, Options::LengthGivenEndTerms, 1, 1});
    forSeeds(200, [&](int seed) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        const int n = set->termCount();
        SCOPED_TRACE(testing::Message() << "seed " << seed << " n " << n);
        EXPECT_FALSE(question->hasDuplicateChoices(false));
        for (int i = 0; i < question->numChoicesAvailable(); ++i) {
            if (i == question->correctIndex())
                continue;
            const double wrong = definedValue(*question->choice(i)->itemAt(0)->expressionPayload());
            EXPECT_EQ(wrong, std::round(wrong));
            EXPECT_NE(wrong, n);
            // A wrong length is never shorter than 4 terms, even when the right one is 5.
            EXPECT_GE(wrong, 4);
            // The allowed distance is 4 up to n = 8, where 0.25 * 8 + 2 reaches 4, and then grows
            // with n. For n = 20 it is 7, and for n = 50 it is 14.5, so at most 14 for a whole
            // number.
            EXPECT_LE(std::fabs(wrong - n), std::max(4.0, 0.25 * n + 2));
        }
    });
}

TEST(ArithmeticSeriesGeneratorTest, DecimalSeriesShowTheirValuesWithoutBinaryNoise)
{
    // Matches two or more digits after a decimal point. Values such as 0.9 or 12.5 pass, while
    // 12.300000001 is caught. The dots of an ellipsis do not match, as a digit is needed on both
    // sides.
    const QRegularExpression noise(QStringLiteral("[0-9]\\.[0-9]{2,}"));
    int decimals = 0;
    for (const Values& options : everyForm(1)) {
        if (options[4])
            continue;
        std::unique_ptr<Generator> set = setWith(options);
        forSeeds(120, [&](int seed) {
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            QString all = typed(question->prompt());
            // The wrong choices are scanned too, since they are computed values like the answer.
            // The bar keeps the digits of neighbouring choices from running together into a false
            // match.
            for (int i = 0; i < question->numChoicesAvailable(); ++i)
                all += QLatin1Char('|') + typed(*question->choice(i));
            decimals += all.contains(QLatin1Char('.'));
            EXPECT_FALSE(noise.match(all).hasMatch()) << "seed " << seed << ": " << all.toStdString();
        });
    }
    EXPECT_GT(decimals, 50);
}

TEST(ArithmeticSeriesGeneratorTest, TextsNameTheKindAndFitTheDescription)
{
    for (const Values& options : everyForm(0)) {
        std::unique_ptr<Generator> set = setWith(options);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        const QString description = set->description().toQString();
        const QString directions = set->effectiveDirections().toQString();
        const QString leadIn = question->numberSuffix().toQString();
        SCOPED_TRACE(description.toStdString());
        // The limit counts UTF-8 bytes, which can be more than the number of characters.
        EXPECT_LE(description.toUtf8().size(), Generator::kMaxDescriptionBytes);
        if (options[1]) {
            // Only the beginning is compared here, because the rest names the form and may be
            // shortened to stay within the limit.
            EXPECT_TRUE(description.startsWith(QStringLiteral("Find Length of Arithmetic Series")));
            EXPECT_EQ(directions, QStringLiteral("Determine the number of terms [n] in each arithmetic series."));
            EXPECT_EQ(leadIn, QStringLiteral("Determine the number of terms in the arithmetic series: "));
        } else {
            EXPECT_TRUE(description.startsWith(QStringLiteral("Evaluating Arithmetic Series")));
            // The directions depend on the form for value questions alone: a given sequence is not
            // yet a series, so they speak of the related series. The lead-in is the same for all
            // value forms.
            EXPECT_EQ(directions, options[2] == Options::ValueGivenSequence
                                      ? QStringLiteral("Evaluate the related series of each sequence.")
                                      : QStringLiteral("Evaluate each arithmetic series described."));
            EXPECT_EQ(leadIn, QStringLiteral("Evaluate the series: "));
        }
    }
    // The forms whose full text fits keep it.
    std::unique_ptr<Generator> sigma = setWith({0, 1, 0, Options::LengthGivenSigma, 1, 1});
    ASSERT_NE(sigma->generateQuestion(), nullptr);
    EXPECT_EQ(sigma->description(), CString("Find Length of Arithmetic Series Given Sigma Notation"));
    std::unique_ptr<Generator> related = setWith({0, 0, Options::ValueGivenSequence, 0, 1, 1});
    ASSERT_NE(related->generateQuestion(), nullptr);
    EXPECT_EQ(related->description(), CString("Evaluating Arithmetic Series Given the Related Sequence"));
}

TEST(ArithmeticSeriesGeneratorTest, MultipleChoiceSetsTheSpacingWhichStaysForFreeResponse)
{
    Generator set;
    const int before = set.spaceTrailing();
    // The test needs two different spacings; if the default were equal to the multiple choice
    // value, the checks below could not tell whether it had been applied.
    ASSERT_NE(before, Generator::kMultipleChoiceSpacing);
    ASSERT_TRUE(set.setAnswerFormat(MQuestion::kFreeResponse));
    std::unique_ptr<MExpQuestion> free = set.generateQuestion();
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(set.spaceTrailing(), before);
    EXPECT_EQ(free->spaceAfter(), before);

    ASSERT_TRUE(set.setAnswerFormat(MQuestion::kMultipleChoice));
    EXPECT_EQ(set.optionValues()[0], 1);
    std::unique_ptr<MExpQuestion> chosen = set.generateQuestion();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(set.spaceTrailing(), Generator::kMultipleChoiceSpacing);
    EXPECT_EQ(chosen->spaceAfter(), Generator::kMultipleChoiceSpacing);

    // Going back to free response changes the format but does not bring back the earlier spacing.
    // The new question therefore gets the multiple choice value, not the one saved in before.
    ASSERT_TRUE(set.setAnswerFormat(MQuestion::kFreeResponse));
    std::unique_ptr<MExpQuestion> again = set.generateQuestion();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->answerFormat(), MQuestion::kFreeResponse);
    EXPECT_EQ(again->spaceAfter(), Generator::kMultipleChoiceSpacing);
    // An unknown format is refused with false, and the option keeps the 0 of free response set
    // above.
    EXPECT_FALSE(set.setAnswerFormat(3));
    EXPECT_EQ(set.optionValues()[0], 0);
}

TEST(ArithmeticSeriesGeneratorTest, EveryFormBuildsItsQuestionsWithinTheBounds)
{
    for (int multipleChoice : {0, 1}) {
        for (const Values& options : everyForm(multipleChoice)) {
            std::unique_ptr<Generator> set = setWith(options);
            // Sums the attempts of 60 questions. The limit is 60 * 11 / 10 = 66 in integer
            // arithmetic, so with at least one attempt each, no more than 6 extra draws are
            // allowed per set.
            int builds = 0;
            forSeeds(60, [&](int seed) {
                EXPECT_NE(set->generateQuestion(), nullptr)
                    << "kind " << options[1] << " forms " << options[2] << "/" << options[3] << " seed " << seed;
                EXPECT_GE(set->lastBuildAttempts(), 1);
                builds += set->lastBuildAttempts();
            });
            // Refused draws are the exception in every form.
            EXPECT_LE(builds, 60 * 11 / 10) << "kind " << options[1] << " forms " << options[2] << "/" << options[3];
        }
    }
}

} // namespace seriesgeneratortest
