/*
 * Holds the state of a question that does not depend on its content, guards changes to it, and
 * stores and reloads it as a versioned record. Several setters clear the layout flag, which marks
 * the cached placement size as stale until a layout sets the flag again. Subclasses supply the
 * choices and the drawing: lacksChoices() decides which formats the checked setter accepts, and
 * drawQuestion() gives draw() its size. Copying and assignment share one field-by-field routine,
 * so a new field has to be added there, in resetToDefaults() and, if it is to be saved, on both
 * sides of serialize().
 */
#include "model/MQuestion.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/MSerializeHelper.h"
#include "core/RandomHelpers.h"
#include "core/ScopedKeyedList.h"
#include "model/MPreferences.h"
#include "online/MVeyraQuestionExport.h"

namespace {

// These names are part of the stored format and shared by the writer and the loader. After a
// rename, the value in an existing record would be taken for a missing one.
constexpr const char* kKeyNoneOfThese = "choiceIsNoneOfThese";
constexpr const char* kKeyLastModified = "lastModifiedDateTime";
constexpr const char* kKeyAllowNoneOfThese = "allowChoiceIsNoneOfThese";
constexpr const char* kKeyModificationStatus = "modificationStatus";
constexpr const char* kKeyPreferenceUnits = "preferenceUnits";
constexpr const char* kKeyPreferenceVariable = "preferenceVariablePreference";

// A record may lack any of them (its field keeps its default then, as
// records of older versions do); one of them damaged is refused.
constexpr MSerializeHelper::RecordKey kKeyedFields[] = {
    {kKeyNoneOfThese, MSerializableData::TypeInt, false},
    {kKeyLastModified, MSerializableData::TypeDateTime, false},
    {kKeyAllowNoneOfThese, MSerializableData::TypeInt, false},
    {kKeyModificationStatus, MSerializableData::TypeInt, false},
    {kKeyPreferenceUnits, MSerializableData::TypeInt, false},
    {kKeyPreferenceVariable, MSerializableData::TypeInt, false},
};

// The setters and the loader share this test, so a record cannot bring in a count that the setters
// refuse: 2 and 5 pass, 1 and 6 do not.
bool isChoiceCount(int n)
{
    return n >= MQuestion::kMinChoices && n <= MQuestion::kMaxChoices;
}

} // namespace

MQuestion::MQuestion() = default;

// The bases are named because a hand-written copy constructor would otherwise default-construct
// them.
MQuestion::MQuestion(const MQuestion& other) : CObject(other), MPrintable(other)
{
    copyFieldsFrom(other);
}

MQuestion& MQuestion::operator=(const MQuestion& other)
{
    // Copying a question onto itself would not be harmless: copyFieldsFrom() sets the page to 0
    // and, when the layout is stale, the size as well.
    if (this != &other)
        copyFieldsFrom(other);
    return *this;
}

MQuestion::~MQuestion() = default;

void MQuestion::copyFieldsFrom(const MQuestion& other)
{
    m_spaceAfter = other.m_spaceAfter;
    m_number = other.m_number;
    m_numbered = other.m_numbered;
    m_answerFormat = other.m_answerFormat;
    m_numChoicesShown = other.m_numChoicesShown;
    m_numChoicesAvailable = other.m_numChoicesAvailable;
    m_choiceIsNoneOfThese = other.m_choiceIsNoneOfThese;
    m_allowChoiceIsNoneOfThese = other.m_allowChoiceIsNoneOfThese;
    m_letters = other.m_letters;
    m_numberSuffix = other.m_numberSuffix;
    m_answersRevealed = other.m_answersRevealed;
    m_appendNumberSuffix = other.m_appendNumberSuffix;
    // The flag travels with the size: a valid source hands over a size that can be used at once, a
    // stale one hands over 0 by 0 with the flag still clear.
    m_layoutValid = other.m_layoutValid;
    // The copy is not on a page until it is laid out; a size cached while
    // the layout was stale would be taken for a valid one.
    m_placement.x = other.m_placement.x;
    m_placement.y = other.m_placement.y;
    m_placement.width = other.m_layoutValid ? other.m_placement.width : 0;
    m_placement.height = other.m_layoutValid ? other.m_placement.height : 0;
    m_placement.page = 0;
    m_modificationStatus = other.m_modificationStatus;
    m_lastModifiedDateTime = other.m_lastModifiedDateTime;
    m_preferenceUnits = other.m_preferenceUnits;
    m_preferenceVariablePreference = other.m_preferenceVariablePreference;
    m_signature = other.m_signature;
}

