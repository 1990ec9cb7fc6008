#include "Autoplay.h"

#include <cmath>
#include <limits>
#include <memory>

#include "engine/app/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiSystem.h"
#include "game/app/GameSession.h"
#include "game/app/LoaderModel.h"
#include "game/core/Models.h"
#include "game/numbers/BalanceRecords.h"
#include "game/numbers/GameParam.h"
#include "game/state/GameData.h"
#include "game/state/GameModel.h"
#include "game/street/BossModel.h"
#include "game/street/CarModel.h"
#include "game/street/GameCamera.h"
#include "game/street/ModelSelectionCollider.h"
#include "game/street/ZombieContainer.h"
#include "game/street/ZombieModel.h"
#include "game/street/ZombieView.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/BaseWindow.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/framework/InterfaceLookup.h"
#include "game/ui/screens/BaseHud.h"
#include "game/ui/screens/HudContainer.h"
#include "game/ui/screens/ItemUI.h"
#include "game/ui/screens/ItemsWindow.h"
#include "game/ui/screens/LoadingWindow.h"
#include "game/ui/screens/MapWindow.h"

namespace cli {

namespace autoplay_detail {

// The stats a car's shop can sell; the sum of their levels grows by one with every purchase.
constexpr game::GameParamType UPGRADE_STATS[] = {
    game::GameParamType::Power,          game::GameParamType::CriticalChance,   game::GameParamType::PassivePower,
    game::GameParamType::MaxOfflineTime, game::GameParamType::SpawnVictimDelay, game::GameParamType::SoldierLevel,
};

// The logical screen every press is given in.
constexpr float SCREEN_WIDTH = 1080.0f;
constexpr float SCREEN_HEIGHT = 1920.0f;

// The buttons that move a window on, in the order a player tries them: the window's own action first,
// closing last.
constexpr const char* WINDOW_BUTTONS[] = {"ContinueButton", "GoButton", "TakeButton",
                                          "ClaimButton",    "OkButton", "CloseButton"};

// The pieces that stay open under every window: the HUD and its container.
bool IsHud(const game::BaseWindow* window) {
    return dynamic_cast<const game::BaseHud*>(window) != nullptr ||
           dynamic_cast<const game::HudContainer*>(window) != nullptr;
}

// The top window the player has to deal with: the HUD does not count, the loading screen does.
const game::BaseWindow* PlayerTopWindow() {
    const std::vector<game::BaseWindow*> stack = game::BaseWindow::GetOpenedWindows();
    // The stack is walked from its end, where the topmost window sits. A null result means that
    // nothing but the HUD is open and the street can be played.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (!IsHud(*it)) return *it;
    }
    return nullptr;
}

// Null covers both a path that leads nowhere and an element without a button. Whether the button
// can be pressed is left to the caller to check.
game::BaseButton* ButtonAt(const std::string& path) {
    engine::GameObject* object = game::InterfaceLookup::FindElement(path);
    return object != nullptr ? object->GetComponent<game::BaseButton>() : nullptr;
}

std::optional<engine::Vector2> CentreOf(const engine::GameObject& object) {
    const engine::RectTransform* rect = object.GetRectTransform();
    if (rect == nullptr || !object.ActiveInHierarchy()) return std::nullopt;
    return rect->WorldRect().Center();
}

// Where a press lands on an entity: the centre of its selection collider.
std::optional<engine::Vector3> AimPoint(const game::ModelSelectionCollider* selection) {
    if (selection == nullptr || !selection->GameObject().ActiveInHierarchy()) return std::nullopt;
    const engine::Collider* collider = selection->GetCollider();
    // The collider may sit on a different object than the selection, so its centre is transformed
    // by its own object. Without a collider, the origin of the selection's object is used.
    const engine::Transform& transform =
        collider != nullptr ? collider->GameObject().Transform() : selection->GameObject().Transform();
    return transform.TransformPoint(collider != nullptr ? collider->Center() : engine::Vector3::Zero());
}

}  // namespace autoplay_detail

// A frame rate of zero or less falls back to 60, which keeps the division in Seconds valid.
Autoplay::Autoplay(game::GameSession& session, int fps) : _session(session), _fps(fps > 0 ? fps : 60) {}

double Autoplay::Seconds(std::int64_t frames) const {
    return static_cast<double>(frames) / _fps;
}

