/*
 * Collects the unlock flags and the video counters of a session into one JSON object.
 * BuildMetaDump makes the session's context current first, because the Instance lookups, also the
 * one in AdsFields, depend on it. A missing model gives a null member, so both keys are present
 * either way.
 */
#include "MetaDump.h"

#include "game/app/GameSession.h"
#include "game/core/EnumTools.h"
#include "game/meta/AdModel.h"
#include "game/state/GameModel.h"

namespace cli {

namespace {

engine::JsonValue AdsFields() {
    const game::AdModel* ads = game::AdModel::Instance();
    if (ads == nullptr) return nullptr;
    engine::JsonValue fields = engine::JsonValue::MakeObject();
    fields.Set("streetVideos", ads->StreetVideos());
    fields.Set("dailyVideos", ads->DailyVideos());
    // The placement is read only while a video is awaited; otherwise the key stays, with null.
    fields.Set("pending",
               ads->Waiting() ? engine::JsonValue(game::EnumName(ads->Placement())) : engine::JsonValue(nullptr));
    return fields;
}

}  // namespace

engine::JsonValue BuildMetaDump(game::GameSession& session) {
    game::ContextScope scope(session.GetContext());
    engine::JsonValue meta = engine::JsonValue::MakeObject();
    const game::GameModel* model = game::GameModel::Instance();
    meta.Set("flags", model != nullptr ? engine::JsonValue(static_cast<std::int64_t>(model->Flags.Value()))
                                       : engine::JsonValue(nullptr));
    meta.Set("ads", AdsFields());
    return meta;
}

}  // namespace cli