void MQuestion::resetToDefaults()
{
    // These values repeat the member initializers in the class, so a default has to be changed in
    // both places.
    m_spaceAfter = 480;
    m_number = 0;
    m_numbered = 1;
    m_answerFormat = kFormatUnset;
    m_numChoicesShown = 4;
    m_numChoicesAvailable = 5;
    m_choiceIsNoneOfThese = kNoNoneOfThese;
    m_allowChoiceIsNoneOfThese = 1;
    m_letters = {'A', 'B', 'C', 'D', 'E'};
    m_numberSuffix = CString();
    m_answersRevealed = 0;
    m_appendNumberSuffix = 0;
    m_layoutValid = 0;
    // The page is saved before the reset and put back after it, so that the question stays on its
    // page while the rest of the placement starts afresh.
    const int32_t page = m_placement.page;
    m_placement.reset();
    m_placement.page = page;
    m_modificationStatus = kAsGenerated;
    m_lastModifiedDateTime = QDateTime();
    m_preferenceUnits = 0;
    m_preferenceVariablePreference = 0;
    m_signature = {};
}

// --- Fields ------------------------------------------------------------------------------

bool MQuestion::setSpaceAfter(int twips)
{
    m_spaceAfter = twips;
    invalidateLayout();
    return true;
}

void MQuestion::adjustSpaceAfter(int delta)
{
    // The sum is formed in 64 bits because two int values could overflow 32. A space of 100 with a
    // delta of -144 gives -44 and is stored as 0; a sum above INT32_MAX stays at that limit.
    const int64_t sum = int64_t(m_spaceAfter) + delta;
    m_spaceAfter = int32_t(std::clamp<int64_t>(sum, 0, INT32_MAX));
    invalidateLayout();
}

bool MQuestion::setNumber(int n)
{
    // Zero is the default of a question without a number and cannot be set here. Setting the
    // current number again succeeds and keeps the layout.
    if (n <= 0)
        return false;
    if (n != m_number) {
        m_number = n;
        invalidateLayout();
    }
    return true;
}

bool MQuestion::setAnswerFormat(int format)
{
    // kFormatMixed (11) is refused: it describes a set whose questions differ, not a single
    // question.
    if (format != kMultipleChoice && format != kFreeResponse && format != kFormatUnset)
        return false;
    if (format != m_answerFormat) {
        m_answerFormat = format;
        invalidateLayout();
    }
    return true;
}

bool MQuestion::setAnswerFormatChecked(int format)
{
    // Free response needs no choices, so it is accepted before lacksChoices() is asked.
    if (format == kFreeResponse)
        return setAnswerFormat(format);
    if ((format == kMultipleChoice || format == kFormatUnset) && !lacksChoices())
        return setAnswerFormat(format);
    return false;
}

bool MQuestion::canBeMultipleChoice() const
{
    // Tells whether a switch to multiple choice is open, so a question that is already multiple
    // choice, or unset, answers false.
    return m_answerFormat == kFreeResponse && !lacksChoices();
}

int MQuestion::setNumChoicesShown(int n)
{
    if (!isChoiceCount(n))
        return 0;
    // The limit is the available count at the time of the call: asking for 5 with 3 available
    // stores 3, and raising the available count later does not bring the 5 back.
    m_numChoicesShown = std::min(n, int(m_numChoicesAvailable));
    invalidateLayout();
    return m_numChoicesShown;
}

bool MQuestion::setNumChoicesAvailable(int n)
{
    if (!isChoiceCount(n))
        return false;
    m_numChoicesAvailable = n;
    return true;
}

void MQuestion::placeNoneOfThese()
{
    // The position is drawn from the shown choices, so 4 shown gives the bounds 0 and 3, while the
    // test looks at the available ones. When the test fails, the earlier position stays; it is not
    // cleared.
    if (m_allowChoiceIsNoneOfThese != 0 && m_numChoicesAvailable > 2)
        m_choiceIsNoneOfThese = randomIntInRange(0, m_numChoicesShown - 1, false);
}

