/*
 * Builds one permutation question at a time: listing arrangements, evaluating P(n, r), or
 * arranging the letters of a word. generateQuestion() retries buildQuestion() a bounded number of
 * times; each try picks a builder from the clamped kind and hands m_work to the shared assembly.
 * The builders keep their numbers, prompt, answer and signature in m_work and may register typical
 * wrong answers as candidates, so the signature and the candidates are cleared before a builder
 * runs. makeWrongCount() reads m_work too, so it makes sense only once a builder has set the
 * answer.
 */
#include "questiontypes/counting/MPermutationsZPCGenerator.h"

#include "catalog/CatalogHelpers.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "core/TextUtilities.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <tuple>

IMPLEMENT_RUNTIME_CLASS(MPermutationsZPCGenerator, CObject, 1)

namespace permutationsgen {

using Set = MPermutationsZPCGenerator;
using Values = MPermutationsZPCOptionValues;

// The slider position is the index here, so position 6 means a size of 10. The size is the largest
// n of a counting question and, halved, decides how large its count may be.
constexpr std::array<int, 10> kCountingSizes = {4, 5, 6, 7, 8, 9, 10, 12, 15, 20};
constexpr int kShortestWord = 3;
constexpr int kLongestWord = 12;
constexpr int kWordLengths = kLongestWord - kShortestWord + 1;
// The words for a length outside the lists.
const char* const kFallbackRepeatWord = "SPAGHETTI";
const char* const kFallbackDistinctWord = "SOFTWARE";

// Words of one length. count is the number of entries in use; the array has room for 18, and the
// slots past count are null pointers that pickWord() must not reach, so adding a word means
// raising count too.
struct WordList
{
    int count;
    std::array<const char*, 18> words;
};

// One list for each length from 3 to 12 letters: words whose letters are
// all different, and words with a letter that occurs more than once.
const std::array<WordList, kWordLengths> kDistinctWords = {{
    {17,
     {"CAT", "FOR", "RAW", "CUB", "PAN", "HAS", "END", "ONE", "JOY", "TWO", "SLY", "DEN", "COB",
      "SUM", "SIX", "BUG", "MAT"}},
    {15,
     {"SOME", "YEAR", "LION", "FANG", "STAR", "BAND", "MATH", "FLEA", "HEAP", "LEAP", "WINS", "GROW",
      "KITE", "FILM", "LINK"}},
    {15,
     {"MERCY", "CITED", "FILTH", "CRANE", "SLIDE", "LUMPY", "RAINY", "LEMON", "FIRST", "STEAM",
      "MONTH", "SOLVE", "MAZES", "BACON", "ROYAL"}},
    {16,
     {"ENOUGH", "COMPLY", "TRANCE", "NUMBER", "RANGED", "CRAFTY", "DESIGN", "SOURCE", "POLICE",
      "PRANCE", "HORNET", "MONDAY", "LIZARD", "ANGLES", "SECTOR", "LINEAR"}},
    {17,
     {"WARPING", "TUESDAY", "WASHTUB", "ADOPTER", "SEMINAR", "PROBLEM", "HICKORY", "DOUBLES",
      "EXCLAIM", "BROADLY", "PHOENIX", "RAINBOW", "PLUNDER", "TRIUMPH", "EQUINOX", "EMPATHY",
      "NEUTRAL"}},
    {16,
     {"IMPOSTER", "THURSDAY", "TRIANGLE", "SPECTRUM", "COMPUTER", "BRIGHTLY", "CHILDREN", "ARCHIVES",
      "DISCOVER", "MANDIBLE", "VANQUISH", "EGYPTIAN", "SOLITARY", "LIFEBOAT", "DUMPSTER", "EQUATION"}},
    {16,
     {"SPHERICAL", "SIGNATURE", "HORSEBACK", "COMPLIANT", "LIFEBOATS", "AUTHORIZE", "ABOLISHED",
      "BYSTANDER", "MARVELOUS", "FARMHOUSE", "FISHERMAN", "FORESIGHT", "FORMULATE", "FRACTIONS",
      "WRESTLING", "UPHOLSTRY"}},
    {16,
     {"NORMALIZED", "MISTAKENLY", "LUMBERJACK", "DISPUTABLE", "SOUNDTRACK", "SCRAMBLING",
      "PALINDROME", "PLAYGROUND", "HOSPITABLE", "EXHAUSTION", "TAMBOURINE", "TRAMPOLINE",
      "COMPLAINED", "NOTICEABLY", "JOURNALIST", "SYMBOLIZED"}},
    {16,
     {"DOCUMENTARY", "DISTURBANCE", "ATMOSPHERIC", "BODYSURFING", "COUNTRYSIDE", "EARTHMOVING",
      "FACETIOUSLY", "GOLDFINCHES", "INSCRUTABLE", "NEUROPATHIC", "OUTDREAMING", "PRECAUTIONS",
      "RIGHTEOUSLY", "SYMPATHIZED", "THUNDERCLAP", "WORKMANSHIP"}},
    {15,
     {"AMBIDEXTROUS", "BANKRUPTCIES", "CONSIDERABLY", "DEMOGRAPHICS", "HOUSEWARMING", "INCOMPUTABLE",
      "METALWORKING", "OUTSPARKLING", "PRODUCTIVELY", "UPHOLSTERING", "PACKINGHOUSE", "RECOGNIZABLY",
      "UNPROFITABLE", "CABINETWORKS", "HYPNOTIZABLE"}},
}};
const std::array<WordList, kWordLengths> kRepeatWords = {{
    {17,
     {"PEP", "ODD", "ADD", "MOM", "DAD", "BOB", "TOT", "POP", "LEE", "TOO", "EVE", "EEL", "ERR",
      "BIB", "EGG", "SEE", "TEE"}},
    {16,
     {"KIWI", "LULL", "NOON", "DOOM", "HALL", "FOOT", "TOOT", "SOLO", "MATT", "AWAY", "KEEP", "RARE",
      "SEED", "PEEK", "PUMP", "TREE"}},
    {15,
     {"EVERY", "PIPER", "COLOR", "QUEUE", "APNEA", "RUDDY", "OUTGO", "HUMUS", "SKUNK", "CIVIL",
      "LEVEL", "ONION", "HAPPY", "PENNY", "STRUT"}},
    {16,
     {"BANANA", "UPROAR", "BATTLE", "LETTER", "CAREER", "EXTENT", "HYPHEN", "CHEESE", "SWEETS",
      "CANADA", "CANNON", "HOLLOW", "HORROR", "STRUTS", "STREET", "DEEPEN"}},
    {17,
     {"ALGEBRA", "TUBULAR", "BLOSSOM", "MINIMUM", "ELDERLY", "CONNECT", "WEEKDAY", "ACCRUED",
      "DIVERGE", "GEOLOGY", "FINANCE", "EMPOWER", "BALLOON", "COLLEGE", "ONGOING", "BANDING",
      "FURTHER"}},
    {18,
     {"CORRIDOR", "GEOMETRY", "SCALLOPS", "SLIGHTLY", "SWIMMING", "ROOMMATE", "UNDERRUN", "APPLAUSE",
      "DIVIDEND", "ASSESSOR", "PARABOLA", "CIRCULAR", "THINKING", "OVERSEER", "COUSCOUS", "MANIACAL",
      "CALCULUS", "PARALLEL"}},
    {15,
     {"LIABILITY", "ALTERNATE", "AWARENESS", "PARAGRAPH", "HAPPINESS", "APARTMENT", "BEGINNING",
      "TELESCOPE", "SATELLITE", "APPARATUS", "EXCESSIVE", "CEASELESS", "EMERGENCE", "CONNECTED",
      "PREMIERED"}},
    {17,
     {"EQUIVALENT", "LOGISTICAL", "WATERMELON", "RESTAURANT", "MICROSCOPE", "EXHIBITION",
      "BALLISTICS", "BOOKKEEPER", "PROPORTION", "INIMICABLE", "FEARLESSLY", "GARGANTUAN",
      "OUTWITTING", "FETTERLESS", "VERIFIABLE", "IDENTIFIED", "UNPREPARED"}},
    {15,
     {"INTERPRETER", "MAINTENANCE", "THERMOMETER", "ELECTRICITY", "OVERANALYZE", "EBULLIENTLY",
      "INSTALLMENT", "EXPEDIENTLY", "SLEEPLESSLY", "THEORETICAL", "UNBEKNOWNST", "UNPALATABLE",
      "BILLIONAIRE", "ZEALOUSNESS", "ILLUSTRATOR"}},
    {15,
     {"VERIFICATION", "CALCULATIONS", "CARELESSNESS", "CLAIRVOYANCE", "CONSTITUTION", "FEEBLENESSES",
      "FRIENDLINESS", "HORTICULTURE", "INDEFINITELY", "MATHEMATICAL", "ORGANIZATION", "SIGNIFICANCE",
      "IDENTIFIABLE", "SUPERNATURAL", "TELEMARKETER"}},
}};

// A letter occurs again at a later position.
bool hasRepeatedLetter(const CString& word)
{
    for (int i = 0; i + 1 < word.length(); ++i) {
        if (word.findChar(word.charAt(i), i + 1) >= 0)
            return true;
    }
    return false;
}

// length! / denominator, reduced by common divisors as the product grows so
// that no step passes the int range; 0 when one would.
int reducedFactorialQuotient(int length, int64_t denominator)
{
    // For BANANA the denominator is 3!·2! = 12. After j = 2 the value is 1 with 6 left to divide
    // by, after 3 it is 1 with 2, after 4 it is 2 with 1, then 10 and 60.
    int64_t value = 1;
    for (int j = 2; j <= length; ++j) {
        value *= j;
        // Dividing both by their greatest common divisor keeps the fraction in lowest terms, so a
        // whole quotient ends with a denominator of 1.
        const int64_t g = std::gcd(value, denominator);
        if (g != 1) {
            value /= g;
            denominator /= g;
        }
        // The value was at most INT_MAX before the multiplication, so the 64-bit product cannot
        // overflow. 12! = 479001600 fits an int and 13! does not, so words of up to 12 letters
        // never give 0 here.
        if (value <= 0 || value > INT_MAX)
            return 0;
    }
    return denominator == 1 ? int(value) : int(value / denominator);
}

} // namespace permutationsgen

