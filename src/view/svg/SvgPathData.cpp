#include "view/svg/SvgPathData.h"

#include "core/NumericUtilities.h"

#include <QRectF>
#include <QRegularExpression>
#include <cmath>
#include <cstring>

namespace svgpath {

// Coordinates rewritten by the simplifier: six significant digits.
QString formatCoordinate(double value)
{
    return QString::number(value, 'g', 6);
}

// "x,y" as two numbers; false when the text is not exactly one pair.
bool parsePair(const QString& text, double& x, double& y)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return false;
    bool okX = false;
    bool okY = false;
    x = parts[0].toDouble(&okX);
    y = parts[1].toDouble(&okY);
    return okX && okY;
}

// Only an exact zero counts: a not-a-number difference is not zero.
bool isZero(double value)
{
    return value == 0.0;
}

QString lineSegment(const QString& segment, double& px, double& py, bool& ok)
{
    double x = 0;
    double y = 0;
    ok = parsePair(segment.mid(1), x, y);
    if (!ok)
        return segment;
    const double dx = x - px;
    const double dy = y - py;
    px = x;
    py = y;
    if (isZero(dx)) {
        // L x,y below x -> v dy or V y, whichever is shorter
        const QString relative = QLatin1Char('v') + formatCoordinate(dy);
        const QString absolute = QLatin1Char('V') + formatCoordinate(y);
        return relative.size() < absolute.size() ? relative : absolute;
    }
    if (isZero(dy)) {
        // L x,y level with the point -> h dx or H x, whichever is shorter
        const QString relative = QLatin1Char('h') + formatCoordinate(dx);
        const QString absolute = QLatin1Char('H') + formatCoordinate(x);
        return relative.size() < absolute.size() ? relative : absolute;
    }
    // L x,y -> l dx,dy when strictly shorter; a minus sign separates the pair
    const QString dyText = formatCoordinate(dy);
    const QString relative = QLatin1Char('l') + formatCoordinate(dx)
        + (dyText.startsWith(QLatin1Char('-')) ? QString() : QStringLiteral(",")) + dyText;
    QString absolute = segment;
    const QString yText = segment.mid(segment.indexOf(QLatin1Char(',')) + 1);
    if (yText.startsWith(QLatin1Char('-')))
        absolute.replace(QStringLiteral(",-"), QStringLiteral("-")); // x,-y -> x-y
    return relative.size() < absolute.size() ? relative : absolute;
}

QString curveSegment(const QString& segment, double& px, double& py, bool& ok)
{
    const QStringList pairs = segment.mid(1).split(QLatin1Char(' '));
    ok = pairs.size() == 3;
    double xs[3] = {};
    double ys[3] = {};
    for (int i = 0; ok && i < 3; ++i)
        ok = parsePair(pairs[i], xs[i], ys[i]);
    if (!ok)
        return segment;
    // C x1,y1 x2,y2 x3,y3 -> c with every pair relative to the start point
    QString relative = QStringLiteral("c");
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            relative += QLatin1Char(' ');
        relative += formatCoordinate(xs[i] - px) + QLatin1Char(',') + formatCoordinate(ys[i] - py);
    }
    relative.replace(QStringLiteral(",-"), QStringLiteral("-")); // x,-y -> x-y
    relative.replace(QStringLiteral(" -"), QStringLiteral("-")); // a -b -> a-b
    QString absolute = segment;
    absolute.replace(QStringLiteral(" -"), QStringLiteral("-"));
    absolute.replace(QStringLiteral(",-"), QStringLiteral("-"));
    px = xs[2];
    py = ys[2];
    return relative.size() < absolute.size() ? relative : absolute;
}

// Data the rewrite understands: one subpath of absolute lines and curves
// with at least one segment after the moveto. Exponents, other commands and
// arcs (which would need the current point moved along them) are left alone.
bool isRewritable(const QString& d)
{
    for (int i = 0; i < d.size(); ++i) {
        const QChar c = d.at(i);
        const char lower = c.toLower().toLatin1();
        if (std::strchr("vhzsqtea", lower) && lower != 0)
            return false;
        if (i > 0 && lower == 'm')
            return false;
        if (c == QLatin1Char('l') || c == QLatin1Char('c'))
            return false;
    }
    return d.contains(QLatin1Char(' '));
}

} // namespace svgpath

