#include "math/expression/TreeImage.h"

#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"

#include <bit>
#include <climits>
#include <utility>

namespace treeimage {

namespace {

// Index of the code among the `size` consecutive codes from `first`; -1
// outside them.
int codeIndex(int code, int first, int size)
{
    return code >= first && code < first + size ? code - first : -1;
}

// The simplification state and the five display codes of a node in one
// byte: 3 × 3 × 3 × 2 × 2 × 2 = 216 combinations.
constexpr uint8_t stateAndStylesByte(int state, int quotient, int product, int negative, int imaginary, int angle)
{
    return uint8_t(((((state * 3 + quotient) * 3 + product) * 2 + negative) * 2 + imaginary) * 2 + angle);
}

// The kind, the child count and the state and display codes of a node,
// which nearly always take a byte each: such a node is written in one store
// and told apart by one test, and any other as writeStateAndStyles does.
void writeStateAndStyles(ImageCursor& out, const MExpression& node);

void writeNodeHeader(ImageCursor& out, const MExpression& node)
{
    const int kind = node.kind();
    // Unsigned differences: a code read from a file may be any int.
    const unsigned kindIndex = unsigned(kind) - unsigned(INT8_MIN + 1);
    const unsigned count = unsigned(node.childCount());
    const unsigned stateIndex = unsigned(node.simplifyState()) - unsigned(StateNotSimplified);
    const unsigned angleIndex = unsigned(node.angleUnit()) - unsigned(AngleDegrees);
    // Bitwise, not short-circuit: one test for the whole header.
    const unsigned unusual = unsigned(kindIndex >= 255) | unsigned(count >= kImageEscape) | unsigned(stateIndex >= 3)
        | unsigned(angleIndex >= 2) | unsigned(node.quotientStyle() ^ QuotientBuiltUp)
        | unsigned(node.productStyle() ^ ProductDot) | unsigned(node.negativeStyle() ^ NegativePlain)
        | unsigned(node.imaginaryStyle() ^ ImaginaryPlain);
    if (unusual == 0) {
        constexpr uint8_t defaults = stateAndStylesByte(0, QuotientBuiltUp - QuotientBuiltUp, ProductDot - ProductDot,
                                                        NegativePlain - NegativeParentheses,
                                                        ImaginaryPlain - ImaginaryParentheses, 0);
        constexpr uint8_t perState = stateAndStylesByte(1, 0, 0, 0, 0, 0);
        const uint32_t styles = defaults + stateIndex * perState + angleIndex;
        out.firstBytes(uint32_t(uint8_t(int8_t(kind))) | count << 8 | styles << 16, 3);
        return;
    }
    out.small(kind);
    out.count(int32_t(count));
    writeStateAndStyles(out, node);
}

void writeStateAndStyles(ImageCursor& out, const MExpression& node)
{
    // Nearly every node shows the default quotient, product, sign and
    // imaginary forms.
    // Unsigned differences: a code read from a file may be any int.
    const unsigned stateIndex = unsigned(node.simplifyState()) - unsigned(StateNotSimplified);
    const unsigned angleIndex = unsigned(node.angleUnit()) - unsigned(AngleDegrees);
    if (stateIndex < 3 && angleIndex < 2 && node.quotientStyle() == QuotientBuiltUp
        && node.productStyle() == ProductDot && node.negativeStyle() == NegativePlain
        && node.imaginaryStyle() == ImaginaryPlain) {
        constexpr uint8_t defaults = stateAndStylesByte(0, QuotientBuiltUp - QuotientBuiltUp, ProductDot - ProductDot,
                                                        NegativePlain - NegativeParentheses,
                                                        ImaginaryPlain - ImaginaryParentheses, 0);
        constexpr uint8_t perState = stateAndStylesByte(1, 0, 0, 0, 0, 0);
        out.byte(uint8_t(defaults + stateIndex * perState + angleIndex));
        return;
    }
    const int state = codeIndex(node.simplifyState(), StateNotSimplified, 3);
    const int quotient = codeIndex(node.quotientStyle(), QuotientBuiltUp, 3);
    const int product = codeIndex(node.productStyle(), ProductDot, 3);
    const int negative = codeIndex(node.negativeStyle(), NegativeParentheses, 2);
    const int imaginary = codeIndex(node.imaginaryStyle(), ImaginaryParentheses, 2);
    const int angle = codeIndex(node.angleUnit(), AngleDegrees, 2);
    if (state >= 0 && quotient >= 0 && product >= 0 && negative >= 0 && imaginary >= 0 && angle >= 0) {
        out.byte(stateAndStylesByte(state, quotient, product, negative, imaginary, angle));
        return;
    }
    out.byte(kImageEscape);
    out.value(int32_t(node.simplifyState()));
    out.value(int32_t(node.quotientStyle()));
    out.value(int32_t(node.productStyle()));
    out.value(int32_t(node.negativeStyle()));
    out.value(int32_t(node.imaginaryStyle()));
    out.value(int32_t(node.angleUnit()));
}

// The fields of MNumber(0) that a plain integer leaves as they are.
const MNumber& plainInteger()
{
    static const MNumber zero(0);
    return zero;
}

// An integer whose other fields still hold their initial values takes its
// value alone; every other number all its fields, unused ones included.
void writeNumber(ImageCursor& out, const MNumber& number, const MNumber& plainInteger)
{
    const bool plain = number.kind() == MNumber::Integer
        && std::bit_cast<uint64_t>(number.decimalValue()) == std::bit_cast<uint64_t>(plainInteger.decimalValue())
        && number.numerator() == plainInteger.numerator() && number.denominator() == plainInteger.denominator();
    if (plain) {
        out.byte(number.imaginary() ? 1 : 0);
        out.small(number.integerValue());
        return;
    }
    out.byte(2);
    out.value(int32_t(number.kind()));
    out.value(number.decimalValue());
    out.value(number.numerator());
    out.value(number.denominator());
    out.value(number.integerValue());
    out.value(number.imaginary());
}

// An expression subscript with what a copy of its holder carries that a
// pass can tell: the style and whether it was compared (a compared holder
// is saved with its comparison copy). The copy itself is left out: it is
// the expression simplified for comparison, made again when missing, and
// keying it gave the tree a new key once a comparison had made it. False
// for any other subscript.
bool writeSubscript(ImageWriter& out, const MMathObject& holder)
{
    const MExpression* expression = holder.expressionPayload();
    if (!expression)
        return false;
    ImageCursor at = out.open(kMaxNodeImageBytes);
    at.small(int32_t(holder.fontSize()));
    at.small(int32_t(holder.color()));
    at.small(int32_t(holder.fontWeight()));
    at.small(int32_t(holder.italic()));
    at.small(int32_t(holder.underline()));
    at.byte(uint8_t(holder.isCompared() ? 1 : 0));
    out.close(at);
    return writeTree(out, *expression);
}

// Continues the node's cursor, opened with room for the term's fixed part
// and its entries; closes it. False for a term the image does not capture
// (a subscript that is not an expression).
bool writeTerm(ImageWriter& out, ImageCursor& at, const MTerm& term)
{
    const MVariableList& variables = term.variables();
    const size_t entries = variables.entries().size();
    const int state = term.state() == MTerm::NormalState ? 0 : term.state() == MTerm::UnnormalizedState ? 1 : -1;
    if (state >= 0) {
        at.byte(uint8_t(state * 2 + (variables.isNormalized() ? 1 : 0)));
    } else {
        at.byte(kImageEscape);
        at.value(term.state());
        at.value(variables.isNormalized());
    }
    writeNumber(at, term.coefficient(), plainInteger());
    at.count(int32_t(entries));
    for (size_t i = 0; i < entries; ++i) {
        const MVariablePower& entry = variables.entries()[i];
        // The usual entry: a byte's exponent and no subscript.
        const int32_t exponent = entry.exponent();
        if (!entry.subscript() && exponent > INT8_MIN && exponent <= INT8_MAX) {
            at.firstBytes(uint32_t(uint8_t(entry.symbol())) | uint32_t(uint8_t(int8_t(exponent))) << 8, 3);
            continue;
        }
        at.byte(uint8_t(entry.symbol()));
        at.small(entry.exponent());
        at.byte(entry.subscript() ? 1 : 0);
        if (!entry.subscript())
            continue;
        // The subscript writes through the writer, which may move the
        // buffer: the cursor reopens after it with room for the rest.
        out.close(at);
        if (!writeSubscript(out, *entry.subscript()))
            return false;
        at = out.open((entries - i) * kMaxVariableImageBytes);
    }
    out.close(at);
    return true;
}

} // namespace

// Every field a pass reads, children in order, subscripts in full. False
// for trees the image does not capture exactly (payload nodes, subscripts
// holding anything but an expression).
bool writeTree(ImageWriter& out, const MExpression& node)
{
    // A term's fixed part goes through the node's cursor: one room check
    // for the whole leaf.
    const bool term = node.kind() == ExpressionTerm;
    // Only a payload kind holds a payload.
    if (!term && MExpression::isPayloadKind(node.kind()))
        return false;
    const size_t termRoom = term ? kMaxNodeImageBytes + node.term().variables().entries().size() * kMaxVariableImageBytes : 0;
    ImageCursor at = out.open(kMaxNodeImageBytes + termRoom);
    writeNodeHeader(at, node);
    if (term && !writeTerm(out, at, node.term()))
        return false;
    if (!term)
        out.close(at);
    for (const MExpression* child : node.childArray()) {
        if (!writeTree(out, *child))
            return false;
    }
    return true;
}

// Reads what writeTree wrote, field for field; any byte out of place fails
// the whole read rather than guessing.
class TreeReader
{
public:
    explicit TreeReader(std::string_view image)
        : m_at(image.data()), m_end(image.data() + image.size())
    {
    }