namespace permgen = permutationsgen;

MPermutationsZPCGenerator::MPermutationsZPCGenerator()
{
    pushOptions();
}

MPermutationsZPCGenerator::~MPermutationsZPCGenerator() = default;

MPermutationsZPCGenerator::OptionInts MPermutationsZPCGenerator::clampedOptions(OptionInts values)
{
    // Saved order: multiple choice, size index, kind, expressions, repeats.
    values[0] = countingtwins::clampedInt(values[0], 0, 1);
    // The kind is settled before the size because the slider's maximum depends on it: listing has
    // only positions 0 to 3, so a saved position of 9 has to come down there.
    values[2] = countingtwins::clampedInt(values[2], 0, Values::kKindCount - 1);
    values[1] = countingtwins::clampedInt(values[1], 0, countingtwins::sliderMaximum(values[2]));
    values[3] = countingtwins::clampedInt(values[3], 0, 1);
    values[4] = countingtwins::clampedInt(values[4], 0, Values::kRepeatModeCount - 1);
    return values;
}

int MPermutationsZPCGenerator::sizeForSlider(int kind, int sizeIndex)
{
    if (kind == countingtwins::Listing)
        return sizeIndex;
    if (kind == countingtwins::Counting && sizeIndex >= 0 && sizeIndex < int(permgen::kCountingSizes.size()))
        return permgen::kCountingSizes[size_t(sizeIndex)];
    // Word sizes start at three letters, so positions 0 to 9 give 3 to 12. A counting position
    // outside the table ends up here as well.
    return sizeIndex + 3;
}

