// The rule tables of the identity engine and the two rule sets its owners
// load. Each table brings its rules, the range of rule indices that forms
// its category, and the atoms from which the pool's random expressions are
// built.

#include "questiontypes/trigidentities/MTrigIdentityEngine.h"

namespace {

// The arguments of the variants of a table's base rules, in this order.
constexpr const char* kVariantArguments[] = {"2x", "3x", "4x", "x/2"};

// An atom given as typed text; "1" and "2" are the integers.
MExpression atomOf(const char* text)
{
    // The second character is checked too, since atoms such as "1+cos(2x)" and "2*sin(x)*cos(x)"
    // also begin with 1 or 2 and must reach the text constructor whole.
    if (text[0] == '1' && text[1] == 0)
        return MExpression(1);
    if (text[0] == '2' && text[1] == 0)
        return MExpression(2);
    return MExpression(text);
}

} // namespace

// Adds one table behind the rules already present, so a rule's index depends on the order of the
// calls. The table is completed locally first; its size then fixes the index range of the
// category.
void MTrigIdentityEngine::appendTable(std::initializer_list<RuleText> rules, bool withArgumentVariants, int category,
                                      std::initializer_list<const char*> atoms)
{
    std::vector<MIdentityRule> table;
    for (const RuleText& rule : rules)
        table.emplace_back(MExpression(rule.a), MExpression(rule.b));
    if (withArgumentVariants) {
        // Taken before the loop, because the variants go into the same vector and must not get
        // variants of their own. With n base rules, variant k of rule i lands at n + 4*i + k: in
        // the reciprocal table, the "4x" variant of the sec rule is 5 + 4 + 2 = 11.
        const size_t baseCount = table.size();
        for (size_t i = 0; i < baseCount; ++i) {
            for (const char* argument : kVariantArguments)
                table.push_back(table[i].withArgument(MExpression(argument)));
        }
    }
    MRuleCategory range;
    range.first = int(m_rules.size());
    // The range includes its last index: 25 rules added to an empty engine give 0 to 24. An empty
    // table gives last = first - 1, which matches no index.
    range.last = range.first + int(table.size()) - 1;
    range.category = category;
    for (MIdentityRule& rule : table) {
        // The slots are assigned before the rules are copied into m_rules, so the copies carry
        // them. One hash pair is added per rule in the same order, which keeps m_ruleSideHashes
        // parallel to m_rules.
        rule.assignFactorSlots(m_partMemo);
        m_ruleSideHashes.emplace_back(rule.sideComparisonHash(false), rule.sideComparisonHash(true));
    }
    m_rules.insert(m_rules.end(), table.begin(), table.end());
    m_categories.push_back(range);
    for (const char* atom : atoms)
        m_atoms.push_back(atomOf(atom));
}

void MTrigIdentityEngine::addReciprocalQuotientRules()
{
    appendTable(
        {
            {"csc(x)", "1/sin(x)"},
            {"sec(x)", "1/cos(x)"},
            {"cot(x)", "1/tan(x)"},
            {"tan(x)", "sin(x)/cos(x)"},
            {"cot(x)", "cos(x)/sin(x)"},
        },
        true, CategoryReciprocalQuotient, {"sin(x)", "cos(x)", "tan(x)", "sec(x)", "csc(x)", "cot(x)", "1"});
}

void MTrigIdentityEngine::addPythagoreanRules()
{
    appendTable(
        {
            {"sin(x)^2 + cos(x)^2", "1"},
            {"tan(x)^2 + 1", "sec(x)^2"},
            {"cot(x)^2 + 1", "csc(x)^2"},
        },
        true, CategoryPythagorean, {"sin(x)^2", "cos(x)^2", "tan(x)^2", "sec(x)^2", "csc(x)^2", "cot(x)^2", "1"});
}

void MTrigIdentityEngine::addDoubleAngleRules()
{
    // The 4x rows are written out because this table takes no argument variants. The several rows
    // for cos(2x) are separate rules with their own indices.
    appendTable(
        {
            {"sin(2x)", "2*sin(x)*cos(x)"},
            {"cos(2x)", "cos(x)*cos(x) - sin(x)*sin(x)"},
            {"cos(2x)", "2*cos(x)*cos(x) - 1"},
            {"cos(2x)", "1 - 2*sin(x)*sin(x)"},
            {"tan(2x)", "2*tan(x)/(1-tan(x)*tan(x))"},
            {"sin(4x)", "2*sin(2x)*cos(2x)"},
            {"cos(4x)", "cos(2x)*cos(2x) - sin(2x)*sin(2x)"},
            {"cos(4x)", "2*cos(2x)*cos(2x) - 1"},
            {"cos(4x)", "1 - 2*sin(2x)*sin(2x)"},
            {"tan(4x)", "2*tan(2x)/(1-tan(2x)*tan(2x))"},
        },
        false, CategoryDoubleAngle,
        {"tan(x)", "sin(2x)", "cos(2x)", "tan(2x)", "sin(4x)", "cos(4x)", "tan(4x)", "2*sin(x)*cos(x)",
         "2*sin(x)*sin(x)", "2*cos(x)*cos(x)", "1 - tan(x)*tan(x)"});
}

void MTrigIdentityEngine::addPowerReducingRules()
{
    appendTable(
        {
            {"sin(x)^2", "(1 - cos(2x))/2"},
            {"cos(x)^2", "(1 + cos(2x))/2"},
            {"tan(x)^2", "(1 - cos(2x))/(1 + cos(2x))"},
        },
        false, CategoryPowerReducing, {"sin(x)^2", "cos(x)^2", "tan(x)^2", "1+cos(2x)", "1-cos(2x)", "2"});
}

void MTrigIdentityEngine::loadFundamentalRules()
{
    addReciprocalQuotientRules();
    addPythagoreanRules();
}

// Loaded into an empty engine, the tables take indices 0-24, 25-39, 40-49 and 50-52. The loaders
// append without clearing, so a second load would repeat the rules under new indices.
void MTrigIdentityEngine::loadMultipleAngleRules()
{
    addReciprocalQuotientRules();
    addPythagoreanRules();
    addDoubleAngleRules();
    addPowerReducingRules();
    m_requiredArguments.emplace_back("2x");
    m_requiredArguments.emplace_back("4x");
}

// Ranges are searched in the order of loading, both ends included. An index outside them gives 0.
int MTrigIdentityEngine::categoryOf(int ruleIndex) const
{
    for (const MRuleCategory& range : m_categories) {
        if (ruleIndex >= range.first && ruleIndex <= range.last)
            return range.category;
    }
    return 0;
}
