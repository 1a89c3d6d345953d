#include "core/CArchive.h"
#include "core/CObList.h"
#include "core/CObject.h"
#include "core/CStringArray.h"
#include "core/Compression.h"
#include "core/MException.h"
#include "support/ArchiveTestNode.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

CObject* makeList()
{
    return new CObList;
}

} // namespace

TEST(CRuntimeClassRegistry, FindsByExactName)
{
    EXPECT_EQ(findRuntimeClass("CObList"), &CObList::classRecord);
    EXPECT_EQ(findRuntimeClass("coblist"), nullptr);
    EXPECT_EQ(findRuntimeClass("CObList "), nullptr);
    EXPECT_EQ(findRuntimeClass("CObject"), &CObject::classCObject);
}

TEST(CRuntimeClassRegistry, RecordsAndTheirFactories)
{
    EXPECT_EQ(CObject::classCObject.createObject(), nullptr);
    EXPECT_TRUE(CObject::classCObject.baseClassName().isEmpty());
    EXPECT_EQ(CObject::classCObject.schema(), -1);
    EXPECT_EQ(CObList::classRecord.schema(), 0);
    EXPECT_EQ(CObList::classRecord.baseClassName(), CString("CObject"));

    std::unique_ptr<CObject> list(CObList::classRecord.createObject());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->runtimeClass(), &CObList::classRecord);

    // Returned names are copies.
    CString name = CObList::classRecord.className();
    name.makeUpper();
    EXPECT_EQ(CObList::classRecord.className(), CString("CObList"));

    // A class that keeps CObject's runtimeClass reports the CObject record.
    CStringArray strings;
    EXPECT_EQ(strings.runtimeClass(), &CObject::classCObject);
}

TEST(CRuntimeClassRegistry, LastRegistrationOfANameWins)
{
    CRuntimeClass first("RegistryTestDuplicate", "CObject", &makeList, 1);
    EXPECT_EQ(findRuntimeClass("RegistryTestDuplicate"), &first);
    {
        CRuntimeClass second("RegistryTestDuplicate", "CObject", &makeList, 1);
        EXPECT_EQ(findRuntimeClass("RegistryTestDuplicate"), &second);
    }
    // A record that is gone is not found any more.
    EXPECT_EQ(findRuntimeClass("RegistryTestDuplicate"), nullptr);
}

TEST(CRuntimeClassRegistry, ReleasedRegistryFindsNothing)
{
    const QList<const CRuntimeClass*> records = registeredRuntimeClasses();
    ASSERT_FALSE(records.isEmpty());
    releaseRuntimeClassRegistry();
    EXPECT_EQ(findRuntimeClass("CObList"), nullptr);
    EXPECT_TRUE(registeredRuntimeClasses().isEmpty());
    // Put the registry back for the rest of the suite.
    for (const CRuntimeClass* record : records)
        registerRuntimeClass(record->name(), record);
    EXPECT_EQ(findRuntimeClass("CObList"), &CObList::classRecord);
}

TEST(CRuntimeClassRegistry, DerivationFollowsBaseNames)
{
    EXPECT_TRUE(ArchiveTestNode::classRecord.isDerivedFrom(&CObject::classCObject));
    EXPECT_TRUE(ArchiveTestNode::classRecord.isDerivedFrom(&ArchiveTestNode::classRecord));
    EXPECT_FALSE(ArchiveTestNode::classRecord.isDerivedFrom(&CObList::classRecord));
    EXPECT_FALSE(CObject::classCObject.isDerivedFrom(&CObList::classRecord));
    // A cycle of base names ends.
    CRuntimeClass a("RegistryTestCycleA", "RegistryTestCycleB", &makeList, 1);
    CRuntimeClass b("RegistryTestCycleB", "RegistryTestCycleA", &makeList, 1);
    EXPECT_FALSE(a.isDerivedFrom(&CObList::classRecord));
}

TEST(CloneObject, CopiesDeeplyAndSharesNothing)
{
    std::unique_ptr<ArchiveTestNode> tree(makeSampleTree(2, 3));
    std::unique_ptr<CObject> copy(cloneObject(tree.get()));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy.get(), tree.get());
    EXPECT_TRUE(sameTree(copy.get(), tree.get()));
    auto* node = static_cast<ArchiveTestNode*>(copy.get());
    EXPECT_NE(node->child, tree->child);
    node->value = -1;
    EXPECT_FALSE(sameTree(copy.get(), tree.get()));
}

TEST(CloneObject, AnObjectReachedTwiceIsCopiedOnce)
{
    ArchiveTestNode element(5);
    CObList list;
    list.addTail(&element);
    list.addTail(&element);
    std::unique_ptr<CObList> copy(cloneAs(&list));
    ASSERT_EQ(copy->count(), 2);
    CObject* first = static_cast<CObject*>(copy->getAtValue(copy->getHeadPosition()));
    EXPECT_EQ(first, copy->getAtValue(copy->getTailPosition()));
    EXPECT_NE(first, &element);
    delete first;
}

TEST(CObjectBytes, FieldsWithoutClassTagAndCompressed)
{
    ArchiveTestNode node(3, "abc");
    const QByteArray plain = node.toByteArray();
    QByteArray expected;
    {
        CArchive ar(&expected, CArchive::Store);
        node.serialize(ar);
    }
    EXPECT_EQ(plain, expected);
    EXPECT_EQ(uncompressBytes(node.toByteArray(true, 9)), plain);
}
