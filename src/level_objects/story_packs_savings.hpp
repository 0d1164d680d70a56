#pragma once
// StoryPacksSavings: the saved state of the story packs, handed out by
// Persistence::SaveManager. A savings class keeps no copy of the data: each
// member reads or writes its keys in the store when called. Its members come
// with the feature that owns the keys.
namespace LevelObjects {

class StoryPacksSavings {
public:
    StoryPacksSavings() = default;
};

}  // namespace LevelObjects
