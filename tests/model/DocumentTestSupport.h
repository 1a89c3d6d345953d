#pragma once

#include "core/CArchive.h"
#include "core/CObList.h"
#include "core/Compression.h"
#include "core/SystemHelpers.h"
#include "types/AddIntegersTestGenerator.h"
#include "model/MDocument.h"
#include "model/ModelTestSupport.h"
#include "platform/ThreadRandom.h"

#include <QString>

#include <initializer_list>
#include <memory>
#include <vector>

// Questions added to a set until it holds `count`, made the way generation
// makes them from its options, within `attempts` tries.
inline void fillWithQuestions(MGenerator& set, int count, int attempts = 500)
{
    set.pushOptions();
    for (int attempt = 0; attempt < attempts && set.questionCount() < count; ++attempt) {
        std::unique_ptr<MExpQuestion> question = set.makeQuestion();
        if (question)
            set.addQuestion(question);
    }
}

// A set of the test type holding `count` questions.
inline std::unique_ptr<AddIntegersTestGenerator> testSetOf(int count, int maxOperand = 9, bool multipleChoice = false)
{
    auto set = std::make_unique<AddIntegersTestGenerator>();
    set->maxOperand = maxOperand;
    set->setStartNumber(1);
    set->setMultipleChoice(multipleChoice ? 1 : 0);
    fillWithQuestions(*set, count);
    return set;
}

// The numbers of every question, in document order.
inline std::vector<int> questionNumbers(const MDocument& document)
{
    std::vector<int> numbers;
    for (const auto& set : document.sets()) {
        for (int i = 0; i < set->questionCount(); ++i)
            numbers.push_back(set->questionAt(i)->number());
    }
    return numbers;
}

// What the document shows its user when a read fails, for one test.
class CapturedMessages
{
public:
    CapturedMessages()
    {
        MDocument::setMessageSink([this](const QString& title, const QString& text) {
            titles.push_back(title);
            texts.push_back(text);
        });
    }
    ~CapturedMessages() { MDocument::setMessageSink(nullptr); }
    CapturedMessages(const CapturedMessages&) = delete;
    CapturedMessages& operator=(const CapturedMessages&) = delete;

    std::vector<QString> titles;
    std::vector<QString> texts;
};

// The bytes of a file in the current layout around a stored body, with the
// header fields given.
inline QByteArray documentFileAround(const QByteArray& storedBody, int32_t version = 3, uint32_t headerBytes = 2,
                                     const QByteArray& extraHeader = QByteArray())
{
    RecordBytes bytes;
    bytes.int32(8012006).int32(3132007).int32(8152008).int32(4082010).int32(version).int32(int32_t(headerBytes));
    const quint16 crc = crc16(storedBody.constData(), int(storedBody.size()));
    bytes.byte(crc & 0xFF).byte(crc >> 8).raw(extraHeader).int32(int32_t(storedBody.size())).raw(storedBody);
    return bytes.bytes();
}

// Where the datum key `key` is stored in a body (the offset of its length
// byte), at each occurrence in order.
inline std::vector<qsizetype> keyOffsets(const QByteArray& body, const char* key)
{
    const QByteArray stored = char(qstrlen(key)) + QByteArray(key);
    std::vector<qsizetype> offsets;
    for (qsizetype at = body.indexOf(stored); at >= 0; at = body.indexOf(stored, at + 1))
        offsets.push_back(at);
    return offsets;
}

// The body with one letter of the key stored at `offset` changed, as one
// damaged byte would change it.
inline QByteArray withKeyLetterChanged(const QByteArray& body, qsizetype offset)
{
    QByteArray damaged = body;
    const qsizetype last = offset + uchar(body[offset]);
    damaged[last] = damaged[last] == 'x' ? 'y' : 'x';
    return damaged;
}

// The body with the high bit of letter `letter` of the key stored at
// `offset` set, as one flipped bit would set it: the key keeps its length,
// and is no longer UTF-8.
inline QByteArray withKeyLetterHighBitSet(const QByteArray& body, qsizetype offset, qsizetype letter = 0)
{
    QByteArray damaged = body;
    const qsizetype at = offset + 1 + letter;
    damaged[at] = char(uchar(damaged[at]) | 0x80);
    return damaged;
}

// An uncompressed body: version, an empty-field heading, then the keyed
// list the caller writes (header included).
inline QByteArray bodyWith(const RecordBytes& keyedList, int32_t version = 1)
{
    return RecordBytes().int32(version).int32(1).keyedListHeader(0).raw(keyedList.bytes()).bytes();
}

// The datum "GenericList" as a writer stores it: an OBJECT holding the list
// of `objects`. Every body holds one, and so does every file of the older
// keyed layout; with no objects it is the list of an assignment without
// sets.
inline QByteArray setListDatum(std::initializer_list<CObject*> objects = {})
{
    CObList list;
    for (CObject* object : objects)
        list.addTail(object);
    const QByteArray nested = storeToBytes([&](CArchive& ar) {
        ar.writeInt(1);
        ar.writeObject(&list);
    });
    list.removeAll();
    return RecordBytes().keyedObject("GenericList", nested).bytes();
}

// The first bytes of a file of the older keyed layout: the magic numbers and
// serial version 1, before its keyed list.
inline RecordBytes olderKeyedLayoutHeader()
{
    return RecordBytes().int32(8012006).int32(3132007).int32(8152008).int32(4082010).int32(1);
}