CString MPermutationsZPCGenerator::sizeLabel(int kind, int sizeIndex)
{
    return countingtwins::sizeLabel(kind, sizeIndex, sizeForSlider(kind, sizeIndex));
}

int MPermutationsZPCGenerator::kind() const
{
    return countingtwins::clampedInt(m_options->complexity, 0, Values::kKindCount - 1);
}

int MPermutationsZPCGenerator::sizeForSlider() const
{
    const int k = kind();
    return sizeForSlider(k, countingtwins::clampedInt(m_options->sizeIndex, 0, countingtwins::sliderMaximum(k)));
}

CString MPermutationsZPCGenerator::sizeLabel() const
{
    const int k = kind();
    return sizeLabel(k, countingtwins::clampedInt(m_options->sizeIndex, 0, countingtwins::sliderMaximum(k)));
}

// Reads the options rather than m_work. buildQuestion() calls it only after the question has been
// assembled, so a build that gives up leaves the earlier directions and description in place.
void MPermutationsZPCGenerator::setKindTexts()
{
    const CString label = sizeLabel();
    switch (kind()) {
    case countingtwins::Listing:
        setStandardDirections(CString("List all possible permutations."));
        setDescription(CString("List Permutations (") + label + ")");
        break;
    case countingtwins::Counting:
        setStandardDirections(CString("Evaluate each expression."));
        setDescription(CString("Calculating nPr (Size ") + label + ")"
                       + (m_options->andExpressions ? " + Expressions" : ""));
        break;
    default:
        setStandardDirections(CString("Find the number of unique permutations of the letters in each word."));
        setDescription(CString("Permutations of Words (Size ") + label + ")");
        break;
    }
}

