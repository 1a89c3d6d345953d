#pragma once

#include "core/CObList.h"
#include "core/CObject.h"
#include "core/CString.h"

#include <QByteArray>
#include <QList>

// A small saved class for archive tests: a number, a text, a byte buffer, an
// owned child and an owned list of children, plus keyed data.
class ArchiveTestNode : public CObject
{
    DECLARE_RUNTIME_CLASS(ArchiveTestNode)

public:
    ArchiveTestNode() = default;
    explicit ArchiveTestNode(int32_t value, const char* text = "");
    ~ArchiveTestNode() override;

    void serialize(CArchive& ar) override;

    // Takes ownership.
    void setChild(CObject* child);
    void addChild(CObject* child);

    int32_t value = 0;
    CString text;
    QByteArray bytes;
    CObject* child = nullptr;
    CObList children;
    CObList keyed; // MSerializableData entries
};

// A tree with every kind of record the archive knows, for round trips and
// as seed of the loader fuzz.
ArchiveTestNode* makeSampleTree(int breadth, int depth);
// Structural equality of two trees built from ArchiveTestNode.
bool sameTree(const CObject* a, const CObject* b);
