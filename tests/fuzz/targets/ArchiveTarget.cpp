// zpc_fuzz_archive: the input is an archive stream. Loads it the way a
// document is loaded (a root object of any class, then the objects and
// references that follow), then uses the root: saves it and loads that
// back, compares holders and runs with their copies, and measures, draws
// and writes markup for whatever can be printed. An archive exception is a
// normal outcome.

#include "FuzzSupport.h"

#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"


namespace {

void useRoot(CObject& root)
{
    fuzz::checkSavedCopyLoads(root);
    if (auto* holder = dynamic_cast<MMathObject*>(&root)) {
        MMathObject copy(*holder);
        (void)(copy == *holder);
        (void)holder->typedText();
    }
    if (auto* run = dynamic_cast<MMathList*>(&root)) {
        MMathList copy(*run);
        (void)(copy == *run);
        (void)run->typedText();
    }
    if (auto* printable = dynamic_cast<MPrintable*>(&root))
        fuzz::usePrintable(*printable);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // The root first, then what follows it; all of it is released on return.
    fuzz::LoadedObjects owned;
    CObject* root = nullptr;
    try {
        CArchive ar(&bytes, CArchive::Load);
        fuzz::LoadedObjects::prepare(ar);
        root = ar.readObject();
        owned.adoptLastRead(ar, root);
        while (ar.bytesLeft() > 0) {
            CObject* next = ar.readObject();
            owned.adoptLastRead(ar, next);
        }
    } catch (const MArchiveException&) {
        return 0;
    }
    if (root)
        useRoot(*root);
    return 0;
}
