// Saving and loading an archive of 100000 small objects, and deep copies
// through cloneObject.

#include "core/CArchive.h"
#include "core/CObList.h"
#include "core/CObject.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

class BenchItem : public CObject
{
    DECLARE_RUNTIME_CLASS(BenchItem)

public:
    // Both branches must take the fields in the same order, number then label, because nothing
    // written here tells them apart.
    void serialize(CArchive& ar) override
    {
        if (ar.isStoring()) {
            ar.writeInt(value);
            ar.writeString(label);
        } else {
            value = ar.readInt();
            ar.readString(label);
        }
    }

    int32_t value = 0;
    CString label;
};

IMPLEMENT_RUNTIME_CLASS(BenchItem, CObject, 1)

constexpr int kObjectCount = 100000;

// Owns the elements of a list for the length of a benchmark.
struct OwnedList
{
    CObList list;
    // Each element leaves the list before it is deleted, so the loop ends on an empty list and
    // does nothing if it starts with one.
    ~OwnedList()
    {
        while (!list.isEmpty())
            delete static_cast<CObject*>(list.removeHead());
    }
};

// Appends items numbered from 0; a count of 3 adds "item 0", "item 1" and "item 2". The items
// belong to the OwnedList from then on.
void fill(OwnedList& owned, int count)
{
    for (int i = 0; i < count; ++i) {
        auto* item = new BenchItem;
        item->value = i;
        item->label.format("item %d", i);
        owned.list.addTail(item);
    }
}

QByteArray save(const CObList& list)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::Store);
    ar.writeObject(&list);
    // Closed by hand because the archive's own destructor would run only after the return value is
    // set.
    ar.close();
    return bytes;
}

void BM_SaveSmallObjects(benchmark::State& state)
{
    OwnedList owned;
    fill(owned, kObjectCount);
    qint64 size = 0;
    for (auto _ : state) {
        const QByteArray bytes = save(owned.list);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.counters["bytes"] = double(size);
    // Counts objects, not saves: 3 iterations report 300000 items.
    state.SetItemsProcessed(state.iterations() * kObjectCount);
}

void BM_LoadSmallObjects(benchmark::State& state)
{
    OwnedList source;
    fill(source, kObjectCount);
    QByteArray bytes = save(source.list);
    for (auto _ : state) {
        CArchive ar(&bytes, CArchive::Load);
        OwnedList loaded;
        // The archive gives back a whole list as one object. It is taken out again, its elements
        // are handed to loaded, and only the list itself is deleted, so each element has one
        // owner. Deleting the elements at the end of the iteration is timed too.
        loaded.list.addTail(ar.readObject());
        auto* list = static_cast<CObList*>(loaded.list.removeHead());
        loaded.list.addTailList(*list);
        delete list;
        benchmark::DoNotOptimize(loaded.list.count());
    }
    state.SetItemsProcessed(state.iterations() * kObjectCount);
}

void BM_CloneSmallObjects(benchmark::State& state)
{
    OwnedList source;
    fill(source, kObjectCount);
    for (auto _ : state) {
        OwnedList copy;
        // Declared after copy, so the cloned list goes first and copy then deletes the elements.
        // The source list is left as it was for the next iteration.
        std::unique_ptr<CObList> list(cloneAs(&source.list));
        copy.list.addTailList(*list);
        benchmark::DoNotOptimize(copy.list.count());
    }
    state.SetItemsProcessed(state.iterations() * kObjectCount);
}

void BM_CloneOneObject(benchmark::State& state)
{
    BenchItem item;
    item.value = 7;
    item.label = "a small object";
    for (auto _ : state) {
        // The clone is freed within the iteration, so the figure covers copying and deleting.
        std::unique_ptr<CObject> copy(cloneObject(&item));
        benchmark::DoNotOptimize(copy.get());
    }
}

} // namespace

BENCHMARK(BM_SaveSmallObjects)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSmallObjects)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloneSmallObjects)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloneOneObject)->Unit(benchmark::kMicrosecond);
