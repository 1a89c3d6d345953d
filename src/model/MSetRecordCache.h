#pragma once

#include "model/MExpQuestion.h"
#include "model/MWrittenRun.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>

#include <memory>
#include <vector>

class MGenerator;
class MLentSetForms;

// What a document last wrote as the stored form of each of its sets, so that
// the next write (an undo snapshot, a save) writes again only the sets that
// changed and copies the bytes of the others.
//
// A set's form is taken again only when everything it is made of is as it
// was: the set's record without its questions (its class, options, texts and
// spacing, compared byte for byte), and for each question in order its base
// record (number, spacing, format, flags; compared byte for byte) and the
// mark of its content, which every change of the content replaces. Whatever
// is not known to be the same is written afresh.
class MSetRecordCache
{
public:
    using SetList = std::vector<std::unique_ptr<MGenerator>>;

    MSetRecordCache() = default;
    MSetRecordCache(const MSetRecordCache&) = delete;
    MSetRecordCache& operator=(const MSetRecordCache&) = delete;

    // Adds the stored form of every set to `forms`, in order, and keeps
    // what it wrote; forgets sets that are not among them. A form whose
    // record would refer to the archive's map is written in place (lent)
    // and not kept. Writing a set can fail as writing the document can.
    void addStoredForms(const SetList& sets, MLentSetForms& forms);
    // Writes and keeps the form of one set as addStoredForms would, unless
    // the one kept is still its own, so that the next write copies it; a
    // form whose bytes are those of one of `runs` (marked runs of `body`,
    // such as the snapshot the set was just read from) keeps that run's
    // mark. False for a form that must be written in place (not kept).
    bool keepStoredForm(MGenerator& set, QByteArrayView body = {}, const std::vector<MWrittenRun>& runs = {});
    // Forgets every kept form: the next write writes every set.
    void clear() { m_entries.clear(); }

    // Of the last addStoredForms: forms copied from before, written
    // afresh, and written in place.
    int reusedCount() const { return m_reused; }
    int writtenCount() const { return m_written; }
    int lentCount() const { return m_lent; }
    // Bytes of the forms kept.
    qsizetype keptBytes() const;

private:
    struct Entry
    {
        QByteArray settings;
        QByteArray questionFields;
        std::vector<MExpQuestion::ContentMark> marks;
        QByteArray form;
        // Made when the form is written, kept while it is copied.
        MWrittenRun::Mark formMark;
    };
    // Everything of `set` but the form itself.
    static Entry keyOf(MGenerator& set);
    static bool sameKey(const Entry& a, const Entry& b);
    // The set's form into `entry`; false when it refers to the archive's map.
    static bool writeForm(MGenerator& set, Entry& entry);

    QHash<const MGenerator*, Entry> m_entries;
    int m_reused = 0;
    int m_written = 0;
    int m_lent = 0;
};
