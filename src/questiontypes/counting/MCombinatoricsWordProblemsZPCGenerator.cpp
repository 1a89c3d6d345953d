/*
 * Builds word problems whose answer is the word permutation or combination, the number of
 * possibilities, or both. buildScenario picks the kind, lets a draw method fill n, r, the text and
 * the template number, and computes the count from n and r. buildQuestion then places the right
 * answer, the candidate for the opposite reading and, where counts are asked, further wrong
 * numbers. These steps communicate through members, so the signature and candidates are cleared
 * first and the choices are scrambled last.
 */
#include "questiontypes/counting/MCombinatoricsWordProblemsZPCGenerator.h"

#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "core/TextUtilities.h"
#include "core/WordProblemWords.h"
#include "math/values/MMathObject.h"
#include "model/MAssignmentPageFormat.h"
#include "model/MExpQuestion.h"
#include "questiontypes/counting/CountingTwins.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <algorithm>
#include <climits>

IMPLEMENT_RUNTIME_CLASS(MCombinatoricsWordProblemsZPCGenerator, CObject, 1)

namespace combwordsgen {

using Values = MCombinatoricsWordProblemsZPCOptionValues;

struct KindTexts
{
    const char* directions;
    const char* description;
};
// Indexed by complexity(), so the rows must follow the option values from StateType to Solve.
constexpr std::array<KindTexts, 3> kKindTexts = {{
    {"State if each scenario involves a permutation or a combination.", "Identifying Permutations & Combinations"},
    {"State if each scenario involves a permutation or a combination.  Then find the number of possibilities.",
     "Identifying and Calculating Permutations & Combinations"},
    {"Find the number of possibilities in each scenario.", "Calculating Permutations & Combinations"},
}};

// Wrong numbers: near ones of a multiple of 10 mostly rounded to a multiple
// of 5; otherwise the count divided or multiplied by 2 to 6.
constexpr int kWrongFactorTop = 6;
constexpr int kWrongRounding = 5;
constexpr int kWrongRoundPercent = 90;

// A sport with the range its team size is drawn from. The smallest team in the table has 6
// players, which stays above the 2 or 3 chosen in the templates that use it.
struct Sport
{
    const char* name;
    int fewest;
    int most;
};
constexpr std::array<Sport, 6> kSports = {{
    {"dodgeball", 8, 12},
    {"soccer", 14, 18},
    {"basketball", 6, 15},
    {"lacrosse", 12, 18},
    {"field hockey", 12, 16},
    {"softball", 10, 18},
}};

const Sport& randomSport()
{
    // The draw is 1-based, so one is taken off to reach indices 0 to 5.
    return kSports[size_t(randomIntInRange(1, int(kSports.size()), false) - 1)];
}

CString randomGroupNoun()
{
    return randomOfFourStrings("politicians", "people", "athletes", "students");
}

// 33 per cent the first, then half of the rest each.
int oneOfThreeCases()
{
    if (percentChance(33))
        return 0;
    return percentChance(50) ? 1 : 2;
}

CString words(int value)
{
    return longOrWords(value, 100);
}

// A count that does not fit an int is no count: the scenario is drawn
// again.
int countOrZero(int64_t value)
{
    // Zero stands for "no usable count" to both users in buildScenario: as the answer it forces
    // another draw, and as the opposite count it suppresses the candidate.
    return value > 0 && value <= INT_MAX ? int(value) : 0;
}

} // namespace combwordsgen

namespace cwgen = combwordsgen;

MCombinatoricsWordProblemsZPCGenerator::MCombinatoricsWordProblemsZPCGenerator()
{
    // Gives the directions and description their texts before the first question. buildQuestion
    // sets them again, as the options may have changed by then.
    setKindTexts();
    pushOptions();
}

MCombinatoricsWordProblemsZPCGenerator::~MCombinatoricsWordProblemsZPCGenerator() = default;

int MCombinatoricsWordProblemsZPCGenerator::complexity() const
{
    // Clamped on each read because the result is used as an index into kKindTexts.
    return std::clamp(m_options->complexity, int(Values::StateType), int(Values::Solve));
}

