// Every question type with an options panel joins this suite with one row
// of kTypes: what any set of any type must do with its record, its panel and
// the questions it makes.

#include "catalog/EditionRegistrations.h"
#include "geometry/MShape.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "catalog/KeywordIndex.h"
#include "catalog/TableOfContents.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "custom/MCustomQuestionGenerator.h"
#include "custom/MCustomQuestionOptions.h"
#include "geometry/MLabel.h"
#include "geometry/MShape.h"
#include "math/values/MMathObject.h"
#include "model/MDocument.h"
#include "model/MGenerator.h"
#include "model/MQueryOptions.h"
#include "model/OvForm.h"
#include "model/OvFormRegistry.h"
#include "platform/ThreadRandom.h"
#include "support/ArchiveTestSupport.h"
#include "support/GeneratorTestSupport.h"
#include "questiontypes/calculus/MDifferentiationDefinitionZPCGenerator.h"
#include "questiontypes/calculus/MDifferentiationPowerRuleZPCGenerator.h"
#include "questiontypes/calculus/MIntegrationAreaByLimitsZPCGenerator.h"
#include "questiontypes/calculus/MIntegrationIndefiniteZPCGenerator.h"

#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QRadioButton>
#include <QThread>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct TypeRow
{
    const char* className;
    int maxDescriptionBytes;
    // Whether a question's spacing after it suits its answer format.
    bool (*spacingFits)(int spacing, bool multipleChoice);
    // A type whose questions say all they ask (word problems) sets no
    // directions of its own.
    bool setsDirections = true;
    // A type whose spacing does not depend on the answer format has no
    // multiple-choice spacing that a cancelled preview could leave on the
    // set.
    bool spacingFollowsFormat = true;
    // The one type that no catalogue list offers is reached only from
    // stored assignments that name it.
    bool listedInCatalogue = true;
    // The presets (bit 0 easy, 1 medium, 2 hard) whose questions are free
    // response in either format: proofs have no wrong answers to offer.
    int freeResponsePresets = 0;
    // Questions of the large set made with the options a new set starts
    // with: fewer for a type whose every question is a costly search.
    int largeSetQuestions = 200;
    // A type whose presets offer fewer distinct questions than a set of the
    // test holds fills its sets up to this many (0: no such limit).
    int distinctQuestionsOfPreset = 0;
};

