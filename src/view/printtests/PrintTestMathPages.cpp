#include "view/printtests/PrintTestContentPages.h"

#include "view/printtests/PrintTestFrame.h"

namespace PrintTests {

void printNumberPage(MDrawContext& context) { beginPage(context, QStringLiteral("Qt %1 (%2) - MNumber Print Test")); }
void printTermPage(MDrawContext& context) { beginPage(context, QStringLiteral("Qt %1 (%2) - MTerm Print Test")); }
void printBasicExpressionPage(MDrawContext& context) { beginPage(context, QStringLiteral("Qt %1 (%2) - Basic MExpression Print Test")); }
void printFunctions1Page(MDrawContext& context) { beginPage(context, QStringLiteral("Qt %1 (%2) - Functions 1 MExpression Print Test")); }
void printFunctions2Page(MDrawContext& context) { beginPage(context, QStringLiteral("Qt %1 (%2) - Functions 2 MExpression Print Test")); }
void printFunctions3Page(MDrawContext& context) { beginPage(context, QStringLiteral("Qt %1 (%2) - Functions 3 MExpression Print Test")); }
void printSubscriptsPage(MDrawContext& context) { beginPage(context, QStringLiteral("Qt %1 (%2) - Subscripts Print Test")); }
void printMatrixPage(MDrawContext& context) { beginPage(context, QStringLiteral("Qt %1 (%2) - Matrices Print Test")); }
void printSummationPage(MDrawContext& context) { beginPage(context, QStringLiteral("Qt %1 (%2) - Summations Print Test")); }
void printIntegralPage(MDrawContext& context) { beginPage(context, QStringLiteral("Qt %1 (%2) - Integrals Print Test")); }
void printEvaluationPage(MDrawContext& context) { beginPage(context, QStringLiteral("Qt %1 (%2) - Evaluations Print Test")); }

} // namespace PrintTests
