// The memo of the two passes: results of whole subtrees, keyed by an exact
// image of the tree, kept for as long as the outermost pass on the thread
// runs.
//
// Most subtrees a pass meets it meets once, and for them the key and the
// kept result are pure cost. So the first meeting of a small tree
// only notes a fingerprint of it; a tree met again is imaged, and its
// result is remembered from then on, so a repeated small subtree is
// rewritten at most twice. A large tree is remembered at once when its
// pass began many passes for the size of its result: that pass costs far
// more than its key and kept result. A large result reached with few
// passes is mostly never met again, and keeping it costs more than a
// second pass over the few that are: it is remembered from its tree's
// second meeting on. While the memo has room, a tree is
// rewritten twice at most either way, so nested forms do not double with
// each level.
//
// A large result is kept as its exact image, read back at each recall: an
// image takes a small part of a copy's bytes and makes no nodes, and most
// large results are never recalled. A small result, a result holding a
// payload (which the image leaves out) and one kept for its callers to
// share are kept as trees.
//
// The bytes are bounded, and most of them are kept results. When the
// bound is reached, the results that saved least work per byte, times the
// uses they had, make room for one that saves more: the work of a pass is
// the number of passes begun inside it, so a long pass over a small result
// stays while a large result that was quick to reach goes first, and a
// result recalled again and again stays while one never met again goes.
// A result refused room is made again each time it is wanted: each
// refusal counts as a use, so one wanted often gets in at last.

#include "math/expression/MExpression.h"
#include "math/expression/TreeImage.h"
#include "math/values/MMathObject.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

using treeimage::ImageCursor;
using treeimage::ImageWriter;
using treeimage::imageHash;
using treeimage::kMaxNodeImageBytes;
using treeimage::readTree;
using treeimage::writeTree;

namespace {

// Bytes of keys and results a memo keeps at most, unless its scope sets
// fewer; beyond it nothing more is remembered (recalling goes on), so the
// memo never outgrows the trees.
constexpr size_t kMaxMemoBytes = size_t(64) << 20;

// Keys whose refusals are counted at most.
constexpr size_t kMaxRefusals = size_t(1) << 16;

// Trees of this many nodes are remembered at their first meeting.
constexpr int kFirstSightNodes = 24;
// A copied result taking more bytes than this per pass begun inside its
// pass is kept only when its tree is met again.
constexpr uint64_t kKeptBytesPerPass = 2000;
// What one noted fingerprint counts against the bound.
constexpr size_t kSightingBytes = 2 * sizeof(uint64_t);

// Fingerprints in one flat array, open addressing with linear probing. The
// empty slot is 0, so a fingerprint 0 is kept as 1: like any collision,
// that costs an image, never a wrong result.
class FingerprintSet
{
public:
    // Whether the value is in the set; when it is not and `mayAdd` allows,
    // it is added.
    bool findOrAdd(uint64_t value, bool mayAdd)
    {
        value = value == 0 ? 1 : value;
        if (m_slots.empty())
            m_slots.assign(kInitialSlots, 0);
        for (size_t i = slotOf(value);; i = (i + 1) & (m_slots.size() - 1)) {
            if (m_slots[i] == value)
                return true;
            if (m_slots[i] == 0) {
                if (mayAdd)
                    add(i, value);
                return false;
            }
        }
    }

private:
    // Small at first: most memos live for one short command on a small tree
    // and note a few dozen fingerprints, and a memo is opened for every
    // such command, so that zeroing a large table would cost more than the
    // command.
    static constexpr size_t kInitialSlots = 64;

    size_t slotOf(uint64_t value) const { return size_t(value) & (m_slots.size() - 1); }

    void add(size_t slot, uint64_t value)
    {
        m_slots[slot] = value;
        // At most half full, so that probes stay short.
        if (++m_count * 2 <= m_slots.size())
            return;
        std::vector<uint64_t> old(m_slots.size() * 2, 0);
        old.swap(m_slots);
        for (const uint64_t kept : old) {
            if (kept == 0)
                continue;
            size_t i = slotOf(kept);
            while (m_slots[i] != 0)
                i = (i + 1) & (m_slots.size() - 1);
            m_slots[i] = kept;
        }
    }

    std::vector<uint64_t> m_slots;
    size_t m_count = 0;
};

struct MemoEntry
{
    // Shared with the comparisons reading it, so that a recalled comparison
    // copy is not copied again and stays whole if the entry makes room.
    std::shared_ptr<const MExpression> result;
    // Or the result's exact image, read back at each recall. Most large
    // results are never recalled, and an image is a small part of the bytes
    // of a copy, with no nodes to make now and free at the end.
    std::string image;
    size_t bytes = 0;
    // The work one use of the result saves per byte, and how often it has
    // been used: the pass that made it and every recall since.
    double workPerByte = 0;
    double uses = 0;

