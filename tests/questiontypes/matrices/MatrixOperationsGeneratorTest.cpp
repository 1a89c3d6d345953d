/*
 * Tests the generator of matrix operation questions, its options and its panel. The central helper
 * evaluates a shown expression numerically, with a fixed value for each letter, and reports when
 * sizes do not fit; the main test compares this with the generator's answer and choices. Further
 * tests count over many seeds which operations, matrix kinds and entry forms are drawn, and build
 * a question for every combination of options. The rest covers records, descriptions, presets and
 * the rules by which the panel's boxes switch one another.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "math/display/MMatrix.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "model/MQuestion.h"
#include "model/OvForm.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/matrices/MMatrixOperationsZPCGenerator.h"
#include "questiontypes/matrices/MMatrixOperationsZPCOptions.h"
#include "support/ArchiveTestSupport.h"
#include "support/PanelTestFixture.h"

#include <QSlider>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace matrixoperationsgeneratortest {

using Generator = MMatrixOperationsZPCGenerator;
using Values = std::array<int, Generator::kOptionCount>;

// Saved order: multiple choice, addOrSub, matrixType, scalarMult,
// matrixMult, specialCases, complexity, matrixSize.
constexpr Values kMatrixOperationsDefaults = {0, 1, 0, 1, 0, 0, 0, 1};

// Replaces the settings at the end of a default generator's record with the given schema and
// fields. The length of settingsFingerprint() says how many bytes to cut, so the settings must be
// written last. The fields go in unchecked, in the saved order listed above.
QByteArray matrixOperationsRecord(const std::vector<int>& fields, int schema)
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

// A value of the shown expression worked out here, with every letter set
// to a value of its own: a number, or a matrix of numbers; none when the
// sizes of two matrices do not fit.
struct MatrixOperationsValue
{
    // With isMatrix set, only the sizes and entries count, the entries row after row with indices
    // from 0; otherwise only number counts and the rest stays empty.
    bool isMatrix = false;
    double number = 0.0;
    int rows = 0;
    int columns = 0;
    std::vector<double> entries;
};

// Gives the letters distinct values with unequal gaps: a = 1.3, b = 1.548, c = 1.858. The square
// term keeps them from forming an arithmetic sequence, in which a + c and 2b would agree and two
// different answers would pass as one.
std::vector<MExpression::VariableValue> matrixOperationsLetters()
{
    std::vector<MExpression::VariableValue> letters;
    for (char c = 'a'; c <= 'z'; ++c)
        letters.push_back({c, 1.3 + 0.217 * (c - 'a') + 0.031 * (c - 'a') * (c - 'a')});
    return letters;
}

std::optional<MatrixOperationsValue> matrixOperationsEvaluate(const MExpression& e)
{
    // Built once and shared by all recursive calls, so a letter has the same value wherever it
    // occurs and results from separate expressions can be compared.
    static const std::vector<MExpression::VariableValue> letters = matrixOperationsLetters();
    MatrixOperationsValue out;
    // A matrix ends the recursion. MMatrix counts rows and columns from 1, while the stored
    // entries count from 0.
    if (const MMatrix* m = e.matrix()) {
        out.isMatrix = true;
        out.rows = m->rowCount();
        out.columns = m->columnCount();
        for (int r = 1; r <= out.rows; ++r) {
            for (int c = 1; c <= out.columns; ++c) {
                double v = 0.0;
                EXPECT_TRUE(m->entry(r, c)->evaluateWith(&v, letters));
                out.entries.push_back(v);
            }
        }
        return out;
    }
    // Whatever is neither a matrix, a sum nor a product is taken as a plain number and left to the
    // engine's own evaluation.
    if (e.kind() != ExpressionSum && e.kind() != ExpressionProduct) {
        EXPECT_TRUE(e.evaluateWith(&out.number, letters));
        return out;
    }
    const bool sum = e.kind() == ExpressionSum;
    std::optional<MatrixOperationsValue> total;
    // Combines the children from left to right, which matters for products, as matrix
    // multiplication does not commute.
    for (int i = 0; i < e.childCount(); ++i) {
        std::optional<MatrixOperationsValue> next = matrixOperationsEvaluate(*e.child(i));
        // A part that is undefined makes the whole expression undefined.
        if (!next)
            return std::nullopt;
        // The first child becomes the running value, so no neutral start such as an identity
        // matrix of the right size is needed.
        if (!total) {
            total = next;
            continue;
        }
        // A reference into total, so the assignments to a below update the running value.
        MatrixOperationsValue& a = *total;
        const MatrixOperationsValue& b = *next;
        if (sum) {
            // Sums need equal sizes, and a number plus a matrix counts as undefined too.
            if (a.isMatrix != b.isMatrix || a.rows != b.rows || a.columns != b.columns)
                return std::nullopt;
            // Both parts are added without asking which one applies: matrices have number 0, and
            // numbers have no entries.
            a.number += b.number;
            for (size_t k = 0; k < a.entries.size(); ++k)
                a.entries[k] += b.entries[k];
        } else if (!a.isMatrix || !b.isMatrix) {
            // At least one side is a number. For 3·[1, 2] the left side is the number, so k = 3,
            // the right side is copied and the entries become 3 and 6. For two numbers the copy
            // has no entries and only number is used, as their product.
            const double k = a.isMatrix ? b.number : a.number;
            MatrixOperationsValue scaled = a.isMatrix ? a : b;
            scaled.number = a.isMatrix || b.isMatrix ? 0.0 : a.number * b.number;
            for (double& v : scaled.entries)
                v *= k;
            a = scaled;
        } else {
            // A product exists when the left columns match the right rows: a 2×3 by a 3×1 matrix
            // gives 2×1, while 2×3 by 2×3 is undefined.
            if (a.columns != b.rows)
                return std::nullopt;
            MatrixOperationsValue p;
            p.isMatrix = true;
            p.rows = a.rows;
            p.columns = b.columns;
            // The entries must start at 0, as the loops below add up row times column into them.
            p.entries.assign(size_t(p.rows * p.columns), 0.0);
            for (int r = 0; r < p.rows; ++r) {
                for (int c = 0; c < p.columns; ++c) {
                    for (int k = 0; k < a.columns; ++k)
                        p.entries[size_t(r * p.columns + c)] +=
                            a.entries[size_t(r * a.columns + k)] * b.entries[size_t(k * b.columns + c)];
                }
            }
            a = p;
        }
    }
    return total;
}

// Compares sizes and entries but not number, so it is meant for matrices; the callers assert that
// first.
bool matrixOperationsSame(const MatrixOperationsValue& a, const MatrixOperationsValue& b)
{
    if (a.rows != b.rows || a.columns != b.columns)
        return false;
    for (size_t k = 0; k < a.entries.size(); ++k) {
        // The tolerance grows with the entry: about 1e-7 near 0 and 1e-4 near 1000. Products of
        // letter values get large, and a fixed bound would be too strict for them.
        if (std::abs(a.entries[k] - b.entries[k]) > 1e-7 * (1.0 + std::abs(a.entries[k])))
            return false;
    }
    return true;
}

// Null for anything but a single text item, which is how "Undefined" is told from a matrix.
const CString* matrixOperationsText(const MMathList& list)
{
    return list.itemCount() == 1 ? list.itemAt(0)->textPayload() : nullptr;
}

// The counterpart for choices and prompts that hold a single expression.
const MExpression* matrixOperationsExpression(const MMathList& list)
{
    return list.itemCount() == 1 ? list.itemAt(0)->expressionPayload() : nullptr;
}

// Finds the letters by writing out a copy of the expression and picking a to z from the text. They
// are added to the caller's set, which is not cleared first.
void matrixOperationsLettersOf(const MExpression& e, std::set<char>& letters)
{
    MExpression copy(e);
    CString text;
    copy.typedText(text);
    for (char c : text.toQString().toStdString()) {
        if (c >= 'a' && c <= 'z')
            letters.insert(c);
    }
}

// Some entry of a matrix in the expression is a sum.
bool matrixOperationsHasSumEntry(const MExpression& e)
{
    // Only sums inside an entry count. A sum of two matrices does not: the search passes through
    // it to the matrices and looks at their entries.
    if (const MMatrix* m = e.matrix()) {
        for (int r = 1; r <= m->rowCount(); ++r) {
            for (int c = 1; c <= m->columnCount(); ++c) {
                if (m->entry(r, c)->hasNodeOfKind(ExpressionSum))
                    return true;
            }
        }
        return false;
    }
    for (int i = 0; i < e.childCount(); ++i) {
        if (matrixOperationsHasSumEntry(*e.child(i)))
            return true;
    }
    return false;
}

TEST(MatrixOperationsGeneratorTest, RecordsLoadAndNewerOrOutOfRangeRecordsAreRefused)
{
    {
        Generator set;
        // Takes the matrix type, complexity and size at their highest allowed values, so limits
        // that are too tight would show here.
        QByteArray bytes = matrixOperationsRecord({1, 0, 2, 1, 1, 1, 2, 4}, 1);
        CArchive ar(&bytes, CArchive::Load);
        set.serialize(ar);
        EXPECT_EQ(set.optionValues(), (Values{1, 0, 2, 1, 1, 1, 2, 4}));
    }
    {
        Generator set;
        // These are the default values, so only the schema number can cause the refusal.
        QByteArray bytes = matrixOperationsRecord({0, 1, 0, 1, 0, 0, 0, 1}, 2);
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(set.serialize(ar), MLoadingFutureVersionException);
    }
    // A size level picks a row of the entry bounds, the kind and the
    // complexity pick a branch: each beyond its range is refused.
    const std::vector<std::vector<int>> refused = {
        {2, 1, 0, 1, 0, 0, 0, 1},  {0, 2, 0, 1, 0, 0, 0, 1},  {0, 1, 3, 1, 0, 0, 0, 1}, {0, 1, -1, 1, 0, 0, 0, 1},
        {0, 1, 0, -1, 0, 0, 0, 1}, {0, 1, 0, 1, 5, 0, 0, 1},  {0, 1, 0, 1, 0, 2, 0, 1}, {0, 1, 0, 1, 0, 0, 3, 1},
        {0, 1, 0, 1, 0, 0, -2, 1}, {0, 1, 0, 1, 0, 0, 0, 5}, {0, 1, 0, 1, 0, 0, 0, -1}, {0, 1, 0, 1, 0, 0, 0, 99},
    };
    // Each row is the default record with one field out of range. The comparison with the defaults
    // afterwards shows that a failed load has not changed the set.
    for (const std::vector<int>& fields : refused) {
        Generator set;
        QByteArray bytes = matrixOperationsRecord(fields, 1);
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(set.serialize(ar), MArchiveValueOutOfRange);
        EXPECT_EQ(set.optionValues(), kMatrixOperationsDefaults);
    }
}

// Every answer is the value of the shown expression, worked out here
// entry by entry at values of the letters; "Undefined" exactly when two
// sizes do not fit; the entries and numbers keep their bounds; the wrong
// choices are other values.
TEST(MatrixOperationsGeneratorTest, AnswersAreTheValuesOfTheShownExpressions)
{
    // The options follow the saved order; kinds and description state what they must lead to.
    struct Case
    {
        const char* name;
        Values options;
        // Kinds that may be drawn (bit 0 numeric, bit 1 algebraic).
        int kinds;
        const char* description;
    };
    const std::vector<Case> cases = {
        {"add numeric", {1, 1, 0, 0, 0, 0, 0, 1}, 1, "Matrix Addition and Subtraction"},
        {"scalar algebraic", {1, 0, 1, 1, 0, 0, 0, 2}, 2, "Scalar Multiplication with Matrices w/ Algebraic"},
        {"product numeric undefined", {1, 0, 0, 0, 1, 1, 0, 2}, 1, "Matrix Multiplication"},
        {"product algebraic", {1, 0, 1, 0, 1, 0, 1, 3}, 2, "Matrix Multiplication w/ Algebraic Matrices"},
        {"all two either", {1, 1, 2, 1, 1, 1, 2, 1}, 3, "Matrix Operations (All)"},
        {"add scalar two algebraic", {1, 1, 1, 1, 0, 1, 2, 4}, 2,
         "Matrix Operations (add./sub. and scalar mult.) w/"},
        {"add product small", {1, 1, 0, 0, 1, 1, 1, 0}, 1, "Matrix Operations (add./sub. and matrix mult.)"},
        {"scalar product large free", {0, 0, 2, 1, 1, 1, 2, 4}, 3, "Matrix Operations (scalar mult. and matrix mult.)"},
    };
    constexpr int kSeeds = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Generator set;
        ASSERT_TRUE(set.setOptionValues(c.options));
        set.pushOptions();
        // The last option is the size level, which limits the number of entries of the answer:
        // level 1 allows 2 to 6.
        const std::array<int, 2> bounds = Generator::entryBounds(c.options[7]);
        const bool multipleChoice = c.options[0] != 0;
        int undefined = 0;
        for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
            threadSrand(seed);
            std::unique_ptr<MExpQuestion> q = set.generateQuestion();
            ASSERT_TRUE(q) << seed;
            const MExpression* shown = matrixOperationsExpression(q->prompt());
            ASSERT_NE(shown, nullptr);
            // Evaluated from what the student sees, not from the generator's own data, so the
            // check covers the way the problem is put into the prompt as well.
            const std::optional<MatrixOperationsValue> expected = matrixOperationsEvaluate(*shown);
            const MMathList* correct = q->choice(q->correctIndex());
            ASSERT_NE(correct, nullptr);
            // Kind 1 tests bit 0 and kind 2 tests bit 1, so a case with kinds 3 accepts both.
            EXPECT_TRUE(c.kinds & (1 << (set.matrixKind() - 1)));
            std::set<char> letters;
            matrixOperationsLettersOf(*shown, letters);
            // Numeric problems must show no letter at all. Algebraic ones are held to two letters
            // when products are enabled, which limits how many different terms a product can
            // gather.
            if (set.matrixKind() == 1) {
                EXPECT_TRUE(letters.empty()) << seed;
            } else if (c.options[4] != 0) {
                EXPECT_LE(letters.size(), 2u) << seed;
            }
            // No value means that two sizes do not fit. That is allowed only when the option for
            // undefined expressions is on, and the answer must then be the text.
            if (!expected) {
                ++undefined;
                EXPECT_NE(c.options[5], 0) << seed << ": undefined without undefined expressions";
                ASSERT_NE(matrixOperationsText(*correct), nullptr) << seed;
                EXPECT_EQ(matrixOperationsText(*correct)->toQString().toStdString(), "Undefined");
                EXPECT_TRUE(set.answerUndefined());
            } else {
                ASSERT_TRUE(expected->isMatrix);
                const MExpression* answer = matrixOperationsExpression(*correct);
                ASSERT_NE(answer, nullptr) << seed;
                ASSERT_NE(answer->matrix(), nullptr) << seed;
                const std::optional<MatrixOperationsValue> stated = matrixOperationsEvaluate(*answer);
                ASSERT_TRUE(stated.has_value());
                EXPECT_TRUE(matrixOperationsSame(*stated, *expected)) << seed;
                // Counts rows times columns of the answer; the levels limit the number of entries,
                // not each side.
                const int entries = stated->rows * stated->columns;
                EXPECT_GE(entries, bounds[0]) << seed;
                EXPECT_LE(entries, bounds[1]) << seed;
                double largest = 0.0;
                // largestNumber() reports whether it found a number, so an expression without one
                // is passed over instead of being judged by an old value.
                if (answer->largestNumber(largest)) {
                    EXPECT_LE(largest, Generator::kLargestNumber) << seed;
                }
                if (shown->largestNumber(largest)) {
                    EXPECT_LE(largest, Generator::kLargestNumber) << seed;
                }
            }
            if (multipleChoice) {
                std::vector<MatrixOperationsValue> stated;
                int texts = 0;
                for (int i = 0; i < Generator::kChoiceCount; ++i) {
                    const MMathList* choice = q->choice(i);
                    ASSERT_NE(choice, nullptr);
                    // "Undefined" is the only text allowed among the choices; it is counted and
                    // has no entries to compare.
                    if (const CString* text = matrixOperationsText(*choice)) {
                        EXPECT_EQ(text->toQString().toStdString(), "Undefined");
                        ++texts;
                        continue;
                    }
                    const MExpression* e = matrixOperationsExpression(*choice);
                    ASSERT_NE(e, nullptr);
                    ASSERT_NE(e->matrix(), nullptr) << seed << " choice " << i;
                    const std::optional<MatrixOperationsValue> v = matrixOperationsEvaluate(*e);
                    ASSERT_TRUE(v.has_value());
                    // Two choices that differ only in how they are written are caught as well,
                    // because their values are compared.
                    for (const MatrixOperationsValue& earlier : stated) {
                        EXPECT_FALSE(matrixOperationsSame(earlier, *v)) << seed << ": two choices of one value";
                    }
                    stated.push_back(*v);
                }
                EXPECT_LE(texts, 1) << seed;
                // The text must be there when it is the answer; otherwise it may serve as one of
                // the wrong choices, but at most once.
                if (!expected) {
                    EXPECT_EQ(texts, 1) << seed;
                }
            }
            EXPECT_EQ(q->questionText().toQString().toStdString(), "Simplify or write \"undefined\":  ");
            EXPECT_EQ(set.directions().toQString().toStdString(),
                      "Simplify.  Write \"undefined\" for expressions that are undefined.");
            EXPECT_EQ(set.description().toQString().toStdString(), std::string(c.description));
            EXPECT_EQ(q->spaceAfter(), Generator::kSpacing);
            EXPECT_EQ(set.spaceTrailing(), Generator::kSpacing);
        }
        // About 15 percent undefined, where asked.
        if (c.options[5] != 0) {
            // 15 percent of 60 questions would be 9; anything from 2 to 18 passes, so the test
            // does not hang on the exact sequence of random numbers.
            EXPECT_GE(undefined, 2);
            EXPECT_LE(undefined, kSeeds * 3 / 10);
        }
    }
}

// Each operation is drawn as enabled: one or two of them, scalar
// multiples in a row only when nothing else is enabled, all three when a
// stored set enables none; numeric and algebraic problems about half and
// half when either is asked.
TEST(MatrixOperationsGeneratorTest, OperationsAndKindsAreDrawnAsEnabled)
{
    // Operations are coded 1 for adding or subtracting, 2 for a scalar multiple and 3 for a matrix
    // product; a second operation of 0 means there is none. firsts and seconds list what must turn
    // up in each place.
    struct Case
    {
        const char* name;
        Values options;
        std::set<int> firsts;
        std::set<int> seconds;
        bool scalarsInARow;
    };
    // The seventh value is the complexity: 0 asks for one operation, 1 for one or two, 2 for two.
    // That is why only the row with 1 has both 0 and real operations as its seconds.
    const std::vector<Case> cases = {
        {"add one", {0, 1, 0, 0, 0, 0, 0, 1}, {1}, {0}, false},
        {"product one", {0, 0, 0, 0, 1, 0, 0, 2}, {3}, {0}, false},
        {"scalar two", {0, 0, 0, 1, 0, 0, 2, 1}, {2}, {2}, true},
        {"add scalar two", {0, 1, 0, 1, 0, 0, 2, 1}, {1, 2}, {1, 2}, false},
        {"all one or two", {0, 1, 0, 1, 1, 0, 1, 1}, {1, 2, 3}, {0, 1, 2, 3}, false},
        {"none stored", {0, 0, 0, 0, 0, 0, 2, 1}, {1, 2, 3}, {1, 2, 3}, false},
    };
    constexpr int kSeeds = 150;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Generator set;
        ASSERT_TRUE(set.setOptionValues(c.options));
        set.pushOptions();
        std::set<int> firsts;
        std::set<int> seconds;
        // Indexed by matrixKind(), 1 for numeric and 2 for algebraic; slot 0 is not used.
        std::array<int, 3> kinds{};
        for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
            threadSrand(seed);
            ASSERT_TRUE(set.generateQuestion()) << seed;
            const std::array<int, 2> drawn = set.drawnOperations();
            firsts.insert(drawn[0]);
            seconds.insert(drawn[1]);
            EXPECT_EQ(set.operationCount(), drawn[1] == 0 ? 1 : 2);
            // Looked at draw by draw, because the two sets do not show it: "add scalar two" has 2
            // in both of them, yet never twice in the same question.
            if (drawn[0] == 2 && drawn[1] == 2) {
                EXPECT_TRUE(c.scalarsInARow) << seed;
            }
            ++kinds[size_t(set.matrixKind())];
        }
        // Equality works both ways: nothing outside the list may be drawn, and each listed
        // operation must appear at least once in the 150 questions.
        EXPECT_EQ(firsts, c.firsts);
        EXPECT_EQ(seconds, c.seconds);
        // All the cases above ask for numeric matrices, so no algebraic problem may turn up.
        EXPECT_EQ(kinds[2], 0);
    }
    Generator either;
    ASSERT_TRUE(either.setOptionValues({0, 1, 2, 1, 0, 0, 0, 1}));
    either.pushOptions();
    std::array<int, 3> kinds{};
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        threadSrand(seed);
        ASSERT_TRUE(either.generateQuestion());
        ++kinds[size_t(either.matrixKind())];
    }
    // With 200 questions about 100 of each kind are expected; more than 60 is enough to show that
    // neither is favoured strongly.
    EXPECT_GT(kinds[1], 60);
    EXPECT_GT(kinds[2], 60);
}

// The first matrix of a problem with a product and the product's own
// matrix have entries without sums; other operations' matrices have sums
// now and then.
TEST(MatrixOperationsGeneratorTest, ProductsTakeEntriesWithoutSums)
{
    struct Case
    {
        Values options;
        bool sumsSeen;
    };
    // All three cases are algebraic. The first two enable products, alone and with scalar
    // multiples; the third only adds and subtracts.
    const std::vector<Case> cases = {
        {{0, 0, 1, 0, 1, 0, 0, 2}, false},
        {{0, 0, 1, 1, 1, 0, 2, 2}, false},
        {{0, 1, 1, 0, 0, 0, 0, 2}, true},
    };
    for (const Case& c : cases) {
        Generator set;
        ASSERT_TRUE(set.setOptionValues(c.options));
        set.pushOptions();
        bool seen = false;
        for (uint32_t seed = 1; seed <= 80; ++seed) {
            threadSrand(seed);
            ASSERT_TRUE(set.generateQuestion());
            // Collected over all 80 questions: one sum anywhere fails the product cases, while the
            // last case needs just one to pass.
            seen = seen || matrixOperationsHasSumEntry(set.problem());
        }
        EXPECT_EQ(seen, c.sumsSeen);
    }
}

// No saved set, whatever its options, leaves the builder without a
// question; a stored set that asks for undefined scalar multiples alone
// (the panel never allows it) gets defined ones.
TEST(MatrixOperationsGeneratorTest, EverySavedSetBuildsItsQuestions)
{
    int sets = 0;
    for (int ops = 0; ops < 8; ++ops) {
        for (int type = 0; type < 3; ++type) {
            for (int special = 0; special < 2; ++special) {
                for (int complexity = 0; complexity < 3; ++complexity) {
                    for (int size = 0; size < 5; ++size) {
                        // The three bits of ops are adding, scalar multiples and products, so ops
                        // 0 enables nothing and ops 2 scalar multiples alone. ops 0 is included
                        // because a stored set may hold it.
                        const Values options = {1, ops & 1, type, (ops >> 1) & 1, (ops >> 2) & 1, special,
                                                complexity, size};
                        Generator set;
                        ASSERT_TRUE(set.setOptionValues(options));
                        set.pushOptions();
                        for (uint32_t seed = 1; seed <= 2; ++seed) {
                            // sets stays below 720, less than the step of 7919 between the two
                            // rounds, so no two questions in this test start from the same seed.
                            threadSrand(seed * 7919 + uint32_t(sets));
                            std::unique_ptr<MExpQuestion> q = set.generateQuestion();
                            ASSERT_TRUE(q) << ops << type << special << complexity << size;
                            // Scalar multiples alone give no two sizes that could fail to fit, so
                            // even with special set to 1 the answer has to be defined.
                            if (ops == 2) {
                                EXPECT_FALSE(set.answerUndefined());
                            }
                        }
                        ++sets;
                    }
                }
            }
        }
    }
    // 8·3·2·3·5 = 720; the count guards against a loop that no longer covers its whole range.
    EXPECT_EQ(sets, 720);
}

TEST(MatrixOperationsGeneratorTest, EntryBoundsFollowTheSizeLevel)
{
    // Each pair holds the smallest and largest number of entries. Levels outside 0 to 4 give {0,
    // 0} instead of reading past the table.
    const std::vector<std::pair<int, std::array<int, 2>>> cases = {
        {0, {2, 4}}, {1, {2, 6}}, {2, {3, 8}}, {3, {3, 9}}, {4, {5, 12}}, {-1, {0, 0}}, {5, {0, 0}}};
    for (const auto& [level, bounds] : cases) {
        EXPECT_EQ(Generator::entryBounds(level), bounds) << level;
    }
    // Level 0 never draws a 1 x 1 matrix: every matrix of the prompt and
    // the answer has 2 to 4 entries.
    Generator set;
    // Enables all three operations, two per question, at size level 0. Undefined expressions are
    // off, so problemValue() must yield a matrix each time.
    ASSERT_TRUE(set.setOptionValues({0, 1, 0, 1, 1, 0, 2, 0}));
    set.pushOptions();
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        threadSrand(seed);
        ASSERT_TRUE(set.generateQuestion());
        MMatrix value;
        ASSERT_TRUE(set.problemValue().getMatrix(value));
        EXPECT_GE(value.rowCount() * value.columnCount(), 2);
        EXPECT_LE(value.rowCount() * value.columnCount(), 4);
    }
}

TEST(MatrixOperationsGeneratorTest, DescriptionsNameTheEnabledOperations)
{
    struct Case
    {
        int add, scalar, product, type;
        const char* expected;
    };
    // Only type 1 gets the addition "w/ Algebraic Matrices"; type 2, either kind, reads like
    // numeric. Where the full text would exceed 55 characters, whole words are left off the end:
    // with "Scalar Multiplication with Matrices" it would reach 57, so that one ends in "w/
    // Algebraic", and longer ones end in "w/".
    const std::vector<Case> cases = {
        {1, 1, 1, 0, "Matrix Operations (All)"},
        {1, 1, 1, 1, "Matrix Operations (All) w/ Algebraic Matrices"},
        {1, 1, 1, 2, "Matrix Operations (All)"},
        {1, 1, 0, 0, "Matrix Operations (add./sub. and scalar mult.)"},
        {1, 1, 0, 1, "Matrix Operations (add./sub. and scalar mult.) w/"},
        {1, 0, 1, 0, "Matrix Operations (add./sub. and matrix mult.)"},
        {1, 0, 0, 1, "Matrix Addition and Subtraction w/ Algebraic Matrices"},
        {0, 1, 1, 1, "Matrix Operations (scalar mult. and matrix mult.) w/"},
        {0, 1, 0, 0, "Scalar Multiplication with Matrices"},
        {0, 0, 1, 2, "Matrix Multiplication"},
        {0, 0, 0, 1, "Kept"},
        {0, 0, 0, 0, "Kept"},
    };
    for (const Case& c : cases) {
        MMatrixOperationsZPCOptionValues o;
        o.addOrSub = c.add;
        o.scalarMult = c.scalar;
        o.matrixMult = c.product;
        o.matrixType = c.type;
        // The second argument is the description the set has so far; it comes back unchanged when
        // no operation is enabled.
        const CString got = Generator::descriptionFor(o, CString("Kept"));
        EXPECT_EQ(got.toQString().toStdString(), std::string(c.expected));
        EXPECT_LE(got.length(), 55);
    }
}

TEST(MatrixOperationsGeneratorTest, PresetsSetOnlyTheirMembers)
{
    struct Case
    {
        void (MMatrixOperationsZPCOptions::*apply)();
        Values before;
        Values after;
    };
    // In each row all seven members after the format differ from the preset's result, so one that
    // the preset left out would show. The format is 1, 0 and 1 and has to survive.
    const std::vector<Case> cases = {
        {&MMatrixOperationsZPCOptions::setEasyOptions, {1, 0, 2, 0, 1, 1, 2, 4}, {1, 1, 0, 1, 0, 0, 0, 1}},
        {&MMatrixOperationsZPCOptions::setMediumOptions, {0, 1, 1, 1, 0, 0, 1, 0}, {0, 0, 0, 0, 1, 1, 0, 2}},
        {&MMatrixOperationsZPCOptions::setHardOptions, {1, 0, 2, 0, 0, 0, 0, 3}, {1, 1, 0, 1, 1, 1, 2, 1}},
    };
    for (const Case& c : cases) {
        MMatrixOperationsZPCOptions panel;
        const std::array<int*, Generator::kOptionCount> members = panel.optionMembers();
        for (size_t i = 0; i < members.size(); ++i)
            *members[i] = c.before[i];
        (panel.*c.apply)();
        Values got{};
        for (size_t i = 0; i < members.size(); ++i)
            got[i] = *members[i];
        EXPECT_EQ(got, c.after);
    }
}

TEST(MatrixOperationsGeneratorTest, OnlyTheTwoFormatsChangeTheSet)
{
    Generator set;
    // The texts of a new set, before any options have been pushed or a question made; they are
    // shorter than those the generated sets show.
    EXPECT_EQ(set.directions().toQString().toStdString(), "Simplify.");
    EXPECT_EQ(set.description().toQString().toStdString(), "Matrix Operations");
    // Both refused formats must leave all the options as they were, not just the format.
    for (int format : {10, 11}) {
        EXPECT_FALSE(set.setAnswerFormat(format));
        EXPECT_EQ(set.optionValues(), kMatrixOperationsDefaults);
    }
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kMultipleChoice));
    EXPECT_EQ(set.optionValues()[0], 1);
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kFreeResponse));
    EXPECT_EQ(set.optionValues()[0], 0);
}

// An empty class gives the panel tests a suite of their own: GoogleTest does not allow TEST and
// TEST_F in one suite, and the name above is already used with TEST.
class MatrixOperationsPanelTest : public paneltest::PanelFixture<MMatrixOperationsZPCGenerator>
{
};

// Some operation is always checked, and undefined expressions are off and
// disabled while scalar multiplication is the only operation.
TEST_F(MatrixOperationsPanelTest, OperationBoxesKeepTheRules)
{
    struct Step
    {
        const char* box;
        bool checked;
        // IDC_ADDORSUB, IDC_SCALARMULT, IDC_MATRIXMULT, IDC_SPECIALCASES.
        const char* states;
    };
    // The steps build on one another, so their order matters. Step 2 leaves scalar multiples
    // alone, which clears and disables the fourth box; step 3 enables it again, unchecked. Step 6
    // removes the last operation, and adding is checked in its place. Step 7 tries to uncheck
    // adding itself, and it stays checked.
    const std::vector<Step> steps = {
        {"IDC_SPECIALCASES", true, "1101"},
        {"IDC_ADDORSUB", false, "010-"},
        {"IDC_MATRIXMULT", true, "0110"},
        {"IDC_SPECIALCASES", true, "0111"},
        {"IDC_SCALARMULT", false, "0011"},
        {"IDC_MATRIXMULT", false, "1001"},
        {"IDC_ADDORSUB", false, "1001"},
        {"IDC_SCALARMULT", true, "1101"},
        {"IDC_ADDORSUB", false, "010-"},
    };
    panel().updateData(false);
    EXPECT_EQ(states({"IDC_ADDORSUB", "IDC_SCALARMULT", "IDC_MATRIXMULT", "IDC_SPECIALCASES"}), "1100");
    for (const Step& step : steps) {
        choose(step.box, step.checked);
        EXPECT_EQ(states({"IDC_ADDORSUB", "IDC_SCALARMULT", "IDC_MATRIXMULT", "IDC_SPECIALCASES"}), step.states)
            << step.box << " " << step.checked;
    }
    // After the last step the members have to agree with the boxes: clearing the disabled box must
    // reach specialCases too, not only the screen.
    EXPECT_EQ(panel().specialCases, 0);
    EXPECT_EQ(panel().addOrSub, 0);
    EXPECT_EQ(panel().scalarMult, 1);
}

TEST_F(MatrixOperationsPanelTest, ControlsAreBoundInTheirOrder)
{
    auto* slider = panel().findChild<QSlider*>(QStringLiteral("IDC_MATRIXSIZE"));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 4);
    EXPECT_EQ(panel().windowTitle(), "Matrix Operations");

    ASSERT_TRUE(m_set.setOptionValues({1, 0, 2, 1, 1, 1, 1, 3}));
    // pushOptions() brings the set's values to the panel's members, and updateData(false) brings
    // those to the controls; the slider shows 3 only after both.
    m_set.pushOptions();
    panel().updateData(false);
    EXPECT_EQ(slider->value(), 3);
    EXPECT_EQ(states({"multipleChoice", "IDC_ADDORSUB", "IDC_SCALARMULT", "IDC_MATRIXMULT", "IDC_SPECIALCASES",
                      "IDC_NUMERIC", "IDC_ALGEBRAIC", "IDC_EITHER", "IDC_ONEOP", "IDC_ONETWO", "IDC_TWO"}),
              "10111001010");
    // Now the way back: controls to members with updateData(true), then members to the set with
    // pullOptions(). Products and undefined expressions are not touched and must come back as 1.
    slider->setValue(0);
    choose("IDC_ALGEBRAIC");
    choose("IDC_TWO");
    choose("IDC_ADDORSUB");
    panel().updateData(true);
    ASSERT_TRUE(m_set.pullOptions());
    EXPECT_EQ(m_set.optionValues(), (Values{1, 1, 1, 1, 1, 1, 2, 0}));

    QStringList names;
    // Collects the names from the form's records, not from the widgets, so the order compared
    // below is that of the form.
    paneltest::collectRecordNames(panel().form(), names);
    for (const char* name : {"label_1", "label_2", "IDC_MATRIXSIZE", "label_3", "groupBox_Operations",
                             "groupBox_Matrix_type", "IDC_SPECIALCASES", "groupBox_Complexity"}) {
        // Presence is checked first because indexOf() gives −1 for a missing name, which would
        // count as coming before everything else in the comparisons below.
        EXPECT_TRUE(names.contains(QLatin1String(name))) << name;
    }
    // The size row, then the two boxes, then the undefined box, in the
    // options box; the complexity box after it.
    EXPECT_LT(names.indexOf("label_1"), names.indexOf("IDC_MATRIXSIZE"));
    EXPECT_LT(names.indexOf("IDC_MATRIXSIZE"), names.indexOf("groupBox_Operations"));
    EXPECT_LT(names.indexOf("groupBox_Operations"), names.indexOf("groupBox_Matrix_type"));
    EXPECT_LT(names.indexOf("groupBox_Matrix_type"), names.indexOf("IDC_SPECIALCASES"));
    EXPECT_LT(names.indexOf("IDC_SPECIALCASES"), names.indexOf("groupBox_Complexity"));
}

} // namespace matrixoperationsgeneratortest