// The second test must be an else: with the marker at 1, a swap of 1 and 3 moves it to 3, and a
// separate test would move it straight back. A marker at neither position stays where it is.
void MQuestion::swapNoneOfThese(int a, int b)
{
    if (m_choiceIsNoneOfThese == a)
        m_choiceIsNoneOfThese = b;
    else if (m_choiceIsNoneOfThese == b)
        m_choiceIsNoneOfThese = a;
}

void MQuestion::setChoiceLetters(const Letters& letters)
{
    if (letters != m_letters) {
        m_letters = letters;
        invalidateLayout();
    }
}

char MQuestion::letterAt(int position) const
{
    // A position outside 0..4, such as kNoNoneOfThese (-1), yields '?' instead of reading past the
    // array.
    return position >= 0 && position < kLetterCount ? m_letters[size_t(position)] : '?';
}

void MQuestion::setLastModified(const QDateTime& when)
{
    // Date and status change together; loadKeyedFields() counts on this when it takes a stored
    // date as proof of a manual edit.
    m_lastModifiedDateTime = when;
    m_modificationStatus = kChangedByUser;
}

void MQuestion::copyPreferences()
{
    // Both values are a snapshot: a later change of the preferences does not reach the question
    // until this is called again.
    m_preferenceUnits = currentPreferences().units;
    m_preferenceVariablePreference = currentPreferences().variablePreference;
}

void MQuestion::setSignature(int code, int p1, int p2, int p3, int p4, int p5, int p6)
{
    // sameSignature() compares all seven values, so a caller must fill the parameters it does not
    // need with the same value each time, or equal problems would pass as different.
    m_signature = {code, p1, p2, p3, p4, p5, p6};
}

bool MQuestion::hitTest(int page, const IntPoint& point, IntRect& rect) const
{
    // On another page `rect` is left untouched; on the right page it is filled even when the point
    // misses.
    if (page != m_placement.page)
        return false;
    rect = m_placement.rect();
    return m_placement.contains(page, point);
}

// --- Virtual operations -----------------------------------------------------------------

CString MQuestion::toText() const
{
    // This and the defaults below for node kinds, graphics and export describe a question without
    // content.
    return CString();
}

void MQuestion::resetLayout()
{
    invalidateLayout();
}

bool MQuestion::containsNodeKind(int) const
{
    return false;
}

bool MQuestion::hasGraphicElements() const
{
    return false;
}

std::unique_ptr<MVeyraQuestionExport> MQuestion::toVeyraQuestion() const
{
    return nullptr;
}

MExtent& MQuestion::draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly)
{
    const IntPoint size = drawQuestion(context, position, measureOnly != 0, false, false);
    // The height fills both vertical arguments because drawQuestion() takes the position as the
    // top-left corner, so nothing lies above it.
    extent = MExtent(size.x, size.y, size.y);
    return extent;
}

// --- Record ------------------------------------------------------------------------------

