#include "model/MReadOnlyGenerator.h"

#include "catalog/ProgramInfo.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "core/MLogFile.h"
#include "core/MSerializeHelper.h"
#include "core/ScopedKeyedList.h"
#include "core/Sha256.h"
#include "model/MReadOnlyGeneratorDlg.h"

#include <QApplication>
#include <QThread>

IMPLEMENT_RUNTIME_CLASS(MReadOnlyGenerator, CObject, 1)

namespace {

constexpr const char* kKeyProblemType = "ProblemType";
constexpr const char* kKeyImportedFrom = "ImportedFrom";
constexpr const char* kKeyOriginalDescription = "OriginalDescription";
constexpr const char* kKeyOriginalClass = "OriginalClass";
constexpr const char* kKeyOriginalSettings = "OriginalSettingsForVeyra";
constexpr const char* kKeyOriginalOptions = "OriginalOptions";

// The options are left out where the set had none to give, and copies made
// before sets had a settings fingerprint carry none (their type name says so).
constexpr MSerializeHelper::RecordKey kRecordKeys[] = {
    {kKeyProblemType, MSerializableData::TypeInt, true},
    {kKeyImportedFrom, MSerializableData::TypeString, true},
    {kKeyOriginalDescription, MSerializableData::TypeString, true},
    {kKeyOriginalClass, MSerializableData::TypeString, true},
    {kKeyOriginalSettings, MSerializableData::TypeBuffer, false},
    {kKeyOriginalOptions, MSerializableData::TypeBuffer, false},
};

constexpr const char* kReadOnlyPrefix = "RO-";
constexpr int kUnknownEditionCodeLength = 16;

struct SourceEdition
{
    const char* fullName;
    // Null: the name's first characters stand for the edition.
    const char* code;
    const char* abbreviation;
    // The translation context of the abbreviation names this edition.
    const char* contextEdition;
};

constexpr SourceEdition kEditions[] = {
    {"Zerirev Grade 6 Math", "G6", QT_TRANSLATE_NOOP("Abbreviation for Zerirev Grade 6 Math", "Grade6"),
     "Zerirev Grade 6 Math"},
    {"Zerirev Grade 7 Math", "G7", QT_TRANSLATE_NOOP("Abbreviation for Zerirev Grade 7 Math", "Grade7"),
     "Zerirev Grade 7 Math"},
    {"Zerirev Pre-Algebra", "PA", QT_TRANSLATE_NOOP("Abbreviation for Zerirev Pre-Algebra", "PreAlg"),
     "Zerirev Pre-Algebra"},
    {"Zerirev Algebra 1", "A1", QT_TRANSLATE_NOOP("Abbreviation for Zerirev Algebra 1", "Alg1"), "Zerirev Algebra 1"},
    {"Zerirev Geometry", "GE", QT_TRANSLATE_NOOP("Abbreviation for Zerirev Geometry", "Geo"), "Zerirev Geometry"},
    {"Zerirev Algebra 2", "A2", QT_TRANSLATE_NOOP("Abbreviation for Zerirev Algebra 2", "Alg2"), "Zerirev Algebra 2"},
    {"Zerirev Arithmetic", "AR", QT_TRANSLATE_NOOP("Abbreviation for Zerirev Arithmetic", "Arith"),
     "Zerirev Arithmetic"},
    // The older spelling of this edition's name has no code of its own.
    {"Zerirev Pre-Calculus", nullptr, QT_TRANSLATE_NOOP("Abbreviation for Zerirev Precalculus", "Precalc"),
     "Zerirev Precalculus"},
    {"Zerirev Precalculus", "PC", QT_TRANSLATE_NOOP("Abbreviation for Zerirev Precalculus", "Precalc"),
     "Zerirev Precalculus"},
    {"Zerirev Calculus", "CA", QT_TRANSLATE_NOOP("Abbreviation for Zerirev Calculus", "Calc"), "Zerirev Calculus"},
    {"Zerirev Calculus 1", "C1", QT_TRANSLATE_NOOP("Abbreviation for Zerirev Calculus 1", "Calc1"),
     "Zerirev Calculus 1"},
    {"Zerirev Calculus 2", "C2", QT_TRANSLATE_NOOP("Abbreviation for Zerirev Calculus 2", "Calc2"),
     "Zerirev Calculus 2"},
    {"Zerirev Calculus 3", "C3", QT_TRANSLATE_NOOP("Abbreviation for Zerirev Calculus 3", "Calc3"),
     "Zerirev Calculus 3"},
    {"Zerirev Probability", "PR", QT_TRANSLATE_NOOP("Abbreviation for Zerirev Probability", "Prob"),
     "Zerirev Probability"},
    {"Zerirev Statistics", "ST", QT_TRANSLATE_NOOP("Abbreviation for Zerirev Statistics", "Stat"),
     "Zerirev Statistics"},
    {"Zerirev Basic Math", "BM", QT_TRANSLATE_NOOP("Abbreviation for Zerirev Basic Math", "BasicMath"),
     "Zerirev Basic Math"},
};

const SourceEdition* findEdition(const CString& fullName)
{
    for (const SourceEdition& row : kEditions) {
        if (fullName == CString(row.fullName))
            return &row;
    }
    return nullptr;
}

// Widgets exist only in a widget application and on its thread. Read-only
// sets are also made where neither holds (a loader run without widgets, a
// copy made off the GUI thread): those sets have no panel, which nothing
// misses, since the panel is never opened.
bool canMakePanel()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return qobject_cast<const QApplication*>(application) && QThread::currentThread() == application->thread();
}

} // namespace

