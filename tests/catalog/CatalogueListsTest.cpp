/*
 * Checks the two topic lists, the table of contents and the keyword index, against the edition's
 * registrations and against each other. The lists are flat rows in which an indented line belongs
 * to the nearest unindented line above it, and most checks rely on that order. Later tests follow
 * the rows further: records looked up when a list is built, sorting, search filtering, the custom
 * question at the end, and the list widget item. Class records are registered by objects that live
 * on the stack, so which entries count as available depends on where a list is built.
 */
#include "catalog/EditionRegistrations.h"
#include "catalog/KeywordIndex.h"
#include "catalog/TableOfContents.h"
#include "support/RegistryTestSupport.h"

#include <QListWidgetItem>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

QStringList topicTexts(const QList<MTopicItem>& items)
{
    QStringList texts;
    for (const MTopicItem& item : items)
        texts << item.text;
    return texts;
}

// The filter returns positions in the list, not items, so the texts are fetched from the same list
// that was searched.
QStringList filteredTopicTexts(const QList<MTopicItem>& items, const QString& search)
{
    QStringList texts;
    for (qsizetype index : filterTopicList(items, search))
        texts << items[index].text;
    return texts;
}

// Lines without a class, such as chapter headings, are left out, and a class named on several
// lines counts once.
QSet<QString> topicClasses(const QList<MTopicItem>& items)
{
    QSet<QString> classes;
    for (const MTopicItem& item : items) {
        if (!item.className.isEmpty())
            classes.insert(item.className.toQString());
    }
    return classes;
}

// Takes the registrations as the reference that the lists are measured against, one kind at a
// time.
QSet<QString> registeredClassesOfKind(MRegistrationKind kind)
{
    QSet<QString> classes;
    for (const MRegistrationRow& row : editionRegistrations()) {
        if (row.kind == kind)
            classes.insert(QLatin1String(row.className));
    }
    return classes;
}

// The class of the first line with that text after the line `after` (a
// keyword or heading), or of the line itself when `text` is empty.
CString topicClassUnder(const QList<MTopicItem>& items, const QString& after, const QString& text = QString())
{
    // If the wanted line is not found under one match, the search goes on to a later line with the
    // same text.
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i].text != after)
            continue;
        if (text.isEmpty())
            return items[i].className;
        // Stops at the first line that is not indented, so that an entry with the same label under
        // a later heading is not taken by mistake.
        for (qsizetype j = i + 1; j < items.size() && items[j].isIndented(); ++j) {
            if (items[j].text == QLatin1String(kTopicIndent) + text)
                return items[j].className;
        }
    }
    // Not the empty string, which is a real answer for a heading without a class.
    return CString("(missing)");
}

} // namespace

TEST(CatalogueListsTest, TableOfContentsIsChaptersOfEntriesEachClosedBySeparator)
{
    const QList<MTopicItem> items = buildTableOfContents();
    ASSERT_EQ(items.size(), kTableOfContentsItems);
    // A heading appends a zero and an entry raises the last number, so the list ends up with one
    // count per chapter in order.
    QList<int> entriesPerChapter;
    QSet<QString> classes;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const MTopicItem& item = items[i];
        // Separators are tested first because their text is just the indent, which could otherwise
        // pass for an indented entry.
        if (item.isSeparator()) {
            EXPECT_EQ(item.text, QLatin1String(kTopicIndent)) << i;
            EXPECT_TRUE(item.className.isEmpty());
            EXPECT_TRUE(item.selectable) << "a separator's text is blanks, not empty";
        } else if (!item.isIndented()) {
            // A heading may only open the list or follow a separator, so a chapter that lost its
            // closing separator is caught at the next heading.
            EXPECT_TRUE(i == 0 || items[i - 1].isSeparator()) << item.text.toStdString();
            EXPECT_TRUE(item.className.isEmpty()) << item.text.toStdString();
            entriesPerChapter << 0;
        } else {
            // An entry ahead of the first heading would have no counter to raise, and last() may
            // not be called on an empty list.
            ASSERT_FALSE(entriesPerChapter.isEmpty());
            ++entriesPerChapter.last();
            EXPECT_FALSE(classes.contains(item.className.toQString())) << "listed twice: " << item.className.c_str();
            classes.insert(item.className.toQString());
            // The tooltip is the label without its indent of three blanks.
            EXPECT_EQ(item.toolTip, item.text.mid(3));
        }
    }
    EXPECT_TRUE(items.last().isSeparator());
    // Fourteen chapters with 108 entries together. With a heading and a separator for each chapter
    // that makes 108 + 28 = 136 lines.
    EXPECT_EQ(entriesPerChapter, (QList<int>{8, 9, 12, 17, 2, 5, 4, 4, 7, 9, 6, 5, 8, 12}));
    EXPECT_EQ(items[0].text, QStringLiteral("Functions"));
    // The last chapter has 12 entries, a heading and a separator, so its heading is 14 lines from
    // the end.
    EXPECT_EQ(items[items.size() - 14].text, QStringLiteral("Introduction to Calculus"));

    // Every top-level type but one, and nothing else.
    QSet<QString> expected = registeredClassesOfKind(MRegistrationKind::TopLevel);
    expected.remove(QStringLiteral("MTransformationsZPCGenerator"));
    // Set equality works in both directions: a registered top-level type missing from the contents
    // fails, and so does a listed class of another kind.
    EXPECT_EQ(classes, expected);
}

