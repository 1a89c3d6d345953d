#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QLabel;
class QWidget;

// The 16-bit CRC-16/X-25 of the bytes (reflected polynomial 0x8408, initial
// value 0xFFFF, final complement): the checksum in the document file header.
// 0 for a length of 0 or less.
quint16 crc16(const char* data, int length);

// Help topics of openHelpPage.
enum HelpTopic {
    HelpTopicHome = 0,
    HelpTopicCustomQuestion = 1,
    HelpTopicQuestionGraph = 2,
    HelpTopicChoiceGraph = 3,
    HelpTopicGraph = 4,
};

// Opens the online help at the topic in the desktop's browser (through
// openWebPage, which tells the user over the parent when it cannot); any
// other topic does nothing.
void openHelpPage(int topic, QWidget* parent);

// "<product name> (<kernel version>)", e.g. for log banners and reports.
QString osDescription();

void showWaitCursor();
void restoreCursor();

// Sets the label's text again so that Qt lays it out anew (rich-text links
// pick up the current palette only then).
void refreshLabelText(QLabel* label);
// refreshLabelText for every label below the widget whose text holds a link.
void refreshLinkLabels(QWidget* widget);

// Encodes the data with a 5 x 5 byte key matrix (25 bytes, row-major): a
// marker byte and the data are cut into blocks of four, padded with random
// bytes, and each block plus one random byte is multiplied by the matrix
// modulo 256. The result has 5 bytes per block, n / 4 + 1 blocks; empty
// when the key is shorter than 25 bytes. Draws from the calling thread's
// generator: the padding bytes of a block, then its fifth byte.
QByteArray encodeWithKeyMatrix(QByteArray data, QByteArray key);

// Shifts the bytes on the cycle of `start` under p -> (b + a * p) mod L one
// step along it, in place. Leaves the data alone and returns false when the
// arguments are out of range (start outside the data, a or b negative) or
// when the walk from start never comes back to start.
bool rotateByteCycle(QByteArray& data, int a, int b, int start);

// Overwrite every byte or character the value holds in its own storage,
// keeping its size. A copy sharing the storage keeps its content: the value
// is detached first.
void wipeByteArray(QByteArray& bytes);
void wipeString(QString& text);

// Wipe, then empty: for buffers that held passwords, tokens or keys.
void scrubByteArray(QByteArray& bytes);
void scrubString(QString& text);

// Refreshes the link labels below its widget when told to, e.g. after a
// change of the colour scheme so that link colours follow it. Owned by the
// widget.
class LinkLabelRefresher : public QObject
{
    Q_OBJECT

public:
    explicit LinkLabelRefresher(QWidget* widget);

public Q_SLOTS:
    void refresh();

private:
    QWidget* m_widget;
};
