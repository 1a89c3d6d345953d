/*
 * Gathers one post of a document into records the online service can take, then turns them into
 * JSON. The constructor makes one record per question set and queues its export jobs;
 * exportQuestions runs them under a modal dialog and reads the outcome from the controller. The
 * identity, free response and image passes walk the same records in document order, and toJson
 * joins them with the heading, options, courses and dates.
 */
#include "online/MVeyraAssignment.h"

#include "math/values/MFonts.h"
#include "model/MDocument.h"
#include "model/MGenerator.h"
#include "online/MExportToVeyraProgressDlg.h"
#include "online/MVeyraQuestionSetExport.h"

#include <QJsonArray>
#include <QMessageBox>

namespace {

// The service reads every date as UTC, to the second: 2026-03-05T22:00:00Z.
QString serviceDateText(const QDateTime& when)
{
    // The shift to UTC makes Qt::ISODate end in Z; a local time would be written with no offset at
    // all. For a teacher five hours behind UTC, 17:00 becomes 22:00:00Z.
    return when.toUTC().toString(Qt::ISODate);
}

// Draws symbols in the text font while it lives, and puts back what was
// set before, however the export ends.
class SymbolsInTextFont
{
public:
    SymbolsInTextFont() : m_saved(unicodeSymbolMode()) { setUnicodeSymbolMode(true); }
    ~SymbolsInTextFont() { setUnicodeSymbolMode(m_saved); }
    SymbolsInTextFont(const SymbolsInTextFont&) = delete;
    SymbolsInTextFont& operator=(const SymbolsInTextFont&) = delete;

private:
    bool m_saved;
};

} // namespace

MVeyraAssignment::MVeyraAssignment(const MDocument& document)
    : title(document.heading().m_title.toQString())
    , subtitle(document.heading().m_subtitle.toQString())
{
    for (const auto& set : document.sets()) {
        std::unique_ptr<MVeyraQuestionSetExport> record = set->toVeyraQuestionSet();
        // The controller gets plain pointers to the set and the record. Moving the unique_ptr into
        // m_sets changes the owner but not the record's address, so the pointer handed over here
        // stays valid.
        m_controller.addJobs(set.get(), record.get());
        m_sets.push_back(std::move(record));
    }
}

// Defined here because the header only forward-declares the record type that m_sets deletes.
MVeyraAssignment::~MVeyraAssignment() = default;

bool MVeyraAssignment::exportQuestions(QWidget* parent)
{
    {
        // This inner block ends before the warning below is shown, so the symbol mode is already
        // restored by then. The dialog's own result is ignored: the controller decides success.
        SymbolsInTextFont symbols;
        MExportToVeyraProgressDlg dialog(&m_controller, parent);
        dialog.exec();
    }
    const QString error = exportErrorText();
    if (error.isEmpty())
        return true;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Orvanta Works"),
                    QStringLiteral("The assignment could not be prepared for posting."), QMessageBox::Ok, parent);
    box.setInformativeText(error);
    box.exec();
    return false;
}

QString MVeyraAssignment::exportErrorText() const
{
    const QList<int> failed = m_controller.failedQuestions();
    if (m_controller.isFinished() && failed.isEmpty())
        return {};
    if (!m_controller.isFinished())
        return QStringLiteral("The export did not finish.");
    QStringList numbers;
    for (int number : failed)
        numbers.append(QString::number(number));
    return failed.size() == 1
               ? QStringLiteral("The pictures of question %1 could not be compressed.").arg(numbers.front())
               : QStringLiteral("The pictures of questions %1 could not be compressed.").arg(numbers.join(", "));
}

void MVeyraAssignment::findIdenticalQuestions()
{
    m_identicalGroups.clear();
    m_identities.clear();
    // Declared outside the loop so that numbering runs on from one set to the next.
    int counter = 0;
    for (const auto& set : m_sets)
        set->addIdentities(m_identities, counter);
    for (auto entry = m_identities.cbegin(); entry != m_identities.cend(); ++entry) {
        // A single number means the question has no twin.
        if (entry.value().size() < 2)
            continue;
        QStringList numbers;
        for (int number : entry.value())
            numbers.append(QString::number(number));
        m_identicalGroups.append(QLatin1Char('{') + numbers.join(QStringLiteral(", ")) + QLatin1Char('}'));
    }
}

QStringList MVeyraAssignment::freeResponseOnlyQuestions() const
{
    QStringList numbers;
    int counter = 0;
    for (const auto& set : m_sets)
        set->appendFreeResponseOnly(numbers, counter);
    return numbers;
}

void MVeyraAssignment::registerImages()
{
    m_images.clear();
    for (const auto& set : m_sets)
        set->registerImages(m_images);
}

QJsonObject MVeyraAssignment::toJson() const
{
    QJsonObject object{
        {QStringLiteral("Title"), title},
        {QStringLiteral("Subtitle"), subtitle},
        {QStringLiteral("Options"), options.toJson()},
    };
    // Dates mean something only to a course: without one they stay out.
    if (!courses.isEmpty()) {
        QJsonArray ids;
        for (const MVeyraSelectedCourse& course : courses)
            ids.append(course.courseId);
        object.insert(QStringLiteral("Courses"), ids);
        if (start.isValid())
            object.insert(QStringLiteral("StartDate"), serviceDateText(start));
        if (due.isValid())
            object.insert(QStringLiteral("DueDate"), serviceDateText(due));
    }
    QJsonArray generators;
    for (const auto& set : m_sets)
        generators.append(set->toJson());
    object.insert(QStringLiteral("Generator"), generators);
    return object;
}
