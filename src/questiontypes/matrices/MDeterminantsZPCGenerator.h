#pragma once

#include "math/display/MMathList.h"
#include "math/display/MMatrix.h"
#include "questiontypes/MDeclaredOptionsGenerator.h"
#include "questiontypes/matrices/MDeterminantsZPCOptions.h"

#include <array>
#include <cstdint>
#include <memory>

class MExpQuestion;

// Determinants of random 2 x 2 and 3 x 3 matrices of whole numbers, shown
// between bars or in brackets with directions that ask for the determinant.
// The wrong choices are the determinants of randomly altered copies.
class MDeterminantsZPCGenerator
    : public MDeclaredOptionsGenerator<MDeterminantsZPCGenerator, MDeterminantsZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MDeterminantsZPCGenerator)

public:
    static constexpr int kTypeCode = 578;
    static constexpr int32_t kOptionsSchema = 2;
    static constexpr int kChoiceCount = 5;
    // An all-zero matrix gives few distinct altered determinants: offers of
    // one wrong choice are bounded, and a question that runs out is drawn
    // again with another matrix.
    static constexpr int kMaxChoiceOffers = 3000;
    static constexpr int kMaxBuildAttempts = 20;

    MDeterminantsZPCGenerator();
    ~MDeterminantsZPCGenerator() override;

    std::unique_ptr<MExpQuestion> generateQuestion() override;

    // The bound of the entries at a slider position; 13 outside 0..9.
    static int entryBound(int sizeIndex);

    const MMatrix& problemMatrix() const { return m_problemMatrix; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    MMathList wrongChoice() const;

    MMatrix m_problemMatrix;
};
