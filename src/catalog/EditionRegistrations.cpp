/*
 * Holds one constant table of question-type class names with their base classes and kinds, and
 * answers from it: a row by name, the classes that own form hooks, and whether live class records
 * agree with the rows. The table registers nothing itself; records come from findRuntimeClass, so
 * a row can exist without a record. The name index is built from the table on first use and keeps
 * pointers into it, which holds because the table has static storage. Row order carries through to
 * the hook owners and the mismatch lines.
 */
#include "catalog/EditionRegistrations.h"

#include "core/CObject.h"

#include <QHash>

namespace {

// The one form-hook owner that is not a question type. It has no row in the table, so
// editionFormHookOwners adds it by hand and findEditionRegistration does not know it.
constexpr char kProblemsPreferencePage[] = "MPreferencePageProblems";

} // namespace

// The span is a view of a table that lives as long as the program, so callers may keep it, or the
// address of a row, without copying. The rows are constant: a new question type is added here, at
// compile time, and not while the program runs.
std::span<const MRegistrationRow> editionRegistrations()
{
    using enum MRegistrationKind;
    // A Variant row names its parent by that parent's className, so the two spellings must stay
    // equal: MFundmentalIdentitiesGenerator stands in its own row and as the base of two variants.
    // The base is compared as text with the live record in registrationMismatches. Top-level rows
    // have the base CObject except MFunctionInverseZPCGenerator, whose base is MGenerator.
    // Position does not tell the kind, because MSequenceGeometricMeanZPCGenerator is a Variant
    // among the top-level rows; code that needs one kind has to test the kind field.
    static constexpr MRegistrationRow rows[] = {
        {"MArithmeticSequencesZPCGenerator", "CObject", TopLevel},
        {"MArithmeticSeriesZPCGenerator", "CObject", TopLevel},
        {"MBinomialTheoremZPCGenerator", "CObject", TopLevel},
        {"MCombinationsZPCGenerator", "CObject", TopLevel},
        {"MCombinatoricsProbabilityZPCGenerator", "CObject", TopLevel},
        {"MCombinatoricsWordProblemsZPCGenerator", "CObject", TopLevel},
        {"MCompoundInterestGenerator", "CObject", TopLevel},
        {"MContinuityPCGenerator", "CObject", TopLevel},
        {"MCramersRuleZPCGenerator", "CObject", TopLevel},
        {"MDegreesAndRadiansGeneratorZPC", "CObject", TopLevel},
        {"MDeterminantsZPCGenerator", "CObject", TopLevel},
        {"MDiffAppMotionLineZPCGenerator", "CObject", TopLevel},
        {"MDifferentiationDefinitionZPCGenerator", "CObject", TopLevel},
        {"MDifferentiationInstROCZPCGenerator", "CObject", TopLevel},
        {"MDifferentiationPowerRuleZPCGenerator", "CObject", TopLevel},
        {"MDifferentiationSecantsZPCGenerator", "CObject", TopLevel},
        {"MDividePolyZPCGenerator", "CObject", TopLevel},
        {"MEquationsCircleZPCGenerator", "CObject", TopLevel},
        {"MEquationsEllipseZPCGenerator", "CObject", TopLevel},
        {"MEquationsHyperbolaZPCGenerator", "CObject", TopLevel},
        {"MEquationsParabolaZPCGenerator", "CObject", TopLevel},
        {"MEvaluateLogsZPCGenerator", "CObject", TopLevel},
        {"MExponentialEquationsZPCGenerator", "CObject", TopLevel},
        {"MExponentialEquationsNoLogsZPCGenerator", "CObject", TopLevel},
        {"MExtremaIncreaseDecreaseGenerator", "CObject", TopLevel},
        {"MFunctionInverseZPCGenerator", "MGenerator", TopLevel},
        {"MFunctionOperationsZPCGenerator", "CObject", TopLevel},
        {"MFunctionsAsInfiniteSeriesGenerator", "CObject", TopLevel},
        {"MFundmentalIdentitiesGenerator", "CObject", TopLevel},
        {"MGeneralSequencesZPCGenerator", "CObject", TopLevel},
        {"MGeneralSeriesZPCGenerator", "CObject", TopLevel},
        {"MGeometricSequencesZPCGenerator", "CObject", TopLevel},
        {"MGeometricSeriesZPCGenerator", "CObject", TopLevel},
        {"MGraphExponentialZPCGenerator", "CObject", TopLevel},
        {"MGraphLogsZPCGenerator", "CObject", TopLevel},
        {"MGraphPolyFunctionsZPCGenerator", "CObject", TopLevel},
        {"MGraphRationalZPCGenerator", "CObject", TopLevel},
        {"MGraphTrigGeneratorZPC", "CObject", TopLevel},
        {"MInductionGenerator", "CObject", TopLevel},
        {"MIntegrationAreaByLimitsZPCGenerator", "CObject", TopLevel},
        {"MIntegrationIndefiniteZPCGenerator", "CObject", TopLevel},
        {"MIntegrationRiemannZPCGenerator", "CObject", TopLevel},
        {"MInverseTrigFunctionsGenerator", "CObject", TopLevel},
        {"MLawOfCosinesGeneratorZPC", "CObject", TopLevel},
        {"MLawOfSinesAreaGeneratorZPC", "CObject", TopLevel},
        {"MLawOfSinesGeneratorZPC", "CObject", TopLevel},
        {"MLimitsAtHolesZPCGenerator", "CObject", TopLevel},
        {"MLimitsAtInfinityZPCGenerator", "CObject", TopLevel},
        {"MLimitsAtKinksJumpsZPCGenerator", "CObject", TopLevel},
        {"MLimitsAtVerticalAsymptotesZPCGenerator", "CObject", TopLevel},
        {"MLimitsBasicZPCGenerator", "CObject", TopLevel},
        {"MLogEquationsHardZPCGenerator", "CObject", TopLevel},
        {"MLogEquationsSimpleZPCGenerator", "CObject", TopLevel},
        {"MLogGameZPCGenerator", "CObject", TopLevel},
        {"MLogInversesZPCGenerator", "CObject", TopLevel},
        {"MLogPropertiesZPCGenerator", "CObject", TopLevel},
        {"MMatrixEquationsZPCGenerator", "CObject", TopLevel},
        {"MMatrixInverseZPCGenerator", "CObject", TopLevel},
        {"MMatrixOperationsZPCGenerator", "CObject", TopLevel},
        {"MMoreTrigEquationsGenerator", "CObject", TopLevel},
        {"MMultiVarSystemsRowOperationsGenerator", "CObject", TopLevel},
        {"MMultipleAngleIdentitiesGenerator", "CObject", TopLevel},
        {"MParametricEquationsGenerator", "CObject", TopLevel},
        {"MParametricWordProblemsGenerator", "CObject", TopLevel},
        {"MPartialFractionsGenerator", "CObject", TopLevel},
        {"MPermutationsZPCGenerator", "CObject", TopLevel},
        {"MPiecewiseFunctionsGenerator", "CObject", TopLevel},
        {"MPointsIn3DGenerator", "CObject", TopLevel},
        {"MPolarComplexNumbersGenerator", "CObject", TopLevel},
        {"MPolarConicsGenerator", "CObject", TopLevel},
        {"MPolarCoordinatesGenerator", "CObject", TopLevel},
        {"MPolarEquationsGenerator", "CObject", TopLevel},
        {"MPolarGraphingGenerator", "CObject", TopLevel},
        {"MPolynomialFunctionsZPCGenerator", "CObject", TopLevel},
        {"MPolynomialInequalitiesGenerator", "CObject", TopLevel},
        {"MPowerFunctionsGenerator", "CObject", TopLevel},
        {"MProbabilityIndependenceWordProblemsZPCGenerator", "CObject", TopLevel},
        {"MProbabilityIndependentDependentZPCGenerator", "CObject", TopLevel},
        {"MProbabilityMutuallyExclusiveZPCGenerator", "CObject", TopLevel},
        {"MProbabilityMutuallyExclusiveWordProblemsZPCGenerator", "CObject", TopLevel},
        {"MProbabilitySampleSpaceWordProblemsZPCGenerator", "CObject", TopLevel},
        {"MProductToSumIdentitiesGenerator", "CObject", TopLevel},
        {"MPropertiesCircleZPCGenerator", "CObject", TopLevel},
        {"MPropertiesEllipseZPCGenerator", "CObject", TopLevel},
        {"MPropertiesHyperbolasZPCGenerator", "CObject", TopLevel},
        {"MPropertiesParabolaZPCGenerator", "CObject", TopLevel},
        {"MRationalEquationsZPCGenerator", "CObject", TopLevel},
        {"MRationalInequalitiesGenerator", "CObject", TopLevel},
        {"MRemainderTheoremZPCGenerator", "CObject", TopLevel},
        {"MRewritingLogsZPCGenerator", "CObject", TopLevel},
        {"MRightTriTrigAnglesSidesGeneratorZPC", "CObject", TopLevel},
        {"MRightTriTrigRatiosGeneratorZPC", "CObject", TopLevel},
        {"MRotatedConicsGenerator", "CObject", TopLevel},
        {"MSequenceGeometricMeanZPCGenerator", "MSequenceMeanZPCGenerator", Variant},
        {"MSequenceMeanZPCGenerator", "CObject", TopLevel},
        {"MSimpleTrigEquationsGeneratorZPC", "CObject", TopLevel},
        {"MSumDifferenceIdentitiesZPCGenerator", "CObject", TopLevel},
        {"MTransformationsZPCGenerator", "CObject", TopLevel},
        {"MTransformationsOfGraphsGenerator", "CObject", TopLevel},
        {"MTrigAnglesGeneratorZPC", "CObject", TopLevel},
        {"MTrigEquationsGenerator", "CObject", TopLevel},
        {"MTrigRatiosAnyGeneratorZPC", "CObject", TopLevel},
        {"MVector3DBasicsGenerator", "CObject", TopLevel},
        {"MVector3DCrossGenerator", "CObject", TopLevel},
        {"MVector3DOperationsGenerator", "CObject", TopLevel},
        {"MVectorBasicsGenerator", "CObject", TopLevel},
        {"MVectorDiagramGenerator", "CObject", TopLevel},
        {"MVectorDotGenerator", "CObject", TopLevel},
        {"MVectorOperationsGenerator", "CObject", TopLevel},
        {"MWritingPolyFunctionsZPCGenerator", "CObject", TopLevel},
        {"MCustomQuestionGenerator", "CObject", Custom},
        {"MCofunctionOddEvenIdentitiesGenerator", "MFundmentalIdentitiesGenerator", Variant},
        {"MComplexExponentsGenerator", "MFunctionsAsInfiniteSeriesGenerator", Variant},
        {"MComplexLogsGenerator", "MFunctionsAsInfiniteSeriesGenerator", Variant},
        {"MCondenseLogsZPCGenerator", "MLogPropertiesZPCGenerator", Variant},
        {"MConjugateRootTheoremZPCGenerator", "MPolynomialFunctionsZPCGenerator", Variant},
        {"MDegreesToRadiansGenerator", "MDegreesAndRadiansGeneratorZPC", Variant},
        {"MDescartesRuleOfSignsZPCGenerator", "MPolynomialFunctionsZPCGenerator", Variant},
        {"MDoubleAngleIdentitiesGenerator", "MMultipleAngleIdentitiesGenerator", Variant},
        {"MEulersFormulaGenerator", "MFunctionsAsInfiniteSeriesGenerator", Variant},
        {"MExponentialEquationsOverComplexNumbersGenerator", "MFunctionsAsInfiniteSeriesGenerator", Variant},
        {"MFunctionsIncreaseDecreaseGenerator", "MExtremaIncreaseDecreaseGenerator", Variant},
        {"MFundamentalIdentitiesProofsGenerator", "MFundmentalIdentitiesGenerator", Variant},
        {"MFundamentalTheoremAlgebraZPCGenerator", "MPolynomialFunctionsZPCGenerator", Variant},
        {"MGraphTrigDilationsGenerator", "MGraphTrigGeneratorZPC", Variant},
        {"MGraphTrigTranslationsGenerator", "MGraphTrigGeneratorZPC", Variant},
        {"MGraphingInverseTrigCompositionsGenerator", "MInverseTrigFunctionsGenerator", Variant},
        {"MGraphingInverseTrigFunctionsGenerator", "MInverseTrigFunctionsGenerator", Variant},
        {"MHalfAngleIdentitiesGenerator", "MMultipleAngleIdentitiesGenerator", Variant},
        {"MHeronsFormulaGeneratorZPC", "MLawOfSinesAreaGeneratorZPC", Variant},
        {"MMatrixSystemsOfEquationsZPCGenerator", "MMultiVarSystemsRowOperationsGenerator", Variant},
        {"MMultipleAngleIdentitiesTrigProofsGenerator", "MMultipleAngleIdentitiesGenerator", Variant},
        {"MPolarComplexNumbersAbsoluteValueGenerator", "MPolarComplexNumbersGenerator", Variant},
        {"MPolarComplexNumbersConvertGenerator", "MPolarComplexNumbersGenerator", Variant},
        {"MPolarComplexNumbersDivideGenerator", "MPolarComplexNumbersGenerator", Variant},
        {"MPolarComplexNumbersGraphGenerator", "MPolarComplexNumbersGenerator", Variant},
        {"MPolarComplexNumbersMultiplyGenerator", "MPolarComplexNumbersGenerator", Variant},
        {"MPolarComplexNumbersPowerGenerator", "MPolarComplexNumbersGenerator", Variant},
        {"MPolarComplexNumbersRootGenerator", "MPolarComplexNumbersGenerator", Variant},
        {"MPolyConjugateRootsZPCGenerator", "MWritingPolyFunctionsZPCGenerator", Variant},
        {"MPolynomialEndBehaviorZPCGenerator", "MGraphPolyFunctionsZPCGenerator", Variant},
        {"MPolynomialEquationsZPCGenerator", "MPolynomialFunctionsZPCGenerator", Variant},
        {"MPolynomialRealZeroBoundsZPCGenerator", "MRemainderTheoremZPCGenerator", Variant},
        {"MPolynomialRealZerosZPCGenerator", "MGraphPolyFunctionsZPCGenerator", Variant},
        {"MRadiansToDegreesGenerator", "MDegreesAndRadiansGeneratorZPC", Variant},
        {"MRationalRootTheoremZPCGenerator", "MPolynomialFunctionsZPCGenerator", Variant},
        {"MReducedRowEchelonFormGenerator", "MMultiVarSystemsRowOperationsGenerator", Variant},
        {"MSketchAngleGenerator", "MTrigAnglesGeneratorZPC", Variant},
        {"MStateReferenceAngleGenerator", "MTrigAnglesGeneratorZPC", Variant},
        {"MSumDifferenceIdentitiesTrigProofsGenerator", "MSumDifferenceIdentitiesZPCGenerator", Variant},
        {"MSumToProductIdentitiesGenerator", "MProductToSumIdentitiesGenerator", Variant},
        {"MSyntheticDivisionZPCGenerator", "MDividePolyZPCGenerator", Variant},
        {"MSyntheticSubstitutionZPCGenerator", "MRemainderTheoremZPCGenerator", Variant},
        {"MTransformationsOfGraphsDilationsGenerator", "MTransformationsOfGraphsGenerator", Variant},
        {"MTransformationsOfGraphsReflectionsGenerator", "MTransformationsOfGraphsGenerator", Variant},
        {"MTransformationsOfGraphsTranslationsGenerator", "MTransformationsOfGraphsGenerator", Variant},
        {"MVectorBasicsAngleGenerator", "MVectorBasicsGenerator", Variant},
        {"MVectorBasicsComponentGenerator", "MVectorBasicsGenerator", Variant},
        {"MVectorBasicsCoordinateGenerator", "MVectorBasicsGenerator", Variant},
        {"MVectorBasicsGraphGenerator", "MVectorBasicsGenerator", Variant},
        {"MVectorBasicsMagGenerator", "MVectorBasicsGenerator", Variant},
        {"MVectorDiagramComponentGenerator", "MVectorDiagramGenerator", Variant},
        {"MVectorDiagramResultantGenerator", "MVectorDiagramGenerator", Variant},
        {"MVectorDotAngleGenerator", "MVectorDotGenerator", Variant},
        {"MVectorDotOrthagonalGenerator", "MVectorDotGenerator", Variant},
        {"MVectorOperationsAddGenerator", "MVectorOperationsGenerator", Variant},
        {"MVectorOperationsOppositeGenerator", "MVectorOperationsGenerator", Variant},
        {"MVectorOperationsScalarGenerator", "MVectorOperationsGenerator", Variant},
        {"MVectorOperationsUnitGenerator", "MVectorOperationsGenerator", Variant},
    };

    // Adding or removing a row without changing kEditionRegistrationCount stops the build here.
    // The stated total is 109 top-level types + 59 variants + 1 custom type = 169. Only the total
    // is compared, so when a row changes its kind, the two per-kind counts and
    // kEditionFormHookCount have to be adjusted by hand.
    static_assert(std::size(rows) == kEditionRegistrationCount);
    // The array converts to a span that holds its address and length. This relies on rows being
    // static; an array on the stack would be gone once the function returned.
    return rows;
}