const TypeRow kTypes[] = {
    {"MArithmeticSequencesZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 400; free response 500 a line, one to nine lines.
         return multipleChoice ? spacing == 400 : spacing % 500 == 0 && spacing >= 500 && spacing <= 4500;
     }},
    {"MArithmeticSeriesZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 400; free response keeps the set's own spacing.
         return multipleChoice ? spacing == 400 : spacing > 0;
     }},
    {"MGeometricSequencesZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 400; free response 500 a line, one to nine lines.
         return multipleChoice ? spacing == 400 : spacing % 500 == 0 && spacing >= 500 && spacing <= 4500;
     }},
    {"MGeometricSeriesZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 400; free response the set's own spacing.
         return multipleChoice ? spacing == 400 : spacing == MGenerator::kDefaultSpacing;
     }},
    {"MGeneralSeriesZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 400; free response the set's own spacing.
         return multipleChoice ? spacing == 400 : spacing == MGenerator::kDefaultSpacing;
     }},
    {"MGeneralSequencesZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 400; free response the set's own spacing.
         return multipleChoice ? spacing == 400 : spacing == MGenerator::kDefaultSpacing;
     }},
    {"MSequenceMeanZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 400; free response 700.
         return spacing == (multipleChoice ? 400 : 700);
     }},
    {"MFunctionsAsInfiniteSeriesGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 250; free response the answer's height and 400
         // more, or 250 beside a graph given to work on.
         return multipleChoice ? spacing == 250 : spacing == 250 || spacing > 400;
     }},
    {"MDividePolyZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 250; free response the answer's height and 400 more.
         return multipleChoice ? spacing == 250 : spacing > 400;
     }},
    {"MSyntheticDivisionZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // As polynomial division, which it is.
         return multipleChoice ? spacing == 250 : spacing > 400;
     }},
    // The description names every part asked: up to six, 91 bytes.
    {"MGraphPolyFunctionsZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 250; free response 480 beside the blank plane,
         // 2400 with the graph and no plane, 700 a written part without it.
         return multipleChoice ? spacing == 250
                               : spacing == 480 || spacing == 2400 || (spacing % 700 == 0 && spacing >= 700 && spacing <= 3500);
     }},
    {"MPolynomialEndBehaviorZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // As polynomial graphs, which it is.
         return multipleChoice ? spacing == 250
                               : spacing == 480 || spacing == 2400 || (spacing % 700 == 0 && spacing >= 700 && spacing <= 3500);
     }},
    {"MPolynomialRealZerosZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // As polynomial graphs, which it is.
         return multipleChoice ? spacing == 250
                               : spacing == 480 || spacing == 2400 || (spacing % 700 == 0 && spacing >= 700 && spacing <= 3500);
     }},
    // The description names the statements asked, or the factoring with
    // its degree range and given kind: up to 86 bytes.
    {"MPolynomialFunctionsZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 400; free response 500 a line (the zeros, the
         // rational candidates and the signs count twice) and 200 more.
         return multipleChoice ? spacing == 400 : spacing % 500 == 200 && spacing >= 700 && spacing <= 5700;
     }},
    {"MConjugateRootTheoremZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // As polynomial functions, which it is.
         return multipleChoice ? spacing == 400 : spacing % 500 == 200 && spacing >= 700 && spacing <= 5700;
     }},
    {"MDescartesRuleOfSignsZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // As polynomial functions, which it is.
         return multipleChoice ? spacing == 400 : spacing % 500 == 200 && spacing >= 700 && spacing <= 5700;
     }},
    {"MFundamentalTheoremAlgebraZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // As polynomial functions, which it is.
         return multipleChoice ? spacing == 400 : spacing % 500 == 200 && spacing >= 700 && spacing <= 5700;
     }},
    {"MPolynomialEquationsZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // As polynomial functions, which it is.
         return multipleChoice ? spacing == 400 : spacing % 500 == 200 && spacing >= 700 && spacing <= 5700;
     }},
    {"MRationalRootTheoremZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // As polynomial functions, which it is.
         return multipleChoice ? spacing == 400 : spacing % 500 == 200 && spacing >= 700 && spacing <= 5700;
     }},
    {"MPiecewiseFunctionsGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 250; free response the answer graph's height and
         // 400 more, or 250 beside the blank plane.
         return multipleChoice ? spacing == 250 : spacing == 250 || spacing > 400;
     }},
    {"MPowerFunctionsGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 300; free response 400 a line for each part asked
         // and two more (three to eight parts), 800 beside the blank plane or
         // 2800 for the answer graph alone.
         return multipleChoice ? spacing == 300
                               : (spacing % 400 == 0 && spacing >= 1200 && spacing <= 3200) || spacing == 800
                                     || spacing == 2800;
     }},
    {"MContinuityPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 400; free response the answer's height and 1000
         // more.
         return multipleChoice ? spacing == 400 : spacing > 1000;
     }},
    {"MTransformationsOfGraphsGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 250; free response the answer's height and 400
         // more, or 250 beside a blank plane to sketch on.
         return multipleChoice ? spacing == 250 : spacing == 250 || spacing > 400;
     }},
    {"MTransformationsOfGraphsTranslationsGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 250; free response the answer's height and 400
         // more, or 250 beside a blank plane to sketch on.
         return multipleChoice ? spacing == 250 : spacing == 250 || spacing > 400;
     }},
    {"MTransformationsOfGraphsDilationsGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 250; free response the answer's height and 400
         // more, or 250 beside a blank plane to sketch on.
         return multipleChoice ? spacing == 250 : spacing == 250 || spacing > 400;
     }},
    {"MTransformationsOfGraphsReflectionsGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 250; free response the answer's height and 400
         // more, or 250 beside a blank plane to sketch on.
         return multipleChoice ? spacing == 250 : spacing == 250 || spacing > 400;
     }},
    {"MFunctionOperationsZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 400; free response the set's own spacing.
         return multipleChoice ? spacing == 400 : spacing == MGenerator::kDefaultSpacing;
     }},
    {"MEvaluateLogsZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 100; free response the set's own spacing.
         return multipleChoice ? spacing == 100 : spacing == MGenerator::kDefaultSpacing;
     }},
    {"MCompoundInterestGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 250; free response the set's own spacing.
         return multipleChoice ? spacing == 250 : spacing == MGenerator::kDefaultSpacing;
     },
     false},
    {"MDifferentiationSecantsZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 400; free response the answer's height and 1000
         // more.
         return multipleChoice ? spacing == 400 : spacing > 1000;
     }},
    {"MExtremaIncreaseDecreaseGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 400; free response the answer's lines, 320 each,
         // and 1000 more.
         return multipleChoice ? spacing == 400 : spacing > 1000 && (spacing - 1000) % 320 == 0;
     }},
    {"MFunctionsIncreaseDecreaseGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // As the extrema type, which it is.
         return multipleChoice ? spacing == 400 : spacing > 1000 && (spacing - 1000) % 320 == 0;
     }},
    {"MFunctionInverseZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 200; free response 1300.
         return spacing == (multipleChoice ? 200 : 1300);
     }},
    {"MExponentialEquationsZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 400; free response the set's own spacing.
         return multipleChoice ? spacing == 400 : spacing == MGenerator::kDefaultSpacing;
     }},
    {"MExponentialEquationsNoLogsZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 400; free response the set's own spacing.
         return multipleChoice ? spacing == 400 : spacing == MGenerator::kDefaultSpacing;
     }},
    {"MGraphExponentialZPCGenerator", 55,
     [](int spacing, bool) {
         // 400 in either format; 2500 after a sketch without a plane to
         // draw on.
         return spacing == 400 || spacing == 2500;
     },
     true, false},
    {"MGraphLogsZPCGenerator", 55,
     [](int spacing, bool) {
         // 1400 after statements; 480 after a graph with a plane to draw
         // on, 2400 without one; either format.
         return spacing == 1400 || spacing == 480 || spacing == 2400;
     },
     true, false},
    {"MPolynomialInequalitiesGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 300; free response 1000.
         return spacing == (multipleChoice ? 300 : 1000);
     }},
    {"MRationalInequalitiesGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 300; free response 1000.
         return spacing == (multipleChoice ? 300 : 1000);
     }},
    {"MRationalEquationsZPCGenerator", 55,
     [](int spacing, bool) {
         // Both formats keep the set's own spacing.
         return spacing == MGenerator::kDefaultSpacing;
     },
     true, false},
    {"MRemainderTheoremZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 250; free response the answer's height and 400 more.
         return multipleChoice ? spacing == 250 : spacing > 400;
     }},
    {"MSyntheticSubstitutionZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // As the remainder theorem, which it is.
         return multipleChoice ? spacing == 250 : spacing > 400;
     }},
    {"MPolynomialRealZeroBoundsZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // As the remainder theorem, which it is.
         return multipleChoice ? spacing == 250 : spacing > 400;
     }},
    {"MLogEquationsHardZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 400, which the set keeps for its later questions;
         // free response the set's own spacing.
         return multipleChoice ? spacing == 400 : spacing == MGenerator::kDefaultSpacing || spacing == 400;
     }},
    {"MWritingPolyFunctionsZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 200; free response 1000.
         return spacing == (multipleChoice ? 200 : 1000);
     }},
    {"MPolyConjugateRootsZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // As writing polynomial functions, which it is.
         return spacing == (multipleChoice ? 200 : 1000);
     }},
    {"MLogEquationsSimpleZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 400; free response the set's own spacing.
         return multipleChoice ? spacing == 400 : spacing == MGenerator::kDefaultSpacing;
     }},
    {"MLogGameZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 100; free response the set's own spacing.
         return multipleChoice ? spacing == 100 : spacing == MGenerator::kDefaultSpacing;
     }},
    {"MLogPropertiesZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 100; free response 900.
         return spacing == (multipleChoice ? 100 : 900);
     }},
    {"MLogInversesZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 100; free response 900.
         return spacing == (multipleChoice ? 100 : 900);
     }},
    {"MCondenseLogsZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // As the properties type, which it is.
         return spacing == (multipleChoice ? 100 : 900);
     }},
    {"MDegreesAndRadiansGeneratorZPC", 55,
     [](int spacing, bool) {
         // Both formats keep the set's own spacing.
         return spacing == MGenerator::kDefaultSpacing;
     },
     true, false},
    {"MDegreesToRadiansGenerator", 55,
     [](int spacing, bool) {
         // Both formats keep the set's own spacing.
         return spacing == MGenerator::kDefaultSpacing;
     },
     true, false},
    {"MRadiansToDegreesGenerator", 55,
     [](int spacing, bool) {
         // Both formats keep the set's own spacing.
         return spacing == MGenerator::kDefaultSpacing;
     },
     true, false},
    {"MLawOfSinesAreaGeneratorZPC", 55,
     [](int spacing, bool) {
         // Both formats keep the question's own spacing.
         return spacing == MGenerator::kDefaultSpacing;
     },
     true, false},
    {"MHeronsFormulaGeneratorZPC", 55,
     [](int spacing, bool) {
         // Both formats keep the question's own spacing.
         return spacing == MGenerator::kDefaultSpacing;
     },
     true, false},
    {"MRewritingLogsZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 100; free response the set's own spacing.
         return multipleChoice ? spacing == 100 : spacing == MGenerator::kDefaultSpacing;
     }},
    {"MGraphRationalZPCGenerator", 55,
     [](int spacing, bool) {
         // In either format 480 beside the blank plane, 400 a unit of
         // feature weight without the graph, and with the graph but no
         // plane at least 2400.
         return spacing == 480 || (spacing % 400 == 0 && spacing >= 400 && spacing <= 4400);
     },
     true, false},
    {"MLawOfSinesGeneratorZPC", 55,
     [](int spacing, bool) {
         // Text 1300, which the set keeps for its later questions; a figure
         // the set's own spacing.
         return spacing == 1300 || spacing == MGenerator::kDefaultSpacing;
     },
     true, false},
    {"MGraphTrigGeneratorZPC", 55,
     [](int spacing, bool) {
         // 480 beside the blank plane, at least 2400 (400 a property line)
         // with a graph and no plane, 700 a property line without a graph;
         // the same in either format.
         return spacing == 480 || (spacing >= 2400 && spacing % 400 == 0 && spacing <= 3200)
                || (spacing % 700 == 0 && spacing >= 700 && spacing <= 5600);
     },
     true, false},
    {"MGraphTrigDilationsGenerator", 55,
     [](int spacing, bool) {
         // As trigonometric graphs, which it is.
         return spacing == 480 || (spacing >= 2400 && spacing % 400 == 0 && spacing <= 3200)
                || (spacing % 700 == 0 && spacing >= 700 && spacing <= 5600);
     },
     true, false},
    {"MGraphTrigTranslationsGenerator", 55,
     [](int spacing, bool) {
         // As trigonometric graphs, which it is.
         return spacing == 480 || (spacing >= 2400 && spacing % 400 == 0 && spacing <= 3200)
                || (spacing % 700 == 0 && spacing >= 700 && spacing <= 5600);
     },
     true, false},
    {"MTrigAnglesGeneratorZPC", 55,
     [](int spacing, bool) {
         // Both formats keep the set's own spacing.
         return spacing == MGenerator::kDefaultSpacing;
     },
     true, false},
    {"MSketchAngleGenerator", 55,
     [](int spacing, bool) {
         // Both formats keep the set's own spacing.
         return spacing == MGenerator::kDefaultSpacing;
     },
     true, false},
    {"MStateReferenceAngleGenerator", 55,
     [](int spacing, bool) {
         // Both formats keep the set's own spacing.
         return spacing == MGenerator::kDefaultSpacing;
     },
     true, false},
    {"MLawOfCosinesGeneratorZPC", 55,
     [](int spacing, bool) {
         // Both formats keep the question's default spacing.
         return spacing == MGenerator::kDefaultSpacing;
     },
     true, false},
    {"MTransformationsZPCGenerator", 55,
     [](int spacing, bool) {
         // Both formats keep the set's own spacing.
         return spacing == MGenerator::kDefaultSpacing;
     },
     true, false, false},
    {"MRightTriTrigAnglesSidesGeneratorZPC", 55,
     [](int spacing, bool) {
         // Both formats keep the set's own spacing.
         return spacing == MGenerator::kDefaultSpacing;
     },
     true, false},
    {"MTrigRatiosAnyGeneratorZPC", 55,
     [](int spacing, bool) {
         // Given one ratio 1300, which the set keeps for its later
         // questions; the other kinds the set's own spacing.
         return spacing == 1300 || spacing == MGenerator::kDefaultSpacing;
     },
     true, false},
    {"MParametricEquationsGenerator", 55,
     [](int spacing, bool) {
         // Both formats: 1000 below a written answer; 3000 to sketch, or 500
         // beside a blank graph.
         return spacing == 1000 || spacing == 3000 || spacing == 500;
     },
     true, false},
    {"MRightTriTrigRatiosGeneratorZPC", 55,
     [](int spacing, bool) {
         // Both formats keep the set's own spacing.
         return spacing == MGenerator::kDefaultSpacing;
     },
     true, false},
    {"MParametricWordProblemsGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Free response 500 beside a blank plane, 3000 to sketch, else 500
         // a sub-question and 300; multiple choice keeps the set's spacing
         // (cut down to fit the page beside large choices).
         const bool freeResponse =
             spacing == 500 || spacing == 3000 || (spacing % 500 == 300 && spacing >= 800 && spacing <= 3300);
         return multipleChoice ? (spacing > 0 && spacing <= MGenerator::kDefaultSpacing) || freeResponse : freeResponse;
     },
     false, false},
    {"MInverseTrigFunctionsGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 250; free response the answer's height and 400 more.
         return multipleChoice ? spacing == 250 : spacing > 400;
     }},
    {"MTrigEquationsGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 250; free response the answer's height and 400 more.
         return multipleChoice ? spacing == 250 : spacing > 400;
     },
     // Hard squares cotangent-and-cosecant equations: ten distinct questions,
     // some drawn only one time in sixteen, so a set takes eight for certain.
     true, true, true, 0, 200, 8},
    {"MGraphingInverseTrigFunctionsGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // As the inverse trigonometric functions, which it is; a graph with a
         // blank plane to draw on leaves 250 in free response too.
         return multipleChoice ? spacing == 250 : spacing > 400 || spacing == 250;
     }},
    {"MGraphingInverseTrigCompositionsGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // As the inverse trigonometric functions, which it is; a graph with a
         // blank plane to draw on leaves 250 in free response too.
         return multipleChoice ? spacing == 250 : spacing > 400 || spacing == 250;
     }},
    {"MProductToSumIdentitiesGenerator", 55,
     [](int spacing, bool) {
         // No answer space of its own: the set's spacing in both formats.
         return spacing == MGenerator::kDefaultSpacing;
     },
     true, false},
    {"MSumToProductIdentitiesGenerator", 55,
     [](int spacing, bool) {
         // As the product-to-sum identities, which it is.
         return spacing == MGenerator::kDefaultSpacing;
     },
     true, false},
    {"MPolarCoordinatesGenerator", 55,
     [](int spacing, bool) {
         // Both formats: 1600 below the two families of coordinates, 800
         // below every other kind.
         return spacing == 800 || spacing == 1600;
     },
     true, false},
    {"MPolarComplexNumbersGenerator", 55,
     [](int spacing, bool) {
         // No answer space of its own: the set's spacing in both formats.
         return spacing == MGenerator::kDefaultSpacing;
     },
     true, false},
    {"MPolarComplexNumbersAbsoluteValueGenerator", 55,
     [](int spacing, bool) {
         // As complex numbers in polar form, which it is.
         return spacing == MGenerator::kDefaultSpacing;
     },
     true, false},
    {"MPolarComplexNumbersGraphGenerator", 55,
     [](int spacing, bool) {
         // As complex numbers in polar form, which it is.
         return spacing == MGenerator::kDefaultSpacing;
     },
     true, false},
    {"MPolarComplexNumbersConvertGenerator", 55,
     [](int spacing, bool) {
         // As complex numbers in polar form, which it is.
         return spacing == MGenerator::kDefaultSpacing;
     },
     true, false},
    {"MPolarComplexNumbersMultiplyGenerator", 55,
     [](int spacing, bool) {
         // As complex numbers in polar form, which it is.
         return spacing == MGenerator::kDefaultSpacing;
     },
     true, false},
    {"MPolarComplexNumbersDivideGenerator", 55,
     [](int spacing, bool) {
         // As complex numbers in polar form, which it is.
         return spacing == MGenerator::kDefaultSpacing;
     },
     true, false},
    {"MPolarComplexNumbersPowerGenerator", 55,
     [](int spacing, bool) {
         // As complex numbers in polar form, which it is.
         return spacing == MGenerator::kDefaultSpacing;
     },
     true, false},
    {"MPolarComplexNumbersRootGenerator", 55,
     [](int spacing, bool) {
         // As complex numbers in polar form, which it is.
         return spacing == MGenerator::kDefaultSpacing;
     },
     true, false},
    {"MSumDifferenceIdentitiesZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 250; free response the answer's height and 400 more.
         return multipleChoice ? spacing == 250 : spacing > 400;
     }},
    {"MSumDifferenceIdentitiesTrigProofsGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // As the sum and difference identities, which it is.
         return multipleChoice ? spacing == 250 : spacing > 400;
     }},
    // Medium and hard are proofs, always free response.
    {"MFundmentalIdentitiesGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 250; free response the answer's height and 400 more.
         return multipleChoice ? spacing == 250 : spacing > 400;
     },
     true, true, true, 0b110},
    {"MCofunctionOddEvenIdentitiesGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // As the fundamental identities, which it is.
         return multipleChoice ? spacing == 250 : spacing > 400;
     },
     true, true, true, 0b110},
    // A new set of the proofs topic asks proofs: a large set of them takes
    // minutes.
    {"MFundamentalIdentitiesProofsGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // As the fundamental identities, which it is.
         return multipleChoice ? spacing == 250 : spacing > 400;
     },
     true, true, true, 0b110, 30},
    {"MPolarGraphingGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 480 (cut down to fit the page beside a given
         // graph); free response 480 beside a blank grid or a line more
         // than a given graph's answer, 2200 below a written answer, 3000
         // to sketch.
         return multipleChoice ? spacing >= 0 && spacing <= 480
                               : spacing == 2200 || spacing == 3000 || (spacing % 480 == 0 && spacing >= 480);
     },
     // Each question carries its own space; the set's spacing is never
     // written, so a cancelled preview cannot leave one on it.
     true, false},
    {"MPolarConicsGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 480; free response 480 beside a blank grid, 3000
         // to graph without one, 1400 below written answers.
         return multipleChoice ? spacing >= 0 && spacing <= 480
                               : spacing == 480 || spacing == 1400 || spacing == 3000;
     },
     // Each question carries its own space.
     true, false},
    {"MMultipleAngleIdentitiesGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 250; free response the answer's height and 400 more.
         return multipleChoice ? spacing == 250 : spacing > 400;
     },
     true, true, true, 1 << 2 /* Hard: proofs */},
    {"MDoubleAngleIdentitiesGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // As the multiple-angle identities, which it is.
         return multipleChoice ? spacing == 250 : spacing > 400;
     },
     true, true, true, 1 << 2 /* Hard: proofs */},
    {"MHalfAngleIdentitiesGenerator", 55,
     [](int spacing, bool multipleChoice) {
         return multipleChoice ? spacing == 250 : spacing > 400;
     },
     true, true, true, 1 << 2 /* Hard: proofs */},
    // A new set of the proofs topic asks proofs: a large set of them takes
    // minutes.
    {"MMultipleAngleIdentitiesTrigProofsGenerator", 55,
     [](int spacing, bool multipleChoice) {
         return multipleChoice ? spacing == 250 : spacing > 400;
     },
     true, true, true, 1 << 2 /* Hard: proofs */, 30},
    {"MSimpleTrigEquationsGeneratorZPC", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 400; free response 1300.
         return spacing == (multipleChoice ? 400 : 1300);
     }},
    {"MPolarEquationsGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 480; free response 1400 below a written answer,
         // 3000 to graph, or 480 beside a blank grid.
         return multipleChoice ? spacing == 480 : spacing == 1400 || spacing == 3000 || spacing == 480;
     },
     // The easy preset's free-response spacing beside a blank grid is the
     // multiple-choice one: a cancelled preview could not be told by it.
     true, false},
    {"MVectorBasicsGenerator", 55,
     [](int spacing, bool) {
         // Both formats: the prompt's and the answer's heights and 200 more.
         return spacing > 200;
     },
     true, false},
    {"MVectorBasicsAngleGenerator", 55,
     [](int spacing, bool) {
         // Both formats: the prompt's and the answer's heights and 200 more.
         return spacing > 200;
     },
     true, false},
    {"MVectorBasicsComponentGenerator", 55,
     [](int spacing, bool) {
         // Both formats: the prompt's and the answer's heights and 200 more.
         return spacing > 200;
     },
     true, false},
    {"MVectorBasicsCoordinateGenerator", 55,
     [](int spacing, bool) {
         // Both formats: the prompt's and the answer's heights and 200 more.
         return spacing > 200;
     },
     true, false},
    {"MVectorBasicsGraphGenerator", 55,
     [](int spacing, bool) {
         // Both formats: the prompt's and the answer's heights and 200 more.
         return spacing > 200;
     },
     true, false},
    {"MVectorBasicsMagGenerator", 55,
     [](int spacing, bool) {
         // Both formats: the prompt's and the answer's heights and 200 more.
         return spacing > 200;
     },
     true, false},
    {"MVectorOperationsGenerator", 55,
     [](int spacing, bool) {
         // Both formats: the prompt's and the answer's heights.
         return spacing > 0;
     },
     true, false},
    {"MVectorOperationsAddGenerator", 55,
     [](int spacing, bool) {
         // Both formats: the prompt's and the answer's heights.
         return spacing > 0;
     },
     true, false},
    {"MVectorOperationsOppositeGenerator", 55,
     [](int spacing, bool) {
         // Both formats: the prompt's and the answer's heights.
         return spacing > 0;
     },
     true, false},
    {"MVectorOperationsScalarGenerator", 55,
     [](int spacing, bool) {
         // Both formats: the prompt's and the answer's heights.
         return spacing > 0;
     },
     true, false},
    {"MVectorOperationsUnitGenerator", 55,
     [](int spacing, bool) {
         // Both formats: the prompt's and the answer's heights.
         return spacing > 0;
     },
     true, false},
    {"MVectorDiagramGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Free response 3000 for the student's diagram; multiple choice
         // keeps the set's spacing, 3000 after free response included (cut
         // down to fit the page beside large choices).
         return multipleChoice ? spacing > 0 && spacing <= 3000 : spacing == 3000;
     },
     true, false},
    {"MVectorDiagramComponentGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Free response 3000 for the student's diagram; multiple choice
         // keeps the set's spacing, 3000 after free response included (cut
         // down to fit the page beside large choices).
         return multipleChoice ? spacing > 0 && spacing <= 3000 : spacing == 3000;
     },
     true, false},
    {"MVectorDiagramResultantGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Free response 3000 for the student's diagram; multiple choice
         // keeps the set's spacing, 3000 after free response included (cut
         // down to fit the page beside large choices).
         return multipleChoice ? spacing > 0 && spacing <= 3000 : spacing == 3000;
     },
     true, false},
    {"MMoreTrigEquationsGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 250; free response the answer's height and 400 more.
         return multipleChoice ? spacing == 250 : spacing > 400;
     },
     // Free response takes each answer's measured height, and Easy's sets
     // differ in it (a one-value set has no comma below the line), so two
     // questions of the cancelled-preview test need not match.
     true, false},
    {"MCramersRuleZPCGenerator", 55,
     [](int spacing, bool) {
         // The question's own spacing in both formats.
         return spacing == MGenerator::kDefaultSpacing;
     },
     true, false},
    {"MDeterminantsZPCGenerator", 55,
     [](int spacing, bool) {
         // The question's own spacing in both formats.
         return spacing == MGenerator::kDefaultSpacing;
     },
     true, false},
    {"MMatrixInverseZPCGenerator", 55,
     [](int spacing, bool) {
         // 200 asking whether an inverse exists; 950 (2×2) or 1200 (3×3)
         // asking for it; either format.
         return spacing == 200 || spacing == 950 || spacing == 1200;
     },
     true, false},
    {"MMatrixOperationsZPCGenerator", 55,
     [](int spacing, bool) {
         // 1300 after every question in both formats.
         return spacing == 1300;
     },
     true, false},
    {"MMatrixEquationsZPCGenerator", 55,
     [](int spacing, bool) {
         // 1500 after every question in both formats.
         return spacing == 1500;
     },
     true, false},
    {"MMultiVarSystemsRowOperationsGenerator", 55,
     [](int spacing, bool) {
         // 1300 after every question in both formats.
         return spacing == 1300;
     },
     true, false},
    {"MMatrixSystemsOfEquationsZPCGenerator", 55,
     [](int spacing, bool) {
         // 1300 after every question in both formats.
         return spacing == 1300;
     },
     true, false},
    {"MReducedRowEchelonFormGenerator", 55,
     [](int spacing, bool) {
         // 1300 after every question in both formats.
         return spacing == 1300;
     },
     true, false},
    {"MEquationsCircleZPCGenerator", 55,
     [](int spacing, bool) {
         // 1300 in either format.
         return spacing == 1300;
     },
     true, false},
    {"MPropertiesCircleZPCGenerator", 55,
     [](int spacing, bool) {
         // 480 beside a blank grid, 2400 (or 400 a property) after a sketch
         // without one, 700 a property without a sketch; either format.
         return spacing == 480 || spacing >= 2400 || (spacing > 0 && spacing % 700 == 0 && spacing <= 1400);
     },
     true, false},
    {"MPointsIn3DGenerator", 55,
     [](int spacing, bool) {
         // 1300 after a plot question without printed axes, the question's
         // own 480 after every other; either format.
         return spacing == 480 || spacing == 1300;
     },
     true, false},
    {"MVectorDotGenerator", 55,
     [](int spacing, bool) {
         // Both formats: the measured heights of the prompt and the answer.
         return spacing > 200;
     },
     true, false},
    {"MVectorDotAngleGenerator", 55,
     [](int spacing, bool) {
         // Both formats: the measured heights of the prompt and the answer.
         return spacing > 200;
     },
     true, false},
    {"MVectorDotOrthagonalGenerator", 55,
     [](int spacing, bool) {
         // Both formats: the measured heights of the prompt and the answer.
         return spacing > 200;
     },
     true, false},
    {"MVector3DCrossGenerator", 55,
     [](int spacing, bool) {
         // The set's own spacing in both formats.
         return spacing == MGenerator::kDefaultSpacing;
     },
     true, false},
    {"MEquationsEllipseZPCGenerator", 55,
     [](int spacing, bool) {
         // 1300 in either format.
         return spacing == 1300;
     },
     true, false},
    {"MEquationsHyperbolaZPCGenerator", 55,
     [](int spacing, bool) {
         // 1300 in either format.
         return spacing == 1300;
     },
     true, false},
    {"MPropertiesEllipseZPCGenerator", 55,
     [](int spacing, bool) {
         // 480 beside a blank grid, 2400 (or 400 a property) after a sketch
         // without one, 700 a property without a sketch; either format.
         return spacing == 480 || (spacing >= 2400 && spacing % 400 == 0 && spacing <= 3200)
             || (spacing > 0 && spacing % 700 == 0 && spacing <= 5600);
     },
     true, false},
    {"MVector3DBasicsGenerator", 55,
     [](int spacing, bool) {
         // The set's spacing in both formats.
         return spacing == MGenerator::kDefaultSpacing;
     },
     true, false},
    {"MVector3DOperationsGenerator", 55,
     [](int spacing, bool) {
         // 1500 after every question in both formats.
         return spacing == 1500;
     },
     true, false},
    {"MRotatedConicsGenerator", 55,
     [](int spacing, bool) {
         // 780 after every question in both formats.
         return spacing == 780;
     },
     true, false},
    {"MPartialFractionsGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 250; free response the answer's height and 400 more.
         return multipleChoice ? spacing == 250 : spacing > 400;
     }},
    {"MPermutationsZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 400; free response 2000 after a listing, 1300
         // after a count.
         return multipleChoice ? spacing == 400 : spacing == 2000 || spacing == 1300;
     },
     // Easy lists arrangements of (2, 2), (3, 2) or (3, 3) items of three
     // family codes: nine questions, not all of them within a test's draws.
     true, true, true, 0, 200, 6},
    {"MCombinationsZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 400; free response 2000 after a listing, 1300
         // after a count.
         return multipleChoice ? spacing == 400 : spacing == 2000 || spacing == 1300;
     },
     // Easy lists the selections of four items taken two at a time: one
     // question for each of the three family codes.
     true, true, true, 0, 200, 3},
    {"MEquationsParabolaZPCGenerator", 55,
     [](int spacing, bool) {
         // 700 in either format.
         return spacing == 700;
     },
     true, false},
    {"MBinomialTheoremZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 400, which the set keeps for its later questions;
         // free response the set's own spacing.
         return multipleChoice ? spacing == 400 : spacing == MGenerator::kDefaultSpacing || spacing == 400;
     }},
    {"MCombinatoricsWordProblemsZPCGenerator", 55,
     [](int spacing, bool) {
         // The set's own spacing in either format.
         return spacing == MGenerator::kDefaultSpacing;
     },
     true, false},
    {"MProbabilityIndependenceWordProblemsZPCGenerator", 55,
     [](int spacing, bool) {
         // 800 in either format.
         return spacing == 800;
     },
     true, false},
    {"MProbabilityMutuallyExclusiveWordProblemsZPCGenerator", 55,
     [](int spacing, bool) {
         // 800 in either format.
         return spacing == 800;
     },
     true, false},
    {"MPropertiesHyperbolasZPCGenerator", 55,
     [](int spacing, bool) {
         // 480 beside a blank grid, 2400 (or 400 a property) after a sketch
         // without one, 700 a property without a sketch; either format.
         return spacing == 480 || (spacing >= 2400 && spacing % 400 == 0 && spacing <= 3200)
             || (spacing > 0 && spacing % 700 == 0 && spacing <= 5600);
     },
     true, false},
    {"MLimitsBasicZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 400; free response 1300.
         return spacing == (multipleChoice ? 400 : 1300);
     }},
    {"MLimitsAtKinksJumpsZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 400; free response 1300.
         return spacing == (multipleChoice ? 400 : 1300);
     }},
    {"MLimitsAtHolesZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 400; free response 1300.
         return spacing == (multipleChoice ? 400 : 1300);
     },
     // Hard asks for the two sin(x)/x forms, signed by form: a set holds
     // two questions.
     true, true, true, 0, 200, 2},
    {"MLimitsAtInfinityZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 400; free response 1300.
         return multipleChoice ? spacing == 400 : spacing == 1300;
     },
     true, false},
    {"MLimitsAtVerticalAsymptotesZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 400; free response 1300.
         return spacing == (multipleChoice ? 400 : 1300);
     }},
    {"MInductionGenerator", 55,
     [](int spacing, bool) {
         // Either format: the measured prompt and proof and 50 more.
         return spacing > 200;
     },
     // Proofs are free response whatever the format; a new set's summation
     // proofs number 195 distinct questions.
     true, false, true, 0b111, 100},
    {"MProbabilityIndependentDependentZPCGenerator", 55,
     [](int spacing, bool) {
         // 800 in either format.
         return spacing == 800;
     },
     true, false},
    {"MProbabilityMutuallyExclusiveZPCGenerator", 55,
     [](int spacing, bool) {
         // 800 in either format.
         return spacing == 800;
     },
     true, false},
    {"MPropertiesParabolaZPCGenerator", 55,
     [](int spacing, bool) {
         // 480 beside a blank plane, 2400 after a sketch without one, 500 a
         // property (one to nine) without a sketch; either format.
         return spacing == 480 || spacing == 2400 || (spacing > 0 && spacing % 500 == 0 && spacing <= 4500);
     },
     true, false},
    {"MProbabilitySampleSpaceWordProblemsZPCGenerator", 55,
     [](int spacing, bool) {
         // 1200 in either format.
         return spacing == 1200;
     },
     // The signature is the problem number (and a many-stage problem's
     // numbers): a new set's one-stage problems make 40 questions.
     true, false, true, 0, 40, 40},
    {"MCombinatoricsProbabilityZPCGenerator", 55,
     [](int spacing, bool) {
         // 1000 in either format.
         return spacing == 1000;
     },
     true, false},
    {"MDifferentiationPowerRuleZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 400; free response 1500, or 2500 when the answer
         // may take a second line.
         return multipleChoice ? spacing == 400 : spacing == 1500 || spacing == 2500;
     }},
    {"MIntegrationRiemannZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 400; free response the answer's height and 1000
         // more.
         return multipleChoice ? spacing == 400 : spacing > 1000;
     }},
    {"MIntegrationAreaByLimitsZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 400; free response the answer's height and 1000
         // more.
         return multipleChoice ? spacing == 400 : spacing > 1000;
     }},
    {"MDifferentiationInstROCZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 400; free response the answer's height and 1000
         // more.
         return multipleChoice ? spacing == 400 : spacing > 1000;
     }},
    {"MDiffAppMotionLineZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 400; free response the answer's height and 1000
         // more.
         return multipleChoice ? spacing == 400 : spacing > 1000;
     }},
    {"MDifferentiationDefinitionZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 400; free response the answer's height and 1000
         // more.
         return multipleChoice ? spacing == 400 : spacing > 1000;
     }},
    {"MIntegrationIndefiniteZPCGenerator", 55,
     [](int spacing, bool multipleChoice) {
         // Multiple choice 400; free response the answer's height and 1000
         // more.
         return multipleChoice ? spacing == 400 : spacing > 1000;
     }},
};

