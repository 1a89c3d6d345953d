#pragma once

#include "core/CObject.h"
#include "core/CString.h"

#include <QList>
#include <QStringList>

// An indexable, growable array of CStrings.
class CStringArray : public CObject
{
public:
    CStringArray() = default;
    CStringArray(const CStringArray& other) = default;
    CStringArray& operator=(const CStringArray& other) = default;
    ~CStringArray() override;

    int count() const { return int(m_strings.size()); }
    bool isEmpty() const { return m_strings.isEmpty(); }
    const CString& at(int index) const { return m_strings.at(index); }
    const CString& operator[](int index) const { return m_strings.at(index); }
    CString& operator[](int index) { return m_strings[index]; }

    QList<CString>::const_iterator begin() const { return m_strings.cbegin(); }
    QList<CString>::const_iterator end() const { return m_strings.cend(); }

    // Both return the index of the first string added (the old size).
    int add(const CString& string);
    int append(const CStringArray& other);
    void removeAt(int index);

    // Keeps the first of every group of equal strings, in place and in order.
    // Without caseSensitive, ASCII letter case is ignored.
    void removeDuplicates(bool caseSensitive);

    // Each string decoded as UTF-8.
    QStringList toQStringList() const;

private:
    QList<CString> m_strings;
};
