#include "ProbeCommands.h"

#include "core/CArchive.h"
#include "core/CObject.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "geometry/MLabel.h"
#include "geometry/MLineSegment.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/MPolygon.h"
#include "geometry/MShape.h"
#include "math/display/MMathList.h"
#include "math/display/MVerticalList.h"
#include "math/values/MDrawContext.h"
#include "math/values/MPrintable.h"
#include "model/MGenerator.h"
#include "model/MQueryOptions.h"
#include "platform/ThreadRandom.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int kMaxCount = 10000;

// The delimiters a vertical list is drawn between, in typed text and in
// AsciiMath (where a side without one is the invisible bracket). The
// list's own typed text keeps only its lines and it has no markup at all,
// so without them an open interval prints as its closed one.
struct Delimiters
{
    const char* open;
    const char* close;
    const char* asciiOpen;
    const char* asciiClose;
};
Delimiters delimitersOf(int style)
{
    switch (style) {
    case MVerticalList::Parentheses:
        return {"(", ")", "(", ")"};
    case MVerticalList::LeftParenthesis:
        return {"(", "", "(", ":}"};
    case MVerticalList::RightParenthesis:
        return {"", ")", "{:", ")"};
    case MVerticalList::Braces:
        return {"{", "}", "{", "}"};
    case MVerticalList::LeftBrace:
        return {"{", "", "{", ":}"};
    case MVerticalList::RightBrace:
        return {"", "}", "{:", "}"};
    case MVerticalList::RightSquareBracket:
        return {"", "]", "{:", "]"};
    case MVerticalList::LeftSquareBracket:
        return {"[", "", "[", ":}"};
    case MVerticalList::SquareBrackets:
        return {"[", "]", "[", "]"};
    case MVerticalList::SquareThenRound:
        return {"[", ")", "[", ")"};
    case MVerticalList::RoundThenSquare:
        return {"(", "]", "(", "]"};
    default:
        return {"", "", "{:", ":}"};
    }
}

// The vertical list an item is, with brackets; null for anything else.
const MVerticalList* bracketedList(const MMathObject& item)
{
    const auto* vertical = item.kind() == MathVerticalList ? item.payloadAs<MVerticalList>() : nullptr;
    return vertical && vertical->bracketStyle() != MVerticalList::NoBrackets ? vertical : nullptr;
}

// Whether the run holds a bracketed vertical list, also as a line of
// another list.
bool holdsBracketedList(const MMathList& list)
{
    for (int i = 0; i < list.itemCount(); ++i) {
        const MMathObject* item = list.itemAt(i);
        if (!item || item->kind() != MathVerticalList)
            continue;
        if (bracketedList(*item))
            return true;
        if (const auto* vertical = item->payloadAs<MVerticalList>()) {
            for (int line = 0; line < vertical->lineCount(); ++line) {
                if (holdsBracketedList(vertical->line(line)))
                    return true;
            }
        }
    }
    return false;
}

constexpr const char* kTypedLineSeparator = "\r\n";

QString typedWithDelimiters(const MMathList& list);

// The lines of a vertical list as typed text, between no delimiters of
// its own.
QString typedWithDelimiters(const MVerticalList& vertical)
{
    QStringList lines;
    for (int line = 0; line < vertical.lineCount(); ++line)
        lines.append(typedWithDelimiters(vertical.line(line)));
    return lines.join(QLatin1String(kTypedLineSeparator));
}

// The run's typed text with every bracketed vertical list (an interval, a
// set in braces) between its delimiters: "([2], [5]]". Each item is
// written as the run writes it, an expression in brackets of its own.
QString typedWithDelimiters(const MMathList& list)
{
    if (!holdsBracketedList(list))
        return list.typedText().toQString();
    QString text;
    for (int i = 0; i < list.itemCount(); ++i) {
        const MMathObject* item = list.itemAt(i);
        if (!item)
            continue;
        const auto* vertical = item->kind() == MathVerticalList ? item->payloadAs<MVerticalList>() : nullptr;
        if (!vertical) {
            MMathList single;
            single.append(*item);
            text += single.typedText().toQString();
            continue;
        }
        const QString inside = typedWithDelimiters(*vertical);
        // Delimiters around nothing are drawn no higher than it: none.
        if (inside.isEmpty())
            continue;
        const Delimiters d = delimitersOf(vertical->bracketStyle());
        text += QString::fromUtf8(d.open) + inside + QString::fromUtf8(d.close);
    }
    return text;
}