QStringList splitPathSegments(const QString& d)
{
    QStringList segments;
    int start = 0;
    for (int i = 1; i < d.size(); ++i) {
        if (d.at(i).isLetter()) {
            segments.append(d.mid(start, i - start).trimmed());
            start = i;
        }
    }
    if (!d.isEmpty())
        segments.append(d.mid(start).trimmed());
    return segments;
}

QString relativeLineSegment(const QString& segment, double& x, double& y)
{
    bool ok = false;
    return svgpath::lineSegment(segment, x, y, ok);
}

QString relativeCurveSegment(const QString& segment, double& x, double& y)
{
    bool ok = false;
    return svgpath::curveSegment(segment, x, y, ok);
}

QString simplifyPathData(const QString& d, bool close)
{
    if (!svgpath::isRewritable(d))
        return d;
    QStringList segments = splitPathSegments(d);
    // A moveto and bare pairs is a single segment: nothing to rewrite.
    if (segments.size() < 2 || !segments.first().startsWith(QLatin1Char('M'), Qt::CaseInsensitive))
        return d;
    const QString start = segments.first().mid(1);
    // M p ... L p -> M p ... z
    if (close && segments.last().startsWith(QLatin1Char('L')) && segments.last().mid(1) == start)
        segments.last() = QStringLiteral("z");

    double x = 0;
    double y = 0;
    if (!svgpath::parsePair(start, x, y))
        return d;
    for (int i = 1; i < segments.size(); ++i) {
        bool ok = true;
        if (segments[i].startsWith(QLatin1Char('L')))
            segments[i] = svgpath::lineSegment(segments[i], x, y, ok);
        else if (segments[i].startsWith(QLatin1Char('C')))
            segments[i] = svgpath::curveSegment(segments[i], x, y, ok);
        else if (segments[i] != QLatin1String("z"))
            ok = false;
        // A segment that cannot be read would leave the current point wrong
        // for every later relative segment.
        if (!ok)
            return d;
    }
    for (int i = 1; i + 1 < segments.size(); ++i) {
        QString& next = segments[i + 1];
        // l1,2 l-3,4 -> l1,2-3,4 (the repeated letter is implied)
        if (next.size() > 1 && !segments[i].isEmpty() && next.at(0) == segments[i].at(0)
            && next.at(1) == QLatin1Char('-'))
            next.remove(0, 1);
    }
    // M x,y L-a,b -> M x,y-a,b (pairs after a moveto are absolute lines)
    if (segments[1].size() > 1 && segments[1].at(0) == QLatin1Char('L') && segments[1].at(1) == QLatin1Char('-'))
        segments[1].remove(0, 1);
    segments.first().replace(QStringLiteral(",-"), QStringLiteral("-")); // Mx,-y -> Mx-y
    return segments.join(QString());
}

QString pointsToAbsolutePath(const QString& points)
{
    const QStringList pairs = points.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList segments;
    for (int i = 0; i < pairs.size(); ++i)
        segments.append((i == 0 ? QStringLiteral("M") : QStringLiteral("L")) + pairs[i]);
    return segments.join(QLatin1Char(' '));
}

QString polylinePointsToPathData(const QString& points)
{
    return simplifyPathData(pointsToAbsolutePath(points), false);
}

namespace svgpath {

// "0.5" -> ".5", "-0.5" -> "-.5"
QString withoutLeadingZero(const QString& number)
{
    if (number.startsWith(QLatin1String("0.")))
        return number.mid(1);
    if (number.startsWith(QLatin1String("-0.")))
        return number.left(1) + number.mid(2);
    return number;
}

} // namespace svgpath

