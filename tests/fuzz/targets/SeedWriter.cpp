// zpc_fuzz_seeds OUTDIR [FILE...]: writes the seed corpus of the fuzz
// targets into OUTDIR/<target>/ (one file per seed, named by its content's
// SHA-1, as libFuzzer names what it keeps). Each assignment FILE (made with
// `zpc-probe doc-new FILE --sets CLASS:2 CLASS:1:mc`, one per question type)
// becomes two seeds of the document target: the file as it is, and its
// body, which the target also reads as undo reads it. The committed corpus
// under tests/fuzz/corpus/ was made with it; run it again after a change of
// the stored layout.

#include "FuzzSupport.h"

#include "core/CObList.h"
#include "geometry/MFixedCharacterGrid.h"
#include "geometry/MQuadrilaterals.h"
#include "geometry/MRoundSolids.h"
#include "geometry/MRoundedRect.h"
#include "geometry/MTriangularPrismEx.h"
#include "graphs/M3DGraph.h"
#include "graphs/MGeometryGraph.h"
#include "graphs/conics/MConicCircle.h"
#include "graphs/conics/MEllipse.h"
#include "graphs/conics/MHyperbola.h"
#include "graphs/conics/MParabola.h"
#include "math/display/MEquation.h"
#include "math/expression/MExpression.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "types/AddIntegersTestGenerator.h"
#include "model/MDocument.h"
#include "platform/ThreadRandom.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Typed mathematics of every kind a holder reads: expressions, equations,
// inequalities, compound inequalities, tuples, text.
const char* const kTypedTexts[] = {
    "x^2 + 2x + 1",
    "a_[n+1]x^2 - sqrt(2PI)/3 + sin(THETA)^2",
    "(x + 1)/(x - 1) + 1/x",
    "3x - 7 = 2(x + 4)",
    "x^2 - 5x + 6 = 0",
    "2x + 1 < 7",
    "-3 <= 2x - 1 < 5",
    "abs(x - 3) >= 2",
    "log(2, x) + ln(e^3) - log(100)",
    "e^(i*PI) + 1",
    "cos(x)^2 + sin(x)^2",
    "asin(1/2) + tan(PI/4)",
    "(3, -4)",
    "(1, 2, 3, 4)",
    "x_1*y + y_k^2",
    "0.00001 + 1e-05 + 123456.789012345",
    "100000000000000000000/3",
    "2^(x + 1) - 4^x",
    "sqrt(x^2 + 6x + 9)",
    "V/(PI*r^2)",
    "x^-2*y + 3x^-1",
    "-(x - y)^3",
    "f(x) = 3x^2 - 2",
    "y = mx + b",
    "plain words",
    "x +",
    "((x)",
};

// Question text: plain text with mathematics and notations in brackets.
const char* const kQuestionTexts[] = {
    "Solve [x^2 = 9] for x.",
    "Cost: \\[in dollars]",
    "A [x = [y]] B",
    "[x][y] and [2x + 1 < 7]",
    "Find [angle ABC] if [mangle ABC = 40].",
    "[line AB] is parallel to [segment CD], and [ray EF] meets [arc GH].",
    "The [circle O] passes through [triangle PQR].",
    "Simplify [(x^2 - 1)/(x - 1)] and [sqrt(12)].",
    "[-3 <= x < 5] or [(1, 2)]",
    "Let [x + 1",
};

QByteArray storeObjects(const std::function<void(CArchive&)>& write)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::Store);
    write(ar);
    ar.close();
    return bytes;
}

