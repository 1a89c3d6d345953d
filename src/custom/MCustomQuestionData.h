#pragma once

#include "core/CString.h"
#include "custom/MUserChoiceGraph.h"
#include "custom/MUserQuestionGraph.h"

#include <QDateTime>

#include <array>
#include <cstdint>

class CArchive;

// The content of one question a teacher writes: the question text, the
// correct answer and up to four wrong choices (typed text, mathematics in
// square brackets), the free-response or multiple-choice choice, how wide
// the question text wraps, and a graph for the question, the answer and
// each wrong choice, each attached only while its flag is set.
//
// The set and its editor each hold one; they copy it whole to each other.
struct MCustomQuestionData
{
    static constexpr int32_t kRecordSchema = 3;
    static constexpr int kWrongChoiceCount = 4;
    // The answer and the wrong choices, as the record stores their texts.
    static constexpr int kStoredChoiceCount = 5;
    static constexpr int kHalfPageWrap = 0;
    static constexpr int kWholePageWrap = 1;

    // The answer, or a wrong choice (0 to 3), counts as given when it has
    // any text at all (blanks too) or an attached graph.
    bool answerPresent() const;
    bool wrongChoicePresent(int index) const;
    bool anyWrongChoicePresent() const;
    int presentChoiceCount() const;

    // The record: int32 schema 3, multiple-choice flag, answer position 0,
    // the question text, the answer and the four wrong choices' texts, the
    // page wrap, the question's graph flag and graph, the five choice
    // graph flags and the five choice graphs (answer first).
    void store(CArchive& ar);
    // Reads a record of schema 1 to 3. The stored texts, flags and graphs
    // of the choices are in any order, with the answer at the stored
    // position. Schema 1 wraps to the whole page; schemas 1 and 2 carry no
    // graphs. A newer schema (of the record or of a graph inside it), an
    // answer position outside 0 to 4 or a record cut short is refused and
    // leaves the content as it was. The last-modified time is not stored.
    void load(CArchive& ar);

    // Every field, graphs included.
    bool operator==(const MCustomQuestionData& other) const;

    int m_bMultipleChoice = 0;
    CString m_strQuestion;
    CString m_strAnswer;
    std::array<CString, kWrongChoiceCount> m_strChoices;
    int m_nPageWrap = kHalfPageWrap;
    int m_bQuestionHasGraph = 0;
    MUserQuestionGraph m_questionGraph;
    int m_bAnswerHasGraph = 0;
    MUserChoiceGraph m_answerGraph;
    std::array<int, kWrongChoiceCount> m_bChoiceHasGraph{};
    std::array<MUserChoiceGraph, kWrongChoiceCount> m_choiceGraphs;
    // When a question of another type is edited through this content: its
    // last change. Never stored.
    QDateTime m_lastModified;
};