    double worth() const { return workPerByte * uses; }
    bool holdsResult() const { return result || !image.empty(); }
};

// A key with its hash, which the map reads instead of hashing the image
// again. A kept key views the memo's byte store; a key looked up views the
// pass's own key on the stack.
struct MemoKey
{
    std::string_view image;
    size_t hash = 0;
};

// The bytes of the kept keys and plain values, back to back in blocks that
// are freed together when the memo ends: one allocation per block rather
// than one per key, and nothing to free key by key. A key stays when its
// result makes room, so only its result's bytes are given back then.
class ByteStore
{
public:
    std::string_view keep(std::string_view bytes)
    {
        if (!m_next || bytes.size() > m_left) {
            m_blockBytes = std::min(2 * m_blockBytes, kMaxBlockBytes);
            const size_t size = std::max(m_blockBytes, bytes.size());
            m_blocks.emplace_back(new char[size]);
            m_next = m_blocks.back().get();
            m_left = size;
        }
        char* kept = m_next;
        std::memcpy(kept, bytes.data(), bytes.size());
        m_next += bytes.size();
        m_left -= bytes.size();
        return std::string_view(kept, bytes.size());
    }

private:
    // Blocks double from 4 KB, so that a short command takes little.
    static constexpr size_t kMaxBlockBytes = size_t(256) << 10;

    std::vector<std::unique_ptr<char[]>> m_blocks;
    char* m_next = nullptr;
    size_t m_left = 0;
    size_t m_blockBytes = size_t(2) << 10;
};

struct MemoKeyHash
{
    size_t operator()(const MemoKey& key) const { return key.hash; }
};

struct MemoKeyEqual
{
    bool operator()(const MemoKey& a, const MemoKey& b) const { return a.hash == b.hash && a.image == b.image; }
};

// The remembered results: keys and entries in one flat array, open
// addressing with linear probing, so that a look-up reads a slot or two
// instead of a chain of nodes, and remembering allocates nothing. A result
// that makes room leaves its key in place with no result, which reads as
// absent; remembering the key again fills the slot anew.
class ResultMap
{
public:
    struct Slot
    {
        // A null image marks an empty slot: kept keys are never empty.
        MemoKey key;
        MemoEntry entry;
    };

    // The slot of the key, or null.
    Slot* find(const MemoKey& key)
    {
        if (m_slots.empty())
            return nullptr;
        const size_t mask = m_slots.size() - 1;
        for (size_t i = key.hash & mask;; i = (i + 1) & mask) {
            Slot& slot = m_slots[i];
            if (!slot.key.image.data())
                return nullptr;
            if (slot.key.hash == key.hash && slot.key.image == key.image)
                return &slot;
        }
    }
    // The slot of the key, made when there is none (`added`); its key then
    // views `key`'s bytes, which the caller replaces by kept ones.
    Slot& findOrAdd(const MemoKey& key, bool& added)
    {
        added = false;
        // At most half full, so that probes stay short.
        if ((m_count + 1) * 2 > m_slots.size())
            grow();
        const size_t mask = m_slots.size() - 1;
        for (size_t i = key.hash & mask;; i = (i + 1) & mask) {
            Slot& slot = m_slots[i];
            if (!slot.key.image.data()) {
                slot.key = key;
                ++m_count;
                added = true;
                return slot;
            }
            if (slot.key.hash == key.hash && slot.key.image == key.image)
                return slot;
        }
    }

    // Calls `visit` on every slot holding a result.
    template <typename Visit>
    void forEachResult(Visit visit)
    {
        for (Slot& slot : m_slots) {
            if (slot.key.image.data() && slot.entry.holdsResult())
                visit(slot);
        }
    }

private:
    // Small at first, for the same reason as the fingerprints: the slots
    // are made and destroyed with every short command's memo.
    static constexpr size_t kInitialSlots = 16;

    void grow()
    {
        std::vector<Slot> old(std::max(kInitialSlots, 2 * m_slots.size()));
        old.swap(m_slots);
        const size_t mask = m_slots.size() - 1;
        for (Slot& kept : old) {
            if (!kept.key.image.data())
                continue;
            size_t i = kept.key.hash & mask;
            while (m_slots[i].key.image.data())
                i = (i + 1) & mask;
            m_slots[i] = std::move(kept);
        }
    }

