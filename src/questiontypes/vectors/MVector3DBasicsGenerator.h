#pragma once

#include "math/display/MExpVector3D.h"
#include "math/display/MOrderedNTuple.h"
#include "math/expression/MExpression.h"
#include "questiontypes/MDeclaredModernGenerator.h"
#include "questiontypes/vectors/MVector3DBasicsOptions.h"

#include <cstdint>

class MMathList;

// One vector in space, given by an initial and a terminal point, in
// component form or as a combination of i, j and k; a question asks for
// its component form, its combination of i, j and k and/or its magnitude,
// never for the form it is given in.
//
// Wrong answers of multiple choice are the answers of rebuilt problems of
// the same kind and names with other numbers.
class MVector3DBasicsGenerator
    : public MDeclaredModernGenerator<MVector3DBasicsGenerator, MVector3DBasicsOptions, MVector3DBasicsOptionFields>,
      public MVector3DBasicsOptionFields
{
    DECLARE_RUNTIME_CLASS(MVector3DBasicsGenerator)

public:
    using Options = MVector3DBasicsOptions;
    using Fields = MVector3DBasicsOptionFields;

    static constexpr int kTypeCode = 504;
    static constexpr int32_t kOptionsSchema = 1;
    // Problem kinds.
    enum Kind { GivenPoints = 0, GivenComponents = 1, GivenIJ = 2 };

    MVector3DBasicsGenerator();
    ~MVector3DBasicsGenerator() override;

    // Every taken record, loaded or pulled, follows the panel's rules.
    void fieldsTaken(Fields& fields) { fields = fields.withRules(); }

    // The working problem of the last build, for tests.
    int givenKind = GivenPoints;
    const MExpVector3D& vector() const { return vectorValue; }
    const MOrderedNTuple& initial() const { return initialPoint; }
    const MOrderedNTuple& terminal() const { return terminalPoint; }
    const MExpression& name() const { return vectorName; }

protected:
    void buildQuestion(bool keepParameters) override;
    void setDefaultDirections() override;

private:
    MMathList buildPrompt();
    MMathList buildAnswer(const Fields& o) const;

    MExpVector3D vectorValue;
    MExpression vectorName;
    MExpression initialPointName;
    MExpression terminalPointName;
    MOrderedNTuple initialPoint;
    MOrderedNTuple terminalPoint;
};
