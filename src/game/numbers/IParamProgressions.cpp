/*
 * Keeps one progression table per `Context`, in a slot that `Register` overwrites and `FindRow`
 * reads.
 */
#include "game/numbers/IParamProgressions.h"

#include <utility>

#include "game/core/Context.h"

namespace game {

namespace param_progressions_detail {

struct ProgressionsSlot {
    std::shared_ptr<const IParamProgressions> table;
};

}  // namespace param_progressions_detail

void IParamProgressions::Register(std::shared_ptr<const IParamProgressions> table) {
    Context::Current().Get<param_progressions_detail::ProgressionsSlot>().table = std::move(table);
}

const ParamProgression* IParamProgressions::FindRow(GameParamType type) {
    const auto& slot = Context::Current().Get<param_progressions_detail::ProgressionsSlot>();
    // The row belongs to the table, so a caller should not keep the pointer past the next
    // `Register`, which may release that table.
    return slot.table ? slot.table->Find(type) : nullptr;
}

}  // namespace game