    std::vector<Slot> m_slots;
    size_t m_count = 0;
};

struct MemoTable
{
    // The work of the memo's command counts from `passesBefore` passes
    // begun on the thread, and from the nodes made so far.
    MemoTable(uint64_t passesBefore, size_t byteBound)
        : byteBound(byteBound)
        , passesBefore(passesBefore)
    {
    }

    // The work a result saves per byte it takes, as it was when queued, and
    // the place of its key in `worthKeys`.
    using Worth = std::pair<double, size_t>;

    // Bytes of keys and results kept at most.
    const size_t byteBound;
    ResultMap results;
    // Plain values worked out from trees, as their bytes; they stay until
    // the memo ends.
    std::unordered_map<MemoKey, std::string_view, MemoKeyHash, MemoKeyEqual> treeValues;
    // Expressions worked out from pairs of trees; they stay until the memo
    // ends.
    std::unordered_map<MemoKey, std::unique_ptr<const MExpression>, MemoKeyHash, MemoKeyEqual> pairResults;
    // The least worthy result on top; every result has one entry, which
    // moves down as the result is recalled.
    std::priority_queue<Worth, std::vector<Worth>, std::greater<Worth>> leastWorthy;
    std::vector<MemoKey> worthKeys;
    // How often a result was refused room, by its key's hash: a result
    // made again and again is worth that many uses when it asks again.
    // Cleared when full, so it stays small beside the bound.
    std::unordered_map<size_t, uint32_t> refusals;
    // Fingerprints of the trees a pass has met.
    FingerprintSet sighted;
    // The kept keys of results, and those of plain values with the values:
    // apart, since only result keys are ever moved.
    ByteStore resultKeys;
    ByteStore store;
    size_t bytes = 0;
    // Bytes of kept keys whose results made room: counted in `bytes` until
    // the keys are dropped.
    size_t staleKeyBytes = 0;
    // Results that made room for others.
    size_t droppedResults = 0;
    // The thread's counts of passes begun and nodes made when the memo
    // began: its command's work is what they have grown by since.
    uint64_t passesBefore;
    uint64_t nodesBefore = MExpression::nodesMadeOnThread();

    // Keeps the keys of the results held and drops the others, once they
    // take a sixteenth of the bound: a memo whose results keep making room
    // for others would otherwise fill with their keys. Only the result map
    // and the queue view result keys, and neither is in use here.
    void dropStaleKeys()
    {
        if (staleKeyBytes < byteBound / 16)
            return;
        ResultMap keptResults;
        ByteStore keptKeys;
        std::vector<MemoKey> keptWorthKeys;
        std::vector<Worth> worths;
        results.forEachResult([&](ResultMap::Slot& slot) {
            const MemoKey key{keptKeys.keep(slot.key.image), slot.key.hash};
            bool added = false;
            ResultMap::Slot& kept = keptResults.findOrAdd(key, added);
            kept.entry = std::move(slot.entry);
            worths.emplace_back(kept.entry.worth(), keptWorthKeys.size());
            keptWorthKeys.push_back(key);
        });
        results = std::move(keptResults);
        resultKeys = std::move(keptKeys);
        worthKeys = std::move(keptWorthKeys);
        leastWorthy = decltype(leastWorthy)(std::greater<Worth>(), std::move(worths));
        bytes -= staleKeyBytes;
        staleKeyBytes = 0;
    }

    // Drops the least worthy results until `needed` more bytes fit, as long
    // as each dropped one is worth less than `worth`; false when they do
    // not fit then.
    bool makeRoom(size_t needed, double worth)
    {
        if (needed > byteBound)
            return false;
        if (bytes + needed > byteBound)
            dropStaleKeys();
        while (bytes + needed > byteBound) {
            if (leastWorthy.empty() || leastWorthy.top().first >= worth)
                return false;
            const Worth least = leastWorthy.top();
            ResultMap::Slot* found = results.find(worthKeys[least.second]);
            leastWorthy.pop();
            // Recalled since it was queued: it goes back at its worth now.
            if (found->entry.worth() > least.first) {
                leastWorthy.emplace(found->entry.worth(), least.second);
                continue;
            }
            bytes -= found->entry.bytes - found->key.image.size();
            staleKeyBytes += found->key.image.size();
            found->entry = MemoEntry{};
            ++droppedResults;
        }
        return true;
    }
};

thread_local MemoTable* t_memoTable = nullptr;

thread_local uint64_t t_nestingCuts = 0;
thread_local uint64_t t_passesBegun = 0;
// The keys of the passes running on the thread lie back to back in one
// buffer, outermost first, since a pass opens and closes inside the one
// that runs it. A pass's key is written at the end, and a key becomes a
// string of its own only when its result is remembered: most passes meet a
// remembered result or remember nothing.
struct KeyStack
{
    // Grown, never shrunk: its capacity serves every later pass.
    std::string buffer;
    size_t used = 0;
};
thread_local KeyStack t_keys;
// The passes running on the thread, outermost first, each with the place
// of its key. Keys are told apart by length first, which leaves few to
// compare in full.
struct OpenPass
{
    const void* memo;
    size_t keyOffset;
    size_t keyLength;

