/*
 * Holds the rules that keep the polynomial options consistent, the tables by which they are saved
 * and shown, and the panel that edits them. The controls are described twice under the same object
 * names, in buildOvForm and in setupUi, and the other methods reach a control by that name. A
 * changed control ends in optionsChanged: the controls are read into the fields, keepWorkable
 * repairs the fields, the controls are rewritten from them and read once more, and then the
 * examples are updated. Values set from elsewhere go the other way through exchangeData, which
 * widens the lists before it selects in them. Presets and saved rows refer to the skill and
 * statement tables by index, so the order of those tables matters.
 */
#include "questiontypes/polynomials/MPolynomialFunctionsZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

// --- The rules on the plain fields ------------------------------------------------------------

using PolyFields = MPolynomialFunctionsZPCOptionFields;

// The order is that of kSkillBoxes and of Preset::skills; applyPreset pairs the two lists by
// index, so a skill moved here must move there too.
const std::array<PolyFields::IntMember, 6>& MPolynomialFunctionsZPCOptionFields::skillMembers()
{
    static const std::array<IntMember, 6> list = {&PolyFields::m_useBasicFactoring, &PolyFields::m_useQuadraticFormula,
                                                  &PolyFields::m_useGrouping,       &PolyFields::m_useQuadraticForm,
                                                  &PolyFields::m_useCubes,          &PolyFields::m_useRationalRootGuessing};
    return list;
}

// The first six are the statements in the order of kStatementBoxes; the last two are the "And..."
// tasks, factoring and finding zeros. taskCount and through it keepWorkable see just the tasks
// listed here.
const std::array<PolyFields::IntMember, 8>& MPolynomialFunctionsZPCOptionFields::taskMembers()
{
    static const std::array<IntMember, 8> list = {
        &PolyFields::m_stateComplexCount,     &PolyFields::m_stateRealCounts, &PolyFields::m_stateImaginaryCounts,
        &PolyFields::m_stateSignCounts,       &PolyFields::m_statePossibleRational,
        &PolyFields::m_stateZeroBound,        &PolyFields::m_factorCompletely, &PolyFields::m_findZeros};
    return list;
}

// These English words are the stored values, compared as they stand by keepWorkable; the panel
// translates them for display. The first must stay "rational", since it is the fallback and the
// one kind offered for an x-intercept.
const std::array<const char*, 3>& MPolynomialFunctionsZPCOptionFields::givenNumberTexts()
{
    static const std::array<const char*, 3> list = {"rational", "irrational or imaginary", "any kind of number"};
    return list;
}

int MPolynomialFunctionsZPCOptionFields::minDegree() const
{
    // Text that does not start with a number gives 0, which keepWorkable then lifts to the lowest
    // degree offered.
    return std::atoi(m_minDegreeText.c_str());
}

int MPolynomialFunctionsZPCOptionFields::maxDegree() const
{
    return std::atoi(m_maxDegreeText.c_str());
}

// Gives 0 to 8; keepWorkable turns 0 into a set that asks for the number of complex zeros.
int MPolynomialFunctionsZPCOptionFields::taskCount() const
{
    int count = 0;
    for (IntMember task : taskMembers())
        count += this->*task ? 1 : 0;
    return count;
}

// Tells whether the chosen skills can supply a factor of degree n, leaving out the extra factor x
// that offeredDegrees makes room for. With basic factoring alone just 2 passes here, while the
// panel offers 2 and 3.
bool MPolynomialFunctionsZPCOptionFields::isPossibleDegree(int n) const
{
    if (n < 1 || n > 14)
        return false;
    // Rational root guessing alone reaches degree 3, or 4 at the hardest level; combined with
    // quadratic form it reaches 5, or 6 at the hardest level.
    const int g = m_factoringDifficulty == 2 ? 4 : 3;
    const int g2 = m_factoringDifficulty == 2 ? 6 : 5;
    // Each clause is one skill or pair of skills. Grouping alone gives 3 and 6, and 9 is added
    // once cubes are on as well. No combination gives 7, and 5 needs quadratic form together with
    // guessing.
    return (m_useRationalRootGuessing && n <= g) || ((m_useBasicFactoring || m_useQuadraticFormula) && n == 2)
        || ((m_useGrouping || m_useCubes) && (n == 3 || n == 6)) || (m_useQuadraticForm && (n == 4 || n == 8))
        || (m_useGrouping && m_useCubes && n == 9) || (m_useQuadraticForm && m_useCubes && n == 6)
        || (m_useQuadraticForm && m_useRationalRootGuessing && n <= g2);
}