// Rounds to the nearest frame but never below one, so that a timer set to now plus this value
// always lies ahead. At 60 fps, 0.5 s gives 30 frames, while 0.004 s rounds to 0 and becomes 1.
std::int64_t Autoplay::FramesOf(double seconds) const {
    const std::int64_t frames = static_cast<std::int64_t>(std::llround(seconds * _fps));
    return frames > 0 ? frames : 1;
}

std::int64_t Autoplay::FrameNow() const {
    return _session.GetEngine().Time().FrameCount();
}

std::vector<engine::InputEvent> Autoplay::NextFrame() {
    Events events;
    // A press that has begun is played to its end before anything new is decided; otherwise a
    // decision could slip events between its down and its up.
    if (!_queued.empty()) {
        events = std::move(_queued.front());
        _queued.pop_front();
        return events;
    }
    game::ContextScope scope(_session.GetContext());
    Decide(events);
    // When the decision only queued a press, its first step goes out in this same frame instead of
    // one frame later.
    if (events.empty() && !_queued.empty()) {
        events = std::move(_queued.front());
        _queued.pop_front();
    }
    return events;
}

// Does nothing until the loader has finished and both the game model and the interface exist.
// After that the first matching case takes the frame: while a window is open or the boss is on the
// scene, no zombie is aimed at.
void Autoplay::Decide(Events& events) {
    game::LoaderModel* loader = _session.Loader();
    game::GameModel* model = game::GameModel::Instance();
    if (loader == nullptr || loader->State() != game::LoaderState::Finished || model == nullptr ||
        !game::GameUI::IsInitialized()) {
        return;
    }
    const std::int64_t now = FrameNow();

    if (const game::BaseWindow* top = autoplay_detail::PlayerTopWindow()) {
        // The finger leaves the street the moment a window covers it.
        if (_fingerDown) LiftFinger();
        // Windows and the HUD share one timer, so at most one look is taken per LOOK_SECONDS,
        // whichever of them is in front.
        if (now >= _nextLook) {
            _nextLook = now + FramesOf(LOOK_SECONDS);
            LookAtWindow(*top);
        }
        return;
    }

    if (model->BossOnScene()) {
        TapBoss();
        return;
    }
    if (now >= _nextLook) {
        _nextLook = now + FramesOf(LOOK_SECONDS);
        // Once a click is queued the frame must end here. ClickAt has already marked the finger as
        // lifted, so AimAtZombies would press again before the queued lift had gone out.
        if (LookAtStreet()) return;
    }
    AimAtZombies(events);
}

// Windows with rules of their own are matched by type; the others are handled through their button
// names. The result tells whether a click was queued.
bool Autoplay::LookAtWindow(const game::BaseWindow& top) {
    if (dynamic_cast<const game::LoadingWindow*>(&top) != nullptr) return false;  // the street is on its way
    if (const auto* items = dynamic_cast<const game::ItemsWindow*>(&top)) return LookAtItems(*items);
    if (dynamic_cast<const game::MapWindow*>(&top) != nullptr) return LookAtMap();
    return LookAtOtherWindow(top.TypeName());
}

// The mark in _noStreetAfter is kept per region, so it stops applying as soon as the region
// changes.
bool Autoplay::StreetAffordable() const {
    game::GameModel* model = game::GameModel::Instance();
    const game::LevelParams* street = model != nullptr ? model->GetLevelParams() : nullptr;
    if (street == nullptr || _noStreetAfter.count(model->Region()) > 0) return false;
    // The HUD's street bar is full.
    return model->Soft() >= street->RequestMoney;
}

// The street comes before the shop. _cheapestInShop is the price remembered from the last visit,
// which keeps the player from reopening the shop before there is money for something in it.
bool Autoplay::LookAtStreet() {
    game::GameModel* model = game::GameModel::Instance();
    if (StreetAffordable()) return ClickPath("MapWindowButton");
    if (model->Soft() >= _cheapestInShop) return ClickPath("ItemsButton");
    return false;
}