MReadOnlyGenerator::MReadOnlyGenerator()
{
    if (!canMakePanel())
        return;
    auto* panel = new MReadOnlyGeneratorDlg(nullptr);
    panel->setGenerator(this);
    setOptionsPanel(panel);
}

MReadOnlyGenerator::~MReadOnlyGenerator()
{
    // The panel is never shown, so no event of its own can be under way:
    // it goes at once instead of waiting for the event loop, which a
    // document writing a read-only copy of every set on each save or undo
    // step may not reach for a while.
    if (MQueryOptions* panel = optionsPanel()) {
        setOptionsPanel(nullptr);
        panel->setGenerator(nullptr);
        delete panel;
    }
}

// --- Identity -------------------------------------------------------------------------------

CString MReadOnlyGenerator::runningEditionName()
{
    return programInfo().m_strFullName;
}

CString MReadOnlyGenerator::editionCode(const CString& fullName)
{
    const SourceEdition* row = findEdition(fullName);
    if (row && row->code)
        return CString(row->code);
    if (fullName.isEmpty())
        return CString("?");
    return CString::fromQString(fullName.toQString().left(kUnknownEditionCodeLength));
}

QString MReadOnlyGenerator::editionAbbreviation(const CString& fullName)
{
    const SourceEdition* row = findEdition(fullName);
    if (!row)
        return QStringLiteral("Unknown");
    const QByteArray context = QByteArray("Abbreviation for ") + row->contextEdition;
    return QCoreApplication::translate(context.constData(), row->abbreviation);
}

QByteArray MReadOnlyGenerator::settingsFingerprint()
{
    if (!m_origin.originalSettingsForVeyra.isEmpty())
        return m_origin.originalSettingsForVeyra;
    return sha256Digest(m_origin.originalOptions.value_or(QByteArray()));
}

CString MReadOnlyGenerator::description() const
{
    return m_origin.originalDescription;
}

CString MReadOnlyGenerator::sourceEditionCode() const
{
    return editionCode(m_origin.importedFrom);
}

CString MReadOnlyGenerator::typeName() const
{
    if (m_origin.originalSettingsForVeyra.isEmpty())
        return kReadOnlyPrefix + m_origin.originalClass;
    return m_origin.originalClass;
}

// --- Questions ------------------------------------------------------------------------------

std::unique_ptr<MExpQuestion> MReadOnlyGenerator::generateQuestion()
{
    auto question = std::make_unique<MExpQuestion>();
    question->setAnswerFormat(m_origin.problemType != 0 ? MQuestion::kMultipleChoice : MQuestion::kFreeResponse);
    question->setAnswersRevealed(answersRevealed());
    return question;
}

bool MReadOnlyGenerator::setAnswerFormat(int format)
{
    if (!MGenerator::setAnswerFormat(format))
        return false;
    if (format == MQuestion::kMultipleChoice && anyLacksChoices())
        return false;
    m_origin.problemType = format == MQuestion::kMultipleChoice ? 1 : 0;
    return true;
}

