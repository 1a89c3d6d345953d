/*
 * Keeps an assignment's state in memory: the owned question sets in order, and beside them the
 * page format, heading, start number and switches. Page setters store their value and then call
 * publishPageFormat(), while settings that live in the sets are pushed into them by a loop. Those
 * loops and the queries dereference every entry of m_sets unchecked, so the list must not hold
 * null between calls. Moving or deleting sets leaves the question numbers alone until renumber()
 * runs, and markChanged() then remeasures the length and calls the listeners.
 */
#include "model/MDocument.h"

#include "core/MResumableDeflate.h"
#include "core/NumericUtilities.h"
#include "model/DocumentSets.h"
#include "model/MAssignmentPageFormat.h"
#include "model/MPreferences.h"
#include "model/MSetRecordCache.h"

#include <QPageSize>

#include <algorithm>

namespace {

// A code that names a page size Qt knows (Custom names none).
bool isKnownPageSize(int code)
{
    return code >= 0 && code <= int(QPageSize::LastPageSize) && code != int(QPageSize::Custom);
}

} // namespace

MDocument::MDocument(QObject* parent)
    : QObject(parent), m_setRecords(std::make_unique<MSetRecordCache>()),
      m_saveDeflate(std::make_unique<MResumableDeflate>())
{
    const MPreferences& preferences = currentPreferences();
    // Starting from the preferred page means that a first markChanged() on a document still using
    // it calls no page-format listener.
    m_lastNotifiedPageSizeCode = preferences.defaultPageSize;
    m_lastNotifiedOrientation = preferences.defaultPageOrientation;
    reset();
}

MDocument::~MDocument()
{
    // Run here, the sets are destroyed while the record cache and callback lists still exist. Left
    // to member destruction they would go after those, because m_sets is declared earlier.
    deleteAllSets();
}

void MDocument::reset()
{
    deleteAllSets();
    const MPreferences& preferences = currentPreferences();
    if (preferences.defaultPageSize != m_pageSizeCode) {
        m_pageSizeCode = preferences.defaultPageSize;
        applyPageSizeCode();
    }
    // Any stored preference other than kLandscape becomes portrait, so the member starts with one
    // of the two known values.
    m_orientation = preferences.defaultPageOrientation == kLandscape ? kLandscape : kPortrait;
    m_margins = preferences.margins;
    m_tightLayout = preferences.tightLayout;
    m_answersRevealed = 1;
    m_startNumber = 1;
    m_modified = false;
    m_pageCount = 1;
    m_heading = preferences.defaultHeading();
    m_numColumns = 2;
    m_snapshot = false;
    m_loadError = NoLoadError;
    publishPageFormat();
}

// --- Sets -------------------------------------------------------------------------------------

MGenerator* MDocument::setAt(int index) const
{
    // The sign is tested before the cast, since a negative index turned into size_t would become a
    // huge one.
    return index >= 0 && index < setCount() ? m_sets[size_t(index)].get() : nullptr;
}

void MDocument::appendSet(std::unique_ptr<MGenerator> set)
{
    // Null is dropped here to keep the list free of null entries.
    if (set)
        m_sets.push_back(std::move(set));
}

void MDocument::takeSetsFrom(MDocument& other)
{
    for (auto& set : other.m_sets)
        m_sets.push_back(std::move(set));
    // The moved-from pointers are still in the other list as nulls; clearing removes them before a
    // loop there can dereference one.
    other.m_sets.clear();
}

// Head first, as the list was built.
void MDocument::deleteAllSets()
{
    // Resetting one by one fixes the order of destruction, which clear() by itself does not
    // promise. Until clear() runs, the list holds nulls.
    for (auto& set : m_sets)
        set.reset();
    m_sets.clear();
}

bool MDocument::deleteSet(MGenerator* set)
{
    const auto position = std::find_if(m_sets.begin(), m_sets.end(), [set](const auto& s) { return s.get() == set; });
    if (!set || position == m_sets.end())
        return false;
    // Erasing destroys the set, so the caller's pointer dangles once this returns true.
    m_sets.erase(position);
    return true;
}

bool MDocument::moveSet(int from, int to)
{
    const int count = setCount();
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return false;
    // Each rotation touches only the span between the two indices. With sets A B C D, moving 0 to
    // 2 rotates the first three into B C A D; moving 3 to 1 rotates the last three into A D B C.
    const auto first = m_sets.begin();
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
    return true;
}

// --- Page geometry ----------------------------------------------------------------------------

