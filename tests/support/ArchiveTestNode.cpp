/*
 * Provides an object tree for archive tests: a node that stores and loads itself, a builder for
 * sample trees and a deep comparison. A test can build a tree with makeSampleTree(), pass it
 * through a CArchive and compare the result using sameTree(). A node owns its child, its children
 * and its keyed entries, and deletes them with itself. Storing and loading in serialize() must
 * handle the fields in the same order.
 */
#include "support/ArchiveTestNode.h"

#include "support/ArchiveTestSupport.h"

#include "core/CArchive.h"
#include "core/MSerializableData.h"
#include "core/MSerializeHelper.h"

#include <QDateTime>

IMPLEMENT_RUNTIME_CLASS(ArchiveTestNode, CObject, 1)

namespace {

constexpr int32_t kNodeVersion = 1;


} // namespace

ArchiveTestNode::ArchiveTestNode(int32_t v, const char* t)
    : value(v)
    , text(t)
{
}

ArchiveTestNode::~ArchiveTestNode()
{
    // A child that is a list was loaded as an owning one: its elements are
    // this node's too.
    if (auto* list = dynamic_cast<CObList*>(child))
        deleteOwnedElements(*list);
    delete child;
    deleteOwnedElements(children);
    // The keyed entries are objects of their own, so each is taken off the list and deleted.
    while (!keyed.isEmpty())
        delete static_cast<CObject*>(keyed.removeHead());
}

void ArchiveTestNode::setChild(CObject* object)
{
    // The old child is deleted before the new one is taken, so the object passed in must not be
    // the current child. Null just clears it.
    if (auto* list = dynamic_cast<CObList*>(child))
        deleteOwnedElements(*list);
    delete child;
    child = object;
}

void ArchiveTestNode::addChild(CObject* object)
{
    children.addTail(object);
}

// version, value, text, buffer (64-bit form), child reference, children
// (count and references), keyed list.
void ArchiveTestNode::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt(kNodeVersion);
        ar.writeInt(value);
        ar.writeString(text);
        ar.writeBuffer64(&bytes);
        ar.writeObject(child);
        children.serializeOwned(ar);
        MSerializeHelper::store(keyed, ar);
        return;
    }
    // Version 1 is read on, while a stored 2 ends in throwFutureVersion() before any field is
    // touched.
    if (ar.readInt() > kNodeVersion)
        throwFutureVersion();
    value = ar.readInt();
    ar.readString(text);
    QByteArray* buffer = &bytes;
    ar.readBuffer64(buffer);
    {
        // A child that is a list owns its elements, as the children do.
        const int savedOwningDepth = ar.owningListDepth();
        // Sets the owning depth one level below this node for the child alone. The old value is
        // put back on the normal way out and on an exception, because the code around this call
        // goes on using the same archive.
        ar.setOwningListDepth(ar.depth() + 1);
        try {
            child = readOwnedObject<CObject>(ar);
        } catch (...) {
            ar.setOwningListDepth(savedOwningDepth);
            throw;
        }
        ar.setOwningListDepth(savedOwningDepth);
    }
    children.serializeOwned(ar);
    MSerializeHelper::load(keyed, ar);
}

// Builds a tree that ends at depth 0, where nodes have no child and no children. makeSampleTree(2,
// 1) gives five nodes: 102 at the top, a child with value 1, two children with value 2, and a 7 in
// a keyed list.
ArchiveTestNode* makeSampleTree(int breadth, int depth)
{
    auto* node = new ArchiveTestNode(depth * 100 + breadth, depth % 2 ? "caf\xC3\xA9" : "plain text");
    // The length 4 is given because the data starts with a zero byte, which would otherwise end
    // the string at once. Depth 1 repeats it to 8 bytes.
    node->bytes = QByteArray("\x00\x01\x02\xFF", 4).repeated(depth + 1);
    MSerializeHelper::addInt(node->keyed, "StartNum", depth);
    MSerializeHelper::addString(node->keyed, "Title", "Keyed \xE2\x80\x9Ctitle\xE2\x80\x9D");
    MSerializeHelper::addRect(node->keyed, "Margins", IntRect(1, 2, 3, 4));
    MSerializeHelper::addSize(node->keyed, "Page", IntPoint(12240, 15840));
    MSerializeHelper::addBool(node->keyed, "ShowAnswers", depth % 2 == 0);
    MSerializeHelper::addBuffer(node->keyed, "Blob", QByteArray(3, 'z'));
    MSerializeHelper::addDateTime(node->keyed, "Saved", QDateTime::fromSecsSinceEpoch(1700000000));
    if (depth > 0) {
        node->setChild(makeSampleTree(1, depth - 1));
        for (int i = 0; i < breadth; ++i)
            node->addChild(makeSampleTree(breadth, depth - 1));
        auto* nested = new CObList;
        nested->addTail(new ArchiveTestNode(7, "nested"));
        MSerializeHelper::addObject(node->keyed, "Nested", nested, false, true);
    }
    return node;
}

namespace {

QByteArray keyedBytes(const CObList& keyed)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::Store);
    MSerializeHelper::store(keyed, ar);
    // The archive writes into bytes through a pointer, so it is closed before the bytes are handed
    // back.
    ar.close();
    return bytes;
}

bool sameList(const CObList& a, const CObList& b)
{
    if (a.count() != b.count())
        return false;
    auto pa = a.getHeadPosition();
    auto pb = b.getHeadPosition();
    // The counts are equal here, so both positions run out together. sameTree() and this function
    // call each other down the tree.
    while (pa && pb) {
        if (!sameTree(static_cast<const CObject*>(a.getNextValue(pa)), static_cast<const CObject*>(b.getNextValue(pb))))
            return false;
    }
    return true;
}

} // namespace

bool sameTree(const CObject* a, const CObject* b)
{
    // Two null pointers count as equal, a null and an object do not.
    if (!a || !b)
        return a == b;
    // Equal classes are required first, which is what makes the static_cast of b to a list below
    // valid.
    if (a->runtimeClass() != b->runtimeClass())
        return false;
    if (auto* la = dynamic_cast<const CObList*>(a))
        return sameList(*la, *static_cast<const CObList*>(b));
    auto* na = dynamic_cast<const ArchiveTestNode*>(a);
    auto* nb = dynamic_cast<const ArchiveTestNode*>(b);
    // Beyond lists, only ArchiveTestNode objects can compare equal. Other classes give false.
    if (!na || !nb)
        return false;
    if (na->value != nb->value || na->text != nb->text || na->bytes != nb->bytes)
        return false;
    if (!sameTree(na->child, nb->child) || !sameList(na->children, nb->children))
        return false;
    // Keyed data compare by their stored bytes: same keys, types and values.
    return keyedBytes(na->keyed) == keyedBytes(nb->keyed);
}

IMPLEMENT_RUNTIME_CLASS(CountedTestItem, CObject, 1)
