// Question graphs and number lines built from short item lists and drawn
// through the math holder, as question layouts draw them.

#include "ProbeCommands.h"

#include "graphs/MGraph.h"
#include "graphs/MGraphFeature.h"
#include "graphs/MGraphFunction.h"
#include "graphs/MGraphPoint.h"
#include "graphs/MLineGraph.h"
#include "graphs/MVerticalLine.h"
#include "math/display/MInequality.h"
#include "math/display/MInterval.h"
#include "math/display/MOrderedPair.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"

#include <QImage>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// Passed to renderForProbe by both graph commands, so a graph and a number line are drawn at the
// same zoom.
constexpr double kGraphZoomPercent = 100;
// Blue items of medium weight, as question types draw them.
constexpr int32_t kItemColor = 0xD20000;
constexpr int32_t kItemPenWidth = 25;
constexpr int32_t kSolidStyle = 10;
// Bounds each integer of --window and --range in both directions: 1000000 and -1000000 pass,
// 1000001 does not.
constexpr int kMaxRange = 1000000;
constexpr double kMaxInches = 20;

struct RelationSpelling
{
    // Matched as a prefix of what follows the item's letter; its length also says how many
    // characters to skip to reach the right side.
    const char* text;
    int32_t code;
};

// Longer spellings first, so that "<=" is not read as "<".
constexpr RelationSpelling kRelations[] = {
    {"<=", RelationAtMost}, {">=", RelationAtLeast}, {"<", RelationLess},
    {">", RelationGreater}, {"=", kGraphRelationNone},
};

// Splits "y<=2x+1" after its letter into the relation and the right side.
bool splitRelation(const QString& item, int32_t& relation, QString& rightSide)
{
    // Drops the first character without looking at it; addGraphItem checks the letter afterwards.
    // "y <= 2x+1" leaves "<= 2x+1", which matches "<=" and gives the right side "2x+1".
    const QString afterLetter = item.mid(1).trimmed();
    for (const RelationSpelling& spelling : kRelations) {
        if (afterLetter.startsWith(QLatin1String(spelling.text))) {
            relation = spelling.code;
            rightSide = afterLetter.mid(int(qstrlen(spelling.text))).trimmed();
            // The first matching spelling decides, so "y<=" with nothing after it fails here and
            // is not tried again as "<".
            return !rightSide.isEmpty();
        }
    }
    return false;
}

// One item of the list: "y R f(x)" a curve, "x R c" a vertical line,
// "(a, b)" a point.
bool addGraphItem(MGraph& graph, const QString& item, QString& error)
{
    if (item.startsWith(QLatin1Char('('))) {
        // Both ends are cut off before the closing parenthesis is checked, which does no harm
        // because the parts are used only after that check. "(1, 2)" gives "1" and " 2". A
        // coordinate that itself holds a comma, such as "log(2, 8)", makes three parts and is
        // refused.
        const QStringList parts = item.mid(1, item.size() - 2).split(QLatin1Char(','));
        if (!item.endsWith(QLatin1Char(')')) || parts.size() != 2) {
            error = QStringLiteral("a point is written (a, b): '%1'").arg(item);
            return false;
        }
        const MExpression x(parts.at(0).trimmed().toUtf8().constData());
        const MExpression y(parts.at(1).trimmed().toUtf8().constData());
        graph.addPointCopy(MGraphPoint(MOrderedPair(x, y), kItemColor, kItemPenWidth, kSolidStyle));
        return true;
    }
    // splitRelation sets the relation and the right side together, and both are used only when it
    // returns true.
    int32_t relation = kGraphRelationNone;
    QString rightSide;
    if (item.size() < 2 || !splitRelation(item, relation, rightSide)) {
        error = QStringLiteral("an item is 'y R f(x)', 'x R c' or '(a, b)': '%1'").arg(item);
        return false;
    }
    // The letter is tested only after the relation was split off, so "z=3" gets the message about
    // the starting letter, while "z" alone gets the general one.
    if (item.at(0) == QLatin1Char('x')) {
        bool ok = false;
        const double x = rightSide.toDouble(&ok);
        if (!ok || !std::isfinite(x)) {
            error = QStringLiteral("a vertical line needs a number: '%1'").arg(item);
            return false;
        }
        graph.addVerticalLineCopy(MVerticalLine(x, kItemColor, kItemPenWidth, kSolidStyle, relation));
        return true;
    }
    if (item.at(0) != QLatin1Char('y')) {
        error = QStringLiteral("an item starts with x, y or '(': '%1'").arg(item);
        return false;
    }
    // Unlike the right side of an x item, this one is read as an expression, so "y=2x+1" works
    // where "x=2+1" does not.
    const MExpression function(rightSide.toUtf8().constData());
    if (!function.isValid()) {
        error = QStringLiteral("'%1' is not a valid expression").arg(rightSide);
        return false;
    }
    graph.addFunctionCopy(MGraphFunction(function, kItemColor, kItemPenWidth, kSolidStyle, relation));
    return true;
}