bool Autoplay::LookAtItems(const game::ItemsWindow& window) {
    // The street comes first: the player leaves the shop to buy it.
    if (StreetAffordable()) return ClickPath("ItemsWindow/CloseButton");

    game::ItemUI* cheapest = nullptr;
    double cheapestPrice = std::numeric_limits<double>::infinity();
    double cheapestSeen = std::numeric_limits<double>::infinity();
    bool everyRowCapped = true;
    _shopSellsOnlyTheCar = false;
    for (game::ItemUI* row : window.Items()) {
        if (row == nullptr || row->Param() == game::GameParamType::None || row->IsCompleted()) continue;
        everyRowCapped = false;
        const double price = row->GetItemPrice();
        if (price < cheapestSeen) cheapestSeen = price;
        if (row->CanUpgrade() && price < cheapestPrice && row->PurchaseButton() != nullptr) {
            cheapest = row;
            cheapestPrice = price;
        }
    }
    if (cheapest != nullptr) {
        if (std::optional<engine::Vector2> point =
                autoplay_detail::CentreOf(cheapest->PurchaseButton()->GameObject())) {
            ClickAt(*point);
            return true;
        }
    }
    if (everyRowCapped) {
        game::BaseButton* car = autoplay_detail::ButtonAt("ItemsWindow/UpgradeFishButton");
        if (car != nullptr && car->Interactable() && ClickPath("ItemsWindow/UpgradeFishButton")) {
            // A new car fills the shop with new rows: the player looks again before judging it.
            _cheapestInShop = 0.0;
            return true;
        }
        // The last car shows "Coming Soon."; otherwise the player waits for the car's price.
        _shopSellsOnlyTheCar = true;
        const double carPrice = window.CarPrice();
        cheapestSeen = car != nullptr && carPrice > 0.0 ? carPrice : std::numeric_limits<double>::infinity();
    }
    _cheapestInShop = cheapestSeen;
    return ClickPath("ItemsWindow/CloseButton");
}

bool Autoplay::LookAtMap() {
    game::GameModel* model = game::GameModel::Instance();
    // If the next street cannot be bought although the money suffices, the region is marked in
    // _noStreetAfter. Without that mark StreetAffordable would stay true, and the player would
    // open and close the map forever.
    game::BaseButton* next = autoplay_detail::ButtonAt("MapWindow/NextLevelButton");
    if (next != nullptr && next->Interactable()) return ClickPath("MapWindow/NextLevelButton");
    // The money covers the street but the map sells nothing: this is the last street.
    if (StreetAffordable()) _noStreetAfter[model->Region()] = true;
    return ClickPath("MapWindow/CloseButton");
}

// Builds paths from the window's type name and tries them in the order of WINDOW_BUTTONS. When no
// button is ready it queues nothing, and the window stays open until a later look.
bool Autoplay::LookAtOtherWindow(const std::string& top) {
    for (const char* button : autoplay_detail::WINDOW_BUTTONS) {
        game::BaseButton* found = autoplay_detail::ButtonAt(top + "/" + button);
        if (found != nullptr && found->Interactable()) return ClickPath(top + "/" + button);
    }
    return false;
}

void Autoplay::TapBoss() {
    const std::int64_t now = FrameNow();
    if (now < _nextBossTap) return;
    // The timer is set before the boss is located, so an attempt that finds no point to tap also
    // waits the full interval.
    _nextBossTap = now + FramesOf(BOSS_TAP_SECONDS);
    game::GameModel* model = game::GameModel::Instance();
    game::BossModel* boss = model->Boss();
    if (boss == nullptr) return;
    std::optional<engine::Vector3> aim = autoplay_detail::AimPoint(boss->SelectionCollider());
    if (!aim) return;
    std::optional<engine::Vector2> point = StreetPoint(aim->x, aim->y, aim->z, true);
    if (!point) return;
    // With the finger on the street the queue becomes up, down, nothing, up, which takes four
    // frames; otherwise it takes three.
    if (_fingerDown) LiftFinger();
    // A tap: down, held a frame, up; well under the longest press that still counts as a tap.
    _queued.push_back({engine::InputEvent::PointerDown(*point)});
    _queued.push_back({});
    _queued.push_back({engine::InputEvent::PointerUp()});
    _target = nullptr;
}