// AsciiMath of the words and signs that stand between the intervals and
// sets of a run.
QString asciiMathOfText(const QString& text)
{
    static const std::pair<const char*, const char*> kSigns[] = {
        {"\u222a", "uu"}, {"\u2229", "nn"}, {"\u00d8", "O/"}, {"\u2205", "O/"}, {",", ","}};
    const QString trimmed = text.trimmed();
    for (const auto& [sign, markup] : kSigns) {
        if (trimmed == QString::fromUtf8(sign))
            return QString::fromLatin1(markup);
    }
    return trimmed.isEmpty() ? QString() : QStringLiteral("text(%1)").arg(text);
}

// AsciiMath of a run that holds bracketed vertical lists, item by item,
// each list between its delimiters and its lines as the rows of a column:
// "(2,5]uu{7}". Empty when an item has no AsciiMath.
QString asciiMathWithDelimiters(const MMathList& list)
{
    QString markup;
    for (int i = 0; i < list.itemCount(); ++i) {
        const MMathObject* item = list.itemAt(i);
        if (!item)
            continue;
        if (item->kind() == MathText) {
            markup += asciiMathOfText(item->typedText().toQString());
            continue;
        }
        const auto* vertical = item->kind() == MathVerticalList ? item->payloadAs<MVerticalList>() : nullptr;
        if (!vertical) {
            if (!item->supportsMarkup(MarkupAsciiMath))
                return QString();
            const QString own = item->markup(MarkupAsciiMath).toQString();
            if (own.isEmpty())
                return QString();
            markup += own;
            continue;
        }
        if (typedWithDelimiters(*vertical).isEmpty())
            continue;
        QStringList lines;
        for (int line = 0; line < vertical->lineCount(); ++line) {
            const QString row = asciiMathWithDelimiters(vertical->line(line));
            if (row.isEmpty())
                return QString();
            lines.append(row);
        }
        const Delimiters d = delimitersOf(vertical->bracketStyle());
        const QString inside = lines.size() == 1 ? lines.first() : QLatin1Char('(') + lines.join(QLatin1String("),(")) + QLatin1Char(')');
        markup += QString::fromUtf8(d.asciiOpen) + inside + QString::fromUtf8(d.asciiClose);
    }
    return markup;
}

// The run's AsciiMath as the probe prints it: its own, or for a run with
// intervals and sets, written with their delimiters.
QString asciiMathOf(const MMathList& list)
{
    if (holdsBracketedList(list))
        return asciiMathWithDelimiters(list);
    return list.supportsMarkup(MarkupAsciiMath) ? list.markup(MarkupAsciiMath).toQString() : QString();
}

// Whether a label is a coordinate plane's own: its axis names and numbers
// are named "... Label", what a question writes on a plane is not.
bool isPlaneFurniture(const MLabel& label)
{
    return label.name().endsWith(" Label");
}

// The labels a figure carries, anywhere inside it, as lines of typed text
// and of AsciiMath. A figure keeps no typed text of its own, so without
// them a graph answer prints as empty and no outside check sees it. (The
// curves keep no function text: a choice holds a copy of the plane as a
// plain figure, without its window.)
void collectLabels(const MShape& shape, QStringList& typed, QStringList& asciimath)
{
    for (const auto& element : shape.elements()) {
        if (const auto* label = dynamic_cast<const MLabel*>(element.get())) {
            if (isPlaneFurniture(*label))
                continue;
            const MMathList& content = label->content();
            typed.append(typedWithDelimiters(content));
            asciimath.append(asciiMathOf(content));
        } else if (const auto* child = dynamic_cast<const MShape*>(element.get())) {
            collectLabels(*child, typed, asciimath);
        }
    }
}

