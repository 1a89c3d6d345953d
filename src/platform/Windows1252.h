#pragma once

#include <QString>

// Decoding of the Windows-1252 code page, in which documents of older versions
// stored their text. Qt offers no such codec without ICU, so the table is ours.
//
// Bytes below 0x80 and from 0xA0 on are the code points of the same value
// (ASCII and Latin-1). The five bytes the code page leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) also map to the code point of the same value, so
// every byte decodes and nothing is lost.

char16_t windows1252ToUnicode(unsigned char byte);

QString decodeWindows1252(const char* bytes, qsizetype length);
