#pragma once

#include "core/CString.h"

// A question set's description in title case: the first letter of every word
// is capitalised except small words and variable names after the first word,
// and named theorems, formulas and abbreviations are written as they are
// known. Text that is all capitals is lowered first. UTF-8 in and out; safe
// to call from question builders on worker threads.
CString toTitleCase(const CString& text);
