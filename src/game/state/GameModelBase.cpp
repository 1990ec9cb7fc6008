/*
 * Keeps the game-wide parameters and a list of street data sets, one of which can be current. The
 * balance is taken in before the parameters are recomputed, since their values come from its
 * progression rows by level, and a later level change triggers the same calculation. Postponed
 * actions wait in a queue that the next update drains before the base model's own update.
 * Restoring copies another instance's lists into this one, with the flags passing through their
 * serialized field.
 */
#include "game/state/GameModelBase.h"

#include <utility>

#include "game/numbers/GameBalance.h"

namespace game {

BaseModel* GameModelBase::Init() {
    Balance = GameBalance::Current();
    return BaseModel::Init();
}

BaseModel* GameModelBase::Start() {
    for (const std::shared_ptr<GameParam>& param : _params)
        UpdateParamValue(*param);
    return BaseModel::Start();
}

void GameModelBase::Update(float deltaTime) {
    while (!_actionsQueue.empty()) {
        // The action leaves the queue before it runs, so it can append further actions without
        // touching the one being executed.
        Action action = std::move(_actionsQueue.front());
        _actionsQueue.pop_front();
        if (action) action();
    }
    BaseModel::Update(deltaTime);
}

void GameModelBase::InitGameData() {
    if (!_datas.empty()) {
        _currentData = _datas.front();
        return;
    }
    auto data = std::make_shared<GameData>(1);
    _datas.push_back(data);
    _currentData = data;
    data->CreateParam();
}

void GameModelBase::SetGameData(std::int32_t region) {
    // This branch creates nothing: with an empty list the current data set becomes null, whereas
    // `InitGameData` would make street 1.
    if (region == -1) {
        _currentData = _datas.empty() ? nullptr : _datas.front();
        return;
    }
    for (const std::shared_ptr<GameData>& data : _datas) {
        if (data->Region() == region) {
            _currentData = data;
            return;
        }
    }
    // A street entered for the first time gets a whole run's numbers, its goal included, so the first
    // kill there has a money goal to advance.
    auto data = std::make_shared<GameData>(region);
    _datas.push_back(data);
    _currentData = data;
    data->CreateParam();
}

std::int32_t GameModelBase::GetCurrentRegion() const {
    if (_currentData) return _currentData->Region();
    if (!_datas.empty()) return _datas.front()->Region();
    return 0;
}

std::shared_ptr<GameParam> GameModelBase::CreateParam(GameParamType type, double baseValue, bool updateParamValue) {
    auto param = std::make_shared<GameParam>(type, baseValue);
    _params.push_back(param);
    if (updateParamValue) UpdateParamValue(*param);
    ListenToLevel(param);
    return param;
}

std::shared_ptr<GameParam> GameModelBase::GetParam(GameParamType type, bool createIfNotExists) {
    return FindOrAddParam(type, createIfNotExists);
}

std::vector<GameParamType> GameModelBase::GetCurrentParams() const {
    return ParamTypes();
}

void GameModelBase::UpdateParamValue(GameParam& param) {
    // Without a balance, or without a row for the type, the parameter keeps the value it already
    // had.
    if (!Balance) return;
    const Progression* row = Balance->GetProgression(param.Type());
    if (row == nullptr) return;
    param.SetValue(row->GetValue(param.Level(), false));
}

void GameModelBase::CopyFrom(const GameModelBase& source) {
    // Matching goes by type, so a parameter the source lacks stays here, and one missing here is
    // created before it is filled.
    for (const std::shared_ptr<GameParam>& from : source._params)
        GetParam(from->Type(), true)->CopyFrom(*from);
    for (const std::shared_ptr<GameProgress>& from : source._progresses) {
        std::shared_ptr<GameProgress> to = GetProgress(from->Type());
        if (!to) to = CreateProgress(from->Type(), BigNumber::Make(from->TargetValue()), from->Looped());
        to->CopyFrom(*from);
    }
    // The data sets are new objects, so a pointer taken before the copy no longer refers to an
    // entry of the list.
    std::vector<std::shared_ptr<GameData>> datas;
    datas.reserve(source._datas.size());
    for (const std::shared_ptr<GameData>& from : source._datas) {
        auto data = std::make_shared<GameData>(from->Region());
        data->CopyFrom(*from);
        datas.push_back(std::move(data));
    }
    _datas = std::move(datas);
    _currentData = _datas.empty() ? nullptr : _datas.front();
    // The serialized field is read, not the source's live `Flags`, so it must have been filled
    // beforehand.
    Flags.CopyFrom(source._serializedFlags);
}

void GameModelBase::OnBeforeSerialize() {
    _serializedFlags = Flags.Value();
}

void GameModelBase::OnAfterDeserialize() {
    Flags.CopyFrom(_serializedFlags);
}

void GameModelBase::ListenToLevel(const std::shared_ptr<GameParam>& param) {
    // Compared by address, so a parameter handed in twice keeps one subscription and is recomputed
    // once per level change.
    for (const LevelListener& listener : _levelListeners) {
        if (listener.param == param.get()) return;
    }
    GameParam* raw = param.get();
    _levelListeners.push_back(
        LevelListener{raw, engine::Event<>::Subscription(raw->LevelChanged, [this, raw] { UpdateParamValue(*raw); })});
}

}  // namespace game
