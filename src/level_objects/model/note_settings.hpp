#pragma once
// NoteSettings: the texts and looks of the level's notes, a settings-asset
// singleton (settings/NoteSettings.json): the notes by position
// (noteInfos) and the look of each kind (noteTypeInfos).
//
// The lookups answer none when the asset is missing, for an index outside
// the list and for a kind the map lacks; a placed note that names either is
// a content error of its template (NoteObject::CheckContent).
#include <boost/describe/class.hpp>
#include <map>
#include <vector>

#include "core/singleton/settings_asset_singleton.hpp"
#include "level_objects/model/note_info.hpp"
#include "level_objects/model/note_type.hpp"
#include "level_objects/model/note_type_info.hpp"

namespace LevelObjects {

class NoteSettings : public FyrnCommon::Singleton::SettingsAssetSingleton<NoteSettings> {
public:
    std::vector<NoteInfo> noteInfos;
    std::map<NoteType, NoteTypeInfo> noteTypeInfos;

    const std::vector<NoteInfo>& AllNotes() const { return noteInfos; }
    const NoteInfo* GetNoteInfo(int index) const;
    const NoteTypeInfo* GetNoteTypeInfo(NoteType type) const;

    BOOST_DESCRIBE_CLASS(NoteSettings, (), (noteInfos, noteTypeInfos), (), ())
};

}  // namespace LevelObjects