// Layout: int32 schema (4); spaceAfter, number, answerFormat,
// numChoicesShown (int32 each); five letter bytes; the number suffix
// (archive string); answersRevealed, appendNumberSuffix (int32); seven
// signature int32s; numChoicesAvailable (schema >= 2); numbered (schema >=
// 3); a keyed list (schema 4): "choiceIsNoneOfThese", "lastModifiedDateTime",
// "allowChoiceIsNoneOfThese", "modificationStatus", "preferenceUnits",
// "preferenceVariablePreference".
void MQuestion::serialize(CArchive& ar)
{
    // The order of these calls is the format, and the reading half must mirror it. The letters and
    // the signature are written without a count, so changing either array's size changes the
    // record.
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        ar.writeInt(m_spaceAfter);
        ar.writeInt(m_number);
        ar.writeInt(m_answerFormat);
        ar.writeInt(m_numChoicesShown);
        for (char letter : m_letters)
            ar.writeByte(uint8_t(letter));
        ar.writeString(m_numberSuffix);
        ar.writeInt(m_answersRevealed);
        ar.writeInt(m_appendNumberSuffix);
        for (int32_t value : m_signature)
            ar.writeInt(value);
        ar.writeInt(m_numChoicesAvailable);
        ar.writeInt(m_numbered);
        ScopedKeyedList keyed;
        MSerializeHelper::addInt(keyed.list, kKeyNoneOfThese, m_choiceIsNoneOfThese);
        MSerializeHelper::addDateTime(keyed.list, kKeyLastModified, m_lastModifiedDateTime);
        MSerializeHelper::addInt(keyed.list, kKeyAllowNoneOfThese, m_allowChoiceIsNoneOfThese);
        MSerializeHelper::addInt(keyed.list, kKeyModificationStatus, m_modificationStatus);
        MSerializeHelper::addInt(keyed.list, kKeyPreferenceUnits, m_preferenceUnits);
        MSerializeHelper::addInt(keyed.list, kKeyPreferenceVariable, m_preferenceVariablePreference);
        MSerializeHelper::store(keyed.list, ar);
        return;
    }

    const int32_t schema = ar.readInt();
    // The schema is tested before a field is overwritten.
    if (schema > kSchema)
        throwFutureVersion();
    m_spaceAfter = ar.readInt();
    m_number = ar.readInt();
    m_answerFormat = ar.readInt();
    m_numChoicesShown = ar.readInt();
    for (char& letter : m_letters)
        letter = char(ar.readByte());
    ar.readString(m_numberSuffix);
    m_answersRevealed = ar.readInt();
    m_appendNumberSuffix = ar.readInt();
    for (int32_t& value : m_signature)
        value = ar.readInt();
    // Older records end before these fields, so reading them regardless would consume bytes that
    // belong to whatever follows.
    m_numChoicesAvailable = schema >= 2 ? ar.readInt() : kMaxChoices;
    m_numbered = schema >= 3 ? ar.readInt() : 1;
    if (schema < 4) {
        m_choiceIsNoneOfThese = kNoNoneOfThese;
        m_lastModifiedDateTime = QDateTime();
        m_allowChoiceIsNoneOfThese = 1;
        m_modificationStatus = kOriginUnknown;
    } else {
        loadKeyedFields(ar);
    }
    // The placement is not in the record, so a size cached before loading cannot be relied on for
    // the loaded content.
    m_layoutValid = 0;

    // Drawing, text and export index the five choice slots and letters with
    // these: a damaged record must not reach them.
    if (!isChoiceCount(m_numChoicesShown) || !isChoiceCount(m_numChoicesAvailable)
        || m_choiceIsNoneOfThese < kNoNoneOfThese || m_choiceIsNoneOfThese >= kMaxChoices)
        MArchiveValueOutOfRange().raise();
}

void MQuestion::loadKeyedFields(CArchive& ar)
{
    ScopedKeyedList keyed;
    MSerializeHelper::loadRecord(keyed.list, kKeyedFields, ar);
    int value = 0;
    if (MSerializeHelper::getInt(keyed.list, kKeyNoneOfThese, value))
        m_choiceIsNoneOfThese = value;
    MSerializeHelper::getDateTime(keyed.list, kKeyLastModified, m_lastModifiedDateTime);
    if (MSerializeHelper::getInt(keyed.list, kKeyAllowNoneOfThese, value))
        m_allowChoiceIsNoneOfThese = value;
    // A missing status thus counts as unknown origin.
    int status = kOriginUnknown;
    MSerializeHelper::getInt(keyed.list, kKeyModificationStatus, status);
    // A date outweighs the stored status: status 1 with a date loads as changed by the user.
    // Without a date, a code outside the three known ones, such as 7, becomes kOriginUnknown.
    if (status == kChangedByUser || !m_lastModifiedDateTime.isNull())
        m_modificationStatus = kChangedByUser;
    else
        m_modificationStatus = status == kAsGenerated ? kAsGenerated : kOriginUnknown;
    // Cleared first, so that a record without the key gives 0 and not what the object held before.
    m_preferenceUnits = 0;
    MSerializeHelper::getInt(keyed.list, kKeyPreferenceUnits, m_preferenceUnits);
    m_preferenceVariablePreference = 0;
    MSerializeHelper::getInt(keyed.list, kKeyPreferenceVariable, m_preferenceVariablePreference);
}
