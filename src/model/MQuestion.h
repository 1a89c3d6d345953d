#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "core/IntGeometry.h"
#include "math/values/MPrintable.h"
#include "model/MPlacement.h"

#include <QDateTime>

#include <array>
#include <cstdint>
#include <memory>

class MDrawContext;
class MVeyraQuestionExport;

// The part of every question that does not depend on its content: spacing,
// number, answer format, how many choices it holds and shows, the letters
// of the choice positions, the "None of these" position, the answers-shown
// flag, the layout cache, where the question came from, and the signature
// that identifies the drawn problem so that a set can refuse repeats.
//
// Never created by name: only its concrete subclass is registered.
class MQuestion : public CObject, public MPrintable
{
public:
    // Answer formats. A set reports kFormatMixed when its questions differ.
    static constexpr int kMultipleChoice = 8;
    static constexpr int kFreeResponse = 9;
    static constexpr int kFormatUnset = 10;
    static constexpr int kFormatMixed = 11;

    // Values of modificationStatus.
    static constexpr int kChangedByUser = 0;
    static constexpr int kAsGenerated = 1;
    static constexpr int kOriginUnknown = 2;

    static constexpr int kMinChoices = 2;
    static constexpr int kMaxChoices = 5;
    static constexpr int kLetterCount = 5;
    static constexpr int kSignatureSize = 7;
    static constexpr int kNoNoneOfThese = -1;
    static constexpr int32_t kSchema = 4;

    using Letters = std::array<char, kLetterCount>;
    using Signature = std::array<int32_t, kSignatureSize>;

    MQuestion();
    // Copies every field; of the placement the position always, the size
    // only while the layout is valid, the page never.
    MQuestion(const MQuestion& other);
    MQuestion& operator=(const MQuestion& other);
    ~MQuestion() override;

    // Every field back to its default; the placement keeps its page.
    void resetToDefaults();

    // --- Virtual operations -------------------------------------------------------------

    // Schema 4 on storing; schemas 1 to 4 on loading.
    void serialize(CArchive& ar) override;
    virtual CString toText() const;
    // 0 for n outside 2..5; else stores min(n, available) and returns it.
    virtual int setNumChoicesShown(int n);
    // The developer's window of the question's four renderings (free
    // response and multiple choice, answers hidden and revealed), run
    // modally (MQuestionRenderings.cpp).
    virtual void showRenderings();
    virtual void resetLayout();
    virtual bool hasDuplicateChoices(bool skip) const = 0;
    virtual bool lacksChoices() const = 0;
    virtual bool containsNodeKind(int code) const;
    virtual bool hasGraphicElements() const;
    virtual void scrambleChoices(bool once) = 0;
    // Lays the question out at `position` (top-left) and, unless measuring,
    // draws it; returns its size.
    virtual IntPoint drawQuestion(MDrawContext& context, const IntPoint& position, bool measureOnly, bool showNumber,
                                  bool forceGrid) = 0;
    // The answer-key entry; returns its size.
    virtual IntPoint drawAnswer(MDrawContext& context, const IntPoint& position, bool measureOnly) = 0;
    // The record the online service receives for the question; null for a
    // question without content. Leaves the question untouched, so export
    // workers may run it on questions the GUI thread also reads.
    virtual std::unique_ptr<MVeyraQuestionExport> toVeyraQuestion() const;

