#include "custom/MUserQuestionGraph.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "custom/UserGraphPlanes.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"

#include <memory>
#include <utility>

namespace {
// Dark blue for the question's rows, red for the answer's (0x00BBGGRR).
constexpr int kExampleQuestionColor = 0xAA0000;
constexpr int kExampleAnswerColor = 0x0000FF;
constexpr int kExampleRowCount = 2;
constexpr double kExampleSize = 2.0 * MGraphSettings::kTwipsPerInch;
} // namespace

MUserQuestionGraph::MUserQuestionGraph(const MUserQuestionGraph& other)
{
    *this = other;
}

MUserQuestionGraph& MUserQuestionGraph::operator=(const MUserQuestionGraph& other)
{
    if (this == &other)
        return *this;
    m_settings = other.m_settings;
    m_nPlacement = other.m_nPlacement;
    m_bAlwaysShow = other.m_bAlwaysShow;
    m_bBelow = other.m_bBelow;
    m_questionElements = other.m_questionElements;
    m_answerElements = other.m_answerElements;
    return *this;
}

void MUserQuestionGraph::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt(kRecordVersion);
        ar.writeInt(m_nPlacement);
        ar.writeInt(m_bAlwaysShow);
        ar.writeInt(m_bBelow);
        m_settings.serialize(ar);
        m_questionElements.serialize(ar);
        m_answerElements.serialize(ar);
        return;
    }
    if (ar.readInt() > kRecordVersion)
        throwFutureVersion();
    // Read into a copy: a newer settings or element record further on, or
    // a record cut short, must not leave this graph half loaded.
    MUserQuestionGraph loaded;
    loaded.m_nPlacement = ar.readInt();
    loaded.m_bAlwaysShow = ar.readInt();
    loaded.m_bBelow = ar.readInt();
    loaded.m_settings.serialize(ar);
    loaded.m_questionElements.serialize(ar);
    loaded.m_answerElements.serialize(ar);
    *this = loaded;
}

void MUserQuestionGraph::buildQuestionGraph(MExpQuestion& question)
{
    std::unique_ptr<MGeometryGraph> plane(usergraphplanes::drawnPlane(m_settings, m_questionElements));
    if (m_nPlacement == kWorkFigure) {
        question.setWorkShape(std::unique_ptr<MShape>(plane.release()));
        // The key is drawn over the work figure, so it brings no axes, grid
        // or numbers of its own, only the frame that places its commands.
        std::unique_ptr<MGeometryGraph> overlay(m_settings.makeGraph());
        overlay->deleteAllElements();
        if (m_settings.isDrawable())
            m_answerElements.drawAll(*overlay);
        question.setAnswerShape(std::unique_ptr<MShape>(overlay.release()));
        question.setAlwaysShowWorkShape(m_bAlwaysShow);
        return;
    }
    // Any other placement stacks: a graph is never lost to an unknown value.
    std::unique_ptr<MMathList> prompt(
        usergraphplanes::stackedWithPlane(question.prompt(), plane.release(), m_bBelow != 0));
    question.setPrompt(*prompt);
}

void MUserQuestionGraph::setExampleDefaults()
{
    m_settings.setPhysicalSize(kExampleSize, kExampleSize);
    m_settings.setRanges(-8, 8, -8, 8);
    m_settings.setAxisOptions(1, 1, 0, 1, 0);
    m_nPlacement = kPartOfQuestion;
    m_bBelow = 1;
    m_bAlwaysShow = 1;
    for (auto [list, color] : {std::pair{&m_questionElements, kExampleQuestionColor},
                               std::pair{&m_answerElements, kExampleAnswerColor}}) {
        list->ensureCount(kExampleRowCount);
        list->setAllColors(color);
        list->setAllCommandTexts(CString());
        list->setAllThicknesses(1.0);
    }
}
