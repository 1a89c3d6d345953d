#pragma once

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// One entry of the insert menus: the text the menu shows and the text it
// puts into the editor.
struct MathSnippet
{
    int id = -1;
    // Translated in the context "MCustomQuestionOptions" when the table is built.
    QString label;
    // Typed question text, never translated.
    QString snippet;
};

// A step of the Math menu of an edition: one entry at the top level, a
// separator, or a titled submenu of entries.
struct MathMenuItem
{
    enum Kind { Entry, Separator, Submenu };
    Kind kind = Entry;
    // Untranslated submenu title ("&&" shows as one "&").
    const char* title = nullptr;
    std::vector<int> ids;
};

// The pictures of the menus are squares of the 40-pixel base times these
// factors; the larger ones serve high-resolution screens.
inline constexpr int kSnippetIconBaseSize = 40;
inline constexpr std::array<double, 9> kSnippetIconFactors = {1, 1.25, 1.5, 1.75, 2, 2.25, 2.5, 2.75, 3};
inline constexpr std::array<int, 10> kSymbolMenuIds = {0, 1, 2, 3, 4, 75, 76, 77, 78, 79};

// The folder the pictures are named under.
extern const char* const kSnippetPictureFolder;

// The name a picture is known by is derived from the snippet when it holds
// mathematics in brackets, else from the label.
QString snippetIconStem(const QString& label, const QString& snippet);
// "[x_gt_=2] Dark (120px).png": the stem made safe for a file name, the
// dark mark and the pixel size (base times factor, rounded).
QString snippetIconFileName(const QString& stem, int baseSize, double factor, bool dark);
// The pixel side of a picture of the given factor.
int snippetIconPixels(int baseSize, double factor);
// The Math menu of an edition; empty for an edition that has no selection.
const std::vector<MathMenuItem>& mathMenuLayout(int edition);

// The snippet table of the insert menus, their pictures and the two icon
// sets, shared by every editor of the program run and built once, by the
// first editor constructed. Only the GUI thread uses it.
//
// The pictures are drawn by the program's own mathematics drawing, on first
// request, and kept under their names: building the icon sets renders
// nothing, so the first editor never waits for them.
class MathSnippetLibrary
{
public:
    static constexpr int kSnippetCount = 86;
    // The ink of the dark pictures: the light text colour of a dark window.
    static constexpr QRgb kDarkInk = qRgb(0xF0, 0xF0, 0xF0);

    // The library of the run; the first call builds the table, then the icon sets.
    static MathSnippetLibrary& instance();

    MathSnippetLibrary(const MathSnippetLibrary&) = delete;
    MathSnippetLibrary& operator=(const MathSnippetLibrary&) = delete;

    const std::vector<MathSnippet>& snippets() const { return m_snippets; }
    // Null when the id is not in the table.
    const MathSnippet* snippet(int id) const;

    // A null icon for an empty text or a text that has no icon.
    QIcon icon(const QString& snippetText, bool dark) const;

    // The full names ("…/[x_gt_=2] (40px).png") of every picture, in table
    // order, light and dark for each size.
    QStringList pictureNames() const;
    bool hasPicture(const QString& name) const { return m_pictureSources.contains(name); }
    // The picture of that name, drawn at its first request; a null image for
    // a name the library does not know.
    QImage picture(const QString& name);
    // How many pictures have been drawn so far.
    int renderedPictureCount() const { return int(m_pictures.size()); }

    // The snippet drawn and centred in a transparent square of that side, in
    // black or, for the dark set, in the dark ink.
    static QImage renderSnippetPicture(const QString& snippet, int pixels, bool dark);

private:
    struct PictureSource
    {
        QString snippet;
        int pixels = 0;
        bool dark = false;
    };

    MathSnippetLibrary();
    void buildSnippetTable();
    void loadSnippetIcons();

    std::vector<MathSnippet> m_snippets;
    QHash<QString, QIcon> m_lightIcons;
    QHash<QString, QIcon> m_darkIcons;
    QHash<QString, PictureSource> m_pictureSources;
    QHash<QString, QImage> m_pictures;
};
