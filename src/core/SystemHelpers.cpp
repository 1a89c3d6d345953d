#include "core/SystemHelpers.h"

#include "platform/ThreadRandom.h"
#include "platform/UrlOpener.h"

#include <QGuiApplication>
#include <QLabel>
#include <QSysInfo>
#include <QUrl>
#include <QWidget>

#include <array>
#include <cstring>
#include <string.h> // explicit_bzero

namespace {

constexpr quint16 kCrcInitial = 0xFFFF;
constexpr quint16 kCrcPolynomialReflected = 0x8408;

// What eight steps of the reflected polynomial make of each low byte.
constexpr std::array<quint16, 256> makeCrcTable()
{
    std::array<quint16, 256> table{};
    for (unsigned value = 0; value < table.size(); ++value) {
        quint16 crc = quint16(value);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ kCrcPolynomialReflected) : quint16(crc >> 1);
        table[value] = crc;
    }
    return table;
}
constexpr std::array<quint16, 256> kCrcTable = makeCrcTable();

// The maker's online help; a topic's fragment is appended.
constexpr char kHelpBaseAddress[] = "https://help.orvanta-software.com/zerirev-precalculus/";

constexpr std::array<const char*, 5> kHelpFragments = {
    "#/home",                               // HelpTopicHome
    "#/features/custom-question",           // HelpTopicCustomQuestion
    "#/features/configure-question-graph",  // HelpTopicQuestionGraph
    "#/features/configure-choice-graph",    // HelpTopicChoiceGraph
    "#/features/graph",                     // HelpTopicGraph
};

constexpr int kMatrixSize = 5;
constexpr int kKeyMatrixBytes = kMatrixSize * kMatrixSize;
constexpr int kPlainBlockBytes = kMatrixSize - 1; // the fifth byte is drawn
constexpr int kMarkerBase = 15;

char randomByte()
{
    return char(threadRand() & 0xFF);
}

// explicit_bzero is never optimised away, even right before a free.
void wipe(void* data, size_t size)
{
    if (size > 0)
        explicit_bzero(data, size);
}

} // namespace

quint16 crc16(const char* data, int length)
{
    if (!data || length <= 0)
        return 0;
    // A byte at a time through the table: a saved file's body is checked
    // whole at every save.
    quint16 crc = kCrcInitial;
    for (int i = 0; i < length; ++i)
        crc = quint16((crc >> 8) ^ kCrcTable[(crc ^ static_cast<unsigned char>(data[i])) & 0xFF]);
    return quint16(~crc);
}

void openHelpPage(int topic, QWidget* parent)
{
    if (topic < 0 || topic >= int(kHelpFragments.size()))
        return;
    const QString address = QLatin1String(kHelpBaseAddress) + QLatin1String(kHelpFragments[size_t(topic)]);
    openWebPage(QUrl(address), parent);
}

QString osDescription()
{
    return QSysInfo::prettyProductName() + QLatin1String(" (") + QSysInfo::kernelVersion() + QLatin1Char(')');
}

void showWaitCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void restoreCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

void refreshLabelText(QLabel* label)
{
    if (!label)
        return;
    const QString text = label->text();
    label->clear();
    label->setText(text);
}

void refreshLinkLabels(QWidget* widget)
{
    if (!widget)
        return;
    const QList<QLabel*> labels = widget->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        if (label->text().contains(QLatin1String("<a")))
            refreshLabelText(label);
    }
}

QByteArray encodeWithKeyMatrix(QByteArray data, QByteArray key)
{
    if (key.size() < kKeyMatrixBytes)
        return QByteArray();
    const qsizetype n = data.size();
    QByteArray stream;
    stream.reserve(n + 1);
    stream.append(char(kMarkerBase - n % kPlainBlockBytes));
    stream.append(data);

    const qsizetype blocks = n / kPlainBlockBytes + 1;
    QByteArray encoded(blocks * kMatrixSize, '\0');
    for (qsizetype block = 0; block < blocks; ++block) {
        std::array<unsigned char, kMatrixSize> plain{};
        for (int j = 0; j < kPlainBlockBytes; ++j) {
            const qsizetype at = block * kPlainBlockBytes + j;
            plain[size_t(j)] = static_cast<unsigned char>(at < stream.size() ? stream[at] : randomByte());
        }
        plain[kMatrixSize - 1] = static_cast<unsigned char>(randomByte());

        for (int i = 0; i < kMatrixSize; ++i) {
            unsigned sum = 0;
            for (int j = 0; j < kMatrixSize; ++j)
                sum += plain[size_t(j)] * static_cast<unsigned char>(key[j * kMatrixSize + i]);
            encoded[block * kMatrixSize + i] = char(sum & 0xFF);
        }
        wipe(plain.data(), plain.size());
    }
    wipeByteArray(stream);
    return encoded;
}

bool rotateByteCycle(QByteArray& data, int a, int b, int start)
{
    const qint64 length = data.size();
    if (a < 0 || b < 0 || start < 0 || start >= length)
        return false;
    const auto next = [&](qint64 p) { return (b + qint64(a) * p) % length; };

    // The map need not be a permutation; only a start on a cycle moves, and
    // a cycle has at most `length` positions.
    qint64 steps = 0;
    for (qint64 p = next(start); p != start; p = next(p)) {
        if (++steps >= length)
            return false;
    }

    const char remembered = data[start];
    qint64 p = start;
    for (qint64 q = next(p); q != start; q = next(q)) {
        data[p] = data[q];
        p = q;
    }
    data[p] = remembered;
    return true;
}

void wipeByteArray(QByteArray& bytes)
{
    // Detaching gives this value storage of its own, so the wipe neither
    // reaches a copy that still needs the bytes nor misses this one's.
    bytes.detach();
    wipe(bytes.data(), size_t(bytes.size()));
}

void wipeString(QString& text)
{
    text.detach();
    wipe(text.data(), size_t(text.size()) * sizeof(QChar));
}

void scrubByteArray(QByteArray& bytes)
{
    wipeByteArray(bytes);
    bytes.clear();
}

void scrubString(QString& text)
{
    wipeString(text);
    text.clear();
}

LinkLabelRefresher::LinkLabelRefresher(QWidget* widget)
    : QObject(widget)
    , m_widget(widget)
{
}

void LinkLabelRefresher::refresh()
{
    refreshLinkLabels(m_widget);
}
