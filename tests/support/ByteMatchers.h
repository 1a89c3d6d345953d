/*
 * Builds expected byte arrays from plain integers and compares them with actual ones, so that a
 * failed assertion tells where two buffers part instead of dumping both.
 */
#pragma once

#include <QByteArray>
#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

// Each value keeps its low eight bits, so 0xFF and -1 both give the byte FF.
inline QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(values.size()));
    for (int v : values)
        bytes.append(char(uint8_t(v)));
    return bytes;
}

// The four bytes of a 32-bit integer as an archive writes them, low byte first.
inline QByteArray intBytes(int32_t value)
{
    // For 0x01020304 the bytes are 04 03 02 01; a negative value works too, -2 giving FE FF FF FF.
    return bytesOf({value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF, (value >> 24) & 0xFF});
}

// Compares two byte arrays and names the first differing offset.
inline ::testing::AssertionResult bytesEqual(const char* actualExpr, const char* expectedExpr, const QByteArray& actual,
                                             const QByteArray& expected)
{
    const qsizetype common = qMin(actual.size(), expected.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (actual.at(i) != expected.at(i)) {
            return ::testing::AssertionFailure()
                   << actualExpr << " and " << expectedExpr << " differ at byte " << i << ": "
                   << std::hex << int(uint8_t(actual.at(i))) << " vs " << int(uint8_t(expected.at(i)))
                   << " (sizes " << std::dec << actual.size() << ", " << expected.size() << ")";
        }
    }
    // Reached only when the shared prefix is equal, so a size report means that one array
    // continues the other.
    if (actual.size() != expected.size()) {
        return ::testing::AssertionFailure() << actualExpr << " has " << actual.size() << " bytes, " << expectedExpr
                                             << " has " << expected.size();
    }
    return ::testing::AssertionSuccess();
}

#define EXPECT_BYTES_EQ(actual, expected) EXPECT_PRED_FORMAT2(bytesEqual, actual, expected)