// Works in two ways. When an aim is due or there is no target, it searches for the zombie nearest
// to the car; otherwise it follows the current one. Either way the result is at most one event: a
// press, a move or a lift.
void Autoplay::AimAtZombies(Events& events) {
    game::GameModel* model = game::GameModel::Instance();
    const std::int64_t now = FrameNow();
    const game::ZombieContainer* zombies = game::Models::Get<game::ZombieContainer>();
    if (zombies == nullptr) return;

    // The finger follows its zombie every frame; it moves on to another one only at a human pace.
    const game::ZombieModel* target = nullptr;
    std::optional<engine::Vector2> targetPoint;
    if (now >= _nextAim || _target == nullptr) {
        _nextAim = now + FramesOf(AIM_SECONDS);
        const engine::Vector3 car = model->Car() != nullptr ? model->Car()->WorldPosition() : engine::Vector3::Zero();
        float best = std::numeric_limits<float>::infinity();
        for (const std::unique_ptr<game::ZombieModel>& zombie : zombies->All) {
            if (zombie->State() == game::ZombieState::Die || zombie->View() == nullptr) continue;
            std::optional<engine::Vector3> aim = autoplay_detail::AimPoint(zombie->View()->SelectionCollider());
            if (!aim) continue;
            const float dx = aim->x - car.x;
            const float dz = aim->z - car.z;
            // The squared distance on the ground is enough for comparing, and height is ignored.
            // Offsets of 3 and 4 give 25 and win over 0 and 6, which give 36.
            const float distance = dx * dx + dz * dz;
            if (distance >= best) continue;
            std::optional<engine::Vector2> point = StreetPoint(aim->x, aim->y, aim->z, true);
            if (!point) continue;
            // The best distance is updated only once a point on the screen is known. Were it set
            // earlier, a near zombie hidden behind the interface would shut out a farther one that
            // can be pressed.
            best = distance;
            target = zombie.get();
            targetPoint = point;
        }
    } else {
        // _target is only compared with the zombies still in the container, not dereferenced, so
        // one that has been removed simply fails to match.
        for (const std::unique_ptr<game::ZombieModel>& zombie : zombies->All) {
            if (zombie.get() != _target || zombie->State() == game::ZombieState::Die || zombie->View() == nullptr)
                continue;
            // A finger already down on the street keeps the street while it slides, over the interface too.
            if (std::optional<engine::Vector3> aim = autoplay_detail::AimPoint(zombie->View()->SelectionCollider()))
                targetPoint = StreetPoint(aim->x, aim->y, aim->z, false);
            if (targetPoint) target = zombie.get();
        }
        // The zombie fell or left the screen: the finger stays where it is until the next aim.
        if (target == nullptr) {
            // Clearing the target makes the next call search at once, without waiting for
            // _nextAim.
            _target = nullptr;
            return;
        }
    }

    _target = target;
    if (target == nullptr) {
        if (_fingerDown) {
            events.push_back(engine::InputEvent::PointerUp());
            _fingerDown = false;
        }
        return;
    }
    // The first contact is a press and later ones are moves, sent only when the point has changed.
    // _finger remembers the last point for that comparison.
    if (!_fingerDown) {
        events.push_back(engine::InputEvent::PointerDown(*targetPoint));
        _fingerDown = true;
    } else if (targetPoint->x != _finger.x || targetPoint->y != _finger.y) {
        events.push_back(engine::InputEvent::PointerMove(*targetPoint));
    }
    _finger = *targetPoint;
}

std::optional<engine::Vector2> Autoplay::StreetPoint(float x, float y, float z, bool pressing) const {
    const engine::Camera* camera = game::GameCamera::EngineCam();
    if (camera == nullptr) return std::nullopt;
    // Aimed from the camera's rest pose, as the finger's ray is cast: a shake never moves the player's aim.
    const engine::Vector3 screen = game::GameCamera::RestScreenPoint(engine::Vector3(x, y, z));
    // Keep clear of the screen's edges: a finger there would slip off.
    constexpr float MARGIN = 20.0f;
    if (!(screen.x > MARGIN && screen.x < autoplay_detail::SCREEN_WIDTH - MARGIN && screen.y > MARGIN &&
          screen.y < autoplay_detail::SCREEN_HEIGHT - MARGIN)) {
        return std::nullopt;
    }
    const engine::Vector2 point(screen.x, screen.y);
    // A press on a piece of the interface would go to that piece, not to the street.
    if (pressing && !_session.GetEngine().Ui().RaycastAll(point).empty()) return std::nullopt;
    return point;
}

// An element without a centre queues nothing and returns false.
bool Autoplay::ClickPath(const std::string& path) {
    std::optional<engine::Vector2> point = game::InterfaceLookup::ElementCentre(path);
    if (!point) return false;
    ClickAt(*point);
    return true;
}

// Down and up go into separate entries and so reach the game in consecutive frames. Boss taps are
// queued by TapBoss itself and are not part of _clicks.
void Autoplay::ClickAt(engine::Vector2 point) {
    if (_fingerDown) LiftFinger();
    _queued.push_back({engine::InputEvent::PointerDown(point)});
    _queued.push_back({engine::InputEvent::PointerUp()});
    _target = nullptr;
    ++_clicks;
}

