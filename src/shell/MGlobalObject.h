#pragma once

#include "catalog/ProgramInfo.h"
#include "core/MLogFile.h"
#include "model/MDocument.h"
#include "model/MPreferences.h"
#include "model/MThreadFontCache.h"

#include <QObject>

#include <atomic>
#include <memory>

// The state the whole application shares, built before main runs and
// destroyed after it returns. The services of the other subsystems join it as
// they are built.
class MGlobalObject : public QObject
{
    Q_OBJECT

public:
    MGlobalObject();
    ~MGlobalObject() override;

    // The start-up set-up, called once by main on the GUI thread after the
    // application object exists: the product record names the application
    // (the settings store is keyed by its names), then the preferences are
    // set to their defaults again (now in the language of the run) and
    // loaded from the settings store.
    void initialize();

    // The edition this build carries. Filled from the product table already
    // when the object is built, so that code before start-up (and every
    // test) reads the edition's names and version; start-up fills it again
    // in the language of the run.
    ProgramInfo programInfo;
    // Sent to the online service as the operating system.
    QString platformText = QStringLiteral("Win");

    // One default font per thread that measures text.
    MThreadFontCache fontCache;
    // The live preferences, at their defaults from construction on. Question
    // builders on worker threads read them without a lock; they change only
    // while no generation runs.
    MPreferences preferences;
    // The application log: information and above, time-stamped; it writes
    // nothing until initialize gives it its file.
    MLogFile log;
    // The open assignment, made once the preferences it starts from are set.
    std::unique_ptr<MDocument> document;
    // Set while an assignment is prepared for the online service: symbols
    // are then drawn as Unicode in the text font. Workers read it while the
    // GUI thread sets and clears it.
    std::atomic<bool> embeddedFontMode = false;
};

extern MGlobalObject globalObject;

// "debug.log" in the given application-data folder.
CString logFilePathIn(const QString& appLocalDataFolder);
