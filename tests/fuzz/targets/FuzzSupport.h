#pragma once

// What the fuzz targets share: the GUI application that drawing needs, and
// the ways they use whatever they loaded or read. A fault shows as a crash,
// a sanitizer report or an abort with a message on standard error.

#include "core/CArchive.h"
#include "core/CObList.h"
#include "core/CObject.h"
#include "core/CString.h"
#include "core/MException.h"
#include "math/values/MDrawContext.h"
#include "math/values/MExtent.h"
#include "math/values/MMathObject.h"
#include "math/values/MPrintable.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

// The application of a fuzz target is never destroyed, and fontconfig then
// leaves a few blocks of its own unreachable at exit; nothing of ours is
// behind them. Not inline, so that it is emitted: each target is one
// source file.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

namespace fuzz {

// Drawing needs a GUI application; a fuzzer has no display to give it. The
// application lives as long as the process. The target then draws once
// before the first input, so that the font caches, made on the first
// drawing and kept, are not taken for a leak of that input.
inline void initGui()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "zpc_fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}

[[noreturn]] inline void fail(const char* what, const QByteArray& detail = QByteArray())
{
    std::fprintf(stderr, "zpc_fuzz: %s\n%s\n", what, detail.constData());
    std::abort();
}

// Measures the printable, draws it into a small image at a small zoom (most
// of it lands off the image, which is fine: the drawing code still runs)
// and asks for both markups.
inline void usePrintable(MPrintable& printable)
{
    MExtent extent;
    printable.measure(extent);
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        MDrawContext context(&image);
        context.setZoom(0, 0.1);
        IntPoint position(0, -extent.ascent());
        printable.draw(extent, context, position, 0);
    }
    for (int format : {MarkupLatex, MarkupAsciiMath}) {
        if (printable.supportsMarkup(format))
            (void)printable.markup(format);
    }
}

// What every target does once: the application, then one drawing, so that
// the font caches it makes and keeps are not taken for a leak of an input.
inline void startUp()
{
    initGui();
    MMathObject warmUp;
    warmUp.setFromText(CString("sqrt(x^2 + 1)/2 = sin(x)"));
    usePrintable(warmUp);
}

// What a target read at the top level of an archive: the objects each read
// created (a reference to one read before has its owner already). A list
// does not own its elements: whoever loaded it does. A top-level list is
// read as an owning one, as keyed data read theirs, so that the loader has
// refused any element some other loaded object owns; its elements, and
// those of lists among them, are then the target's, each once.
class LoadedObjects
{
public:
    // Before the first top-level read.
    static void prepare(CArchive& ar) { ar.setOwningListDepth(ar.depth() + 1); }

    LoadedObjects() = default;
    LoadedObjects(const LoadedObjects&) = delete;
    LoadedObjects& operator=(const LoadedObjects&) = delete;
    ~LoadedObjects()
    {
        for (const auto& object : m_objects) {
            if (auto* list = dynamic_cast<CObList*>(object.get()))
                deleteOwnedElements(*list);
        }
    }

    // Takes the object the archive's last top-level read returned, if that
    // read created it.
    void adoptLastRead(const CArchive& ar, CObject* object)
    {
        if (object && ar.lastReadCreatedObject())
            m_objects.emplace_back(object);
    }

private:
    std::vector<std::unique_ptr<CObject>> m_objects;
};

// The object's fields as serialize writes them, behind a class tag.
inline QByteArray storeObject(const CObject& object)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::Store);
    ar.writeObject(&object);
    ar.close();
    return bytes;
}

// Whatever was saved must load again, as the same class, and save to the
// same bytes: a document saved and reopened is the same document. Saving
// may refuse (an archive exception), loading what was saved may not.
template <typename T>
inline void checkSavedCopyLoads(const T& object)
{
    QByteArray saved;
    try {
        saved = storeObject(object);
    } catch (const MArchiveException&) {
        return;
    }
    T* reloaded = nullptr;
    LoadedObjects owned;
    try {
        CArchive ar(&saved, CArchive::Load);
        LoadedObjects::prepare(ar);
        reloaded = readObjectOf<T>(ar);
        owned.adoptLastRead(ar, reloaded);
    } catch (const MArchiveException& e) {
        fail("a saved object does not load again", QByteArray(e.what()) + "\n" + saved.toHex());
    }
    if (!reloaded)
        fail("a saved object loads as null", saved.toHex());
    if (reloaded->runtimeClass() != object.runtimeClass())
        fail("a saved object loads as another class", saved.toHex());
    if (storeObject(*reloaded) != saved)
        fail("a saved object, loaded and saved again, gives other bytes", saved.toHex());
}

} // namespace fuzz
