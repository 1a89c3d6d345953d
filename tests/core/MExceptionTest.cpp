/*
 * Checks that archive exceptions keep their type and text when caught by a base class, cloned or
 * raised again. A small translator shows when the message text is fixed.
 */
#include "core/MException.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>

TEST(MException, FutureVersionIsAnArchiveException)
{
    try {
        throwFutureVersion();
    } catch (const MArchiveException& e) {
        EXPECT_STREQ(e.what(), "Loading an assignment saved with a more recent version");
        EXPECT_NE(dynamic_cast<const MLoadingFutureVersionException*>(&e), nullptr);
        return;
    }
    FAIL() << "not caught as MArchiveException";
}

TEST(MException, CloneAndRaiseKeepTheMostDerivedType)
{
    const MArchiveUnknownClass original;
    std::unique_ptr<MException> copy(original.clone());
    EXPECT_STREQ(copy->what(), "Unknown class stored in archive");
    // The call goes through a base pointer, so a plain throw of the base object would lose the
    // derived type that handlers select by.
    EXPECT_THROW(copy->raise(), MArchiveUnknownClass);
    try {
        copy->raise();
    } catch (const MException& e) {
        EXPECT_STREQ(e.what(), original.what());
    }
}

namespace {

class ArchiveContextTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (QByteArray(context) == "CArchive")
            return QStringLiteral("\u00DCbersetzt: %1").arg(QString::fromUtf8(sourceText));
        return {};
    }
    // A translator without loaded data reports itself as empty, and installTranslator would then
    // return false.
    bool isEmpty() const override { return false; }
};

} // namespace

TEST(MException, MessagesAreTranslatedWhenMade)
{
    const MArchiveMapFull before;
    ArchiveContextTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    // The text is looked up at construction, so the earlier object stays English and this one
    // stays translated after the translator is removed.
    const MArchiveMapFull during;
    QCoreApplication::removeTranslator(&translator);

    EXPECT_STREQ(before.what(), "Archive's object map is full");
    EXPECT_EQ(QString::fromUtf8(during.what()), QStringLiteral("\u00DCbersetzt: Archive's object map is full"));
}
