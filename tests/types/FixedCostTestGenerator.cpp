/*
 * Spends a set amount of processor time on each question, then gives back either null or a
 * question numbered at random. The options that steer this are written to and read from an archive
 * in one fixed order, so both halves of that code must change together.
 */
#include "types/FixedCostTestGenerator.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "math/display/MMathList.h"

#include <chrono>

IMPLEMENT_RUNTIME_CLASS(FixedCostTestGenerator, MGenerator, 1)

std::unique_ptr<MExpQuestion> FixedCostTestGenerator::generateQuestion()
{
    ++s_builds;
    // Busy work, not a sleep: a build holds its core as real builders do.
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(buildCostMicros);
    while (std::chrono::steady_clock::now() < until) {
    }
    if (givesUp)
        return nullptr;
    // A count of 0 or less is raised to 1, so the draw is never made from an empty range.
    const int problem = randomIntInRange(1, std::max(1, distinctProblems), false);
    auto question = std::make_unique<MExpQuestion>();
    MMathList prompt;
    prompt.assignText(CString::fromQString(QString("Problem %1").arg(problem)));
    question->setPrompt(prompt);
    question->setSignature(kTypeCode, problem, 0, 0, 0, 0, 0);
    return question;
}

void FixedCostTestGenerator::serialize(CArchive& ar)
{
    MGenerator::serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt(kOptionsSchema);
        ar.writeInt(distinctProblems);
        ar.writeInt(buildCostMicros);
        ar.writeInt(givesUp ? 1 : 0);
        return;
    }
    // The schema is checked before the options are read or assigned.
    if (ar.readInt() > kOptionsSchema)
        throwFutureVersion();
    distinctProblems = ar.readInt();
    buildCostMicros = ar.readInt();
    givesUp = ar.readInt() != 0;
}
