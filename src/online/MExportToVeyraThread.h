#pragma once

#include <QRunnable>

class MExportToVeyraThreadController;

// One export worker on the application's thread pool: takes jobs from its
// controller until none is left. The pool deletes it when it returns.
class MExportToVeyraThread : public QRunnable
{
public:
    explicit MExportToVeyraThread(MExportToVeyraThreadController* controller) : m_controller(controller) {}

    void run() override;

private:
    MExportToVeyraThreadController* m_controller = nullptr; // not owned
};