    std::string_view key() const { return std::string_view(t_keys.buffer).substr(keyOffset, keyLength); }
};
thread_local std::vector<OpenPass> t_openPasses;

// The steps read a missing record as the default one, field by field, so
// a record holding the defaults is keyed as none: a copy simplified
// without options then meets what the command's own pass remembered.
bool readAsNoOptions(const MSimplifyOptions* options)
{
    if (!options)
        return true;
    static const MSimplifyOptions defaults;
    return options->rootsForRationalExponents == defaults.rootsForRationalExponents
        && options->powerOfProductRule == defaults.powerOfProductRule
        && options->powerOfTermRule == defaults.powerOfTermRule && options->expandPowers == defaults.expandPowers
        && options->subCommand == defaults.subCommand && options->thoroughQuotients == defaults.thoroughQuotients
        && options->rationalizeDenominators == defaults.rationalizeDenominators
        && options->absForEvenRoots == defaults.absForEvenRoots
        && options->integerFactoringMode == defaults.integerFactoringMode;
}

// The pass code, then the options, each field as one byte when all fit in
// one.
void writePassAndOptions(ImageWriter& writer, int passCode, const MSimplifyOptions* options)
{
    ImageCursor out = writer.open(kMaxNodeImageBytes);
    out.value(int32_t(passCode));
    if (readAsNoOptions(options)) {
        out.byte(0);
        writer.close(out);
        return;
    }
    const int32_t fields[] = {options->rootsForRationalExponents, options->powerOfProductRule,
                              options->powerOfTermRule,           options->expandPowers,
                              options->subCommand,                options->thoroughQuotients,
                              options->rationalizeDenominators,   options->absForEvenRoots,
                              options->integerFactoringMode};
    const bool small = std::all_of(std::begin(fields), std::end(fields),
                                   [](int32_t field) { return field >= INT8_MIN && field <= INT8_MAX; });
    out.byte(small ? 1 : 2);
    for (const int32_t field : fields) {
        if (small)
            out.byte(uint8_t(int8_t(field)));
        else
            out.value(field);
    }
    writer.close(out);
}

// A 64-bit digest of the fields the image holds, taken without building
// it. Equal trees have equal fingerprints; unequal ones that collide only
// cost an image.
class Fingerprint
{
public:
    void add(uint64_t value)
    {
        m_value = (m_value ^ value) * 0x9E3779B97F4A7C15ull;
        m_value ^= m_value >> 32;
    }
    void addPair(int32_t first, int32_t second) { add(uint64_t(uint32_t(first)) << 32 | uint32_t(second)); }
    uint64_t value() const { return m_value; }

private:
    uint64_t m_value = 0x243F6A8885A308D3ull;
};


void addOptions(Fingerprint& fingerprint, const MSimplifyOptions* options)
{
    if (readAsNoOptions(options)) {
        fingerprint.add(0);
        return;
    }
    fingerprint.addPair(options->rootsForRationalExponents, options->powerOfProductRule);
    fingerprint.addPair(options->powerOfTermRule, options->expandPowers);
    fingerprint.addPair(options->subCommand, options->thoroughQuotients);
    fingerprint.addPair(options->rationalizeDenominators, options->absForEvenRoots);
    fingerprint.addPair(options->integerFactoringMode, 1);
}

bool subtreePrint(const MExpression& node, MExpression::SightPrint& print);

// Adds what a subscript holds, with its nodes; false where writeSubscript
// is.
bool addSubscript(Fingerprint& fingerprint, const MMathObject& holder, int& nodes)
{
    const MExpression* expression = holder.expressionPayload();
    if (!expression)
        return false;
    fingerprint.addPair(holder.fontSize(), int32_t(holder.color()));
    fingerprint.addPair(holder.fontWeight(), int32_t(holder.italic()) << 1 | int32_t(holder.underline()));
    fingerprint.addPair(holder.isCompared(), 0);
    MExpression::SightPrint part;
    if (!subtreePrint(*expression, part))
        return false;
    fingerprint.add(part.value);
    nodes += part.nodes;
    return true;
}

// Terms are left out: they are changed in place without their state
// being written, and their print is quickly made.
bool keepsPrint(const MExpression& node)
{
    return node.kind() != ExpressionTerm
        && (node.simplifyState() == StateSimplified || node.simplifyState() == StateNormalized);
}

// The fingerprint of a subtree and its node count, up to kFirstSightNodes
// (that many stands for a tree at least as large, whose print is left
// unfinished: what it holds beyond is checked by the image). False where
// writeTree is. A settled node keeps its print, so the passes over its
// parents read it instead of walking it again; a stale print (a settled
// node changed in place) only decides whether a tree is imaged.
bool subtreePrint(const MExpression& node, MExpression::SightPrint& print)
{
    const bool settled = keepsPrint(node);
    if (settled && node.keptSightPrint().nodes != 0) {
        print = node.keptSightPrint();
        return print.nodes > 0;
    }
    const auto keep = [&node, &print, settled](const MExpression::SightPrint& made) {
        print = made;
        if (settled)
            node.keepSightPrint(made);
        return made.nodes > 0;
    };
    Fingerprint fingerprint;
    int nodes = 1;
    // The kind, the child count and the codes folded into one word, each
    // code by its distance from its first value: unequal only past their
    // usual ranges, where a collision costs an image.
    // (Taken in unsigned arithmetic: a code read from a file may be any int.)
    const auto code = [](int value, int first) { return uint64_t(uint32_t(value) - uint32_t(first)); };
    fingerprint.add(uint64_t(uint32_t(node.kind())) << 40 ^ uint64_t(uint32_t(node.childCount())) << 24
                    ^ code(node.simplifyState(), StateNotSimplified) ^ code(node.quotientStyle(), QuotientBuiltUp) << 4
                    ^ code(node.productStyle(), ProductDot) << 8 ^ code(node.negativeStyle(), NegativeParentheses) << 12
                    ^ code(node.imaginaryStyle(), ImaginaryParentheses) << 16
                    ^ code(node.angleUnit(), AngleDegrees) << 20);
    // Only a payload kind holds a payload.
    if (MExpression::isPayloadKind(node.kind()))
        return keep({0, -1});
    if (node.kind() == ExpressionTerm) {
        const MTerm& term = node.term();
        const MNumber& number = term.coefficient();
        // An integer's other number fields are left out: integers that
        // differ only there collide, which costs an image.
        fingerprint.add(uint64_t(uint32_t(number.integerValue())) << 32
                        ^ uint64_t(uint32_t(term.variables().entries().size())) << 16
                        ^ uint64_t(uint32_t(term.state())) << 8 ^ uint64_t(number.imaginary() ? 1 : 0) << 5
                        ^ uint64_t(term.variables().isNormalized() ? 1 : 0) << 4 ^ uint64_t(uint32_t(number.kind())));
        if (number.kind() != MNumber::Integer) {
            fingerprint.add(std::bit_cast<uint64_t>(number.decimalValue()));
            fingerprint.addPair(number.numerator(), number.denominator());
        }
        for (const MVariablePower& entry : term.variables().entries()) {
            fingerprint.addPair(entry.symbol(), entry.exponent());
            if (entry.subscript() && !addSubscript(fingerprint, *entry.subscript(), nodes))
                return keep({0, -1});
            if (nodes >= kFirstSightNodes)
                return keep({0, kFirstSightNodes});
        }
    }
    for (const MExpression* child : node.childArray()) {
        if (nodes >= kFirstSightNodes)
            return keep({0, kFirstSightNodes});
        MExpression::SightPrint part;
        if (!subtreePrint(*child, part))
            return keep({0, -1});
        fingerprint.add(part.value);
        nodes += part.nodes;
    }
    return keep({fingerprint.value(), std::min(nodes, kFirstSightNodes)});
}

// Notes a small tree when the pass meets it for the first time; true then
// (and for a tree the image cannot hold), false for a tree met before and
// for a large tree (`large`).
bool firstSighting(int passCode, const MSimplifyOptions* options, const MExpression& node, bool& large)
{
    large = false;
    MExpression::SightPrint print;
    if (!subtreePrint(node, print))
        return true;
    large = print.nodes >= kFirstSightNodes;
    if (large)
        return false;
    Fingerprint fingerprint;
    fingerprint.add(uint64_t(passCode));
    addOptions(fingerprint, options);
    fingerprint.add(print.value);
    MemoTable& table = *t_memoTable;
    const bool roomLeft = table.bytes + kSightingBytes <= table.byteBound;
    if (table.sighted.findOrAdd(fingerprint.value(), roomLeft))
        return false;
    if (roomLeft)
        table.bytes += kSightingBytes;
    return true;
}

// Notes the key of a pass whose copied result would be remembered; true
// when the key is new and noted. Keys share the set with the small trees'
// prints, in a value of their own: a collision only remembers a result
// sooner. With no room to note it, a key counts as met before, and its
// result asks for room as any other.
bool firstKeySighting(size_t keyHash)
{
    MemoTable& table = *t_memoTable;
    if (table.bytes + kSightingBytes > table.byteBound)
        return false;
    const uint64_t value = (uint64_t(keyHash) ^ 0x6A09E667F3BCC909ull) * 0xBF58476D1CE4E5B9ull;
    if (table.sighted.findOrAdd(value, true))
        return false;
    table.bytes += kSightingBytes;
    return true;
}

size_t nodeCount(const MExpression& node)
{
    size_t count = 1;
    for (const MExpression* child : node.childArray())
        count += nodeCount(*child);
    return count;
}

} // namespace

