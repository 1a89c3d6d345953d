#pragma once

#include "core/CString.h"

#include <QByteArray>

#include <memory>

class CStringArray;
class MExpression;

// Reading typed mathematics: the text helpers of the syntax and the readers
// of comma-separated lists. The text constructor of MExpression and
// MExpression::splitTypedText do the reading itself.

// Typed texts longer than this, or nested deeper than this (brackets,
// function calls, chains of quotients or powers), are invalid expressions:
// a user's text never runs the reader out of stack or time.
inline constexpr int kMaxTypedTextLength = 8192;
inline constexpr int kMaxTypedNestingDepth = 200;

// Round and square brackets each balance, with no closing bracket before
// its opening one, and every character belongs to the typed alphabet. The
// empty text passes.
bool bracketsBalanced(const char* text);

// For "(", "[" or "{" at `position`: the index of the bracket closing it,
// counting only that pair; 0 when the character opens nothing or nothing
// closes it.
int matchingBracketIndex(const char* text, int position);

// Begins with "(" whose ")" is the last character; a "(" never closed also
// counts.
bool isWrappedInParens(const char* text);

// One of the names the reader knows as functions (ASCII case ignored).
bool isFunctionName(const CString& text);
// The length of the longest of those names.
int longestFunctionNameLength();

// The name of a call "name(...)" with the blanks around it trimmed; an empty
// name and a message when the text is no well-formed call.
CString checkFunctionCall(const CString& text, CString& message);

// The pieces between the first "(" and the last character at the commas
// outside brackets and quotes, each as it stands. An empty piece (also an
// empty list) empties the array with the message "Two commas with nothing
// between them" and gives false.
bool splitTopLevelCommas(const CString& callText, CStringArray& pieces, CString& message);

// The rewriting that precedes the split: blanks, doubled signs, bases of
// powers, implicit products and subtractions made explicit.
void normalizeTypedText(QByteArray& text);

// The first step of the split: enclosing parentheses dropped, a minus before
// a bracket or a call made a product with -1.
void prepareTextForSplit(QByteArray& text);

// The arguments of a call parsed as expressions, each with `displayCode` set
// on the whole tree; null with a message when there is none or one is not a
// valid expression. `count` is 0 unless an array is returned.
std::unique_ptr<MExpression[]> parseExpressionList(const CString& callText, int& count, CString& message,
                                                   int displayCode);

// The arguments evaluated to numbers; null with a message when the list
// fails or one has no value (count then keeps the number of pieces).
std::unique_ptr<double[]> parseNumberList(const CString& callText, int& count, CString& message, int angleUnit);

// A call "name(a, b, ...)" with numeric arguments, as the graph commands
// write them: the name and the numbers, or null with a message.
std::unique_ptr<double[]> parseNumericFunctionCall(const CString& callText, CString& name, int& count,
                                                   CString& message, int angleUnit);

// The value of typed mathematics under the angle unit (90 degrees, 91
// radians); false with a message when it cannot be read or has no value.
bool approximateValue(const CString& text, double& value, CString& message, int angleUnit);
