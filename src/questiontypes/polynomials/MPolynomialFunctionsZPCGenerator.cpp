/*
 * Turns the set's options into polynomial questions, each with an instruction, a prompt, an answer
 * and a basis for wrong choices. The options exist twice, in this object and in m_options:
 * pushOptions and pullOptions copy them across, and the texts and the drawing read m_options.
 * buildQuestion lets buildPolynomial draw a factored and an expanded form, then derives the
 * prompt, the possible rational zeros, the answer and finally the wrong-answer basis from them.
 * makeWrongChoice therefore belongs after buildQuestion.
 */
#include "questiontypes/polynomials/MPolynomialFunctionsZPCGenerator.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "core/TextUtilities.h"
#include "core/ValueMathLists.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/values/MExtent.h"
#include "math/values/MIntPolynomial.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/SetDescriptions.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MPolynomialFunctionsZPCGenerator, CObject, 1)

namespace polyfns {

const char* const kContext = "MPolynomialFunctionsZPCGenerator";

QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

QString cap(const QString& text)
{
    return capitalizeFirst(CString(text)).toQString();
}

bool isFlag(int32_t value)
{
    return value == 0 || value == 1;
}

// How the statements a question asks for are named, each with one %1 for
// the word for a zero: in the directions' sentence or in the description.
struct StatementWords
{
    const char* complexCount;
    const char* realAndImaginaryCounts;
    const char* realCounts;
    const char* imaginaryCounts;
    const char* signCounts;
    const char* possibleRational;
    const char* zeroBound;
};
// The strings are matched to the members of StatementWords by position alone. A swapped pair still
// compiles and names the wrong statement.
constexpr StatementWords kDirectionWords = {
    "the number of complex %1s",
    "the possible number of real and imaginary %1s",
    "the possible number of real %1s",
    "the possible number of imaginary %1s",
    "the possible number of positive and negative %1s",
    "the possible rational %1s",
    "an interval in which all real %1s lie",
};
constexpr StatementWords kDescriptionWords = {
    "# Complex %1s",
    "# Real/Imag. %1s",
    "# Real %1s",
    "# Imag. %1s",
    "# of +/- %1s",
    "Possible Rational %1s",
    "An Interval in Which All Real %1s Lie",
};

// The statements the options ask for, in the order the texts name them;
// real and imaginary counts asked together are one statement.
template <class Options>
QStringList statements(const Options& o, const StatementWords& words, const QString& zero)
{
    QStringList named;
    const auto add = [&](const char* text) { named << QString::fromLatin1(text).arg(zero); };
    if (o.m_stateComplexCount)
        add(words.complexCount);
    if (o.m_stateRealCounts && o.m_stateImaginaryCounts)
        add(words.realAndImaginaryCounts);
    else if (o.m_stateRealCounts)
        add(words.realCounts);
    else if (o.m_stateImaginaryCounts)
        add(words.imaginaryCounts);
    if (o.m_stateSignCounts)
        add(words.signCounts);
    if (o.m_statePossibleRational)
        add(words.possibleRational);
    if (o.m_stateZeroBound)
        add(words.zeroBound);
    return named;
}

} // namespace polyfns

namespace pf = polyfns;

// The two texts are placeholders until setDefaultDirections composes real ones. pushOptions fills
// m_options with the defaults, which the text and drawing methods read.
MPolynomialFunctionsZPCGenerator::MPolynomialFunctionsZPCGenerator()
    : m_variable("x")
{
    m_typeCode = kTypeCode;
    m_choiceSource = kFromWrongChoice;
    setStandardDirections(CString("DIRECTIONS NOT SET"));
    setDescription(CString("DESCRIPTION NOT SET"));
    pushOptions();
    takeSpacing();
}

MPolynomialFunctionsZPCGenerator::~MPolynomialFunctionsZPCGenerator() = default;