// Works out the range of degrees for the two degree lists. keepWorkable clamps to the same range
// that refreshControls lists, so a repaired degree has an item to select. The result keeps bottom
// <= top, which std::clamp requires.
void MPolynomialFunctionsZPCOptionFields::offeredDegrees(int& bottom, int& top) const
{
    const int h = difficultyDegreeStep();
    // Each rule replaces the value before it.
    top = 2;
    if (m_useGrouping)
        top = 6;
    if (m_useCubes)
        top = 6;
    if (m_useQuadraticForm)
        top = 8;
    if (m_useGrouping && m_useCubes)
        top = 9;
    // From here on a rule can only raise the top, because the reach of guessing depends on the
    // difficulty and may lie below what the fixed rules already gave.
    if (m_useRationalRootGuessing)
        top = std::max(top, h + 2);
    if (m_useQuadraticForm && m_useRationalRootGuessing)
        top = std::max(top, h + 4);
    if (m_useQuadraticFormula && m_useRationalRootGuessing)
        top = std::max(top, h + 2);
    // Room for a factor x.
    top += 1;
    // With no skill chosen the range is the single degree 3. Otherwise the last matching rule
    // wins, so the rules run from the highest start to the lowest: quadratic form with cubes goes
    // 4, then 3, and adding basic factoring makes it 2.
    bottom = top;
    if (m_useQuadraticForm)
        bottom = 4;
    if (m_useGrouping)
        bottom = 3;
    if (m_useCubes)
        bottom = 3;
    if (m_useRationalRootGuessing)
        bottom = 2;
    if (m_useQuadraticFormula)
        bottom = 2;
    if (m_useBasicFactoring)
        bottom = 2;
}

// Repairs the fields in place and returns whether anything changed; a second call on the result
// changes nothing. The order matters, as later rules read what earlier ones have set.
bool MPolynomialFunctionsZPCOptionFields::keepWorkable()
{
    bool changed = false;
    // Notes a change only when the value differs, so fields that are already workable return
    // false.
    const auto set = [&changed](int& field, int value) {
        if (field != value) {
            field = value;
            changed = true;
        }
    };
    // A polynomial given in factored form leaves nothing to factor and no factor to give away.
    // This comes before the task count, so a set whose one task was factoring ends up with no task
    // and is given one below.
    if (m_giveFactored) {
        set(m_factorCompletely, 0);
        set(m_provideOne, 0);
    }
    const auto& skills = skillMembers();
    if (std::none_of(skills.begin(), skills.end(), [this](IntMember m) { return this->*m != 0; }))
        set(m_useBasicFactoring, 1);
    if (taskCount() == 0)
        set(m_stateComplexCount, 1);
    // An equation has no graph to intercept. Changing the kind first lets the number text survive
    // the next rule: an x-intercept with "any kind of number" becomes a zero with the same text
    // rather than falling back to "rational".
    if (m_poseAs == PoseEquation && m_givenKind == GivenIntercept)
        set(m_givenKind, GivenZero);
    const auto& kinds = givenNumberTexts();
    const bool known = std::any_of(kinds.begin(), kinds.end(), [this](const char* k) { return m_givenNumberText == k; });
    // An x-intercept is a real number: only the rational kind is offered.
    if (!known || (m_givenKind == GivenIntercept && m_givenNumberText != kinds[0])) {
        m_givenNumberText = CString(kinds[0]);
        changed = true;
    }
    int bottom = 0;
    int top = 0;
    offeredDegrees(bottom, top);
    // The minimum is settled first and the maximum is then raised to it at least. With the range 2
    // to 3, saved bounds of 5 and 4 become low 3 and high 3.
    const int low = std::clamp(minDegree(), bottom, top);
    const int high = std::clamp(std::max(maxDegree(), low), bottom, top);
    const CString lowText(QString::number(low));
    const CString highText(QString::number(high));
    // The texts are compared, not the numbers, so "05" is rewritten as "5" and counts as a change.
    // The degree lists hold the plain form, and any other spelling would not be found there.
    if (lowText != m_minDegreeText || highText != m_maxDegreeText) {
        m_minDegreeText = lowText;
        m_maxDegreeText = highText;
        changed = true;
    }
    return changed;
}

// --- The panel --------------------------------------------------------------------------------

