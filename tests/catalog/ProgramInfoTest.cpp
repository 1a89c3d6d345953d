/*
 * Checks the record that describes the running edition: its names, file extensions, dialog
 * filters, update paths and the version strings built from them. Most tests fill a record for a
 * chosen edition number and compare its fields with literal text, so a change to the edition table
 * has to be matched here. The first test also writes the application names, which the whole
 * process shares.
 */
#include "catalog/ProgramInfo.h"
#include "shell/MGlobalObject.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// Fills the record as the build's edition before switching, so the tests also show that the switch
// replaces the earlier values, even when the new edition is unknown.
ProgramInfo editionRecord(int edition)
{
    ProgramInfo info;
    info.setBuildEdition();
    info.setEdition(edition);
    return info;
}

QStringList filterEntries(const QString& filter)
{
    return filter.split(QStringLiteral(";;"));
}

} // namespace

TEST(ProgramInfoTest, BuildEditionNamesTheApplicationAndItsDocuments)
{
    // The names belong to the process, so they are saved here and put back below. The checks in
    // between use EXPECT, since an ASSERT would return before they are restored.
    const QString organization = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    ProgramInfo info;
    info.applyToApplication();
    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("Orvanta Software"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Zerirev Precalculus"));
    QCoreApplication::setOrganizationName(organization);
    QCoreApplication::setApplicationName(application);

    EXPECT_EQ(info.m_nEdition, 6);
    EXPECT_EQ(info.editionCode(), CString("PC"));
    EXPECT_EQ(info.m_version.print(2), CString("3.07"));
    EXPECT_EQ(info.m_extension, QStringLiteral("ov-zpc"));
    EXPECT_EQ(info.m_trShortName, QStringLiteral("Precalculus"));
    EXPECT_EQ(info.m_updateLists[1], QStringLiteral("/updates/ZPC-M.txt"));
    EXPECT_EQ(info.m_updatePages[0], QStringLiteral("/update/zpcsingleupdates.html"));
    EXPECT_EQ(extensionsFromFilter(info.m_saveFilter), QStringList{QStringLiteral("*.ov-zpc")});

    // Nine entries are the edition itself, the six others, one that combines them and one for all
    // files. The size is asserted first because the checks below index up to 8.
    const QStringList entries = filterEntries(info.m_openFilter);
    ASSERT_EQ(entries.size(), 9);
    EXPECT_EQ(entries[0], QStringLiteral("Zerirev Precalculus (*.ov-zpc)"));
    EXPECT_EQ(entries[1], QStringLiteral("Zerirev Grade 6 Math (*.ov-zg6)"));
    EXPECT_EQ(entries[6], QStringLiteral("Zerirev Calculus (*.ov-zc)"));
    EXPECT_EQ(entries[7], QStringLiteral("All Orvanta Software files (*.ov-zpc *.ov-zg6 *.ov-zpa *.ov-za1 *.ov-zg "
                                         "*.ov-za2 *.ov-zc)"));
    EXPECT_EQ(entries[8], QStringLiteral("All files (*.*)"));

    // The application-wide record is the build's edition before start-up.
    EXPECT_EQ(programInfo().m_strFullName, CString("Zerirev Precalculus"));
    EXPECT_EQ(runningProgramVersion(), MVersion(3, 7, 0, 0));
}

// Edition 2 opens two extensions but saves only with the first. The second appears in its own
// entry and in the combined entry here, while the combined entry of edition 6 leaves it out. The
// edition's own entry moves to the front and the others keep their order.
TEST(ProgramInfoTest, EditionWithASecondExtensionListsItInItsOwnEntryOnly)
{
    const ProgramInfo info = editionRecord(2);
    EXPECT_EQ(info.m_saveFilter, QStringLiteral("Zerirev Pre-Algebra (*.ov-zpa)"));
    const QStringList entries = filterEntries(info.m_openFilter);
    ASSERT_EQ(entries.size(), 9);
    EXPECT_EQ(entries[0], QStringLiteral("Zerirev Pre-Algebra (*.ov-zpa *.zpa)"));
    EXPECT_EQ(entries[3], QStringLiteral("Zerirev Geometry (*.ov-zg)"));
    EXPECT_EQ(entries[7], QStringLiteral("All Orvanta Software files (*.ov-zpa *.zpa *.ov-zg6 *.ov-za1 *.ov-zg "
                                         "*.ov-za2 *.ov-zpc *.ov-zc)"));
}

TEST(ProgramInfoTest, EditionOutsideTheTableIsUnknown)
{
    // The table runs from 1 to 7, so 0 and 8 are the nearest numbers outside it.
    for (int edition : {0, 8, -1}) {
        const ProgramInfo info = editionRecord(edition);
        EXPECT_EQ(info.m_strFullName, CString("Unknown product")) << edition;
        EXPECT_EQ(info.m_trShortName, QStringLiteral("Unknown product")) << edition;
        EXPECT_EQ(info.m_extension, QStringLiteral("ov-err")) << edition;
        EXPECT_TRUE(info.editionCode().isEmpty()) << edition;
        EXPECT_TRUE(info.m_updateLists[0].isEmpty() && info.m_updatePages[1].isEmpty()) << edition;
    }
}

TEST(ProgramInfoTest, ExtensionsFromFilter)
{
    struct Case
    {
        const char* filter;
        QStringList expected;
    };
    // Patterns come out in order across entries, with or without brackets. A "*." with no letters
    // after it, at the end or before a bracket, yields nothing.
    const Case cases[] = {
        {"A (*.x *.y);;B (*.z)", {"*.x", "*.y", "*.z"}},
        {"A (*.x) and *.", {"*.x"}},
        {"*.abc", {"*.abc"}},
        {"*.(*.q)", {"*.q"}},
        {"no patterns", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(extensionsFromFilter(QString::fromLatin1(c.filter)), c.expected) << c.filter;
}

TEST(ProgramInfoTest, ArchitectureLabels)
{
    // Case is ignored, but the whole name must match: "arm" alone gets an empty label.
    const std::pair<const char*, const char*> cases[] = {
        {"arm64", "ARM64"}, {"ARM64", "ARM64"}, {"Arm64", "ARM64"}, {"x86_64", "x64"},
        {"X86_64", "x64"},  {"i386", ""},       {"", ""},           {"arm", ""},
    };
    for (const auto& [name, label] : cases)
        EXPECT_EQ(architectureLabel(QString::fromLatin1(name)), QString::fromLatin1(label)) << name;
}

TEST(ProgramInfoTest, VersionInTheServiceObjectAndTheUserAgent)
{
    struct Case
    {
        MVersion version;
        int number;
        const char* printed;
    };
    const Case cases[] = {
        {MVersion(3, 7, 0, 0), 30700, "v3.07 "},
        {MVersion(3, 10, 2, 5), 31002, "v3.10.02.05 "},
        {MVersion(4, 0, 0, 0), 40000, "v4.00 "},
    };
    for (const Case& c : cases) {
        ProgramInfo info = editionRecord(6);
        info.m_version = c.version;
        const QJsonObject json = info.toJson();
        EXPECT_EQ(json.value(QStringLiteral("ProductVer")).toInt(), c.number);
        EXPECT_EQ(json.value(QStringLiteral("Product")).toString(), QStringLiteral("PC"));
        EXPECT_EQ(json.value(QStringLiteral("OS")).toString(), QStringLiteral("Win"));
        const QString agent = info.userAgent(QStringLiteral("Updater"));
        EXPECT_TRUE(agent.startsWith(QStringLiteral("Updater for Zerirev Precalculus ("))) << agent.toStdString();
        EXPECT_TRUE(agent.contains(QLatin1String(c.printed))) << agent.toStdString();
        EXPECT_TRUE(agent.endsWith(QStringLiteral(" WIN)"))) << agent.toStdString();
    }
}
