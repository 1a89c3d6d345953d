#include "core/WordProblemWords.h"

#include "core/RandomHelpers.h"
#include "core/TextUtilities.h"
#include "platform/ThreadRandom.h"

#include <array>
#include <cstdlib>

namespace {

constexpr std::array<const char*, 10> kDigitWords = {
    "zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
};
constexpr std::array<const char*, 10> kTeenWords = {
    "ten", "eleven", "twelve", "thirteen", "fourteen",
    "fifteen", "sixteen", "seventeen", "eighteen", "nineteen",
};
// Indexed by the tens digit; 0 and 1 are spelled by the tables above.
constexpr std::array<const char*, 10> kTensWords = {
    "", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety",
};
constexpr char kHundredWord[] = " hundred";
// The scale of the second, third, ... group of three digits from the right.
constexpr std::array<const char*, 5> kGroupScales = {"thousand", "million", "billion", "trillion", "zillion"};
constexpr char kScaleTooBig[] = "TOO BIG";
constexpr int kGroupDigits = 3;

constexpr std::array<const char*, 15> kPlaceValueNames = {
    "one", "ten", "hundred",
    "thousand", "ten thousand", "hundred thousand",
    "million", "ten million", "hundred million",
    "billion", "ten billion", "hundred billion",
    "trillion", "ten trillion", "hundred trillion",
};
constexpr char kPlaceValueError[] = "Error 644p";

enum class Pronoun { He, She };

struct FirstName
{
    const char* name;
    Pronoun pronoun;
};

// The order is the order of the draw.
constexpr std::array<FirstName, 86> kFirstNames = {{
    {"Mike", Pronoun::He}, {"Heather", Pronoun::She}, {"Matt", Pronoun::He}, {"Jimmy", Pronoun::He},
    {"Wilbur", Pronoun::He}, {"Mary", Pronoun::She}, {"Bill", Pronoun::He}, {"John", Pronoun::He},
    {"Lisa", Pronoun::She}, {"Jennifer", Pronoun::She}, {"Rob", Pronoun::He}, {"Paul", Pronoun::He},
    {"Krystal", Pronoun::She}, {"Shayna", Pronoun::She}, {"Amy", Pronoun::She}, {"Beth", Pronoun::She},
    {"Ndiba", Pronoun::He}, {"Asanji", Pronoun::He}, {"Mofor", Pronoun::He}, {"Kristin", Pronoun::She},
    {"Brenda", Pronoun::She}, {"Shawna", Pronoun::She}, {"Perry", Pronoun::He}, {"Adam", Pronoun::He},
    {"Jill", Pronoun::She}, {"Jack", Pronoun::He}, {"James", Pronoun::He}, {"Mark", Pronoun::He},
    {"Ted", Pronoun::He}, {"Kim", Pronoun::She}, {"Mei", Pronoun::She}, {"Jenny", Pronoun::She},
    {"Julio", Pronoun::He}, {"Jose", Pronoun::He}, {"Joe", Pronoun::He}, {"Maria", Pronoun::She},
    {"Julia", Pronoun::She}, {"Jessica", Pronoun::She}, {"Lea", Pronoun::She}, {"Eugene", Pronoun::He},
    {"Jacob", Pronoun::He}, {"Emily", Pronoun::She}, {"Jasmine", Pronoun::She}, {"Natalie", Pronoun::She},
    {"Gabriella", Pronoun::She}, {"Ashley", Pronoun::She}, {"Amanda", Pronoun::She}, {"Kayla", Pronoun::She},
    {"Chelsea", Pronoun::She}, {"Nicole", Pronoun::She}, {"Stephanie", Pronoun::She}, {"Daniel", Pronoun::He},
    {"Danielle", Pronoun::She}, {"Scott", Pronoun::He}, {"Dan", Pronoun::He}, {"Ryan", Pronoun::He},
    {"Alberto", Pronoun::He}, {"Eduardo", Pronoun::He}, {"Carlos", Pronoun::He}, {"Castel", Pronoun::He},
    {"Elisa", Pronoun::She}, {"Micaela", Pronoun::She}, {"Cody", Pronoun::He}, {"DeShawn", Pronoun::He},
    {"Trevon", Pronoun::He}, {"Willie", Pronoun::He}, {"Darryl", Pronoun::He}, {"Imani", Pronoun::She},
    {"Shanice", Pronoun::She}, {"Aliyah", Pronoun::She}, {"Molly", Pronoun::She}, {"Kathryn", Pronoun::She},
    {"Ming", Pronoun::She}, {"Stefan", Pronoun::He}, {"Arjun", Pronoun::He}, {"Kali", Pronoun::She},
    {"Shreya", Pronoun::She}, {"Anjali", Pronoun::She}, {"Pranav", Pronoun::He}, {"Abhasra", Pronoun::She},
    {"Jaidee", Pronoun::She}, {"Sumalee", Pronoun::She}, {"Norachai", Pronoun::He}, {"Sarawong", Pronoun::He},
    {"Totsakan", Pronoun::He}, {"Huong", Pronoun::She},
}};

// A name equal to `other` is drawn again; so many draws all hitting the one
// excluded name do not happen in practice, the bound only keeps the loop finite.
constexpr int kMaxNameDraws = 1000;

int digitAt(const CString& digits, int index)
{
    return digits.charAt(index) - '0';
}

// Words for a string of digits without a point.
CString wholeNumberWords(CString digits)
{
    digits.removeChar(',');
    digits.removeChar(' ');
    digits.trimLeftChar('0');
    const int length = digits.length();
    if (length == 0)
        return kDigitWords[0];
    if (length == 1)
        return kDigitWords[size_t(digitAt(digits, 0))];
    if (length == 2) {
        const int tens = digitAt(digits, 0);
        const int units = digitAt(digits, 1);
        if (tens == 1)
            return kTeenWords[size_t(units)];
        if (units == 0)
            return kTensWords[size_t(tens)];
        return CString(kTensWords[size_t(tens)]) + "-" + kDigitWords[size_t(units)];
    }
    if (length == 3) {
        CString words = CString(kDigitWords[size_t(digitAt(digits, 0))]) + kHundredWord;
        const CString lastTwo = digits.right(2);
        if (lastTwo != "00")
            words += " " + wholeNumberWords(lastTwo);
        return words;
    }

    const int padding = (kGroupDigits - length % kGroupDigits) % kGroupDigits;
    for (int i = 0; i < padding; ++i)
        digits.insertChar(0, '0');
    const int groups = digits.length() / kGroupDigits;
    CString words;
    for (int group = 1; group <= groups; ++group) {
        const CString groupDigits = digits.mid(digits.length() - group * kGroupDigits, kGroupDigits);
        if (groupDigits == "000")
            continue;
        CString groupWords = wholeNumberWords(groupDigits);
        if (group > 1) {
            const size_t scale = size_t(group - 2);
            groupWords += " ";
            groupWords += scale < kGroupScales.size() ? kGroupScales[scale] : kScaleTooBig;
            if (!words.isEmpty())
                groupWords += ", " + words;
        }
        words = groupWords;
    }
    return words;
}

bool isNumeralWord(const CString& text)
{
    for (int i = 0; i < text.length(); ++i) {
        const char c = text.charAt(i);
        if (!isDigit(c) && c != '.' && c != ',' && c != ' ')
            return false;
    }
    return true;
}

const FirstName& drawFirstName()
{
    return kFirstNames[size_t(threadRand()) % kFirstNames.size()];
}

} // namespace

