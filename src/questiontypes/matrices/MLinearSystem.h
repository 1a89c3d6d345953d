#pragma once

#include "math/display/MEquation.h"
#include "math/display/MMatrix.h"
#include "math/expression/MExpression.h"

#include <array>
#include <cstdint>

class MVerticalList;

// One system of two or three linear equations with small whole
// coefficients and whole constants, and its solution: the problem of the
// Cramer's rule and row-operations types. A system is drawn either with a
// known solution (whole numbers, or fractions that follow from drawn
// constants) or with a singular coefficient matrix. The record belongs to
// one generator, and so to one thread; every question rewrites it.
//
// With two equations only a11 a12 a21 a22 (coefficients 0, 1, 3, 4) and
// b1, b2 are part of the system; z is drawn all the same.
class MLinearSystem
{
public:
    // How many coefficients of a three-equation system become 0 and 1.
    enum ZeroOneLevel {
        ManyZerosAndOnes = 0,
        SomeZerosAndOnes = 1,
        FewZerosAndOnes = 2,
    };

    // What a question type asks of one system.
    struct Request
    {
        int sizeIndex = 2;
        bool threeEquations = false;
        // Three letters a triple, such as "xyzxyz".
        const char* pool = "xyzxyz";
        bool noUniqueSolution = false;
        // 3 whole numbers, 505 fractions.
        int solutionKind = 3;
        int level = FewZerosAndOnes;
    };

    // A test of a drawn system that the question type adds; false draws again.
    using ExtraTest = bool (*)(const MLinearSystem& system, const void* context);

    // The loops that draw until something suits are bounded: a system that
    // cannot be found this way makes generate return false.
    static constexpr int kMaxSystemDraws = 20000;
    static constexpr int kMaxCoefficientDraws = 20000;
    // The signature value of a system without a unique solution.
    static constexpr int kNoUniqueSignature = -999999;
    static constexpr int kSizeIndexCount = 10;

    // The bound n of the drawn numbers; a size index outside 0..9 gives 13.
    static int numberBound(int sizeIndex);

    // Draws the whole system; false when a bounded loop gave up. The
    // signature values are the four ints after the type code.
    bool generate(const Request& request, ExtraTest extraTest = nullptr, const void* context = nullptr);
    // generate in its two halves, for a type that draws its rules between
    // them: the record cleared and the unknowns drawn from the pool, then
    // the loop that draws until the system suits.
    void startSystem(const char* pool);
    bool drawSystem(const Request& request, ExtraTest extraTest = nullptr, const void* context = nullptr);

    // The steps of generate, for the wrong choices and for tests.
    void drawSolution();
    // False when no coefficients of the wanted determinant came up.
    bool drawCoefficients();
    bool computeConstants();
    void buildEquations();

    // The determinant of the coefficients, in whole numbers.
    int64_t coefficientDeterminant() const;
    // 2 x 3 or 3 x 4, marked augmented, entries simplified.
    MMatrix augmentedMatrix() const;
    // The equations one per line, no bracket.
    MVerticalList equationStack() const;
    int equationCount() const { return m_threeEquations ? 3 : 2; }
    // The coefficient of unknown `column` (0-based) in equation `row`
    // (0-based); for two equations the 2 x 2 block.
    int coefficient(int row, int column) const;
    int constant(int row) const { return m_constants[size_t(row)]; }
    void setCoefficient(int row, int column, int value);
    void setConstant(int row, int value) { m_constants[size_t(row)] = value; }

    // Solves a11 x + a12 y + a13 z = b1 (and so on) exactly; false, the
    // outputs untouched, when the coefficient matrix is singular.
    static bool solveLinearSystem3(MExpression& x, MExpression& y, MExpression& z, const std::array<int, 9>& a,
                                   int b1, int b2, int b3);

    const std::array<int, 4>& signature() const { return m_signature; }
    bool noUniqueSolution() const { return m_noUniqueSolution != 0; }
    bool threeEquations() const { return m_threeEquations; }
    int bound() const { return m_bound; }

    std::array<MExpression, 3> solution;
    std::array<MExpression, 3> unknowns;
    std::array<MEquation, 3> equations;

    // Sets the size and kind without drawing: for tests and for the
    // wrong-choice makers of a system set up by hand.
    void setUpForTesting(const Request& request);

private:
    bool passesSizeTest() const;
    bool passesRowTest() const;
    void formSignature();

    std::array<int, 9> m_coefficients{};
    std::array<int, 3> m_constants{};
    int32_t m_noUniqueSolution = 0;
    int32_t m_solutionKind = 3;
    int m_level = FewZerosAndOnes;
    int m_bound = 5;
    bool m_threeEquations = false;
    std::array<int, 4> m_signature{};
};