// Finds a row through a hash of all class names, so a lookup does not walk the 169 rows. The
// pointer returned leads into the constant table: the caller does not own it and must not delete
// it, and it stays valid for the rest of the run.
const MRegistrationRow* findEditionRegistration(const CString& className)
{
    // The lambda runs once, on the first call, and later calls reuse its result. The language
    // makes the initialisation of a local static wait for a thread that is already in it, and the
    // hash is const afterwards, so lookups only read it.
    static const QHash<CString, const MRegistrationRow*> byName = [] {
        QHash<CString, const MRegistrationRow*> rows;
        // The loop variable has to be a reference. With a copy, the address stored below would be
        // that of a temporary that ends with each pass, and not that of the table row. Class names
        // must also be unique: inserting a name a second time replaces the earlier pointer, so the
        // later row would win.
        for (const MRegistrationRow& row : editionRegistrations())
            rows.insert(CString(row.className), &row);
        return rows;
    }();
    // The explicit nullptr is what an unknown name yields. The const lookup adds no entry for it,
    // so asking for unknown names does not make the hash grow.
    return byName.value(className, nullptr);
}

// Replaces the first "Generator" wherever it stands and keeps what follows, because some class
// names carry a suffix after it: MCramersRuleZPCGenerator becomes MCramersRuleZPCOptions, and
// MGraphTrigGeneratorZPC becomes MGraphTrigOptionsZPC. Cutting a fixed ending off the name would
// miss the second form. The table is not consulted, so a variant's name is converted just the
// same, whether or not a panel of that name exists.
CString optionsClassName(const CString& generatorClassName)
{
    const QString name = generatorClassName.toQString();
    const qsizetype at = name.indexOf(QLatin1String("Generator"));
    // indexOf gives -1 when the word is absent. Such a name comes back unchanged, so the caller
    // cannot tell from the result alone that nothing was replaced unless it compares the two
    // names.
    if (at < 0)
        return generatorClassName;
    // sizeof counts the closing zero of the literal, hence the - 1: 10 - 1 = 9 characters are
    // taken out. replace works in place and name is const, so it is applied to a temporary copy.
    return CString(QString(name).replace(at, qsizetype(sizeof("Generator") - 1), QLatin1String("Options")));
}