QString simplifyTransform(const QString& transform)
{
    QString compact = transform;
    compact.remove(QLatin1Char(' '));
    const QString head = QStringLiteral("matrix(");
    if (!compact.startsWith(head) || compact.count(QLatin1Char('(')) != 1 || compact.count(QLatin1Char(')')) != 1
        || !compact.endsWith(QLatin1Char(')')) || compact.count(QLatin1Char(',')) != 5)
        return transform;
    const QStringList texts = compact.mid(head.size(), compact.size() - head.size() - 1).split(QLatin1Char(','));
    double values[6] = {};
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        values[i] = texts[i].toDouble(&ok);
        if (!ok)
            return transform;
    }
    const double factor = kStandardToleranceFactor;
    if (!nearlyEqual(values[1], 0.0, factor) || !nearlyEqual(values[2], 0.0, factor)
        || !nearlyEqual(values[4], 0.0, factor) || !nearlyEqual(values[5], 0.0, factor))
        return transform;
    // matrix(a,0,0,a,0,0) -> scale(a)
    if (nearlyEqual(values[0], values[3], factor))
        return QStringLiteral("scale(%1)").arg(svgpath::withoutLeadingZero(texts[0]));
    // matrix(a,0,0,d,0,0) -> scale(a,d)
    return QStringLiteral("scale(%1,%2)")
        .arg(svgpath::withoutLeadingZero(texts[0]), svgpath::withoutLeadingZero(texts[3]));
}

namespace svgpath {

// How many numbers one repetition of each command takes.
int argumentCount(QChar command)
{
    switch (command.toUpper().toLatin1()) {
    case 'M':
    case 'L':
    case 'T':
        return 2;
    case 'H':
    case 'V':
        return 1;
    case 'C':
        return 6;
    case 'S':
    case 'Q':
        return 4;
    case 'Z':
        return 0;
    default:
        return -1;
    }
}

} // namespace svgpath

bool pathDataBounds(const QString& d, QRectF& bounds)
{
    // One per thread: exports simplify on several threads at once.
    thread_local const QRegularExpression token(
        QStringLiteral("([A-Za-z])|([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)|([\\s,]+)|(.)"));
    double minX = qInf(), minY = qInf(), maxX = -qInf(), maxY = -qInf();
    auto include = [&](double x, double y) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    };
    QChar command;
    QList<double> arguments;
    double cx = 0, cy = 0, startX = 0, startY = 0;
    bool any = false;
    // Applies one complete repetition of the current command.
    auto apply = [&]() {
        const bool relative = command.isLower();
        const double ox = relative ? cx : 0;
        const double oy = relative ? cy : 0;
        switch (command.toUpper().toLatin1()) {
        case 'M':
            cx = ox + arguments[0];
            cy = oy + arguments[1];
            startX = cx;
            startY = cy;
            // Further pairs after a moveto are lines.
            command = relative ? QLatin1Char('l') : QLatin1Char('L');
            break;
        case 'L':
        case 'T':
            cx = ox + arguments[0];
            cy = oy + arguments[1];
            break;
        case 'H':
            cx = ox + arguments[0];
            break;
        case 'V':
            cy = oy + arguments[0];
            break;
        case 'C':
            include(ox + arguments[0], oy + arguments[1]);
            include(ox + arguments[2], oy + arguments[3]);
            cx = ox + arguments[4];
            cy = oy + arguments[5];
            break;
        case 'S':
        case 'Q':
            include(ox + arguments[0], oy + arguments[1]);
            cx = ox + arguments[2];
            cy = oy + arguments[3];
            break;
        case 'Z':
            cx = startX;
            cy = startY;
            break;
        }
        include(cx, cy);
        any = true;
        arguments.clear();
    };
    auto it = token.globalMatch(d);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedLength(4) > 0)
            return false;
        if (m.capturedLength(1) > 0) {
            if (!arguments.isEmpty())
                return false;
            command = m.captured(1).at(0);
            const int count = svgpath::argumentCount(command);
            if (count < 0 || (!any && command.toUpper() != QLatin1Char('M')))
                return false;
            if (count == 0)
                apply();
        } else if (m.capturedLength(2) > 0) {
            const int count = svgpath::argumentCount(command);
            if (count <= 0)
                return false;
            arguments.append(m.captured(2).toDouble());
            if (arguments.size() == count)
                apply();
        }
    }
    if (!any || !arguments.isEmpty())
        return false;
    bounds = QRectF(QPointF(minX, minY), QPointF(maxX, maxY));
    return std::isfinite(minX) && std::isfinite(maxX) && std::isfinite(minY) && std::isfinite(maxY);
}
