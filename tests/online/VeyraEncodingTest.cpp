/*
 * Checks the encodings and keys used for the service: base64url text, HMAC-SHA256, the keyed
 * digest, the credential text and the reading of keys from settings. Most tests pass a fixed key
 * set from testKeys() straight to the functions, while the later ones store keys in sandboxed
 * settings and let the functions look them up. Results are compared with published or separately
 * computed values, or decoded again by the support codec. The settings sandbox has to exist before
 * keys are written, so that the tests stay apart from real settings.
 */
#include "core/MLogFile.h"
#include "core/CString.h"
#include "core/Sha256.h"
#include "math/display/MMathList.h"
#include "model/ModelTestSupport.h"
#include "online/MVeyraImage.h"
#include "online/VeyraEncoding.h"
#include "online/VeyraKeys.h"
#include "support/SettingsSandbox.h"
#include "support/VeyraCredentialCodec.h"

#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace veyraencodingtest {

// A key set of the tests' own, unrelated to the built-in one.
VeyraKeyMaterial testKeys()
{
    // The bytes within each piece all differ, so a byte moved to another place changes the piece.
    VeyraKeyMaterial keys;
    for (int i = 0; i < VeyraKeyMaterial::kDigestPieceBytes; ++i) {
        keys.digestPieceA.append(char(0x40 + i));
        keys.digestPieceB.append(char((7 * i + 3) % 256));
    }
    // Each pair is a multiplier and an addend, so {3, 4} walks p -> 4 + 3p modulo the piece
    // length.
    keys.digestCycles = {{{3, 4}, {10, 1}, {2, 9}}};
    keys.digestSliceOffset = 12;
    // Upper triangular with odd diagonal: invertible modulo 256.
    keys.credentialKey = QByteArray::fromHex("03a1174c09"
                                             "00051b7f22"
                                             "0000c72d10"
                                             "00000039e4"
                                             "00000000fb");
    return keys;
}

QByteArray hexBytes(const char* hex)
{
    // fromHex skips characters that are not hex digits, so a slip in a literal gives other bytes
    // and no error.
    return QByteArray::fromHex(QByteArray(hex));
}

// Stores keys in the form readVeyraKeys expects: byte strings as hex, the cycles as one
// comma-separated list and the offset as a number.
void writeTestKeys(QSettings& settings, const VeyraKeyMaterial& keys)
{
    settings.beginGroup(QLatin1String(VeyraKeySetting::Group));
    settings.setValue(QLatin1String(VeyraKeySetting::DigestPieceA), QString::fromLatin1(keys.digestPieceA.toHex()));
    settings.setValue(QLatin1String(VeyraKeySetting::DigestPieceB), QString::fromLatin1(keys.digestPieceB.toHex()));
    // Multiplier and addend alternate, so the test keys are written as "3,4,10,1,2,9".
    QStringList cycles;
    for (const VeyraKeyMaterial::Cycle& cycle : keys.digestCycles)
        cycles << QString::number(cycle.multiplier) << QString::number(cycle.addend);
    settings.setValue(QLatin1String(VeyraKeySetting::DigestCycles), cycles.join(QLatin1Char(',')));
    settings.setValue(QLatin1String(VeyraKeySetting::DigestSliceOffset), keys.digestSliceOffset);
    settings.setValue(QLatin1String(VeyraKeySetting::CredentialKey), QString::fromLatin1(keys.credentialKey.toHex()));
    settings.endGroup();
}

} // namespace veyraencodingtest

using namespace veyraencodingtest;

TEST(VeyraEncodingTest, Base64UrlTextUsesTheUrlAlphabetWithoutPadding)
{
    // The 16 bits of fb ff split into 62, 63 and, filled up with two zero bits, 60: "-", "_" and
    // "8". The "=" that would pad this to four characters is left off.
    EXPECT_EQ(toBase64UrlText(hexBytes("fbff")), QStringLiteral("-_8"));
    EXPECT_EQ(toBase64UrlText(QByteArray()), QString());
    const QString hash = toBase64UrlText(hmacSha256("k", "m"));
    // 32 bytes are 256 bits; at six bits a character that takes 43 characters.
    EXPECT_EQ(hash.size(), 43);
    EXPECT_FALSE(hash.contains('+') || hash.contains('/') || hash.contains('='));
    EXPECT_EQ(QByteArray::fromBase64(hash.toLatin1(), QByteArray::Base64UrlEncoding), hmacSha256("k", "m"));
}

