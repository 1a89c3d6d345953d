#include "ProbeCommands.h"

#include "catalog/KeywordIndex.h"
#include "catalog/TableOfContents.h"

#include <cstdio>

// One shown line a line: its text as the topic list shows it (indent kept),
// a tab, and the class it opens, marked when that class is not available in
// this build; "-" for a line that opens nothing.
int runCatalogue(const QStringList& args)
{
    bool index = false;
    QString filter;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--index")) {
            index = true;
        } else if (args[i] == QLatin1String("--filter") && i + 1 < args.size()) {
            filter = args[++i];
        } else {
            return probeBadArgument(QStringLiteral("catalogue: unexpected argument '%1'").arg(args[i]));
        }
    }
    const QList<MTopicItem> list = index ? buildKeywordList() : buildTableOfContents();
    for (const MTopicItem& item : shownTopicItems(list, filter)) {
        QString opens = QStringLiteral("-");
        if (!item.className.isEmpty()) {
            opens = item.className.toQString();
            if (!item.record)
                opens += QStringLiteral(" (not available)");
        }
        std::printf("%s\t%s\n", item.text.toUtf8().constData(), opens.toUtf8().constData());
    }
    return ProbeOk;
}
