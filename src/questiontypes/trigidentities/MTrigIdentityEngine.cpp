// The identity engine as its owners drive it: the generation loop that
// repeats choice and proof until a proof of acceptable length is found, the
// category test, and the printed proof table.

#include "questiontypes/trigidentities/MTrigIdentityEngine.h"

#include "core/CString.h"
#include "core/MLogFile.h"
#include "geometry/MShape.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/display/MTable.h"
#include "math/values/MMathObject.h"

#include <QCoreApplication>

namespace {

// Must stay equal to the context named in the QT_TRANSLATE_NOOP marks of fillProofTable:
// translate() looks a text up by context and source text together, so a mismatch would leave the
// captions untranslated.
constexpr const char* kCaptionContext = "MTrigIdentityEngine";

// The proof table: captions in small grey type, every cell centred in its
// row with room below it, the captions set off from the forms.
constexpr int kCaptionFontSize = 200;
constexpr int kCaptionColour = 0x969696;
constexpr int kCellAlignment = 2;
constexpr int kRowBottomPadding = 288;
constexpr int kCaptionLeftPadding = 360;
constexpr int kFormColumn = 0;
constexpr int kCaptionColumn = 1;
// The end-of-proof mark, U+25A0 BLACK SQUARE.
constexpr const char* kEndOfProofMark = "\u25A0";

MMathList textItem(const char* text)
{
    // Translated at each call, so captions follow the language installed when the table is built.
    // The local array keeps the UTF-8 bytes alive while the list is made from them.
    const QByteArray translated = QCoreApplication::translate(kCaptionContext, text).toUtf8();
    return MMathList(MMathObject(CString(translated.constData())));
}

} // namespace

MTrigIdentityEngine::MTrigIdentityEngine() = default;

// The graph's nodes and edges are owned by their lists.
MTrigIdentityEngine::~MTrigIdentityEngine() = default;

void MTrigIdentityEngine::setStepBounds(int minimum, int maximum)
{
    // Both bounds are inclusive. With a minimum above the maximum, generate() could accept no
    // proof.
    m_minSteps = minimum;
    m_maxSteps = maximum;
}

void MTrigIdentityEngine::setIdentity(const MExpression& left, const MExpression& right)
{
    m_left = left;
    m_right = right;
}

bool MTrigIdentityEngine::stepsUseCategory(const MIdentityProof& proof, int category) const
{
    const QList<MProofStep>& steps = proof.steps();
    // Starts at 1 because entry 0 is the form the proof starts from, which no rewrite produced.
    for (qsizetype i = 1; i < steps.size(); ++i) {
        const int action = steps.at(i).action;
        // Rule indices start at 0, so a negative action belongs to no category and deserves no
        // warning.
        if (action < 0)
            continue;
        const int found = categoryOf(action);
        // An index outside all category ranges is logged and passed over, so a later step can
        // still match.
        if (found == 0) {
            appLog().addFormatted(MLogFile::Warning, "Unable to find category of identity with index %i", action);
            continue;
        }
        if (found == category)
            return true;
    }
    return false;
}

bool MTrigIdentityEngine::usesCategory(const MIdentityProof& proof, int category) const
{
    return stepsUseCategory(proof, category);
}

bool MTrigIdentityEngine::generate(MIdentityProof& proof, int category, bool withTable)
{
    // A failed choice uses up an attempt too, which bounds the loop even when the pool keeps
    // offering nothing.
    for (int attempt = 0; attempt < m_maxAttempts; ++attempt) {
        if (!chooseIdentity()) {
            // No group offers an acceptable pair: new expressions may, until
            // the pool is full.
            if (m_poolEntries >= kMaxPoolEntries)
                break;
            grow(kPoolGrowth);
            continue;
        }
        // Assigned as a copy: the table built below goes into the caller's proof, not into the
        // kept one.
        proof = knownProof();
        ++m_attemptCounter;
        // The counter runs on across calls until it is reset: with an interval of 500, calls
        // making 200, 200 and 100 proofs grow the pool during the third.
        if (m_attemptCounter % kGrowthInterval == 0)
            grow(kPoolGrowth);
        if (category > 0 && !stepsUseCategory(proof, category))
            continue;
        const int n = proof.stepCount();
        // The test for n > 0 refuses a failed search even if the minimum is set to 0.
        if (n > 0 && n >= m_minSteps && n <= m_maxSteps) {
            if (withTable)
                buildProofTable(proof);
            return true;
        }
    }
    // Drops the last refused proof, which would otherwise reach the caller along with false.
    proof.clear();
    return false;
}

void MTrigIdentityEngine::buildProofTable(MIdentityProof& proof) const
{
    if (proof.isEmpty())
        return;
    MTable table;
    fillProofTable(proof, table);
    auto list = std::make_unique<MMathList>();
    list->appendShape(table.makeShape().release());
    proof.setTable(list.release());
}

void MTrigIdentityEngine::fillProofTable(const MIdentityProof& proof, MTable& table) const
{
    const QList<MProofStep>& steps = proof.steps();
    const int n = int(steps.size());
    if (n < 1)
        return;
    table.resize(n, 2);
    table.entryAt(0, kFormColumn)->setContent(MMathList(MMathObject(steps.at(0).expression)));
    for (int i = 1; i < n; ++i) {
        const MProofStep& step = steps.at(i);
        table.entryAt(i, kFormColumn)->setContent(MMathList(MMathObject(step.expression)));

        MMathList caption;
        switch (step.action) {
        case ActionSimplify:
            caption = textItem(QT_TRANSLATE_NOOP("MTrigIdentityEngine", "Simplify"));
            break;
        case ActionDecompose:
            caption = textItem(QT_TRANSLATE_NOOP("MTrigIdentityEngine", "Decompose into sine and cosine"));
            break;
        case ActionCreateCommonFactor:
            caption = textItem(QT_TRANSLATE_NOOP("MTrigIdentityEngine", "Create a common factor"));
            break;
        case ActionCancelCommonFactors:
            caption = textItem(QT_TRANSLATE_NOOP("MTrigIdentityEngine", "Cancel common factors"));
            break;
        default:
            caption = textItem(QT_TRANSLATE_NOOP("MTrigIdentityEngine", "Use "));
            // An action outside the rule table adds no equation and never indexes m_rules.
            if (step.action >= 0 && step.action < int(m_rules.size()))
                caption.append(MMathObject(m_rules[size_t(step.action)].equation()));
            break;
        }
        // Set after the switch so that the appended equation takes the caption's size and colour
        // too.
        caption.setFontSize(kCaptionFontSize);
        caption.setColor(kCaptionColour);
        // The caption stands beside the form it is applied to, one row above its result. With
        // three forms, row 0 has the caption of step 1, row 1 that of step 2, and row 2 the end
        // mark.
        table.entryAt(i - 1, kCaptionColumn)->setContent(caption);

        if (i == n - 1)
            table.entryAt(i, kCaptionColumn)->setContent(MMathList(MMathObject(kEndOfProofMark)));
    }
    table.setRowsAlignment(kCellAlignment);
    table.setRowsBottomPadding(kRowBottomPadding);
    table.column(kCaptionColumn).setLeftPadding(kCaptionLeftPadding);
}
