#pragma once

#include "core/CString.h"

#include <QByteArray>

// The URL hashes of the notifications feed: "1-" and four groups of four
// symbols, made from the SHA-256 digest of an address. The feed carries the
// hash beside each address and an address whose hash does not match is
// never used, so the feed's producer must use the same symbols.

// The symbols, in order; the digest's byte pairs index it by their sum.
// Digits and upper-case letters without 0, 1, I, L and O, which are easily
// misread; 31 of them, a prime, so that every pair sum (0 to 510) spreads
// over all of them.
inline constexpr char kTextDigestAlphabet[] = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
inline constexpr int kTextDigestAlphabetSize = int(sizeof(kTextDigestAlphabet)) - 1;
// "1-" plus 16 symbols and 3 dashes.
inline constexpr int kTextDigestLength = 21;

// The hash of the text's bytes (UTF-8 for text from a QString).
CString textDigest(const CString& text);
CString textDigestOfBytes(const char* bytes, qint32 length);
// The 19-character grouped symbols of a 32-byte digest; empty for any other
// size.
CString digestSymbols(const QByteArray& digest);
