#pragma once

// Small builders and a shape printer for expression trees in test tables,
// so that cases read as data without going through the text parser.

#include "core/CArchive.h"
#include "math/expression/MExpression.h"
#include "math/values/MVariablePower.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace trees {

// New nodes, to be adopted by a parent or by `own`.
inline MExpression* num(int value)
{
    return new MExpression(value);
}

inline MExpression* var(char symbol, int exponent = 1, int coefficient = 1)
{
    return new MExpression(MTerm(MNumber(coefficient), MVariablePower(symbol, exponent)));
}

inline MExpression* node(int kind, std::initializer_list<MExpression*> children)
{
    auto* result = new MExpression();
    result->setKind(kind);
    result->setSimplifyState(StateNotSimplified);
    for (MExpression* child : children)
        result->appendChild(child);
    return result;
}

inline std::unique_ptr<MExpression> own(MExpression* expression)
{
    return std::unique_ptr<MExpression>(expression);
}

inline const char* kindName(int kind)
{
    switch (kind) {
    case ExpressionInvalid: return "ERR";
    case ExpressionBracketError: return "BRK";
    case ExpressionSum: return "sum";
    case ExpressionProduct: return "prod";
    case ExpressionQuotient: return "quot";
    case ExpressionPower: return "pow";
    case ExpressionAbs: return "abs";
    case ExpressionRoot: return "root";
    case ExpressionLog: return "log";
    case ExpressionMatrix: return "matrix";
    case ExpressionSummation: return "summation";
    case ExpressionSin: return "sin";
    case ExpressionCos: return "cos";
    case ExpressionTan: return "tan";
    case ExpressionSec: return "sec";
    case ExpressionCsc: return "csc";
    case ExpressionCot: return "cot";
    case ExpressionLimit: return "lim";
    case ExpressionComposition: return "compose";
    case ExpressionPrimeDerivative: return "lagrange";
    case ExpressionLeibnizDerivative: return "leibniz";
    case ExpressionGreatestInteger: return "floor";
    case ExpressionFactorial: return "factorial";
    case ExpressionPermutations: return "perm";
    case ExpressionCombinations: return "comb";
    case ExpressionNorm: return "norm";
    default: return "kind?";
    }
}

// "sum(3,x,prod(-1,y))": terms by their typed text, other nodes by kind.
inline std::string shape(const MExpression& e)
{
    if (e.kind() == ExpressionTerm)
        return e.term().typedText().data();
    std::string text = kindName(e.kind());
    if (e.childCount() == 0)
        return text;
    text += '(';
    for (int i = 0; i < e.childCount(); ++i) {
        if (i > 0)
            text += ',';
        text += shape(*e.child(i));
    }
    return text + ')';
}

inline QByteArray storedBytes(const MExpression& e)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::Store);
    ar << e;
    ar.close();
    return bytes;
}

inline void loadFromBytes(QByteArray bytes, MExpression& e)
{
    CArchive ar(&bytes, CArchive::Load);
    ar >> e;
}

// A pass run on parsed text, and the shape() it must leave.
struct ShapeRow
{
    const char* input;
    const char* expected;
};

inline void expectRows(const std::vector<ShapeRow>& rows, const std::function<void(MExpression&)>& pass)
{
    for (const ShapeRow& row : rows) {
        SCOPED_TRACE(row.input);
        MExpression e(row.input);
        ASSERT_TRUE(e.isWellFormed());
        pass(e);
        EXPECT_EQ(shape(e), row.expected);
    }
}

// A term node read by the term reader alone (no expression parsing).
inline MExpression* term(const char* text)
{
    return new MExpression(MTerm(text));
}

} // namespace trees
