#include "view/printtests/PrintTestContentPages.h"

#include "view/printtests/PrintTestFrame.h"

namespace PrintTests {

void printEquationPage(MDrawContext& context) { beginPage(context, QStringLiteral("Qt %1 (%2) - Equations Print Test")); }
void printInequalityPage(MDrawContext& context) { beginPage(context, QStringLiteral("Qt %1 (%2) - Inequalities Print Test")); }
void printFancyTextPage(MDrawContext& context) { beginPage(context, QStringLiteral("Qt %1 (%2) - Fancy Text Print Test")); }
void printSimpleObjectsPage(MDrawContext& context) { beginPage(context, QStringLiteral("Qt %1 (%2) - Simple MMathObjects Print Test")); }
void printVerticalListPage(MDrawContext& context) { beginPage(context, QStringLiteral("Qt %1 (%2) - Vertical List Print Test")); }

} // namespace PrintTests