// Every label of a figure with its name, the name of the shape that holds
// it, and the point it is placed at, in the figure's coordinates: a check of
// a labelled drawing (a triangle with its letters and measures) tells from
// the names and places which side, vertex or angle each label marks.
void collectPlacedLabels(const MShape& shape, QJsonArray& labels)
{
    for (const auto& element : shape.elements()) {
        if (const auto* label = dynamic_cast<const MLabel*>(element.get())) {
            QJsonObject placed;
            placed.insert(QStringLiteral("text"), typedWithDelimiters(label->content()));
            placed.insert(QStringLiteral("name"), label->name().toQString());
            placed.insert(QStringLiteral("shape"), shape.name().toQString());
            placed.insert(QStringLiteral("x"), label->anchor().x);
            placed.insert(QStringLiteral("y"), label->anchor().y);
            labels.append(placed);
        } else if (const auto* child = dynamic_cast<const MShape*>(element.get())) {
            collectPlacedLabels(*child, labels);
        }
    }
}

// The words a figure is described by, for a reader that cannot see it: a
// coordinate plane's description names its window and the points its
// curves pass through, so an outside check can hold a graph answer to the
// function it claims to show. Null when the run holds no described figure.
// A figure standing as a line of a stack (a rule above a graph) counts too.
void collectFigureDescriptions(const MMathList& list, QJsonArray& figures)
{
    for (int i = 0; i < list.itemCount(); ++i) {
        const MMathObject* item = list.itemAt(i);
        if (!item)
            continue;
        if (item->kind() == MathVerticalList) {
            if (const auto* vertical = item->payloadAs<MVerticalList>()) {
                for (int line = 0; line < vertical->lineCount(); ++line)
                    collectFigureDescriptions(vertical->line(line), figures);
            }
            continue;
        }
        if (item->kind() != MathShape)
            continue;
        const CString& description = static_cast<const MShape*>(item->payload())->description();
        if (!description.isEmpty())
            figures.append(description.toQString());
    }
}

QJsonValue figureDescriptions(const MMathList& list)
{
    QJsonArray figures;
    collectFigureDescriptions(list, figures);
    return figures.isEmpty() ? QJsonValue() : QJsonValue(figures);
}

// The arrows named "Vector" of a figure, found anywhere in its tree, as
// x1, y1, x2, y2 in twips from the crossing of its axes.
void collectVectorArrows(const MShape& shape, const MPoint& origin, QJsonArray& arrows)
{
    for (const auto& element : shape.elements()) {
        if (const auto* segment = dynamic_cast<const MLineSegment*>(element.get());
            segment && segment->segment() && segment->segment()->name() == CString("Vector")) {
            QJsonArray arrow;
            for (const MPoint& p : {segment->startPoint(), segment->endPoint()}) {
                arrow.append(std::round((p.x - origin.x) * 100) / 100);
                arrow.append(std::round((p.y - origin.y) * 100) / 100);
            }
            arrows.append(arrow);
        }
        if (const auto* child = dynamic_cast<const MShape*>(element.get()))
            collectVectorArrows(*child, origin, arrows);
    }
}

// Every label text of a figure's tree.
void collectAllLabelTexts(const MShape& shape, QJsonArray& texts)
{
    for (const auto& element : shape.elements()) {
        if (const auto* label = dynamic_cast<const MLabel*>(element.get())) {
            texts.append(typedWithDelimiters(label->content()));
        } else if (const auto* child = dynamic_cast<const MShape*>(element.get())) {
            collectAllLabelTexts(*child, texts);
        }
    }
}

// The axis group of a plane (its first or second element) as a segment.
const MLineSegment* planeAxis(const MShape& shape, int index, const char* name)
{
    if (shape.elementCount() <= index)
        return nullptr;
    const auto* axis = dynamic_cast<const MLineSegment*>(shape.elementAt(index));
    return axis && axis->name().find(name) >= 0 ? axis : nullptr;
}

