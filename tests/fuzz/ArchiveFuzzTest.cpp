// Feeds deterministic mutations of valid archives to the loader. Every one
// must end in an archive exception or a valid object: never a crash, a hang,
// another exception or a huge allocation (the sanitizer build caps
// allocations and checks for leaks).

#include "core/CArchive.h"
#include "core/CObList.h"
#include "core/MException.h"
#include "core/MSerializeHelper.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "support/ArchiveTestNode.h"
#include "support/ArchiveTestSupport.h"

#include <QBuffer>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <random>

namespace {

enum class Outcome { Loaded, Refused };

struct Tally
{
    int loaded = 0;
    int refused = 0;
    int total() const { return loaded + refused; }
};

// Loads the whole input as the document loader would: the root object, then
// whatever references follow it.
Outcome loadOnce(QByteArray bytes, bool onDevice)
{
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    std::unique_ptr<CArchive> ar = onDevice ? std::make_unique<CArchive>(&device, CArchive::Load)
                                            : std::make_unique<CArchive>(&bytes, CArchive::Load);
    try {
        std::unique_ptr<ArchiveTestNode> root(readObjectOf<ArchiveTestNode>(*ar));
        while (ar->bytesLeft() > 0) {
            CObject* next = ar->readObject();
            if (ar->lastReadCreatedObject())
                delete next;
        }
        return Outcome::Loaded;
    } catch (const MArchiveException&) {
        return Outcome::Refused;
    }
}

void feed(Tally& tally, const QByteArray& bytes, bool onDevice = false)
{
    (loadOnce(bytes, onDevice) == Outcome::Loaded ? tally.loaded : tally.refused)++;
}

QList<QByteArray> seeds()
{
    QList<QByteArray> result;
    std::unique_ptr<ArchiveTestNode> wide(makeSampleTree(2, 3));
    result << storeToBytes([&](CArchive& ar) {
        ar.writeObject(wide.get());
        ar.writeObject(wide->child);
    });

    std::unique_ptr<ArchiveTestNode> deep(makeSampleTree(1, 6));
    result << storeToBytes([&](CArchive& ar) { ar.writeObject(deep.get()); });

    // A node holding an empty list, and keyed data holding a list that
    // refers to one element twice.
    ArchiveTestNode root(1, "shared");
    root.setChild(new CObList);
    auto* twice = new CObList;
    auto* shared = new ArchiveTestNode(2, "twice");
    twice->addTail(shared);
    twice->addTail(shared);
    MSerializeHelper::addObject(root.keyed, "Twice", twice, false, true);
    result << storeToBytes([&](CArchive& ar) { ar.writeObject(&root); });

    // Mathematics: an expression with term subscripts, inside a holder.
    ArchiveTestNode maths(3, "maths");
    maths.setChild(new MMathObject(MExpression("a_[n+1]x^2 - sqrt(2pi)/3 + sin(theta)^2")));
    maths.addChild(new MMathObject("plain text"));
    result << storeToBytes([&](CArchive& ar) { ar.writeObject(&maths); });
    return result;
}

} // namespace

class ArchiveFuzz : public ::testing::TestWithParam<int>
{
protected:
    QByteArray seed() const { return seeds().at(GetParam()); }
};

TEST_P(ArchiveFuzz, SeedLoadsOnBothBackEnds)
{
    EXPECT_EQ(loadOnce(seed(), false), Outcome::Loaded);
    EXPECT_EQ(loadOnce(seed(), true), Outcome::Loaded);
}

TEST_P(ArchiveFuzz, EveryTruncationIsRefusedOrLoads)
{
    const QByteArray bytes = seed();
    // Every cut in a small seed; in a large one a spread of cuts plus every
    // cut near the end.
    const qsizetype step = qMax<qsizetype>(1, bytes.size() / 2000);
    Tally tally;
    int cuts = 0;
    for (qsizetype length = 0; length < bytes.size(); ++length) {
        if (length % step != 0 && length < bytes.size() - 64)
            continue;
        feed(tally, bytes.left(length), length % 7 == 0);
        ++cuts;
    }
    EXPECT_EQ(tally.total(), cuts);
    // Only a cut after the root's last byte can still load.
    EXPECT_GT(tally.refused, cuts - 8);
}

