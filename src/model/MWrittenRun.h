#pragma once

#include <QtGlobal>

#include <memory>

// A run of a written body that its writer copied from bytes it wrote
// before: the same mark always stands for the same bytes, and a mark is
// never given to other bytes while anyone holds it, so a reader that kept
// the mark from an earlier body knows the run without reading it.
struct MWrittenRun
{
    using Mark = std::shared_ptr<const char>;

    qsizetype offset = 0;
    qsizetype length = 0;
    Mark mark;
};
