#pragma once

#include "core/MLogFile.h"
#include "core/MVersion.h"
#include "model/MPreferences.h"
#include "model/MThreadFontCache.h"

#include <QObject>

#include <atomic>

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
    // application object and its names exist: the preferences are set to
    // their defaults again (now in the language of the run) and loaded from
    // the settings store.
    void initialize();

    // The version of this program.
    MVersion programVersion{3, 7, 0, 0};

    // One default font per thread that measures text.
    MThreadFontCache fontCache;
    // The live preferences, at their defaults from construction on. Question
    // builders on worker threads read them without a lock; they change only
    // while no generation runs.
    MPreferences preferences;
    // The application log: information and above, time-stamped; it writes
    // nothing until initialize gives it its file.
    MLogFile log;
    // Set while an assignment is prepared for the online service: symbols
    // are then drawn as Unicode in the text font. Workers read it while the
    // GUI thread sets and clears it.
    std::atomic<bool> embeddedFontMode = false;
};

extern MGlobalObject globalObject;

// Gives the application object the organisation and application names of
// this edition, under which the settings store keeps its settings.
void setApplicationNames();

// "debug.log" in the given application-data folder.
CString logFilePathIn(const QString& appLocalDataFolder);