constexpr int kQuestionsPerSet = 12;

// The labels of the figures a run shows, which typed text leaves out: a
// prompt that is a figure tells its question by them (a measure written on
// an angle's arc).
QString conformanceFigureLabels(const MMathList& list)
{
    QString labels;
    for (int i = 0; i < list.itemCount(); ++i) {
        const MMathObject* item = list.itemAt(i);
        if (!item || item->kind() != MathShape)
            continue;
        const auto* figure = static_cast<const MShape*>(item->payload());
        // Two prompts that are only different figures ask different
        // questions: the words that describe a figure tell them apart too.
        labels += QLatin1Char('~') + figure->altText(false).toQString();
        for (const MLabel* label : figure->labelList())
            labels += QLatin1Char('~') + label->content().typedText().toQString();
    }
    return labels;
}

enum Preset { Easy, Medium, Hard };

// The format questions of the preset come in when the set asks for `format`.
int expectedFormat(const TypeRow& row, Preset preset, int format)
{
    return (row.freeResponsePresets & (1 << preset)) != 0 ? MQuestion::kFreeResponse : format;
}

class QuestionTypeConformanceTest : public ::testing::TestWithParam<TypeRow>
{
protected:
    static std::unique_ptr<MGenerator> create(const char* className) { return createRegisteredSet(className); }