// Walks the table in order, so the list has the same order on every call. With 109 top-level rows
// and the preferences page it comes to the 110 entries that kEditionFormHookCount states. The list
// is built anew each time and belongs to the caller.
QStringList editionFormHookOwners()
{
    QStringList owners;
    for (const MRegistrationRow& row : editionRegistrations()) {
        // Variants and the custom question are passed over, since they have no form hooks of their
        // own. Without this test a variant such as MSketchAngleGenerator would add the name
        // MSketchAngleOptions.
        if (row.kind == MRegistrationKind::TopLevel)
            owners << optionsClassName(CString(row.className)).toQString();
    }
    // Added after the loop, so the page is the last entry and the options panels before it keep
    // the positions the table gives them.
    owners << QLatin1String(kProblemsPreferencePage);
    return owners;
}

// Asks the running program's class records and not the table. A listed type is therefore
// unavailable until its record is registered, and a registered class without a row here still
// counts as available. Code that needs an edition type that can also be used has to check
// findEditionRegistration as well.
bool isQuestionTypeAvailable(const CString& className)
{
    return findRuntimeClass(className) != nullptr;
}

// Compares each row with the live record of the same name and describes the differences as text;
// nothing is corrected. The result depends on when it is called: before any record is registered
// it is empty, because there is nothing to compare. An empty list therefore does not show that all
// types are present.
QStringList registrationMismatches()
{
    QStringList problems;
    for (const MRegistrationRow& row : editionRegistrations()) {
        const CRuntimeClass* record = findRuntimeClass(CString(row.className));
        // A listed type without a record is no mismatch, only not available, so it is skipped. The
        // test also has to come before the two comparisons, which read through the pointer.
        if (!record)
            continue;
        // The two checks are independent, so a record that differs in both base class and schema
        // adds two lines. The three texts go into one arg call, which fills the markers in a
        // single pass; a percent sign inside a name is then not taken for a marker.
        if (record->baseClassName() != CString(row.baseClassName))
            problems << QStringLiteral("%1: base class %2, expected %3")
                            .arg(QLatin1String(row.className), record->baseClassName().toQString(),
                                 QLatin1String(row.baseClassName));
        // The schema is the same for every row, so it is compared with a constant and not with a
        // field of the row. Here the arg calls are chained, and each fills the lowest marker still
        // open: the class name takes %1, the found schema %2, the expected one %3.
        if (record->schema() != kQuestionTypeSchema)
            problems << QStringLiteral("%1: schema %2, expected %3")
                            .arg(QLatin1String(row.className))
                            .arg(record->schema())
                            .arg(kQuestionTypeSchema);
    }
    return problems;
}
