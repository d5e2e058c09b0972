#include "CStringArray.h"

#include <QByteArray>

CStringArray::~CStringArray() = default;

int CStringArray::add(const CString& text)
{
    const int index = m_strings.size();
    m_strings.append(text);
    return index;
}

int CStringArray::append(const CStringArray& other)
{
    const int oldSize = m_strings.size();
    // Copied first, so appending an array to itself doubles it once.
    const QList<CString> copies = other.m_strings;
    m_strings.append(copies);
    return oldSize;
}

void CStringArray::removeAt(int index)
{
    if (index < 0 || index >= m_strings.size())
        return;
    m_strings.removeAt(index);
}

void CStringArray::removeDuplicates(bool caseSensitive)
{
    for (int i = 0; i < m_strings.size(); ++i) {
        int j = i + 1;
        while (j < m_strings.size()) {
            const bool same = caseSensitive
                                  ? m_strings.at(i) == m_strings.at(j)
                                  : qstricmp(m_strings.at(i).text(), m_strings.at(j).text()) == 0;
            if (same)
                m_strings.removeAt(j); // the element moving into j is tested next
            else
                ++j;
        }
    }
}

QStringList CStringArray::toQStringList(const char* codecName) const
{
    QStringList result;
    result.reserve(m_strings.size());
    for (const CString& text : m_strings)
        result.append(text.toQString(codecName));
    return result;
}

QStringList CStringArray::toQStringList() const
{
    return toQStringList("UTF-8");
}
