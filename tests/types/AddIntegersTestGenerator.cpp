#include "types/AddIntegersTestGenerator.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"

#include <algorithm>

IMPLEMENT_RUNTIME_CLASS(AddIntegersTestGenerator, MGenerator, 1)

AddIntegersTestGenerator::AddIntegersTestGenerator()
{
    m_typeCode = kTypeCode;
}

bool AddIntegersTestGenerator::pushOptions()
{
    panel.questionType = m_multipleChoice;
    panel.maxOperand = maxOperand;
    return true;
}

bool AddIntegersTestGenerator::pullOptions()
{
    m_multipleChoice = panel.questionType;
    maxOperand = panel.maxOperand;
    return true;
}

void AddIntegersTestGenerator::serialize(CArchive& ar)
{
    MGenerator::serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt(kOptionsSchema);
        ar.writeInt(maxOperand);
        ar.writeInt(m_multipleChoice);
        return;
    }
    if (ar.readInt() > kOptionsSchema)
        throwFutureVersion();
    maxOperand = ar.readInt();
    m_multipleChoice = ar.readInt();
    pushOptions();
}

void AddIntegersTestGenerator::buildQuestion(bool keepParameters)
{
    ++builds;
    if (neverSucceeds || builds <= restartsBeforeSuccess) {
        m_restartRequested = true;
        return;
    }
    const int a = randomIntInRange(1, maxOperand, false);
    const int b = randomIntInRange(1, maxOperand, false);
    if (marksRepeats) {
        if (!keepParameters)
            offeredSums.clear();
        if (std::find(offeredSums.begin(), offeredSums.end(), a + b) != offeredSums.end()) {
            m_rebuiltRepeat = true;
            return;
        }
        offeredSums.push_back(a + b);
    }
    m_prompt.appendMarkup(CString::fromQString(QString("What is [%1 + %2]?").arg(a).arg(b)));
    m_answer = MMathList(MMathObject(MExpression(a + b)));
    m_params[0] = a;
    m_params[1] = b;
    if (equalValueCandidate) {
        // The answer as a decimal and a fraction of the same value.
        m_answer = MMathList(MMathObject(MExpression(a + b + 0.5)));
        addCandidate(MMathList(MMathObject(MExpression(QString("%1/2").arg(2 * (a + b) + 1).toUtf8().constData()))));
    }
}

void AddIntegersTestGenerator::setDefaultDirections()
{
    setStandardDirections("Add.");
    setDescription("add two integers");
}

int AddIntegersTestGenerator::builtAnswerFormat() const
{
    return panel.questionType != 0 ? MQuestion::kMultipleChoice : MQuestion::kFreeResponse;
}
