#pragma once

#include "model/MPreferences.h"

// Restores the live preferences a test changes.
class PreferencesGuard
{
public:
    PreferencesGuard() : m_saved(livePreferencesForTesting()) {}
    ~PreferencesGuard() { livePreferencesForTesting() = m_saved; }
    PreferencesGuard(const PreferencesGuard&) = delete;
    PreferencesGuard& operator=(const PreferencesGuard&) = delete;

private:
    MPreferences m_saved;
};

// Sets the line-thickness preference for a test and puts it back after.
class LineThicknessScope
{
public:
    explicit LineThicknessScope(double factor) : m_saved(livePreferencesForTesting().lineThickness)
    {
        livePreferencesForTesting().lineThickness = factor;
    }
    ~LineThicknessScope() { livePreferencesForTesting().lineThickness = m_saved; }
    LineThicknessScope(const LineThicknessScope&) = delete;
    LineThicknessScope& operator=(const LineThicknessScope&) = delete;

private:
    double m_saved;
};
