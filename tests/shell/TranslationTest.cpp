/*
 * Loads the English catalogue from the resources, installs it and compares the translated texts
 * with written-out expectations for several counts.
 */
#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// The built-in English catalogue gives the texts that take a count their
// singular for 1 and their plural for every other count.
TEST(TranslationTest, CountedTextsTakeTheirEnglishPluralForms)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral("common_en"), QStringLiteral(":/Lang/")));
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    struct Row
    {
        // The context and source must match the catalogue's entry exactly, since Qt looks a text
        // up by both. The plural has %1 where the source has %n, so that arg() can fill in the
        // count.
        const char* context;
        const char* source;
        const char* one;
        const char* other;
    };
    const Row rows[] = {
        {"MainWindow", "%n question(s)", "1 question", "%1 questions"},
        {"MQueryLengthDlg", "%n page(s)", "1 page", "%1 pages"},
        {"MQueryLengthDlg", "Would you like to make it that length or round up to %n page(s)?",
         "Would you like to make it that length or round up to 1 page?",
         "Would you like to make it that length or round up to %1 pages?"},
        {"MRegenerateFailedDlg", "Only %n unique question(s) could be generated.",
         "Only 1 unique question could be generated.", "Only %1 unique questions could be generated."},
        {"MVeyraAssignmentOptionsDlg", "Posting to %n class(es)", "Posting to 1 class", "Posting to %1 classes"},
    };
    for (const Row& row : rows) {
        // 21 and 101 end in 1 but still take the plural in English, as does 0: "21 questions", "0
        // questions".
        for (int n : {0, 1, 2, 10, 21, 101}) {
            const QString expected =
                n == 1 ? QString::fromLatin1(row.one) : QString::fromLatin1(row.other).arg(n);
            EXPECT_EQ(QCoreApplication::translate(row.context, row.source, nullptr, n), expected)
                << row.context << " " << n;
        }
    }
    // Texts without a count, and counted texts of other contexts, stay as
    // written.
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "Undo"), QStringLiteral("Undo"));
    // The same source text is not found under this context, so Qt returns it unchanged except that
    // %n becomes 2.
    EXPECT_EQ(QCoreApplication::translate("MDocument", "%n question(s)", nullptr, 2), QStringLiteral("2 question(s)"));
    // The translator is a local object, so it is taken out of the application before it goes away.
    QCoreApplication::removeTranslator(&translator);
}

} // namespace
