#include "ProbeCommands.h"

#include "core/CArchive.h"
#include "core/CObject.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "math/values/MDrawContext.h"
#include "math/values/MPrintable.h"
#include "model/MGenerator.h"
#include "model/MQueryOptions.h"
#include "platform/ThreadRandom.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <memory>

namespace {

constexpr int kMaxCount = 10000;

QJsonObject mathJson(const MMathList& list)
{
    QJsonObject object;
    object.insert(QStringLiteral("typed"), list.typedText().toQString());
    object.insert(QStringLiteral("asciimath"), list.supportsMarkup(MarkupAsciiMath)
                                                   ? list.markup(MarkupAsciiMath).toQString()
                                                   : QString());
    return object;
}

// One saved option: an int32, or a byte for a type that saves flags as
// bytes (written "b1" on the command line).
struct OptionValue
{
    int value = 0;
    bool byte = false;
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
            if (option.byte)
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
    return image.save(path, "PNG");
}

} // namespace

int runGenerate(const QStringList& args)
{
    if (args.isEmpty())
        return probeBadArgument(QStringLiteral("generate takes CLASS"));
    QString preset;
    int seed = 1;
    int count = 10;
    int format = 0;
    QList<OptionValue> optionInts;
    QString pngPrefix;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        bool ok = true;
        if (arg == QLatin1String("--mc")) {
            format = MQuestion::kMultipleChoice;
        } else if (arg == QLatin1String("--fr")) {
            format = MQuestion::kFreeResponse;
        } else if (i + 1 < args.size() && arg == QLatin1String("--seed")) {
            seed = args.at(++i).toInt(&ok);
        } else if (i + 1 < args.size() && arg == QLatin1String("--count")) {
            count = args.at(++i).toInt(&ok);
            ok = ok && count >= 0 && count <= kMaxCount;
        } else if (i + 1 < args.size() && arg == QLatin1String("--options")) {
            for (const QString& value : args.at(++i).split(QLatin1Char(','))) {
                OptionValue option;
                option.byte = value.startsWith(QLatin1Char('b'));
                option.value = (option.byte ? value.mid(1) : value).toInt(&ok);
                ok = ok && (!option.byte || (option.value >= 0 && option.value <= 255));
                optionInts.append(option);
                if (!ok)
                    break;
            }
        } else if (i + 1 < args.size() && arg == QLatin1String("--png")) {
            pngPrefix = args.at(++i);
        } else if (i + 1 < args.size() && arg == QLatin1String("--preset")) {
            preset = args.at(++i);
            ok = preset == QLatin1String("easy") || preset == QLatin1String("medium") || preset == QLatin1String("hard");
        } else {
            ok = false;
        }
        if (!ok)
            return probeBadArgument(QStringLiteral("bad argument '%1'").arg(arg));
    }
    const CRuntimeClass* record = findRuntimeClass(CString::fromQString(args.first()));
    std::unique_ptr<CObject> object(record ? record->createObject() : nullptr);
    auto* set = dynamic_cast<MGenerator*>(object.get());
    if (!set) {
        std::fprintf(stderr, "zpc-probe: '%s' is not a registered question type\n", args.first().toUtf8().constData());
        return ProbeFailed;
    }
    threadSrand(uint32_t(seed));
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
    if (!optionInts.isEmpty() && !loadOptionInts(*set, optionInts)) {
        std::fprintf(stderr, "zpc-probe: the set refuses the options\n");
        return ProbeFailed;
    }
    if (format != 0)
        set->setAnswerFormat(format);

    for (int made = 0, attempts = 0; made < count && attempts < 10 * count + 10; ++attempts) {
        std::unique_ptr<MExpQuestion> question = set->makeQuestion();
        MExpQuestion* kept = question.get();
        if (!set->addQuestion(question))
            continue;
        ++made;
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
        line.insert(QStringLiteral("number"), kept->number());
        line.insert(QStringLiteral("leadIn"), kept->numberSuffix().toQString());
        line.insert(QStringLiteral("prompt"), mathJson(kept->prompt()));
        line.insert(QStringLiteral("answer"), answer ? mathJson(*answer) : QJsonObject());
        line.insert(QStringLiteral("choices"), choices);
        line.insert(QStringLiteral("correct"), multipleChoice ? kept->correctIndex() : -1);
        line.insert(QStringLiteral("directions"), set->effectiveDirections().toQString());
        line.insert(QStringLiteral("description"), set->description().toQString());
        std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
        if (!pngPrefix.isEmpty()) {
            const int revealed = kept->answersRevealed();
            bool written = true;
            for (int key : {0, 1}) {
                kept->setAnswersRevealed(key);
                written = written && writeQuestionPng(*kept, QStringLiteral("%1-%2%3.png")
                                                                 .arg(pngPrefix)
                                                                 .arg(made)
                                                                 .arg(key ? QStringLiteral("-key") : QString()));
            }
            kept->setAnswersRevealed(revealed);
            if (!written) {
                std::fprintf(stderr, "zpc-probe: could not draw question %d\n", made);
                return ProbeFailed;
            }
        }
    }
    return ProbeOk;
}
