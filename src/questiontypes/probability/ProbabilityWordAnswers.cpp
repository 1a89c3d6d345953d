#include "questiontypes/probability/ProbabilityWordAnswers.h"

#include "core/CString.h"
#include "core/ValueMathLists.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"

namespace probabilitywords {

namespace {
// The reduced fraction, or the integer 1, of a product or sum of quotients.
constexpr int kReduceCommand = 600;
// Decimals to thousandths.
constexpr int kThousandths = 1000;
const char* const kSeparator = ";   ";
} // namespace

void appendAnswer(MMathList& answer, const char* word, MExpression probability, int asked)
{
    if (asked != FindProbability)
        answer.append(MMathObject(CString(word)));
    if (asked == DecideKind)
        return;
    if (asked == DecideAndFind)
        answer.append(MMathObject(CString(kSeparator)));
    probability.simplify(kReduceCommand);
    answer.appendList(roundedValueMathList(probability, kThousandths, false));
}

} // namespace probabilitywords