namespace polyfnspanel {

using Panel = MPolynomialFunctionsZPCOptions;
using Values = MPolynomialFunctionsZPCOptionValues;
using IntMember = PolyFields::IntMember;

const char* const kContext = "MPolynomialFunctionsZPCOptions";
const char* const kTitle = "Polynomial Functions and Equations";

// The source text comes back when there is no translation. The context has to stay the name the
// translations are filed under.
QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

struct Box
{
    const char* name;
    const char* text;
    // Null for the pose radios: the three of them share the one field m_poseAs, which has its own
    // row in kFields.
    IntMember member;
};
// Each entry joins a control's object name to its field. skillRow builds the saved rows from this
// table, so its order is also the saved order.
constexpr std::array<Box, 6> kSkillBoxes = {{
    {"IDC_QUADRATIC", "Basic Factoring", &PolyFields::m_useBasicFactoring},
    {"IDC_QUADFORMULA", "Quadratic Formula", &PolyFields::m_useQuadraticFormula},
    {"IDC_GROUPING", "Grouping", &PolyFields::m_useGrouping},
    {"IDC_QUADFORM", "Quadratic Form", &PolyFields::m_useQuadraticForm},
    {"IDC_CUBES", "Sum/Difference of Cubes", &PolyFields::m_useCubes},
    {"IDC_GUESSROOTS", "Guessing Rational Roots", &PolyFields::m_useRationalRootGuessing},
}};
// The statement boxes with their words for a function (zeros) and for an
// equation (roots).
struct Statement
{
    const char* name;
    const char* zeros;
    const char* roots;
    IntMember member;
};
// The first five are saved together and the sixth, the interval, further down in kFields.
// Preset::statements follows this order, so a new statement needs a value in each preset.
constexpr std::array<Statement, 6> kStatementBoxes = {{
    {"IDC_STATECOMPLEX", "The # of complex zeros", "The # of complex roots", &PolyFields::m_stateComplexCount},
    {"IDC_STATEREAL", "Possible # of real zeros", "Possible # of real roots", &PolyFields::m_stateRealCounts},
    {"IDC_STATEIMAG", "Possible # of imaginary zeros", "Possible # of imaginary roots",
     &PolyFields::m_stateImaginaryCounts},
    {"IDC_STATESIGNS", "Possible # of +/- real zeros", "Possible # of +/- real roots", &PolyFields::m_stateSignCounts},
    {"IDC_STATEPOSSIBLE", "The possible rational zeros", "The possible rational roots",
     &PolyFields::m_statePossibleRational},
    {"stateBoundOnRealZeros", "An interval in which all\nreal zeros must lie",
     "An interval in which all\nreal roots must lie", &PolyFields::m_stateZeroBound},
}};
// The position of a radio is the value of m_poseAs, so the order is fixed by the saved sets.
constexpr std::array<Box, 3> kPoseRadios = {{
    {"IDC_FXNOTATION", "Function:  f(x) = x\u00b3", nullptr},
    {"IDC_YNOTATION", "Function:  y = x\u00b3 + 5x", nullptr},
    {"IDC_EQUATION", "Equation:  x\u00b3 + 5x = 0", nullptr},
}};
const char* const kPoseGroup = "buttonGroup7";

struct Text
{
    const char* name;
    const char* text;
};
const std::array<Text, 11> kTexts = {{
    {"groupBox_Options", "Options"},
    {"groupBox_Factoring_Other_Skills_Required", "Factoring/Other Skills Required"},
    {"label_5", "Difficulty:"},
    {"groupBox_Pose_Question_As", "Pose Question As"},
    {"IDC_GIVEFACTORED", "Give in factored form"},
    {"label_6", "Minimum Degree:"},
    {"label_7", "Maximum Degree:"},
    {"groupBox_Complexity", "Complexity"},
    {"IDC_GIVEROOT", "Provide one"},
    {"label_8", "that is"},
    {"label_9", "State..."},
}};
const std::array<Text, 3> kTaskTexts = {{
    {"label_10", "And..."},
    {"IDC_FACTOR", "Factor completely to"},
    {"IDC_SOLVE", "Find"},
}};

QStringList translated(std::initializer_list<const char*> items)
{
    QStringList list;
    for (const char* item : items)
        list << tr(item);
    return list;
}

// Both ends are included: 2 to 5 gives four items. A start above the end gives an empty list.
QStringList degreeItems(int from, int to)
{
    QStringList list;
    for (int n = from; n <= to; ++n)
        list << QString::number(n);
    return list;
}

// Every option a preset sets; the degree lists the preset offers first.
struct Preset
{
    // One flag for each skill, in the order of skillMembers.
    std::array<int, 6> skills;
    int difficulty;
    const char* minDegree;
    const char* maxDegree;
    int provideOne;
    const char* givenNumber;
    std::array<int, 6> statements; // complex, real, imaginary, signs, possible rational, zero bound
    int highestOffered;
};
// The last number is the top of the degree lists. In the first row the highest skill is quadratic
// form, so it is 8 plus 1 for a factor x, that is 9, as offeredDegrees would give. The values
// already satisfy keepWorkable, so applying its rules leaves them as they are.
const std::array<Preset, 3> kPresets = {{
    {{1, 1, 0, 1, 0, 0}, 0, "2", "5", 0, "rational", {0, 0, 0, 0, 0, 0}, 9},
    {{1, 1, 1, 1, 1, 1}, 0, "3", "5", 0, "rational", {1, 1, 1, 0, 1, 1}, 10},
    {{1, 1, 1, 1, 1, 1}, 1, "5", "10", 1, "irrational or imaginary", {0, 0, 0, 0, 0, 0}, 10},
}};

// A namespace-scope object whose constructor runs during static initialisation, with no call to it
// from the panel. It takes the same name that buildOvForm gives the form.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace polyfnspanel

namespace pfpanel = polyfnspanel;

namespace {

using optionfields::Shown;
using optionfields::ShownText;

// Builds the saved row of one skill from its panel entry, so the object name is written in one
// place. kFields is constexpr, so an index past the table stops the build.
constexpr optionfields::Field<PolyFields> skillRow(std::size_t i)
{
    return {pfpanel::kSkillBoxes[i].member, 0, 1, pfpanel::kSkillBoxes[i].name, Shown::CheckInt};
}

constexpr optionfields::Field<PolyFields> statementRow(std::size_t i)
{
    return {pfpanel::kStatementBoxes[i].member, 0, 1, pfpanel::kStatementBoxes[i].name, Shown::CheckInt};
}

// The rows the texts are saved before.
constexpr std::size_t kGivenNumberTextRow = 11;
// Counted in kFields, row 11 is the first statement and row 19 the interval statement. The number
// text therefore follows m_givenKind, and the degree texts follow m_zerosToFind. A row added or
// removed above either place means changing these constants.
constexpr std::size_t kDegreeTextsRow = 19;

} // namespace

// The row order is the order of the saved record, and the two numbers in a row are the smallest
// and largest value allowed. Moving a row would make existing records load into the wrong fields.
// The interval statement stands apart from the other statements for that reason, near the end.
constexpr optionfields::Table<PolyFields, PolyFields::kFieldCount> MPolynomialFunctionsZPCOptionFields::kFields = {{
    skillRow(0),
    skillRow(1),
    skillRow(2),
    skillRow(3),
    skillRow(4),
    skillRow(5),
    {&PolyFields::m_factoringDifficulty, 0, kDifficultyCount - 1, "IDC_FACTORINGDIFFICULTY", Shown::ComboIndex},
    {&PolyFields::m_poseAs, 0, kPoseCount - 1, pfpanel::kPoseRadios[0].name, Shown::RadioIndex},
    {&PolyFields::m_giveFactored, 0, 1, "IDC_GIVEFACTORED", Shown::CheckInt},
    {&PolyFields::m_provideOne, 0, 1, "IDC_GIVEROOT", Shown::CheckInt},
    {&PolyFields::m_givenKind, 0, kGivenKindCount - 1, "IDC_GIVENTYPE", Shown::ComboIndex},
    statementRow(0),
    statementRow(1),
    statementRow(2),
    statementRow(3),
    statementRow(4),
    {&PolyFields::m_factorCompletely, 0, 1, "IDC_FACTOR", Shown::CheckInt},
    {&PolyFields::m_findZeros, 0, 1, "IDC_SOLVE", Shown::CheckInt},
    {&PolyFields::m_zerosToFind, 0, 1, "IDC_TYPETOFIND", Shown::ComboIndex},
    statementRow(5),
    {&PolyFields::m_factorToLinearOnly, 0, 1, "factorLevel", Shown::ComboIndex},
}};

// Both degree texts name the same row, with the maximum listed ahead of the minimum; keep that
// order along with the rows.
const optionfields::TextTable<PolyFields, 3> MPolynomialFunctionsZPCOptionFields::kSavedTexts = {{
    {&PolyFields::m_givenNumberText, kGivenNumberTextRow, "IDC_GIVENNUM", ShownText::ComboText},
    {&PolyFields::m_maxDegreeText, kDegreeTextsRow, "IDC_MAXDEGREE", ShownText::ComboText},
    {&PolyFields::m_minDegreeText, kDegreeTextsRow, "IDC_MINDEGREE", ShownText::ComboText},
}};

MPolynomialFunctionsZPCOptions::MPolynomialFunctionsZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    // Starts with the full range of degrees; refreshControls narrows both lists to what the skills
    // reach.
    const QStringList degrees = pfpanel::degreeItems(kLowestDegree, kHighestDegree);
    for (const char* name : {"IDC_MINDEGREE", "IDC_MAXDEGREE"}) {
        for (const QString& item : degrees)
            record(name)->addItem(item);
    }
    for (const char* item : givenNumberTexts())
        record("IDC_GIVENNUM")->addItem(pfpanel::tr(item));
    for (const QString& item : pfpanel::translated({"Easy", "Medium", "Hard"}))
        record("IDC_FACTORINGDIFFICULTY")->addItem(item);
    // The position is the saved value of m_givenKind. The words are replaced later by those for a
    // function or an equation, but the order must stay zero, factor, x-intercept.
    for (const QString& item : pfpanel::translated({"zero/root", "factor", "x-intercept"}))
        record("IDC_GIVENTYPE")->addItem(item);
    for (const QString& item : pfpanel::translated({"all zeros", "all rational zeros"}))
        record("IDC_TYPETOFIND")->addItem(item);
    setupStandardWidgets();
    // The degree bounds keep each other in order before the common handler.
    if (auto* low = findChild<QComboBox*>(QStringLiteral("IDC_MINDEGREE"))) {
        // The common connection must exist before it can be removed, so this follows
        // setupStandardWidgets. The new slot calls optionsChanged itself once the bounds are in
        // order.
        disconnect(low, SIGNAL(currentIndexChanged(int)), this, SLOT(optionsChanged()));
        connect(low, SIGNAL(currentIndexChanged(int)), this, SLOT(OnCbnSelChangeMinDegree()));
    }
    if (auto* high = findChild<QComboBox*>(QStringLiteral("IDC_MAXDEGREE"))) {
        // Left connected, optionsChanged could run before the slot below, and keepWorkable would
        // raise a maximum just lowered under the minimum straight back up.
        disconnect(high, SIGNAL(currentIndexChanged(int)), this, SLOT(optionsChanged()));
        connect(high, SIGNAL(currentIndexChanged(int)), this, SLOT(OnCbnSelChangeMaxDegree()));
    }
}