    // A set of the type with a preset and an answer format taken.
    std::unique_ptr<MGenerator> configured(Preset preset, int format)
    {
        std::unique_ptr<MGenerator> set = create(GetParam().className);
        if (!set || !set->optionsPanel())
            return set;
        set->pushOptions();
        MQueryOptions* panel = set->optionsPanel();
        void (MQueryOptions::*apply)() = preset == Easy     ? &MQueryOptions::setEasyOptions
                                         : preset == Medium ? &MQueryOptions::setMediumOptions
                                                            : &MQueryOptions::setHardOptions;
        (panel->*apply)();
        set->pullOptions();
        set->setAnswerFormat(format);
        return set;
    }

    static void fill(MGenerator& set, int count)
    {
        for (int attempt = 0; attempt < 5 * count && set.questionCount() < count; ++attempt) {
            std::unique_ptr<MExpQuestion> question = set.makeQuestion();
            set.addQuestion(question);
        }
    }

    static void load(MGenerator& target, QByteArray bytes)
    {
        CArchive ar(&bytes, CArchive::Load);
        target.serialize(ar);
    }
};

TEST_P(QuestionTypeConformanceTest, IsRegisteredWithAPanel)
{
    std::unique_ptr<MGenerator> set = create(GetParam().className);
    ASSERT_NE(set, nullptr) << GetParam().className;
    EXPECT_EQ(set->typeName(), CString(GetParam().className));
    ASSERT_NE(set->optionsPanel(), nullptr);
    EXPECT_EQ(set->optionsPanel()->generator(), set.get());
}

