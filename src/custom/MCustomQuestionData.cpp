#include "custom/MCustomQuestionData.h"

#include "core/CArchive.h"
#include "core/MException.h"

#include <QByteArray>

#include <utility>

namespace customquestiondata {

// The bytes of a graph's record: graphs hold no comparison of their own,
// and equal records draw equal graphs.
template <class Graph>
QByteArray graphBytes(const Graph& graph)
{
    Graph copy(graph);
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::Store);
    copy.serialize(ar);
    ar.close();
    return bytes;
}

// The answer and the wrong choices in the record's order: the answer's
// text, flag and graph first, then those of the wrong choices.
struct StoredChoices
{
    std::array<CString, MCustomQuestionData::kStoredChoiceCount> texts;
    std::array<int, MCustomQuestionData::kStoredChoiceCount> flags{};
    std::array<MUserChoiceGraph, MCustomQuestionData::kStoredChoiceCount> graphs;
};

} // namespace customquestiondata

bool MCustomQuestionData::answerPresent() const
{
    return !m_strAnswer.isEmpty() || m_bAnswerHasGraph != 0;
}

bool MCustomQuestionData::wrongChoicePresent(int index) const
{
    if (index < 0 || index >= kWrongChoiceCount)
        return false;
    return !m_strChoices[size_t(index)].isEmpty() || m_bChoiceHasGraph[size_t(index)] != 0;
}

bool MCustomQuestionData::anyWrongChoicePresent() const
{
    for (int i = 0; i < kWrongChoiceCount; ++i) {
        if (wrongChoicePresent(i))
            return true;
    }
    return false;
}

int MCustomQuestionData::presentChoiceCount() const
{
    int count = answerPresent() ? 1 : 0;
    for (int i = 0; i < kWrongChoiceCount; ++i)
        count += wrongChoicePresent(i) ? 1 : 0;
    return count;
}

void MCustomQuestionData::store(CArchive& ar)
{
    ar.writeInt(kRecordSchema);
    ar.writeInt(m_bMultipleChoice);
    // The answer always goes first.
    ar.writeInt(0);
    ar.writeString(m_strQuestion);
    ar.writeString(m_strAnswer);
    for (const CString& text : m_strChoices)
        ar.writeString(text);
    ar.writeInt(m_nPageWrap);
    ar.writeInt(m_bQuestionHasGraph);
    m_questionGraph.serialize(ar);
    ar.writeInt(m_bAnswerHasGraph);
    for (int flag : m_bChoiceHasGraph)
        ar.writeInt(flag);
    m_answerGraph.serialize(ar);
    for (MUserChoiceGraph& graph : m_choiceGraphs)
        graph.serialize(ar);
}

void MCustomQuestionData::load(CArchive& ar)
{
    using customquestiondata::StoredChoices;
    const int32_t schema = ar.readInt();
    if (schema > kRecordSchema)
        throwFutureVersion();
    // Read into a copy, so that a record refused half-way leaves this
    // content whole.
    MCustomQuestionData loaded = *this;
    loaded.m_bMultipleChoice = ar.readInt();
    const int32_t answerPosition = ar.readInt();
    // The position picks one of five stored choices; any other value would
    // take the answer from outside them.
    if (answerPosition < 0 || answerPosition >= kStoredChoiceCount)
        throw MArchiveValueOutOfRange();
    ar.readString(loaded.m_strQuestion);
    StoredChoices stored;
    for (CString& text : stored.texts)
        ar.readString(text);
    if (schema >= 2) {
        loaded.m_nPageWrap = ar.readInt();
    } else {
        loaded.m_nPageWrap = kWholePageWrap;
    }
    if (schema >= 3) {
        loaded.m_bQuestionHasGraph = ar.readInt();
        loaded.m_questionGraph.serialize(ar);
        for (int& flag : stored.flags)
            flag = ar.readInt();
        for (MUserChoiceGraph& graph : stored.graphs)
            graph.serialize(ar);
    } else {
        // Older records had no graphs: nothing is attached, and the
        // question's graph stays as it is until the teacher draws one.
        loaded.m_bQuestionHasGraph = 0;
    }

    const auto position = size_t(answerPosition);
    loaded.m_strAnswer = stored.texts[position];
    loaded.m_bAnswerHasGraph = stored.flags[position];
    loaded.m_answerGraph = stored.graphs[position];
    size_t wrong = 0;
    for (size_t i = 0; i < stored.texts.size(); ++i) {
        if (i == position)
            continue;
        loaded.m_strChoices[wrong] = stored.texts[i];
        loaded.m_bChoiceHasGraph[wrong] = stored.flags[i];
        loaded.m_choiceGraphs[wrong] = stored.graphs[i];
        ++wrong;
    }
    *this = std::move(loaded);
}

bool MCustomQuestionData::operator==(const MCustomQuestionData& other) const
{
    using customquestiondata::graphBytes;
    if (m_bMultipleChoice != other.m_bMultipleChoice || m_strQuestion != other.m_strQuestion
        || m_strAnswer != other.m_strAnswer || m_strChoices != other.m_strChoices
        || m_nPageWrap != other.m_nPageWrap || m_bQuestionHasGraph != other.m_bQuestionHasGraph
        || m_bAnswerHasGraph != other.m_bAnswerHasGraph || m_bChoiceHasGraph != other.m_bChoiceHasGraph
        || m_lastModified != other.m_lastModified)
        return false;
    if (graphBytes(m_questionGraph) != graphBytes(other.m_questionGraph)
        || graphBytes(m_answerGraph) != graphBytes(other.m_answerGraph))
        return false;
    for (size_t i = 0; i < m_choiceGraphs.size(); ++i) {
        if (graphBytes(m_choiceGraphs[i]) != graphBytes(other.m_choiceGraphs[i]))
            return false;
    }
    return true;
}
