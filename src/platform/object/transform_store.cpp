/*
 * Hands out slots for transforms from one process-wide set of blocks, guarded by a mutex. Take
 * turns a byte size into a unit count, which picks the pool, and notes the slot in a thread-local
 * that TookLast reads and clears. Give needs the same size again, because the slot does not store
 * it and the count picks the free list. The pools point into the blocks, so both are dropped
 * together once no transform is live.
 */
#include "platform/object/transform_store.hpp"

#include <cstring>
#include <mutex>
#include <new>
#include <vector>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace Engine {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
void Poison(void* p, std::size_t size) { ASAN_POISON_MEMORY_REGION(p, size); }
void Unpoison(void* p, std::size_t size) { ASAN_UNPOISON_MEMORY_REGION(p, size); }
#else
constexpr bool kSanitized = false;
void Poison(void*, std::size_t) {}
void Unpoison(void*, std::size_t) {}
#endif

constexpr std::align_val_t kBlockAlignment{TransformStore::kBlockBytes};

std::size_t UnitsOf(std::size_t size) {
    // Rounds up to whole units: 256 bytes take 1 and 257 take 2. A size of 0 still takes one, so
    // that the slot has a unit and a record of its own.
    return size == 0 ? 1 : (size + TransformStore::kUnitBytes - 1) / TransformStore::kUnitBytes;
}

class Blocks {
public:
    void* Take(std::size_t units) {
        std::lock_guard<std::mutex> lock(mutex_);
        // Grown before the reference below is taken, since growing may move the pools.
        if (pools_.size() <= units) pools_.resize(units + 1);
        Pool& pool = pools_[units];
        const std::size_t bytes = units * TransformStore::kUnitBytes;
        std::byte* slot = nullptr;
        if (pool.free != nullptr) {
            slot = static_cast<std::byte*>(pool.free);
            // Unlinks the head: the first bytes of a free slot hold the next one's address, or
            // null at the end.
            std::memcpy(&pool.free, slot, sizeof(void*));
        } else {
            // A tail too short for a whole slot stays unused: of the 3,840 units after the
            // records, slots of 7 units fill 3,836.
            if (pool.next == nullptr || pool.next + bytes > pool.end) {
                blocks_.reserve(blocks_.size() + 1);  // before the block, which must not be lost
                auto* block = static_cast<std::byte*>(::operator new(TransformStore::kBlockBytes, kBlockAlignment));
                Poison(block, TransformStore::kBlockBytes);
                blocks_.push_back(block);
                pool.next = block + TransformStore::kRecordUnits * TransformStore::kUnitBytes;
                pool.end = block + TransformStore::kBlockBytes;
            }
            slot = pool.next;
            pool.next += bytes;
        }
        Unpoison(slot, bytes);
        Unpoison(TransformStore::RecordOf(slot), TransformStore::kRecordBytes);
        ++live_;
        return slot;
    }

    void Give(void* slot, std::size_t units) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (--live_ == 0) {
            for (std::byte* block : blocks_) {
                // The heap may reuse this memory for something else, which must not run into the
                // poison.
                Unpoison(block, TransformStore::kBlockBytes);
                ::operator delete(block, kBlockAlignment);
            }
            blocks_.clear();
            pools_.clear();
            return;
        }
        Poison(TransformStore::RecordOf(slot), TransformStore::kRecordBytes);
        if (kSanitized) {
            Poison(slot, units * TransformStore::kUnitBytes);
            return;
        }
        Pool& pool = pools_[units];
        std::memcpy(slot, &pool.free, sizeof(void*));
        pool.free = slot;
    }

private:
    // The slots of one size.
    struct Pool {
        void* free = nullptr;       // the freed slots, each holding the next one's address
        std::byte* next = nullptr;  // the next slot never handed out, in the newest block of this size
        std::byte* end = nullptr;   // that block's end
    };

    std::mutex mutex_;
    std::vector<std::byte*> blocks_;
    std::vector<Pool> pools_;  // by a slot's units
    std::size_t live_ = 0;     // transforms in the slots
};

// Never destroyed: transforms may go while the program's statics do.
Blocks& TheBlocks() {
    static auto* blocks = new Blocks;
    return *blocks;
}

thread_local const void* lastTaken = nullptr;

}  // namespace

void* TransformStore::Take(std::size_t size) {
    const std::size_t units = UnitsOf(size);
    if (units > kSlotUnits) throw std::bad_alloc();
    void* slot = TheBlocks().Take(units);
    lastTaken = slot;
    return slot;
}

void TransformStore::Give(void* slot, std::size_t size) noexcept {
    if (slot == nullptr) return;
    if (lastTaken == slot) lastTaken = nullptr;
    TheBlocks().Give(slot, UnitsOf(size));
}

bool TransformStore::TookLast(const void* slot) noexcept {
    const bool took = slot != nullptr && slot == lastTaken;
    // Cleared on a mismatch too, so one Take gives at most one true answer.
    lastTaken = nullptr;
    return took;
}

}  // namespace Engine
