#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/storage/JsonSerializer.h"
#include "game/numbers/SheetImporter.h"
#include "game/numbers/ValuesImporter.h"

namespace game {

/// An asset of type T as an import target. The sheets T may fill (`SheetTarget<T>`) must be visible where
/// this is used: include the asset's sheets header (`BalanceSheets.h`, `LocalizationSheets.h`).
///
/// Refers to an asset the caller owns for the length of the import.
template <class T>
class SheetAsset final : public ISheetTarget {
public:
    SheetAsset(std::string name, T& asset) : _name(std::move(name)), _asset(asset) {}

    std::string_view Name() const override { return _name; }
    int Import(const Workbook& book, CellConverter& converter) override {
        return ValuesImporter::Import(_asset, book, converter);
    }
    std::string ToJsonText() override { return engine::ToJsonValue(_asset).Dump(2) + "\n"; }

private:
    std::string _name;
    T& _asset;
};

}  // namespace game
