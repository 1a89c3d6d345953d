#pragma once

#include <QFont>
#include <QList>
#include <QString>

// Maps the logical families the model stores ("Times New Roman", "Symbol")
// onto installed faces. The Windows fonts are not here: Liberation Serif is
// metric-compatible with Times New Roman, and of the installed symbol faces
// only one with a Unicode character map can show Greek letters and operators
// (the Type 1 face that fontconfig picks for "Symbol" maps them to nothing).
// That face is registered once more from its file with its built-in encoding
// taken out, so that a PDF's text layer names its glyphs by their Unicode
// characters (Σ, not the "S" of the encoding).

// The logical families kept in the model and in saved files.
inline constexpr char kTimesFamily[] = "Times New Roman";
inline constexpr char kSymbolFamily[] = "Symbol";

// The face drawn for `logical`: the same font with an installed family
// substituted where the logical one is missing, and hinting off so that
// screen, images and PDF measure alike. Safe on any thread.
QFont platformFont(const QFont& logical);

// The installed family that stands for a logical family, after the one-time
// look-up; the family itself when nothing better is installed.
QString platformFamily(const QString& logicalFamily);

// A piece of text and the face that shows it.
struct FaceRun
{
    QFont face;
    QString text;
};

// Unicode text in `logical` split into runs by the face that has their
// characters. Qt never falls back from a symbol face to another font, so
// characters the symbol face lacks (the en dash, bracket pieces) are shown
// in the text face at the same size; text in any other font is one run.
QList<FaceRun> platformRuns(const QFont& logical, const QString& text);

// Whether the symbol face's glyph for `c` is also reached through a lower
// character code (the face has one glyph for the micro sign and the Greek
// mu). A PDF's text layer names a glyph by its lowest code, so such a glyph
// copies as the other character.
bool symbolGlyphHasLowerCode(QChar c);