MExpression::PassMemo::PassMemo(int passCode, const MSimplifyOptions* options, const MExpression& node,
                                FirstMeeting firstMeeting)
{
    m_workBefore = ++t_passesBegun;
    // A term is rewritten faster than looked up, unless its subscripts
    // hold expressions that are simplified with it.
    if ((node.kind() == ExpressionTerm && !node.term().variables().hasSubscripts())
        || node.kind() == ExpressionInvalid)
        return;
    if (options && options->depthBudget >= 0)
        return;
    if (!t_memoTable) {
        // The pass that opens the memo is part of its work.
        t_memoTable = new MemoTable(m_workBefore - 1, kMaxMemoBytes);
        m_ownsTable = true;
    }
    bool large = false;
    // A tree kept at once is noted all the same, so that a usual pass
    // meeting it later looks for what was kept.
    if (firstSighting(passCode, options, node, large) && firstMeeting == FirstMeeting::NoteOnly)
        return;
    ImageWriter image(t_keys.buffer, t_keys.used);
    writePassAndOptions(image, passCode, options);
    if (!writeTree(image, node))
        return;
    const std::string_view key = image.view();
    m_keyHash = imageHash(key);
    // A small tree is imaged from its second meeting on, when its result
    // is to be remembered at once.
    if (!large)
        firstKeySighting(m_keyHash);
    m_cutsBefore = t_nestingCuts;
    m_usable = true;
    // A pass is a function of its key: met again inside itself, it would
    // repeat the same steps at every level down to the cap.
    m_repeatsOpenPass = std::any_of(t_openPasses.begin(), t_openPasses.end(), [key](const OpenPass& open) {
        return open.keyLength == key.size() && open.key() == key;
    });
    t_openPasses.push_back(OpenPass{this, image.start(), key.size()});
    t_keys.used = image.start() + key.size();
    m_open = true;
}