// The figures of a run that carry vector arrows, also as lines of a stack:
// each with its arrows and the two ends of its x axis in twips from the
// crossing of its axes (a question keeps a plane as a plain figure, without
// its window), and its label texts, so that a check can read a vector off
// a drawn graph and tell two graph choices apart.
void collectVectorPlanes(const MMathList& list, QJsonArray& planes)
{
    for (int i = 0; i < list.itemCount(); ++i) {
        const MMathObject* item = list.itemAt(i);
        if (!item)
            continue;
        if (item->kind() == MathVerticalList) {
            if (const auto* vertical = item->payloadAs<MVerticalList>()) {
                for (int line = 0; line < vertical->lineCount(); ++line)
                    collectVectorPlanes(vertical->line(line), planes);
            }
            continue;
        }
        if (item->kind() != MathShape)
            continue;
        const auto* shape = static_cast<const MShape*>(item->payload());
        const MLineSegment* xAxis = planeAxis(*shape, 0, "X-Axis");
        const MLineSegment* yAxis = planeAxis(*shape, 1, "Y-Axis");
        if (!xAxis || !yAxis)
            continue;
        const MPoint origin(yAxis->startPoint().x, xAxis->startPoint().y);
        QJsonArray arrows;
        collectVectorArrows(*shape, origin, arrows);
        if (arrows.isEmpty())
            continue;
        // The labels past the axes (whose groups carry the axis names and
        // numbers), whatever they are named.
        QJsonArray labels;
        for (int e = 2; e < shape->elementCount(); ++e) {
            if (const auto* label = dynamic_cast<const MLabel*>(shape->elementAt(e)))
                labels.append(typedWithDelimiters(label->content()));
            else if (const auto* child = dynamic_cast<const MShape*>(shape->elementAt(e)))
                collectAllLabelTexts(*child, labels);
        }
        QJsonObject plane;
        plane.insert(QStringLiteral("name"), shape->name().toQString());
        plane.insert(QStringLiteral("arrows"), arrows);
        plane.insert(QStringLiteral("xAxis"), QJsonArray{std::round((xAxis->startPoint().x - origin.x) * 100) / 100,
                                                         std::round((xAxis->endPoint().x - origin.x) * 100) / 100});
        plane.insert(QStringLiteral("labels"), labels);
        planes.append(plane);
    }
}

// Typed text and AsciiMath of a run of mathematics; the labels of the
// figures it holds follow as further lines, as the lines of an answer do.
// Intervals and sets are written between their delimiters in both.
QJsonObject mathJson(const MMathList& list)
{
    QStringList typed{typedWithDelimiters(list)};
    QStringList asciimath{asciiMathOf(list)};
    for (int i = 0; i < list.itemCount(); ++i) {
        const MMathObject* item = list.itemAt(i);
        if (item && item->kind() == MathShape)
            collectLabels(*static_cast<const MShape*>(item->payload()), typed, asciimath);
    }
    // A run that is only a figure has no line of its own.
    if (typed.size() > 1 && typed.first().isEmpty()) {
        typed.removeFirst();
        asciimath.removeFirst();
    }
    QJsonObject object;
    const QJsonValue figures = figureDescriptions(list);
    if (!figures.isNull())
        object.insert(QStringLiteral("figures"), figures);
    object.insert(QStringLiteral("typed"), typed.join(QStringLiteral("\r\n")));
    object.insert(QStringLiteral("asciimath"), asciimath.join(QStringLiteral("\r\n")));
    QJsonArray planes;
    collectVectorPlanes(list, planes);
    if (!planes.isEmpty())
        object.insert(QStringLiteral("vectorPlanes"), planes);
    return object;
}

// One saved option: an int32, a byte for a type that saves flags as
// bytes (written "b1" on the command line), or a string for a type that
// saves the texts of its combo-box items (written "s" and the text).
struct OptionValue
{
    int value = 0;
    bool byte = false;
    bool string = false;
    QString text;
};

