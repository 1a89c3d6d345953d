// zpc_fuzz_typed: the input is typed mathematics (cut to the reader's
// bound). Reads it as an expression and as question text with its bracket
// notation; simplifies the expression with the standard commands; writes
// typed text and reads it back, which must give the same tree; writes both
// markups, measures and draws. An invalid expression is a normal outcome.

#include "FuzzSupport.h"

#include "core/CString.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "math/expression/MExpressionParse.h"
#include "math/values/MMathObject.h"
#include "support/TypedRoundTrip.h"

namespace {

// Command codes the simplifier runs on typed answers.
constexpr int kCommands[] = {600, 601};

[[noreturn]] void fail(const char* stage, const char* what, const QByteArray& input, const CString& typed)
{
    // The reader stops at a zero byte, and so does the message.
    fuzz::fail(what, QByteArray("after ") + stage + "\ninput: " + input.constData() + "\ntyped: " + typed.c_str());
}

// Typed text of a valid expression reads back to the same tree (as
// support/TypedRoundTrip.h compares them); a text longer than the reader's
// bound must be refused.
void checkRoundTrip(MExpression& expression, const QByteArray& input, const char* stage)
{
    CString typed;
    expression.typedText(typed);
    const MExpression reread(typed.c_str());
    if (typed.length() > kMaxTypedTextLength) {
        if (reread.isValid())
            fail(stage, "typed text beyond the reader's bound reads", input, typed);
        return;
    }
    if (!reread.isValid())
        fail(stage, "typed text of a valid expression does not read back", input, typed);
    if (!roundtrip::readsBackAsWritten(reread, expression))
        fail(stage, "typed text reads back to another expression", input, typed);
}

void useExpression(MExpression& expression, const QByteArray& input)
{
    fuzz::usePrintable(expression);
    if (!expression.isValid())
        return;
    checkRoundTrip(expression, input, "reading");
    for (int command : kCommands) {
        MExpression simplified(expression);
        simplified.applyCommand(command);
        if (!simplified.isValid())
            continue;
        checkRoundTrip(simplified, input, command == 600 ? "command 600" : "command 601");
        fuzz::usePrintable(simplified);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The reader refuses longer text; the cut keeps the fuzzer on text it
    // does read.
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(qMin<size_t>(size, kMaxTypedTextLength)));
    MExpression expression(input.constData());
    useExpression(expression, input);

    MMathList run;
    run.appendMarkup(CString(input.constData()));
    (void)run.typedText();
    fuzz::usePrintable(run);
    return 0;
}
