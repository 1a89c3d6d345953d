#pragma once

#include "core/CArchive.h"
#include "core/MException.h"
#include "model/MDataExchange.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

// The one declaration of a question type's saved options: one row a field,
// in saved order, naming the member, how it is saved, the range a loaded
// value must lie in and the control that shows it. The member's own
// initializer is its default. Saving, loading, the range check, pushing and
// pulling (MDeclaredOptionsGenerator) and the panel's exchange all walk the
// same rows, so a field is added or changed in one place.
namespace optionfields {

// How a field goes into the record.
enum class Stored : uint8_t
{
    Int32, // four bytes
    Byte, // one byte
    // A flag whose record holds exactly 0 or 1: any other value is damage,
    // refused as a value out of range is.
    ExactInt32, // four bytes
    ExactByte, // one byte
};

constexpr bool isOneByte(Stored stored)
{
    return stored == Stored::Byte || stored == Stored::ExactByte;
}

constexpr bool isExact(Stored stored)
{
    return stored == Stored::ExactInt32 || stored == Stored::ExactByte;
}

// How the panel's control moves the field (MDataExchange.h).
enum class Shown : uint8_t
{
    Hidden, // no control: kept through edits
    RadioIndex, // the index of the checked button of a group, named by its first button
    CheckInt, // a check box as 0 or 1
    Slider, // a slider's position
    TextInt, // a line edit holding a whole number
    CheckBool, // a check box on a bool member
    ComboIndex, // the current item of a combo box
};

// A field that every record holds, whatever its schema.
inline constexpr int32_t kEveryRecord = std::numeric_limits<int32_t>::min();

// A row is a whole number in a range, or a flag (a bool member or an int
// element of an array, 0 or 1; a loaded flag is set by any non-zero value).
template <class Values>
struct Field
{
    constexpr Field(int Values::*number, int low, int high, const char* name, Shown how,
                    Stored width = Stored::Int32, int32_t since = kEveryRecord)
        : member(number), minimum(low), maximum(high), control(name), shown(how), stored(width), sinceSchema(since)
    {
    }
    constexpr Field(bool Values::*set, const char* name, Shown how = Shown::CheckBool, Stored width = Stored::Byte,
                    int32_t since = kEveryRecord)
        : flag(set), minimum(0), maximum(1), control(name), shown(how), stored(width), sinceSchema(since)
    {
    }
    // A flag kept as an int element of an array member (elementOf).
    constexpr Field(int* (*element)(Values&), const char* name, Shown how = Shown::CheckInt,
                    Stored width = Stored::Byte, int32_t since = kEveryRecord)
        : slot(element), minimum(0), maximum(1), control(name), shown(how), stored(width), sinceSchema(since)
    {
    }

    constexpr bool isFlag() const { return flag != nullptr || slot != nullptr; }
    // The int the field is kept in; null for a bool member.
    constexpr int* intIn(Values& values) const
    {
        if (slot != nullptr)
            return slot(values);
        return member != nullptr ? &(values.*member) : nullptr;
    }

    constexpr int get(const Values& values) const
    {
        return flag != nullptr ? int(values.*flag) : *intIn(const_cast<Values&>(values));
    }
    constexpr void set(Values& values, int value) const
    {
        if (flag != nullptr)
            values.*flag = value != 0;
        else
            *intIn(values) = value;
    }