TEST(CatalogueListsTest, KeywordIndexHasItsKeywordsAndSubLabels)
{
    const std::vector<std::unique_ptr<MKeywordIndexEntry>> entries = buildKeywordIndex();
    ASSERT_EQ(int(entries.size()), kKeywordCount);
    int subLabels = 0;
    int withClass = 0;
    int withSubLabels = 0;
    QSet<QString> labels;
    for (const auto& entry : entries) {
        // A keyword may occur once in the index and a sub-label once under its keyword, but the
        // same sub-label may come back under other keywords, as "Finding area" does.
        EXPECT_FALSE(labels.contains(entry->label())) << entry->label().toStdString();
        labels.insert(entry->label());
        QSet<QString> subs;
        for (const auto& sub : entry->subEntries()) {
            EXPECT_FALSE(subs.contains(sub->label)) << entry->label().toStdString() << " / " << sub->label.toStdString();
            subs.insert(sub->label);
            EXPECT_FALSE(sub->className.isEmpty());
        }
        subLabels += int(entry->subEntries().size());
        // A keyword can have its own class, sub-labels or both, so the two counts overlap; "Law of
        // Sines" is counted in each.
        withClass += entry->className().isEmpty() ? 0 : 1;
        withSubLabels += entry->subEntries().empty() ? 0 : 1;
    }
    EXPECT_EQ(subLabels, kKeywordSubLabelCount);
    EXPECT_EQ(withClass, 38);
    EXPECT_EQ(withSubLabels, 45);
    // The two escaped bytes are the UTF-8 form of the cedilla letter. The second escape ends at
    // "o", which is not a hexadecimal digit.
    EXPECT_TRUE(labels.contains(QString::fromUtf8("Lima\xC3\xA7ons")));

    const QList<MTopicItem> items = buildKeywordList();
    ASSERT_EQ(items.size(), kKeywordItemCount);
    // Keywords follow one another directly, unlike chapters, so the filter has no separators to
    // place in this list.
    EXPECT_TRUE(std::none_of(items.begin(), items.end(), [](const MTopicItem& item) { return item.isSeparator(); }));

    // Every variant and the custom question are reached only here; four
    // top-level types only from the table of contents; one from no list.
    const QSet<QString> indexClasses = topicClasses(items);
    const QSet<QString> contentsClasses = topicClasses(buildTableOfContents());
    const QSet<QString> onlyHere = registeredClassesOfKind(MRegistrationKind::Variant) + registeredClassesOfKind(MRegistrationKind::Custom);
    // The differences are taken both ways, because the lists overlap widely and neither contains
    // the other.
    EXPECT_EQ(indexClasses - contentsClasses, onlyHere);
    EXPECT_EQ(contentsClasses - indexClasses,
              (QSet<QString>{"MCramersRuleZPCGenerator", "MPolarComplexNumbersGenerator", "MVectorBasicsGenerator",
                             "MVectorDiagramGenerator"}));
    // With a set as argument, contains() tests for a subset, so this says that the two lists
    // together reach the remaining top-level types.
    EXPECT_TRUE((indexClasses + contentsClasses).contains(registeredClassesOfKind(MRegistrationKind::TopLevel)
                                                          - QSet<QString>{"MTransformationsZPCGenerator"}));
    EXPECT_FALSE((indexClasses + contentsClasses).contains(QStringLiteral("MTransformationsZPCGenerator")));
}

