#include "ProbeCommands.h"

#include "core/CArchive.h"
#include "core/MException.h"

#include <QFile>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Prints each event of a load as one line: offset, indentation by nesting,
// then what was read.
class DumpTracer : public MArchiveTracer
{
public:
    void archiveEvent(const MArchiveEvent& e) override
    {
        const QByteArray indent(2 * e.depth, ' ');
        std::printf("%08llx %s", static_cast<unsigned long long>(e.offset), indent.constData());
        switch (e.kind) {
        case MArchiveEvent::NullObject:
            std::printf("null\n");
            break;
        case MArchiveEvent::NewClass:
            std::printf("class-new %s schema=%lld index=%u\n", e.name.c_str(), static_cast<long long>(e.value), e.index);
            break;
        case MArchiveEvent::ClassRef:
            std::printf("class-ref %s index=%u\n", e.name.c_str(), e.index);
            break;
        case MArchiveEvent::NewObject:
            std::printf("object %s index=%u\n", e.name.c_str(), e.index);
            break;
        case MArchiveEvent::ObjectRef:
            std::printf("object-ref index=%u\n", e.index);
            break;
        case MArchiveEvent::Count:
            std::printf("count %lld\n", static_cast<long long>(e.value));
            break;
        case MArchiveEvent::KeyedList:
            std::printf("keyed-list count=%lld\n", static_cast<long long>(e.value));
            break;
        case MArchiveEvent::Datum:
            std::printf("datum %s %s\n", e.detail.c_str(), e.name.c_str());
            break;
        case MArchiveEvent::NestedBegin:
            std::printf("nested-archive bytes=%lld\n", static_cast<long long>(e.value));
            break;
        case MArchiveEvent::NestedEnd:
            std::printf("nested-archive end\n");
            break;
        }
    }
};

} // namespace

int runDump(const QStringList& args)
{
    if (args.size() != 1)
        return probeBadArgument(QStringLiteral("dump takes one argument: FILE"));
    QFile file(args.first());
    if (!file.open(QIODevice::ReadOnly))
        return probeBadArgument(QStringLiteral("cannot open '%1': %2").arg(args.first(), file.errorString()));
    QByteArray bytes = file.readAll();

    DumpTracer tracer;
    // The objects read at the top level live as long as the archive: its map
    // points at them, and a later reference must find them alive. Declared
    // before the archive, so they go after it.
    std::vector<std::unique_ptr<CObject>> topLevel;
    CArchive ar(&bytes, CArchive::Load);
    ar.setTracer(&tracer);
    try {
        while (ar.bytesLeft() > 0) {
            CObject* object = ar.readObject();
            // A reference to an object read before is not a new owner.
            if (ar.lastReadCreatedObject())
                topLevel.emplace_back(object);
        }
    } catch (const MArchiveException& e) {
        std::fflush(stdout);
        std::fprintf(stderr, "zpc-probe: %08llx: %s\n", static_cast<unsigned long long>(ar.position()), e.what());
        return ProbeFailed;
    }
    std::printf("%08llx end\n", static_cast<unsigned long long>(ar.position()));
    return ProbeOk;
}