void MPolynomialFunctionsZPCGenerator::serialize(CArchive& ar)
{
    MGenerator::serialize(ar);
    // int32 schema; int32 multiple choice; the declared rows with their
    // texts (kFields, kSavedTexts).
    if (ar.isStoring()) {
        ar.writeInt(kOptionsSchema);
        ar.writeInt(m_multipleChoice);
        optionfields::save(ar, kFields, kSavedTexts, static_cast<const Fields&>(*this));
        return;
    }
    const int32_t schema = ar.readInt();
    if (schema > kOptionsSchema)
        throwFutureVersion();
    const int32_t multipleChoice = ar.readInt();
    // The file is read into a separate record and checked there, so an exception leaves this
    // object's own fields as they were. Only a record that passed is copied in and pushed to
    // m_options.
    Fields loaded;
    const auto ints = optionfields::load(ar, kFields, kSavedTexts, schema, loaded);
    // Only a damaged file holds other values; the set keeps its options.
    if (!pf::isFlag(multipleChoice) || !optionfields::inRange(kFields, ints))
        throw MArchiveValueOutOfRange();
    optionfields::assign(loaded, kFields, ints);
    // The panel never writes a record without a skill or a task, or with
    // degree bounds the skills cannot reach: the draws would have nothing
    // to draw from.
    loaded.keepWorkable();
    m_multipleChoice = multipleChoice;
    static_cast<Fields&>(*this) = loaded;
    pushOptions();
}

bool MPolynomialFunctionsZPCGenerator::pushOptions()
{
    if (!pushStandardOptions())
        return false;
    static_cast<Fields&>(*m_options) = static_cast<const Fields&>(*this);
    return true;
}

// The spacing is taken last because it is computed from the fields just copied.
bool MPolynomialFunctionsZPCGenerator::pullOptions()
{
    pullStandardOptions();
    static_cast<Fields&>(*this) = static_cast<const Fields&>(*m_options);
    takeSpacing();
    return true;
}

bool MPolynomialFunctionsZPCGenerator::setAnswerFormat(int format)
{
    if (!MModernGenerator::setAnswerFormat(format))
        return false;
    takeSpacing();
    return true;
}

// Finding zeros, possible rational zeros and sign counts each add a line on top of what taskCount
// returns. A taskCount of 2 with only the zeros to find among these gives 3 · kSpacePerTask +
// kSpaceMargin.
int MPolynomialFunctionsZPCGenerator::spacingFor(const Fields& o, bool multipleChoice)
{
    if (multipleChoice)
        return kMultipleChoiceSpace;
    const int lines = o.taskCount() + o.m_findZeros + o.m_statePossibleRational + o.m_stateSignCounts;
    return lines * kSpacePerTask + kSpaceMargin;
}

void MPolynomialFunctionsZPCGenerator::takeSpacing()
{
    // A run gives each question the set's spacing: the options the set
    // takes decide it.
    setSpaceAfter(spacingFor(*this, m_multipleChoice != 0));
}

// Lists n and the counts below it in steps of 2, since the non-real zeros of a real polynomial
// come in pairs; single gives n alone. 5 becomes "5, 3, or 1" and 4 becomes "4, 2, or 0". For 3
// the loop gives "3, or 1", and as that holds one comma it is removed: "3 or 1".
CString MPolynomialFunctionsZPCGenerator::possibleCountsText(int n, bool single)
{
    QString text = QString::number(n);
    if (!single) {
        for (int k = n - 2; k >= 0; k -= 2)
            text += k > 1 ? QStringLiteral(", %1").arg(k) : QStringLiteral(", or %1").arg(k);
    }
    if (text.count(QLatin1Char(',')) == 1)
        text.remove(QLatin1Char(','));
    return CString(text);
}

