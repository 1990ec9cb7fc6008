/*
 * Tabulates the value and price of an upgrade row level by level, by stepping a throwaway GameData
 * for each car instead of repeating the formulas. Build sets the car level, creates the row and
 * its price as parameters, and raises their levels; the repricing that GameData hooks to a level
 * change supplies the numbers. Text only lays out what Build returns. Cars and caps come from the
 * passed balance but the values from the one GameData picks up itself, so both must be the same
 * balance.
 */
#include "game/state/BalanceTable.h"

#include "game/numbers/MathModel.h"

#include <algorithm>
#include <cstdio>

#include "game/core/EnumTools.h"
#include "game/core/Numeric.h"
#include "game/numbers/GameBalance.h"
#include "game/state/GameData.h"

namespace game {

GameParamType BalanceTable::PriceOf(GameParamType row) {
    return MathModel::PriceOf(row);
}

std::vector<BalanceTable::Car> BalanceTable::Build(const GameBalance& balance, GameParamType row) {
    std::vector<Car> cars;
    const GameParamType priceType = PriceOf(row);
    for (const CarParam& carRow : balance.CarParams) {
        Car car;
        car.CarLevel = carRow.CarLevel;
        car.Type = carRow.Type;
        car.InShop = std::find(carRow.ShopContent.begin(), carRow.ShopContent.end(), row) != carRow.ShopContent.end();
        if (row == GameParamType::SoldierLevel) {
            car.Cap = balance.MaxGunLevel;
        } else if (!balance.CapsForCarLevel.empty()) {
            // A car level past the caps takes the last cap, as the shop does.
            const auto index =
                std::min(static_cast<std::size_t>(std::max(carRow.CarLevel, 0)), balance.CapsForCarLevel.size() - 1);
            // With five caps, car level 7 reads index 4 and a negative level reads index 0. With
            // no caps at all Cap stays 0, so the car gets just the line for level 1.
            car.Cap = balance.CapsForCarLevel[index];
        }
        GameData data(1);
        // The car level is set before the rows exist, because CreateParam prices a row at once and
        // may look up this car to do it.
        data.GetParam(GameParamType::CarLevel, true)->SetLevel(carRow.CarLevel);
        const std::shared_ptr<GameParam> stat = data.CreateParam(row, 0.0, true);
        const std::shared_ptr<GameParam> price =
            priceType != GameParamType::None ? data.CreateParam(priceType, 0.0, true) : nullptr;
        // One line past the cap: the row's values after its last purchase.
        for (std::int32_t level = 1; level <= car.Cap + 1; ++level) {
            // SetLevel triggers the listener that CreateParam attached, so Value() below already
            // belongs to the new level.
            stat->SetLevel(level);
            if (price) price->SetLevel(level);
            car.Lines.push_back(Line{level, stat->Value(), price ? price->Value() : 0.0});
        }
        cars.push_back(std::move(car));
    }
    return cars;
}

std::string BalanceTable::Text(const GameBalance& balance, GameParamType row, bool shopOnly) {
    const GameParamType priceType = PriceOf(row);
    std::string text;
    for (const Car& car : Build(balance, row)) {
        if (shopOnly && !car.InShop) continue;
        text += EnumName(car.Type) + " (car level " + std::to_string(car.CarLevel) + ", cap " +
                std::to_string(car.Cap) + (car.InShop ? "" : ", not in its shop") + ")\n";
        // The padded columns fill 56 characters with the newline; longer names widen the line, and
        // snprintf cuts it at 159.
        char line[160];
        std::snprintf(line, sizeof line, "  %5s  %22s  %22s\n", "level", EnumName(row).c_str(),
                      priceType != GameParamType::None ? EnumName(priceType).c_str() : "-");
        text += line;
        for (const Line& entry : car.Lines) {
            const std::string price = priceType != GameParamType::None ? Numeric::ShortestText(entry.Price) : "-";
            std::snprintf(line, sizeof line, "  %5d  %22s  %22s\n", static_cast<int>(entry.Level),
                          Numeric::ShortestText(entry.Value).c_str(), price.c_str());
            text += line;
        }
    }
    return text;
}

}  // namespace game