MMathList MCombinatoricsWordProblemsZPCGenerator::answerList(bool combination, int number) const
{
    const CString word(combination ? "Combination" : "Permutation");
    MMathList list;
    const int c = complexity();
    // For a combination with 45 possibilities the list is "Combination", or "Combination", "; "
    // and "45", or just "45". The number is ignored for StateType, so callers may pass 0 there.
    if (c != Values::Solve)
        list.append(MMathObject(word));
    if (c == Values::StateAndSolve)
        list.append(MMathObject(CString("; ")));
    if (c != Values::StateType)
        list.append(MMathObject(formatIntGrouped(number, true)));
    return list;
}

void MCombinatoricsWordProblemsZPCGenerator::setKindTexts()
{
    const cwgen::KindTexts& texts = cwgen::kKindTexts[size_t(complexity())];
    setStandardDirections(CString(texts.directions));
    setDescription(CString(texts.description));
}

// Fills m_n, m_r, the text and the template number together; the count is computed later from n
// and r, so each wording must match exactly those two numbers. In these scenarios the order of the
// chosen items makes no difference.
void MCombinatoricsWordProblemsZPCGenerator::drawCombinationScenario()
{
    // The top of this range has to match the cases below: a number without a case of its own would
    // land in the default template.
    const int t = randomIntInRange(1, kCombinationTemplates, false);
    m_signature[1] = t;
    CString& text = m_scenarioText;
    switch (t) {
    case 1:
        m_r = randomIntInRange(5, 12, false);
        // Gives 20 to 50 people in steps of five. Large pairs can pass the int range, as C(50, 12)
        // is about 121 billion, and buildScenario then draws again.
        m_n = 5 * randomIntInRange(4, 10, false);
        text.format("A group of %li people are going to run a race.  The top %li finishers advance to the finals.",
                    long(m_n), long(m_r));
        break;
    case 2: {
        // Largest multiples of five by number elected: 300 students for two, 220 for three, 60 for
        // four. Lower limits for more representatives hold the count down; C(220, 3) is 1,750,540
        // and C(60, 4) is 487,635.
        static constexpr std::array<int, 3> kLargest = {60, 44, 12};
        static constexpr std::array<const char*, 3> kTexts = {
            "The student body of %li students wants to elect two representatives.",
            "The student body of %li students wants to elect three representatives.",
            "The student body of %li students wants to elect four representatives."};
        const int c = cwgen::oneOfThreeCases();
        // The case number sets r and also selects the sentence, so row c of kTexts must name 2 + c
        // representatives.
        m_r = 2 + c;
        m_n = 5 * randomIntInRange(2, kLargest[size_t(c)], false);
        text.format(kTexts[size_t(c)], long(m_n));
        break;
    }
    case 3: {
        const CString first = randomFirstNameOtherThan(CString(""));
        // Excludes the first name so that the two travellers are different people.
        const CString second = randomFirstNameOtherThan(first);
        static constexpr std::array<int, 3> kFewest = {4, 4, 5};
        const int c = cwgen::oneOfThreeCases();
        m_r = 2 + c;
        m_n = randomIntInRange(kFewest[size_t(c)], 15, false);
        // r counts the countries skipped, so the text prints n - r as those visited. With 10
        // countries and r = 3 it says seven, and the answer is C(10, 3) = 120.
        text.format("%s and %s are planning trips to %s countries this year.  There are %li countries they would "
                    "like to visit.  They are deciding which countries to skip.",
                    first.c_str(), second.c_str(), cwgen::words(m_n - m_r).c_str(), long(m_n));
        break;
    }
    case 4:
        m_r = randomIntInRange(3, 5, false);
        m_n = randomIntInRange(8, 20, false);
        text.format("%li out of %li students will ride in a car instead of a van", long(m_r), long(m_n));
        break;
    case 5:
        m_r = randomIntInRange(6, 8, false);
        // n is a multiple of r, so the groups come out even, and there are at least two, so a
        // second trip exists. The division caps n at 32: for r = 6 it allows five groups, 30
        // people.
        m_n = m_r * randomIntInRange(2, 32 / m_r, false);
        text.format("A group of %li people need to take an elevator to the top floor.  They will go in groups of "
                    "%s.  They are deciding who will take the elevator on its second trip.",
                    long(m_n), cwgen::words(m_r).c_str());
        break;
    case 6: {
        m_n = randomIntInRange(4, 7, false);
        // The draw is the number of subjects left undone, so r follows from n: 7 subjects with 3
        // left undone give r = 4.
        m_r = m_n - randomIntInRange(2, 3, false);
        CString name;
        CString pronoun;
        CString possessive;
        randomFirstName(name, pronoun, possessive);
        const CString taken = cwgen::words(m_r);
        const CString subjects = cwgen::words(m_n);
        text.format("%s has homework assignments in %s subjects.  %s only has time to do %s of them.", name.c_str(),
                    subjects.c_str(), capitalizeFirst(pronoun).c_str(), taken.c_str());
        break;
    }
    case 7: {
        // A handshake is an unordered pair: 10 people make C(10, 2) = 45. The permutation template
        // about cards uses the same numbers but counts each direction, giving 90.
        m_r = 2;
        m_n = 10 * randomIntInRange(1, 30, false);
        const CString noun = cwgen::randomGroupNoun();
        text.format("There are %li %s at a meeting.  They each shake hands with everyone else.  How many handshakes "
                    "were there?",
                    long(m_n), noun.c_str());
        break;
    }
    case 8: {
        // The positions share one job title, so they are interchangeable. The permutation template
        // names a different job for each place instead.
        m_r = randomIntInRange(2, 4, false);
        m_n = 5 * randomIntInRange(2, 10, false);
        const CString job =
            randomOfFourStrings("Computer Programmer", "Software Tester", "Manager", "Systems Engineer");
        text.format("There are %li applicants for %s %s positions.", long(m_n), cwgen::words(m_r).c_str(),
                    job.c_str());
        break;
    }
    case 9: {
        m_r = randomIntInRange(2, 3, false);
        const cwgen::Sport& sport = cwgen::randomSport();
        m_n = randomIntInRange(sport.fewest, sport.most, false);
        text.format("A team of %li %s players needs to choose %s players to refill the water cooler.", long(m_n),
                    sport.name, cwgen::words(m_r).c_str());
        break;
    }
    // Template 10. n starts at r + 1, so someone is always left out of the batting order.
    default:
        m_r = randomIntInRange(7, 10, false);
        m_n = randomIntInRange(m_r + 1, 12, false);
        text.format("Selecting which %s players will be in the batting order on a %li person team.",
                    cwgen::words(m_r).c_str(), long(m_n));
        break;
    }
}

