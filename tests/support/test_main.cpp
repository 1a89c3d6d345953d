#include "platform/FileSizeSignal.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

// Objects a test hands to the event loop for deletion go before the next
// test: a suite runs its tests in one process, and a window left waiting
// for deletion would otherwise still be the active window of the next one.
class DeferredDeletions : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

// Every suite runs inside an application object: translations, fonts and
// painting need one. Widgets and painting work headless on "offscreen". A
// suite starts as the program does, so that a write past a file-size limit
// fails there as it fails in the program.
int main(int argc, char** argv)
{
    ignoreFileSizeSignal();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new DeferredDeletions);
    return RUN_ALL_TESTS();
}