// Composes up to three parts: the statements, the work on the polynomial, and a note on what is
// given. The second part opens with "Then" after a statement and is capitalized as its own
// sentence otherwise, as in "Factor each to linear factors and find all zeros."
CString MPolynomialFunctionsZPCGenerator::directionsText() const
{
    const Values& o = *m_options;
    const bool equation = o.m_poseAs == PoseEquation;
    const QString object = equation ? QStringLiteral("equation") : QStringLiteral("function");
    const QString z = equation ? QStringLiteral("root") : QStringLiteral("zero");
    const QStringList phrases = pf::statements(o, pf::kDirectionWords, z);
    QString s;
    if (!phrases.isEmpty()) {
        s = QStringLiteral("State ") + phrases.join(QStringLiteral(", ")) + QStringLiteral(" for each ") + object
          + QStringLiteral(".");
        // The commas are counted in the finished sentence, which works only because no entry of
        // kDirectionWords contains one. Two statements have their comma replaced by " and"; three
        // or more keep it and get " and" after the last, as in "a, b, and c".
        const int commas = int(s.count(QLatin1Char(',')));
        const int last = int(s.lastIndexOf(QLatin1Char(',')));
        if (commas == 1)
            s.replace(last, 1, QStringLiteral(" and"));
        else if (commas > 1)
            s.insert(last + 1, QStringLiteral(" and"));
    }
    QString t;
    if (o.m_factorCompletely) {
        t = QStringLiteral("factor each") + (o.m_factorToLinearOnly ? QStringLiteral(" to linear factors")
                                                                     : QStringLiteral(" to linear and irreducible quadratic factors"));
    }
    if (o.m_findZeros) {
        if (!t.isEmpty())
            t += QStringLiteral(" and ");
        t += QStringLiteral("find all ") + (o.m_zerosToFind == 1 ? QStringLiteral("rational ") : QString()) + z
           + QStringLiteral("s");
    }
    if (!t.isEmpty())
        t = s.isEmpty() ? pf::cap(t + QStringLiteral(".")) : QStringLiteral("  Then ") + t + QStringLiteral(".");
    QString g;
    if (o.m_provideOne) {
        const QString given = o.m_givenKind == GivenZero     ? QStringLiteral("One ") + z
                            : o.m_givenKind == GivenFactor ? QStringLiteral("One factor")
                                                           : QStringLiteral("One x-intercept");
        g = QStringLiteral("  ") + given + QStringLiteral(" has been given.");
    }
    // The whole composed text is the translation key, so each combination of options needs its own
    // entry; without one, translate returns the text unchanged.
    return CString(pf::tr((s + t + g).toUtf8().constData()));
}

// Builds a general title from the statements and the tasks, then replaces it as a whole when the
// options match one of the plainer cases at the end, such as factoring only. Those cases are tried
// in order and the first match wins.
CString MPolynomialFunctionsZPCGenerator::descriptionText() const
{
    const Values& o = *m_options;
    const bool equation = o.m_poseAs == PoseEquation;
    const QString capObject = equation ? QStringLiteral("Equation") : QStringLiteral("Function");
    const QString capZ = equation ? QStringLiteral("Root") : QStringLiteral("Zero");
    QStringList labels = pf::statements(o, pf::kDescriptionWords, capZ);
    QString m;
    if (o.m_factorCompletely)
        m = QStringLiteral("Factoring");
    if (o.m_findZeros) {
        if (!m.isEmpty())
            m += QStringLiteral(", ");
        m += QStringLiteral("Solving");
        if (o.m_zerosToFind == 1)
            m += QStringLiteral(" for Rational %1s").arg(capZ);
    }
    const std::array<QString, 3> givenWords = {capZ, QStringLiteral("Factor"), QStringLiteral("X-Intercept")};
    if (o.m_provideOne)
        m += QStringLiteral(" Given One ") + givenWords[size_t(std::clamp(o.m_givenKind, 0, 2))];
    // One statement with factoring reads "Poly. Functions: Finding # Real Zeros, Factoring"; with
    // several statements their names give way to "Analyzing".
    QString d = QStringLiteral("Poly. ") + capObject + QStringLiteral("s: ");
    if (labels.size() == 1)
        d += QStringLiteral("Finding ") + labels.front();
    else if (labels.size() > 1)
        d += QStringLiteral("Analyzing");
    if (!labels.isEmpty() && !m.isEmpty())
        d += QStringLiteral(", ");
    d += m;

    const bool anyStatement = o.m_stateComplexCount || o.m_stateRealCounts || o.m_stateImaginaryCounts
                           || o.m_stateSignCounts || o.m_statePossibleRational;
    if (!anyStatement && !o.m_factorCompletely && o.m_findZeros && o.m_giveFactored) {
        d = QStringLiteral("Finding %1s of a Factored Polynomial").arg(capZ);
    } else if (!anyStatement && !o.m_findZeros && o.m_factorCompletely) {
        d = QStringLiteral("Factoring Degree ") + o.m_minDegreeText.toQString() + QStringLiteral("-")
          + o.m_maxDegreeText.toQString() + QStringLiteral(" Polynomials");
        if (o.m_provideOne) {
            if (o.m_givenKind == GivenIntercept) {
                d += QStringLiteral(" Given One X-Intercept");
            } else {
                d += QStringLiteral(" Given One ") + pf::cap(o.m_givenNumberText.toQString());
                d += o.m_givenKind == GivenZero ? QStringLiteral(" ") + capZ : QStringLiteral(" Factor");
            }
        }
    } else if (o.m_stateSignCounts && !o.m_stateRealCounts && !o.m_stateImaginaryCounts && !o.m_statePossibleRational
               && !o.m_factorCompletely && !o.m_findZeros && !o.m_provideOne) {
        d = QStringLiteral("Using Descartes' Rule of Signs");
    } else if (o.m_statePossibleRational && !o.m_stateComplexCount && !o.m_stateRealCounts
               && !o.m_stateImaginaryCounts && !o.m_stateSignCounts && !o.m_factorCompletely && !o.m_findZeros
               && !o.m_provideOne) {
        d = QStringLiteral("Using The Rational Root Theorem");
    }
    return CString(pf::tr(d.toUtf8().constData()));
}