// The counterpart of drawCombinationScenario, filling the same members. Here the chosen places
// differ from each other or their order counts. The largest count these ranges allow is 12 players
// taken 10 at a time, 239,500,800, which fits an int.
void MCombinatoricsWordProblemsZPCGenerator::drawPermutationScenario()
{
    const int t = randomIntInRange(1, kPermutationTemplates, false);
    m_signature[1] = t;
    CString& text = m_scenarioText;
    switch (t) {
    case 1:
        // Fixed at three to match the three medals in the text; the medals differ, so 20 runners
        // give 20 * 19 * 18 = 6840.
        m_r = 3;
        m_n = 5 * randomIntInRange(4, 10, false);
        text.format("A group of %li people are going to run a race.  The top three runners earn gold, silver, and "
                    "bronze medals.",
                    long(m_n));
        break;
    case 2: {
        static constexpr std::array<int, 3> kLargest = {60, 44, 12};
        // Row c names 2 + c different offices and takes one long, the number of students. A new
        // row must keep both, as r comes from the row number and the arguments are the same for
        // all rows.
        static constexpr std::array<const char*, 3> kTexts = {
            "The student body of %li students wants to elect a president and vice president.",
            "The student body of %li students wants to elect a president, vice president, and secretary.",
            "The student body of %li students wants to elect a president, vice president, secretary, and "
            "treasurer."};
        const int c = cwgen::oneOfThreeCases();
        m_r = 2 + c;
        m_n = 5 * randomIntInRange(2, kLargest[size_t(c)], false);
        text.format(kTexts[size_t(c)], long(m_n));
        break;
    }
    case 3: {
        const CString first = randomFirstNameOtherThan(CString(""));
        const CString second = randomFirstNameOtherThan(first);
        static constexpr std::array<int, 3> kFewest = {4, 4, 5};
        // Each row takes two names and then one long, in that order, to suit the shared format
        // call. The trips have different lengths, which is what makes their order count.
        static constexpr std::array<const char*, 3> kTexts = {
            "%s and %s are planning trips to two countries this year.  There are %li countries they would like to "
            "visit.  One trip will be one week long and the other two weeks.",
            "%s and %s are planning trips to three countries this year.  There are %li countries they would like to "
            "visit.  One trip will be one week long, another two days, and the other two weeks.",
            "%s and %s are planning trips to four countries this year.  There are %li countries they would like to "
            "visit.  One trip will be one week long, another two days, another two weeks, and the other a month."};
        const int c = cwgen::oneOfThreeCases();
        m_r = 2 + c;
        m_n = randomIntInRange(kFewest[size_t(c)], 15, false);
        text.format(kTexts[size_t(c)], first.c_str(), second.c_str(), long(m_n));
        break;
    }
    case 4: {
        // Every subject is done, so n and r are equal and the count is n!, for example 5! = 120.
        m_n = m_r = randomIntInRange(4, 7, false);
        CString name;
        CString pronoun;
        CString possessive;
        randomFirstName(name, pronoun, possessive);
        text.format("%s has homework in %s subjects.  %s is deciding what order to complete them in.", name.c_str(),
                    cwgen::words(m_n).c_str(), capitalizeFirst(pronoun).c_str());
        break;
    }
    case 5: {
        m_r = 2;
        m_n = 10 * randomIntInRange(1, 30, false);
        const CString noun = cwgen::randomGroupNoun();
        text.format("There are %li %s at a meeting.  They each give a Valentine's Day card to everyone else.  How "
                    "many cards were given?",
                    long(m_n), noun.c_str());
        break;
    }
    case 6: {
        // Each row lists as many different jobs as its r, 2 + c, so which applicant gets which job
        // matters.
        static constexpr std::array<const char*, 3> kTexts = {
            "There are %li applicants for two jobs: computer programmer and software tester.",
            "There are %li applicants for three jobs: computer programmer, software tester, and manager.",
            "There are %li applicants for four jobs: Computer Programmer, Software Tester, Manager, and Systems "
            "Engineer."};
        m_n = 5 * randomIntInRange(2, 10, false);
        const int c = cwgen::oneOfThreeCases();
        m_r = 2 + c;
        text.format(kTexts[size_t(c)], long(m_n));
        break;
    }
    case 7: {
        // Captain and co-captain are different roles, so a team of 12 has 12 * 11 = 132
        // possibilities rather than 66.
        m_r = 2;
        const cwgen::Sport& sport = cwgen::randomSport();
        m_n = randomIntInRange(sport.fewest, sport.most, false);
        text.format("A team of %li %s players needs to choose a captain and co-captain.", long(m_n), sport.name);
        break;
    }
    case 8: {
        // The digits of a combination lock in some order: its settings are
        // the arrangements of the digits, r! of them.
        m_n = m_r = randomIntInRange(3, 5, false);
        // Each string has five different digits. The count r! relies on that, and r must not
        // exceed five. With r = 3 the first string gives "381", which has 6 settings.
        const CString digits = randomOfFourStrings("38175", "10962", "12345", "62413");
        text.format("You are setting the combination on a %s-digit lock.  You want to use the numbers %s but don't "
                    "care what order they are in.",
                    cwgen::words(m_r).c_str(), digits.left(m_r).c_str());
        break;
    }
    // Template 9. The wording asks for the order itself, where the similar combination template
    // asks only which players are in it.
    default:
        m_r = randomIntInRange(7, 10, false);
        m_n = randomIntInRange(m_r + 1, 12, false);
        text.format("The batting order for %s players on a %li person team.", cwgen::words(m_r).c_str(), long(m_n));
        break;
    }
}

