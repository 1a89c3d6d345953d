/*
 * Keeps the items of one question in a fixed row of slots and writes them as JSON. Slot 0 holds
 * the prompt, 1 to 4 the four renderings and 5 to 9 the choices. The setters store through
 * putInSlot, which also deletes an item that has lost its last slot, while toJson, registerImages
 * and isComplete only read the slots.
 */
#include "online/MVeyraQuestionExport.h"

#include "online/VeyraEncoding.h"

#include <QJsonArray>

#include <algorithm>

MVeyraQuestionExport::MVeyraQuestionExport() = default;

MVeyraQuestionExport::~MVeyraQuestionExport()
{
    // Emptying slot by slot keeps an item that stands in several slots alive until its last one is
    // cleared, so it is deleted once.
    for (int slot = 0; slot < kSlotCount; ++slot)
        putInSlot(slot, nullptr);
}

void MVeyraQuestionExport::setLayout(int p1, int p2, int p3, int p4, int p5, int p6)
{
    m_identity.clear();
    // Lowest byte first: 300 is 0x12C and gives 2C 01 00 00. The unsigned cast makes a negative
    // value shift by its bit pattern, so -1 gives FF four times.
    for (int32_t value : {p1, p2, p3, p4, p5, p6}) {
        for (int shift = 0; shift < 32; shift += 8)
            m_identity.append(char((uint32_t(value) >> shift) & 0xFF));
    }
}

int MVeyraQuestionExport::partSlot(bool freeResponse, bool withAnswer)
{
    // Free response, free response with answer, multiple choice, multiple
    // choice with answer.
    return kFirstPartSlot + (freeResponse ? 0 : 2) + (withAnswer ? 1 : 0);
}

void MVeyraQuestionExport::releaseIfUnheld(MVeyraMathItem* item)
{
    // Searches by address. A slot that lets go must therefore get its new value first, as
    // putInSlot does; otherwise the item would still be found there and never be deleted.
    if (item && std::find(m_slots.begin(), m_slots.end(), item) == m_slots.end())
        delete item;
}

void MVeyraQuestionExport::putInSlot(int slot, MVeyraMathItem* item)
{
    MVeyraMathItem* old = m_slots[size_t(slot)];
    m_slots[size_t(slot)] = item;
    if (old != item)
        releaseIfUnheld(old);
}

void MVeyraQuestionExport::setChoice(int index, MVeyraMathItem* item)
{
    if (index < 0 || index >= kChoiceSlots) {
        releaseIfUnheld(item);
        return;
    }
    putInSlot(kFirstChoiceSlot + index, item);
}

void MVeyraQuestionExport::setPrompt(MVeyraMathItem* item)
{
    putInSlot(kPromptSlot, item);
}

void MVeyraQuestionExport::setPart(MVeyraMathItem* item, bool freeResponse, bool withAnswer)
{
    putInSlot(partSlot(freeResponse, withAnswer), item);
}

const MVeyraMathItem* MVeyraQuestionExport::choice(int index) const
{
    return index >= 0 && index < kChoiceSlots ? m_slots[size_t(kFirstChoiceSlot + index)] : nullptr;
}

const MVeyraMathItem* MVeyraQuestionExport::part(bool freeResponse, bool withAnswer) const
{
    return m_slots[size_t(partSlot(freeResponse, withAnswer))];
}

namespace {

// An empty slot writes what an item without text or image writes.
QJsonObject itemJson(const MVeyraMathItem* item)
{
    return item ? item->toJson() : QJsonObject{{QStringLiteral("Html"), QString()}};
}

} // namespace

QJsonObject MVeyraQuestionExport::toJson() const
{
    QJsonObject body;
    // With a prompt, "Body" is the prompt's own object, and renderings are left out even if they
    // were set.
    if (prompt()) {
        body = prompt()->toJson();
    } else {
        body.insert(QStringLiteral("FreeResponse"), itemJson(part(true, false)));
        body.insert(QStringLiteral("FreeResponseWithAnswer"), itemJson(part(true, true)));
        body.insert(QStringLiteral("MultipleChoice"), itemJson(part(false, false)));
        body.insert(QStringLiteral("MultipleChoiceWithAnswer"), itemJson(part(false, true)));
    }
    QJsonArray choices;
    // An empty slot adds no element, so choices in slots 0 to 3 give an array of four.
    for (int i = 0; i < kChoiceSlots; ++i) {
        if (const MVeyraMathItem* item = choice(i))
            choices.append(item->toJson());
    }
    QJsonObject object{
        {QStringLiteral("Body"), body},
        {QStringLiteral("Choice"), choices},
        {QStringLiteral("AnswerIndex"), m_answerIndex},
        {QStringLiteral("IdConsts"), toBase64UrlText(m_identity)},
    };
    if (m_modifiedByUser)
        object.insert(QStringLiteral("ModifiedByUser"), true);
    return object;
}

void MVeyraQuestionExport::registerImages(MVeyraImageTable& table) const
{
    // Follows the same rule as toJson: slot 0 alone with a prompt, otherwise slots 1 to 4. An item
    // that stands in two visited slots is asked to register twice.
    const int first = prompt() ? kPromptSlot : kFirstPartSlot;
    const int last = prompt() ? kPromptSlot : kFirstChoiceSlot - 1;
    for (int slot = first; slot <= last; ++slot) {
        if (const MVeyraMathItem* item = m_slots[size_t(slot)])
            item->registerImage(table);
    }
    for (int i = 0; i < kChoiceSlots; ++i) {
        if (const MVeyraMathItem* item = choice(i))
            item->registerImage(table);
    }
}

bool MVeyraQuestionExport::isComplete() const
{
    // Empty slots pass, but a rendering that a prompt keeps out of the JSON still counts.
    return std::all_of(m_slots.begin(), m_slots.end(),
                       [](const MVeyraMathItem* item) { return !item || item->isComplete(); });
}