// Replaces the set's option ints (the part of its record after the schema)
// with `values`, through loading, so that the type's own range checks
// apply; false when the record does not end with the type's part or the
// type refuses the values.
bool loadOptionInts(MGenerator& set, const QList<OptionValue>& values)
{
    QByteArray record;
    {
        CArchive ar(&record, CArchive::Store);
        set.serialize(ar);
        ar.close();
    }
    QByteArray own = set.settingsFingerprint();
    if (own.size() < 4 || !record.endsWith(own))
        return false;
    // The type's part opens with its int32 schema, which stays.
    QByteArray ints;
    {
        CArchive ar(&ints, CArchive::Store);
        for (const OptionValue& option : values) {
            if (option.string)
                ar.writeString(CString(option.text));
            else if (option.byte)
                ar.writeByte(uint8_t(option.value));
            else
                ar.writeInt(option.value);
        }
        ar.close();
    }
    QByteArray replaced = record.left(record.size() - own.size() + 4) + ints;
    try {
        CArchive ar(&replaced, CArchive::Load);
        set.serialize(ar);
    } catch (const MException&) {
        return false;
    }
    return true;
}

// The question as printed into `path`: the work shape and, when its answers
// are revealed, the answer and the answer shape over it.
bool writeQuestionPng(MExpQuestion& question, const QString& path)
{
    constexpr double zoomPercent = 200;
    constexpr int pad = 12;
    const QRect bounds = question.paintedBounds(zoomPercent, false);
    if (bounds.isNull() || bounds.isEmpty())
        return false;
    QImage image(bounds.width() + 2 * pad, bounds.height() + 2 * pad, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        MDrawContext context(&image);
        context.setZoom(0, zoomPercent / 100);
        IntPoint origin(pad - bounds.x(), pad - bounds.y());
        context.deviceToLogical(origin);
        question.drawQuestion(context, origin, false, true, false);
    }
    return writeProbePng(image, path);
}

} // namespace