bool MCombinatoricsWordProblemsZPCGenerator::buildScenario()
{
    const int which = m_options->perm_or_comb;
    // The kind is settled once, before the loop, so a redraw changes the template and numbers but
    // not the kind.
    m_isCombination = which == Values::PermutationsOnly ? 0 : which == Values::Both ? (percentChance(50) ? 0 : 1) : 1;
    int other = 0;
    m_answerValue = 0;
    // With the ranges above, only the combination race can pass the int range and need another
    // draw. The bound ends the loop in any case, and a count still at zero fails the build.
    for (int draw = 0; draw < kMaxScenarioDraws && m_answerValue <= 0; ++draw) {
        if (m_isCombination) {
            drawCombinationScenario();
            m_answerValue = cwgen::countOrZero(binomialCoefficient(m_n, m_r));
            other = cwgen::countOrZero(permutationCount(m_n, m_r));
        } else {
            drawPermutationScenario();
            m_answerValue = cwgen::countOrZero(permutationCount(m_n, m_r));
            other = cwgen::countOrZero(binomialCoefficient(m_n, m_r));
        }
    }
    if (m_answerValue <= 0)
        return false;

    // The scenario taken the other way: the other word, and where counts are
    // asked the other count (none when that count passed the int range).
    if (complexity() == Values::StateType) {
        addCandidate(answerList(!m_isCombination, 0));
    } else if (percentChance(65) && other > 0) {
        addCandidate(answerList(!m_isCombination, other));
    }
    // Slot 1 was filled with the template number by the draw method; slots 4 and 5 stay zero from
    // the reset in buildQuestion.
    m_signature[0] = m_isCombination;
    m_signature[2] = m_n;
    m_signature[3] = m_r;
    m_prompt.setTextWrapped(m_scenarioText, assignmentHalfWidthFigureSize());
    m_answer = answerList(m_isCombination != 0, m_answerValue);
    return true;
}