MPolynomialFunctionsZPCOptions::~MPolynomialFunctionsZPCOptions() = default;

// Describes the panel as Ov widgets. Object names, order and grouping mirror setupUi; a control
// added to one has to be added to the other under the same name.
void MPolynomialFunctionsZPCOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    const auto tr = pfpanel::tr;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, pfpanel::kContext, pfpanel::kTitle);
    form.m_objectName = QLatin1String(pfpanel::kContext);
    OvWidget* options = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), tr("Options"));
    OvWidget* skills = addOvChild(options, new OvGroupBox(QStringLiteral("groupBox_Factoring_Other_Skills_Required")),
                                  tr("Factoring/Other Skills Required"));
    for (const pfpanel::Box& box : pfpanel::kSkillBoxes)
        addOvChild(skills, new OvCheckBox(QLatin1String(box.name)), tr(box.text));
    addOvChild(skills, new OvWidget(OvWidget::Line, QStringLiteral("line_2")));
    addOvChild(skills, new OvLabel(QStringLiteral("label_5")), tr("Difficulty:"));
    addOvChild(skills, new OvComboBox(QStringLiteral("IDC_FACTORINGDIFFICULTY")));

    OvWidget* pose = addOvChild(options, new OvGroupBox(QStringLiteral("groupBox_Pose_Question_As")),
                                tr("Pose Question As"));
    for (const pfpanel::Box& radio : pfpanel::kPoseRadios) {
        OvWidget* button = addOvRadio(form, pose, radio.name, pfpanel::kPoseGroup, tr(radio.text));
        // Compares pointers, not characters. That works because the loop walks the very table it
        // compares with, so just the first radio starts checked.
        button->m_checked = radio.name == pfpanel::kPoseRadios[0].name;
    }
    addOvChild(pose, new OvCheckBox(QStringLiteral("IDC_GIVEFACTORED")), tr("Give in factored form"));
    addOvChild(pose, new OvLabel(QStringLiteral("label_6")), tr("Minimum Degree:"));
    addOvChild(pose, new OvComboBox(QStringLiteral("IDC_MINDEGREE")));
    addOvChild(pose, new OvLabel(QStringLiteral("label_7")), tr("Maximum Degree:"));
    addOvChild(pose, new OvComboBox(QStringLiteral("IDC_MAXDEGREE")));

    OvWidget* complexity =
        addOvChild(options, new OvGroupBox(QStringLiteral("groupBox_Complexity")), tr("Complexity"));
    addOvChild(complexity, new OvCheckBox(QStringLiteral("IDC_GIVEROOT")), tr("Provide one"));
    addOvChild(complexity, new OvComboBox(QStringLiteral("IDC_GIVENTYPE")));
    addOvChild(complexity, new OvLabel(QStringLiteral("label_8")), tr("that is"));
    addOvChild(complexity, new OvComboBox(QStringLiteral("IDC_GIVENNUM")));
    addOvChild(complexity, new OvWidget(OvWidget::Line, QStringLiteral("line")));
    addOvChild(complexity, new OvLabel(QStringLiteral("label_9")), tr("State..."));
    for (const pfpanel::Statement& box : pfpanel::kStatementBoxes)
        addOvChild(complexity, new OvCheckBox(QLatin1String(box.name)), tr(box.zeros));
    addOvChild(complexity, new OvLabel(QStringLiteral("label_10")), tr("And..."));
    addOvChild(complexity, new OvCheckBox(QStringLiteral("IDC_FACTOR")), tr("Factor completely to"));
    OvWidget* level = addOvChild(complexity, new OvComboBox(QStringLiteral("factorLevel")));
    // This list is filled here and in setupUi, unlike the other lists of these groups, which the
    // constructor fills. Both places need the same order, since the index is the value of
    // m_factorToLinearOnly.
    level->m_items = pfpanel::translated({"linear and irreducible quadratic factors", "linear factors"});
    addOvChild(complexity, new OvCheckBox(QStringLiteral("IDC_SOLVE")), tr("Find"));
    addOvChild(complexity, new OvComboBox(QStringLiteral("IDC_TYPETOFIND")));
    panelframe::buildOvRightPane(frame);
}