void MPolynomialFunctionsZPCGenerator::setDefaultDirections()
{
    setStandardDirections(directionsText());
    // The composed text can run past what a set description holds.
    setDescription(CString::fromQString(setdescriptions::fitted(descriptionText().toQString())));
}

// Shows p as y = p, as p = 0 or, for any other option, as f(x) = p. The texts speak of an equation
// and its roots only in the second case.
MMathList MPolynomialFunctionsZPCGenerator::poseExpression(const MExpression& p) const
{
    switch (m_options->m_poseAs) {
    case PoseY:
        return MMathList(MMathObject(MEquation(MExpression("y"), p)));
    case PoseEquation:
        return MMathList(MMathObject(MEquation(p, MExpression(0))));
    default:
        return MMathList(
            MMathObject(MEquation(MExpression::makeEvaluation(MExpression("f"), m_variable), p)));
    }
}

// Draws a polynomial and fills in everything the question shows. When no polynomial can be built
// or none suits the interval task, it sets m_restartRequested and returns early, leaving the
// prompt and answer unset for this draw.
void MPolynomialFunctionsZPCGenerator::buildQuestion(bool /*keepParameters*/)
{
    const Values& o = *m_options;
    m_choiceSource = kFromWrongChoice;
    const bool onlyBound = o.m_stateZeroBound && o.taskCount() == 1;
    bool drawn = false;
    for (int draw = 0; draw < kZeroBoundDraws && !drawn; ++draw) {
        m_answerZeros = MSolutionSet();
        m_taskCount = o.taskCount();
        m_variable = MExpression("x");
        if (!buildPolynomial()) {
            m_restartRequested = true;
            return;
        }
        if (!onlyBound) {
            drawn = true;
            break;
        }
        // Asked only for the interval, a polynomial whose real zeros all lie
        // in -1..1 makes a dull question.
        const std::vector<double> zeros = realZeroValues(m_factoredForm);
        // Without real zeros there is nothing to enclose, and minmax_element would return end
        // iterators, which must not be dereferenced below.
        if (zeros.empty())
            continue;
        const auto [smallest, largest] = std::minmax_element(zeros.begin(), zeros.end());
        // True when a zero lies below -1 or above 1. Zeros -0.5 and 0.75 give floor(0.5) = 0 and
        // ceil(-0.25) = 0, so another polynomial is drawn; a zero at -1.5 gives floor(-0.5) = -1
        // and is accepted.
        drawn = std::floor(*smallest + 1) < 0 || std::ceil(*largest - 1) > 0;
    }
    if (!drawn) {
        m_restartRequested = true;
        return;
    }

    // The prompt gets a copy to normalize, because buildAnswer below is still handed
    // m_factoredForm as it was built.
    MExpression shown = m_expandedForm;
    if (o.m_giveFactored) {
        shown = m_factoredForm;
        shown.simplify(MExpression::CommandNormalForm);
    }
    m_prompt = poseExpression(shown);
    if (o.m_provideOne) {
        m_prompt.append(MMathObject(CString(";  ")));
        m_prompt.append(MMathObject(m_givenValue));
    }
    MExtent extent;
    // Measured before takePossibleRational, which lets the list of candidates be as wide as the
    // prompt.
    m_promptWidth = m_prompt.measure(extent).width();

    takePossibleRational();
    m_answer = buildAnswer(m_factoredForm);
    if (m_restartRequested)
        return;

    double largest = 0.0;
    m_expandedForm.largestNumber(largest);
    m_params[0] = int(m_expandedForm.hashValue());
    m_params[1] = roundToInt(largest * 100.0);

    // The normal form has to come before takeWrongBasis, which takes the hash and the expansion of
    // this very form.
    m_factoredForm.simplify(MExpression::CommandNormalForm);
    takeWrongBasis();
    m_deferredMode = kInOrder;
    m_choiceCount = 5;
    m_answerSpace = spacingFor(o, o.m_questionType != 0);
    // The question keeps the set's instruction as its own, saved with it.
    m_question->setQuestionText(directionsText());
}

