#pragma once

// Test pages of texts, numbers, terms, expressions and small display
// objects, one routine per page; the dispatcher calls them by combo index.

class MDrawContext;

namespace PrintTests {

// Texts in the three fonts of mathematics.
void printBaseFontPage(MDrawContext& context);
void printSymbolFontPage(MDrawContext& context);
void printVariableFontPage(MDrawContext& context);

// Numbers, terms and expressions.
void printNumberPage(MDrawContext& context);
void printTermPage(MDrawContext& context);
void printBasicExpressionPage(MDrawContext& context);
void printFunctions1Page(MDrawContext& context);
void printFunctions2Page(MDrawContext& context);
void printFunctions3Page(MDrawContext& context);
void printSubscriptsPage(MDrawContext& context);
void printMatrixPage(MDrawContext& context);
void printSummationPage(MDrawContext& context);
void printIntegralPage(MDrawContext& context);
void printEvaluationPage(MDrawContext& context);

// Relations, styled text, small objects and vertical lists.
void printEquationPage(MDrawContext& context);
void printInequalityPage(MDrawContext& context);
void printFancyTextPage(MDrawContext& context);
void printSimpleObjectsPage(MDrawContext& context);
void printVerticalListPage(MDrawContext& context);

} // namespace PrintTests
