/*
 * Searches for trigonometric identities with MTrigIdentityEngine and prints each proof as
 * tab-separated lines, with a picture of its table on request. The options are read first, then
 * the random sequence is seeded, and one engine loads its rules and grows a pool that serves every
 * question of the run. For each question the pool is refilled if it has run low, the step bounds
 * and attempt counter are set, and a proof is generated. A question that fails is reported and the
 * run goes on, but the command then returns ProbeFailed.
 */
#include "ProbeCommands.h"

#include "core/CString.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/trigidentities/MTrigIdentityEngine.h"

#include <QImage>

#include <chrono>
#include <cstdio>

namespace {

// Works on a local copy, so callers can pass the const expressions held by a proof or an equation.
CString typedOf(const MExpression& expression)
{
    MExpression copy(expression);
    CString typed;
    copy.typedText(typed);
    return typed;
}

// The caption of a step as plain text: what the table shows beside the
// form before it.
CString captionOf(const MTrigIdentityEngine& engine, const MProofStep& step)
{
    switch (step.action) {
    case ActionStart:
        return CString("Start");
    case ActionSimplify:
        return CString("Simplify");
    case ActionDecompose:
        return CString("Decompose into sine and cosine");
    case ActionCreateCommonFactor:
        return CString("Create a common factor");
    case ActionCancelCommonFactors:
        return CString("Cancel common factors");
    default:
        break;
    }
    // A code that is none of the named actions is an index into the engine's rules: with 12 rules,
    // 0 to 11 name a rule and 12 gives "Unknown action". The step must therefore come from the
    // same engine that is passed in.
    if (step.action < 0 || step.action >= int(engine.rules().size()))
        return CString("Unknown action");
    const MIdentityRule& rule = engine.rules()[size_t(step.action)];
    MEquation equation = rule.equation();
    CString text("Use ");
    text += typedOf(equation.left).c_str();
    text += " = ";
    text += typedOf(equation.right).c_str();
    return text;
}

} // namespace

int runIdentity(const QStringList& args)
{
    bool multiple = false;
    int minSteps = 3;
    int maxSteps = 6;
    int seed = 1;
    int count = 1;
    QString pngPrefix;
    bool timing = false;
    // Each option checks that its values exist before it steps over them with ++i. An option at
    // the end without its value falls through to the last branch and gets the usage message.
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        bool ok = true;
        if (arg == QLatin1String("--rules") && i + 1 < args.size()) {
            const QString set = args.at(++i);
            if (set == QLatin1String("multiple"))
                multiple = true;
            else if (set != QLatin1String("fundamental"))
                return probeBadArgument(QStringLiteral("identity --rules takes fundamental or multiple"));
        } else if (arg == QLatin1String("--bounds") && i + 2 < args.size()) {
            // Holds the result of one conversion at a time; ok gathers both, so a bad MIN is not
            // hidden by a good MAX. "--bounds 4 2" is refused because MIN exceeds MAX.
            bool each = false;
            minSteps = args.at(++i).toInt(&each);
            ok = each;
            maxSteps = args.at(++i).toInt(&each);
            ok = ok && each && minSteps >= 1 && minSteps <= maxSteps && maxSteps <= 50;
        } else if (arg == QLatin1String("--seed") && i + 1 < args.size()) {
            seed = args.at(++i).toInt(&ok);
        } else if (arg == QLatin1String("--count") && i + 1 < args.size()) {
            count = args.at(++i).toInt(&ok);
            ok = ok && count >= 1 && count <= 10000;
        } else if (arg == QLatin1String("--png") && i + 1 < args.size()) {
            pngPrefix = args.at(++i);
        } else if (arg == QLatin1String("--time")) {
            timing = true;
        } else {
            ok = false;
        }
        if (!ok)
            return probeBadArgument(QStringLiteral(
                "identity takes [--rules fundamental|multiple] [--bounds MIN MAX] [--seed N] [--count K] "
                "[--png PREFIX] [--time]"));
    }

    // Runs before the engine exists. A negative seed is accepted and wraps, so -1 becomes
    // 4294967295, while the output lines show it as typed.
    threadSrand(uint32_t(seed));
    using Clock = std::chrono::steady_clock;
    // Started before the engine is constructed, so the pool time includes loading the rules.
    const auto started = Clock::now();
    MTrigIdentityEngine engine;
    if (multiple)
        engine.loadMultipleAngleRules();
    else
        engine.loadFundamentalRules();
    engine.grow(MTrigIdentityEngine::kPoolGrowth);
    const auto poolBuilt = Clock::now();
    if (timing)
        std::printf("pool\t%.1f ms\t%d expressions\t%lld pairs\n",
                    std::chrono::duration<double, std::milli>(poolBuilt - started).count(), engine.poolEntryCount(),
                    static_cast<long long>(engine.pairCount()));

    int status = ProbeOk;
    for (int n = 1; n <= count; ++n) {
        // As an owning question type keeps its pool for every question.
        if (engine.pairCount() < 2000) {
            // Refills at most once per question. Pruning follows only when this brings the pool to
            // 2000 pairs or more; a pool still below that is searched as it is.
            engine.grow(MTrigIdentityEngine::kPoolGrowth);
            if (engine.pairCount() >= 2000)
                engine.prunePool();
        }
        engine.setStepBounds(minSteps, maxSteps);
        // Reset for each question, so the attempts printed below belong to this one alone.
        engine.resetAttemptCounter();
        MIdentityProof proof;
        const auto before = Clock::now();
        const bool found = engine.generate(proof, 0);
        const auto after = Clock::now();
        if (!found) {
            std::printf("identity\t%d\t%d\tfailed\n", seed, n);
            // Never set back to ProbeOk, so one failure decides the result even when later
            // questions succeed.
            status = ProbeFailed;
            continue;
        }
        const MEquation equation = proof.equation();
        std::printf("identity\t%d\t%d\t%s\t%s\n", seed, n, typedOf(equation.left).c_str(),
                    typedOf(equation.right).c_str());
        for (const MProofStep& step : proof.steps())
            std::printf("step\t%d\t%d\t%s\t%s\n", step.action, step.value, typedOf(step.expression).c_str(),
                        captionOf(engine, step).c_str());
        std::printf("search\tnodes=%d\tedges=%d\tattempts=%d\n", engine.provedNodeCount(),
                    engine.provedEdgeCount(), engine.attemptCounter());
        if (timing)
            std::printf("time\t%.1f ms\n", std::chrono::duration<double, std::milli>(after - before).count());
        // A proof without a table is skipped without counting as a failure. With the prefix "out",
        // question 2 goes to "out-2.png".
        if (!pngPrefix.isEmpty() && proof.table()) {
            MMathList table(*proof.table());
            QImage image;
            const QString path = QStringLiteral("%1-%2.png").arg(pngPrefix).arg(n);
            if (!renderForProbe(table, 100.0, image, "proof table") || !saveOnWhite(image, path))
                status = ProbeFailed;
        }
    }
    return status;
}
