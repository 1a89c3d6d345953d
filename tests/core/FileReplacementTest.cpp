#include "core/FileReplacement.h"

#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class FileReplacementTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("target.bin"));
    }

    QStringList filesInFolder() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir m_dir;
    QString m_path;
};

} // namespace

TEST_F(FileReplacementTest, WritesThePartsInOrderOverTheOldFile)
{
    QString error = QStringLiteral("stale");
    ASSERT_TRUE(replaceFileContents(m_path, {QByteArrayView("old")}, {}, &error));
    EXPECT_TRUE(error.isEmpty());
    const QByteArray large(100000, 'x');
    ASSERT_TRUE(replaceFileContents(m_path, {QByteArrayView("head:"), QByteArrayView(), QByteArrayView(large)}, {}, &error));
    EXPECT_EQ(contentsOf(m_path), "head:" + large);
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("target.bin")});
}

// The disk fills up before the first byte, after a few, half-way and one
// byte short of the end, in the first part and in a later one: each time the
// write fails with the system's reason and the old file stays, byte for
// byte, with no temporary file left beside it. Each buffer is below the 16 KB
// a buffered device would hold back until it is closed.
TEST_F(FileReplacementTest, AFullDiskKeepsTheOldFile)
{
    const QByteArray old(3000, 'o');
    ASSERT_TRUE(replaceFileContents(m_path, {QByteArrayView(old)}));
    const QByteArray first(5000, 'a');
    const QByteArray second(6000, 'b');
    const qint64 total = first.size() + second.size();
    const rlim_t rooms[] = {0, 8, rlim_t(first.size() / 2), rlim_t(first.size()), rlim_t(first.size() + 1),
                            rlim_t(total - 1)};
    for (const rlim_t room : rooms) {
        SCOPED_TRACE(room);
        QString error;
        bool written = true;
        {
            FileSizeLimit full(room);
            ASSERT_TRUE(full.isActive());
            written = replaceFileContents(m_path, {QByteArrayView(first), QByteArrayView(second)}, {}, &error);
        }
        EXPECT_FALSE(written);
        EXPECT_FALSE(error.isEmpty());
        const QByteArray now = contentsOf(m_path);
        EXPECT_TRUE(now == old) << now.size() << " bytes";
        EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("target.bin")});
    }
}

TEST_F(FileReplacementTest, TargetsThatCannotBeReplacedFail)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
    const QString targets[] = {m_dir.filePath(QStringLiteral("folder")), m_dir.filePath(QStringLiteral("missing/file"))};
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        QString error;
        EXPECT_FALSE(replaceFileContents(target, {QByteArrayView("bytes")}, {}, &error));
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_TRUE(QFileInfo(m_dir.filePath(QStringLiteral("folder"))).isDir());
    EXPECT_TRUE(filesInFolder().isEmpty());
}
