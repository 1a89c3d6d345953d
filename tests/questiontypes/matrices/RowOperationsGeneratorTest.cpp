/*
 * Checks how the row operations generator loads its saved options, which singular systems it
 * accepts, and how it draws an answer with a free variable. Damaged or inconsistent records are
 * made by keeping the front of a real record and replacing the option block at its end. The
 * generating tests set six option values, push them, seed the thread's random numbers and then
 * read the system or answer the set holds after each question. Because singular systems turn up
 * only for some seeds, those tests also count what they found, so that a run without one fails.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/matrices/MMultiVarSystemsRowOperationsGenerator.h"
#include "model/QuestionDrawingSupport.h"
#include "support/ArchiveTestSupport.h"

#include <QFontInfo>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace rowoperationsgeneratortest {

using Generator = MMultiVarSystemsRowOperationsGenerator;
using Values = std::array<int, Generator::kOptionCount>;

// Builds a loadable record with chosen options by serializing a default generator, cutting off its
// own block and appending a new one. Values are written unchecked, so out-of-range ones reach the
// loader.
QByteArray rowOpsRecord(const Values& options)
{
    Generator source;
    // Only the length of this block is used. The cut is right as long as the fingerprint is byte
    // for byte as long as the block that ends the full record.
    const QByteArray own = source.settingsFingerprint();
    const QByteArray record = serializedBytes(source);
    return record.left(record.size() - own.size()) + storeToBytes([&](CArchive& ar) {
               ar.writeInt(1);
               for (int value : options)
                   ar.writeInt(value);
           });
}

// Saved order: multiple choice, size, zeros and ones, three equations,
// singular systems, problem kind.
TEST(RowOperationsGeneratorTest, LoadingDropsSingularSystemsFromKindsThatNeitherReduceNorSolve)
{
    struct Case
    {
        Values stored, loaded;
    };
    // Kinds 0 and 1 lose the singular flag, the fifth value, while kinds 2 and 3 keep it; the
    // other five values come back as stored. An inconsistent flag is thus corrected on loading and
    // not refused.
    const std::vector<Case> cases = {
        {{0, 2, 0, 1, 1, 0}, {0, 2, 0, 1, 0, 0}},
        {{1, 5, 0, 1, 1, 1}, {1, 5, 0, 1, 0, 1}},
        {{0, 2, 0, 1, 1, 2}, {0, 2, 0, 1, 1, 2}},
        {{0, 2, 0, 1, 1, 3}, {0, 2, 0, 1, 1, 3}},
    };
    for (const Case& c : cases) {
        Generator set;
        // The archive reads through a pointer to this array, so the bytes need a named variable
        // that lives until loading is done.
        QByteArray bytes = rowOpsRecord(c.stored);
        CArchive ar(&bytes, CArchive::Load);
        set.serialize(ar);
        EXPECT_EQ(set.optionValues(), c.loaded) << c.stored[5];
    }
    // The rows put one value each out of range: kind 4, a 2 for zeros and ones, size 10 and kind
    // -1. These must throw and not be corrected.
    for (const Values& refused : std::vector<Values>{{0, 2, 0, 1, 0, 4}, {0, 2, 2, 1, 0, 0}, {0, 10, 0, 0, 0, 0},
                                                      {0, 2, 0, 1, 0, -1}}) {
        Generator set;
        QByteArray bytes = rowOpsRecord(refused);
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(set.serialize(ar), MArchiveValueOutOfRange);
    }
}

// A consistent singular system is used for elimination only when its
// reduced form has its pivots in the first columns.
TEST(RowOperationsGeneratorTest, ConsistentSingularSystemsNeedPivotsInTheFirstColumns)
{
    struct Case
    {
        int a[3][3];
        int b[3];
        bool suits;
    };
    // The second and last rows share a matrix whose second row is twice its first. With b = 1, 2,
    // 3 the equations agree, but rank one puts a pivot only in column 1; with b[1] = 5 the second
    // equation would need 2, so there is no solution.
    const std::vector<Case> cases = {
        {{{1, 0, 1}, {0, 1, 1}, {1, 1, 2}}, {1, 2, 3}, true},   // pivots in columns 1 and 2
        {{{1, 2, 3}, {2, 4, 6}, {3, 6, 9}}, {1, 2, 3}, false},  // rank one
        {{{0, 1, 1}, {0, 1, 2}, {0, 2, 3}}, {1, 2, 3}, false},  // first column of zeros
        {{{1, 2, 0}, {2, 4, 1}, {3, 6, 1}}, {1, 3, 4}, false},  // pivots in columns 1 and 3
        {{{1, 2, 3}, {2, 4, 6}, {3, 6, 9}}, {1, 5, 3}, true},   // no solution: answered as such
    };
    for (const Case& c : cases) {
        MLinearSystem system;
        MLinearSystem::Request request;
        request.threeEquations = true;
        request.noUniqueSolution = true;
        // The request marks the system as three equations without a unique solution; the
        // coefficients and constants are then overwritten with the row's own.
        system.setUpForTesting(request);
        for (int r = 0; r < 3; ++r) {
            for (int k = 0; k < 3; ++k)
                system.setCoefficient(r, k, c.a[r][k]);
            system.setConstant(r, c.b[r]);
        }
        EXPECT_EQ(Generator::reducedFormSuits(system), c.suits) << c.a[0][0] << c.a[0][1] << c.b[1];
    }
}

TEST(RowOperationsGeneratorTest, VariantsOpenOnTheirKindAndSingularElimination)
{
    // Created through the class record, as a CObject that the caller owns, so the kind checked
    // below is the one a variant has when made by its record.
    std::unique_ptr<CObject> rre(MReducedRowEchelonFormGenerator::classRecord.createObject());
    std::unique_ptr<CObject> solve(MMatrixSystemsOfEquationsZPCGenerator::classRecord.createObject());
    // Must come before the casts, which dereference both pointers.
    ASSERT_TRUE(rre && solve);
    EXPECT_EQ(static_cast<Generator&>(*rre).optionValues()[5], 2);
    EXPECT_EQ(static_cast<Generator&>(*solve).optionValues()[5], 3);

    Generator set;
    ASSERT_TRUE(set.setOptionValues({0, 2, 0, 1, 1, 3}));
    set.pushOptions();
    int singular = 0;
    // Singular systems are drawn by chance, so many seeds are tried; the count after the loop
    // keeps the check inside from passing without having run.
    for (uint32_t seed = 1; seed <= 150; ++seed) {
        threadSrand(seed);
        ASSERT_TRUE(set.generateQuestion());
        if (set.system().noUniqueSolution()) {
            ++singular;
            EXPECT_TRUE(Generator::reducedFormSuits(set.system()));
        }
    }
    EXPECT_GT(singular, 0);
}

// The parameter of a one-parameter answer, (-z + 6, 4, z), is a variable
// like those in the other components: every letter is drawn in the italic
// face, the lone z as much as the z of -z + 6.
TEST(RowOperationsGeneratorTest, ParameterOfAOneParameterAnswerIsItalic)
{
    Generator set;
    ASSERT_TRUE(set.setOptionValues({0, 2, 0, 1, 1, 3}));
    set.pushOptions();
    int drawn = 0;
    // Stops after three answers with letters; questions with a unique solution and those without
    // any solution don't count towards the three.
    for (uint32_t seed = 1; seed <= 150 && drawn < 3; ++seed) {
        threadSrand(seed);
        ASSERT_TRUE(set.generateQuestion());
        if (!set.system().noUniqueSolution())
            continue;
        MMathList answer = set.solutionAnswer();
        questiontest::RecordingDevice device;
        MDrawContext context(&device);
        context.setZoom(0, 1);
        IntPoint position(0, 0);
        MExtent extent;
        answer.draw(extent, context, position, 0);
        int letters = 0;
        int parameters = 0;
        for (const questiontest::DrawnText& text : device.texts()) {
            // Only texts of a single letter are variables here, so digits, signs and whole words
            // such as the no-solution sentence are passed over.
            if (text.text.size() != 1 || !text.text.front().isLetter())
                continue;
            SCOPED_TRACE(text.text.toStdString());
            ++letters;
            // QFont tells what was asked for and QFontInfo what the system found for it; checking
            // both catches an italic request that is met with an upright face.
            const QFontInfo face(text.font);
            EXPECT_TRUE(text.font.italic());
            EXPECT_TRUE(face.italic()) << face.styleName().toStdString();
            if (text.text == QStringLiteral("z"))
                ++parameters;
        }
        if (letters == 0)
            continue; // "No solution."
        // At least one z is required, since the check on the other letters would pass even if the
        // parameter were drawn some other way.
        EXPECT_GE(parameters, 1) << "the parameter";
        ++drawn;
    }
    EXPECT_EQ(drawn, 3);
}

} // namespace rowoperationsgeneratortest
