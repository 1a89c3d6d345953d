#pragma once

#include <QByteArray>

#include <memory>
#include <vector>

// Compresses a body the way compressBytes does at the default level (the
// length, big-endian, then one zlib stream), byte for byte, but takes up the
// stream where the body last compressed stops being the same: the state of
// the compressor is kept at every kStride bytes of input, and the bytes
// before the first one that differs are not compressed again. An edit near
// the end of a long body costs the compression of the end alone.
//
// The stream's bytes do not depend on how its input is handed to zlib, so a
// stream taken up from a kept state is the one a single call makes. Keeps
// the body it last compressed, its output and about 260 KiB a state.
class MResumableDeflate
{
public:
    static constexpr qsizetype kStride = qsizetype(512) * 1024;

    MResumableDeflate();
    ~MResumableDeflate();
    MResumableDeflate(const MResumableDeflate&) = delete;
    MResumableDeflate& operator=(const MResumableDeflate&) = delete;

    // The body compressed; compressBytes(body) when zlib fails.
    QByteArray compress(const QByteArray& body);
    // Forgets the last body and every kept state.
    void clear();

    // Of the last compress: the bytes of input taken up from a kept state
    // rather than compressed again.
    qsizetype bytesTakenUp() const { return m_takenUp; }

private:
    struct State;
    bool compressFrom(const QByteArray& body, size_t stateIndex, QByteArray& stream);

    QByteArray m_body;
    QByteArray m_stream;
    // The states after each kStride bytes of m_body: the first after
    // kStride bytes.
    std::vector<std::unique_ptr<State>> m_states;
    qsizetype m_takenUp = 0;
};
