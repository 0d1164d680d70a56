#pragma once
// BlockPool: the memory of the tween objects made and ended many times a
// second (delayed calls and the records of their callbacks), kept for
// reuse. Private to platform/tween.
//
// A block that goes back to the pool waits in a list of free blocks of its
// size until the next object of that size takes it, so that a game that
// makes a delayed call per attack asks the heap for none once its busiest
// moment has passed. At most kKeptBlocks blocks of a size wait; past that a
// block goes back to the heap. Like every tween, the pool is used from the
// main thread only. Under AddressSanitizer a waiting block is poisoned past
// its link to the next one, so that a use after its object's end is still
// reported while the leak checker still finds every waiting block.
#include <cstddef>
#include <new>

#include "platform/tween/detail/pool_allocator.hpp"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define HF_TWEEN_POOL_POISON(at, size) ASAN_POISON_MEMORY_REGION(at, size)
#define HF_TWEEN_POOL_UNPOISON(at, size) ASAN_UNPOISON_MEMORY_REGION(at, size)
#else
#define HF_TWEEN_POOL_POISON(at, size) ((void)(at), (void)(size))
#define HF_TWEEN_POOL_UNPOISON(at, size) ((void)(at), (void)(size))
#endif

namespace Engine::TweenDetail {

template <std::size_t kSize, std::size_t kAlign>
class BlockPool {
    struct Free {
        Free* next;
    };
    static_assert(kSize >= sizeof(Free), "a block holds the link of the free list");
    static constexpr bool kOverAligned = kAlign > __STDCPP_DEFAULT_NEW_ALIGNMENT__;

public:
    static constexpr std::size_t kKeptBlocks = 4096;

    static void* Take() {
        if (Free* block = head_) {
            HF_TWEEN_POOL_UNPOISON(block, kSize);
            head_ = block->next;
            --kept_;
            return block;
        }
        if constexpr (kOverAligned)
            return ::operator new (kSize, std::align_val_t{kAlign});
        else
            return ::operator new(kSize);
    }

    static void Give(void* memory) noexcept {
        if (memory == nullptr) return;
        if (kept_ >= kKeptBlocks) {
            if constexpr (kOverAligned)
                ::operator delete (memory, std::align_val_t{kAlign});
            else
                ::operator delete(memory);
            return;
        }
        Free* block = static_cast<Free*>(memory);
        block->next = head_;
        head_ = block;
        ++kept_;
        // The link stays readable: the leak checker follows it from head_.
        HF_TWEEN_POOL_POISON(reinterpret_cast<char*>(block) + sizeof(Free), kSize - sizeof(Free));
    }

    // The blocks waiting for reuse.
    static std::size_t Kept() noexcept { return kept_; }

private:
    static inline Free* head_ = nullptr;
    static inline std::size_t kept_ = 0;
};

// An allocator whose single objects come from the pool of their size.
template <class T>
using PooledAllocator = PoolAllocator<T, BlockPool>;

}  // namespace Engine::TweenDetail

#undef HF_TWEEN_POOL_POISON
#undef HF_TWEEN_POOL_UNPOISON
