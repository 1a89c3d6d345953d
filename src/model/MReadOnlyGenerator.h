#pragma once

#include "model/MGenerator.h"

#include <QByteArray>

#include <memory>
#include <optional>

// A question set that keeps its questions but cannot make new ones: the form
// in which every set is stored in an assignment file, and the form in which
// sets made by another edition live in an open assignment. Besides the
// questions it carries where the set came from: the edition, the original
// class and description, its settings fingerprint and the original set
// itself archived into bytes, from which this edition rebuilds the set
// (restoreOriginal).
class MReadOnlyGenerator : public MGenerator
{
    DECLARE_RUNTIME_CLASS(MReadOnlyGenerator)

public:
    static constexpr int32_t kSchema = 1;
    // The leading int of the archived original.
    static constexpr int32_t kOriginalOptionsVersion = 1;
    static constexpr const char* kCustomQuestionClass = "MCustomQuestionGenerator";

    // Where a set came from, as its read-only copy records it.
    struct Origin
    {
        // 1 multiple choice, 0 free response.
        int32_t problemType = 0;
        // Full name of the edition that made the set.
        CString importedFrom;
        CString originalDescription;
        CString originalClass;
        QByteArray originalSettingsForVeyra;
        // The original set: int32 1, then the set as a class-tagged object
        // written without its questions. Absent in sets that never had one.
        std::optional<QByteArray> originalOptions;
    };

    MReadOnlyGenerator();
    ~MReadOnlyGenerator() override;

    const Origin& origin() const { return m_origin; }
    void setOrigin(const Origin& origin) { m_origin = origin; }

    // The original set with its options and this set's questions (moved
    // there, after any it holds), or null when this set is from another
    // edition (custom-question sets excepted), carries no original, or the
    // original cannot be read back as a set of the class it names. A null
    // result leaves this set as it was.
    std::unique_ptr<MGenerator> restoreOriginal();

    // Base record, then int32 1 and a keyed list: "ProblemType" (INT),
    // "ImportedFrom", "OriginalDescription", "OriginalClass" (STRING),
    // "OriginalSettingsForVeyra" (BUFFER) and, when present,
    // "OriginalOptions" (BUFFER). Loading prefixes the set's description
    // with the abbreviation of its edition in brackets.
    void serialize(CArchive& ar) override;
    // 8 or 9 only. Switching to multiple choice while a question lacks
    // choices switches the others, keeps the set's format and returns false.
    bool setAnswerFormat(int format) override;
    // An empty question in the set's format: the only question such a set
    // can make.
    std::unique_ptr<MExpQuestion> generateQuestion() override;
    bool pushOptions() override { return true; }
    bool pullOptions() override { return true; }
    // The original's fingerprint, or the digest of the archived original
    // when the copy carries none.
    QByteArray settingsFingerprint() override;
    CString description() const override;
    // The two-letter code of the edition that made the set.
    CString sourceEditionCode() const override;
    // The original class; "RO-" in front when no fingerprint was kept.
    CString typeName() const override;

    // The full name of the edition this program is.
    static CString runningEditionName();
    // The two-letter code and the abbreviation of an edition by its full
    // name; an unknown name gives its first 16 characters ("?" when empty)
    // and "Unknown".
    static CString editionCode(const CString& fullName);
    static QString editionAbbreviation(const CString& fullName);

private:
    Origin m_origin;
};
