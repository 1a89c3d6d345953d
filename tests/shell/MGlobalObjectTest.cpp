/*
 * Checks that the log path gets one slash before debug.log, with or without a trailing slash on
 * the folder, and that appLog() hands out the global object's own log.
 */
#include "shell/MGlobalObject.h"

#include <gtest/gtest.h>

TEST(MGlobalObject, LogFileLivesInTheApplicationDataFolder)
{
    EXPECT_EQ(logFilePathIn(QStringLiteral("/home/t/.local/share/app")), CString("/home/t/.local/share/app/debug.log"));
    EXPECT_EQ(logFilePathIn(QStringLiteral("/home/t/.local/share/app/")), CString("/home/t/.local/share/app/debug.log"));
}

TEST(MGlobalObject, ApplicationLogIsTheGlobalObjectsLog)
{
    EXPECT_EQ(&appLog(), &globalObject.log);
}
