// zpc_fuzz_holder: the input is an archive holding a math holder record and
// then a run of text and mathematics, the two records a document keeps for
// each item. Loads both and uses them: saves and reloads, compares with
// copies, writes typed text and reads it back, writes both markups,
// measures and draws. An archive exception is a normal outcome.

#include "FuzzSupport.h"

#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"

namespace {

void useHolder(MMathObject& holder)
{
    fuzz::checkSavedCopyLoads(holder);
    MMathObject copy(holder);
    (void)(copy == holder);
    (void)holder.hash();
    MMathObject retyped;
    retyped.setFromText(holder.typedText());
    (void)(retyped == holder);
    (void)holder.delimitedMarkup(MarkupShorter);
    fuzz::usePrintable(holder);
    fuzz::usePrintable(copy);
}

void useRun(MMathList& run)
{
    fuzz::checkSavedCopyLoads(run);
    MMathList copy(run);
    (void)(copy == run);
    (void)run.hash();
    MMathList retyped;
    retyped.appendMarkup(run.typedText());
    (void)(retyped == run);
    (void)run.plainText();
    (void)run.describe(1);
    fuzz::usePrintable(run);
    copy.wrapToWidth(1440);
    fuzz::usePrintable(copy);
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
    std::unique_ptr<MMathObject> holder;
    std::unique_ptr<MMathList> run;
    try {
        CArchive ar(&bytes, CArchive::Load);
        holder.reset(readOwnedObject<MMathObject>(ar));
        run.reset(readOwnedObject<MMathList>(ar));
    } catch (const MArchiveException&) {
        return 0;
    }
    if (holder)
        useHolder(*holder);
    if (run)
        useRun(*run);
    return 0;
}