// A worker's copy builds from the options alone: making it makes no widget,
// nor does building on it on another thread (widgets belong to the GUI
// thread), and its questions follow the options the set took, the answer
// format among them.
TEST_P(QuestionTypeConformanceTest, WorkerCopiesBuildWithoutAPanel)
{
    std::unique_ptr<MGenerator> set = configured(Hard, MQuestion::kMultipleChoice);
    ASSERT_NE(set, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const qsizetype widgetsBefore = QApplication::allWidgets().size();
    std::vector<std::unique_ptr<MGenerator>> copies = set->makeClones(2);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(QApplication::allWidgets().size(), widgetsBefore);
    for (const auto& copy : copies) {
        EXPECT_EQ(copy->existingOptionsPanel(), nullptr);
        EXPECT_EQ(copy->settingsFingerprint(), set->settingsFingerprint());
    }

    MGenerator& copy = *copies.front();
    std::unique_ptr<MExpQuestion> built;
    MQueryOptions* panelOnWorker = nullptr;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        threadSrand(20261219);
        panelOnWorker = copy.optionsPanel();
        built = copy.makeQuestion();
    }));
    worker->start();
    worker->wait();
    EXPECT_EQ(panelOnWorker, nullptr);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->answerFormat(), expectedFormat(GetParam(), Hard, MQuestion::kMultipleChoice));
    EXPECT_EQ(QApplication::allWidgets().size(), widgetsBefore);
}

// A set read from a record has no panel until it is asked for; the panel
// then starts from the options the set holds, not from the panel's defaults.
TEST_P(QuestionTypeConformanceTest, APanelMadeLaterShowsTheSetsOptions)
{
    std::unique_ptr<MGenerator> source = configured(Hard, MQuestion::kMultipleChoice);
    ASSERT_NE(source, nullptr);
    std::unique_ptr<MGenerator> loaded = create(GetParam().className);
    ASSERT_NE(loaded, nullptr);
    load(*loaded, serializedBytes(*source));
    EXPECT_EQ(loaded->existingOptionsPanel(), nullptr);
    MQueryOptions* panel = loaded->optionsPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->generator(), loaded.get());
    const QByteArray before = loaded->settingsFingerprint();
    ASSERT_TRUE(loaded->pullOptions());
    EXPECT_EQ(loaded->settingsFingerprint(), before);
    EXPECT_EQ(before, source->settingsFingerprint());
}

TEST_P(QuestionTypeConformanceTest, TheCatalogueOffersTheType)
{
    const CString name(GetParam().className);
    EXPECT_TRUE(isQuestionTypeAvailable(name));
    EXPECT_TRUE(registrationMismatches().isEmpty()) << registrationMismatches().join(QLatin1Char('\n')).toStdString();
    // The panel's own class: a variant opens its parent's panel.
    std::unique_ptr<MGenerator> set = create(GetParam().className);
    ASSERT_NE(set, nullptr);
    ASSERT_NE(set->optionsPanel(), nullptr);
    EXPECT_TRUE(editionFormHookOwners().contains(QLatin1String(set->optionsPanel()->metaObject()->className())));
    int offered = 0;
    for (const QList<MTopicItem>& list : {buildTableOfContents(), buildKeywordList()}) {
        for (const MTopicItem& item : list) {
            if (item.className == name) {
                EXPECT_EQ(item.record, findRuntimeClass(name));
                EXPECT_FALSE(item.italic);
                ++offered;
            }
        }
    }
    EXPECT_EQ(offered > 0, GetParam().listedInCatalogue);
}

TEST_P(QuestionTypeConformanceTest, SaveAndLoadKeepClassOptionsAndFingerprint)
{
    for (Preset preset : {Easy, Medium, Hard}) {
        for (int format : {MQuestion::kMultipleChoice, MQuestion::kFreeResponse}) {
            SCOPED_TRACE(testing::Message() << "preset " << preset << " format " << format);
            std::unique_ptr<MGenerator> set = configured(preset, format);
            ASSERT_NE(set, nullptr);
            std::unique_ptr<MGenerator> fresh = create(GetParam().className);
            // A preset may choose a type's defaults: the fresh set takes the
            // other answer format, so that loading always has something to
            // change.
            fresh->setAnswerFormat(format == MQuestion::kMultipleChoice ? MQuestion::kFreeResponse
                                                                        : MQuestion::kMultipleChoice);
            // A type that is free response in every preset keeps its format
            // whatever a set asks, so a preset with its defaults leaves
            // nothing for loading to change.
            if (GetParam().freeResponsePresets != 0b111) {
                ASSERT_NE(fresh->settingsFingerprint(), set->settingsFingerprint()) << "loading would change nothing";
            }
            load(*fresh, serializedBytes(*set));
            EXPECT_EQ(fresh->runtimeClass(), set->runtimeClass());
            EXPECT_EQ(fresh->settingsFingerprint(), set->settingsFingerprint());
            // Loading pushed the options into the panel: pulling them back changes nothing.
            fresh->pullOptions();
            EXPECT_EQ(fresh->settingsFingerprint(), set->settingsFingerprint());
        }
    }
}