// One interval: brackets or parentheses around two numbers, "inf" and
// "-inf" for the unbounded ends.
bool parseInterval(const QString& text, MInterval& interval)
{
    // The shortest interval has five characters, as in "[0,1]".
    if (text.size() < 5)
        return false;
    const QChar open = text.front();
    const QChar close = text.back();
    if ((open != QLatin1Char('[') && open != QLatin1Char('(')) || (close != QLatin1Char(']') && close != QLatin1Char(')')))
        return false;
    const QStringList bounds = text.mid(1, text.size() - 2).split(QLatin1Char(','));
    if (bounds.size() != 2)
        return false;
    double values[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const QString bound = bounds.at(i).trimmed();
        bool ok = true;
        if (bound == QLatin1String("inf") || bound == QLatin1String("+inf"))
            values[i] = std::numeric_limits<double>::infinity();
        else if (bound == QLatin1String("-inf"))
            values[i] = -std::numeric_limits<double>::infinity();
        else
            values[i] = bound.toDouble(&ok);
        if (!ok)
            return false;
    }
    // Written as a negated comparison so that a "nan" bound is refused too, since every ordered
    // comparison with NaN is false. Equal ends pass, so "[2, 2]" is accepted.
    if (!(values[0] <= values[1]))
        return false;
    // A bracket becomes 1 and a parenthesis 0, each end on its own: "[-2, 3)" gives 1, -2, 3, 0.
    interval = MInterval(open == QLatin1Char('[') ? 1 : 0, values[0], values[1], close == QLatin1Char(']') ? 1 : 0);
    return true;
}

// Takes "--NAME" followed by `count` integers out of the arguments.
bool takeIntegers(QStringList& args, const char* name, int count, int* values)
{
    // An absent option is no error: the function returns true and leaves the caller's defaults in
    // values. After a false return some values may already be overwritten, so callers must stop,
    // as both do.
    const qsizetype at = args.indexOf(QLatin1String(name));
    if (at < 0)
        return true;
    // The last value sits at index at + count. With "--window" at index 2 and four values, the
    // list needs at least seven entries.
    if (at + count >= args.size())
        return false;
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        values[i] = args.at(at + 1 + i).toInt(&ok);
        if (!ok || std::abs(values[i]) > kMaxRange)
            return false;
    }
    // The name goes together with its values, so that the caller can count what remains as
    // positional arguments.
    args.remove(at, count + 1);
    return true;
}

// Works like takeIntegers for the single value of --size: without the option, inches keeps the
// default and the result is true.
bool takeInches(QStringList& args, double& inches)
{
    const qsizetype at = args.indexOf(QLatin1String("--size"));
    if (at < 0)
        return true;
    bool ok = false;
    // With no value after the option, ok stays false and the last line refuses it.
    inches = at + 1 < args.size() ? args.at(at + 1).toDouble(&ok) : 0;
    // Removes only the name when it is the last argument, so the removal never runs past the end
    // of the list.
    args.remove(at, std::min<qsizetype>(2, args.size() - at));
    return ok && inches > 0 && inches <= kMaxInches;
}

