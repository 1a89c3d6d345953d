#pragma once

#include "core/CString.h"

#include <QString>

#include <memory>
#include <vector>

// One sub-label of a keyword and the question type it leads to.
struct MKeywordIndexSubEntry
{
    QString label;
    CString className;
};

// One keyword of the index: the type it leads to itself (empty for a
// keyword that is only a heading) and its sub-labels.
class MKeywordIndexEntry
{
public:
    MKeywordIndexEntry(const QString& label, const CString& className);

    void addSubEntry(const QString& label, const CString& className);
    // Stable, by QString::localeAwareCompare of the labels.
    void sortSubEntries();

    const QString& label() const { return m_label; }
    const CString& className() const { return m_className; }
    const std::vector<std::unique_ptr<MKeywordIndexSubEntry>>& subEntries() const { return m_subEntries; }

private:
    QString m_label;
    CString m_className;
    std::vector<std::unique_ptr<MKeywordIndexSubEntry>> m_subEntries;
};
