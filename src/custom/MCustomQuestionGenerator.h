#pragma once

#include "custom/MCustomQuestionData.h"
#include "custom/MCustomQuestionOptions.h"
#include "model/MGenerator.h"
#include "model/MQueryOptionsRecord.h"

#include <array>
#include <memory>

class MMathList;
class MQuestion;

// The question set whose one question the teacher writes: its texts and
// graphs become the question as they stand, and nothing is drawn at
// random but the order of the choices. The set prints no standard
// directions, only what the teacher types into the editor's directions.
class MCustomQuestionGenerator : public MGenerator
{
    DECLARE_RUNTIME_CLASS(MCustomQuestionGenerator)

public:
    using Values = MCustomQuestionData;

    static constexpr int kTypeCode = 50;
    // Answer and wrong choices wrap at six inches whatever the page.
    static constexpr int kChoiceWrapWidth = 8640;
    static constexpr const char* kDescription = "Custom Question";
    // A choice with a graph and no text shows the graph under this.
    static constexpr const char* kBlankAnswerText = " ";

    MCustomQuestionGenerator();
    ~MCustomQuestionGenerator() override;

    // The base record, then the content's record.
    void serialize(CArchive& ar) override;
    // 9 always; 8 only when a wrong choice is given. The set and the
    // editor's content follow; other formats change nothing.
    bool setAnswerFormat(int format) override;
    std::unique_ptr<MExpQuestion> generateQuestion() override;
    bool pushOptions() override;
    bool pullOptions() override;
    // The SHA-256 digest of the content's record.
    QByteArray settingsFingerprint() override;

    // What the set holds, and what its questions are built from (the
    // editor's while it has one).
    MCustomQuestionData& content() { return m_saved; }
    const MCustomQuestionData& content() const { return m_saved; }
    const MCustomQuestionData& liveContent() const { return *m_options; }
    MCustomQuestionOptions* options() { return static_cast<MCustomQuestionOptions*>(optionsPanel()); }

    // Code 50 and six characters of the question text (signed bytes): at
    // 5, 10, ... 30 modulo one less than the length, so never the last; a
    // text of one character gives it and five zeros, an empty one zeros.
    static std::array<int, MQuestion::kSignatureSize> signatureOf(const CString& questionText);
    // The typed text read as one run wrapped to `width`. A text longer than
    // the reader takes shows as one invalid expression instead of being
    // laid out letter by letter.
    static MMathList typedList(const CString& text, int width);

protected:
    MQueryOptions* createOptionsPanel() override { return m_options.makePanel(); }

private:
    MQueryOptionsRecord<MCustomQuestionOptions> m_options{*this};
    MCustomQuestionData m_saved;
};

// Editing a question of another type whose content is all text, through a
// custom set made for the purpose.
//
// Whether the question can be edited so: a question with choices slots
// and nothing but typed text in its prompt and choices.
bool canEditAsCustomQuestion(const MQuestion* question);
// A new set (owned by the caller) holding the question's texts, its panel
// in the edit-existing-question mode; null when the question cannot be
// edited as text.
std::unique_ptr<MCustomQuestionGenerator> customGeneratorFromQuestion(const MQuestion* question);
// Opens the editor on the question and writes the accepted result back;
// true when the question changed.
bool editCustomQuestion(MQuestion* question);
// The first question of the edited set into the target: its answer
// format, prompt, choice counts and all five choice slots, the correct one
// where the edited question has it. The target's number, spacing,
// signature, lead-in and the rest of its question fields stay.
bool applyEditedQuestion(MQuestion* target, MGenerator& edited);