    // The question without number label, hanging wholly below `position`.
    MExtent& draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly) override;

    // --- Fields -------------------------------------------------------------------------

    int spaceAfter() const { return m_spaceAfter; }
    bool setSpaceAfter(int twips);
    // Adds delta, never going below 0.
    void adjustSpaceAfter(int delta);
    // One step of the Increase and Decrease space commands: a tenth of an
    // inch, in twips.
    static constexpr int kSpaceStep = 144;

    int number() const { return m_number; }
    bool setNumber(int n);
    bool isNumbered() const { return m_numbered != 0; }

    int answerFormat() const { return m_answerFormat; }
    // Accepts 8, 9 and 10.
    bool setAnswerFormat(int format);
    // 9 always; 8 and 10 only for a question with real choices.
    bool setAnswerFormatChecked(int format);
    bool canBeMultipleChoice() const;

    int numChoicesShown() const { return m_numChoicesShown; }
    int numChoicesAvailable() const { return m_numChoicesAvailable; }
    // Accepts 2..5; the number shown is not adjusted.
    bool setNumChoicesAvailable(int n);

    int choiceIsNoneOfThese() const { return m_choiceIsNoneOfThese; }
    bool allowsNoneOfThese() const { return m_allowChoiceIsNoneOfThese != 0; }
    void setAllowNoneOfThese(bool allow) { m_allowChoiceIsNoneOfThese = allow ? 1 : 0; }
    // A random shown position becomes "None of these", when allowed and the
    // question holds more than two choices.
    void placeNoneOfThese();

    Letters choiceLetters() const { return m_letters; }
    void setChoiceLetters(const Letters& letters);
    char letterAt(int position) const;

    // The lead-in phrase a question type gives its question (drawn after the
    // number when appendsNumberSuffix is set).
    const CString& numberSuffix() const { return m_numberSuffix; }
    void setNumberSuffix(const CString& text) { m_numberSuffix = text; }
    // The chapter question types' name for the suffix: the short instruction
    // of one question, saved with it and drawn only with the suffix flag.
    void setQuestionText(const CString& text) { setNumberSuffix(text); }
    const CString& questionText() const { return m_numberSuffix; }
    bool appendsNumberSuffix() const { return m_appendNumberSuffix != 0; }

    int answersRevealed() const { return m_answersRevealed; }
    // A shown answer takes room: the cached size goes with a change.
    void setAnswersRevealed(int flag)
    {
        if (flag != m_answersRevealed)
            invalidateLayout();
        m_answersRevealed = flag;
    }

    bool isLayoutValid() const { return m_layoutValid != 0; }
    const MPlacement& placement() const { return m_placement; }
    MPlacement& placement() { return m_placement; }

    int modificationStatus() const { return m_modificationStatus; }
    const QDateTime& lastModifiedDateTime() const { return m_lastModifiedDateTime; }
    // A manual edit at `when`.
    void setLastModified(const QDateTime& when);

    int preferenceUnits() const { return m_preferenceUnits; }
    int preferenceVariablePreference() const { return m_preferenceVariablePreference; }
    // Takes the Units and VariablePreference preferences now in effect.
    void copyPreferences();

    const Signature& signature() const { return m_signature; }
    void setSignature(int code, int p1, int p2, int p3, int p4, int p5, int p6);
    bool sameSignature(const MQuestion& other) const { return m_signature == other.m_signature; }

    // True when the placement is on that page and holds the point; `rect`
    // receives the placement's rectangle.
    bool hitTest(int page, const IntPoint& point, IntRect& rect) const;

protected:
    void invalidateLayout() { m_layoutValid = 0; }
    void markLayoutValid() { m_layoutValid = 1; }
    // Exchanges the "None of these" position between two positions.
    void swapNoneOfThese(int a, int b);
    void setChoiceIsNoneOfThese(int position) { m_choiceIsNoneOfThese = position; }

private:
    void copyFieldsFrom(const MQuestion& other);
    void loadKeyedFields(CArchive& ar);

    int32_t m_spaceAfter = 480;
    int32_t m_number = 0;
    int32_t m_numbered = 1;
    int32_t m_answerFormat = kFormatUnset;
    int32_t m_numChoicesShown = 4;
    int32_t m_numChoicesAvailable = 5;
    int32_t m_choiceIsNoneOfThese = kNoNoneOfThese;
    int32_t m_allowChoiceIsNoneOfThese = 1;
    Letters m_letters = {'A', 'B', 'C', 'D', 'E'};
    CString m_numberSuffix;
    int32_t m_answersRevealed = 0;
    int32_t m_appendNumberSuffix = 0;
    int32_t m_layoutValid = 0;
    MPlacement m_placement;
    int32_t m_modificationStatus = kAsGenerated;
    QDateTime m_lastModifiedDateTime;
    int32_t m_preferenceUnits = 0;
    int32_t m_preferenceVariablePreference = 0;
    Signature m_signature = {};
};
