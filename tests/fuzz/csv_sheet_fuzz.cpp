// libFuzzer target of the CSV reader and the configuration-sheet import.
// The reader gives rows or a CsvError; the import gives a record or an
// error, nothing else. Property: every value an export writes imports back
// unchanged, with the min, max and comment cells of the old sheet: the
// values of an imported input and values made from the raw input bytes.
#include <cstdint>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "fuzz/fuzz_platform.hpp"
#include "persistence/remote/csv_reader.hpp"
#include "persistence/remote/nuvokit_default_config_importer.hpp"
#include "platform/sdk/nuvokit_game_config.hpp"
#include "platform/serialization/reflection.hpp"

namespace {

using Importer = Persistence::NuvoKitDefaultConfigImporter;
using NuvoKit::NuvoKitGameConfig;

std::vector<std::string> Values(const NuvoKitGameConfig& config) {
    std::vector<std::string> values;
    Engine::ForEachField(config, [&](const char* name, const auto& field, Engine::FieldAccess) {
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::string>)
            values.push_back(name + (": " + field));
        else
            values.push_back(name + (": " + std::to_string(field)));
    });
    return values;
}

// The export of `config`, turned back into the sheet the importer reads
// (name, type, value, min, max, comment: the cells as written), imported
// into a fresh record.
void ExportImportsBack(const NuvoKitGameConfig& config,
                       const std::map<std::string, Persistence::ConfigData>& oldSheet) {
    const std::string exported = Importer::ExportText(config, oldSheet);
    std::vector<std::vector<std::string>> rows;
    try {
        rows = Persistence::CsvReader::Parse(exported);
    } catch (const Persistence::CsvError& e) {
        Fuzz::Broken("the export does not read", std::string(e.what()) + "\n" + exported);
    }
    if (rows.size() != static_cast<std::size_t>(Engine::FieldCount<NuvoKitGameConfig>()) + 1)
        Fuzz::Broken("the export has another number of rows", exported);
    std::string sheet;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const std::vector<std::string>& row = rows[r];
        if (row.size() != 8) Fuzz::Broken("an exported row has another number of cells", exported);
        sheet += row[5] + "," + row[7] + "," + row[6] + "," + row[0] + "," + row[1] + "," + row[2] + "\n";
    }
    NuvoKitGameConfig back;
    std::map<std::string, Persistence::ConfigData> read;
    try {
        read = Importer::ParseCsv(sheet);
        Importer::ApplySheet(read, back);
    } catch (const std::runtime_error& e) {
        Fuzz::Broken("the export does not import", std::string(e.what()) + "\n" + exported);
    }
    if (Values(back) != Values(config)) Fuzz::Broken("a value changed on its way through the sheet", exported);
    for (const auto& [name, row] : read) {
        auto old = oldSheet.find(name);
        if (old == oldSheet.end()) continue;
        if (row.minValue != old->second.minValue || row.maxValue != old->second.maxValue ||
            row.comment != old->second.comment)
            Fuzz::Broken("the notes of a row changed", exported);
    }
}

// A record whose values are pieces of the input (split at 0x1F), every
// byte as it stands; integers from the pieces' first four bytes.
NuvoKitGameConfig FromBytes(std::string_view input) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        std::size_t at = input.find('\x1f', start);
        pieces.push_back(input.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    NuvoKitGameConfig config;
    std::size_t next = 0;
    Engine::ForEachField(config, [&](const char*, auto& field, Engine::FieldAccess) {
        std::string_view piece = pieces[next++ % pieces.size()];
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::string>) {
            field.assign(piece);
        } else {
            std::int32_t value = 0;
            std::memcpy(&value, piece.data(), std::min(piece.size(), sizeof value));
            field = value;
        }
    });
    return config;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::StartInput();
    const std::string input(reinterpret_cast<const char*>(data), size);
    try {
        Persistence::CsvReader::Parse(input);
        Persistence::CsvReader::Parse(input, '\t');
    } catch (const Persistence::CsvError&) {
    }
    try {
        const std::map<std::string, Persistence::ConfigData> sheet = Importer::ParseCsv(input);
        NuvoKitGameConfig imported;
        const std::vector<std::string> before = Values(imported);
        try {
            Importer::ApplySheet(sheet, imported);
        } catch (const std::runtime_error&) {
            if (Values(imported) != before) Fuzz::Broken("a failed import changed the record", input);
            throw;
        }
        ExportImportsBack(imported, sheet);
    } catch (const std::runtime_error&) {
    }
    ExportImportsBack(FromBytes(input), {});
    return 0;
}