    bool finishedCleanly() const { return !m_failed && m_at == m_end; }

    void readNode(MExpression& node)
    {
        node.m_kind = small();
        const int32_t children = count();
        readStateAndStyles(node);
        if (node.m_kind == ExpressionTerm)
            readTerm(node.m_term);
        // Only a payload kind holds a payload, and those are never imaged.
        if (children < 0 || MExpression::isPayloadKind(node.m_kind))
            m_failed = true;
        if (m_failed)
            return;
        node.m_children.reserve(children);
        for (int32_t i = 0; i < children && !m_failed; ++i) {
            auto child = std::make_unique<MExpression>();
            readNode(*child);
            node.m_children.push(child.release());
        }
    }

private:
    uint8_t byte()
    {
        if (m_at == m_end) {
            m_failed = true;
            return 0;
        }
        return uint8_t(*m_at++);
    }
    template <typename T>
    T value()
    {
        T read{};
        if (size_t(m_end - m_at) < sizeof(T)) {
            m_failed = true;
            return read;
        }
        std::memcpy(&read, m_at, sizeof(T));
        m_at += sizeof(T);
        return read;
    }
    int32_t count()
    {
        const uint8_t first = byte();
        return first != kImageEscape ? first : value<int32_t>();
    }
    int32_t small()
    {
        const int8_t first = int8_t(byte());
        return first != INT8_MIN ? first : value<int32_t>();
    }

