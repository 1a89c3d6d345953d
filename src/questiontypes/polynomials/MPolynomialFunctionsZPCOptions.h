#pragma once

#include "core/CString.h"
#include "model/MStandardQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"

#include <array>

class OvForm;

// The saved options of polynomial functions after the multiple-choice flag,
// in their saved order, with their defaults. The set holds them, and so does
// its panel, whose fields the builders read. The degree bounds and the kind
// of the given number are saved as the texts of their combo-box items.
struct MPolynomialFunctionsZPCOptionFields
{
    // The degrees the degree combo boxes can ever offer.
    static constexpr int kLowestDegree = 2;
    static constexpr int kHighestDegree = 10;
    static constexpr int kDifficultyCount = 3;
    static constexpr int kPoseCount = 3;
    static constexpr int kGivenKindCount = 3;
    enum Pose { PoseFunction = 0, PoseY = 1, PoseEquation = 2 };
    enum GivenKind { GivenZero = 0, GivenFactor = 1, GivenIntercept = 2 };

    int m_useBasicFactoring = 1;
    int m_useQuadraticFormula = 1;
    int m_useGrouping = 0;
    int m_useQuadraticForm = 1;
    int m_useCubes = 1;
    int m_useRationalRootGuessing = 1;
    int m_factoringDifficulty = 1; // 0 Easy, 1 Medium, 2 Hard
    int m_poseAs = PoseFunction;
    int m_giveFactored = 0;
    int m_provideOne = 0;
    int m_givenKind = GivenZero;
    CString m_givenNumberText = CString("rational");
    int m_stateComplexCount = 0;
    int m_stateRealCounts = 0;
    int m_stateImaginaryCounts = 0;
    int m_stateSignCounts = 0;
    int m_statePossibleRational = 0;
    int m_factorCompletely = 0;
    int m_findZeros = 1;
    int m_zerosToFind = 0; // 0 all zeros, 1 all rational zeros
    CString m_maxDegreeText = CString("5");
    CString m_minDegreeText = CString("3");
    int m_stateZeroBound = 0;
    int m_factorToLinearOnly = 0;

    // The 21 ints in saved order, each with its range and control, and the
    // three texts in their places among them: the kind of the given number
    // after the given kind, the maximum and the minimum degree before the
    // zero bound. Defined beside the panel's controls.
    static constexpr int kFieldCount = 21;
    static const optionfields::Table<MPolynomialFunctionsZPCOptionFields, kFieldCount> kFields;
    static const optionfields::TextTable<MPolynomialFunctionsZPCOptionFields, 3> kSavedTexts;

    using IntMember = int MPolynomialFunctionsZPCOptionFields::*;
    // The six skills, in saved order.
    static const std::array<IntMember, 6>& skillMembers();
    // The eight tasks, in the order the panel's fallback checks them.
    static const std::array<IntMember, 8>& taskMembers();
    // The three kinds of given number, as saved.
    static const std::array<const char*, 3>& givenNumberTexts();

    int minDegree() const;
    int maxDegree() const;
    int taskCount() const;
    // The degree step of the hard factoring difficulty: 2 when Hard, else 1.
    int difficultyDegreeStep() const { return m_factoringDifficulty == 2 ? 2 : 1; }
    // Whether the skills can build a factor of the degree (zero roots not
    // counted).
    bool isPossibleDegree(int degree) const;
    // The range of degrees the panel offers for the skills: what they can
    // build and one more for a factor x.
    void offeredDegrees(int& bottom, int& top) const;

    // The panel's rules on the plain fields, for the panel and for a loaded
    // record alike: a factored prompt asks neither factoring nor a given
    // factor; some skill and some task are always chosen; an equation has
    // no x-intercept; an x-intercept is rational; an unknown number kind is
    // the first; both degree bounds lie in the offered range with the
    // minimum not above the maximum. True when anything changed.
    bool keepWorkable();
};

// The options of polynomial functions as the panel holds them.
struct MPolynomialFunctionsZPCOptionValues : public virtual MStandardOptionValues,
                                             public MPolynomialFunctionsZPCOptionFields
{
};

// The options panel of polynomial functions and equations: the factoring
// skills and their difficulty, how the polynomial is posed and its degree
// bounds, a given zero, factor or x-intercept, and the tasks asked. Its
// fields are the set's live options while the set has it.
class MPolynomialFunctionsZPCOptions
    : public DeclaredFieldsPanel<MPolynomialFunctionsZPCOptions, MPolynomialFunctionsZPCOptionValues,
                                 MStandardQueryOptions>
{
    Q_OBJECT

public:
    explicit MPolynomialFunctionsZPCOptions(QWidget* parent = nullptr);
    ~MPolynomialFunctionsZPCOptions() override;

    // The combo boxes first offer every item the fields may name; then the
    // declared rows and the texts.
    void exchangeData(MDataExchange& dx) override;
    // Level 0 easy, 1 medium, 2 hard; the question type stays.
    static void applyPreset(MPolynomialFunctionsZPCOptions& panel, int level);
    // The rules of the controls: run on every change and after the presets.
    void refreshControls();

    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

public Q_SLOTS:
    void optionsChanged() override;
    void OnCbnSelChangeMaxDegree();
    void OnCbnSelChangeMinDegree();

private:
    static void buildOvForm(OvForm& form);
    // Refills a combo box with its signals blocked and selects the item of
    // the text, the first when none has it.
    void refillCombo(const char* name, const QStringList& items, const QString& selected);
    void refillComboAt(const char* name, const QStringList& items, int index);
};
