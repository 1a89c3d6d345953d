#include "core/SystemHelpers.h"

#include "platform/ThreadRandom.h"
#include "platform/UrlOpener.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QList>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

class RecordingUrlOpener : public UrlOpener
{
public:
    bool openUrl(const QUrl& url) override
    {
        opened.append(url);
        return true;
    }

    QList<QUrl> opened;
};

// --- Checksum -------------------------------------------------------------------

TEST(SystemHelpersTest, Crc16IsX25)
{
    const struct {
        QByteArray bytes;
        int length;
        quint16 expected;
    } cases[] = {
        {"123456789", 9, 0x906E},  // the standard check value
        {"123456789", 0, 0x0000},
        {"123456789", -1, 0x0000},
        {"A", 1, 0xA3F5},
        {QByteArray(1, '\0'), 1, 0xF078},
        {QByteArray(4, '\xFF'), 4, 0x0F47},
    };
    for (const auto& row : cases)
        EXPECT_EQ(crc16(row.bytes.constData(), row.length), row.expected) << row.bytes.toHex().constData();
    EXPECT_EQ(crc16(nullptr, 4), 0);
}

// --- Help pages and URL opening ---------------------------------------------------

TEST(SystemHelpersTest, OpenHelpPageOpensTheTopicFragment)
{
    const std::array<const char*, 5> fragments = {
        "/home",
        "/features/custom-question",
        "/features/configure-question-graph",
        "/features/configure-choice-graph",
        "/features/graph",
    };
    RecordingUrlOpener recorder;
    ScopedUrlOpener scope(recorder);
    for (int topic = 0; topic < int(fragments.size()); ++topic) {
        recorder.opened.clear();
        openHelpPage(topic, nullptr);
        ASSERT_EQ(recorder.opened.size(), 1) << "topic " << topic;
        const QUrl& url = recorder.opened.first();
        EXPECT_EQ(url.scheme(), QLatin1String("https"));
        EXPECT_TRUE(UrlOpener::isWebUrl(url));
        EXPECT_EQ(url.fragment(), QLatin1String(fragments[size_t(topic)])) << "topic " << topic;
    }
}

TEST(SystemHelpersTest, OpenHelpPageIgnoresUnknownTopics)
{
    RecordingUrlOpener recorder;
    ScopedUrlOpener scope(recorder);
    for (int topic : {5, -1, 1000})
        openHelpPage(topic, nullptr);
    EXPECT_TRUE(recorder.opened.isEmpty());
}

TEST(SystemHelpersTest, ScopedUrlOpenerRestoresThePreviousOpener)
{
    UrlOpener* original = &urlOpener();
    RecordingUrlOpener outer;
    {
        ScopedUrlOpener outerScope(outer);
        RecordingUrlOpener inner;
        {
            ScopedUrlOpener innerScope(inner);
            EXPECT_EQ(&urlOpener(), &inner);
        }
        EXPECT_EQ(&urlOpener(), &outer);
    }
    EXPECT_EQ(&urlOpener(), original);
}

TEST(SystemHelpersTest, OnlyWebAddressesAreOpened)
{
    const struct {
        const char* address;
        bool web;
    } cases[] = {
        {"https://example.com/page", true},
        {"http://example.com", true},
        {"HTTPS://example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/file", false},
        {"mailto:someone@example.com", false},
        {"https://", false},
        {"", false},
    };
    DesktopUrlOpener desktop;
    for (const auto& row : cases) {
        const QUrl url(QString::fromLatin1(row.address));
        EXPECT_EQ(UrlOpener::isWebUrl(url), row.web) << row.address;
        // Refused before the desktop is ever asked.
        if (!row.web) {
            EXPECT_FALSE(desktop.openUrl(url)) << row.address;
        }
    }
}

// --- Cursor and labels -----------------------------------------------------------------

