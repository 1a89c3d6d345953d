// zpc_fuzz_archive: the input is an archive stream. Loads it the way a
// document is loaded (a root object of any class, then the objects and
// references that follow), then uses the root: saves it and loads that
// back, compares holders and runs with their copies, and measures, draws
// and writes markup for whatever can be printed. An archive exception is a
// normal outcome.

#include "FuzzSupport.h"

#include "graphs/MGeometryGraph.h"
#include "graphs/conics/MConicSection.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"

#include <memory>


namespace {

// Two inches of plane: enough to lay out and draw every mark.
constexpr double kConicPlaneSize = 2880;

// The exact values, the standard form and, for a valid conic, its drawing
// on the plane fitted to it.
void useConic(const MConicSection& conic)
{
    (void)conic.conicKind();
    (void)conic.typeName();
    if (!conic.isValid())
        return;
    MEquation standard = conic.standardEquation();
    fuzz::usePrintable(standard);
    (void)conic.eccentricity();
    std::unique_ptr<MGeometryGraph> plane = conic.makeFittedGraph(kConicPlaneSize);
    if (!plane)
        return;
    // The plane owns what is drawn on it.
    (void)conic.drawOnGraph(*plane);
    fuzz::usePrintable(*plane);
}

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
    if (auto* conic = dynamic_cast<MConicSection*>(&root))
        useConic(*conic);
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