// RFC 4231, test cases 1 to 7 (case 5 compares the first 128 bits only).
TEST(VeyraEncodingTest, HmacMatchesTheRfc4231Vectors)
{
    struct Case
    {
        QByteArray key;
        QByteArray data;
        // Hex text, and shorter than a full digest in the truncated case.
        const char* mac;
    };
    // Longer than the 64-byte block of SHA-256, so HMAC has to hash the key before using it.
    const QByteArray longKey(131, char(0xaa));
    const Case cases[] = {
        {QByteArray(20, char(0x0b)), "Hi There",
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {QByteArray(20, char(0xaa)), QByteArray(50, char(0xdd)),
         "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {hexBytes("0102030405060708090a0b0c0d0e0f10111213141516171819"), QByteArray(50, char(0xcd)),
         "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
        {QByteArray(20, char(0x0c)), "Test With Truncation", "a3b6167473100ee06e0c796c2955552b"},
        {longKey, "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {longKey,
         "This is a test using a larger than block-size key and a larger than block-size data. The key needs to be "
         "hashed before being used by the HMAC algorithm.",
         "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
    };
    for (const Case& c : cases) {
        const QByteArray mac = hmacSha256(c.key, c.data);
        EXPECT_EQ(mac.size(), 32);
        // Compares only as many bytes as the vector gives: 32 hex digits mean the first 16 bytes,
        // 64 mean all 32.
        EXPECT_EQ(mac.left(qsizetype(strlen(c.mac) / 2)).toHex(), QByteArray(c.mac)) << c.data.constData();
    }
}

// The walk of byte 0 under p -> 1 + 2p mod 5 is 0, 1, 3, 2: each of those
// positions takes the byte of the next, the last takes byte 0.
TEST(VeyraEncodingTest, RearrangementMovesTheCycleOfByteZero)
{
    // Position 4 maps to itself (1 + 8 = 9, which is 4 modulo 5) and is not on the walk from 0, so
    // "e" stays where it is.
    QByteArray piece = "abcde";
    EXPECT_TRUE(rearrangeKeyPiece(piece, {2, 1}));
    EXPECT_EQ(piece, QByteArray("bdace"));

    // A multiplier of 0 (or of the length) never brings the walk back.
    for (const VeyraKeyMaterial::Cycle cycle : {VeyraKeyMaterial::Cycle{0, 2}, VeyraKeyMaterial::Cycle{5, 1}}) {
        // {0, 2} goes from 0 to 2 and stays there; {5, 1} goes to 1 and stays. The function has to
        // notice this and return false before it has moved a byte.
        QByteArray unchanged = "abcde";
        EXPECT_FALSE(rearrangeKeyPiece(unchanged, cycle));
        EXPECT_EQ(unchanged, QByteArray("abcde"));
    }
}

// Worked out for the test key set by an independent implementation
// (Python's hmac and hashlib modules following the same steps).
TEST(VeyraEncodingTest, KeyedDigestOfTheTestKeysIsKnown)
{
    // The two digests below hold for exactly this key set, so any change to testKeys() means
    // working them out again.
    const VeyraKeyMaterial keys = testKeys();
    ASSERT_TRUE(keys.isUsable());
    EXPECT_EQ(keyedDigest(QByteArray(), keys).toHex(),
              QByteArray("f25732fc75c79d75b9edb58aae3dfc07a07e8b4c8ce53289b19cd4df134fbf5a"));
    EXPECT_EQ(keyedDigest("The quick brown fox", keys).toHex(),
              QByteArray("0ae19d93b1b41f6394cce8e385f0ef9623ed049f8078cbeeb8db3d335d6a6c27"));
}

// Every part of the material counts, and so does every bit of the data.
TEST(VeyraEncodingTest, KeyedDigestDependsOnDataAndEveryKeyPart)
{
    const VeyraKeyMaterial keys = testKeys();
    const QByteArray data = "<svg/>";
    const QByteArray digest = keyedDigest(data, keys);
    // The same input gives the same digest again, so nothing is carried over from one call to the
    // next.
    EXPECT_EQ(keyedDigest(data, keys), digest);

    QByteArray flipped = data;
    // Turns the "v" into a "w", a change of one bit.
    flipped[2] = char(flipped[2] ^ 0x01);
    EXPECT_NE(keyedDigest(flipped, keys), digest);

    // Six copies, each with one part changed: a byte of piece A, a byte of piece B, each of the
    // three cycles and the slice offset.
    std::vector<VeyraKeyMaterial> changed(6, keys);
    changed[0].digestPieceA[36] = char(changed[0].digestPieceA[36] ^ 0x80);
    changed[1].digestPieceB[0] = char(changed[1].digestPieceB[0] ^ 0x01);
    changed[2].digestCycles[0] = {4, 4};
    changed[3].digestCycles[1] = {10, 2};
    changed[4].digestCycles[2] = {2, 8};
    changed[5].digestSliceOffset = 13;
    for (size_t i = 0; i < changed.size(); ++i) {
        // Each changed set has to remain usable; otherwise a different digest might come from the
        // set being refused and not from the changed part.
        ASSERT_TRUE(changed[i].isUsable()) << i;
        EXPECT_NE(keyedDigest(data, changed[i]), digest) << i;
    }
    EXPECT_NE(keyedDigest(data, builtInVeyraKeys()), digest);
}

TEST(VeyraEncodingTest, BuiltInKeysAreUsableAndTheCredentialKeyInvertible)
{
    const VeyraKeyMaterial keys = builtInVeyraKeys();
    EXPECT_TRUE(keys.isUsable());
    const std::optional<QByteArray> inverse = veyracredential::inverseMod256(keys.credentialKey);
    ASSERT_TRUE(inverse.has_value());
    // The 5 by 5 matrix is stored row by row in 25 bytes, so the diagonal lies at 0, 6, 12, 18 and
    // 24.
    QByteArray identity(25, '\0');
    for (int i = 0; i < 5; ++i)
        identity[6 * i] = 1;
    // The product is checked from both sides, so an inverse that worked from one side only would
    // be caught.
    EXPECT_EQ(veyracredential::multiplyMod256(keys.credentialKey, *inverse), identity);
    EXPECT_EQ(veyracredential::multiplyMod256(*inverse, keys.credentialKey), identity);
}

TEST(VeyraEncodingTest, InvertibilityFollowsTheDeterminant)
{
    // Odd determinant: invertible; even determinant (a row doubled, or two
    // equal rows): not.
    EXPECT_TRUE(isKeyMatrixInvertible(testKeys().credentialKey));
    // Doubles the last row. Its only non-zero entry, fb, becomes f6 modulo 256, an even number on
    // the diagonal, which makes the determinant even.
    QByteArray doubled = testKeys().credentialKey;
    for (int j = 0; j < 5; ++j)
        doubled[20 + j] = char(2 * doubled[20 + j]);
    EXPECT_FALSE(isKeyMatrixInvertible(doubled));
    EXPECT_FALSE(veyracredential::inverseMod256(doubled).has_value());
    // Copies the first row over the second; two equal rows give a determinant of 0.
    QByteArray repeated = testKeys().credentialKey;
    for (int j = 0; j < 5; ++j)
        repeated[5 + j] = repeated[j];
    EXPECT_FALSE(isKeyMatrixInvertible(repeated));
    // One byte short of a 5 by 5 matrix: the answer has to be false, without reading past the end.
    EXPECT_FALSE(isKeyMatrixInvertible(QByteArray(24, char(1))));
}

TEST(VeyraEncodingTest, CredentialTextIsLowerCaseHexOfWholeBlocksAndDecodes)
{
    // A fixed seed makes std::rand give the same sequence on each run.
    std::srand(11);
    const VeyraKeyMaterial keys = testKeys();
    const QRegularExpression lowerHex(QStringLiteral("^[0-9a-f]*$"));
    struct Case
    {
        QString text;
        int digits;
    };
    // A block is five bytes, or ten digits, and the lengths follow n / 4 + 1 blocks for n bytes of
    // UTF-8. So 3 bytes need one block and 4 already need two. The last text has 9 characters but
    // 13 bytes, which gives 4 blocks and 40 digits; counting characters would give 30.
    const Case cases[] = {{QString(), 10},
                          {QStringLiteral("abc"), 10},
                          {QStringLiteral("abcd"), 20},
                          {QStringLiteral("abcde"), 20},
                          {QStringLiteral("teacher@school.example"), 60},
                          {QStringLiteral("Pässwörd€"), 40}};
    for (const Case& c : cases) {
        const QString encoded = encodeCredential(c.text, keys);
        EXPECT_EQ(encoded.size(), c.digits) << c.text.toStdString();
        EXPECT_TRUE(lowerHex.match(encoded).hasMatch()) << encoded.toStdString();
        EXPECT_EQ(veyracredential::decode(encoded, keys.credentialKey), std::optional<QString>(c.text))
            << c.text.toStdString();
    }
    // The same text is encoded differently each time, so encoded texts cannot be compared with
    // each other; decode them first.
    const QString first = encodeCredential(QStringLiteral("secret"), keys);
    EXPECT_NE(encodeCredential(QStringLiteral("secret"), keys), first);
}

// A key the service could not invert would make every sign-in unreadable:
// the built-in key is used in its place.
TEST(VeyraEncodingTest, AnUninvertibleCredentialKeyIsNotUsed)
{
    // Doubling the first row makes the determinant even, so the key has no inverse modulo 256.
    VeyraKeyMaterial keys = testKeys();
    for (int j = 0; j < 5; ++j)
        keys.credentialKey[j] = char(2 * keys.credentialKey[j]);
    const QString encoded = encodeCredential(QStringLiteral("teacher"), keys);
    EXPECT_EQ(veyracredential::decode(encoded, builtInVeyraKeys().credentialKey),
              std::optional<QString>(QStringLiteral("teacher")));
}

TEST(VeyraEncodingTest, KeysComeFromTheSettingsWithTheBuiltInDefaults)
{
    SettingsSandbox sandbox;
    ASSERT_TRUE(sandbox.isValid());
    const QByteArray data = "image bytes";
    // Without a key argument the functions take their keys from the settings, which hold none yet.
    EXPECT_EQ(keyedDigest(data), keyedDigest(data, builtInVeyraKeys()));
    EXPECT_EQ(veyracredential::decode(encodeCredential(QStringLiteral("a@b.example")),
                                      builtInVeyraKeys().credentialKey),
              std::optional<QString>(QStringLiteral("a@b.example")));

    {
        // The same calls give other results once this block has stored keys, so the settings are
        // consulted again and not just on first use.
        QSettings settings;
        writeTestKeys(settings, testKeys());
    }
    EXPECT_EQ(keyedDigest(data), keyedDigest(data, testKeys()));
    EXPECT_EQ(veyracredential::decode(encodeCredential(QStringLiteral("a@b.example")), testKeys().credentialKey),
              std::optional<QString>(QStringLiteral("a@b.example")));
}

// Each unusable entry falls back on its own, with a warning that names the
// entry and shows no key bytes.
TEST(VeyraEncodingTest, UnusableKeyEntriesFallBackWithoutShowingValues)
{
    SettingsSandbox sandbox;
    ASSERT_TRUE(sandbox.isValid());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The log is sent to a temporary file while the keys are read. The old name is put back before
    // the checks, and no ASSERT stands in between that could return early and leave the log
    // redirected.
    const CString savedLogName = appLog().fileName();
    const QString logPath = folder.filePath(QStringLiteral("app.log"));
    appLog().setFileName(CString::fromQString(logPath));

    const VeyraKeyMaterial builtIn = builtInVeyraKeys();
    const VeyraKeyMaterial mine = testKeys();
    QSettings settings;
    // Starts from a complete good set, so that each entry is bad only because of what is
    // overwritten below.
    writeTestKeys(settings, mine);
    settings.beginGroup(QLatin1String(VeyraKeySetting::Group));
    // One byte short, a non-hex digit, a cycle that never returns, a slice
    // past the end.
    settings.setValue(QLatin1String(VeyraKeySetting::DigestPieceA),
                      QString::fromLatin1(mine.digestPieceA.toHex().left(72)));
    // A single wrong digit has to spoil the entry. QByteArray::fromHex on its own would skip it
    // without a word.
    QByteArray badB = mine.digestPieceB.toHex();
    badB[5] = 'g';
    settings.setValue(QLatin1String(VeyraKeySetting::DigestPieceB), QString::fromLatin1(badB));
    // The piece is 37 bytes long, so a multiplier of 37 leads from 0 to 1 and then stays at 1.
    settings.setValue(QLatin1String(VeyraKeySetting::DigestCycles), QStringLiteral("3,4,37,1,2,9"));
    settings.setValue(QLatin1String(VeyraKeySetting::DigestSliceOffset), 31);
    // The second row becomes a copy of the first, which leaves a key of the right size that has no
    // inverse.
    QByteArray singular = mine.credentialKey;
    singular.replace(5, 5, singular.left(5));
    settings.setValue(QLatin1String(VeyraKeySetting::CredentialKey), QString::fromLatin1(singular.toHex()));
    settings.endGroup();

    const VeyraKeyMaterial read = readVeyraKeys(settings);
    appLog().setFileName(savedLogName);

    EXPECT_EQ(read.digestPieceA, builtIn.digestPieceA);
    EXPECT_EQ(read.digestPieceB, builtIn.digestPieceB);
    EXPECT_EQ(read.digestCycles[1].multiplier, builtIn.digestCycles[1].multiplier);
    // The first cycle in the entry was good, yet it is replaced as well: the cycles are taken or
    // refused as a whole.
    EXPECT_EQ(read.digestCycles[0].multiplier, builtIn.digestCycles[0].multiplier);
    EXPECT_EQ(read.digestSliceOffset, builtIn.digestSliceOffset);
    EXPECT_EQ(read.credentialKey, builtIn.credentialKey);
    EXPECT_TRUE(read.isUsable());

    QFile file(logPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray log = file.readAll();
    for (const char* entry : {VeyraKeySetting::DigestPieceA, VeyraKeySetting::DigestPieceB,
                              VeyraKeySetting::DigestCycles, VeyraKeySetting::DigestSliceOffset,
                              VeyraKeySetting::CredentialKey}) {
        EXPECT_TRUE(log.contains(entry)) << entry;
    }
    // The first eight bytes of a value are enough to recognise it. Both the refused values and
    // built-in ones are looked for, and the log is put in lower case because toHex writes lower
    // case.
    for (const QByteArray& secret : {mine.digestPieceA.toHex().left(16), mine.digestPieceB.toHex().left(16),
                                     singular.toHex().left(16), builtIn.digestPieceA.toHex().left(16),
                                     builtIn.credentialKey.toHex().left(16)}) {
        EXPECT_FALSE(log.toLower().contains(secret)) << log.constData();
    }
}

// Images are named by the keyed digest of their gzip bytes.
TEST(VeyraEncodingTest, ImageHashIsTheKeyedDigestOfItsGzipBytes)
{
    SettingsSandbox sandbox;
    ASSERT_TRUE(sandbox.isValid());
    {
        // The test keys are stored before the images are made and hashed, so that the hashes are
        // made with them.
        QSettings settings;
        writeTestKeys(settings, testKeys());
    }
    MMathList drawing = textList("A drawing of its own");
    const MVeyraImage image(drawing);
    const MVeyraImage again(drawing);
    ASSERT_FALSE(image.gzip().isEmpty());
    EXPECT_EQ(image.hash(), keyedDigest(image.gzip(), testKeys()));
    // A plain SHA-256 of the bytes would also look like a digest; this shows that the key takes
    // part.
    EXPECT_NE(image.hash(), sha256Digest(image.gzip()));
    // Two images of one drawing have to share a hash, so their gzip bytes may not hold anything
    // that varies, such as a time stamp.
    EXPECT_EQ(again.hash(), image.hash());
}
