#pragma once

#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"

// Small builders the three kinds of induction proof share: integer and
// variable nodes, substitution, and runs of text and mathematics. Every
// expression is built node by node, so it keeps the shape it is written in.
namespace inductionexpr {

inline MExpression num(int value)
{
    return MExpression(value);
}

inline MExpression varN()
{
    return MExpression("n");
}

inline MExpression varK()
{
    return MExpression("k");
}

inline MExpression varR()
{
    return MExpression("r");
}

// k + 1, a sum of the variable and the integer.
inline MExpression kPlusOne()
{
    return varK() + num(1);
}

// e with its only variable replaced by x.
inline MExpression at(const MExpression& e, const MExpression& x)
{
    MExpression out;
    e.substituteSoleVariable(out, x);
    return out;
}

inline MExpression tidied(MExpression e, int command = MExpression::CommandDropNeutralElements)
{
    e.simplify(command);
    return e;
}

// Appends each item as one object: a C string becomes a text item.
inline void appendItems(MMathList&) {}

template <class Item, class... Rest>
void appendItems(MMathList& list, const Item& item, const Rest&... rest)
{
    list.append(MMathObject(item));
    appendItems(list, rest...);
}

// A fresh run of the items.
template <class... Items>
MMathList run(const Items&... items)
{
    MMathList list;
    appendItems(list, items...);
    return list;
}

} // namespace inductionexpr
