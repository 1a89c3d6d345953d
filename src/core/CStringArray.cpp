#include "core/CStringArray.h"

CStringArray::~CStringArray() = default;

int CStringArray::add(const CString& string)
{
    const int index = count();
    m_strings.append(string);
    return index;
}

int CStringArray::append(const CStringArray& other)
{
    const int index = count();
    // Copied first: appending an array to itself must not read what it adds.
    const QList<CString> added = other.m_strings;
    m_strings.append(added);
    return index;
}

void CStringArray::removeAt(int index)
{
    m_strings.removeAt(index);
}

void CStringArray::removeDuplicates(bool caseSensitive)
{
    const auto equal = [caseSensitive](const CString& a, const CString& b) {
        return caseSensitive ? a.compare(b) == 0 : a.compareNoCase(b) == 0;
    };
    for (qsizetype i = 0; i + 1 < m_strings.size(); ++i) {
        for (qsizetype j = i + 1; j < m_strings.size();) {
            if (equal(m_strings.at(i), m_strings.at(j)))
                m_strings.removeAt(j);
            else
                ++j;
        }
    }
}

QStringList CStringArray::toQStringList() const
{
    QStringList list;
    list.reserve(m_strings.size());
    for (const CString& string : m_strings)
        list.append(string.toQString());
    return list;
}