void MPolynomialFunctionsZPCGenerator::takePossibleRational()
{
    // Cleared before the option is tested, so a question without this task does not carry the list
    // of an earlier one.
    m_possibleRational.removeAll();
    m_possibleRationalWidth = 0;
    if (!m_options->m_statePossibleRational)
        return;
    m_possibleRational = rationalRootCandidatesOf(m_expandedForm, std::max(m_promptWidth, kRationalListWidth),
                                                  kRationalListFontSize);
    m_possibleRationalWidth = listWidth(m_possibleRational);
}

// Computes once what the wrong answers reuse. Sign changes and root bounds are refreshed only when
// their task is asked for, so code that reads them must check the same option first. factoredHash
// belongs to the factored form, not to its expansion.
void MPolynomialFunctionsZPCGenerator::takeWrongBasis()
{
    const Values& o = *m_options;
    m_realZeros.clear();
    if (o.m_stateZeroBound)
        m_realZeros = realZeroValues(m_expandedForm);
    // The wrong answers need these of the same polynomial again and again.
    WrongBasis& basis = m_wrongBasis;
    basis.degree = m_expandedForm.degree();
    basis.terms = m_expandedForm.termCount();
    if (o.m_stateSignCounts) {
        basis.positiveChanges = signChangesPositive(m_expandedForm);
        basis.negativeChanges = signChangesNegative(m_expandedForm);
    }
    if (o.m_stateZeroBound)
        rootBounds(m_expandedForm, basis.lowBound, basis.highBound);
    basis.factoredExpanded = m_factoredForm;
    basis.factoredExpanded.simplify(MExpression::CommandSimplify);
    basis.factoredDegree = basis.factoredExpanded.degree();
    basis.factoredHash = m_factoredForm.hashValue();
}

void MPolynomialFunctionsZPCGenerator::makeWrongChoice(MMathList& out)
{
    // Past this many tries the search for a plausible wrong answer is given up and a plain number
    // from 1 to 5 is offered, so that the choices can still be completed.
    if (wrongChoiceTries() > kWrongAnswerAttempts) {
        // Five one-value sets: more than the four wrong choices can use up.
        MSolutionSet set;
        set.setCountMultiplicity(true);
        set.addSolution(MExpression(randomIntInRange(1, 5, false)));
        out = MMathList(MMathObject(set));
        return;
    }
    out = buildWrongAnswer();
}