// Builds the Qt widgets that match buildOvForm. Layouts made without a parent get their owner when
// they are added to another layout, and the widgets belong to their group box.
void MPolynomialFunctionsZPCOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, pfpanel::kContext, QSize(1192, 722));
    QVBoxLayout* left = frame.left;
    const auto separator = [](QWidget* parent, const char* name) {
        auto* line = named(new QFrame(parent), name);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    };

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsRow = named(new QHBoxLayout(options), "horizontalLayout_Options");

    auto* skills = named(new QGroupBox(options), "groupBox_Factoring_Other_Skills_Required");
    auto* skillsColumn = named(new QVBoxLayout(skills), "verticalLayout_Skills");
    for (const pfpanel::Box& box : pfpanel::kSkillBoxes)
        skillsColumn->addWidget(named(new QCheckBox(skills), box.name));
    skillsColumn->addWidget(separator(skills, "line_2"));
    auto* difficultyRow = named(new QHBoxLayout, "horizontalLayout_Difficulty");
    difficultyRow->addWidget(named(new QLabel(skills), "label_5"));
    difficultyRow->addWidget(named(new QComboBox(skills), "IDC_FACTORINGDIFFICULTY"));
    skillsColumn->addLayout(difficultyRow);
    // The stretching spacer takes the spare height, so the controls stay at the top of the column.
    skillsColumn->addItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Expanding));
    optionsRow->addWidget(skills);

    auto* pose = named(new QGroupBox(options), "groupBox_Pose_Question_As");
    auto* poseColumn = named(new QVBoxLayout(pose), "verticalLayout_Pose");
    // The button group makes the radios exclusive and is owned by the panel, as it is no widget
    // and sits in no layout.
    auto* group = named(new QButtonGroup(panel), pfpanel::kPoseGroup);
    for (const pfpanel::Box& radio : pfpanel::kPoseRadios) {
        auto* button = named(new QRadioButton(pose), radio.name);
        group->addButton(button);
        poseColumn->addWidget(button);
    }
    group->buttons().first()->setChecked(true);
    poseColumn->addWidget(named(new QCheckBox(pose), "IDC_GIVEFACTORED"));
    auto* degrees = named(new QGridLayout, "gridLayout_Degrees");
    degrees->addWidget(named(new QLabel(pose), "label_6"), 0, 0);
    degrees->addWidget(named(new QComboBox(pose), "IDC_MINDEGREE"), 0, 1);
    degrees->addWidget(named(new QLabel(pose), "label_7"), 1, 0);
    degrees->addWidget(named(new QComboBox(pose), "IDC_MAXDEGREE"), 1, 1);
    poseColumn->addLayout(degrees);
    poseColumn->addItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Expanding));
    optionsRow->addWidget(pose);

    auto* complexity = named(new QGroupBox(options), "groupBox_Complexity");
    auto* complexityColumn = named(new QVBoxLayout(complexity), "verticalLayout_Complexity");
    auto* givenRow = named(new QHBoxLayout, "horizontalLayout_Given");
    givenRow->addWidget(named(new QCheckBox(complexity), "IDC_GIVEROOT"));
    givenRow->addWidget(named(new QComboBox(complexity), "IDC_GIVENTYPE"));
    givenRow->addWidget(named(new QLabel(complexity), "label_8"));
    givenRow->addWidget(named(new QComboBox(complexity), "IDC_GIVENNUM"));
    givenRow->addItem(new QSpacerItem(10, 5, QSizePolicy::Expanding, QSizePolicy::Minimum));
    complexityColumn->addLayout(givenRow);
    complexityColumn->addWidget(separator(complexity, "line"));
    complexityColumn->addWidget(named(new QLabel(complexity), "label_9"));
    for (const pfpanel::Statement& box : pfpanel::kStatementBoxes)
        complexityColumn->addWidget(named(new QCheckBox(complexity), box.name));
    complexityColumn->addWidget(named(new QLabel(complexity), "label_10"));
    auto* factorRow = named(new QHBoxLayout, "horizontalLayout_Factor");
    factorRow->addWidget(named(new QCheckBox(complexity), "IDC_FACTOR"));
    auto* level = named(new QComboBox(complexity), "factorLevel");
    level->addItems(pfpanel::translated({"linear and irreducible quadratic factors", "linear factors"}));
    factorRow->addWidget(level);
    factorRow->addItem(new QSpacerItem(10, 5, QSizePolicy::Expanding, QSizePolicy::Minimum));
    complexityColumn->addLayout(factorRow);
    auto* solveRow = named(new QHBoxLayout, "horizontalLayout_Solve");
    solveRow->addWidget(named(new QCheckBox(complexity), "IDC_SOLVE"));
    solveRow->addWidget(named(new QComboBox(complexity), "IDC_TYPETOFIND"));
    solveRow->addItem(new QSpacerItem(10, 5, QSizePolicy::Expanding, QSizePolicy::Minimum));
    complexityColumn->addLayout(solveRow);
    complexityColumn->addItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Expanding));
    optionsRow->addWidget(complexity);

    left->addWidget(options);
    left->addItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Expanding));
    panelframe::setupRightPane(panel, frame, QSize(360, 0));

    // Texts are set by object name, so the whole tree has to be in place first.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