bool MPermutationsZPCGenerator::buildListingQuestion()
{
    countingtwins::Scratch& w = m_work;
    // No counting question starts its signature with 1000, since its n is at most 20. The choice
    // of items and then n and r fill the next two slots.
    w.signature[0] = 1000;
    w.signature[1] = countinglistings::chooseListItems(w.items, w.noun);
    // The steps grow with the number of arrangements to write out: 2 or 6 at first, then 12 for
    // P(4, 2), then 20 or 24, and 30 for P(6, 2).
    switch (w.size) {
    case 0: {
        static constexpr std::array<std::pair<int, int>, 3> kPairs = {{{2, 2}, {3, 2}, {3, 3}}};
        std::tie(w.n, w.r) = kPairs[size_t(randomOfThree(20, 40))];
        break;
    }
    case 1:
        w.n = 4;
        w.r = 2;
        break;
    case 2: {
        static constexpr std::array<std::pair<int, int>, 3> kPairs = {{{4, 3}, {4, 4}, {5, 2}}};
        std::tie(w.n, w.r) = kPairs[size_t(randomIntInRange(1, 3, false) - 1)];
        break;
    }
    default:
        w.n = 6;
        w.r = 2;
        break;
    }
    w.signature[2] = w.n * 1000 + w.r;
    // All n taken at once need no "taken ... at a time".
    countingtwins::buildListing(*this, w, true, w.r < w.n);
    return true;
}

