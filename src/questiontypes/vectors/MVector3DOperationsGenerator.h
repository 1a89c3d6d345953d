#pragma once

#include "math/display/MExpVector3D.h"
#include "math/expression/MExpression.h"
#include "questiontypes/MDeclaredModernGenerator.h"
#include "questiontypes/vectors/MVector3DOperationsOptions.h"

#include <cstdint>

class MMathList;

// One or two vectors in space, given by components or by the initial and
// terminal points of named segments; a question asks for a sum or
// difference, a linear combination with integer scalars, or the unit vector
// in the direction of the first, as the resultant (in component form or in
// i, j and k), its magnitude, or both.
//
// Wrong answers of multiple choice are the answers of rebuilt problems of
// the same form, operation and names with other numbers.
class MVector3DOperationsGenerator
    : public MDeclaredModernGenerator<MVector3DOperationsGenerator, MVector3DOperationsOptions,
                                      MVector3DOperationsOptionFields>,
      public MVector3DOperationsOptionFields
{
    DECLARE_RUNTIME_CLASS(MVector3DOperationsGenerator)

public:
    using Options = MVector3DOperationsOptions;
    using Fields = MVector3DOperationsOptionFields;

    static constexpr int kTypeCode = 506;
    static constexpr int32_t kOptionsSchema = 1;
    // The space after every question, in twips, in either format.
    static constexpr int kSpacing = 1500;
    // Given forms and operations.
    enum GivenForm { ByComponents = 0, ByPoints = 1 };
    enum Operation { AddSubtract = 0, LinearCombination = 1, UnitVector = 2 };

    MVector3DOperationsGenerator();
    ~MVector3DOperationsGenerator() override;

    // The declared fields, then the set's spacing for them.
    bool pullOptions() override;
    // Every taken record, loaded or pulled, follows the panel's rules.
    void fieldsTaken(Fields& fields) { fields = fields.withRules(); }

    // The working problem of the last build, for tests.
    int givenForm() const { return m_nGivenForm; }
    int operation() const { return m_nOperation; }
    const MExpVector3D& u() const { return m_vecU; }
    const MExpVector3D& v() const { return m_vecV; }
    const MExpVector3D& result() const { return m_vecResult; }

protected:
    void buildQuestion(bool keepParameters) override;
    void setDefaultDirections() override;

private:
    // False when no vector that suits came within the draws' bound.
    bool randomVector(int form, MExpVector3D& vector);
    MExpVector3D randomLinearCombination(const MExpVector3D& u, const MExpVector3D& v, MExpression& k1,
                                         MExpression& k2);
    MMathList buildPrompt(const Fields& o);
    MMathList buildAnswer(const Fields& o) const;
    MExpression written(const MExpVector3D& vector, const Fields& o) const;

    int m_nGivenForm = ByComponents;
    int m_nOperation = LinearCombination;
    MExpVector3D m_vecU;
    MExpVector3D m_vecV;
    MExpVector3D m_vecResult;
    MExpression m_expNameU;
    MExpression m_expNameV;
    MExpression m_expInitialU;
    MExpression m_expTerminalU;
    MExpression m_expInitialV;
    MExpression m_expTerminalV;
};
