#pragma once

#include "core/CString.h"

class CStringArray;

// Text helpers shared across the program. Text is 8-bit UTF-8; all case
// handling touches ASCII letters only. Indices are byte offsets.

// --- Tests and searches ------------------------------------------------------

// The first "," after `start` (the scan begins at start + 1) that stands
// outside double quotes, square brackets and parentheses; -1 when none.
int findTopLevelComma(const CString& text, int start);

// The first space or line feed at or after `start`; the length when neither.
int findWordBreak(const CString& text, int start);

// Finds the first place at or after `start`, outside square brackets, where
// `keyword` stands (ASCII case ignored), then the bracket group "[...]" that
// follows it. On success `open` and `close` get the indices of its brackets.
bool findMarkupTag(const CString& text, const CString& keyword, int* open, int* close, int start);

// The first bracket group "[...]" found from a top-level position at or
// after `start`.
bool findBracketGroup(const CString& text, int* open, int* close, int start);

// Whether the text begins with the opening bracket and the bracket closing it
// is the last character; only that bracket kind is counted.
bool isEnclosedInBraces(const char* text);
bool isEnclosedInBrackets(const char* text);
bool isEnclosedInParentheses(const char* text);

// Whether some character occurs again later in the text.
bool hasRepeatedCharacter(const CString& text);

// Whether every character is an ASCII letter; true for the empty string.
bool isAllLetters(const CString& text);

bool isAlpha(char c);
// The ASCII letters A to Z folded to lower case; every other byte as it is.
constexpr char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}
// The ASCII letters a to z folded to upper case; every other byte as it is.
constexpr char asciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}
bool isDigit(char c);

// The UTF-8 sequence check at data[start] with end - start bytes available:
// 0 for an ASCII byte or when nothing is available, the length (2 to 6) of a
// well-formed sequence, -1 otherwise.
int utf8SequenceLength(const char* data, int start, int end);

// Whether the text holds a copyright notice in any of its usual spellings.
bool containsCopyrightNotice(const CString& text);

// --- Editing and formatting ---------------------------------------------------

CString capitalizeFirst(const CString& text);

// Drops leading zeros (keeping a zero before the point and the last digit)
// and puts a comma before every third digit counted leftward from the point.
CString groupDigits(CString numeral);
// The chapter builders' name for groupDigits.
inline CString withThousandsSeparators(const CString& numeral)
{
    return groupDigits(numeral);
}

// The value in decimal; with `grouped`, commas between groups of three.
CString formatIntGrouped(int value, bool grouped);

// The value in decimal ("%g" for the double), with a degree sign when asked.
CString formatIntDegrees(int value, bool degrees);
// The name the triangle builders use.
inline CString formatInt(int value, bool degrees)
{
    return formatIntDegrees(value, degrees);
}
CString formatDouble(double value, bool degrees);

CString formatToString(const char* format, ...) __attribute__((format(printf, 1, 2)));

// CSS colour text for a colour laid out 0x00BBGGRR: "red", "#RGB" or "#RRGGBB".
CString colorToCssText(int colour);

// Empties `out`, then appends the non-empty tokens of `text` separated by
// runs of the characters in `delimiters`.
void splitString(const CString& delimiters, const CString& text, CStringArray& out);

// Edit a NUL-terminated buffer in place; insertCharAt needs room for one
// more byte. Positions outside the text (negative, or past its end) change
// nothing; inserting at the terminator appends.
void deleteCharAt(char* text, int position);
void insertCharAt(char* text, char c, int position);

// Empties `out` and appends every e-mail address found in the text.
void extractEmailAddresses(CString text, CStringArray& out);
