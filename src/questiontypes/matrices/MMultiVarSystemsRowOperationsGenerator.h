#pragma once

#include "catalog/PresetVariants.h"
#include "math/display/MMathList.h"
#include "questiontypes/MDeclaredOptionsGenerator.h"
#include "questiontypes/matrices/MLinearSystem.h"
#include "questiontypes/matrices/MMultiVarSystemsRowOperationsOptions.h"

#include <array>
#include <cstdint>
#include <memory>

class MExpQuestion;

// Systems of linear equations and their augmented matrices: write the
// augmented matrix of a system, the system of an augmented matrix, the
// reduced row-echelon form of a system, or solve it by elimination (an
// ordered pair or triple, "No solution.", or a one-parameter family). The
// systems always have whole solutions in x, y, z.
class MMultiVarSystemsRowOperationsGenerator
    : public MDeclaredOptionsGenerator<MMultiVarSystemsRowOperationsGenerator, MMultiVarSystemsRowOperationsOptions>
{
    DECLARE_RUNTIME_CLASS(MMultiVarSystemsRowOperationsGenerator)

public:
    static constexpr int kTypeCode = 583;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kChoiceCount = 5;
    static constexpr int kSpacing = 1300;
    static constexpr int kMaxChoiceOffers = 1000;
    static constexpr int kMaxBuildAttempts = 20;

    MMultiVarSystemsRowOperationsGenerator();
    ~MMultiVarSystemsRowOperationsGenerator() override;

    std::unique_ptr<MExpQuestion> generateQuestion() override;
    // A loaded record drops singular systems from the kinds that neither
    // reduce nor solve.
    void fieldsLoaded(OptionValues& fields) { fields.applyRules(); }
    int takenSpacing() const { return kSpacing; }

    // The problem kind of a new set, for the variants.
    void presetProblemKind(int kind);

    bool buildSystem(MMathList& prompt, MMathList& answer);
    MMathList solutionAnswer() const;
    MMathList makeWrongChoice();
    // Whether a drawn system suits kinds 2 and 3: a reduced form free of
    // fractions and, for a consistent singular system, pivots in the first
    // columns, so that the one-parameter answer describes the solutions.
    static bool reducedFormSuits(const MLinearSystem& system);

    MLinearSystem& system() { return m_system; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    MMathList tupleList() const;

    MLinearSystem m_system;
};

// The catalogue's entries for solving systems with matrices (kind 3) and
// for reduced row-echelon forms (kind 2).
DECLARE_PRESET_VARIANT(MMatrixSystemsOfEquationsZPCGenerator, MMultiVarSystemsRowOperationsGenerator)
DECLARE_PRESET_VARIANT(MReducedRowEchelonFormGenerator, MMultiVarSystemsRowOperationsGenerator)
