/*
 * Checks matrix equation questions by solving nothing: the generator's solution is put into the
 * displayed equation and both sides are compared. A small evaluator walks the expression tree on
 * whole-number matrices, and other helpers find the matrix that multiplies the unknown, take its
 * determinant and read answer choices. The main test applies them to many seeded draws for several
 * option sets and also counts how often each kind of equation appears. Further tests cover stored
 * records, the forms of simple equations, the placing of minus signs and answer formats.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "model/MQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/matrices/MMatrixEquationsZPCGenerator.h"
#include "questiontypes/matrices/MMatrixEquationsZPCOptions.h"
#include "questiontypes/matrices/MatrixProblems.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace matrixequationsgeneratortest {

using Generator = MMatrixEquationsZPCGenerator;
using Values = std::array<int, Generator::kOptionCount>;
using matrixproblems::IntegerMatrix;

// Replaces the settings at the end of a default generator's record by the given schema and fields.
// Only the length of the fingerprint is used, to find where the settings begin, so they have to be
// the last thing serialized.
QByteArray matrixEquationsRecord(const std::vector<int>& fields, int schema)
{
    Generator source;
    const QByteArray own = source.settingsFingerprint();
    const QByteArray record = serializedBytes(source);
    return record.left(record.size() - own.size()) + storeToBytes([&](CArchive& ar) {
               ar.writeInt(schema);
               for (int value : fields)
                   ar.writeInt(value);
           });
}

// A side of an equation worked out here on whole numbers, the unknown put
// in as `x`: a number or a matrix; none when the side is not made of
// matrices, whole numbers, the one letter, sums and products.
struct MatrixEquationsValue
{
    // Tells which of the two members below counts: the matrix when true, the number when false.
    bool isMatrix = false;
    int64_t number = 0;
    IntegerMatrix matrix;
};

// Works from the leaves up, and a part that cannot be evaluated makes the whole result empty. The
// caller then fails on the missing value instead of comparing a partly computed matrix.
std::optional<MatrixEquationsValue> matrixEquationsEvaluate(const MExpression& e, char letter, const IntegerMatrix& x)
{
    MatrixEquationsValue out;
    switch (e.kind()) {
    case ExpressionMatrix: {
        const std::optional<IntegerMatrix> m = matrixproblems::integerEntries(*e.matrix());
        if (!m)
            return std::nullopt;
        out.isMatrix = true;
        out.matrix = *m;
        return out;
    }
    case ExpressionTerm: {
        // A term without variables is a plain number and must be whole.
        if (e.variableCount(0, 0) == 0) {
            int n = 0;
            if (!e.toInt(n))
                return std::nullopt;
            out.number = n;
            return out;
        }
        // Evaluating the term with the letter set to 1 yields its coefficient. A term in another
        // letter ends here.
        double coefficient = 0.0;
        if (e.soleVariable() != letter || !e.evaluate(&coefficient, letter, 1.0))
            return std::nullopt;
        // For -3X the values at 1 and 2 are -3 and -6, which passes; for a square they would be 1
        // and 4, and 4 is not twice 1.
        double atTwo = 0.0;
        // The letter to the first power: the value doubles with it.
        if (!e.evaluate(&atTwo, letter, 2.0) || atTwo != 2.0 * coefficient)
            return std::nullopt;
        // The term becomes a copy of x with each entry multiplied by the coefficient, so the
        // caller's matrix stays unchanged for the other parts of the tree.
        out.isMatrix = true;
        out.matrix = x;
        for (int64_t& v : out.matrix.entries)
            v *= int64_t(coefficient);
        return out;
    }
    case ExpressionSum: {
        for (int i = 0; i < e.childCount(); ++i) {
            const std::optional<MatrixEquationsValue> part = matrixEquationsEvaluate(*e.child(i), letter, x);
            // A number cannot be added to a matrix, so a sum accepts matrix parts only.
            if (!part || !part->isMatrix)
                return std::nullopt;
            // The first part starts the sum because the size is not known before it; the later
            // ones must match that size.
            if (i == 0) {
                out = *part;
                continue;
            }
            if (part->matrix.rows != out.matrix.rows || part->matrix.columns != out.matrix.columns)
                return std::nullopt;
            for (size_t k = 0; k < out.matrix.entries.size(); ++k)
                out.matrix.entries[k] += part->matrix.entries[k];
        }
        return out;
    }
    case ExpressionProduct: {
        // Factors are taken from left to right, which matters because matrix products do not
        // commute. Numbers before the first matrix are collected here, starting from 1, and a
        // product of numbers alone stays a number.
        out.number = 1;
        for (int i = 0; i < e.childCount(); ++i) {
            const std::optional<MatrixEquationsValue> part = matrixEquationsEvaluate(*e.child(i), letter, x);
            if (!part)
                return std::nullopt;
            if (!part->isMatrix) {
                // Once there is a matrix, a later number is multiplied straight into its entries;
                // until then it joins the collected number.
                if (out.isMatrix) {
                    for (int64_t& v : out.matrix.entries)
                        v *= part->number;
                } else {
                    out.number *= part->number;
                }
                continue;
            }
            // The first matrix takes up the collected number. In -1·A·X with A rows (1, 2), (0, 1)
            // and X the column (3, 4), this step gives rows (-1, -2), (0, -1), and the next factor
            // turns them into the column (-11, -4).
            if (!out.isMatrix) {
                out.isMatrix = true;
                out.matrix = part->matrix;
                for (int64_t& v : out.matrix.entries)
                    v *= out.number;
                continue;
            }
            const IntegerMatrix& a = out.matrix;
            const IntegerMatrix& b = part->matrix;
            // The inner sizes must agree, or the product does not exist.
            if (a.columns != b.rows)
                return std::nullopt;
            // The result is built in a matrix of its own because a refers to out.matrix; writing
            // there directly would overwrite entries that later sums still read.
            IntegerMatrix p;
            p.rows = a.rows;
            p.columns = b.columns;
            // The entries start at zero since the loop below adds to them.
            p.entries.assign(size_t(p.rows * p.columns), 0);
            for (int r = 0; r < p.rows; ++r) {
                for (int c = 0; c < p.columns; ++c) {
                    for (int k = 0; k < a.columns; ++k)
                        p.at(r, c) += a.at(r, k) * b.at(k, c);
                }
            }
            out.matrix = p;
        }
        return out;
    }
    default:
        return std::nullopt;
    }
}

// The matrix that multiplies the letter in a product A·X (or -1·A·X); none
// without one.
std::optional<IntegerMatrix> matrixEquationsCoefficient(const MExpression& e, char letter)
{
    // Looks at neighbouring factors, so a leading -1 does not matter. The loop stops one short of
    // the end because each step also reads the next child.
    if (e.kind() == ExpressionProduct) {
        for (int i = 0; i + 1 < e.childCount(); ++i) {
            if (e.child(i)->kind() == ExpressionMatrix && e.child(i + 1)->kind() == ExpressionTerm
                && e.child(i + 1)->soleVariable() == letter)
                return matrixproblems::integerEntries(*e.child(i)->matrix());
        }
    }
    // No match at this level, so the search goes down into the children and the first hit wins. In
    // A·X + C it finds A inside the first part; C is not followed by the letter and is passed
    // over.
    for (int i = 0; i < e.childCount(); ++i) {
        if (std::optional<IntegerMatrix> found = matrixEquationsCoefficient(*e.child(i), letter))
            return found;
    }
    return std::nullopt;
}

// Worked out here by cofactors.
int64_t matrixEquationsDet(const IntegerMatrix& a)
{
    // Expects a square matrix of two or three rows. Anything but two rows is read as 3×3, so
    // callers check the shape first.
    if (a.rows == 2)
        return a.at(0, 0) * a.at(1, 1) - a.at(0, 1) * a.at(1, 0);
    return a.at(0, 0) * (a.at(1, 1) * a.at(2, 2) - a.at(1, 2) * a.at(2, 1))
           - a.at(0, 1) * (a.at(1, 0) * a.at(2, 2) - a.at(1, 2) * a.at(2, 0))
           + a.at(0, 2) * (a.at(1, 0) * a.at(2, 1) - a.at(1, 1) * a.at(2, 0));
}

bool matrixEquationsHoldsLetter(const MExpression& e, char letter)
{
    // A term is a leaf for this search: its own variable decides. Other kinds hold the letter if
    // one of their children does, and a matrix or number without it yields false.
    if (e.kind() == ExpressionTerm)
        return e.soleVariable() == letter;
    for (int i = 0; i < e.childCount(); ++i) {
        if (matrixEquationsHoldsLetter(*e.child(i), letter))
            return true;
    }
    return false;
}

int64_t matrixEquationsLargest(const IntegerMatrix& m)
{
    // Starting at 0 gives 0 for a matrix without entries, and taking absolute values lets one
    // limit cover both signs.
    int64_t largest = 0;
    for (int64_t v : m.entries)
        largest = std::max<int64_t>(largest, std::llabs(v));
    return largest;
}

const CString* matrixEquationsText(const MMathList& list)
{
    // A null result tells the caller that the choice is not a single text, which is how text and
    // matrix choices are told apart below.
    return list.itemCount() == 1 ? list.itemAt(0)->textPayload() : nullptr;
}

std::optional<IntegerMatrix> matrixEquationsChoiceMatrix(const MMathList& list)
{
    // The order of the tests matters: one item, then an expression, then a matrix in it, each
    // confirmed before the next one is reached through it.
    if (list.itemCount() != 1 || !list.itemAt(0)->expressionPayload() || !list.itemAt(0)->expressionPayload()->matrix())
        return std::nullopt;
    return matrixproblems::integerEntries(*list.itemAt(0)->expressionPayload()->matrix());
}

TEST(MatrixEquationsGeneratorTest, RecordsLoadAndNewerOrOutOfRangeRecordsAreRefused)
{
    {
        Generator set;
        QByteArray bytes = matrixEquationsRecord({1, 4, 2, 1, 0}, 1);
        CArchive ar(&bytes, CArchive::Load);
        set.serialize(ar);
        EXPECT_EQ(set.optionValues(), (Values{1, 4, 2, 1, 0}));
    }
    {
        Generator set;
        // The fields would be acceptable under schema 1, so the refusal must come from the newer
        // number.
        QByteArray bytes = matrixEquationsRecord({0, 0, 1, 1, 0}, 2);
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(set.serialize(ar), MLoadingFutureVersionException);
    }
    // A size level picks a row of the bounds, the inverse level a chance:
    // a value outside would read past the table or ask nothing sensible.
    for (const std::vector<int>& fields : std::vector<std::vector<int>>{{2, 1, 1, 0, 1},
                                                                        {0, 5, 1, 0, 1},
                                                                        {0, -1, 1, 0, 1},
                                                                        {0, 99, 1, 0, 1},
                                                                        {0, 1, 3, 0, 1},
                                                                        {0, 1, -1, 0, 1},
                                                                        {0, 1, 1, 2, 1},
                                                                        {0, 1, 1, 0, 2},
                                                                        {-1, 1, 1, 0, 1}}) {
        // A fresh generator for each row keeps one refused record from affecting the next, and its
        // options must still have their initial values afterwards.
        Generator set;
        QByteArray bytes = matrixEquationsRecord(fields, 1);
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(set.serialize(ar), MArchiveValueOutOfRange);
        EXPECT_EQ(set.optionValues(), (Values{0, 1, 1, 0, 1}));
    }
    // "Never" asks no product, so no equation without a unique solution:
    // a record that says otherwise is read as the panel would show it.
    Generator set;
    // The inverse level is 0 and the last flag 1. Each value is in range by itself, so the record
    // loads without an exception and only the flag is turned off.
    QByteArray bytes = matrixEquationsRecord({0, 2, 0, 1, 1}, 1);
    CArchive ar(&bytes, CArchive::Load);
    set.serialize(ar);
    EXPECT_EQ(set.optionValues(), (Values{0, 2, 0, 1, 0}));
}

// Every equation, worked out here from its own tree with the answer put in
// for the unknown, has equal sides; "No unique solution" is the answer
// exactly when the matrix of the product is singular; the kinds of
// equation, the sizes and the bounds follow the options.
TEST(MatrixEquationsGeneratorTest, EverySolutionSolvesItsEquationAndOnlySingularProductsHaveNone)
{
    struct Case
    {
        // In order: answer format, size level, inverse level, two steps, and whether equations
        // without a unique solution may come up.
        Values options;
        int bound;
        // Limits for the number of entries in X, that is rows times columns. At size level 4 they
        // are 5 and 12, so a 2×2 solution is too small and a 3×4 one just fits.
        int minEntries, maxEntries;
        const char* questionText;
        const char* directions;
        const char* description;
    };
    // " Requiring Inverse Matrices" makes 60 bytes, cut at the last whole
    // word that fits 55.
    const std::vector<Case> cases = {
        {{1, 0, 0, 0, 0}, 12, 2, 3, "Solve: ", "Solve each equation.", "Solving One-Step Matrix Equations"},
        {{1, 1, 2, 0, 1}, 11, 2, 4, "Solve if a unique solution exists: ",
         "Solve each equation or state if there is no unique solution.",
         "Solving One-Step Matrix Equations Requiring Inverse"},
        {{0, 2, 1, 1, 1}, 9, 2, 6, "Solve if a unique solution exists: ",
         "Solve each equation or state if there is no unique solution.", "Solving Two-Step Matrix Equations"},
        {{1, 3, 1, 0, 0}, 8, 3, 9, "Solve: ", "Solve each equation.", "Solving One-Step Matrix Equations"},
        {{1, 4, 2, 1, 1}, 6, 5, 12, "Solve if a unique solution exists: ",
         "Solve each equation or state if there is no unique solution.",
         "Solving Two-Step Matrix Equations Requiring Inverse"},
        {{0, 4, 0, 1, 0}, 6, 5, 12, "Solve: ", "Solve each equation.", "Solving Two-Step Matrix Equations"},
    };
    // The limits on frequencies below are fractions of this count, so lowering it makes them
    // tighter relative to chance.
    constexpr int kSeeds = 150;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        Generator set;
        ASSERT_TRUE(set.setOptionValues(c.options));
        set.pushOptions();
        const int inverse = c.options[2];
        const bool twoStep = c.options[3] != 0;
        const bool noSolution = c.options[4] != 0;
        const bool multipleChoice = c.options[0] != 0;
        // Tallies over all seeds of one case. They are judged after the loop, as a single question
        // says nothing about how often a form appears.
        int singular = 0, products = 0, onLeft = 0, largestShown = 0;
        std::vector<char> letters;
        for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
            threadSrand(seed);
            std::unique_ptr<MExpQuestion> q = set.generateQuestion();
            ASSERT_TRUE(q) << seed;
            const MMathObject* item = q->prompt().itemAt(0);
            ASSERT_NE(item, nullptr);
            const MEquation* equation = item->payloadAs<MEquation>();
            ASSERT_NE(equation, nullptr) << seed;
            const char letter = set.letter();
            letters.push_back(letter);
            const bool left = matrixEquationsHoldsLetter(equation->left, letter);
            // The letter must be on exactly one side: the assertion fails if both sides hold it
            // and also if neither does.
            ASSERT_NE(left, matrixEquationsHoldsLetter(equation->right, letter)) << seed;
            onLeft += left ? 1 : 0;
            const MExpression& unknownSide = left ? equation->left : equation->right;
            const MExpression& valueSide = left ? equation->right : equation->left;
            ASSERT_EQ(valueSide.kind(), ExpressionMatrix) << seed;
            const IntegerMatrix b = *matrixproblems::integerEntries(*valueSide.matrix());
            // A second step adds another matrix to the result, and the limit for the value side is
            // then 50 instead of 40.
            EXPECT_LE(matrixEquationsLargest(b), twoStep ? 50 : 40) << seed;

            const std::optional<IntegerMatrix> x = matrixproblems::integerEntries(set.solution());
            ASSERT_TRUE(x.has_value());
            EXPECT_GE(int(x->entries.size()), c.minEntries) << seed;
            EXPECT_LE(int(x->entries.size()), c.maxEntries) << seed;
            EXPECT_LE(matrixEquationsLargest(*x), c.bound);
            largestShown = std::max<int>(largestShown, int(matrixEquationsLargest(*x)));
            // The left-hand work of the proof: the answer replaces the letter in the displayed
            // tree, without use of the steps the generator recorded.
            const std::optional<MatrixEquationsValue> worked = matrixEquationsEvaluate(unknownSide, letter, *x);
            ASSERT_TRUE(worked && worked->isMatrix) << seed;
            // Sizes are compared as well as entries, because a 2×3 and a 3×2 matrix can hold the
            // same list of six numbers.
            EXPECT_EQ(worked->matrix.rows, b.rows) << seed;
            EXPECT_EQ(worked->matrix.columns, b.columns) << seed;
            EXPECT_EQ(worked->matrix.entries, b.entries) << seed;

            // A value here means that the unknown is multiplied by a matrix; the checks that
            // follow use that as the sign of a product equation.
            const std::optional<IntegerMatrix> a = matrixEquationsCoefficient(unknownSide, letter);
            products += a ? 1 : 0;
            bool unique = true;
            if (a) {
                ASSERT_TRUE(a->isSquare());
                EXPECT_LE(matrixEquationsLargest(*a), c.bound);
                const int64_t d = matrixEquationsDet(*a);
                unique = d != 0;
                // A determinant of at most 10 in size keeps the fractions in the inverse simple:
                // their denominators divide it.
                if (unique) {
                    EXPECT_LE(std::llabs(d), 10) << seed;
                }
                // A is square, so A·X exists only if X has as many rows as A. At the lowest size
                // level X must also be a single column.
                EXPECT_EQ(a->rows, x->rows);
                if (c.options[1] == 0) {
                    EXPECT_EQ(x->columns, 1);
                }
            }
            singular += unique ? 0 : 1;
            // Level 0 must give no products and level 2 nothing else. Level 1 mixes them and is
            // judged by its count after the loop.
            if (inverse == 0) {
                EXPECT_FALSE(a.has_value()) << seed;
            }
            if (inverse == 2) {
                EXPECT_TRUE(a.has_value()) << seed;
            }
            // The step recorded by the generator must agree with what was found in the tree, since
            // later tests sort the equations by it.
            EXPECT_EQ(set.firstStep() == Generator::StepProduct, a.has_value());
            EXPECT_EQ(set.secondStep(), twoStep ? Generator::StepAddMatrix : Generator::StepNone);

            const MMathList* correct = q->choice(q->correctIndex());
            ASSERT_NE(correct, nullptr);
            // With a singular matrix the generator's solution still satisfies the equation, as
            // checked above, but it is not the only one, so the answer must be the text.
            if (unique) {
                const std::optional<IntegerMatrix> answer = matrixEquationsChoiceMatrix(*correct);
                ASSERT_TRUE(answer.has_value()) << seed;
                EXPECT_EQ(answer->entries, x->entries);
                EXPECT_EQ(answer->rows, x->rows);
            } else {
                ASSERT_NE(matrixEquationsText(*correct), nullptr) << seed;
                EXPECT_EQ(matrixEquationsText(*correct)->toQString(), QStringLiteral("No unique solution"));
            }
            if (multipleChoice) {
                // Every wrong choice is another matrix of X's size, or the
                // text where the options allow it.
                for (int i = 0; i < Generator::kChoiceCount; ++i) {
                    if (i == q->correctIndex())
                        continue;
                    const MMathList* wrong = q->choice(i);
                    ASSERT_NE(wrong, nullptr);
                    // The text may stand among the wrong choices only if the option allows it and
                    // the equation has a unique solution; otherwise it would either not belong
                    // there or be correct.
                    if (const CString* text = matrixEquationsText(*wrong)) {
                        EXPECT_TRUE(noSolution);
                        EXPECT_TRUE(unique);
                        EXPECT_EQ(text->toQString(), QStringLiteral("No unique solution"));
                        continue;
                    }
                    const std::optional<IntegerMatrix> m = matrixEquationsChoiceMatrix(*wrong);
                    ASSERT_TRUE(m.has_value());
                    EXPECT_EQ(m->rows, x->rows);
                    EXPECT_EQ(m->columns, x->columns);
                    // In a singular equation the generator's own solution may serve as a wrong
                    // choice, so a difference from it is required only when it is the answer.
                    if (unique) {
                        EXPECT_NE(m->entries, x->entries) << seed;
                    }
                }
            }
            EXPECT_EQ(q->questionText().toQString().toStdString(), c.questionText);
            EXPECT_EQ(set.directions().toQString().toStdString(), c.directions);
            EXPECT_EQ(set.description().toQString().toStdString(), c.description);
            EXPECT_EQ(q->spaceAfter(), 1500);
            EXPECT_EQ(set.spaceTrailing(), 1500);
        }
        // About 15 percent singular where asked; the unknown on the left
        // about 65 percent; products a third (one step) or half (two
        // steps) of the time with "Sometimes".
        if (noSolution) {
            // With 150 seeds the count must lie above 9 and below 37, around the 22 or so that 15
            // percent gives.
            EXPECT_GT(singular, kSeeds * 6 / 100);
            EXPECT_LT(singular, kSeeds * 25 / 100);
        } else {
            EXPECT_EQ(singular, 0);
        }
        // More than 75 and fewer than 120 of the 150 equations have the unknown on the left; about
        // 97 are expected.
        EXPECT_GT(onLeft, kSeeds * 50 / 100);
        EXPECT_LT(onLeft, kSeeds * 80 / 100);
        if (inverse == 1) {
            // The singular ones are products too.
            const double chance = twoStep ? 0.5 : 0.33;
            // A singular draw is a product in any case, and the ordinary chance applies to the
            // rest. With two steps and singular ones allowed that is 0.15 + 0.85 * 0.5 = 0.575, so
            // 86 of 150 are expected, and the count must lie above 51 and below 120.
            const double singularChance = noSolution ? 0.15 : 0.0;
            const int expected = int(kSeeds * (singularChance + (1.0 - singularChance) * chance));
            EXPECT_GT(products, expected * 6 / 10);
            EXPECT_LT(products, expected * 14 / 10);
        }
        // Shows that the solutions use the range they are given: with the bound 12, some entry has
        // to reach 11 in size.
        EXPECT_GE(largestShown, c.bound - 1);
        for (char letter : std::string("ABCXYZ")) {
            EXPECT_NE(std::find(letters.begin(), letters.end(), letter), letters.end()) << letter;
        }
        const auto xs = std::count(letters.begin(), letters.end(), 'X');
        // An even share among six letters would be 25 of 150. Asking for more than 30 checks that
        // X is favoured over the others.
        EXPECT_GT(xs, kSeeds / 5);
        // Together with the loop above, this shows that the letters drawn are exactly these six.
        EXPECT_EQ(std::count_if(letters.begin(), letters.end(),
                                [](char l) { return std::string("ABCXYZ").find(l) == std::string::npos; }),
                  0);
    }
}

// The one-step equations without a product show the unknown alone with
// one matrix or one whole number, every one of the forms coming up.
TEST(MatrixEquationsGeneratorTest, OneStepEquationsOfTheFirstKindsTakeEveryForm)
{
    Generator set;
    // Inverse level 0 rules out matrix products and the fourth option keeps to one step, which
    // leaves adding a matrix and multiplying by a number.
    ASSERT_TRUE(set.setOptionValues({0, 1, 0, 0, 0}));
    set.pushOptions();
    // X + C, C + X, X - C, C - X, kX with k > 0, kX with k < 0.
    std::array<int, 6> seen{};
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        threadSrand(seed);
        ASSERT_TRUE(set.generateQuestion());
        const MExpression& u = set.unknownSide();
        const char letter = set.letter();
        if (set.firstStep() == Generator::StepScalar) {
            ASSERT_EQ(u.kind(), ExpressionProduct);
            ASSERT_EQ(u.childCount(), 2);
            int k = 0;
            ASSERT_TRUE(u.child(0)->toInt(k));
            // The factor is 2 to 5 in size, so 0, 1 and -1 are excluded: the first would lose the
            // unknown and the others would leave little to solve.
            EXPECT_GE(std::abs(k), 2);
            EXPECT_LE(std::abs(k), 5);
            EXPECT_EQ(u.child(1)->soleVariable(), letter);
            ++seen[k > 0 ? 4 : 5];
            continue;
        }
        ASSERT_EQ(set.firstStep(), Generator::StepAddMatrix);
        ASSERT_EQ(u.kind(), ExpressionSum);
        ASSERT_EQ(u.childCount(), 2);
        const bool letterFirst = matrixEquationsHoldsLetter(*u.child(0), letter);
        const MExpression& second = *u.child(1);
        // A subtracted part is the product of -1 and it.
        const bool subtracted = second.kind() == ExpressionProduct;
        // One part is the unknown and the other the constant matrix, so exactly one of them holds
        // the letter.
        EXPECT_NE(letterFirst, matrixEquationsHoldsLetter(second, letter));
        // Adds 1 when the matrix comes first and 2 when the second part is subtracted, matching
        // the order listed above: C - X has the letter second and subtracted, so it counts in slot
        // 1 + 2 = 3.
        ++seen[size_t((letterFirst ? 0 : 1) + (subtracted ? 2 : 0))];
    }
    for (size_t form = 0; form < seen.size(); ++form) {
        // Each of the six forms must come up more than 10 times in 300 draws, so a form that has
        // become very rare fails as well as a missing one.
        EXPECT_GT(seen[form], 10) << form;
    }
}

// A subtraction after -kX keeps -kX first: C - -3X is never written.
TEST(MatrixEquationsGeneratorTest, ASubtractionAfterANegativeScalarPutsTheMatrixLast)
{
    Generator set;
    // Two steps without matrix products, so the unknown side is a sum of kX and a constant matrix
    // in either order.
    ASSERT_TRUE(set.setOptionValues({0, 1, 0, 1, 0}));
    set.pushOptions();
    int negativeSubtractions = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        threadSrand(seed);
        ASSERT_TRUE(set.generateQuestion());
        const MExpression& u = set.unknownSide();
        ASSERT_EQ(u.kind(), ExpressionSum);
        ASSERT_EQ(u.childCount(), 2);
        const char letter = set.letter();
        const bool scalarFirst = matrixEquationsHoldsLetter(*u.child(0), letter);
        // The part with the unknown may be kX itself or its negation. In kX the second child is
        // the letter's term; in -1 * (kX) it is a product again, and that nesting marks a
        // subtraction.
        const MExpression& scalarPart = scalarFirst ? *u.child(0) : *u.child(1);
        // -1 * (kX) when kX is subtracted.
        const bool scalarSubtracted = !scalarFirst && scalarPart.kind() == ExpressionProduct
                                      && scalarPart.childCount() == 2 && scalarPart.child(1)->kind() == ExpressionProduct;
        // Other arrangements, such as kX first or a plain addition, are not the concern here.
        if (!scalarSubtracted)
            continue;
        int k = 0;
        ASSERT_TRUE(scalarPart.child(1)->child(0)->toInt(k));
        // The subtracted product carries its own factor k. C - 3X has k = 3 and passes, while k =
        // -3 would put two minus signs next to each other.
        EXPECT_GT(k, 0) << seed;
        ++negativeSubtractions;
    }
    // The check above runs only for subtracted products, so without this count the test would pass
    // even if none were drawn.
    EXPECT_GT(negativeSubtractions, 10);
}

TEST(MatrixEquationsGeneratorTest, OnlyTheTwoFormatsChangeTheSet)
{
    Generator set;
    // Each refusal is followed by a look at the stored option, so a value that is rejected but
    // still written would be noticed.
    for (int format : {10, 11, 0}) {
        EXPECT_FALSE(set.setAnswerFormat(format));
        EXPECT_EQ(set.optionValues()[0], 0);
    }
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kMultipleChoice));
    EXPECT_EQ(set.optionValues()[0], 1);
    // Going back to free response shows that the change works in both directions and not just away
    // from the initial value.
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kFreeResponse));
    EXPECT_EQ(set.optionValues()[0], 0);
}

} // namespace matrixequationsgeneratortest