namespace {

// Seeds the calling thread's generator and the process's shared engines,
// which shuffles and weighted picks draw from and which otherwise seed
// themselves from the clock: a seed gives the same questions in every run,
// term order included.
void seedRandomEngines(int seed)
{
    threadSrand(uint32_t(seed));
    seedSharedRandomEnginesForTesting(uint32_t(seed), uint32_t(seed));
}

// Builds in a row without an accepted question after which a set is given
// up. The program sets a set aside after two seconds without one, so that
// a slower machine tries less; the probe counts builds instead, so that a
// seed prints the same set in every run and on every machine. In those two
// seconds the program builds over ten thousand of a quick type's questions
// and a few hundred of a slow one's (some milliseconds each); a preset that
// is not spent gives a new question long before 2000 refusals.
constexpr int kBuildsWithoutQuestion = 2000;

// A question the set took, with the directions and description of the copy
// that built it (a set's texts follow its options and what it built last).
struct MadeQuestion
{
    MExpQuestion* question = nullptr;
    QString directions;
    QString description;
};

// Fills `set` with up to `count` questions as the program makes a new set
// on the calling thread (the regeneration controller's synchronous run):
// the worker builds on a copy of the set made from its record, seeded
// before its first build, and the set takes what it does not refuse (a
// repeated signature, equal choices). Empty when the set cannot be copied.
std::vector<MadeQuestion> makeSetAsTheProgramDoes(MGenerator& set, int count, int seed)
{
    std::vector<MadeQuestion> made;
    if (count <= 0)
        return made;
    std::vector<std::unique_ptr<MGenerator>> copies = set.makeClones(1);
    if (copies.empty())
        return made;
    MGenerator& worker = *copies.front();
    seedRandomEngines(seed);
    for (int refused = 0; refused < kBuildsWithoutQuestion && int(made.size()) < count;) {
        std::unique_ptr<MExpQuestion> question = worker.makeQuestion();
        MExpQuestion* built = question.get();
        if (!set.addQuestion(question)) {
            ++refused;
            continue;
        }
        refused = 0;
        made.push_back({built, worker.effectiveDirections().toQString(), worker.description().toQString()});
    }
    return made;
}

// What one set of a `generate` run is made from.
struct GenerateRequest
{
    QString className;
    QString preset;
    int seed = 1;
    int count = 10;
    int format = 0;
    QList<OptionValue> optionInts;
    QString pngPrefix;
};

// A new set of the class seeded with request.seed, its questions printed
// one JSON line each.
int generateSet(const GenerateRequest& request)
{
    const CRuntimeClass* record = findRuntimeClass(CString::fromQString(request.className));
    std::unique_ptr<CObject> object(record ? record->createObject() : nullptr);
    auto* set = dynamic_cast<MGenerator*>(object.get());
    if (!set) {
        std::fprintf(stderr, "zpc-probe: '%s' is not a registered question type\n",
                     request.className.toUtf8().constData());
        return ProbeFailed;
    }
    // The panel may draw too (its samples).
    seedRandomEngines(request.seed);
    const QString& preset = request.preset;
    if (MQueryOptions* panel = set->optionsPanel(); panel && !preset.isEmpty()) {
        set->pushOptions();
        if (preset == QLatin1String("easy"))
            panel->setEasyOptions();
        else if (preset == QLatin1String("medium"))
            panel->setMediumOptions();
        else
            panel->setHardOptions();
        set->pullOptions();
    }
    if (!request.optionInts.isEmpty() && !loadOptionInts(*set, request.optionInts)) {
        std::fprintf(stderr, "zpc-probe: the set refuses the options\n");
        return ProbeFailed;
    }
    if (request.format != 0)
        set->setAnswerFormat(request.format);

    const std::vector<MadeQuestion> made = makeSetAsTheProgramDoes(*set, request.count, request.seed);
    for (int index = 0; index < int(made.size()); ++index) {
        const MadeQuestion& entry = made[size_t(index)];
        MExpQuestion* kept = entry.question;
        const bool multipleChoice = kept->answerFormat() == MQuestion::kMultipleChoice;
        QJsonArray choices;
        if (multipleChoice) {
            for (int i = 0; i < kept->numChoicesAvailable(); ++i) {
                if (const MMathList* choice = kept->choice(i))
                    choices.append(mathJson(*choice));
            }
        }
        const MMathList* answer = kept->choice(kept->correctIndex());
        QJsonObject line;
        line.insert(QStringLiteral("seed"), request.seed);
        line.insert(QStringLiteral("number"), kept->number());
        line.insert(QStringLiteral("leadIn"), kept->numberSuffix().toQString());
        line.insert(QStringLiteral("prompt"), mathJson(kept->prompt()));
        line.insert(QStringLiteral("answer"), answer ? mathJson(*answer) : QJsonObject());
        line.insert(QStringLiteral("choices"), choices);
        line.insert(QStringLiteral("correct"), multipleChoice ? kept->correctIndex() : -1);
        // The page shows the first choices only; the rest are spares that a
        // document set to show more choices shows.
        line.insert(QStringLiteral("shown"), multipleChoice ? kept->numChoicesShown() : 0);
        // The plane to draw on and the key's overlay, described as above.
        if (const MShape* work = kept->workShape(); work && !work->description().isEmpty())
            line.insert(QStringLiteral("workShape"), work->description().toQString());
        if (const MShape* overlay = kept->answerShape(); overlay && !overlay->description().isEmpty())
            line.insert(QStringLiteral("answerShape"), overlay->description().toQString());
        for (const auto& [key, figure] : {std::pair{"workLabels", kept->workShape()},
                                          std::pair{"answerLabels", kept->answerShape()}}) {
            QJsonArray labels;
            if (figure)
                collectPlacedLabels(*figure, labels);
            if (!labels.isEmpty())
                line.insert(QLatin1String(key), labels);
        }
        line.insert(QStringLiteral("directions"), entry.directions);
        line.insert(QStringLiteral("description"), entry.description);
        std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
        if (!request.pngPrefix.isEmpty()) {
            const int revealed = kept->answersRevealed();
            bool written = true;
            for (int key : {0, 1}) {
                kept->setAnswersRevealed(key);
                written = written && writeQuestionPng(*kept, QStringLiteral("%1-%2%3.png")
                                                                 .arg(request.pngPrefix)
                                                                 .arg(index + 1)
                                                                 .arg(key ? QStringLiteral("-key") : QString()));
            }
            kept->setAnswersRevealed(revealed);
            if (!written) {
                std::fprintf(stderr, "zpc-probe: could not draw question %d\n", index + 1);
                return ProbeFailed;
            }
        }
    }
    // A teacher is told when the options ran out of different questions,
    // and keeps what was made; so is whoever reads the probe.
    if (int(made.size()) < request.count)
        std::fprintf(stderr, "zpc-probe: seed %d: only %d unique question(s) could be generated of the %d asked\n",
                     request.seed, int(made.size()), request.count);
    return ProbeOk;
}

} // namespace