void writeSeed(const QString& folder, const QByteArray& bytes)
{
    QDir().mkpath(folder);
    const QString name = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
    QFile file(folder + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        fuzz::fail("cannot write a seed", folder.toUtf8());
}

MMathObject holderOf(const char* typed)
{
    MMathObject holder;
    holder.setFromText(CString(typed));
    return holder;
}

MMathList runOf(const char* text)
{
    MMathList run;
    run.appendMarkup(CString(text));
    return run;
}

// Whole assignment files: an empty one, one with sets of the test
// question type in both formats on A2 paper (also its body alone), and the
// same sets in the older keyed layout.
void writeDocumentSeeds(const QString& folder)
{
    threadSrand(3);
    // Without the save time, so that the seeds are the same every run.
    MDocument empty;
    writeSeed(folder, empty.serializedCopy());

    MDocument document;
    for (int s = 0; s < 2; ++s) {
        auto set = std::make_unique<AddIntegersTestGenerator>();
        set->setMultipleChoice(s);
        set->pushOptions();
        for (int attempt = 0; attempt < 100 && set->questionCount() < 3; ++attempt) {
            std::unique_ptr<MExpQuestion> question = set->makeQuestion();
            if (question)
                set->addQuestion(question);
        }
        document.appendSet(std::move(set));
    }
    document.setStartNumber(4);
    document.renumber();
    document.setPageSizeCode(5);
    document.setOrientation(MDocument::kLandscape);
    writeSeed(folder, document.serializedCopy());
    writeSeed(folder, document.writeBody());

    CObList sets;
    for (const auto& set : document.sets())
        sets.addTail(set.get());
    QByteArray listObject = storeObjects([&](CArchive& ar) {
        ar.writeInt(1);
        ar.writeObject(&sets);
    });
    sets.removeAll();
    writeSeed(folder, storeObjects([&](CArchive& ar) {
                  for (uint32_t magic : {8012006u, 3132007u, 8152008u, 4082010u})
                      ar.writeInt(int32_t(magic));
                  ar.writeInt(1);
                  ar.writeInt(1);
                  ar.writeInt(3);
                  ar.writeInt(1);
                  ar.writeInt(12007);
                  ar.writeString(CString("GenericList"));
                  ar.writeInt64(listObject.size());
                  ar.writeBytes(listObject.constData(), listObject.size());
                  ar.writeInt(1);
                  ar.writeInt(12001);
                  ar.writeString(CString("StartNum"));
                  ar.writeInt(7);
                  ar.writeInt(1);
                  ar.writeInt(12002);
                  ar.writeString(CString("Title"));
                  ar.writeString(CString("Older Quiz"));
              }));
}

// Figures of every kind a document can hold, each as its own class-tagged
// record, and a figure holding several of them.
void writeFigureSeeds(const QString& folder)
{
    threadSrand(5);
    std::vector<std::unique_ptr<MShape>> figures;
    auto plane = std::make_unique<MGeometryGraph>(-5, 5, -5, 5, 2880, 2880, 1, 1, 1, 1, CString(), 1, 1, 0);
    plane->graphFunction(MExpression("(x^2-1)/(x-1) + 1/(x+3)"), 255, 255, 1, 1, 1, 1, 0.01);
    figures.push_back(std::move(plane));
    figures.push_back(std::make_unique<MSquare>(1200, CString("S")));
    if (std::unique_ptr<MRhombus> rhombus = MRhombus::makeRandom(40, 140, 600, 1400, false, false))
        figures.push_back(std::move(rhombus));
    figures.push_back(std::make_unique<MCone>(1600, 400, 65, CString()));
    figures.push_back(std::make_unique<MTriangularPrismEx>(700, 1680, 1820, 1400, CString()));
    auto axes = std::make_unique<M3DGraph>(1872, 4, true, CString());
    axes->plotPoint(2, 3, 4, 1, 255);
    figures.push_back(std::move(axes));
    figures.push_back(std::make_unique<MFixedCharacterGrid>());
    figures.push_back(std::make_unique<MRoundedRect>());
    MShape group;
    for (const auto& figure : figures) {
        writeSeed(folder, storeObjects([&](CArchive& ar) { ar.writeObject(figure.get()); }));
        group.addShapeCopy(*figure);
    }
    writeSeed(folder, storeObjects([&](CArchive& ar) { ar.writeObject(&group); }));
}

// One conic of each class, read from its equation.
void writeConicSeeds(const QString& folder)
{
    const std::pair<std::unique_ptr<MConicSection>, const char*> conics[] = {
        {std::make_unique<MParabola>(), "y = (x-2)^2 - 3"},
        {std::make_unique<MHyperbola>(), "x^2/9 - y^2/16 = 1"},
        {std::make_unique<MEllipse>(), "(x-1)^2/4 + (y+2)^2/16 = 1"},
        {std::make_unique<MConicCircle>(), "(x-2)^2 + (y+3)^2 = 16"},
    };
    for (const auto& [conic, equation] : conics) {
        conic->setFromEquation(MEquation(equation));
        MConicSection* written = conic.get();
        writeSeed(folder, storeObjects([written](CArchive& ar) { ar.writeObject(written); }));
    }
}

// The file and its body; false when the file does not open.
bool writeAssignmentFileSeeds(const QString& folder, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "zpc_fuzz_seeds: cannot read %s\n", qPrintable(path));
        return false;
    }
    const QByteArray bytes = file.readAll();
    MDocument document;
    if (!document.loadFromBytes(bytes)) {
        std::fprintf(stderr, "zpc_fuzz_seeds: %s does not open\n", qPrintable(path));
        return false;
    }
    writeSeed(folder, bytes);
    writeSeed(folder, document.writeBody());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: zpc_fuzz_seeds OUTDIR [FILE...]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        if (!writeAssignmentFileSeeds(out + "/zpc_fuzz_document", QString::fromLocal8Bit(argv[i])))
            return 1;
    }

    for (const char* typed : kTypedTexts) {
        const QByteArray text(typed);
        writeSeed(out + "/zpc_fuzz_typed", text);
        MMathObject holder = holderOf(typed);
        writeSeed(out + "/zpc_fuzz_archive", storeObjects([&](CArchive& ar) { ar.writeObject(&holder); }));
        MMathList run(holder);
        writeSeed(out + "/zpc_fuzz_holder", storeObjects([&](CArchive& ar) {
                      ar.writeObject(&holder);
                      ar.writeObject(&run);
                  }));
    }
    for (const char* question : kQuestionTexts) {
        writeSeed(out + "/zpc_fuzz_typed", QByteArray(question));
        MMathList run = runOf(question);
        writeSeed(out + "/zpc_fuzz_archive", storeObjects([&](CArchive& ar) { ar.writeObject(&run); }));
        MMathObject first = run.itemAt(0) ? *run.itemAt(0) : MMathObject(question);
        run.wrapToWidth(2880);
        writeSeed(out + "/zpc_fuzz_holder", storeObjects([&](CArchive& ar) {
                      ar.writeObject(&first);
                      ar.writeObject(&run);
                  }));
    }

    // A list holding one holder twice (a reference after the first), a
    // compared expression holder (it keeps its comparison copy) and an
    // empty holder.
    CObList list;
    auto* shared = new MMathObject(holderOf("x^2 - 5x + 6 = 0"));
    list.addTail(shared);
    list.addTail(shared);
    auto* compared = new MMathObject(holderOf("(x + 1)^2"));
    (void)(*compared == holderOf("x^2 + 2x + 1"));
    list.addTail(compared);
    auto* empty = new MMathObject;
    list.addTail(empty);
    writeSeed(out + "/zpc_fuzz_archive", storeObjects([&](CArchive& ar) {
                  ar.writeObject(&list);
                  ar.writeObject(shared);
              }));
    list.removeAll();
    writeDocumentSeeds(out + "/zpc_fuzz_document");
    writeFigureSeeds(out + "/zpc_fuzz_archive");
    writeConicSeeds(out + "/zpc_fuzz_archive");
    delete shared;
    delete compared;
    delete empty;
    return 0;
}
