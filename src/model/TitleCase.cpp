#include "model/TitleCase.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <algorithm>

namespace {

// Words that stay lower case when they are not the first word.
const char* const kTitleSmallWords[] = {
    "a", "an", "the", "and", "but", "or", "nor", "at", "by", "for", "from", "in", "into", "of", "off", "on",
    "onto", "out", "over", "up", "with", "to", "as", "if", "it", "its", "x", "y", "x-coordinate",
    "y-coordinate", "z-coordinate", "x-coordinates", "y-coordinates", "z-coordinates", "f", "g", "h", "f(x)",
    "g(x)", "h(x)", "w/", "vs", "cm", "mm", "km", "b", "e\u02E3",
};

// Terms written exactly so wherever they stand.
const char* const kTitleFixedTerms[] = {
    "The Quadratic Formula", "nPr", "nCr", "3D", "2D", "L'H\u00F4pital's Rule", "l'H\u00F4pital", "X-Int",
    "Y-Int", "X-Intercept", "Y-Intercept", "X-Intercepts", "Y-Intercepts", "The Binomial Theorem",
    "The Fundamental Theorem of Algebra", "The Remainder Theorem", "The Rational Root Theorem",
    "The Mean Value Theorem", "The First Fundamental Theorem of Calculus",
    "The Second Fundamental Theorem of Calculus", "The Exterior Angle Theorem", "The Pythagorean Theorem",
    "The Triangle Angle Bisector Theorem", "The Triangle Inequality Theorem", "The Conjugate Root Theorem",
    "De Moivre's Theorem", "The Midpoint Formula", "The Distance Formula", "The Distributive Property",
    "The Quotient Property", "The Product Property", "Euler's Formula", "Heron's Formula",
    "Descartes' Rule of Signs", "Co-vertex", "Co-vertices", "a\u00B2", "b\u00B2", "c\u00B2", "r\u00B2",
    "x\u00B2", "y\u00B2", "SSS", "ASA", "SAS", "AAS", "SSA", "HL", "Limits - At", "Limits - By",
    "Limits - In Form of Definition of Derivative", "IQR", "MAD", "GCF", "LCM", "SA", "SA + V", "Base e", "VLT",
};

const QString kTitleSeparators = QStringLiteral(" ()[]{},./:-");

// Sorted without regard to case and then reversed, so that an entry is
// tried before every entry that is a prefix of it.
template <std::size_t N>
QStringList longestFirst(const char* const (&words)[N])
{
    QStringList list;
    for (const char* word : words)
        list.append(QString::fromUtf8(word));
    std::sort(list.begin(), list.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    std::reverse(list.begin(), list.end());
    return list;
}

bool endsWordAt(const QString& text, qsizetype end)
{
    return end == text.size() || kTitleSeparators.contains(text.at(end));
}

// The entry of `words` that stands at `pos` as a whole word, or null.
const QString* wordAt(const QString& text, qsizetype pos, const QStringList& words, Qt::CaseSensitivity cs)
{
    for (const QString& word : words) {
        if (QStringView(text).mid(pos, word.size()).compare(word, cs) == 0 && endsWordAt(text, pos + word.size()))
            return &word;
    }
    return nullptr;
}

} // namespace

CString toTitleCase(const CString& input)
{
    // One lock for the whole call: the lists are built on the first call,
    // which may come from any thread.
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    static const QStringList smallWords = longestFirst(kTitleSmallWords);
    static const QStringList fixedTerms = longestFirst(kTitleFixedTerms);

    QString text = input.toQString().toLower();
    qsizetype pos = 0;
    while (pos < text.size()) {
        const bool wordStart = pos == 0 || kTitleSeparators.contains(text.at(pos - 1));
        if (!wordStart) {
            ++pos;
            continue;
        }
        if (const QString* term = wordAt(text, pos, fixedTerms, Qt::CaseInsensitive)) {
            text.replace(pos, term->size(), *term);
            pos += term->size();
            continue;
        }
        // The text is lower case by now, so small words compare exactly.
        if (pos > 0) {
            if (const QString* word = wordAt(text, pos, smallWords, Qt::CaseSensitive)) {
                pos += word->size();
                continue;
            }
        }
        text[pos] = text.at(pos).toUpper();
        ++pos;
    }
    return CString::fromQString(text);
}