// Writes the wording for a function ("zeros") whatever the pose; refreshControls then chooses
// between zeros and roots.
void MPolynomialFunctionsZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, pfpanel::kContext, pfpanel::kTitle);
    for (const pfpanel::Text& text : pfpanel::kTexts)
        panelframe::setText(panel, text.name, pfpanel::tr(text.text));
    for (const pfpanel::Text& text : pfpanel::kTaskTexts)
        panelframe::setText(panel, text.name, pfpanel::tr(text.text));
    for (const pfpanel::Box& box : pfpanel::kSkillBoxes)
        panelframe::setText(panel, box.name, pfpanel::tr(box.text));
    for (const pfpanel::Box& radio : pfpanel::kPoseRadios)
        panelframe::setText(panel, radio.name, pfpanel::tr(radio.text));
    for (const pfpanel::Statement& box : pfpanel::kStatementBoxes)
        panelframe::setText(panel, box.name, pfpanel::tr(box.zeros));
}

// Runs in both directions: with m_save set the controls are read into the fields, otherwise the
// fields are written to the controls.
void MPolynomialFunctionsZPCOptions::exchangeData(MDataExchange& dx)
{
    if (!dx.m_save) {
        // The rules narrow these lists to what the options allow; fields
        // pushed from elsewhere (a loaded set, a preset) may need any item,
        // and a text or index not among the items would load as none and be
        // saved back as nothing. The rules narrow them again afterwards.
        refillCombo("IDC_MINDEGREE", pfpanel::degreeItems(kLowestDegree, kHighestDegree), m_minDegreeText.toQString());
        refillCombo("IDC_MAXDEGREE", pfpanel::degreeItems(kLowestDegree, kHighestDegree), m_maxDegreeText.toQString());
        QStringList kinds;
        for (const char* item : givenNumberTexts())
            kinds << pfpanel::tr(item);
        // The items are translated, so the stored English text is translated as well before it is
        // looked up; otherwise the search would miss and select the first item.
        refillCombo("IDC_GIVENNUM", kinds, pfpanel::tr(m_givenNumberText.c_str()));
        refillComboAt("IDC_GIVENTYPE", pfpanel::translated({"zero", "factor", "x-intercept"}), m_givenKind);
    }
    // Comes after the lists are refilled, because a selection can only be made among items that
    // are present.
    DeclaredFieldsPanel::exchangeData(dx);
    optionfields::exchangeTexts(dx, *this, kSavedTexts);
}

