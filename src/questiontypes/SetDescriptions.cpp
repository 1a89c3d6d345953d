/*
 * Shortens a title to a byte limit in stages: whole words are dropped from the end until the rest
 * fits, then dangling marks and joining words go, and only if nothing is left is the text cut by
 * characters.
 */
#include "questiontypes/SetDescriptions.h"

#include <QLatin1String>
#include <QStringList>

#include <algorithm>
#include <array>

namespace setdescriptions {

QString fitted(const QString& text, int maxBytes)
{
    // The limit counts UTF-8 bytes, not characters, so an accented letter such as é uses two.
    if (text.toUtf8().size() <= maxBytes)
        return text;
    // Words a title does not end with.
    static const std::array<QLatin1String, 19> joining = {
        QLatin1String("a"),    QLatin1String("an"),    QLatin1String("and"),  QLatin1String("any"),
        QLatin1String("as"),   QLatin1String("at"),    QLatin1String("by"),   QLatin1String("for"),
        QLatin1String("from"), QLatin1String("given"), QLatin1String("in"),   QLatin1String("into"),
        QLatin1String("of"),   QLatin1String("on"),    QLatin1String("or"),   QLatin1String("over"),
        QLatin1String("the"),  QLatin1String("to"),    QLatin1String("with"),
    };
    const auto isJoining = [](const QString& word) {
        return std::any_of(joining.begin(), joining.end(),
                           [&](QLatin1String w) { return word.compare(w, Qt::CaseInsensitive) == 0; });
    };
    QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    while (!words.isEmpty() && words.join(QLatin1Char(' ')).toUtf8().size() > maxBytes)
        words.removeLast();
    // Repeats because dropping one word can expose another. In the header's example, 51 bytes
    // ending in "from" fit the limit of 55; "from" is then removed and 46 bytes remain.
    while (!words.isEmpty()) {
        QString& last = words.last();
        while (!last.isEmpty() && QStringLiteral(",;:&-").contains(last.back()))
            last.chop(1);
        // A word made only of marks is empty by now and is dropped like a joining word.
        if (!last.isEmpty() && !isJoining(last))
            break;
        words.removeLast();
    }
    if (!words.isEmpty())
        return words.join(QLatin1Char(' '));
    // No whole word fits (or only joining words do): the characters that
    // fit.
    QString cut = text;
    while (cut.toUtf8().size() > maxBytes)
        cut.chop(1);
    return cut;
}

} // namespace setdescriptions
