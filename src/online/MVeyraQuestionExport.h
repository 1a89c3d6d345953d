#pragma once

#include "online/MVeyraMathItem.h"

#include <QByteArray>
#include <QJsonObject>

#include <array>
#include <cstdint>

// What the online assignment service receives for one question: the six
// parameters that identify its problem, the index of its correct choice,
// whether the user changed it, one item per shown choice and either one
// prompt item or four renderings of the whole question.
//
// The record owns its items. One item may stand in several slots; it is
// deleted once, when the last slot holding it lets go.
class MVeyraQuestionExport
{
public:
    static constexpr int kChoiceSlots = 5;
    static constexpr int kIdentityParameters = 6;

    MVeyraQuestionExport();
    ~MVeyraQuestionExport();
    MVeyraQuestionExport(const MVeyraQuestionExport&) = delete;
    MVeyraQuestionExport& operator=(const MVeyraQuestionExport&) = delete;

    // The six parameters, each as a 32-bit little-endian integer (24 bytes).
    void setLayout(int p1, int p2, int p3, int p4, int p5, int p6);
    void setId(int answerIndex) { m_answerIndex = answerIndex; }
    void setFlag(bool modifiedByUser) { m_modifiedByUser = modifiedByUser; }
    void setChoicesDistinct(bool distinct) { m_choicesDistinct = distinct; }
    // The setters take the item over (null clears the slot); an index
    // outside 0..4 deletes the item unless another slot holds it.
    void setChoice(int index, MVeyraMathItem* item);
    void setPrompt(MVeyraMathItem* item);
    void setPart(MVeyraMathItem* item, bool freeResponse, bool withAnswer);

    const QByteArray& identityConstants() const { return m_identity; }
    int answerIndex() const { return m_answerIndex; }
    bool modifiedByUser() const { return m_modifiedByUser; }
    bool choicesDistinct() const { return m_choicesDistinct; }
    const MVeyraMathItem* choice(int index) const;
    const MVeyraMathItem* prompt() const { return m_slots[kPromptSlot]; }
    const MVeyraMathItem* part(bool freeResponse, bool withAnswer) const;

    // "Body", "Choice", "AnswerIndex", "IdConsts" and, when set,
    // "ModifiedByUser".
    QJsonObject toJson() const;

    // The prompt, or the four renderings when there is none, then every
    // choice.
    void registerImages(MVeyraImageTable& table) const;
    // False when one of its images could not be compressed: such a record
    // cannot be posted.
    bool isComplete() const;

private:
    static constexpr int kPromptSlot = 0;
    static constexpr int kFirstPartSlot = 1;
    static constexpr int kFirstChoiceSlot = 5;
    static constexpr int kSlotCount = kFirstChoiceSlot + kChoiceSlots;

    static int partSlot(bool freeResponse, bool withAnswer);
    void putInSlot(int slot, MVeyraMathItem* item);
    // Deletes the item unless a slot holds it.
    void releaseIfUnheld(MVeyraMathItem* item);

    std::array<MVeyraMathItem*, kSlotCount> m_slots{};
    QByteArray m_identity;
    int32_t m_answerIndex = -1;
    bool m_modifiedByUser = false;
    bool m_choicesDistinct = true;
};
