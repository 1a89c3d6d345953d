// zpc_fuzz_document: the input is a whole assignment file, and also the
// uncompressed body of one (a file's checksum stops most mutations before
// its body, a body read as undo reads it does not). Opens it as the program
// does; a file that opens must save again, open again as the same
// document and save to the same body, draw its heading, and come back from
// an undo snapshot. A file that does not open must leave the open document
// as it was. The test question type is linked in, so that files with sets
// reach the set records.

#include "FuzzSupport.h"

#include "math/values/MDrawContext.h"
#include "model/MDocument.h"

namespace {

QByteArray bodyOf(MDocument& document)
{
    // Without the save time: equal documents give equal bytes.
    const QByteArray image = document.serializedCopy();
    return image.mid(30);
}

void useDocument(MDocument& document)
{
    QByteArray image;
    if (!document.saveToBytes(image))
        fuzz::fail("an opened document does not save");
    MDocument reopened;
    if (!reopened.loadFromBytes(image))
        fuzz::fail("a saved document does not open again", image.toHex());
    if (reopened.setCount() != document.setCount() || reopened.questionCount() != document.questionCount()
        || !(reopened.heading() == document.heading()))
        fuzz::fail("a saved document opens as another document", image.toHex());
    if (bodyOf(reopened) != bodyOf(document))
        fuzz::fail("a reopened document saves to another body", image.toHex());

    MExtent extent;
    MDrawContext context;
    context.setZoom(0, 1.0);
    MHeading heading = document.heading();
    heading.drawInRect(extent, context, document.printableRect(), true);

    const QByteArray snapshot = document.compressedBody();
    const int sets = document.setCount();
    document.deleteAllSets();
    if (!document.loadBody(snapshot, false) || document.setCount() != sets)
        fuzz::fail("an undo snapshot does not restore");
    document.renumber();
    document.markChanged(true);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startUp();
    MDocument::setMessageSink([](const QString&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    MDocument document;
    const int setsBefore = document.setCount();
    if (document.loadFromBytes(bytes))
        useDocument(document);
    else if (document.setCount() != setsBefore)
        fuzz::fail("a file that does not open changed the document", bytes.toHex());

    MDocument fromBody;
    if (fromBody.readBody(bytes, false))
        useDocument(fromBody);
    else if (fromBody.setCount() != 0)
        fuzz::fail("a body that does not read changed the document", bytes.toHex());
    return 0;
}