TEST_P(QuestionTypeConformanceTest, ARecordOfANewerSchemaIsRefused)
{
    std::unique_ptr<MGenerator> set = create(GetParam().className);
    QByteArray bytes = serializedBytes(*set);
    const QByteArray own = set->settingsFingerprint();
    ASSERT_TRUE(bytes.endsWith(own));
    // The type's part opens with its schema.
    QByteArray ownCopy = own;
    CArchive reader(&ownCopy, CArchive::Load);
    const int32_t schema = reader.readInt();
    const QByteArray newer = storeToBytes([&](CArchive& ar) { ar.writeInt(schema + 1); });
    bytes.replace(bytes.size() - own.size(), newer.size(), newer);
    std::unique_ptr<MGenerator> fresh = create(GetParam().className);
    EXPECT_THROW(load(*fresh, bytes), MLoadingFutureVersionException);
}

TEST_P(QuestionTypeConformanceTest, PushThenPullChangesNoField)
{
    for (Preset preset : {Easy, Medium, Hard}) {
        std::unique_ptr<MGenerator> set = configured(preset, MQuestion::kMultipleChoice);
        const QByteArray before = serializedBytes(*set);
        ASSERT_TRUE(set->pushOptions());
        ASSERT_TRUE(set->pullOptions());
        EXPECT_EQ(serializedBytes(*set), before) << preset;
    }
}

TEST_P(QuestionTypeConformanceTest, QuestionsAtAFixedSeedAreWellFormed)
{
    for (Preset preset : {Easy, Medium, Hard}) {
        for (int format : {MQuestion::kMultipleChoice, MQuestion::kFreeResponse}) {
            SCOPED_TRACE(testing::Message() << "preset " << preset << " format " << format);
            threadSrand(20261214);
            std::unique_ptr<MGenerator> set = configured(preset, format);
            const int wanted = GetParam().distinctQuestionsOfPreset > 0
                                   ? std::min(kQuestionsPerSet, GetParam().distinctQuestionsOfPreset)
                                   : kQuestionsPerSet;
            fill(*set, wanted);
            ASSERT_EQ(set->questionCount(), wanted);
            EXPECT_LE(set->description().length(), GetParam().maxDescriptionBytes);
            EXPECT_EQ(set->effectiveDirections().isEmpty(), !GetParam().setsDirections);
            const int built = expectedFormat(GetParam(), preset, format);
            for (int i = 0; i < set->questionCount(); ++i) {
                const MExpQuestion& question = *set->questionAt(i);
                EXPECT_EQ(question.answerFormat(), built);
                EXPECT_GE(question.correctIndex(), 0);
                EXPECT_LT(question.correctIndex(), question.numChoicesAvailable());
                EXPECT_NE(question.choice(question.correctIndex()), nullptr);
                EXPECT_FALSE(question.hasDuplicateChoices(false));
                EXPECT_TRUE(GetParam().spacingFits(question.spaceAfter(),
                                                   question.answerFormat() == MQuestion::kMultipleChoice))
                    << question.spaceAfter();
                for (int j = 0; j < i; ++j)
                    EXPECT_FALSE(question.sameSignature(*set->questionAt(j))) << i << " " << j;
            }
        }
    }
}

// The refusal of repeats has to see what a student sees: two questions of a
// set never show the same lead-in, prompt and answer, however the type came
// to build them. Sets of many questions, so that a repeat would turn up.
TEST_P(QuestionTypeConformanceTest, NoTwoQuestionsOfALargeSetShowTheSamePromptAndAnswer)
{
    struct Run
    {
        int preset; // -1: the options a new set starts with
        int count;
    };
    for (const Run run : {Run{-1, GetParam().largeSetQuestions}, Run{Easy, 30}, Run{Medium, 30}, Run{Hard, 30}}) {
        SCOPED_TRACE(testing::Message() << "preset " << run.preset);
        threadSrand(7);
        std::unique_ptr<MGenerator> set;
        if (run.preset < 0) {
            set = create(GetParam().className);
            set->setAnswerFormat(MQuestion::kMultipleChoice);
        } else {
            set = configured(Preset(run.preset), MQuestion::kMultipleChoice);
        }
        fill(*set, run.count);
        ASSERT_GT(set->questionCount(), 0);
        QHash<QString, int> shown;
        for (int i = 0; i < set->questionCount(); ++i) {
            MExpQuestion& question = *set->questionAt(i);
            const MMathList* answer = question.choice(question.correctIndex());
            ASSERT_NE(answer, nullptr);
            QString text = question.numberSuffix().toQString() + QLatin1Char('|')
                         + question.prompt().typedText().toQString() + conformanceFigureLabels(question.prompt())
                         + QLatin1Char('|') + answer->typedText().toQString();
            // A figure with the question is part of what it shows: its
            // description and its labels (a triangle its given measures).
            if (const MShape* figure = question.workShape()) {
                text += QLatin1Char('|') + figure->altText(false).toQString();
                for (const MLabel* label : figure->labelList())
                    text += QLatin1Char('|') + label->content().typedText().toQString();
            }
            const auto earlier = shown.constFind(text);
            EXPECT_EQ(earlier, shown.constEnd())
                << "questions " << earlier.value() << " and " << i << " both show " << text.toStdString();
            shown.insert(text, i);
        }
    }
}

TEST_P(QuestionTypeConformanceTest, AFreeResponseSetKeepsItsSpacingWhenMultipleChoiceIsPreviewedAndCancelled)
{
    if (!GetParam().spacingFollowsFormat)
        GTEST_SKIP() << "the spacing does not depend on the answer format";
    threadSrand(20261215);
    std::unique_ptr<MGenerator> set = configured(Easy, MQuestion::kFreeResponse);
    std::unique_ptr<MExpQuestion> before = set->makeQuestion();
    ASSERT_NE(before, nullptr);
    const int ownSpacing = set->spaceTrailing();
    const QByteArray ownOptions = set->settingsFingerprint();
    ASSERT_FALSE(GetParam().spacingFits(ownSpacing, true)) << "the test needs a free-response spacing of its own";

    // The user opens the panel, clicks "Multiple choice", looks at the
    // samples and cancels.
    MQueryOptions* panel = set->optionsPanel();
    bool previewed = false;
    QTimer user;
    user.setInterval(10);
    const TypeRow& row = GetParam();
    bool clicked = false;
    QElapsedTimer looking;
    QObject::connect(&user, &QTimer::timeout, panel, [panel, &previewed, &user, &row, &clicked, &looking] {
        // Only once the dialog runs its own loop: a dialog closed while it
        // is being shown would leave that loop waiting.
        if (QThread::currentThread()->loopLevel() < 1 || !panel->isVisible())
            return;
        if (!clicked) {
            clicked = true;
            looking.start();
            if (auto* multipleChoice = panel->findChild<QRadioButton*>(QStringLiteral("multipleChoice")))
                multipleChoice->click();
        }
        // The samples are drawn on the pool: on a busy machine the new one
        // may come a little after the click.
        const MExpQuestion* sample = panel->example(0);
        previewed = sample && sample->answerFormat() == MQuestion::kMultipleChoice
            && row.spacingFits(sample->spaceAfter(), true);
        if (previewed || looking.elapsed() > 10000) {
            user.stop();
            panel->reject();
        }
    });
    user.start();
    EXPECT_EQ(set->editOptions(1, 0, 4, CString()), 0);
    EXPECT_TRUE(previewed);

    EXPECT_EQ(set->settingsFingerprint(), ownOptions);
    EXPECT_EQ(set->spaceTrailing(), ownSpacing);
    std::unique_ptr<MExpQuestion> after = set->makeQuestion();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->answerFormat(), MQuestion::kFreeResponse);
    // The samples drew on the shared engines from the pool's threads, so the
    // question after them need not be the one before; a type that spaces each
    // answer by its height then spaces it otherwise. Its spacing must still be
    // a free-response one.
    EXPECT_TRUE(GetParam().spacingFits(after->spaceAfter(), false)) << after->spaceAfter();
    if (after->sameSignature(*before)) {
        EXPECT_EQ(after->spaceAfter(), before->spaceAfter());
    }
    EXPECT_EQ(set->spaceTrailing(), ownSpacing);
}

