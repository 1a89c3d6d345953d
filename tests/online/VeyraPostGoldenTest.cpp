/*
 * Posts a seeded document through the online client to a scripted server and compares the
 * assignment the server received with a stored golden file. Fixed seeds and explicit units make
 * the questions repeatable, and image names, which vary by machine, are renumbered before the
 * comparison. The post runs without dialogs, because its export, option and message steps are
 * replaced by lambdas. With ZPC_WRITE_GOLDEN set, the test writes the golden file instead of
 * comparing.
 */
#include "model/MPreferences.h"
#include "online/MVeyraAssignment.h"
#include "online/MVeyraQuestionSetExport.h"
#include "online/VeyraClientTestSupport.h"
#include "online/VeyraEncoding.h"
#include "online/VeyraExportDocuments.h"
#include "support/PreferencesTestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>

#include <map>

namespace veyrapostgoldentest {
namespace {

using fakehttps::ScriptedReply;

// Three sets: multiple choice with a "None of these" choice and metric
// units, free response in imperial units, and multiple choice with both
// units; every other question carries a graph.
std::unique_ptr<MDocument> goldenDocument()
{
    PreferencesGuard guard;
    // The second question of each set gets the graph: the document counts 1, 3 and 5 give
    // lineGraph(-1, 2), (1, 1) and (-2, 3), the first being the line through (0, -1) and (2, -3).
    std::unique_ptr<MDocument> document = veyraexportdocs::exportDocument({2, 2, 2}, 2031, true);
    // The live preference must be set before copyPreferences, which gives this one question its
    // own units.
    const auto units = [&document](int set, int question, int value) {
        livePreferencesForTesting().units = value;
        document->setAt(set)->questionAt(question)->copyPreferences();
    };
    units(0, 0, MPreferences::kUnitsMetric);
    units(0, 1, MPreferences::kUnitsMetric);
    units(1, 0, MPreferences::kUnitsImperial);
    units(1, 1, MPreferences::kUnitsImperial);
    units(2, 0, MPreferences::kUnitsMetric);
    units(2, 1, MPreferences::kUnitsImperial);
    MExpQuestion* withNone = document->setAt(0)->questionAt(1);
    withNone->MQuestion::setNumChoicesShown(4);
    withNone->setAllowNoneOfThese(true);
    // Reseeding keeps the placement independent of how many random numbers the questions used. The
    // tries are bounded, so the test asserts afterwards that the choice was placed.
    threadSrand(5);
    for (int tries = 0; tries < 200 && withNone->choiceIsNoneOfThese() < 0; ++tries)
        withNone->placeNoneOfThese();
    return document;
}

// The image names depend on how the drawings come out on this machine;
// they are replaced by their order of first appearance.
QByteArray normalisedHashes(QByteArray json, const MVeyraImageTable& images)
{
    // Keyed by position, so the table's own order doesn't matter: names found at 900 and 120
    // become image-2 and image-1. Positions are all taken before the first replacement, since
    // replacing shifts the text. A name that isn't in the JSON uses up no number.
    std::map<qsizetype, QByteArray> firstSeen;
    for (auto entry = images.cbegin(); entry != images.cend(); ++entry) {
        const QByteArray text = toBase64UrlText(entry.key()).toLatin1();
        const qsizetype at = json.indexOf(text);
        if (at >= 0)
            firstSeen.emplace(at, text);
    }
    int n = 0;
    for (const auto& [at, text] : firstSeen)
        json.replace(text, "image-" + QByteArray::number(++n));
    return json;
}

class VeyraPostGoldenTest : public veyraclienttest::VeyraClientFixture
{
};

TEST_F(VeyraPostGoldenTest, SeededPostReachesTheServiceAsTheGoldenFile)
{
    holdToken(3600);
    std::unique_ptr<MDocument> document = goldenDocument();
    ASSERT_GE(document->setAt(0)->questionAt(1)->choiceIsNoneOfThese(), 0);
    auto* assignment = new MVeyraAssignment(*document);
    assignment->setDocumentFile(document->serializedCopy());
    QPointer<MVeyraAssignment> alive(assignment);

    QStringList messages;
    MVeyraPostSteps steps = MVeyraPostSteps::defaults();
    // The export runs synchronously, so the images exist when prepareAndPost returns.
    steps.exportQuestions = [](MVeyraAssignment& a, QWidget*) {
        a.exportController().startSync();
        return true;
    };
    steps.message = [&messages](bool, const QString&, const QString& text, const QString& details, QWidget*) {
        messages.append(text + details);
    };
    steps.options = [](MVeyraAssignment&, bool, QWidget*) { return true; };
    // An empty list asks for no images, so no upload reply is scripted.
    service.server.script("POST", "/assignment_/queryimages", ScriptedReply::json(200, R"({"NeededImages":[]})"));
    service.server.script("POST", "/assignment_/post", ScriptedReply::json(200, "{}"));

    ASSERT_TRUE(assignment->prepareAndPost(client, nullptr, steps));
    // Copied before the wait, because the assignment may be deleted once the post has ended.
    const MVeyraImageTable images = assignment->images();
    ASSERT_FALSE(images.isEmpty());
    ASSERT_TRUE(fakehttps::waitUntil([&] { return !messages.isEmpty(); }));
    EXPECT_EQ(messages, QStringList{"Assignment successfully posted."});
    ASSERT_EQ(service.postedJson.size(), 1);

    const QJsonObject posted = QJsonDocument::fromJson(service.postedJson.front()).object();
    const QByteArray assignmentJson =
        QJsonDocument(posted.value(QLatin1String("Assignment")).toObject()).toJson(QJsonDocument::Compact);
    const QByteArray normalised = QJsonDocument::fromJson(normalisedHashes(assignmentJson, images))
                                      .toJson(QJsonDocument::Indented);
    EXPECT_FALSE(normalised.contains("image-0"));
    // Shows that a name was really found and replaced, which a non-empty image table alone does
    // not.
    EXPECT_TRUE(normalised.contains("\"image-1\""));

    const QString path = QStringLiteral(ZPC_TEST_DATA_DIR "/posted-assignment.json");
    if (qEnvironmentVariableIsSet("ZPC_WRITE_GOLDEN")) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(normalised);
        GTEST_SKIP() << "golden file written";
    }
    QFile golden(path);
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_EQ(normalised.toStdString(), golden.readAll().toStdString());

    // Deferred deletions are delivered explicitly here, so the QPointer can show that the
    // assignment, which the test never deletes, is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

} // namespace
} // namespace veyrapostgoldentest
