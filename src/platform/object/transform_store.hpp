#pragma once
// TransformStore: the blocks that transforms (of every Transform class) live
// in, and where each transform's small record lies.
//
// A block is kBlockBytes, aligned to its size, and cut into units of
// kUnitBytes. Its first kRecordUnits units hold one record of kRecordBytes
// for each unit of the block; the others hold the transforms, each starting
// on a unit and taking as many units as its size needs (one for a plain
// Transform). A transform's record is that of the unit it starts on, found
// from its address alone (RecordOf): what is read of many transforms in a
// row, such as their kept world positions, sits in the records, 16 bytes
// each and side by side, instead of one cache line of each transform. A
// block is large (1 MiB) so that its records (64 KiB, 4,096 of them) lie
// over every set of a cache: records at the start of small aligned blocks
// would all fall into the same few sets and push each other out.
//
// Slots are handed out in order through the newest block of their size; a
// freed slot of that size is taken again first. When the last transform
// goes, the blocks go back to the heap. Under AddressSanitizer a freed slot
// and its record are poisoned and not handed out again until then, so that
// a use of a destroyed transform is still reported.
#include <cstddef>
#include <cstdint>

namespace Engine {

class TransformStore {
public:
    static constexpr std::size_t kBlockBytes = 1024 * 1024;
    static constexpr std::size_t kUnitBytes = 256;
    static constexpr std::size_t kRecordBytes = 16;
    static constexpr std::size_t kUnits = kBlockBytes / kUnitBytes;
    static constexpr std::size_t kRecordUnits = kUnits * kRecordBytes / kUnitBytes;
    static constexpr std::size_t kSlotUnits = kUnits - kRecordUnits;  // the most one transform may take

    // The record of the transform whose slot starts at `slot`.
    static void* RecordOf(const void* slot) noexcept {
        const auto at = reinterpret_cast<std::uintptr_t>(slot);
        const std::uintptr_t block = at & ~static_cast<std::uintptr_t>(kBlockBytes - 1);
        return reinterpret_cast<void*>(block + (at - block) / kUnitBytes * kRecordBytes);
    }

    // A slot of at least `size` bytes (at most kSlotUnits units; else
    // std::bad_alloc), its record's bytes free to be written.
    static void* Take(std::size_t size);
    // `slot`, taken for `size` bytes, is free again.
    static void Give(void* slot, std::size_t size) noexcept;
    // Whether `slot` is the last slot this thread took and no one asked of
    // it since: a transform being made checks that it is in its slot.
    static bool TookLast(const void* slot) noexcept;
};

}  // namespace Engine
