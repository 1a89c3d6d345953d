// `panel`: a question type's options panel at a preset, drawn offscreen into
// a PNG, samples and all, so that a change of a panel's code can be compared
// picture for picture.

#include "ProbeCommands.h"

#include "core/CObject.h"
#include "core/RandomHelpers.h"
#include "model/MGenerator.h"
#include "model/MQueryOptions.h"
#include "platform/ThreadRandom.h"

#include <QApplication>
#include <QImage>

#include <cstdint>
#include <cstdio>
#include <memory>

int runPanel(const QStringList& args)
{
    if (args.size() < 2)
        return probeBadArgument(QStringLiteral("panel takes a class and OUT.png"));
    QString preset;
    int seed = 1;
    for (int i = 2; i < args.size(); ++i) {
        bool ok = true;
        if (i + 1 < args.size() && args[i] == QLatin1String("--preset"))
            preset = args[++i];
        else if (i + 1 < args.size() && args[i] == QLatin1String("--seed"))
            seed = args[++i].toInt(&ok);
        else
            ok = false;
        if (!ok)
            return probeBadArgument(QStringLiteral("unknown option %1").arg(args[i]));
    }
    const CRuntimeClass* record = findRuntimeClass(CString::fromQString(args[0]));
    std::unique_ptr<CObject> object(record ? record->createObject() : nullptr);
    auto* set = dynamic_cast<MGenerator*>(object.get());
    if (!set)
        return probeBadArgument(QStringLiteral("%1 is not a registered question type").arg(args[0]));
    // The samples draw: a seed gives the same picture in every run.
    threadSrand(uint32_t(seed));
    seedSharedRandomEnginesForTesting(uint32_t(seed), uint32_t(seed));
    MQueryOptions* panel = set->optionsPanel();
    if (!panel)
        return probeBadArgument(QStringLiteral("%1 has no options panel").arg(args[0]));
    set->pushOptions();
    panel->updateData(false);
    // A preset as its button applies it: onto the controls, then the
    // samples. Setting the members alone would be undone by the refresh,
    // which reads the controls back first.
    if (preset == QLatin1String("easy"))
        panel->onEasyClicked();
    else if (preset == QLatin1String("medium"))
        panel->onMediumClicked();
    else if (preset == QLatin1String("hard"))
        panel->onHardClicked();
    else if (!preset.isEmpty())
        return probeBadArgument(QStringLiteral("a preset is easy, medium or hard, not %1").arg(preset));
    else
        panel->optionsChanged();
    panel->adjustSize();
    panel->show();
    QApplication::processEvents();
    const QImage picture = panel->grab().toImage();
    panel->hide();
    if (!writeProbePng(picture, args[1]))
        return ProbeFailed;
    std::printf("size=%dx%d\n", picture.width(), picture.height());
    return ProbeOk;
}
