#pragma once

// Laying sets and documents out onto a device that records what is drawn
// (see QuestionDrawingSupport.h), and reading back which questions and
// answer entries were drawn.

#include "model/DocumentTestSupport.h"
#include "model/QuestionDrawingSupport.h"

#include "math/values/MDrawContext.h"
#include "model/MDocument.h"
#include "model/MPageCursor.h"

#include <QRegularExpression>

#include <memory>
#include <vector>

namespace pagetest {

// A drawing context over a recording device at 1440 dots per inch, so one
// recorded unit is one twip.
struct RecordedPage
{
    questiontest::RecordingDevice device;
    std::unique_ptr<MDrawContext> context;

    RecordedPage()
    {
        context = std::make_unique<MDrawContext>(&device);
        context->setZoom(0, 1.0);
    }
    const std::vector<questiontest::DrawnText>& texts() const { return device.texts(); }
};

// The number of a drawn question label or answer entry ("12)  ..."), or 0.
inline int drawnNumber(const QString& text)
{
    static const QRegularExpression label(QStringLiteral("^(\\d+)\\)"));
    const QRegularExpressionMatch match = label.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

inline std::vector<int> drawnNumbers(const std::vector<questiontest::DrawnText>& texts)
{
    std::vector<int> numbers;
    for (const auto& text : texts) {
        if (const int n = drawnNumber(text.text))
            numbers.push_back(n);
    }
    return numbers;
}

inline bool drewText(const std::vector<questiontest::DrawnText>& texts, const QString& wanted)
{
    for (const auto& text : texts) {
        if (text.text.contains(wanted))
            return true;
    }
    return false;
}

// A document of sets of the test type with the given sizes, numbered.
inline std::unique_ptr<MDocument> documentOfSets(const std::vector<int>& sizes, bool multipleChoice = false)
{
    auto document = std::make_unique<MDocument>();
    for (int size : sizes)
        document->appendSet(testSetOf(size, 99, multipleChoice));
    document->renumber();
    return document;
}

} // namespace pagetest