// Replaces a list's items and selects by text, for lists whose range changes while the texts keep
// their meaning. A text that is not in the new list selects the first item.
void MPolynomialFunctionsZPCOptions::refillCombo(const char* name, const QStringList& items, const QString& selected)
{
    OvWidget* combo = record(name);
    // Clearing and refilling move the current index. Unblocked, those signals could start
    // optionsChanged, which refills the lists again. The earlier state is restored at the end, so
    // a caller that had already blocked signals keeps them blocked.
    const bool blocked = combo->blockSignals(true);
    combo->clear();
    for (const QString& item : items)
        combo->addItem(item);
    combo->setCurrentIndex(std::max(0, int(items.indexOf(selected))));
    combo->blockSignals(blocked);
}

// Selects by position, for lists whose words change with the pose while the meaning of each
// position stays: index 1 is "all rational zeros" or "all rational roots".
void MPolynomialFunctionsZPCOptions::refillComboAt(const char* name, const QStringList& items, int index)
{
    OvWidget* combo = record(name);
    const bool blocked = combo->blockSignals(true);
    combo->clear();
    for (const QString& item : items)
        combo->addItem(item);
    // The list must not be empty, or the upper limit of the clamp would be -1, below the lower
    // one. An index past the end selects the last item.
    combo->setCurrentIndex(std::clamp(index, 0, int(items.size()) - 1));
    combo->blockSignals(blocked);
}

