#pragma once

#include "core/CArchive.h"
#include "core/MException.h"
#include "model/MQuestion.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>

class MExpQuestion;
class MMathList;

// What the sequence and series generators do alike. Each keeps its options
// twice, as the set's saved ints and as its live options (the panel's
// fields while it has the panel, which the builders read so that samples
// follow the controls; see MQueryOptionsRecord); these helpers move the
// ints between the two and through the archive, so the saved record of
// every set stays what it has always been.
namespace sequencegenerators {

template <std::size_t N>
void assignOptions(const std::array<int*, N>& members, const std::array<int, N>& values)
{
    for (std::size_t i = 0; i < N; ++i)
        *members[i] = values[i];
}

template <std::size_t N>
std::array<int, N> readOptions(const std::array<int*, N>& members)
{
    std::array<int, N> values{};
    for (std::size_t i = 0; i < N; ++i)
        values[i] = *members[i];
    return values;
}

// Whether the live options are the options the set has taken. Samples made
// while the panel holds others leave the set's spacing alone: a preview that
// is cancelled must not change the set.
template <class Generator, class Values>
bool panelHoldsSetOptions(const Generator& generator, Values& live)
{
    return readOptions(live.optionMembers()) == generator.optionValues();
}

// The option record after the generator's base record: the schema, then the
// option ints in their saved order. Loading refuses a newer schema and values
// the generator refuses, then shows the loaded values in the panel.
template <class Generator>
void serializeOptions(Generator& generator, CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt(Generator::kOptionsSchema);
        for (int value : generator.optionValues())
            ar.writeInt(value);
        return;
    }
    if (ar.readInt() > Generator::kOptionsSchema)
        throwFutureVersion();
    std::array<int, Generator::kOptionCount> values{};
    for (int& value : values)
        value = ar.readInt();
    if (!generator.setOptionValues(values))
        throw MArchiveValueOutOfRange();
    generator.pushOptions();
}

// Options the set takes give it at once the spacing of its own questions
// (takenSpacing, for the types that have one): a run builds its questions
// on copies of the set and then gives each the set's spacing, and the
// samples that showed the options, made while the panel held options not
// yet taken, left that spacing alone.
template <class Generator>
void takeSpacing(Generator& generator)
{
    if constexpr (requires { generator.takenSpacing(); })
        generator.setSpaceAfter(generator.takenSpacing());
}

// Only the two formats a sequence question can take; the panel follows.
template <class Generator>
bool setAnswerFormat(Generator& generator, int format, int& multipleChoice)
{
    if (format != MQuestion::kMultipleChoice && format != MQuestion::kFreeResponse)
        return false;
    generator.MGenerator::setAnswerFormat(format);
    multipleChoice = format != MQuestion::kFreeResponse ? 1 : 0;
    takeSpacing(generator);
    generator.pushOptions();
    return true;
}

// The saved options into the live ones.
template <class Values, std::size_t N>
bool pushOptions(Values& live, const std::array<int, N>& values)
{
    assignOptions(live.optionMembers(), values);
    return true;
}

// The live options into the saved ones; false when the generator refuses
// them.
template <class Generator, class Values>
bool pullOptions(Generator& generator, Values& live)
{
    if (!generator.setOptionValues(readOptions(live.optionMembers())))
        return false;
    takeSpacing(generator);
    return true;
}

// A question in the set's answer format, showing the preferred number of
// choices; the caller fills it.
std::unique_ptr<MExpQuestion> newQuestion(bool multipleChoice, int answersRevealed);

// A build that gives up fails only its own attempt.
template <class Build>
std::unique_ptr<MExpQuestion> firstBuilt(int attempts, Build build)
{
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (std::unique_ptr<MExpQuestion> question = build())
            return question;
    }
    return nullptr;
}

// The words that name a sequence kind in the texts of a question.
struct KindWords
{
    const char* adjective; // "arithmetic"
    const char* title; // "Arithmetic"
    const char* article; // "an"
};

struct QuestionTexts
{
    QString directions;
    QString description;
    QString leadIn;
};

// The directions, description and lead-in of a sequence question: the
// given form's opening, then "determine if ..." when the state part is
// asked, then the asked parts (asked flag, phrase) joined into one list.
// A question that asks only the state part gets texts of its own.
QuestionTexts sequenceQuestionTexts(const KindWords& kind, const char* givenDirections,
                                    const char* givenDescription, bool state, int parts,
                                    std::span<const std::pair<int, const char*>> phrases, int maxDescriptionBytes);

// A signature parameter for what a question shows: a hash (32-bit FNV-1a)
// of the typed text of the prompt or answer. Two questions that show the
// same prompt with the same answer repeat each other however they were
// drawn, so a signature built from the draw (a first index, or the letter
// of a sum that is not shown) lets repeats through.
int32_t shownSignature(const MMathList& shown);


} // namespace sequencegenerators