// The last step of both commands. The kind and extent are printed before anything is drawn, so
// they appear even when rendering or saving then fails.
int writeHolder(MMathObject& holder, const QString& path)
{
    MExtent extent;
    holder.measure(extent);
    std::printf("kind %d\n%s\n", holder.kind(), extent.toString().c_str());
    QImage image;
    if (!renderForProbe(holder, kGraphZoomPercent, image, "item"))
        return ProbeFailed;
    if (!saveOnWhite(image, path))
        return ProbeFailed;
    return ProbeOk;
}

// Items are separated by semicolons because points and intervals contain commas. Blank pieces are
// dropped, so no item is empty and addGraphItem may look at its first character; " ; " gives an
// empty list.
QStringList splitItems(const QString& text)
{
    QStringList items;
    for (const QString& item : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!item.trimmed().isEmpty())
            items.append(item.trimmed());
    }
    return items;
}

} // namespace

int runGraph(const QStringList& args)
{
    static const QString usage = QStringLiteral(
        "graph ITEMS OUT.png [--window XMIN XMAX YMIN YMAX] [--size INCHES] [--answer]");
    QStringList rest = args;
    // The order XMIN XMAX YMIN YMAX is the order in which the values go to the MGraph constructor.
    int window[4] = {MGraph::kDefaultMin, MGraph::kDefaultMax, MGraph::kDefaultMin, MGraph::kDefaultMax};
    double inches = MGraph::kDefaultInches;
    if (!takeIntegers(rest, "--window", 4, window) || !takeInches(rest, inches))
        return probeBadArgument(usage);
    // removeAll takes out repeated flags as well. Once all options are gone, exactly the items and
    // the output path must remain, so a misspelled option ends in the usage message.
    const bool answer = rest.removeAll(QStringLiteral("--answer")) > 0;
    if (rest.size() != 2)
        return probeBadArgument(usage);

    // One --size value serves as both width and height.
    MGraph graph(window[0], window[1], window[2], window[3], inches, inches);
    for (const QString& item : splitItems(rest.first())) {
        QString error;
        if (!addGraphItem(graph, item, error))
            return probeBadArgument(error);
    }
    // Only a warning: the command goes on and still writes its picture.
    if (!graph.isDrawable())
        std::fprintf(stderr, "zpc-probe: the window must hold 0 on both axes; the graph draws as nothing\n");
    MMathObject holder(graph);
    // The mark is set before writeHolder measures and draws the holder.
    if (answer)
        holder.markAsAnswer();
    return writeHolder(holder, rest.at(1));
}

int runNumberLine(const QStringList& args)
{
    static const QString usage =
        QStringLiteral("numberline INTERVALS OUT.png [--range MIN MAX] [--size INCHES] [--answer]");
    QStringList rest = args;
    int range[2] = {MLineGraph::kDefaultMinimum, MLineGraph::kDefaultMaximum};
    double inches = MLineGraph::kDefaultWidthInches;
    if (!takeIntegers(rest, "--range", 2, range) || !takeInches(rest, inches))
        return probeBadArgument(usage);
    const bool answer = rest.removeAll(QStringLiteral("--answer")) > 0;
    if (rest.size() != 2)
        return probeBadArgument(usage);

    // The intervals are added before the holder is made from the line, and a bad interval ends the
    // command before any picture is written.
    MLineGraph line(range[0], range[1], inches);
    for (const QString& item : splitItems(rest.first())) {
        MInterval interval;
        if (!parseInterval(item, interval))
            return probeBadArgument(QStringLiteral("an interval is written [a, b), (-inf, b] ...: '%1'").arg(item));
        line.addIntervalCopy(interval);
    }
    MMathObject holder(line);
    if (answer)
        holder.markAsAnswer();
    return writeHolder(holder, rest.at(1));
}
