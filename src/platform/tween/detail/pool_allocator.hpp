#pragma once
// PoolAllocator<T, Pool>: an allocator whose single objects come from a
// pool of blocks of their size and alignment, Pool<sizeof(T), alignof(T)>
// (Take and Give), and whose arrays come from operator new; for
// std::allocate_shared, which allocates the object with its count. Private
// to platform/tween (detail/block_pool.hpp, detail/huge_page_memory.hpp).
#include <cstddef>
#include <new>

namespace Engine::TweenDetail {

template <class T, template <std::size_t, std::size_t> class PoolOf>
struct PoolAllocator {
    using value_type = T;
    using Pool = PoolOf<sizeof(T), alignof(T)>;
    // The same pool family for another type (a template template argument
    // is not rebound by std::allocator_traits on its own).
    template <class U>
    struct rebind {
        using other = PoolAllocator<U, PoolOf>;
    };

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U, PoolOf>&) noexcept {}  // NOLINT: rebinding

    T* allocate(std::size_t n) {
        if (n == 1) return static_cast<T*>(Pool::Take());
        return static_cast<T*>(::operator new (n * sizeof(T), std::align_val_t{alignof(T)}));
    }
    void deallocate(T* memory, std::size_t n) noexcept {
        if (n == 1)
            Pool::Give(memory);
        else
            ::operator delete (memory, std::align_val_t{alignof(T)});
    }
    template <class U>
    bool operator==(const PoolAllocator<U, PoolOf>&) const noexcept {
        return true;
    }
};

}  // namespace Engine::TweenDetail