CString numberToWords(CString numeral)
{
    // The tables are indexed by digit, so anything else is left as it is.
    if (!isNumeralWord(numeral))
        return numeral;

    const int point = numeral.findChar('.');
    if (point < 0)
        return wholeNumberWords(numeral);

    const CString fraction = numeral.mid(point + 1);
    const CString fractionWords = numberToWords(fraction);
    CString words;
    if (point == 0 || numeral.startsWith("0"))
        words = fractionWords + " " + placeValueName(-fraction.length(), true);
    else
        words = numberToWords(numeral.left(point)) + " and " + fractionWords + " " + placeValueName(-fraction.length(), true);
    // "one tenth", not "one tenths".
    if (fractionWords == "one")
        words.deleteChars(words.length() - 1, 1);
    return words;
}

CString placeValueName(int place, bool plural)
{
    const int lastPlace = int(kPlaceValueNames.size()) - 1;
    if (place > lastPlace || place < -lastPlace)
        return kPlaceValueError;
    CString name = kPlaceValueNames[size_t(place < 0 ? -place : place)];
    if (place < 0) {
        name.replaceChar(' ', '-');
        name += "th";
    }
    if (plural)
        name += "s";
    return name;
}

CString ordinalSuffix(int n)
{
    const qint64 magnitude = std::abs(qint64(n));
    // 11th to 19th, and likewise 111th, 212th ...
    if (magnitude % 100 >= 11 && magnitude % 100 <= 19)
        return "th";
    switch (magnitude % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
    }
}

CString intOrWords(int value, int percent)
{
    const CString digits = formatToString("%i", value);
    return percentChance(percent) ? numberToWords(digits) : digits;
}

CString longOrWords(qint32 value, int percent)
{
    return intOrWords(value, percent);
}

void randomFirstName(CString& name, CString& pronoun, CString& possessive)
{
    const FirstName& drawn = drawFirstName();
    const bool he = drawn.pronoun == Pronoun::He;
    name = drawn.name;
    pronoun = he ? "he" : "she";
    possessive = he ? "his" : "her";
}

CString randomFirstNameOtherThan(CString other)
{
    CString name;
    CString pronoun;
    CString possessive;
    for (int draw = 0; draw < kMaxNameDraws; ++draw) {
        randomFirstName(name, pronoun, possessive);
        if (name != other)
            return name;
    }
    // Every draw hit the excluded name: take the first other one.
    for (size_t i = 0; i < kFirstNames.size(); ++i) {
        if (other != kFirstNames[i].name)
            return kFirstNames[i].name;
    }
    return name;
}