std::string_view MExpression::PassMemo::key() const
{
    // The innermost open pass, but for one that outlives a pass it began.
    const auto place = std::find_if(t_openPasses.rbegin(), t_openPasses.rend(),
                                    [this](const OpenPass& open) { return open.memo == this; });
    return place != t_openPasses.rend() ? place->key() : std::string_view();
}

void MExpression::PassMemo::close()
{
    if (!m_open)
        return;
    m_open = false;
    const auto place = std::find_if(t_openPasses.rbegin(), t_openPasses.rend(),
                                    [this](const OpenPass& open) { return open.memo == this; });
    if (place != t_openPasses.rend())
        t_openPasses.erase(std::next(place).base());
    t_keys.used = t_openPasses.empty() ? 0 : t_openPasses.back().keyOffset + t_openPasses.back().keyLength;
}

MExpression::PassMemo::~PassMemo()
{
    close();
    if (m_ownsTable) {
        delete t_memoTable;
        t_memoTable = nullptr;
    }
}

bool MExpression::PassMemo::recall(MExpression& node) const
{
    if (!m_usable || !m_open)
        return false;
    ResultMap::Slot* found = t_memoTable->results.find(MemoKey{key(), m_keyHash});
    if (!found || !found->entry.holdsResult())
        return false;
    ++found->entry.uses;
    if (found->entry.result)
        node = *found->entry.result;
    else if (!readTree(found->entry.image, node))
        return false;
    return true;
}