TEST_P(QuestionTypeConformanceTest, MultipleChoiceChosenAndAcceptedGivesEveryQuestionItsSpacing)
{
    threadSrand(20261216);
    std::unique_ptr<MGenerator> set = configured(Easy, MQuestion::kFreeResponse);
    MQueryOptions* panel = set->optionsPanel();
    QTimer user;
    user.setInterval(10);
    QObject::connect(&user, &QTimer::timeout, panel, [panel, &user] {
        if (QThread::currentThread()->loopLevel() < 1 || !panel->isVisible())
            return;
        user.stop();
        if (auto* multipleChoice = panel->findChild<QRadioButton*>(QStringLiteral("multipleChoice")))
            multipleChoice->click();
        panel->accept();
    });
    user.start();
    // The questions are built on copies of the set, then given its spacing.
    EXPECT_EQ(set->editOptions(1, 0, 3, CString()), int(QDialog::Accepted));
    ASSERT_EQ(set->questionCount(), 3);
    EXPECT_TRUE(GetParam().spacingFits(set->spaceTrailing(), true)) << set->spaceTrailing();
    for (int i = 0; i < set->questionCount(); ++i) {
        EXPECT_EQ(set->questionAt(i)->answerFormat(), expectedFormat(GetParam(), Easy, MQuestion::kMultipleChoice));
        EXPECT_EQ(set->questionAt(i)->spaceAfter(), set->spaceTrailing());
    }
}

TEST_P(QuestionTypeConformanceTest, ASetInADocumentReopensWithEqualOptionsAndQuestions)
{
    // Seeded: a preset with few distinct questions (three, say) may not give
    // them all within fill's bound of draws, and the draws must not depend on
    // the tests that ran before this one.
    threadSrand(20261228);
    for (Preset preset : {Easy, Medium, Hard}) {
        for (int format : {MQuestion::kMultipleChoice, MQuestion::kFreeResponse}) {
            SCOPED_TRACE(testing::Message() << "preset " << preset << " format " << format);
            std::unique_ptr<MGenerator> set = configured(preset, format);
            const int wanted = GetParam().distinctQuestionsOfPreset > 0
                                   ? std::min(6, GetParam().distinctQuestionsOfPreset)
                                   : 6;
            fill(*set, wanted);
            ASSERT_EQ(set->questionCount(), wanted);
            const QByteArray stored = set->toByteArray();
            const QByteArray fingerprint = set->settingsFingerprint();
            MDocument document;
            document.appendSet(std::move(set));
            QByteArray image;
            ASSERT_TRUE(document.saveToBytes(image));
            MDocument reopened;
            ASSERT_TRUE(reopened.loadFromBytes(image));
            ASSERT_EQ(reopened.setCount(), 1);
            MGenerator* back = reopened.setAt(0);
            EXPECT_EQ(back->typeName(), CString(GetParam().className));
            EXPECT_EQ(back->settingsFingerprint(), fingerprint);
            EXPECT_EQ(back->toByteArray(), stored);
        }
    }
}

