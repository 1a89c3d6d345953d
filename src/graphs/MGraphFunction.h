#pragma once

#include "graphs/MGraphFeature.h"
#include "math/expression/MExpression.h"

#include <cstdint>

// A curve y = f(t) of a question graph in one variable, or with an
// inequality relation the boundary of the region y R f(t) (shaded by the
// graph).
class MGraphFunction : public MGraphFeature
{
    DECLARE_RUNTIME_CLASS(MGraphFunction)

public:
    static constexpr int32_t kSchema = 1;

    // The constant 1 without a variable, no relation.
    MGraphFunction();
    // Keeps the expression and finds its variable (a plain e or pi is not
    // one). An expression in two or more variables has no graph as a
    // function of one: it becomes the constant 1.
    MGraphFunction(const MExpression& expression, int32_t color, int32_t penWidth, int32_t style,
                   int32_t relation);
    MGraphFunction(const MGraphFunction& other);
    MGraphFunction& operator=(const MGraphFunction& other);
    ~MGraphFunction() override;

    const MExpression& expression() const { return m_expression; }
    // The variable's character code; 0 for a constant.
    char variable() const { return m_variable; }
    int32_t relation() const { return m_relation; }

    // f(x); false, with y left alone, where f has no value.
    bool valueAt(double x, double& y) const;

    // Same relation, and the expressions equal once each one's variable is
    // written x. Style and colour are not compared.
    bool sameCurve(const MGraphFunction& other) const;

    // The feature record, int32 schema 1, the expression's record, the
    // variable (one byte), int32 relation.
    void serialize(CArchive& ar) override;

private:
    // A copy of the expression with its variable replaced by x.
    MExpression inTermsOfX() const;

    MExpression m_expression{1};
    char m_variable = 0;
    int32_t m_relation = kGraphRelationNone;
};
