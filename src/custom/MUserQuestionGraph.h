#pragma once

#include "custom/MGraphSettings.h"
#include "graphs/MUserGraphElement.h"

#include <cstdint>

class CArchive;
class MExpQuestion;
class MGeometryGraph;

// The graph a teacher draws for a custom question: a plane with the
// question's commands, shown either stacked with the question text or as
// the question's work figure, whose answer key is a second layer of
// commands drawn over it.
class MUserQuestionGraph
{
public:
    static constexpr int32_t kRecordVersion = 1;
    static constexpr int kWorkFigure = 0;
    static constexpr int kPartOfQuestion = 1;

    MUserQuestionGraph() = default;
    // Settings fields only (no controls), ints, and deep copies of the lists.
    MUserQuestionGraph(const MUserQuestionGraph& other);
    MUserQuestionGraph& operator=(const MUserQuestionGraph& other);
    virtual ~MUserQuestionGraph() = default;

    // int32 version (1); int32 placement, alwaysShow, below; the settings
    // record; the question's and the answer's element lists. A newer or
    // damaged record is refused with this graph left as it was.
    virtual void serialize(CArchive& ar);

    // Attaches the graph to a question whose prompt is already set.
    void buildQuestionGraph(MExpQuestion& question);
    // The plain plane and dark-blue/red empty rows the editor's example
    // starts from; units and names are left alone.
    void setExampleDefaults();

    MGraphSettings m_settings;
    int m_nPlacement = kPartOfQuestion;
    int m_bAlwaysShow = 1;
    int m_bBelow = 1;
    MUserGraphElementList m_questionElements;
    MUserGraphElementList m_answerElements;
};
