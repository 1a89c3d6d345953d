#include "core/Sha256.h"
#include "online/TextDigest.h"

#include <QSet>

#include <gtest/gtest.h>

#include <cstring>

// Hashes worked out apart from the program (SHA-256 of the bytes, each pair
// of digest bytes summed and taken modulo the alphabet's 31 symbols): what
// the feed's producer writes for these addresses.
TEST(TextDigestTest, KnownTextsGiveTheFeedsHashes)
{
    struct Case
    {
        const char* text;
        const char* hash;
    };
    const Case cases[] = {
        {"", "1-2G3K-4CJ6-WG98-5UJQ"},
        {"abc", "1-WWP9-89N9-TEMZ-CDUA"},
        {"https://example.org/notifications/a.png", "1-JFM7-TTSQ-M9Z3-HPDR"},
        // Only the letter case differs: an unrelated hash.
        {"HTTPS://EXAMPLE.ORG/notifications/a.png", "1-WWKJ-UZCX-WR8T-NNKE"},
        {"https://example.org/\xc3\xa4.png", "1-SPAM-3D75-M6C5-WHQY"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(textDigest(CString(c.text)).c_str(), c.hash) << c.text;
        EXPECT_STREQ(textDigestOfBytes(c.text, qint32(std::strlen(c.text))).c_str(), c.hash) << c.text;
    }
    // A text from a QString is hashed as its UTF-8 bytes.
    EXPECT_STREQ(textDigest(CString(QStringLiteral("https://example.org/ä.png"))).c_str(), "1-SPAM-3D75-M6C5-WHQY");
}

TEST(TextDigestTest, PairSumsIndexTheAlphabet)
{
    struct Case
    {
        unsigned char first;
        unsigned char second;
        char symbol;
    };
    // 0 → '2'; 30 → 'Z'; 31 wraps to '2'; 510 = 16 × 31 + 14 → 'G'.
    const Case cases[] = {{0, 0, '2'}, {15, 15, 'Z'}, {31, 0, '2'}, {0, 32, '3'}, {255, 255, 'G'}, {200, 78, 'Z'}};
    for (const Case& c : cases) {
        QByteArray digest(sha256DigestSize, '\0');
        // The pair at position 5 (bytes 10 and 11), the second of group two.
        digest[10] = char(c.first);
        digest[11] = char(c.second);
        const CString symbols = digestSymbols(digest);
        ASSERT_EQ(symbols.length(), 19);
        EXPECT_EQ(symbols.charAt(6), c.symbol) << int(c.first) << "+" << int(c.second);
        EXPECT_STREQ(symbols.c_str() + 7, "22-2222-2222");
    }
    EXPECT_TRUE(digestSymbols(QByteArray(31, '\0')).isEmpty());
}

TEST(TextDigestTest, HashesHaveTheirShapeAndOnlyTheAlphabetsSymbols)
{
    const QSet<char> allowed = [] {
        QSet<char> set;
        for (int i = 0; i < kTextDigestAlphabetSize; ++i)
            set.insert(kTextDigestAlphabet[i]);
        return set;
    }();
    ASSERT_EQ(allowed.size(), kTextDigestAlphabetSize);

    QSet<QByteArray> seen;
    for (int i = 0; i < 200; ++i) {
        const QByteArray text = QByteArray("https://example.org/pictures/") + QByteArray::number(i) + ".png";
        const CString hash = textDigest(CString(text.constData()));
        ASSERT_EQ(hash.length(), kTextDigestLength);
        EXPECT_TRUE(hash.startsWith("1-"));
        for (int position = 2; position < hash.length(); ++position) {
            const char c = hash.charAt(position);
            if (position == 6 || position == 11 || position == 16) {
                EXPECT_EQ(c, '-') << hash.c_str();
            } else {
                EXPECT_TRUE(allowed.contains(c)) << hash.c_str();
            }
        }
        seen.insert(hash.toByteArray());
    }
    EXPECT_EQ(seen.size(), 200);
}