std::shared_ptr<const MExpression> MExpression::PassMemo::recallShared() const
{
    if (!m_usable || !m_open)
        return nullptr;
    ResultMap::Slot* found = t_memoTable->results.find(MemoKey{key(), m_keyHash});
    if (!found || !found->entry.holdsResult())
        return nullptr;
    ++found->entry.uses;
    if (found->entry.result)
        return found->entry.result;
    auto read = std::make_shared<MExpression>();
    if (!readTree(found->entry.image, *read))
        return nullptr;
    return read;
}

bool MExpression::PassMemo::mayRemember() const
{
    // A result the nesting cap cut short is not passed on to a shallower
    // place that could have finished it; one the size bound made invalid
    // is remembered like any other.
    return m_open && m_usable && t_nestingCuts == m_cutsBefore;
}

void MExpression::PassMemo::remember(const MExpression& result)
{
    // A pass that began no pass inside it did its own steps alone: doing
    // them again costs about what copying its result does, and most such
    // results are never met again.
    if (!mayRemember() || t_passesBegun == m_workBefore) {
        close();
        return;
    }
    // Most large results made with few passes are never recalled: keeping
    // them costs more than a second pass over the few that are. Such a result is kept from its
    // tree's second meeting on.
    const int nodes = int(nodeCount(result));
    const uint64_t work = t_passesBegun - m_workBefore;
    if (uint64_t(nodes) * sizeof(MExpression) > kKeptBytesPerPass * work && firstKeySighting(m_keyHash)) {
        close();
        return;
    }
    // A large result is kept as its image, written past this pass's key
    // (which stays open until it is kept): most are never recalled. A small
    // one is kept as a copy, which is recalled faster than an image is
    // read: small trees, whose results are mostly small, are kept only once
    // met again, and are then likely to be met once more.
    ImageWriter image(t_keys.buffer, t_keys.used);
    if (nodes >= kFirstSightNodes && writeTree(image, result)) {
        keep(nullptr, std::string(image.view()));
        return;
    }
    rememberShared(std::make_shared<const MExpression>(result), nodes);
}

void MExpression::PassMemo::rememberShared(std::shared_ptr<const MExpression> result, int nodes)
{
    if (!mayRemember()) {
        close();
        return;
    }
    keep(std::move(result), std::string(), nodes);
}

void MExpression::PassMemo::keep(std::shared_ptr<const MExpression> result, std::string image, int nodes)
{
    MemoTable& table = *t_memoTable;
    const size_t resultBytes = result ? (nodes > 0 ? size_t(nodes) : nodeCount(*result)) * sizeof(MExpression)
                                      : sizeof(MemoEntry) + image.size();
    const size_t bytes = key().size() + resultBytes;
    const double workPerByte = double(t_passesBegun - m_workBefore + 1) / double(bytes);
    const auto refused = table.refusals.find(m_keyHash);
    const double uses = 1.0 + (refused != table.refusals.end() ? refused->second : 0);
    const double worth = workPerByte * uses;
    // The key leaves the stack as the pass closes: a pass remembers its
    // result once.
    if (!table.makeRoom(bytes, worth)) {
        if (refused != table.refusals.end())
            ++refused->second;
        else if (table.refusals.size() < kMaxRefusals)
            table.refusals.emplace(m_keyHash, 1);
        else
            table.refusals.clear();
        close();
        return;
    }
    bool added = false;
    ResultMap::Slot& slot = table.results.findOrAdd(MemoKey{key(), m_keyHash}, added);
    // A key whose result made room is kept and counted already.
    if (added)
        slot.key.image = table.resultKeys.keep(key());
    close();
    if (slot.entry.holdsResult())
        return;
    if (!added) {
        table.staleKeyBytes -= slot.key.image.size();
        table.bytes -= slot.key.image.size();
    }
    if (refused != table.refusals.end())
        table.refusals.erase(refused);
    slot.entry = MemoEntry{std::move(result), std::move(image), bytes, workPerByte, uses};
    table.bytes += bytes;
    table.worthKeys.push_back(slot.key);
    table.leastWorthy.emplace(worth, table.worthKeys.size() - 1);
}