bool MPermutationsZPCGenerator::buildCountingQuestion()
{
    countingtwins::Scratch& w = m_work;
    // The prompt is appended to further down, so whatever an earlier attempt or question left in
    // it has to go first.
    w.prompt.removeAll();
    w.answer.removeAll();
    // The accepted range follows the size through integer halving: size 10 allows at most P(10, 5)
    // = 30240 and at least 30240 / 45 = 672, while size 4 allows 2 to 90. Sizes 4 and 5 share one
    // range, as do 6 and 7.
    const int64_t ceiling = permutationCount(10, w.size / 2);
    const int64_t floor = ceiling / 45;
    int64_t count = 0;
    bool drawn = false;
    for (int draw = 0; draw < countingtwins::kMaxCountDraws && !drawn; ++draw) {
        w.n = randomIntInRange(2, w.size, false);
        w.r = randomIntInRange(2, w.n, false);
        if (percentChance(20))
            w.r = 1;
        count = permutationCount(w.n, w.r);
        // Refuses counts too small or too large for the size. With r = 1 the count is just n, so
        // such a question survives only at sizes 4 and 5, where the lower bound is 2.
        drawn = count > 0 && count >= floor && count <= ceiling;
    }
    if (!drawn)
        return false;
    w.signature[0] = w.n;
    w.signature[1] = w.r;

    const MExpression node = MExpression::perm(MExpression(w.n), MExpression(w.r));
    MExpression shown = node;
    if (m_options->andExpressions && percentChance(50)) {
        const int variant = randomOfThree(40, 30);
        w.signature[2] = variant;
        if (variant == 0) {
            // The term can be negative, so the answer can fall below zero at a small size: P(2, 2)
            // = 2 with a term of -4 gives -2.
            const int e = randomIntInRange(-w.size, w.size, true);
            count += e;
            shown = percentChance(50) ? node + MExpression(e) : MExpression(e) + node;
        } else if (variant == 1) {
            const int k = randomIntInRange(2, 5, false);
            count *= k;
            shown = MExpression(k) * node;
        } else {
            // Every count with r of 2 or more is even, and one with r = 1 is
            // at most 5: a divisor always turns up, but the draws are bounded.
            int d = 0;
            // The divisor is redrawn until it goes into the count, which keeps the answer whole: a
            // count of 20 accepts 2, 4, 5 and 10.
            for (int draw = 0; draw < countingtwins::kMaxCountDraws && d == 0; ++draw) {
                const int tried = randomIntInRange(2, 12, false);
                if (count % tried == 0)
                    d = tried;
            }
            if (d == 0)
                return false;
            count /= d;
            shown = node / MExpression(d);
        }
    }
    // Tested in 64 bits before the cast to int below. The count is at most P(10, 10) = 3628800 at
    // the largest size, and five times that is 18144000, so the present sizes and factors stay
    // well inside.
    if (count < INT_MIN || count > INT_MAX)
        return false;
    w.answerValue = int(count);
    w.signature[3] = w.answerValue;
    w.prompt.append(MMathObject(shown));
    w.answer = countingtwins::groupedNumber(w.answerValue);
    // Counting selections instead of arrangements.
    addCandidate(countingtwins::groupedNumber(int(binomialCoefficient(w.n, w.r))));
    return true;
}

CString MPermutationsZPCGenerator::pickWord(int size, bool repeatWanted)
{
    using namespace permgen;
    // The length varies by one letter around the size but stays within the lists: size 3 draws 3
    // or 4 letters, size 12 draws 11 or 12.
    const int length = randomIntInRange(std::max(size - 1, kShortestWord), std::min(size + 1, kLongestWord), false);
    const CString fallback(repeatWanted ? kFallbackRepeatWord : kFallbackDistinctWord);
    if (length < kShortestWord || length > kLongestWord)
        return fallback;
    const WordList& list = (repeatWanted ? kRepeatWords : kDistinctWords)[size_t(length - kShortestWord)];
    for (int draw = 0; draw < kMaxWordDraws; ++draw) {
        CString word(list.words[size_t(randomIntInRange(0, list.count - 1, false))]);
        word.makeUpper();
        // The drawn word itself is checked, so one listed under the wrong length or in the wrong
        // table is passed over. After kMaxWordDraws misses the fallback comes back, whatever
        // length was drawn.
        if (word.length() == length && hasRepeatedLetter(word) == repeatWanted)
            return word;
    }
    return fallback;
}