TEST(SystemHelpersTest, WaitCursorIsRestored)
{
    showWaitCursor();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    restoreCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A selection does not survive a label being laid out anew, which makes the
// refresh visible.
std::unique_ptr<QLabel> selectedLabel(const QString& text, QWidget* parent = nullptr)
{
    auto label = std::make_unique<QLabel>(text, parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setSelection(0, 3);
    return label;
}

TEST(SystemHelpersTest, RefreshLabelTextKeepsTheTextAndLaysItOutAnew)
{
    const QString text = QStringLiteral("Read <a href=\"https://example.com\">more</a>");
    auto label = selectedLabel(text);
    ASSERT_TRUE(label->hasSelectedText());
    refreshLabelText(label.get());
    EXPECT_EQ(label->text(), text);
    EXPECT_FALSE(label->hasSelectedText());
    refreshLabelText(nullptr);
}

TEST(SystemHelpersTest, RefreshLinkLabelsTouchesOnlyLabelsWithLinks)
{
    auto window = std::make_unique<QWidget>();
    auto* inner = new QWidget(window.get());
    QLabel* nestedLink = selectedLabel(QStringLiteral("See <a href=\"x\">this</a>"), inner).release();
    QLabel* plain = selectedLabel(QStringLiteral("Plain words"), window.get()).release();
    ASSERT_TRUE(nestedLink->hasSelectedText());
    ASSERT_TRUE(plain->hasSelectedText());

    refreshLinkLabels(window.get());
    EXPECT_FALSE(nestedLink->hasSelectedText());
    EXPECT_TRUE(plain->hasSelectedText());

    nestedLink->setSelection(0, 3);
    auto* refresher = new LinkLabelRefresher(window.get());
    EXPECT_EQ(refresher->parent(), window.get());
    refresher->refresh();
    EXPECT_FALSE(nestedLink->hasSelectedText());
    EXPECT_TRUE(plain->hasSelectedText());
}

// --- Key matrix encoding ------------------------------------------------------------

QByteArray scaledIdentityKey(int factor)
{
    QByteArray key(25, '\0');
    for (int i = 0; i < 5; ++i)
        key[i * 5 + i] = char(factor);
    return key;
}

TEST(SystemHelpersTest, EncodeWithKeyMatrixSizesAndDraws)
{
    const struct {
        int dataLength;
        int encodedLength;
        uint64_t draws;  // padding of the last block, plus one per block
    } cases[] = {
        {0, 5, 4},
        {3, 5, 1},
        {4, 10, 5},
        {7, 10, 2},
        {8, 15, 6},
    };
    const QByteArray key = scaledIdentityKey(1);
    for (const auto& row : cases) {
        const uint64_t before = threadRandDrawCount();
        const QByteArray encoded = encodeWithKeyMatrix(QByteArray(row.dataLength, 'x'), key);
        EXPECT_EQ(encoded.size(), row.encodedLength) << row.dataLength << " bytes";
        EXPECT_EQ(threadRandDrawCount() - before, row.draws) << row.dataLength << " bytes";
    }
}

TEST(SystemHelpersTest, EncodeWithKeyMatrixMultipliesEachBlockByTheKey)
{
    constexpr uint32_t kSeed = 4242;
    // Replay the generator: "abcdefg" is 7 bytes, so the marker is 15 - 3 and
    // the stream fills two blocks exactly; each block draws only its fifth byte.
    threadSrand(kSeed);
    const char fifth1 = char(threadRand() & 0xFF);
    const char fifth2 = char(threadRand() & 0xFF);
    const QByteArray plain = QByteArray(1, char(12)) + "abc" + fifth1 + "defg" + fifth2;

    for (int factor : {1, 3}) {
        QByteArray expected = plain;
        for (char& c : expected)
            c = char(static_cast<unsigned char>(c) * factor);
        threadSrand(kSeed);
        EXPECT_EQ(encodeWithKeyMatrix("abcdefg", scaledIdentityKey(factor)).toHex(), expected.toHex())
            << "factor " << factor;
    }

    // A full matrix: every output byte of a block is the sum of its five
    // bytes times the key's column, wrapping at 256.
    QByteArray ones(25, char(1));
    threadSrand(kSeed);
    const char fifth = char(threadRand() & 0xFF);
    threadSrand(kSeed);
    const QByteArray encoded = encodeWithKeyMatrix("\xFF\xFF\xFF", ones);
    const char sum = char(12 + 3 * 0xFF + static_cast<unsigned char>(fifth));
    EXPECT_EQ(encoded, QByteArray(5, sum));
}

TEST(SystemHelpersTest, EncodeWithKeyMatrixRefusesAShortKey)
{
    const uint64_t before = threadRandDrawCount();
    EXPECT_TRUE(encodeWithKeyMatrix("data", QByteArray(24, '\1')).isEmpty());
    EXPECT_EQ(threadRandDrawCount(), before);
}

// --- Byte cycle ------------------------------------------------------------------------

TEST(SystemHelpersTest, RotateByteCycle)
{
    const struct {
        QByteArray data;
        int a;
        int b;
        int start;
        bool moved;
        QByteArray expected;
    } cases[] = {
        {"1234", 1, 1, 0, true, "2341"},
        {"1234", 1, 1, 2, true, "2341"},     // the same single cycle
        {"1234", 1, 2, 0, true, "3214"},     // cycle 0 -> 2 -> 0
        {"1234", 1, 2, 1, true, "1432"},     // cycle 1 -> 3 -> 1
        {"12345", 2, 0, 1, true, "13524"},   // cycle 1 -> 2 -> 4 -> 3 -> 1
        {"1234", 0, 0, 0, true, "1234"},     // start maps to itself
        {"1234", 0, 1, 0, false, "1234"},    // never comes back to start
        {"1234", 2, 0, 1, false, "1234"},    // 1 -> 2 -> 0 -> 0 ...
        {"1234", 1, 1, 4, false, "1234"},
        {"1234", -1, 1, 0, false, "1234"},
        {"", 1, 1, 0, false, ""},
        {"ab", 1000000007, 2000000000, 1, true, "ab"},  // large factors do not overflow
    };
    for (const auto& row : cases) {
        QByteArray data = row.data;
        SCOPED_TRACE(testing::Message() << row.data.constData() << " a " << row.a << " b " << row.b << " start "
                                        << row.start);
        EXPECT_EQ(rotateByteCycle(data, row.a, row.b, row.start), row.moved);
        EXPECT_EQ(data, row.expected);
    }
}

// --- Scrubbing ---------------------------------------------------------------------------

TEST(SystemHelpersTest, WipeOverwritesTheArraysOwnStorage)
{
    QByteArray secret("token-1234");
    const char* storage = secret.constData();
    wipeByteArray(secret);
    // Not shared, so no copy was made: the bytes that held the secret are gone.
    EXPECT_EQ(secret.constData(), storage);
    EXPECT_EQ(secret, QByteArray(10, '\0'));
}

TEST(SystemHelpersTest, WipeLeavesASharedCopyAlone)
{
    QByteArray secret("token-1234");
    const QByteArray copy = secret;
    ASSERT_EQ(copy.constData(), secret.constData());
    wipeByteArray(secret);
    EXPECT_EQ(secret, QByteArray(10, '\0'));
    EXPECT_EQ(copy, QByteArray("token-1234"));
}

TEST(SystemHelpersTest, ScrubEmptiesTheValue)
{
    for (const QByteArray& original : {QByteArray("ab"), QByteArray("a longer secret"), QByteArray()}) {
        QByteArray secret = original;
        const QByteArray copy = secret;
        scrubByteArray(secret);
        EXPECT_TRUE(secret.isEmpty());
        EXPECT_EQ(copy, original);
    }

    QString password = QStringLiteral("pässwörd");
    const QString copy = password;
    wipeString(password);
    EXPECT_EQ(password, QString(8, QChar(0)));
    EXPECT_EQ(copy, QStringLiteral("pässwörd"));
    scrubString(password);
    EXPECT_TRUE(password.isEmpty());
}

} // namespace