TEST(CatalogueListsTest, LinesLeadToTheirClasses)
{
    const QList<MTopicItem> index = buildKeywordList();
    // An empty sub-label asks for the class of the keyword line itself, and an empty class name
    // expects that line to have none. "Vectors" is such a plain heading, while "Law of Sines"
    // leads to one class itself and to another through its sub-label.
    const struct
    {
        const char* keyword;
        const char* subLabel;
        const char* className;
    } cases[] = {
        {"Lemniscates", "", "MPolarGraphingGenerator"},
        {"Lima\xC3\xA7ons", "", "MPolarGraphingGenerator"},
        {"Roses", "", "MPolarGraphingGenerator"},
        {"Spirals", "", "MPolarGraphingGenerator"},
        {"Vectors", "", ""},
        {"Law of Sines", "", "MLawOfSinesGeneratorZPC"},
        {"Law of Sines", "Finding area", "MLawOfSinesAreaGeneratorZPC"},
        {"Law of Cosines", "Finding area", "MHeronsFormulaGeneratorZPC"},
        {"Geometric mean", "", "MSequenceGeometricMeanZPCGenerator"},
        {"Custom question", "", "MCustomQuestionGenerator"},
        {"Conic sections", "Rotations", "MRotatedConicsGenerator"},
        {"Polar coordinates", "Polar forms of conic sections", "MPolarConicsGenerator"},
        {"Vectors", "Perpendicular", "MVectorDotOrthagonalGenerator"},
        {"Functions", "Intervals of increase and decrease", "MFunctionsIncreaseDecreaseGenerator"},
        {"Word problems", "Projectile motion", "MParametricWordProblemsGenerator"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(topicClassUnder(index, QString::fromUtf8(c.keyword), QString::fromUtf8(c.subLabel)), CString(c.className))
            << c.keyword << " / " << c.subLabel;
    }
    const QList<MTopicItem> contents = buildTableOfContents();
    // Two chapters have an entry called "Operations", and each must lead to its own class, so the
    // heading has to be part of the lookup.
    EXPECT_EQ(topicClassUnder(contents, QStringLiteral("Vectors"), QStringLiteral("Operations")),
              CString("MVectorOperationsGenerator"));
    EXPECT_EQ(topicClassUnder(contents, QStringLiteral("Three-Dimensional Vectors"), QStringLiteral("Operations")),
              CString("MVector3DOperationsGenerator"));
}

TEST(CatalogueListsTest, EveryEntryNamesARegisteredClassOrIsMarkedNotAvailable)
{
    // Compares the items with the registry as it is at the time of the call and returns how many
    // have a record. It must therefore run before the set of registered records changes again.
    const auto check = [](const QList<MTopicItem>& items) {
        int available = 0;
        for (const MTopicItem& item : items) {
            EXPECT_EQ(item.record, item.className.isEmpty() ? nullptr : findRuntimeClass(item.className))
                << item.text.toStdString();
            // Italic follows from the missing record alone, so headings and separators are italic
            // as well as entries whose class is not built.
            EXPECT_EQ(item.italic, item.record == nullptr) << item.text.toStdString();
            if (!item.className.isEmpty()) {
                EXPECT_NE(findEditionRegistration(item.className), nullptr) << item.className.c_str();
            }
            available += item.record ? 1 : 0;
        }
        return available;
    };
    // Builds the lists afresh on each call. Items keep the record found when they were built, so
    // an older list would not show a class that was registered or withdrawn since.
    const auto lists = [] {
        return QList<QList<MTopicItem>>{buildTableOfContents(), buildKeywordList(), customQuestionTail(),
                                        noMatchTopicItems()};
    };
    QList<int> availableBuilt;
    for (const QList<MTopicItem>& items : lists())
        availableBuilt.append(check(items));

    // A type that lands is offered wherever the lists name it, besides the
    // types that have landed already. A built type's record is withdrawn to
    // stand for a type not built yet, which then lands.
    const WithdrawnClassRecord notYetBuilt("MIntegrationAreaByLimitsZPCGenerator");
    ASSERT_NE(notYetBuilt.record(), nullptr);
    QList<int> availableBefore;
    for (const QList<MTopicItem>& items : lists())
        availableBefore.append(check(items));
    // The class is named once in the contents and twice in the keyword index, so withdrawing it
    // costs one available line there and two here.
    EXPECT_EQ(availableBefore[0], availableBuilt[0] - 1);
    EXPECT_EQ(availableBefore[1], availableBuilt[1] - 2);
    // A record without a factory is enough, because the lists look a class up by name and create
    // no object. It is declared after the withdrawal and so is destroyed before it ends, which
    // keeps two records of the same name from overlapping.
    const CRuntimeClass landed("MIntegrationAreaByLimitsZPCGenerator", "CObject", nullptr, kQuestionTypeSchema);
    const QList<QList<MTopicItem>> withLanded = lists();
    EXPECT_EQ(check(withLanded[0]), availableBefore[0] + 1); // its line of the contents
    EXPECT_EQ(check(withLanded[1]), availableBefore[1] + 2); // its two entries
    for (const QList<MTopicItem>& items : withLanded) {
        for (const MTopicItem& item : items) {
            if (item.className == CString("MIntegrationAreaByLimitsZPCGenerator")) {
                // The items must point to the new record, not to the withdrawn one of the same
                // name.
                EXPECT_EQ(item.record, &landed);
            }
        }
    }
}

TEST(CatalogueListsTest, ShownOrderIsSortedByLabelKeepingBuildOrderForEqualLabels)
{
    const QStringList texts = topicTexts(buildKeywordList());
    QStringList keywords;
    for (const QString& text : texts) {
        // Sub-labels begin with their indent, so a line without a leading blank is a keyword.
        if (!text.startsWith(QLatin1Char(' ')))
            keywords << text;
    }
    ASSERT_EQ(keywords.size(), kKeywordCount);
    // Uses the locale's own comparison, since plain character order can differ from it for
    // accented letters and mixed case.
    for (qsizetype i = 1; i < keywords.size(); ++i)
        EXPECT_LE(QString::localeAwareCompare(keywords[i - 1], keywords[i]), 0) << keywords[i].toStdString();
    EXPECT_LT(keywords.indexOf(QStringLiteral("Induction")), keywords.indexOf(QStringLiteral("Integrals, indefinite")));

    const qsizetype area = texts.indexOf(QStringLiteral("Area"));
    EXPECT_EQ(texts.mid(area + 1, 2), (QStringList{"   Heron's Formula", "   Of triangles using trig"}));
    // The last two built under "Trigonometry" go to their alphabetical places.
    const qsizetype trig = texts.indexOf(QStringLiteral("Trigonometry"));
    // The search starts at the "Trigonometry" line because the same sub-labels may also stand
    // under earlier keywords.
    const qsizetype cosines = texts.indexOf(QStringLiteral("   Law of Cosines"), trig);
    const qsizetype sines = texts.indexOf(QStringLiteral("   Law of Sines"), trig);
    EXPECT_LT(cosines, texts.indexOf(QStringLiteral("   Multiple-Angle Identities"), trig));
    EXPECT_EQ(sines, cosines + 1);
    EXPECT_LT(texts.indexOf(QStringLiteral("   Inverse trig functions"), trig), cosines);

    // Equal labels keep the order they were added in.
    MKeywordIndexEntry entry(QStringLiteral("k"), CString());
    // Labels repeat and the class names number the order of adding. Sorting must bring the a's
    // ahead of the b's and leave 1, 2, 3 rising within each label, which an unstable sort would
    // not guarantee.
    const struct
    {
        const char* label;
        const char* className;
    } subs[] = {{"b", "B1"}, {"a", "A1"}, {"b", "B2"}, {"a", "A2"}, {"b", "B3"}};
    for (const auto& sub : subs)
        entry.addSubEntry(QLatin1String(sub.label), CString(sub.className));
    entry.sortSubEntries();
    QStringList order;
    for (const auto& sub : entry.subEntries())
        order << sub->className.toQString();
    EXPECT_EQ(order, (QStringList{"A1", "A2", "B1", "B2", "B3"}));
}

TEST(CatalogueListsTest, FilterKeepsGroupsHeadingsAndOneSeparatorBetweenGroups)
{
    const QList<MTopicItem> contents = buildTableOfContents();
    const QList<MTopicItem> index = buildKeywordList();
    // The keyword "Heron's Formula" matches by itself. The other three keywords do not contain the
    // word and are shown only as headings for their matching sub-label.
    const QStringList heronLines = {"Area",           "   Heron's Formula", "Heron's Formula", "Law of Cosines",
                                    "   Heron's Formula", "Trigonometry",   "   Heron's Formula"};
    // The expected lines show the rules of the search. A matching entry brings its heading along,
    // a separator stands between groups but not after the last, and a search without a match gives
    // nothing. Case, extra blanks and the order of words make no difference, but a line must
    // contain all the words: "the binomial" finds one sub-label under "Discrete Mathematics", not
    // the whole group.
    const struct
    {
        const QList<MTopicItem>* list;
        const char* search;
        QStringList expected;
    } cases[] = {
        {&contents,
         "operations",
         {"Functions", "   Operations", "   ", "Vectors", "   Operations", "   ", "Three-Dimensional Vectors",
          "   Operations", "   ", "Matrices and Systems", "   Operations",
          "   Multivariable linear systems and row operations"}},
        {&index, "heron", heronLines},
        {&index, "  FORMULA   heron ", heronLines},
        {&index, "parallel", {"Vectors", "   Parallel"}},
        {&contents, "no such topic", {}},
        // Words match inside words: "the" is in "Theorem".
        {&index, "the binomial", {"Binomial Theorem", "Discrete Mathematics", "   The Binomial Theorem"}},
    };
    // Both sides are joined into one string, so order and number of lines are compared at once and
    // a failure prints the complete lists.
    for (const auto& c : cases) {
        EXPECT_EQ(filteredTopicTexts(*c.list, QLatin1String(c.search)).join(QLatin1Char('|')).toStdString(),
                  c.expected.join(QLatin1Char('|')).toStdString())
            << c.search;
    }

    // A matching heading brings its whole group.
    const QStringList trig = filteredTopicTexts(contents, QStringLiteral("trig"));
    // The heading and its 17 entries. The last of them does not contain "trig" and is there only
    // through its heading; the separator that closed the group is dropped.
    ASSERT_EQ(trig.size(), 18);
    EXPECT_EQ(trig.first(), QStringLiteral("Trigonometry"));
    EXPECT_EQ(trig.last(), QStringLiteral("   Area and Laws of Sines and Cosines"));

    // "complex": the whole group of the matching keyword, elsewhere only the
    // matching sub-labels under their keywords.
    const QStringList complex = filteredTopicTexts(index, QStringLiteral("complex"));
    QSet<QString> keywords;
    QString keyword;
    // Remembers the keyword that the following indented lines belong to. Under "Complex numbers"
    // any line is allowed because the keyword itself matched; elsewhere a sub-label has to contain
    // the word.
    for (const QString& line : complex) {
        if (!line.startsWith(QLatin1Char(' '))) {
            keyword = line;
            keywords.insert(line);
        } else if (keyword != QLatin1String("Complex numbers")) {
            EXPECT_TRUE(line.contains(QLatin1String("complex"), Qt::CaseInsensitive)) << line.toStdString();
        }
    }
    EXPECT_EQ(keywords, (QSet<QString>{"Absolute value", "Complex numbers", "Division", "Equations",
                                       "Exponential functions", "Graphing", "Logarithms", "Multiplication",
                                       "Polynomial functions", "Powers of complex numbers", "Roots"}));
    const qsizetype group = complex.indexOf(QStringLiteral("Complex numbers"));
    // Looks at 11 lines and expects 10 indented ones, so the group must have exactly ten: an
    // eleventh sub-label would raise the count.
    EXPECT_EQ(complex.mid(group + 1, 11).filter(QRegularExpression(QStringLiteral("^   "))).size(), 10);
    // The line directly below the heading, so the sub-labels of "Polynomial functions" that do not
    // match have been left out ahead of it.
    EXPECT_EQ(complex.indexOf(QStringLiteral("   Complex zeros")),
              complex.indexOf(QStringLiteral("Polynomial functions")) + 1);
    // 11 keyword lines, the 10 sub-labels of "Complex numbers", and 10 matching sub-labels spread
    // over the other keywords.
    EXPECT_EQ(complex.size(), 11 + 10 + 10);

    // No search: the whole list with the last separator dropped.
    EXPECT_EQ(filteredTopicTexts(contents, QString()).size(), kTableOfContentsItems - 1);
    // A search of blanks contains no words and so acts like an empty one.
    EXPECT_EQ(filteredTopicTexts(contents, QStringLiteral("   ")).size(), kTableOfContentsItems - 1);
    EXPECT_EQ(filteredTopicTexts(index, QString()).size(), kKeywordItemCount);
}

TEST(CatalogueListsTest, ShownListEndsWithTheCustomQuestionOrSaysNothingMatches)
{
    const QList<MTopicItem> contents = buildTableOfContents();
    const QList<MTopicItem> shown = shownTopicItems(contents, QString());
    // The contents lose their last separator and gain the tail of four lines checked next: a blank
    // line, the dashes, another blank line and the custom question.
    ASSERT_EQ(shown.size(), kTableOfContentsItems - 1 + 4);
    EXPECT_EQ(topicTexts(shown.mid(shown.size() - 4)),
              (QStringList{"", "- - - - - - - - - - - - - - - - - - - - - - -", "", "Enter your own question"}));
    EXPECT_EQ(shown.last().className, CString("MCustomQuestionGenerator"));

    const QList<MTopicItem> none = shownTopicItems(contents, QStringLiteral("xyzzy"));
    // Without a match the message takes the place of the topics, but the custom question is still
    // offered below it, this time without the dashed line.
    ASSERT_EQ(none.size(), 2);
    EXPECT_EQ(none[0].text, QStringLiteral("No topics match your search terms"));
    EXPECT_TRUE(none[0].alert);
    EXPECT_EQ(none[1].className, CString("MCustomQuestionGenerator"));
}

TEST(CatalogueListsTest, ListWidgetItemCarriesRecordTooltipAndLook)
{
    // Registered before the table below is filled, because its items look up their record when
    // they are made. It has to outlive the loop too, as the items hold a pointer to it.
    const CRuntimeClass landed("MInductionGenerator", "CObject", nullptr, kQuestionTypeSchema);
    const struct
    {
        MTopicItem item;
        const CRuntimeClass* record;
        bool italic;
        bool enabled;
        const char* toolTip;
    } cases[] = {
        {makeIndentedTopicItem(QStringLiteral("Mathematical induction"), "MInductionGenerator"), &landed, false, true,
         "Mathematical induction"},
        // An entry whose class is not built (no record by that name).
        {makeIndentedTopicItem(QStringLiteral("Area under a curve by limit of sums"), "MNotBuiltYetZPCGenerator"),
         nullptr, true, true, "Area under a curve by limit of sums"},
        {makeTopicItem(QStringLiteral("Vectors"), CString()), nullptr, true, true, "Vectors"},
        {makeIndentedTopicItem(QString(), CString()), nullptr, true, true, ""},
        {makeTopicItem(QString(), CString()), nullptr, true, false, ""},
    };
    for (const auto& c : cases) {
        // The new item is not placed in a list widget, which would take ownership, so the test has
        // to delete it.
        std::unique_ptr<QListWidgetItem> widgetItem(newTopicListItem(c.item));
        EXPECT_EQ(widgetItem->text(), c.item.text);
        // The class record travels in the user data of the item; for a line that leads nowhere it
        // is a null pointer of the same type.
        EXPECT_EQ(widgetItem->data(Qt::UserRole).value<const CRuntimeClass*>(), c.record) << c.toolTip;
        EXPECT_EQ(widgetItem->font().italic(), c.italic) << c.toolTip;
        // Only a line with completely empty text is disabled. A separator stays enabled because
        // its text is the three blanks of the indent, and an entry that is not built is set apart
        // by italics alone.
        EXPECT_EQ(widgetItem->flags().testFlag(Qt::ItemIsEnabled), c.enabled) << c.toolTip;
        EXPECT_EQ(widgetItem->flags().testFlag(Qt::ItemIsSelectable), c.enabled) << c.toolTip;
        EXPECT_EQ(widgetItem->toolTip(), QLatin1String(c.toolTip));
    }
}