TEST_P(ArchiveFuzz, FlippedBytes)
{
    const QByteArray bytes = seed();
    std::mt19937 rng(1000 + GetParam());
    Tally tally;
    const auto mutate = [](char c, int how) -> char {
        switch (how) {
        case 0: return 0;
        case 1: return char(0xFF);
        case 2: return char(c ^ 0x80);
        default: return char(c + 1);
        }
    };
    for (int i = 0; i < 3000; ++i) {
        QByteArray mutated = bytes;
        const qsizetype at = qsizetype(rng() % uint32_t(bytes.size()));
        mutated[at] = mutate(mutated[at], i % 4);
        feed(tally, mutated, i % 5 == 0);
    }
    EXPECT_EQ(tally.total(), 3000);
    EXPECT_GT(tally.refused, 0);
    EXPECT_GT(tally.loaded, 0);
}

TEST_P(ArchiveFuzz, HugeCountsAndLengths)
{
    const QByteArray bytes = seed();
    std::mt19937 rng(2000 + GetParam());
    const QByteArray patterns[] = {
        QByteArray("\xFF\xFF", 2),
        QByteArray("\xFF\xFF\xFF\x7F", 4),
        QByteArray("\xFF\xFF\xFF\xFF", 4),
        QByteArray("\x00\x00\x00\x80", 4),
        QByteArray("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x7F", 8),
        QByteArray("\x00\x00\x00\x80\x00\x00\x00\x00", 8),
        QByteArray("\xFF\xFF\xFF\xFF\xFF\xFF", 6), // a wide count or string length
    };
    Tally tally;
    for (int i = 0; i < 2000; ++i) {
        const QByteArray& pattern = patterns[i % std::size(patterns)];
        QByteArray mutated = bytes;
        const qsizetype at = qsizetype(rng() % uint32_t(bytes.size()));
        mutated.replace(at, qMin(pattern.size(), mutated.size() - at), pattern);
        feed(tally, mutated);
    }
    EXPECT_EQ(tally.total(), 2000);
    EXPECT_GT(tally.refused, 1000);
}

TEST_P(ArchiveFuzz, WrongClassesAndRandomEdits)
{
    const QByteArray bytes = seed();
    Tally tally;
    // Every stored class name swapped for another registered one.
    const QByteArray names[] = {"ArchiveTestNode", "CObList"};
    for (const QByteArray& from : names) {
        for (const QByteArray& to : names) {
            if (from == to)
                continue;
            QByteArray lengthAndName = QByteArray(1, char(from.size())) + '\0' + from;
            QByteArray replacement = QByteArray(1, char(to.size())) + '\0' + to;
            qsizetype at = 0;
            while ((at = bytes.indexOf(lengthAndName, at)) >= 0) {
                QByteArray mutated = bytes;
                mutated.replace(at, lengthAndName.size(), replacement);
                feed(tally, mutated);
                ++at;
            }
        }
    }
    EXPECT_GT(tally.total(), 0);

    std::mt19937 rng(3000 + GetParam());
    for (int i = 0; i < 2000; ++i) {
        QByteArray mutated = bytes;
        const int edits = 1 + int(rng() % 6);
        for (int e = 0; e < edits; ++e) {
            const qsizetype at = qsizetype(rng() % uint32_t(mutated.size()));
            switch (rng() % 3) {
            case 0: mutated[at] = char(rng()); break;
            case 1: mutated.remove(at, 1 + qsizetype(rng() % 16)); break;
            default: {
                // Two draws in a fixed order (as arguments of one call
                // their order differs between compilers, and so would the
                // edits): the filler first, as the first compiler did.
                const char filler = char(rng());
                const int length = 1 + int(rng() % 8);
                mutated.insert(at, QByteArray(length, filler));
                break;
            }
            }
            if (mutated.isEmpty())
                break;
        }
        feed(tally, mutated, i % 3 == 0);
    }
    EXPECT_GT(tally.refused, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ArchiveFuzz, ::testing::Values(0, 1, 2, 3));
