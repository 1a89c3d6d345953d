#pragma once

// What the tests of the expression payloads made of expressions and lines
// (integrals, evaluations) share: reading parts, writing and loading
// records, and rendering for a look by eye.

#include "DisplayRecordSupport.h"

#include "core/CArchive.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "math/values/MPrintable.h"
#include "support/ArchiveTestSupport.h"

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace payloadtest {

using namespace displayrecords;

// Read and tidied, as the bracketed forms tidy their parts.
inline MExpression expr(const char* text)
{
    MExpression expression(text);
    expression.simplify(MExpression::CommandNormalizeTerms);
    return expression;
}

// Simplified, so that a power of a variable is one term (typed x^2).
inline MExpression simplified(const char* text)
{
    MExpression expression(text);
    expression.simplify(MExpression::CommandSimplify);
    return expression;
}

// A line holding the expression as it writes itself in question text.
inline std::string lineText(const char* math)
{
    return MMathList(MMathObject(expr(math))).typedText().data();
}

// The node's record (into `bytes`) loaded back into a new expression.
inline MExpression reloadedNode(const MExpression& node, QByteArray& bytes)
{
    bytes = storeToBytes([&](CArchive& ar) { ar << node; });
    QByteArray data(bytes);
    CArchive ar(&data, CArchive::Load);
    MExpression loaded;
    ar >> loaded;
    return loaded;
}

// Renders the object and keeps the image on a white ground in /tmp/h-png
// for looking at.
inline void expectRendersToImage(MPrintable& object, const char* file)
{
    QImage image;
    IntRect margins(20, 20, 20, 20);
    EXPECT_TRUE(object.renderToImage(image, 200, margins, 4, 4)) << file;
    EXPECT_GT(image.width(), 0) << file;

    QImage page(image.size(), QImage::Format_ARGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.drawImage(0, 0, image);
    painter.end();
    QDir().mkpath(QStringLiteral("/tmp/h-png"));
    page.save(QStringLiteral("/tmp/h-png/") + QString::fromLatin1(file));
}

} // namespace payloadtest