void MDocument::applyPageSizeCode()
{
    switch (m_pageSizeCode) {
    case kPageCodeLetter:
        m_physicalPageSize = QSizeF(215.9, 279.4);
        break;
    case kPageCodeA4:
        m_physicalPageSize = QSizeF(210.0, 297.0);
        break;
    case kPageCodeLegal:
        m_physicalPageSize = QSizeF(215.9, 355.6);
        break;
    default:
        // Qt's table has no entry beyond its last size: a code from a file
        // that names none is Letter.
        if (!isKnownPageSize(m_pageSizeCode)) {
            // The code is replaced along with the size so that the two agree: a code of -5 is
            // stored as 0 with 215.9 x 279.4 mm.
            m_pageSizeCode = kPageCodeLetter;
            m_physicalPageSize = QSizeF(215.9, 279.4);
        } else {
            m_physicalPageSize = QPageSize::size(QPageSize::PageSizeId(m_pageSizeCode), QPageSize::Millimeter);
        }
        break;
    }
}

void MDocument::setPageSizeCode(int code)
{
    if (code == m_pageSizeCode)
        return;
    m_pageSizeCode = code;
    applyPageSizeCode();
    publishPageFormat();
}

void MDocument::setOrientation(int orientation)
{
    // The value is stored unchecked; pageSizeTwips() treats everything but kLandscape as portrait.
    m_orientation = orientation;
    publishPageFormat();
}

bool MDocument::setMargins(int left, int top, int right, int bottom)
{
    const IntRect margins(left, top, right, bottom);
    // False means only that nothing changed. Whether the margins suit the page is not tested here;
    // marginsFitPage() answers that.
    if (margins == m_margins)
        return false;
    m_margins = margins;
    publishPageFormat();
    return true;
}

IntPoint MDocument::pageSizeTwips() const
{
    const int width = millimetresToTwips(m_physicalPageSize.width());
    const int height = millimetresToTwips(m_physicalPageSize.height());
    return m_orientation == kLandscape ? IntPoint(height, width) : IntPoint(width, height);
}

IntRect MDocument::printableRect() const
{
    const IntPoint page = pageSizeTwips();
    // With y growing upwards from the top edge, places on the page have negative y. A page of
    // 12240 x 15840 with margins of 1440 gives left 1440, top -1440, right 10800, bottom -14400.
    return IntRect(m_margins.left, -m_margins.top, page.x - m_margins.right, m_margins.bottom - page.y);
}

IntPoint MDocument::printableSize() const
{
    const IntPoint page = pageSizeTwips();
    return IntPoint(page.x - m_margins.left - m_margins.right, page.y - m_margins.top - m_margins.bottom);
}

bool MDocument::marginsFitPage(const IntRect& m) const
{
    // Negative margins are refused first, as they would otherwise add to the width and height
    // computed below and pass.
    if (m.left < 0 || m.top < 0 || m.right < 0 || m.bottom < 0)
        return false;
    const IntPoint page = pageSizeTwips();
    // In 64 bits: margins from a file are arbitrary ints.
    const int64_t width = int64_t(page.x) - m.left - m.right;
    const int64_t height = int64_t(page.y) - m.top - m.bottom;
    return width >= MPreferences::kMinPrintableExtent && height >= MPreferences::kMinPrintableExtent;
}

namespace {

int figureSizeFor(int width)
{
    return figureSizeForPrintableWidth(width);
}

} // namespace

int MDocument::fullWidthFigureSize() const
{
    return figureSizeFor(printableSize().x);
}

int MDocument::halfWidthFigureSize() const
{
    return figureSizeFor(printableSize().x / 2);
}

// --- Switches ---------------------------------------------------------------------------------

void MDocument::setTightLayout(int on)
{
    m_tightLayout = on;
    publishPageFormat();
}

void MDocument::setAnswersRevealed(bool on)
{
    m_answersRevealed = on ? 1 : 0;
    // Only sets present now receive the value; appendSet() does not hand it to a set added later.
    for (const auto& set : m_sets)
        set->setAnswersRevealed(m_answersRevealed);
}

bool MDocument::toggleAnswers()
{
    setAnswersRevealed(m_answersRevealed == 0);
    return m_answersRevealed != 0;
}

void MDocument::setStartNumber(int n)
{
    // Only the member changes here; the sets keep their old numbers until renumber() runs.
    m_startNumber = std::max(1, n);
}

bool MDocument::setNumColumns(int n)
{
    if ((n != 1 && n != 2) || n == m_numColumns)
        return false;
    m_numColumns = n;
    for (const auto& set : m_sets)
        set->resetLayout();
    publishPageFormat();
    return true;
}

void MDocument::setHeading(const MHeading& heading)
{
    if (heading != m_heading)
        m_heading = heading;
}

void MDocument::setHeadingVersion(int version)
{
    m_heading.m_version = version;
}

void MDocument::setNumChoicesShown(int n)
{
    for (const auto& set : m_sets)
        set->setNumChoicesShown(n);
}

void MDocument::setSpaceAfter(int twips)
{
    for (const auto& set : m_sets)
        set->setSpaceAfter(twips);
}

void MDocument::setAnswerFormatAll(int format)
{
    if (format != MQuestion::kMultipleChoice && format != MQuestion::kFreeResponse)
        return;
    if (questionCount() == 0)
        return;
    for (const auto& set : m_sets)
        set->setAnswerFormat(format);
}