    int Values::*member = nullptr;
    bool Values::*flag = nullptr;
    int* (*slot)(Values&) = nullptr;
    int minimum;
    int maximum;
    const char* control;
    Shown shown;
    Stored stored;
    // The first schema whose records hold the field (a field added later);
    // an older record leaves it at its default.
    int32_t sinceSchema;
};

template <class Values, std::size_t N>
using Table = std::array<Field<Values>, N>;

// The record a table's rows belong to.
template <class TableType>
struct TableValuesOf;
template <class Values, std::size_t N>
struct TableValuesOf<Table<Values, N>>
{
    using type = Values;
};
template <class TableType>
using TableValues = typename TableValuesOf<std::remove_cvref_t<TableType>>::type;

// A check-box flag whose byte every record holds as 0 or 1, so that a loaded
// record with any other byte is damaged.
template <class Values>
constexpr Field<Values> exactFlag(bool Values::*set, const char* name)
{
    return Field<Values>(set, name, Shown::CheckBool, Stored::ExactByte);
}

// Element Index of the array member Array, for a flag row.
template <class Values, auto Array, std::size_t Index>
constexpr int* elementOf(Values& values)
{
    return &(values.*Array)[Index];
}

// Every row names a member, a range that holds its default and, when shown,
// its control: checked at compile time where a type defines its table.
template <class Values, std::size_t N>
constexpr bool wellFormed(const Table<Values, N>& fields)
{
    const Values defaults{};
    for (const Field<Values>& field : fields) {
        const int kinds = (field.member != nullptr) + (field.flag != nullptr) + (field.slot != nullptr);
        if (kinds != 1 || field.minimum > field.maximum)
            return false;
        const int value = field.get(defaults);
        if (value < field.minimum || value > field.maximum)
            return false;
        if (field.shown != Shown::Hidden && field.control == nullptr)
            return false;
    }
    return true;
}

// The members of a table of whole numbers.
template <class Values, std::size_t N>
std::array<int*, N> members(Values& values, const Table<Values, N>& fields)
{
    std::array<int*, N> pointers{};
    for (std::size_t i = 0; i < N; ++i)
        pointers[i] = fields[i].intIn(values);
    return pointers;
}

template <class Values, std::size_t N>
std::array<int, N> read(const Values& values, const Table<Values, N>& fields)
{
    std::array<int, N> ints{};
    for (std::size_t i = 0; i < N; ++i)
        ints[i] = fields[i].get(values);
    return ints;
}

template <class Values, std::size_t N>
void assign(Values& values, const Table<Values, N>& fields, const std::array<int, N>& ints)
{
    for (std::size_t i = 0; i < N; ++i)
        fields[i].set(values, ints[i]);
}

template <class Values, std::size_t N>
void copy(Values& to, const Values& from, const Table<Values, N>& fields)
{
    for (const Field<Values>& field : fields)
        field.set(to, field.get(from));
}

// A preset's fields, all but the answer format (the choice shown by the
// "freeResponse" buttons), which a preset leaves as the teacher set it.
template <class Values>
void copyPreset(Values& to, const Values& preset)
{
    for (const Field<Values>& field : Values::kFields) {
        if (field.control == nullptr || std::string_view(field.control) != "freeResponse")
            field.set(to, field.get(preset));
    }
}

template <class Values, std::size_t N>
bool inRange(const Table<Values, N>& fields, const std::array<int, N>& ints)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (ints[i] < fields[i].minimum || ints[i] > fields[i].maximum)
            return false;
    }
    return true;
}

// One field's value in its width.
template <class Values>
void saveField(CArchive& ar, const Field<Values>& field, int value)
{
    if (isOneByte(field.stored))
        ar.writeByte(uint8_t(value));
    else
        ar.writeInt(value);
}

// One field as a record of `schema` holds it: its default where the record
// is older than the field, and a loose flag as 0 or 1.
template <class Values>
int loadField(CArchive& ar, const Field<Values>& field, int32_t schema)
{
    static const Values defaults{};
    int value = 0;
    if (field.sinceSchema > schema)
        value = field.get(defaults);
    else if (isOneByte(field.stored))
        value = ar.readByte();
    else
        value = ar.readInt();
    if (field.isFlag() && !isExact(field.stored))
        value = value != 0 ? 1 : 0;
    return value;
}

// The fields after the schema, each in its width.
template <class Values, std::size_t N>
void save(CArchive& ar, const Table<Values, N>& fields, const std::array<int, N>& ints)
{
    for (std::size_t i = 0; i < N; ++i)
        saveField(ar, fields[i], ints[i]);
}

// The fields a record of `schema` holds; the others keep their defaults.
template <class Values, std::size_t N>
std::array<int, N> load(CArchive& ar, const Table<Values, N>& fields, int32_t schema)
{
    std::array<int, N> ints{};
    for (std::size_t i = 0; i < N; ++i)
        ints[i] = loadField(ar, fields[i], schema);
    return ints;
}

// The member of the field the control `control` shows, or null.
template <class Values, std::size_t N>
constexpr int Values::*memberShownBy(const Table<Values, N>& fields, std::string_view control)
{
    for (const Field<Values>& field : fields) {
        if (field.control != nullptr && std::string_view(field.control) == control)
            return field.member;
    }
    return nullptr;
}

// The control that shows the flag `flag`, or null.
template <class Values, std::size_t N>
constexpr const char* controlOfFlag(const Table<Values, N>& fields, bool Values::*flag)
{
    for (const Field<Values>& field : fields) {
        if (field.flag != nullptr && field.flag == flag)
            return field.control;
    }
    return nullptr;
}

// The bool members of a table whose rows are all bool flags, in saved order.
template <class Values, std::size_t N>
constexpr std::array<bool Values::*, N> flagMembers(const Table<Values, N>& fields)
{
    std::array<bool Values::*, N> flags{};
    for (std::size_t i = 0; i < N; ++i)
        flags[i] = fields[i].flag;
    return flags;
}