    void readStateAndStyles(MExpression& node)
    {
        uint8_t packed = byte();
        if (packed == kImageEscape) {
            node.m_simplifyState = value<int32_t>();
            node.m_quotientStyle = value<int32_t>();
            node.m_productStyle = value<int32_t>();
            node.m_negativeStyle = value<int32_t>();
            node.m_imaginaryStyle = value<int32_t>();
            node.m_angleUnit = value<int32_t>();
            return;
        }
        // The digits of stateAndStylesByte, last first.
        const auto digit = [&packed](int base) {
            const int read = packed % base;
            packed = uint8_t(packed / base);
            return read;
        };
        node.m_angleUnit = AngleDegrees + digit(2);
        node.m_imaginaryStyle = ImaginaryParentheses + digit(2);
        node.m_negativeStyle = NegativeParentheses + digit(2);
        node.m_productStyle = ProductDot + digit(3);
        node.m_quotientStyle = QuotientBuiltUp + digit(3);
        node.m_simplifyState = StateNotSimplified + packed;
    }

    MNumber readNumber()
    {
        const uint8_t form = byte();
        if (form < 2)
            return MNumber(small(), form);
        if (form != 2) {
            m_failed = true;
            return MNumber();
        }
        const auto kind = MNumber::MNumberKind(value<int32_t>());
        const double decimal = value<double>();
        const int32_t numerator = value<int32_t>();
        const int32_t denominator = value<int32_t>();
        const int32_t integer = value<int32_t>();
        const int32_t imaginary = value<int32_t>();
        return MNumber::withFields(kind, decimal, numerator, denominator, integer, imaginary != 0);
    }