// --- The original set -----------------------------------------------------------------------

std::unique_ptr<MGenerator> MReadOnlyGenerator::restoreOriginal()
{
    if (!m_origin.originalOptions)
        return nullptr;
    if (m_origin.importedFrom != runningEditionName() && m_origin.originalClass != CString(kCustomQuestionClass))
        return nullptr;

    std::unique_ptr<MGenerator> original;
    try {
        // The class the copy names must be a set type this program knows,
        // and the archived object must be of exactly that class: the bytes
        // are file content, and a set of another class would take these
        // questions under options it never made them with.
        const CRuntimeClass* record = findRuntimeClass(m_origin.originalClass);
        if (!record)
            MArchiveUnknownClass().raise();
        QByteArray bytes = *m_origin.originalOptions;
        CArchive ar(&bytes, CArchive::Load);
        if (ar.readInt() != kOriginalOptionsVersion)
            return nullptr;
        std::unique_ptr<CObject> object(ar.readObject(record));
        if (object && !ar.lastReadCreatedObject())
            object.release();
        // Options that lost a record would make the set under others.
        if (ar.unreadableRecords() > 0)
            MArchiveEndOfData().raise();
        auto* set = dynamic_cast<MGenerator*>(object.get());
        if (!object || !set || object->runtimeClass() != record || dynamic_cast<MReadOnlyGenerator*>(set))
            MArchiveWrongClass().raise();
        object.release();
        original.reset(set);
    } catch (const MException& error) {
        appLog().addFormatted(MLogFile::Information,
                              "Exception while trying to convert a read-only generator back to its original form: '%s'",
                              error.what());
        return nullptr;
    }

    QuestionList questions;
    takeQuestions(questions);
    original->adoptQuestions(questions);
    original->setAnswersRevealed(answersRevealed());
    return original;
}

// --- Record ---------------------------------------------------------------------------------

void MReadOnlyGenerator::serialize(CArchive& ar)
{
    MGenerator::serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        ScopedKeyedList keyed;
        MSerializeHelper::addInt(keyed.list, kKeyProblemType, m_origin.problemType);
        MSerializeHelper::addString(keyed.list, kKeyImportedFrom, m_origin.importedFrom);
        MSerializeHelper::addString(keyed.list, kKeyOriginalDescription, m_origin.originalDescription);
        MSerializeHelper::addString(keyed.list, kKeyOriginalClass, m_origin.originalClass);
        MSerializeHelper::addBuffer(keyed.list, kKeyOriginalSettings, m_origin.originalSettingsForVeyra);
        if (m_origin.originalOptions)
            MSerializeHelper::addBuffer(keyed.list, kKeyOriginalOptions, *m_origin.originalOptions);
        MSerializeHelper::store(keyed.list, ar);
        return;
    }

    const int32_t schema = ar.readInt();
    if (schema > kSchema)
        throwFutureVersion();
    if (schema < kSchema)
        MArchiveUnknownSchema().raise();
    ScopedKeyedList keyed;
    MSerializeHelper::loadRecord(keyed.list, kRecordKeys, ar);
    Origin loaded;
    int problemType = 0;
    if (MSerializeHelper::getInt(keyed.list, kKeyProblemType, problemType))
        loaded.problemType = problemType;
    MSerializeHelper::getString(keyed.list, kKeyImportedFrom, loaded.importedFrom);
    MSerializeHelper::getString(keyed.list, kKeyOriginalDescription, loaded.originalDescription);
    MSerializeHelper::getString(keyed.list, kKeyOriginalClass, loaded.originalClass);
    MSerializeHelper::getBuffer(keyed.list, kKeyOriginalSettings, loaded.originalSettingsForVeyra, true);
    QByteArray options;
    if (MSerializeHelper::getBuffer(keyed.list, kKeyOriginalOptions, options, true))
        loaded.originalOptions = std::move(options);
    m_origin = std::move(loaded);
    setDescription(CString("[") + CString::fromQString(editionAbbreviation(m_origin.importedFrom)) + "] "
                   + m_origin.originalDescription);
}