// Each row's bool member and control as a type's own record of the two
// (Row{flag, control}), for a table whose rows are all bool flags.
template <class Row, class Values, std::size_t N>
constexpr std::array<Row, N> flagRows(const Table<Values, N>& fields)
{
    std::array<Row, N> rows{};
    for (std::size_t i = 0; i < N; ++i)
        rows[i] = Row{fields[i].flag, fields[i].control};
    return rows;
}

inline void exchangeField(MDataExchange& dx, OvWidget* record, Shown shown, int& member)
{
    switch (shown) {
    case Shown::Hidden:
        return;
    case Shown::RadioIndex:
        exchangeRadioIndex(dx, record, member);
        return;
    case Shown::CheckInt:
    case Shown::CheckBool:
        exchangeCheckInt(dx, record, member);
        return;
    case Shown::Slider:
        exchangeSliderValue(dx, record, member);
        return;
    case Shown::TextInt:
        exchangeTextInt(dx, record, member);
        return;
    case Shown::ComboIndex:
        exchangeComboIndex(dx, record, member);
        return;
    }
}

// Every shown field with its control, in saved order. Panel is the panel
// class: its fields and its records by object name; Values the record that
// holds the table (the panel's Values, or the fields it derives from).
template <class Panel, class Values = typename Panel::Values>
void exchange(MDataExchange& dx, Panel& panel)
{
    for (const Field<Values>& field : Values::kFields) {
        if (field.shown == Shown::Hidden)
            continue;
        Values& values = panel;
        if (field.flag != nullptr && field.shown == Shown::RadioIndex) {
            // A choice of two buttons kept as a bool: the second one is true.
            int index = values.*field.flag ? 1 : 0;
            exchangeRadioIndex(dx, panel.record(field.control), index);
            values.*field.flag = index != 0;
        } else if (field.flag != nullptr)
            exchangeCheckBool(dx, panel.record(field.control), values.*field.flag);
        else
            exchangeField(dx, panel.record(field.control), field.shown, *field.intIn(values));
    }
}

// --- Texts among the rows ---------------------------------------------------------------------
// A record may hold a text (CString) among its whole-number fields. The
// texts stay out of the table, so that every row remains a whole number
// for ranges, pushing and pulling; a type lists them beside it, each with
// its place in the record: just before row beforeRow (the table's size for
// after the last row). The record-writing overloads below walk rows and
// texts together in saved order; a loaded text is taken as written (a rule
// on it is the type's own).
enum class ShownText : uint8_t
{
    Hidden, // no control: kept through edits
    LineEdit, // a line edit's text (exchangeTextString)
    ComboText, // the text of a combo box's current item (exchangeComboText)
};

template <class Values>
struct TextField
{
    CString Values::*text;
    std::size_t beforeRow;
    const char* control = nullptr;
    ShownText shown = ShownText::Hidden;
};

template <class Values, std::size_t M>
using TextTable = std::array<TextField<Values>, M>;

// The texts a record lists beside its table (a static Values::texts()), or
// none.
template <class Values>
constexpr auto textsOf()
{
    if constexpr (requires { Values::texts(); })
        return Values::texts();
    else
        return TextTable<Values, 0>{};
}

// The rows' fields and the texts, in saved order.
template <class Values, std::size_t N, std::size_t M>
void save(CArchive& ar, const Table<Values, N>& fields, const TextTable<Values, M>& texts, const Values& values)
{
    const std::array<int, N> ints = read(values, fields);
    for (std::size_t row = 0; row <= N; ++row) {
        for (const TextField<Values>& text : texts) {
            if (text.beforeRow == row)
                ar.writeString(values.*text.text);
        }
        if (row == N)
            break;
        saveField(ar, fields[row], ints[row]);
    }
}

// The record of `schema` as the fields' ints (as load gives them), its
// texts read into `into`.
template <class Values, std::size_t N, std::size_t M>
std::array<int, N> load(CArchive& ar, const Table<Values, N>& fields, const TextTable<Values, M>& texts,
                        int32_t schema, Values& into)
{
    std::array<int, N> ints{};
    for (std::size_t row = 0; row <= N; ++row) {
        for (const TextField<Values>& text : texts) {
            if (text.beforeRow == row)
                into.*text.text = ar.readString();
        }
        if (row == N)
            break;
        ints[row] = loadField(ar, fields[row], schema);
    }
    return ints;
}

// Every shown text with its control (after exchange, for the rows).
template <class Panel, class Values = typename Panel::Values, std::size_t M>
void exchangeTexts(MDataExchange& dx, Panel& panel, const TextTable<Values, M>& texts)
{
    Values& values = panel;
    for (const TextField<Values>& text : texts) {
        if (text.shown == ShownText::LineEdit)
            exchangeTextString(dx, panel.record(text.control), values.*text.text);
        else if (text.shown == ShownText::ComboText)
            exchangeComboText(dx, panel.record(text.control), values.*text.text);
    }
}

} // namespace optionfields