    // An expression holder as writeSubscript wrote it; null when the read
    // failed.
    std::unique_ptr<MMathObject> readSubscript()
    {
        const int32_t fontSize = small();
        const int32_t color = small();
        const int32_t weight = small();
        const int32_t italic = small();
        const int32_t underline = small();
        const uint8_t compared = byte();
        if (compared > 1)
            m_failed = true;
        auto expression = std::make_unique<MExpression>();
        if (!m_failed)
            readNode(*expression);
        if (m_failed)
            return nullptr;
        return MMathObject::expressionHolderWithFields(std::move(expression), fontSize, color, weight, italic,
                                                       underline, compared != 0);
    }

    void readTerm(MTerm& term)
    {
        const uint8_t first = byte();
        int32_t state = first / 2 == 0 ? MTerm::NormalState : MTerm::UnnormalizedState;
        bool normalized = first % 2 != 0;
        if (first == kImageEscape) {
            state = value<int32_t>();
            normalized = byte() != 0;
        } else if (first > 3) {
            m_failed = true;
        }
        const MNumber coefficient = readNumber();
        const int32_t entries = count();
        if (entries < 0)
            m_failed = true;
        MVariableList variables;
        variables.reserve(std::max(entries, 0));
        for (int32_t i = 0; i < entries && !m_failed; ++i) {
            const char symbol = char(byte());
            const int32_t exponent = small();
            const uint8_t subscripted = byte();
            if (subscripted > 1)
                m_failed = true;
            variables.append(MVariablePower(symbol, exponent, subscripted ? readSubscript().release() : nullptr));
        }
        variables.markNormalized(normalized);
        term = MTerm::withFields(coefficient, std::move(variables), state);
    }

    const char* m_at;
    const char* m_end;
    bool m_failed = false;
};

bool readTree(std::string_view image, MExpression& tree)
{
    TreeReader reader(image);
    MExpression read;
    reader.readNode(read);
    if (!reader.finishedCleanly())
        return false;
    tree = std::move(read);
    return true;
}

std::optional<std::string_view> memoKey(const MExpression& tree, uint8_t tag, std::string& buffer)
{
    ImageWriter writer(buffer, 0);
    if (!writeTree(writer, tree))
        return std::nullopt;
    // The image may end anywhere within the buffer's room; the tag goes
    // straight after it.
    const size_t length = writer.view().size();
    if (buffer.size() < length + 1)
        buffer.resize(length + 1);
    buffer[length] = char(tag);
    return std::string_view(buffer.data(), length + 1);
}

std::optional<std::string> memoKey(const MExpression& tree, uint8_t tag)
{
    std::string buffer;
    if (const std::optional<std::string_view> key = memoKey(tree, tag, buffer))
        return std::string(*key);
    return std::nullopt;
}

bool appendMemoKey(std::string& key, const MExpression& tree, std::string& scratch)
{
    ImageWriter writer(scratch, 0);
    if (!writeTree(writer, tree))
        return false;
    const uint64_t length = writer.view().size();
    char bytes[sizeof(length)];
    std::memcpy(bytes, &length, sizeof(length));
    key.append(bytes, sizeof(length));
    key.append(writer.view());
    return true;
}

} // namespace treeimage
