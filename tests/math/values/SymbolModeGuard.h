#pragma once

#include "math/values/MFonts.h"

// Switches the symbol mode for one test and puts the previous mode back.
class SymbolModeGuard
{
public:
    explicit SymbolModeGuard(bool unicode) : m_previous(unicodeSymbolMode()) { setUnicodeSymbolMode(unicode); }
    ~SymbolModeGuard() { setUnicodeSymbolMode(m_previous); }

    SymbolModeGuard(const SymbolModeGuard&) = delete;
    SymbolModeGuard& operator=(const SymbolModeGuard&) = delete;

private:
    bool m_previous;
};