TEST_P(QuestionTypeConformanceTest, ThePanelBindsEveryStandardControl)
{
    std::unique_ptr<MGenerator> set = create(GetParam().className);
    MQueryOptions* panel = set->optionsPanel();
    for (const char* name : {"numQuestionsLabel", "quantity", "ok", "addContinue", "cancel", "presetsGroup", "easy",
                             "medium", "hard", "typeGroup", "freeResponse", "multipleChoice", "moreExamples",
                             "directions", "preview"})
        EXPECT_NE(panel->findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
    OvForm* form = findRegisteredForm(panel);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->bindWidgets(panel).isEmpty());
    EXPECT_NE(panel->preview(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(RegisteredTypes, QuestionTypeConformanceTest, ::testing::ValuesIn(kTypes),
                         [](const testing::TestParamInfo<TypeRow>& info) { return std::string(info.param.className); });

// Types with option fields that no control sets: a stored set carrying
// other values keeps them through edits in the panel and new questions,
// and through presets unless its presets reset them.
struct HiddenFieldsRow
{
    const char* className;
    // The type's own part of a stored record with hidden fields set.
    QByteArray (*ownPart)();
    // Whether the set holds the hidden values of ownPart.
    bool (*holdsHidden)(MGenerator& set);
    bool presetsResetThem;
};

const HiddenFieldsRow kHiddenFieldRows[] = {
    {"MDifferentiationDefinitionZPCGenerator",
     [] {
         // The second wording of the directions, Lagrange, full quadratics.
         return storeToBytes([](CArchive& ar) {
             for (int value : {1, 0, 1, 1, 0, 0, 1, 0, 0})
                 ar.writeInt(value);
         });
     },
     [](MGenerator& set) {
         const auto& options = dynamic_cast<MDifferentiationDefinitionZPCGenerator&>(set).savedOptions();
         return options.m_bGivenVariable == 1;
     },
     false},
    {"MIntegrationIndefiniteZPCGenerator",
     [] {
         // Bound 7, every hidden kind and the rewriting always.
         return storeToBytes([](CArchive& ar) {
             ar.writeInt(1);
             ar.writeInt(0);
             ar.writeString(CString("7"));
             for (int value : {1, 0, 1, 1, 1, 0, 1, 2})
                 ar.writeInt(value);
         });
     },
     [](MGenerator& set) {
         const auto& o = dynamic_cast<MIntegrationIndefiniteZPCGenerator&>(set).savedOptions();
         return o.m_strMaxValue == "7" && o.m_bNegativeExponents == 1 && o.m_bSmallRationalExponents == 1
                && o.m_bNegativeExponentsSimplified == 1 && o.m_nRewriteIntegrand == 2;
     },
     true},
    {"MDifferentiationPowerRuleZPCGenerator",
     [] {
         // Bounds 7 and 5, both answer forms, the second wording, and the
         // term kinds without a box: negative exponents, radicals,
         // reciprocal powers, letter exponents, radical and letter
         // coefficients.
         return storeToBytes([](CArchive& ar) {
             ar.writeInt(1);
             ar.writeInt(0);
             ar.writeString(CString("7"));
             ar.writeString(CString("5"));
             for (int value : {3, 0, 2, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1})
                 ar.writeInt(value);
         });
     },
     [](MGenerator& set) {
         const auto& o = dynamic_cast<MDifferentiationPowerRuleZPCGenerator&>(set).savedOptions();
         return o.m_nAnswerForm == 2 && o.m_bGivenVariable == 1 && o.m_bNegativeExponents == 1 && o.m_bRadicals == 1
                && o.m_bReciprocalPowers == 1 && o.m_bLetterExponents == 1 && o.m_bRadicalCoefficients == 1
                && o.m_bLetterCoefficients == 1;
     },
     true},
    {"MIntegrationAreaByLimitsZPCGenerator",
     [] {
         // The upper sum over an interval from 1 to 3 with the work lines,
         // which no control shows or sets.
         return storeToBytes([](CArchive& ar) {
             ar.writeInt(1);
             for (int value : {0, 2, 1, 1, 0, 1, 1, 0, 0, 1})
                 ar.writeInt(value);
         });
     },
     [](MGenerator& set) {
         return dynamic_cast<MIntegrationAreaByLimitsZPCGenerator&>(set).savedOptions().m_bShowWork == 1;
     },
     false},
};

class HiddenOptionFieldsTest : public ::testing::TestWithParam<HiddenFieldsRow>
{
protected:
    std::unique_ptr<MGenerator> storedSet()
    {
        const CRuntimeClass* record = findRuntimeClass(CString(GetParam().className));
        EXPECT_NE(record, nullptr);
        if (!record)
            return nullptr;
        auto set = std::unique_ptr<MGenerator>(dynamic_cast<MGenerator*>(record->createObject()));
        QByteArray bytes = serializedBytes(*set);
        const QByteArray own = set->settingsFingerprint();
        bytes = bytes.left(bytes.size() - own.size()) + GetParam().ownPart();
        CArchive ar(&bytes, CArchive::Load);
        set->serialize(ar);
        return set;
    }
};

TEST_P(HiddenOptionFieldsTest, AStoredSetKeepsItsHiddenFieldsThroughEditsAndQuestions)
{
    std::unique_ptr<MGenerator> set = storedSet();
    ASSERT_TRUE(set);
    ASSERT_TRUE(GetParam().holdsHidden(*set));
    for (int edit = 0; edit < 3; ++edit) {
        set->pushOptions();
        MQueryOptions* panel = set->optionsPanel();
        panel->updateData(false);
        panel->optionsChanged();
        ASSERT_TRUE(set->pullOptions());
        std::unique_ptr<MExpQuestion> question = set->makeQuestion();
        EXPECT_TRUE(question);
        set->addQuestion(question);
        EXPECT_TRUE(GetParam().holdsHidden(*set)) << "edit " << edit;
    }
    // A copy made the way workers make theirs keeps them too.
    std::unique_ptr<MGenerator> copy = storedSet();
    QByteArray bytes = serializedBytes(*set);
    CArchive ar(&bytes, CArchive::Load);
    copy->serialize(ar);
    EXPECT_TRUE(GetParam().holdsHidden(*copy));
}

TEST_P(HiddenOptionFieldsTest, PresetsKeepOrResetTheHiddenFieldsAsTheTypeSays)
{
    for (void (MQueryOptions::*apply)() :
         {&MQueryOptions::setEasyOptions, &MQueryOptions::setMediumOptions, &MQueryOptions::setHardOptions}) {
        std::unique_ptr<MGenerator> set = storedSet();
        ASSERT_TRUE(set);
        set->pushOptions();
        (set->optionsPanel()->*apply)();
        ASSERT_TRUE(set->pullOptions());
        EXPECT_EQ(GetParam().holdsHidden(*set), !GetParam().presetsResetThem);
    }
}

INSTANTIATE_TEST_SUITE_P(TypesWithHiddenFields, HiddenOptionFieldsTest, ::testing::ValuesIn(kHiddenFieldRows),
                         [](const testing::TestParamInfo<HiddenFieldsRow>& info) {
                             return std::string(info.param.className);
                         });

} // namespace

// The custom question cannot take a row of kTypes: it has no presets and
// no form records, its set holds the one question the teacher wrote, and
// its fingerprint is a digest of its record rather than the record. It
// joins with stored records of the editor's examples as its rows instead
// of presets, and each check below is the one of kTypes that applies.
namespace customconformance {

struct CustomRecordRow
{
    const char* name;
    int example;
    int format;
};

const CustomRecordRow kCustomRecordRows[] = {
    {"Example1MultipleChoice", 1, MQuestion::kMultipleChoice},
    {"Example2FreeResponse", 2, MQuestion::kFreeResponse},
    {"Example3MultipleChoice", 3, MQuestion::kMultipleChoice},
    {"Example6MultipleChoice", 6, MQuestion::kMultipleChoice},
    {"Example8FreeResponse", 8, MQuestion::kFreeResponse},
    {"Example9MultipleChoice", 9, MQuestion::kMultipleChoice},
    {"Example10WorkFigure", 10, MQuestion::kFreeResponse},
};

class CustomQuestionConformanceTest : public ::testing::TestWithParam<CustomRecordRow>
{
protected:
    // The record of a set holding the row's example, as a document stores it.
    static QByteArray storedRecord()
    {
        MCustomQuestionGenerator set;
        MCustomQuestionOptions::writeExample(GetParam().example, set.content());
        set.setAnswerFormat(GetParam().format);
        set.pushOptions();
        return serializedBytes(set);
    }
    static std::unique_ptr<MCustomQuestionGenerator> storedSet()
    {
        auto set = std::make_unique<MCustomQuestionGenerator>();
        QByteArray bytes = storedRecord();
        CArchive ar(&bytes, CArchive::Load);
        set->serialize(ar);
        return set;
    }
    static int expectedFormat()
    {
        MCustomQuestionData content;
        MCustomQuestionOptions::writeExample(GetParam().example, content);
        return GetParam().format == MQuestion::kMultipleChoice && content.anyWrongChoicePresent()
                   ? MQuestion::kMultipleChoice
                   : MQuestion::kFreeResponse;
    }
    // What a question shows whatever the order of its choices.
    static QString shownContent(const MExpQuestion& question)
    {
        QStringList choices;
        for (int i = 0; i < question.numChoicesShown(); ++i)
            choices << question.choice(i)->typedText().toQString();
        choices.sort();
        return question.prompt().typedText().toQString() + QLatin1Char('|')
             + question.choice(question.correctIndex())->typedText().toQString() + QLatin1Char('|')
             + choices.join(QLatin1Char('|'));
    }
};

TEST_P(CustomQuestionConformanceTest, IsRegisteredWithAPanelAndOfferedByTheCatalogue)
{
    const CString name("MCustomQuestionGenerator");
    ASSERT_TRUE(isQuestionTypeAvailable(name));
    EXPECT_TRUE(registrationMismatches().isEmpty()) << registrationMismatches().join(QLatin1Char('\n')).toStdString();
    std::unique_ptr<CObject> object(findRuntimeClass(name)->createObject());
    auto* set = dynamic_cast<MGenerator*>(object.get());
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->typeName(), name);
    EXPECT_TRUE(set->isCustomQuestionSet());
    ASSERT_NE(set->optionsPanel(), nullptr);
    EXPECT_EQ(set->optionsPanel()->generator(), set);
    // Its editor is built in code: no form hooks.
    EXPECT_FALSE(editionFormHookOwners().contains(QLatin1String(set->optionsPanel()->metaObject()->className())));
    int offered = 0;
    for (const QList<MTopicItem>& list : {buildTableOfContents(), buildKeywordList()}) {
        for (const MTopicItem& item : list)
            offered += item.className == name ? 1 : 0;
    }
    EXPECT_GT(offered, 0);
}

TEST_P(CustomQuestionConformanceTest, WorkerCopiesBuildWithoutAPanel)
{
    std::unique_ptr<MCustomQuestionGenerator> set = storedSet();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const qsizetype widgetsBefore = QApplication::allWidgets().size();
    std::vector<std::unique_ptr<MGenerator>> copies = set->makeClones(2);
    ASSERT_EQ(copies.size(), 2u);
    for (const auto& copy : copies) {
        EXPECT_EQ(copy->existingOptionsPanel(), nullptr);
        EXPECT_EQ(copy->settingsFingerprint(), set->settingsFingerprint());
    }
    std::unique_ptr<MExpQuestion> built;
    MQueryOptions* panelOnWorker = nullptr;
    MGenerator& copy = *copies.front();
    std::unique_ptr<QThread> worker(QThread::create([&] {
        threadSrand(20261220);
        panelOnWorker = copy.optionsPanel();
        built = copy.makeQuestion();
    }));
    worker->start();
    worker->wait();
    EXPECT_EQ(panelOnWorker, nullptr);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->answerFormat(), expectedFormat());
    EXPECT_EQ(QApplication::allWidgets().size(), widgetsBefore);
}

TEST_P(CustomQuestionConformanceTest, SaveLoadPushAndPullKeepTheRecord)
{
    const QByteArray stored = storedRecord();
    std::unique_ptr<MCustomQuestionGenerator> set = storedSet();
    EXPECT_EQ(serializedBytes(*set), stored);
    EXPECT_EQ(set->existingOptionsPanel(), nullptr);
    ASSERT_NE(set->optionsPanel(), nullptr);
    EXPECT_TRUE(set->liveContent() == set->content());
    ASSERT_TRUE(set->pushOptions());
    ASSERT_TRUE(set->pullOptions());
    EXPECT_EQ(serializedBytes(*set), stored);
    MCustomQuestionGenerator fresh;
    EXPECT_NE(fresh.settingsFingerprint(), set->settingsFingerprint());
}

TEST_P(CustomQuestionConformanceTest, ARecordOfANewerSchemaIsRefused)
{
    std::unique_ptr<MCustomQuestionGenerator> set = storedSet();
    QByteArray bytes = serializedBytes(*set);
    const QByteArray own = storeToBytes([&](CArchive& ar) { set->content().store(ar); });
    ASSERT_TRUE(bytes.endsWith(own));
    const QByteArray newer = storeToBytes([](CArchive& ar) { ar.writeInt(MCustomQuestionData::kRecordSchema + 1); });
    bytes.replace(bytes.size() - own.size(), newer.size(), newer);
    MCustomQuestionGenerator fresh;
    CArchive ar(&bytes, CArchive::Load);
    EXPECT_THROW(fresh.serialize(ar), MLoadingFutureVersionException);
}

// Nothing but the order of the choices is drawn: every seed gives the same
// prompt, answer and choices, and the set takes one question only.
TEST_P(CustomQuestionConformanceTest, QuestionsDifferOnlyInTheOrderOfTheirChoices)
{
    std::unique_ptr<MCustomQuestionGenerator> set = storedSet();
    QString first;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        threadSrand(seed);
        std::unique_ptr<MExpQuestion> question = set->makeQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->answerFormat(), expectedFormat());
        EXPECT_GE(question->correctIndex(), 0);
        EXPECT_LT(question->correctIndex(), question->numChoicesAvailable());
        EXPECT_FALSE(question->hasDuplicateChoices(false));
        const QString shown = shownContent(*question);
        if (first.isEmpty())
            first = shown;
        EXPECT_EQ(shown, first) << seed;
        if (seed == 1) {
            EXPECT_TRUE(set->addQuestion(question));
        } else {
            EXPECT_FALSE(set->addQuestion(question));
        }
    }
    EXPECT_EQ(set->questionCount(), 1);
    EXPECT_LE(set->description().length(), 55);
    EXPECT_TRUE(set->effectiveDirections().isEmpty());
}

TEST_P(CustomQuestionConformanceTest, ASetInADocumentReopensWithEqualContentAndQuestion)
{
    std::unique_ptr<MCustomQuestionGenerator> set = storedSet();
    std::unique_ptr<MExpQuestion> question = set->makeQuestion();
    ASSERT_TRUE(set->addQuestion(question));
    const QByteArray stored = set->toByteArray();
    const QByteArray fingerprint = set->settingsFingerprint();
    MDocument document;
    document.appendSet(std::move(set));
    QByteArray image;
    ASSERT_TRUE(document.saveToBytes(image));
    MDocument reopened;
    ASSERT_TRUE(reopened.loadFromBytes(image));
    ASSERT_EQ(reopened.setCount(), 1);
    EXPECT_EQ(reopened.setAt(0)->typeName(), CString("MCustomQuestionGenerator"));
    EXPECT_EQ(reopened.setAt(0)->settingsFingerprint(), fingerprint);
    EXPECT_EQ(reopened.setAt(0)->toByteArray(), stored);
}

INSTANTIATE_TEST_SUITE_P(StoredExamples, CustomQuestionConformanceTest, ::testing::ValuesIn(kCustomRecordRows),
                         [](const testing::TestParamInfo<CustomRecordRow>& info) {
                             return std::string(info.param.name);
                         });

} // namespace customconformance