// In BANANA the letters occur 1, 3 and 2 times, so the divisor is 1!·3!·2! = 12 and the result 720
// / 12 = 60. With plainCounts the divisor is 1·3·2 = 6 and the result 120, the answer of someone
// who forgets the factorials.
int MPermutationsZPCGenerator::wordArrangements(const CString& word, bool plainCounts)
{
    // The last letter can only repeat an earlier one.
    int64_t denominator = 1;
    CString seen;
    for (int i = 0; i + 1 < word.length(); ++i) {
        const char letter = word.charAt(i);
        // A letter already counted must not divide again: the second A of BANANA would bring in
        // another factor of 2!.
        if (seen.findChar(letter) >= 0)
            continue;
        int occurrences = 0;
        for (int at = word.findChar(letter, i); at >= 0; at = word.findChar(letter, at + 1))
            ++occurrences;
        denominator *= plainCounts ? occurrences : factorialInt(occurrences);
        seen += letter;
    }
    return permgen::reducedFactorialQuotient(word.length(), denominator);
}

bool MPermutationsZPCGenerator::buildWordQuestion()
{
    countingtwins::Scratch& w = m_work;
    const int mode = m_options->lettersRepeat;
    // RepeatSometimes asks for a word with a repeated letter three times in four, and it is the
    // only mode that makes a draw here.
    const bool repeatWanted = mode == Values::RepeatAlways || (mode == Values::RepeatSometimes && percentChance(75));
    CString word;
    int count = 0;
    for (int draw = 0; draw < kMaxWordDraws && count <= 0; ++draw) {
        word = pickWord(w.size, repeatWanted);
        count = wordArrangements(word, false);
    }
    if (count <= 0)
        return false;
    w.signature[0] = word.simpleHash();
    w.prompt = MMathList(MMathObject(word));
    w.answer = countingtwins::groupedNumber(count);
    w.answerValue = count;
    // Dividing by the counts of the repeated letters instead of their
    // factorials.
    const int plain = wordArrangements(word, true);
    // Letters that occur once or twice give the same divisor either way, since 2! = 2. LETTER
    // makes 720 / 4 = 180 both ways and gets no extra candidate, while BANANA adds 120 beside its
    // 60.
    if (plain != count)
        appendTextItem(*this, formatIntGrouped(plain, true));
    return true;
}

MMathList MPermutationsZPCGenerator::makeWrongCount() const
{
    return countingtwins::makeWrongCount(m_work.answerValue, m_work.size, kWrongCountRounding);
}

std::unique_ptr<MExpQuestion> MPermutationsZPCGenerator::generateQuestion()
{
    return sequencegenerators::firstBuilt(countingtwins::kMaxBuildAttempts, [this] { return buildQuestion(); });
}

std::unique_ptr<MExpQuestion> MPermutationsZPCGenerator::buildQuestion()
{
    const Values& o = *m_options;
    const int k = kind();
    m_work.size = sizeForSlider();
    // Zeroed so that slots a builder leaves alone, such as the variant of a plain P(n, r), do not
    // keep values from the attempt before.
    m_work.signature = {};
    clearCandidates();
    const bool built = k == countingtwins::Listing    ? buildListingQuestion()
                       : k == countingtwins::Counting ? buildCountingQuestion()
                                              : buildWordQuestion();
    if (!built)
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        countingtwins::assembleQuestion(*this, m_work, {kTypeCode, k, o.multipleChoice != 0, answersRevealed()},
                                kWrongCountRounding);
    if (!question)
        return nullptr;
    setKindTexts();
    // Samples of options not taken leave the set's spacing alone.
    if (sequencegenerators::panelHoldsSetOptions(*this, *m_options))
        setSpaceAfter(question->spaceAfter());
    return question;
}