// Brings the fields and the controls into line: read, repair, rewrite, read again. It runs on each
// change of an option.
void MPolynomialFunctionsZPCOptions::refreshControls()
{
    updateData(true);
    // The rules hold on the fields first (the same rules repair a loaded
    // record); the controls then show the result.
    keepWorkable();
    for (const pfpanel::Box& box : pfpanel::kSkillBoxes)
        record(box.name)->setChecked(this->*box.member != 0);
    for (const pfpanel::Statement& box : pfpanel::kStatementBoxes)
        record(box.name)->setChecked(this->*box.member != 0);
    // Written back because keepWorkable clears both when the polynomial is given factored.
    // m_findZeros needs no such line, as no rule changes it.
    record("IDC_FACTOR")->setChecked(m_factorCompletely != 0);
    record("IDC_GIVEROOT")->setChecked(m_provideOne != 0);
    record("IDC_FACTOR")->setEnabled(!m_giveFactored);
    record("IDC_GIVEROOT")->setEnabled(!m_giveFactored);
    // A list is usable only while the box it belongs to is checked; its value is kept meanwhile.
    record("IDC_TYPETOFIND")->setEnabled(m_findZeros != 0);
    record("factorLevel")->setEnabled(m_factorCompletely != 0);
    record("IDC_GIVENTYPE")->setEnabled(m_provideOne != 0);
    record("IDC_GIVENNUM")->setEnabled(m_provideOne != 0);

    // An x-intercept is offered with "rational" alone. keepWorkable has already set the text to
    // match, so the lookup finds it.
    QStringList kinds{pfpanel::tr(givenNumberTexts()[0])};
    if (m_givenKind != GivenIntercept)
        kinds << pfpanel::tr(givenNumberTexts()[1]) << pfpanel::tr(givenNumberTexts()[2]);
    refillCombo("IDC_GIVENNUM", kinds, pfpanel::tr(m_givenNumberText.c_str()));

    const bool equation = m_poseAs == PoseEquation;
    record("IDC_GUESSROOTS")->setText(pfpanel::tr(equation ? "Guessing Rational Roots" : "Guessing Rational Zeros"));
    for (const pfpanel::Statement& box : pfpanel::kStatementBoxes)
        record(box.name)->setText(pfpanel::tr(equation ? box.roots : box.zeros));
    refillComboAt("IDC_TYPETOFIND",
                  equation ? pfpanel::translated({"all roots", "all rational roots"})
                           : pfpanel::translated({"all zeros", "all rational zeros"}),
                  m_zerosToFind);
    // An equation has just two kinds. keepWorkable has already turned an x-intercept into a zero,
    // so the index fits the shorter list and is not clamped to "factor".
    refillComboAt("IDC_GIVENTYPE",
                  equation ? pfpanel::translated({"root", "factor"}) : pfpanel::translated({"zero", "factor", "x-intercept"}),
                  m_givenKind);

    // The same range keepWorkable clamped to, so both degree texts are in the list. With any other
    // range a missing text would silently select the lowest degree.
    int bottom = 0;
    int top = 0;
    offeredDegrees(bottom, top);
    const QStringList degrees = pfpanel::degreeItems(bottom, top);
    refillCombo("IDC_MINDEGREE", degrees, m_minDegreeText.toQString());
    refillCombo("IDC_MAXDEGREE", degrees, m_maxDegreeText.toQString());
    // Reads the refilled controls, so the fields hold exactly what is now selected.
    updateData(true);
}

// The handler the panel's changes end in. The examples come last, so they are made from fields
// that already follow the rules.
void MPolynomialFunctionsZPCOptions::optionsChanged()
{
    refreshControls();
    updateData(true);
    updateExamples();
}

// Lowers the minimum when the new maximum falls below it: with 5 to 8, choosing a maximum of 3
// gives 3 to 3. Without this step keepWorkable would put the maximum back to 5 and undo the
// choice.
void MPolynomialFunctionsZPCOptions::OnCbnSelChangeMaxDegree()
{
    updateData(true);
    if (maxDegree() < minDegree()) {
        // Just the control is moved; optionsChanged reads it into m_minDegreeText. The silent call
        // keeps the minimum's own handler from running in between. Both lists hold the same
        // degrees, so the text is found.
        OvWidget* low = record("IDC_MINDEGREE");
        low->setCurrentIndexSilently(low->findText(m_maxDegreeText.toQString()));
    }
    optionsChanged();
}

// The mirror case: with 2 to 4, choosing a minimum of 6 moves the maximum to 6 as well.
void MPolynomialFunctionsZPCOptions::OnCbnSelChangeMinDegree()
{
    updateData(true);
    if (minDegree() > maxDegree()) {
        OvWidget* high = record("IDC_MAXDEGREE");
        high->setCurrentIndexSilently(high->findText(m_minDegreeText.toQString()));
    }
    optionsChanged();
}

// Sets the fields of one preset; level is 0, 1 or 2 and is used as an index unchecked. No field is
// written to a control here, that is left to exchangeData. m_factorToLinearOnly keeps its value,
// which has no bearing while m_factorCompletely is off.
void MPolynomialFunctionsZPCOptions::applyPreset(MPolynomialFunctionsZPCOptions& panel, int level)
{
    const pfpanel::Preset& preset = pfpanel::kPresets[size_t(level)];
    const QStringList degrees = pfpanel::degreeItems(kLowestDegree, preset.highestOffered);
    // Nothing is selected on purpose here, so the lists stand at their first item until the
    // preset's degrees are shown.
    panel.refillCombo("IDC_MINDEGREE", degrees, QString());
    panel.refillCombo("IDC_MAXDEGREE", degrees, QString());
    for (size_t i = 0; i < preset.skills.size(); ++i)
        panel.*skillMembers()[i] = preset.skills[i];
    panel.m_factoringDifficulty = preset.difficulty;
    panel.m_minDegreeText = CString(preset.minDegree);
    panel.m_maxDegreeText = CString(preset.maxDegree);
    panel.m_poseAs = PoseEquation;
    panel.m_giveFactored = 0;
    panel.m_provideOne = preset.provideOne;
    panel.m_givenKind = GivenZero;
    panel.m_givenNumberText = CString(preset.givenNumber);
    // Goes by the order of kStatementBoxes. All six may be 0, as in the first and third presets,
    // because m_findZeros below already provides a task.
    for (size_t i = 0; i < pfpanel::kStatementBoxes.size(); ++i)
        panel.*pfpanel::kStatementBoxes[i].member = preset.statements[i];
    panel.m_factorCompletely = 0;
    panel.m_findZeros = 1;
    panel.m_zerosToFind = 0;
}
