#pragma once

#include "custom/MGraphSettings.h"
#include "graphs/MUserGraphElement.h"

#include <cstdint>

class CArchive;
class MMathList;

// The graph of one answer choice, always stacked with the choice's text.
class MUserChoiceGraph
{
public:
    static constexpr int32_t kRecordVersion = 1;
    // A choice's plane is smaller than a question's: five of them share a page.
    static constexpr double kDefaultSize = 1872.0;

    MUserChoiceGraph();
    MUserChoiceGraph(const MUserChoiceGraph& other);
    MUserChoiceGraph& operator=(const MUserChoiceGraph& other);
    virtual ~MUserChoiceGraph() = default;

    // int32 version (1); int32 below; the settings record; the element list.
    // A newer or damaged record is refused with this graph left as it was.
    virtual void serialize(CArchive& ar);

    // A new run, owned by the caller: the choice and its plane as one
    // stacked object.
    MMathList* buildChoiceGraph(const MMathList& choice);
    void setExampleDefaults();

    MGraphSettings m_settings;
    int m_bBelow = 1;
    MUserGraphElementList m_elements;
};
