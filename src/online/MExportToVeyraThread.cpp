/*
 * Pool workers run the controller's job loop without processing GUI events.
 */
#include "online/MExportToVeyraThread.h"

#include "online/MExportToVeyraThreadController.h"

void MExportToVeyraThread::run()
{
    m_controller->runJobs(false);
}