// The lift is queued, but _fingerDown changes at once, so that a press queued right after it does
// not add a second lift. Callers check first that the finger is down.
void Autoplay::LiftFinger() {
    _queued.push_back({engine::InputEvent::PointerUp()});
    _fingerDown = false;
    _target = nullptr;
}

void Autoplay::AfterFrame() {
    game::ContextScope scope(_session.GetContext());
    ObserveMilestones();
    ObserveWindow();
    ObservePacing();
}

void Autoplay::Stretches::Note(bool on, std::int64_t tick) {
    if (!on) {
        current = Stretch{};
        return;
    }
    if (current.seconds == 0) current.from = tick;
    ++current.seconds;
    if (current.seconds > longest.seconds) longest = current;
}

void Autoplay::ObservePacing() {
    game::LoaderModel* loader = _session.Loader();
    game::GameModel* model = game::GameModel::Instance();
    if (loader == nullptr || loader->State() != game::LoaderState::Finished || model == nullptr) return;
    const std::int64_t frame = FrameNow();

    // Every frame: the street plays (no boss stops the car, no window covers it) with or without a zombie.
    if (!model->BossOnScene() && autoplay_detail::PlayerTopWindow() == nullptr) {
        ++_drivingFrames;
        const bool empty = model->AliveZombies() == 0;
        if (empty) ++_framesWithoutZombies;
        _withoutZombies.Note(empty, frame);
    } else {
        _withoutZombies.Note(false, frame);
    }
    if (frame % _fps != 0) return;

    // Once a game second: the kills of each minute, and what there is to buy.
    const std::int64_t second = frame / _fps;
    const std::int64_t kills = model->Kills();
    if (second % 60 == 0) {
        _killsPerMinute.push_back(kills - _killsAtMinute);
        _killsAtMinute = kills;
    }
    // What the player knows can be bought: the cheapest thing the shop showed, and the street on its bar.
    const double soft = model->Soft();
    const game::LevelParams* street = model->GetLevelParams();
    const bool lastStreet = street == nullptr || _noStreetAfter.count(model->Region()) > 0;
    // Something bought since the last second was affordable then, though its price has gone from the money.
    const bool affordable = soft >= _cheapestInShop || StreetAffordable() || _boughtThisSecond;
    _boughtThisSecond = false;
    _nothingToBuy.Note(!affordable, second);
    // Saving for the street, or for the car once the shop sells nothing else, with the bar well on its way.
    const bool streetInReach = !lastStreet && soft >= WITHIN_REACH * street->RequestMoney;
    const bool carInReach = _shopSellsOnlyTheCar && soft >= WITHIN_REACH * _cheapestInShop;
    _dry.Note(!affordable && !streetInReach && !carInReach, second);
}

// Only the first time a name is reached is recorded; later calls leave the frame as it was.
void Autoplay::Reach(const std::string& name) {
    for (const Milestone& m : _milestones) {
        if (m.name == name) return;
    }
    _milestones.push_back(Milestone{name, FrameNow()});
}

void Autoplay::ObserveMilestones() {
    game::GameModel* model = game::GameModel::Instance();
    const std::shared_ptr<game::GameData>& data = model != nullptr ? model->CurrentData() : nullptr;
    if (!data) return;

    // Each visit of the boss ends in a fall (shot down) or a jump over the car (it escapes, alive).
    game::BossModel* boss = model->Boss();
    if (model->BossOnScene() && boss != nullptr) {
        Reach("firstBoss");
        if (!_bossVisit) {
            _bossVisit = true;
            _bossSettled = false;
        }
        if (!_bossSettled && boss->IsFallen()) {
            _bossSettled = true;
            if (!boss->Alive()) {
                ++_bossesDefeated;
                Reach("firstBossDefeated");
            } else {
                ++_bossesEscaped;
            }
        }
    } else {
        _bossVisit = false;
    }

    const std::int32_t region = model->Region();
    if (region > 1 && region != _lastRegion) Reach("street" + std::to_string(region));

    const std::shared_ptr<game::GameParam> carParam = data->FindParam(game::GameParamType::CarLevel);
    const std::int32_t carLevel = carParam ? carParam->Level() : 0;
    if (carLevel > 1 && carLevel != _lastCarLevel) Reach("car" + std::to_string(carLevel));

    std::int64_t levelSum = 0;
    for (game::GameParamType type : autoplay_detail::UPGRADE_STATS) {
        if (const std::shared_ptr<game::GameParam> param = data->FindParam(type)) levelSum += param->Level();
    }
    // A new car puts every row back to level 1; only a rise on the same car is a purchase.
    if (_lastLevelSum >= 0 && carLevel == _lastCarLevel && levelSum > _lastLevelSum) {
        _upgrades += levelSum - _lastLevelSum;
        Reach("firstUpgrade");
        _boughtThisFrame = true;
    }
    if (carLevel != _lastCarLevel || region != _lastRegion) _boughtThisFrame = true;
    if (_boughtThisFrame) _boughtThisSecond = true;
    _lastLevelSum = levelSum;
    _lastCarLevel = carLevel;
    _lastRegion = region;

    for (const game::ItemsWindow* window : game::GameUI::GetAll<game::ItemsWindow>()) {
        if (window->IsCompleted() && !window->Items().empty()) Reach("car" + std::to_string(carLevel) + "Capped");
    }
}