// --- Queries ----------------------------------------------------------------------------------

int MDocument::questionCount() const
{
    int count = 0;
    for (const auto& set : m_sets)
        count += set->questionCount();
    return count;
}

int MDocument::nonEmptySetCount() const
{
    return int(std::count_if(m_sets.begin(), m_sets.end(), [](const auto& set) { return set->questionCount() > 0; }));
}

bool MDocument::onlyCustomOrReadOnlySets() const
{
    return std::all_of(m_sets.begin(), m_sets.end(), [](const auto& set) {
        // With no sets this is true, as all_of is on an empty range; allQuestionsHaveFormat()
        // behaves the same way. Callers that need a question to exist must ask questionCount()
        // too.
        return set->isCustomQuestionSet() || isReadOnlySet(*set);
    });
}

bool MDocument::allQuestionsHaveFormat(int format) const
{
    return std::all_of(m_sets.begin(), m_sets.end(),
                       [format](const auto& set) { return set->allQuestionsHaveFormat(format); });
}

bool MDocument::anyCanBeMultipleChoice() const
{
    return std::any_of(m_sets.begin(), m_sets.end(), [](const auto& set) { return set->anyCanBeMultipleChoice(); });
}

int MDocument::commonSpaceAfter() const
{
    // Here -1 also stands for "no question seen yet", which relies on spaces being zero or more.
    // Spaces 120, 120 give 120; 120, 120, 200 stop at the third with -1.
    int common = -1;
    for (const auto& set : m_sets) {
        for (int i = 0; i < set->questionCount(); ++i) {
            const int space = set->questionAt(i)->spaceAfter();
            if (common >= 0 && space != common)
                return -1;
            common = space;
        }
    }
    return common;
}

MGenerator* MDocument::setOfQuestion(const MQuestion* question) const
{
    for (const auto& set : m_sets) {
        if (set->containsQuestion(question))
            return set.get();
    }
    return nullptr;
}

MExpQuestion* MDocument::findQuestionByNumber(int n) const
{
    for (const auto& set : m_sets) {
        // Sets are asked in document order, so if two hold the same number the earlier set's
        // question is returned.
        if (MExpQuestion* question = set->findQuestionByNumber(n))
            return question;
    }
    return nullptr;
}

std::vector<MExpQuestion*> MDocument::questionsOnPage(int page) const
{
    std::vector<MExpQuestion*> questions;
    for (const auto& set : m_sets) {
        for (int i = 0; i < set->questionCount(); ++i) {
            MExpQuestion* question = set->questionAt(i);
            // This reads placements left by an earlier layout and lays nothing out, so the answer
            // is only as current as that layout.
            if (question->placement().page == page)
                questions.push_back(question);
        }
    }
    return questions;
}

// --- Numbering and notification ---------------------------------------------------------

void MDocument::renumber()
{
    int n = m_startNumber;
    for (const auto& set : m_sets) {
        set->setStartNumber(n);
        // Advances by the numbered questions, which need not be all of a set's questions. Starting
        // at 5 with numbered counts 3 and 2, the sets start at 5 and 8.
        n += set->numberedCount();
    }
}

void MDocument::markChanged(bool modified)
{
    // Set before any callback, so that listeners asking isModified() see the new state.
    m_modified = modified;
    // The comparison is with the previous call, not with each setter: going from Letter to A4 and
    // back between two calls triggers no page-format callback.
    if (m_pageSizeCode != m_lastNotifiedPageSizeCode || m_orientation != m_lastNotifiedOrientation)
        m_pageFormatCallbacks.notifyAll();
    m_lastNotifiedPageSizeCode = m_pageSizeCode;
    m_lastNotifiedOrientation = m_orientation;
    // The page numbers drawn for this change need the page count after it;
    // measuring sets it, and listeners that draw pages may come first.
    measureLength(false, false);
    m_changeCallbacks.notifyAll();
}

void MDocument::takeContentFrom(MDocument& other)
{
    deleteAllSets();
    takeSetsFrom(other);
    m_pageSizeCode = other.m_pageSizeCode;
    m_orientation = other.m_orientation;
    // The size is copied with its code, so applyPageSizeCode() need not run. The last notified
    // size and orientation stay this document's own, which lets the next markChanged() detect that
    // the page differs.
    m_physicalPageSize = other.m_physicalPageSize;
    m_margins = other.m_margins;
    m_tightLayout = other.m_tightLayout;
    m_answersRevealed = other.m_answersRevealed;
    m_startNumber = other.m_startNumber;
    m_heading = other.m_heading;
    m_numColumns = other.m_numColumns;
    m_modified = other.m_modified;
    m_pageCount = other.m_pageCount;
    m_loadError = other.m_loadError;
    // Published last, once every field has been taken over, so that no mixture of the two
    // documents goes out.
    publishPageFormat();
}
