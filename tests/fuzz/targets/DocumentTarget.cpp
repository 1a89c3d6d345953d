// zpc_fuzz_document: the input is a whole assignment file, and also the
// uncompressed body of one (a file's checksum stops most mutations before
// its body, a body read as undo reads it does not). Opens it as the program
// does; a file that opens must save again, open again as the same
// document and save to the same body, draw its heading, and come back from
// an undo snapshot; every set then builds a question from the options the
// file gave it, and its first question is drawn. A file that does not open
// must leave the open document as it was. Every question type is linked in
// (the test type too), so that files with sets reach the set records.
//
// The harness has a GUI application, not a widgets one: a set read from a
// file makes no options panel (it is made when the user opens it), and a
// set that builds needs none, so loading and building here must never make
// a widget (which would abort).

#include "FuzzSupport.h"

#include "math/values/MDrawContext.h"
#include "model/MDocument.h"
#include "model/MGenerator.h"
#include "platform/ThreadRandom.h"

namespace {

// The generators' draws depend on the input alone.
constexpr uint32_t kBuildSeed = 20261219;

// A new question in the first one's place (or a first question), as a
// regeneration or a worker's copy makes it; the document must still save
// and open again.
void buildInEverySet(MDocument& document)
{
    threadSrand(kBuildSeed);
    for (const auto& set : document.sets()) {
        if (set->existingOptionsPanel())
            fuzz::fail("a set read from a file made its options panel");
        if (MExpQuestion* first = set->questionAt(0)) {
            fuzz::usePrintable(*set->regenerateQuestion(first));
        } else {
            std::unique_ptr<MExpQuestion> question = set->makeQuestion();
            set->addQuestion(question);
        }
    }
    QByteArray image;
    if (!document.saveToBytes(image))
        fuzz::fail("a document whose sets built does not save");
    MDocument reopened;
    if (!reopened.loadFromBytes(image) || reopened.setCount() != document.setCount())
        fuzz::fail("a document whose sets built does not open again", image.toHex());
}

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
    buildInEverySet(document);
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