void Autoplay::ObserveWindow() {
    const game::BaseWindow* top = autoplay_detail::PlayerTopWindow();
    const std::string name = top != nullptr ? top->TypeName() : std::string();
    const std::int64_t now = FrameNow();
    // A purchase shows the window is being used: the time on top counts from the last one.
    const bool bought = _boughtThisFrame;
    _boughtThisFrame = false;
    // A change of window or a purchase restarts the clock, and nothing is measured in that frame.
    // An empty name stands for an uncovered street, which is not timed.
    if (name != _topWindow || bought) {
        _topWindow = name;
        _topSince = now;
        return;
    }
    if (name.empty()) return;
    // At 60 fps, a window on top since frame 600 has been there for 5 seconds at frame 900.
    const double seconds = Seconds(now - _topSince);
    if (seconds > _longestWindowSeconds) _longestWindowSeconds = seconds;
    if (seconds > STUCK_WINDOW_SECONDS) {
        // Each window name is listed once, however long or often it gets stuck.
        for (const std::string& stuck : _stuckWindows) {
            if (stuck == name) return;
        }
        _stuckWindows.push_back(name);
    }
}

engine::JsonValue Autoplay::Report() const {
    engine::JsonValue milestones = engine::JsonValue::MakeArray();
    for (const Milestone& m : _milestones) {
        engine::JsonValue entry = engine::JsonValue::MakeObject();
        entry.Set("name", m.name);
        entry.Set("frame", m.frame);
        entry.Set("time", static_cast<double>(std::llround(Seconds(m.frame) * 100.0)) / 100.0);
        milestones.Push(std::move(entry));
    }
    engine::JsonValue stuck = engine::JsonValue::MakeArray();
    for (const std::string& name : _stuckWindows)
        stuck.Push(name);
    engine::JsonValue report = engine::JsonValue::MakeObject();
    report.Set("milestones", std::move(milestones));
    report.Set("clicks", _clicks);
    report.Set("upgrades", _upgrades);
    report.Set("bossesDefeated", _bossesDefeated);
    report.Set("bossesEscaped", _bossesEscaped);
    report.Set("longestWindowSeconds", static_cast<double>(std::llround(_longestWindowSeconds * 100.0)) / 100.0);
    report.Set("stuckWindows", std::move(stuck));
    report.Set("pacing", PacingReport());
    return report;
}

engine::JsonValue Autoplay::PacingReport() const {
    const auto hundredths = [](double seconds) { return static_cast<double>(std::llround(seconds * 100.0)) / 100.0; };
    const auto stretch = [&](const Stretch& s, double unit) {
        engine::JsonValue value = engine::JsonValue::MakeObject();
        value.Set("seconds", hundredths(static_cast<double>(s.seconds) * unit));
        value.Set("from", hundredths(static_cast<double>(s.from) * unit));
        return value;
    };
    const double frame = 1.0 / _fps;
    engine::JsonValue kills = engine::JsonValue::MakeArray();
    for (const std::int64_t count : _killsPerMinute)
        kills.Push(count);
    engine::JsonValue pacing = engine::JsonValue::MakeObject();
    pacing.Set("killsPerMinute", std::move(kills));
    pacing.Set("drivingSeconds", hundredths(static_cast<double>(_drivingFrames) * frame));
    pacing.Set("secondsWithoutZombies", hundredths(static_cast<double>(_framesWithoutZombies) * frame));
    pacing.Set("longestWithoutZombies", stretch(_withoutZombies.longest, frame));
    pacing.Set("longestNothingToBuy", stretch(_nothingToBuy.longest, 1.0));
    pacing.Set("longestDryStretch", stretch(_dry.longest, 1.0));
    return pacing;
}

}  // namespace cli
