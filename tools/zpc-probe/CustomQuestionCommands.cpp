#include "ProbeCommands.h"

#include "custom/MCustomQuestionGenerator.h"
#include "custom/MCustomQuestionOptions.h"
#include "model/MDocument.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"

#include <QApplication>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

#include <cstdio>
#include <memory>

// The ten built-in examples of the custom-question editor, one set each and
// multiple choice where they have wrong choices, saved as an assignment.
int runCustomExamples(const QStringList& args)
{
    if (args.size() != 1)
        return probeBadArgument(QStringLiteral("custom-examples takes OUT.ov-zpc"));
    threadSrand(7);
    MDocument document;
    for (int k = 1; k <= MCustomQuestionOptions::kExampleCount; ++k) {
        auto set = std::make_unique<MCustomQuestionGenerator>();
        MCustomQuestionOptions::writeExample(k, set->content());
        set->setAnswerFormat(MQuestion::kMultipleChoice);
        set->pushOptions();
        std::unique_ptr<MExpQuestion> question = set->makeQuestion();
        if (!question || !set->addQuestion(question)) {
            std::fprintf(stderr, "zpc-probe: example %d gave no question\n", k);
            return ProbeFailed;
        }
        document.appendSet(std::move(set));
    }
    document.renumber();
    QString error;
    if (!document.saveToFile(args[0], &error)) {
        std::fprintf(stderr, "zpc-probe: %s\n", error.toUtf8().constData());
        return ProbeFailed;
    }
    std::printf("sets=%d\n", document.setCount());
    return ProbeOk;
}

// The editor of a new custom set after its Example button gave example K
// (its picks steered to K), grabbed into a PNG; with --dark in the dark
// scheme.
int runCustomEditor(const QStringList& args)
{
    QStringList rest = args;
    // The dark scheme arrives as a dark application palette.
    if (rest.removeAll(QStringLiteral("--dark")) > 0) {
        QPalette dark(QColor(0x20, 0x20, 0x20), QColor(0x30, 0x30, 0x30));
        dark.setColor(QPalette::Link, QColor(0x4C, 0xA3, 0xFF));
        QApplication::setPalette(dark);
    }
    bool isNumber = false;
    const int wanted = rest.size() == 2 ? rest[0].toInt(&isNumber) : 0;
    if (!isNumber || wanted < 1 || wanted > MCustomQuestionOptions::kExampleCount)
        return probeBadArgument(QStringLiteral("custom-editor takes K (1 to 10), OUT.png and --dark"));
    MCustomQuestionGenerator set;
    MCustomQuestionOptions* panel = set.options();
    if (!panel)
        return probeBadArgument(QStringLiteral("custom-editor needs a widgets application"));
    set.pushOptions();
    panel->show();
    auto* example = panel->findChild<QPushButton*>(QStringLiteral("example"));
    for (int click = 0; click < 100 && MCustomQuestionOptions::lastExamplePicks()[0] != wanted; ++click)
        example->click();
    QApplication::processEvents();
    const bool saved = writeProbePng(panel->grab().toImage(), rest[1]);
    panel->hide();
    if (!saved)
        return ProbeFailed;
    std::printf("example=%d\n", MCustomQuestionOptions::lastExamplePicks()[0]);
    return ProbeOk;
}
