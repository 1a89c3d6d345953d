/*
 * Replaces the process-wide SIGXFSZ disposition and does not keep the previous one.
 */
#include "platform/FileSizeSignal.h"

#include <csignal>

void ignoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
