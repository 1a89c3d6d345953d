#include "model/MSetRecordCache.h"

#include "core/CArchive.h"
#include "model/MGenerator.h"
#include "model/MLentSetForms.h"

#include <algorithm>

MSetRecordCache::Entry MSetRecordCache::keyOf(MGenerator& set)
{
    Entry key;
    key.settings = set.recordWithoutQuestions();
    CArchive ar(&key.questionFields, CArchive::Store);
    key.marks.reserve(size_t(set.questionCount()));
    for (int i = 0; i < set.questionCount(); ++i) {
        MExpQuestion* question = set.questionAt(i);
        question->MQuestion::serialize(ar);
        key.marks.push_back(question->contentMark());
    }
    ar.close();
    return key;
}

bool MSetRecordCache::sameKey(const Entry& a, const Entry& b)
{
    return a.marks == b.marks && a.questionFields == b.questionFields && a.settings == b.settings;
}

bool MSetRecordCache::writeForm(MGenerator& set, Entry& entry)
{
    MLentSetForms alone;
    alone.add(set);
    CArchive ar(&entry.form, CArchive::Store);
    CObList& list = alone.list();
    static_cast<CObject*>(list.getAtValue(list.getHeadPosition()))->serialize(ar);
    ar.close();
    // A record that names objects or classes reads differently after the
    // forms written before it: it is written where it stands instead.
    return !ar.usedObjectMap();
}

void MSetRecordCache::addStoredForms(const SetList& sets, MLentSetForms& forms)
{
    m_reused = m_written = m_lent = 0;
    QHash<const MGenerator*, Entry> kept;
    kept.reserve(qsizetype(sets.size()));
    for (const auto& owned : sets) {
        MGenerator& set = *owned;
        // Taken before the form is written, so that a change the writing
        // itself made could only make the kept form look stale, never fresh.
        Entry entry = keyOf(set);
        const auto before = m_entries.constFind(&set);
        if (before != m_entries.constEnd() && sameKey(*before, entry)) {
            entry.form = before->form;
            entry.formMark = before->formMark;
            ++m_reused;
        } else {
            if (!writeForm(set, entry)) {
                forms.add(set);
                ++m_lent;
                continue;
            }
            entry.formMark = std::make_shared<const char>('\0');
            ++m_written;
        }
        forms.addWritten(entry.form, entry.formMark);
        kept.insert(&set, std::move(entry));
    }
    m_entries = std::move(kept);
}

bool MSetRecordCache::keepStoredForm(MGenerator& set, QByteArrayView body, const std::vector<MWrittenRun>& runs)
{
    Entry entry = keyOf(set);
    const auto before = m_entries.constFind(&set);
    if (before != m_entries.constEnd() && sameKey(*before, entry))
        return true;
    if (!writeForm(set, entry))
        return false;
    // Only bytes equal to the fresh form's may keep the mark they were
    // written under: whatever the set was read from, its form is this.
    const QByteArrayView form(entry.form);
    const auto same = std::find_if(runs.begin(), runs.end(), [&](const MWrittenRun& run) {
        return run.mark && run.length == form.size() && run.offset >= 0 && run.offset + run.length <= body.size()
               && body.sliced(run.offset, run.length) == form;
    });
    entry.formMark = same != runs.end() ? same->mark : std::make_shared<const char>('\0');
    m_entries.insert(&set, std::move(entry));
    return true;
}

qsizetype MSetRecordCache::keptBytes() const
{
    qsizetype total = 0;
    for (const Entry& entry : m_entries)
        total += entry.form.size();
    return total;
}