std::unique_ptr<MExpQuestion> MCombinatoricsWordProblemsZPCGenerator::generateQuestion()
{
    return sequencegenerators::firstBuilt(kMaxBuildAttempts, [this] { return buildQuestion(); });
}

std::unique_ptr<MExpQuestion> MCombinatoricsWordProblemsZPCGenerator::buildQuestion()
{
    // Each attempt starts clean, so a candidate left by a failed attempt cannot turn up among the
    // choices of the next scenario.
    m_signature = {};
    clearCandidates();
    if (!buildScenario())
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        sequencegenerators::newQuestion(m_options->multipleChoice != 0, answersRevealed());
    const std::array<int, 6>& p = m_signature;
    question->setSignature(kTypeCode, p[0], p[1], p[2], p[3], p[4], p[5]);
    setKindTexts();
    question->setPrompt(m_prompt);
    // The right answer takes index 0 and wrong ones follow from 1; the scramble at the end moves
    // it from there.
    question->setChoice(0, m_answer, true);
    int index = 1;
    fillDeferredChoices(index, question.get(), kInOrder, 0);
    if (complexity() == Values::StateType) {
        // The two words are all there is to offer.
        question->setNumChoicesAvailable(index);
        // Only ever lowers the number shown, so a question already set to show fewer choices keeps
        // its setting.
        if (index < question->numChoicesShown())
            question->setNumChoicesShown(index);
    } else {
        // The index advances only when setChoice accepts an offer, whereas the offer counter also
        // moves on skipped and refused ones. That bounds the loop; running out gives up this
        // question and returns null.
        for (int offer = 0; index < kChoiceCount; ++offer) {
            if (offer >= kMaxWrongOffers)
                return nullptr;
            const int w = countingtwins::wrongCountValue(m_answerValue, cwgen::kWrongFactorTop, cwgen::kWrongRounding,
                                                         cwgen::kWrongRoundPercent);
            if (w <= 0)
                continue;
            // The word is drawn independently of the number, so a wrong choice may carry the right
            // word with a wrong count. For Solve answerList leaves the word out.
            const bool combination = percentChance(50);
            if (question->setChoice(index, answerList(combination, w), false))
                ++index;
        }
    }
    question->scrambleChoices(true);
    return question;
}
