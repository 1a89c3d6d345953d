#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "core/IntGeometry.h"
#include "model/MGenerator.h"

#include <memory>
#include <vector>

// A document file of one of the two older layouts while it is read: a keyed
// list without compression and checksum, or a plain field sequence. Only
// read, never written; the document copies what it holds.
class MMFCDocument : public CObject
{
    DECLARE_RUNTIME_CLASS(MMFCDocument)

public:
    static constexpr int32_t kSchema = 1;
    // Landscape in the older layouts.
    static constexpr int kLegacyLandscape = 2;

    MMFCDocument();
    ~MMFCDocument() override;

    // Nothing: the older layouts are read by load.
    void serialize(CArchive& ar) override;
    void setDefaults();
    // Reads either older layout (the keyed one when the four magic numbers
    // are followed by serial version 1 and a keyed list). False when the
    // archive holds neither or cannot be read. A record lost on the way
    // without an exception is noted on the archive
    // (CArchive::unreadableRecords): the caller refuses the file for it.
    bool load(CArchive& ar, bool quiet, int noNotice);
    // The plain layout, from the set list to the minimum margins.
    void serializeFields(CArchive& ar);

    std::vector<std::unique_ptr<MGenerator>> sets;
    int answersRevealed = 0;
    int startNumber = 1;
    IntPoint physicalPageSize;
    IntPoint printableSize;
    uint16_t paperSizeCode = 1;
    uint16_t orientation = 1;
    IntRect desiredMargins;
    IntRect minimumMargins;
    CString subtitle;
    CString title;
    CString nameLabel;
    CString dateLabel;
    CString periodLabel;
    CString additionalLabel;
    int documentVersion = 1;
    int includeNameLine = 0;
    int includeDateLine = 0;
    int includePeriodLine = 0;
    int includeAdditionalField = 0;
    int includeVersion = 0;

private:
    bool loadKeyed(CArchive& ar, const char* source);
    void takeAnswersFlagFromFirstSet();
};
