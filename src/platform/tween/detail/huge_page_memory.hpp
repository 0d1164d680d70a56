#pragma once
// Memory on transparent huge pages for what the tween engine's frames read
// through: the running set's array of slots (HugePageAllocator) and the
// sequences, whose steady steps read a line or two of each (HugePagePool).
// A walk over thousands of them then takes a few address translations
// instead of one for nearly every record. Private to platform/tween.
//
// Huge pages are asked for (madvise) on blocks mapped 2 MiB aligned; where
// the system declines, the blocks serve on ordinary pages. Off Linux
// everything comes from operator new, and so do the pool's blocks under
// AddressSanitizer, so that a use of a sequence after its end is reported.
#include <cstddef>
#include <cstdint>
#include <new>

#include "platform/tween/detail/pool_allocator.hpp"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace Engine::TweenDetail {

#if defined(__linux__) && defined(MADV_HUGEPAGE)
inline constexpr bool kOnHugePages = true;
#else
inline constexpr bool kOnHugePages = false;
#endif
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kPoolOnHugePages = false;
#else
inline constexpr bool kPoolOnHugePages = kOnHugePages;
#endif

inline constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

// Maps `bytes` (a multiple of kHugePageBytes) aligned to a huge page and
// asks for huge pages there.
inline void* MapHugePages(std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Mapped with a huge page to spare, then trimmed to the aligned part.
    void* mapped = ::mmap(nullptr, bytes + kHugePageBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kHugePageBytes - 1) & ~(std::uintptr_t{kHugePageBytes} - 1);
    if (aligned != start) ::munmap(mapped, aligned - start);
    const std::uintptr_t tail = start + kHugePageBytes - aligned;
    if (tail != 0) ::munmap(reinterpret_cast<void*>(aligned + bytes), tail);
    void* block = reinterpret_cast<void*>(aligned);
    ::madvise(block, bytes, MADV_HUGEPAGE);  // advice only: declined, the block stays as it is
    return block;
#else
    (void)bytes;
    throw std::bad_alloc();
#endif
}

inline void UnmapHugePages(void* block, std::size_t bytes) noexcept {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    ::munmap(block, bytes);
#else
    (void)block;
    (void)bytes;
#endif
}

// An allocator for a large array: a block of at least kMinBytes is mapped
// on its own and rounded up to whole huge pages; a smaller one (which would
// waste more than half of its page) comes from operator new.
template <class T>
struct HugePageAllocator {
    using value_type = T;
    static constexpr std::size_t kMinBytes = kHugePageBytes / 2;

    HugePageAllocator() = default;
    template <class U>
    HugePageAllocator(const HugePageAllocator<U>&) noexcept {}  // NOLINT: rebinding

    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        const std::size_t bytes = n * sizeof(T);
        if (Mapped(bytes)) return static_cast<T*>(MapHugePages(Rounded(bytes)));
        return static_cast<T*>(::operator new (bytes, std::align_val_t{alignof(T)}));
    }
    void deallocate(T* memory, std::size_t n) noexcept {
        const std::size_t bytes = n * sizeof(T);
        if (Mapped(bytes))
            UnmapHugePages(memory, Rounded(bytes));
        else
            ::operator delete (memory, std::align_val_t{alignof(T)});
    }
    template <class U>
    bool operator==(const HugePageAllocator<U>&) const noexcept {
        return true;
    }

private:
    static_assert(alignof(T) <= kHugePageBytes);
    static constexpr bool Mapped(std::size_t bytes) { return kOnHugePages && bytes >= kMinBytes; }
    static constexpr std::size_t Rounded(std::size_t bytes) {
        return (bytes + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
    }
};

// Blocks of one size for objects made one at a time, cut from huge pages
// mapped one at a time as they are needed. A block that goes back waits in
// a list of free blocks for the next object; the pages stay mapped for
// reuse until the program ends. Like every tween, used from the main thread
// only.
template <std::size_t kSize, std::size_t kAlign>
class HugePagePool {
    struct Free {
        Free* next;
    };
    static constexpr std::size_t kBlock = (kSize + kAlign - 1) / kAlign * kAlign;
    static_assert(kBlock >= sizeof(Free) && kBlock <= kHugePageBytes && kAlign <= kHugePageBytes);

public:
    static void* Take() {
        if constexpr (!kPoolOnHugePages) {
            return ::operator new (kSize, std::align_val_t{kAlign});
        } else {
            if (Free* block = head_) {
                head_ = block->next;
                return block;
            }
            if (left_ < kBlock) {
                next_ = static_cast<char*>(MapHugePages(kHugePageBytes));
                left_ = kHugePageBytes;
            }
            void* block = next_;
            next_ += kBlock;
            left_ -= kBlock;
            return block;
        }
    }

    static void Give(void* memory) noexcept {
        if (memory == nullptr) return;
        if constexpr (!kPoolOnHugePages) {
            ::operator delete (memory, std::align_val_t{kAlign});
        } else {
            Free* block = static_cast<Free*>(memory);
            block->next = head_;
            head_ = block;
        }
    }

private:
    static inline Free* head_ = nullptr;
    static inline char* next_ = nullptr;
    static inline std::size_t left_ = 0;
};

// An allocator whose single objects come from the huge-page pool of their
// size.
template <class T>
using HugePagePoolAllocator = PoolAllocator<T, HugePagePool>;

}  // namespace Engine::TweenDetail