int runGenerate(const QStringList& args)
{
    if (args.isEmpty())
        return probeBadArgument(QStringLiteral("generate takes CLASS"));
    GenerateRequest request;
    request.className = args.first();
    // --seeds S,S,...: one set after another in one run, each as --seed S
    // alone would make it, so that a check over many seeds starts the
    // program once.
    QList<int> seeds{request.seed};
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        bool ok = true;
        if (arg == QLatin1String("--mc")) {
            request.format = MQuestion::kMultipleChoice;
        } else if (arg == QLatin1String("--fr")) {
            request.format = MQuestion::kFreeResponse;
        } else if (i + 1 < args.size() && arg == QLatin1String("--seed")) {
            seeds = {args.at(++i).toInt(&ok)};
        } else if (i + 1 < args.size() && arg == QLatin1String("--seeds")) {
            seeds.clear();
            for (const QString& value : args.at(++i).split(QLatin1Char(','))) {
                seeds.append(value.toInt(&ok));
                if (!ok)
                    break;
            }
            ok = ok && seeds.size() <= kMaxCount;
        } else if (i + 1 < args.size() && arg == QLatin1String("--count")) {
            request.count = args.at(++i).toInt(&ok);
            ok = ok && request.count >= 0 && request.count <= kMaxCount;
        } else if (i + 1 < args.size() && arg == QLatin1String("--options")) {
            for (const QString& value : args.at(++i).split(QLatin1Char(','))) {
                OptionValue option;
                if (value.startsWith(QLatin1Char('s'))) {
                    option.string = true;
                    option.text = value.mid(1);
                    request.optionInts.append(option);
                    continue;
                }
                option.byte = value.startsWith(QLatin1Char('b'));
                option.value = (option.byte ? value.mid(1) : value).toInt(&ok);
                ok = ok && (!option.byte || (option.value >= 0 && option.value <= 255));
                request.optionInts.append(option);
                if (!ok)
                    break;
            }
        } else if (i + 1 < args.size() && arg == QLatin1String("--png")) {
            request.pngPrefix = args.at(++i);
        } else if (i + 1 < args.size() && arg == QLatin1String("--preset")) {
            request.preset = args.at(++i);
            ok = request.preset == QLatin1String("easy") || request.preset == QLatin1String("medium")
                 || request.preset == QLatin1String("hard");
        } else {
            ok = false;
        }
        if (!ok)
            return probeBadArgument(QStringLiteral("bad argument '%1'").arg(arg));
    }
    // Pictures are numbered within a set: two sets would overwrite them.
    if (!request.pngPrefix.isEmpty() && seeds.size() > 1)
        return probeBadArgument(QStringLiteral("--png takes one seed"));
    for (int seed : seeds) {
        request.seed = seed;
        if (const int status = generateSet(request); status != ProbeOk)
            return status;
    }
    return ProbeOk;
}
