/*
 * Turns a fixed table of chapter headings and question types into one flat list of topic items.
 * The table is a compile-time array of C strings, and buildTableOfContents walks it once from top
 * to bottom, with a null class name telling a heading from an entry. Titles are translated during
 * that walk, while class names are passed on as written. Separators are not in the table: the walk
 * adds one where a chapter ends, which makes the list longer than the table. Row order is
 * therefore the order of the result.
 */
#include "catalog/TableOfContents.h"

#include <QCoreApplication>

namespace {

// A row without a class is a chapter heading; the rows after it up to the
// next heading are its entries.
struct TableOfContentsRow
{
    // The test for a heading is on the pointer, not on the text, so an empty literal here would
    // still make the row an entry. An entry's item carries this string letter for letter, so a
    // spelling changed here changes the name that users of the list receive.
    const char* className;
    // The source text is also the key under which the translation is looked up. After an edit here
    // the old translation no longer matches, and the source text is shown until the translation
    // files contain the new wording.
    const char* title;
};

} // namespace

// An entry adds one item, the first heading adds one, and a later heading adds two: the separator
// of the chapter above and then itself. One more separator follows the loop. The first chapter has
// 8 entries, so its heading is at index 0, its entries are at 1 to 8, its separator is at 9 and
// the second heading is at 10. No result is kept between calls; a second call translates again and
// returns a new list.
QList<MTopicItem> buildTableOfContents()
{
    // QT_TRANSLATE_NOOP only marks a literal for lupdate and leaves it untranslated, which lets
    // the array be constexpr. The context in the macro has to be the one passed to translate
    // below, or the lookup misses. Some titles repeat: Operations stands in four chapters, Basics
    // and Inverses in two each. They share one context without a disambiguation, so each has a
    // single translation that must suit all its places. An entry belongs to the nearest heading
    // above it, so moving a row can change its chapter.
    static constexpr TableOfContentsRow rows[] = {
        {nullptr, QT_TRANSLATE_NOOP("MainWindow", "Functions")},
        {"MContinuityPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Continuity")},
        {"MExtremaIncreaseDecreaseGenerator", QT_TRANSLATE_NOOP("MainWindow", "Extrema, intervals of increase and decrease")},
        {"MPowerFunctionsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Power functions")},
        {"MDifferentiationSecantsZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Average rates of change")},
        {"MTransformationsOfGraphsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Transformations of graphs")},
        {"MPiecewiseFunctionsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Piecewise functions")},
        {"MFunctionOperationsZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Operations")},
        {"MFunctionInverseZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Inverses")},
        {nullptr, QT_TRANSLATE_NOOP("MainWindow", "Power, Polynomial, and Rational Functions")},
        {"MGraphPolyFunctionsZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Graphs, real zeros, and end behavior of polynomial functions")},
        {"MDividePolyZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Dividing polynomial functions")},
        {"MRemainderTheoremZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "The Remainder Theorem and bounds of real zeros")},
        {"MWritingPolyFunctionsZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Writing polynomial functions and conjugate roots")},
        {"MPolynomialFunctionsZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Complex zeros and The Fundamental Theorem of Algebra")},
        {"MGraphRationalZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Graphs of rational functions")},
        {"MRationalEquationsZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Rational equations")},
        {"MPolynomialInequalitiesGenerator", QT_TRANSLATE_NOOP("MainWindow", "Polynomial inequalities")},
        {"MRationalInequalitiesGenerator", QT_TRANSLATE_NOOP("MainWindow", "Rational inequalities")},
        {nullptr, QT_TRANSLATE_NOOP("MainWindow", "Exponential and Logarithmic Expressions")},
        {"MGraphExponentialZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Graphing exponential functions")},
        {"MExponentialEquationsNoLogsZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Exponential equations not requiring logarithms")},
        {"MRewritingLogsZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Exponents and logarithms")},
        {"MEvaluateLogsZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Evaluating logarithms")},
        {"MLogInversesZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Logarithms and exponents as inverses")},
        {"MLogPropertiesZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Properties of logarithms")},
        {"MLogGameZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Writing logs in terms of others")},
        {"MExponentialEquationsZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Exponential equations requiring logarithms")},
        {"MLogEquationsSimpleZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Logarithmic equations, simple")},
        {"MLogEquationsHardZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Logarithmic equations, hard")},
        {"MGraphLogsZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Graphing logarithmic functions")},
        {"MCompoundInterestGenerator", QT_TRANSLATE_NOOP("MainWindow", "Compound interest")},
        {nullptr, QT_TRANSLATE_NOOP("MainWindow", "Trigonometry")},
        {"MTrigAnglesGeneratorZPC", QT_TRANSLATE_NOOP("MainWindow", "Angles and angle measure")},
        {"MDegreesAndRadiansGeneratorZPC", QT_TRANSLATE_NOOP("MainWindow", "Radians and degrees")},
        {"MRightTriTrigRatiosGeneratorZPC", QT_TRANSLATE_NOOP("MainWindow", "Right triangle trig: Finding ratios")},
        {"MRightTriTrigAnglesSidesGeneratorZPC", QT_TRANSLATE_NOOP("MainWindow", "Right triangle trig: Finding angles and sides")},
        {"MTrigRatiosAnyGeneratorZPC", QT_TRANSLATE_NOOP("MainWindow", "Trig functions of any angle")},
        {"MGraphTrigGeneratorZPC", QT_TRANSLATE_NOOP("MainWindow", "Graphing trig functions")},
        {"MSimpleTrigEquationsGeneratorZPC", QT_TRANSLATE_NOOP("MainWindow", "Simple trig equations")},
        {"MInverseTrigFunctionsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Inverse trig functions")},
        {"MFundmentalIdentitiesGenerator", QT_TRANSLATE_NOOP("MainWindow", "Fundamental identities")},
        {"MTrigEquationsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Equations with factoring and fundamental identities")},
        {"MSumDifferenceIdentitiesZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Sum and Difference Identities")},
        {"MMultipleAngleIdentitiesGenerator", QT_TRANSLATE_NOOP("MainWindow", "Multiple-Angle Identities")},
        {"MProductToSumIdentitiesGenerator", QT_TRANSLATE_NOOP("MainWindow", "Product-to-Sum Identities")},
        {"MMoreTrigEquationsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Equations and Multiple-Angle Identities")},
        {"MLawOfSinesGeneratorZPC", QT_TRANSLATE_NOOP("MainWindow", "The Law of Sines")},
        {"MLawOfCosinesGeneratorZPC", QT_TRANSLATE_NOOP("MainWindow", "The Law of Cosines")},
        {"MLawOfSinesAreaGeneratorZPC", QT_TRANSLATE_NOOP("MainWindow", "Area and Laws of Sines and Cosines")},
        {nullptr, QT_TRANSLATE_NOOP("MainWindow", "Parametric Equations")},
        {"MParametricEquationsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Parametric equations")},
        {"MParametricWordProblemsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Projectile motion")},
        {nullptr, QT_TRANSLATE_NOOP("MainWindow", "Polar Coordinates")},
        {"MPolarCoordinatesGenerator", QT_TRANSLATE_NOOP("MainWindow", "Polar coordinates")},
        {"MPolarGraphingGenerator", QT_TRANSLATE_NOOP("MainWindow", "Graphs of polar equations")},
        {"MPolarEquationsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Polar and rectangular forms of equations")},
        {"MPolarConicsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Polar forms of conic section")},
        {"MPolarComplexNumbersGenerator", QT_TRANSLATE_NOOP("MainWindow", "Complex numbers in polar form")},
        {nullptr, QT_TRANSLATE_NOOP("MainWindow", "Vectors")},
        {"MVectorBasicsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Basics")},
        {"MVectorDiagramGenerator", QT_TRANSLATE_NOOP("MainWindow", "Diagrams")},
        {"MVectorOperationsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Operations")},
        {"MVectorDotGenerator", QT_TRANSLATE_NOOP("MainWindow", "Dot products")},
        {nullptr, QT_TRANSLATE_NOOP("MainWindow", "Three-Dimensional Vectors")},
        {"MPointsIn3DGenerator", QT_TRANSLATE_NOOP("MainWindow", "Points in three dimensions")},
        {"MVector3DBasicsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Basics")},
        {"MVector3DOperationsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Operations")},
        {"MVector3DCrossGenerator", QT_TRANSLATE_NOOP("MainWindow", "Cross products")},
        {nullptr, QT_TRANSLATE_NOOP("MainWindow", "Matrices and Systems")},
        {"MMatrixOperationsZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Operations")},
        {"MDeterminantsZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Determinants")},
        {"MMatrixInverseZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Inverses")},
        {"MCramersRuleZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Cramer's Rule")},
        {"MMatrixEquationsZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Equations")},
        {"MMultiVarSystemsRowOperationsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Multivariable linear systems and row operations")},
        {"MPartialFractionsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Partial fraction decomposition")},
        {nullptr, QT_TRANSLATE_NOOP("MainWindow", "Conic Sections")},
        {"MPropertiesParabolaZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Parabolas, graphing & properties")},
        {"MEquationsParabolaZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Parabolas, writing equations")},
        {"MPropertiesCircleZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Circles, graphing & properties")},
        {"MEquationsCircleZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Circles, writing equations")},
        {"MPropertiesEllipseZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Ellipses, graphing & properties")},
        {"MEquationsEllipseZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Ellipses, writing equations")},
        {"MPropertiesHyperbolasZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Hyperbolas, graphing & properties")},
        {"MEquationsHyperbolaZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Hyperbolas, writing equations")},
        {"MRotatedConicsGenerator", QT_TRANSLATE_NOOP("MainWindow", "Rotations of conic sections")},
        {nullptr, QT_TRANSLATE_NOOP("MainWindow", "Discrete Mathematics")},
        {"MProbabilitySampleSpaceWordProblemsZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Sample spaces and The Fundamental Counting Principle")},
        {"MPermutationsZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Permutations")},
        {"MCombinationsZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Combinations")},
        {"MCombinatoricsWordProblemsZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Permutations vs combinations")},
        {"MBinomialTheoremZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "The Binomial Theorem")},
        {"MInductionGenerator", QT_TRANSLATE_NOOP("MainWindow", "Mathematical induction")},
        {nullptr, QT_TRANSLATE_NOOP("MainWindow", "Probability")},
        {"MProbabilityIndependenceWordProblemsZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Independent and dependent events, word problems")},
        {"MProbabilityIndependentDependentZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Independent and dependent events")},
        {"MProbabilityMutuallyExclusiveWordProblemsZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Mutually exclusive events, word problems")},
        {"MProbabilityMutuallyExclusiveZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Mutually exclusive events")},
        {"MCombinatoricsProbabilityZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "With permutations and combinations")},
        {nullptr, QT_TRANSLATE_NOOP("MainWindow", "Sequences and Series")},
        {"MGeneralSequencesZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "General sequences")},
        {"MArithmeticSequencesZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Arithmetic sequences")},
        {"MGeometricSequencesZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Geometric sequences")},
        {"MSequenceMeanZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Arithmetic and geometric mean")},
        {"MGeneralSeriesZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "General series")},
        {"MArithmeticSeriesZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Arithmetic series")},
        {"MGeometricSeriesZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Geometric series")},
        {"MFunctionsAsInfiniteSeriesGenerator", QT_TRANSLATE_NOOP("MainWindow", "Power series")},
        {nullptr, QT_TRANSLATE_NOOP("MainWindow", "Introduction to Calculus")},
        {"MLimitsBasicZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Limits by direct evaluation")},
        {"MLimitsAtKinksJumpsZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Limits at kinks and jumps")},
        {"MLimitsAtHolesZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Limits at removable discontinuities")},
        {"MLimitsAtVerticalAsymptotesZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Limits at essential discontinuities")},
        {"MLimitsAtInfinityZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Limits at infinity")},
        {"MDifferentiationDefinitionZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Definition of the derivative")},
        {"MDifferentiationInstROCZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Instantaneous rates of change")},
        {"MDifferentiationPowerRuleZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Power rule for differentiation")},
        {"MDiffAppMotionLineZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Motion along a line")},
        {"MIntegrationRiemannZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Approximating area under a curve")},
        {"MIntegrationAreaByLimitsZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Area under a curve by limit of sums")},
        {"MIntegrationIndefiniteZPCGenerator", QT_TRANSLATE_NOOP("MainWindow", "Indefinite integrals")},
    };
    // 14 headings and 108 entries make 122 rows, and adding or removing a row stops compilation
    // here until the header's constants follow. Only the sum is compared, so turning an entry into
    // a heading means adjusting both constants by hand. kTableOfContentsItems is kept in step by
    // hand as well: 14 headings, 108 entries and 14 separators make 136, one more for a new entry
    // and two more for a new heading.
    static_assert(std::size(rows) == kTableOfContentsChapters + kTableOfContentsEntries);

    QList<MTopicItem> items;
    // Makes room for the whole result at once. The size stays 0, so the isEmpty test in the loop
    // still recognises the first heading. The number affects only allocation, not the contents of
    // the list.
    items.reserve(kTableOfContentsItems);
    // A separator has neither title nor class name, whereas an entry has both and a heading has a
    // title. The list is captured by reference, so the lambda appends to the very list that is
    // returned.
    const auto closeChapter = [&items] { items << makeIndentedTopicItem(QString(), CString()); };
    for (const TableOfContentsRow& row : rows) {
        // Translated before headings and entries part, since both need a title. The lookup uses
        // the translators installed at this moment and returns the source text when none matches.
        // The result is a finished string, so a later change of language takes a new call to show.
        const QString title = QCoreApplication::translate("MainWindow", row.title);
        // An entry is complete after one item. The continue keeps it from the code below, which
        // would add a separator and a second, unindented item for it.
        if (row.className) {
            items << makeIndentedTopicItem(title, CString(row.className));
            continue;
        }
        // A heading ends the chapter above it, so the separator has to be appended before the
        // heading itself. The list is empty only at the first row, which has no chapter above;
        // without this test the result would open with a separator and hold 137 items.
        if (!items.isEmpty())
            closeChapter();
        // There is no question type behind a heading, so its class name is empty, and it comes
        // from the unindented maker to stand out from the entries after it.
        items << makeTopicItem(title, CString());
    }
    // No heading follows the last chapter, so the loop has not closed it. This adds the fourteenth
    // separator, at index 135.
    closeChapter();
    return items;
}
