#pragma once

#include "core/CString.h"

#include <QtGlobal>

// The vocabulary of word problems: numbers spelled out, place-value and
// decimal-place names, ordinal suffixes and random first names with their
// pronouns. Random choices draw from the calling thread's generator.

// English words for a non-negative decimal numeral, with or without a point;
// commas and spaces between digits are ignored ("1,000,001" gives "one
// million, one", "2.05" gives "two and five hundredths"). A numeral with any
// other character (a sign, a letter) is returned as it is.
CString numberToWords(CString numeral);

// The name of a place (power of ten) 0 to 14 ("hundred", "ten thousand"), or
// for -1 to -14 of a decimal place ("tenth", "ten-thousandth"); with
// `plural`, followed by "s". Any other place gives "Error 644p".
CString placeValueName(int place, bool plural);

// "st", "nd", "rd" or "th" for the number.
CString ordinalSuffix(int n);

// The value in digits or, with `percent` per cent chance, in words. One draw.
CString intOrWords(int value, int percent);
CString longOrWords(qint32 value, int percent);

// A first name from the built-in list with its pronoun ("he"/"she") and
// possessive ("his"/"her"). One draw.
void randomFirstName(CString& name, CString& pronoun, CString& possessive);

// A random first name other than `other` (compared exactly).
CString randomFirstNameOtherThan(CString other);