MExpression::TreeValueMemo::TreeValueMemo(MemoWork work, const MExpression& tree)
{
    if (!t_memoTable)
        return;
    // The image is written past the open passes' keys and left there.
    ImageWriter image(t_keys.buffer, t_keys.used);
    writePassAndOptions(image, work, nullptr);
    if (!writeTree(image, tree))
        return;
    m_keyHash = imageHash(image.view());
    m_usable = true;
    MemoTable& table = *t_memoTable;
    const auto found = table.treeValues.find(MemoKey{image.view(), m_keyHash});
    if (found != table.treeValues.end()) {
        m_found = &found->second;
        return;
    }
    // The work runs passes, which write over the image: the key is kept
    // and counted now, whether or not its value fits afterwards.
    if (table.bytes + image.view().size() > table.byteBound) {
        m_usable = false;
        return;
    }
    table.bytes += image.view().size();
    m_key = table.store.keep(image.view());
}

bool MExpression::TreeValueMemo::recall(void* value, size_t bytes) const
{
    if (!m_found || m_found->size() != bytes)
        return false;
    std::memcpy(value, m_found->data(), bytes);
    return true;
}

void MExpression::TreeValueMemo::remember(const void* value, size_t bytes)
{
    if (!m_usable || m_found)
        return;
    MemoTable& table = *t_memoTable;
    if (table.bytes + bytes > table.byteBound)
        return;
    table.bytes += bytes;
    table.treeValues.try_emplace(MemoKey{m_key, m_keyHash},
                                 table.store.keep(std::string_view(static_cast<const char*>(value), bytes)));
    m_usable = false;
}

MExpression::PairResultMemo::PairResultMemo(MemoWork work, const MExpression& first, const MExpression& second)
{
    if (!t_memoTable)
        return;
    // Each tree's image holds its own end, so the two side by side read
    // back one way only. Written past the open passes' keys and left there.
    ImageWriter image(t_keys.buffer, t_keys.used);
    writePassAndOptions(image, work, nullptr);
    if (!writeTree(image, first) || !writeTree(image, second))
        return;
    m_keyHash = imageHash(image.view());
    MemoTable& table = *t_memoTable;
    const auto found = table.pairResults.find(MemoKey{image.view(), m_keyHash});
    if (found != table.pairResults.end()) {
        m_found = found->second.get();
        return;
    }
    // The work runs passes, which write over the image: the key is kept
    // and counted now, whether or not its result fits afterwards.
    if (table.bytes + image.view().size() > table.byteBound)
        return;
    table.bytes += image.view().size();
    m_key = table.store.keep(image.view());
    m_cutsBefore = t_nestingCuts;
    m_usable = true;
}

bool MExpression::PairResultMemo::recall(MExpression& result) const
{
    if (!m_found)
        return false;
    result = *m_found;
    return true;
}

void MExpression::PairResultMemo::remember(const MExpression& result)
{
    if (!m_usable || t_nestingCuts != m_cutsBefore)
        return;
    MemoTable& table = *t_memoTable;
    const size_t bytes = nodeCount(result) * sizeof(MExpression);
    if (table.bytes + bytes > table.byteBound)
        return;
    table.bytes += bytes;
    table.pairResults.try_emplace(MemoKey{m_key, m_keyHash}, std::make_unique<const MExpression>(result));
    m_usable = false;
}

namespace {

// Counts down from the limit by each node's size; below zero once the tree
// is larger.
void countDown(const MExpression& node, int& left)
{
    left -= 1 + (node.kind() == ExpressionTerm ? node.term().variables().count() : 0);
    if (left < 0)
        return;
    for (const MExpression* child : node.childArray()) {
        countDown(*child, left);
        if (left < 0)
            return;
    }
}

} // namespace

int MExpression::boundedSize(int limit) const
{
    int left = limit;
    countDown(*this, left);
    return left < 0 ? limit + 1 : limit - left;
}

void MExpression::noteNestingCut()
{
    ++t_nestingCuts;
}

bool MExpression::workBoundReached()
{
    if (!t_memoTable)
        return false;
    const uint64_t passes = t_passesBegun - t_memoTable->passesBefore;
    const uint64_t nodes = nodesMadeOnThread() - t_memoTable->nodesBefore;
    return passes + nodes / kNodesPerWork > kMaxCommandWork;
}

MExpression::PassMemoScope::PassMemoScope()
    : PassMemoScope(kMaxMemoBytes)
{
}

MExpression::PassMemoScope::PassMemoScope(size_t byteBound)
{
    if (t_memoTable)
        return;
    t_memoTable = new MemoTable(t_passesBegun, byteBound);
    m_ownsTable = true;
}

size_t MExpression::PassMemoScope::droppedResults() const
{
    return m_ownsTable ? t_memoTable->droppedResults : 0;
}

MExpression::PassMemoScope::~PassMemoScope()
{
    if (m_ownsTable) {
        delete t_memoTable;
        t_memoTable = nullptr;
    }
}
