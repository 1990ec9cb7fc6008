#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/input/InputEvent.h"
#include "engine/storage/JsonValue.h"

namespace game {
class BaseWindow;
class GameSession;
class ItemsWindow;
}  // namespace game

namespace cli {

/// A simple player for the headless runner (`sim --autoplay`): it holds the finger on the zombie nearest to
/// the car, taps the boss while one is on the street, opens the items window to buy the cheapest upgrade it
/// can afford (the next car once every row is capped), opens the map to buy the next street as soon as the
/// money covers it, and closes every window once it has read it. It acts only through presses on the
/// screen, the same input a player gives, so a run shows what a player can reach; it reads the screen
/// (windows, buttons, prices, the entities under the camera) like a player looks at it, at a human pace.
///
/// Owned by the runner, made once the session exists, for the frames the script does not drive.
/// `NextFrame` runs before each of those frames and hands back the frame's input; `AfterFrame` runs after
/// every frame of the run and notes the milestones the game reached (first boss, first upgrade, every
/// row of a car capped, each car level, each street).
class Autoplay {
public:
    /// Seconds between two looks at the screen that may end in a press on a button.
    static constexpr double LOOK_SECONDS = 0.5;
    /// Seconds a player takes to move the finger on to another zombie.
    static constexpr double AIM_SECONDS = 0.2;
    /// Seconds between two taps on the boss.
    static constexpr double BOSS_TAP_SECONDS = 0.3;
    /// A window on top longer than this with nothing bought meanwhile is a window the player is stuck on
    /// (reported as `stuckWindows`).
    static constexpr double STUCK_WINDOW_SECONDS = 10.0;
    /// The share of the next street's (or, with every row capped, the next car's) price at hand from which
    /// the player sees it coming on the bar: waiting for it is saving, not a dead stretch.
    static constexpr double WITHIN_REACH = 0.5;

    /// One milestone: its name (`firstBoss`, `firstUpgrade`, `car1Capped`, `car2`, `street2` …) and the
    /// frame after which it was first seen.
    struct Milestone {
        std::string name;
        std::int64_t frame = 0;
    };

    Autoplay(game::GameSession& session, int fps);

    /// The input of the next frame, from what the last frame left on the screen.
    std::vector<engine::InputEvent> NextFrame();
    /// Notes what the frame just run changed (milestones, how long the top window has stayed).
    void AfterFrame();

    const std::vector<Milestone>& Milestones() const { return _milestones; }
    /// Presses on interface buttons, and the purchases the game counted (upgrade levels gained).
    std::int64_t Clicks() const { return _clicks; }
    std::int64_t Upgrades() const { return _upgrades; }
    /// Visits of the boss that ended with it shot down, and with it jumping the car.
    std::int64_t BossesDefeated() const { return _bossesDefeated; }
    std::int64_t BossesEscaped() const { return _bossesEscaped; }
    /// The longest time one window stayed on top with nothing bought meanwhile, in game seconds.
    double LongestWindowSeconds() const { return _longestWindowSeconds; }

    /// A stretch of whole game seconds (or frames): how long, and the second (or frame) it began.
    struct Stretch {
        std::int64_t seconds = 0;
        std::int64_t from = 0;
    };
    /// The pacing, sampled once a game second after loading: the longest stretch in which nothing the
    /// player knows of was affordable, and the longest of those in which no street or car was within reach
    /// either (less than `WITHIN_REACH` of its price at hand).
    Stretch LongestNothingToBuy() const { return _nothingToBuy.longest; }
    Stretch LongestDryStretch() const { return _dry.longest; }
    /// Windows that stayed on top longer than `STUCK_WINDOW_SECONDS`, by type name, each once.
    const std::vector<std::string>& StuckWindows() const { return _stuckWindows; }

    /// The dump's `autoplay` field: `milestones` [{`name`, `frame`, `time`}], `clicks`, `upgrades`,
    /// `bossesDefeated`, `bossesEscaped`, `longestWindowSeconds`, `stuckWindows` and `pacing` (see
    /// `PacingReport`). Times are seconds of frames, to the hundredth.
    engine::JsonValue Report() const;

private:
    using Events = std::vector<engine::InputEvent>;

    double Seconds(std::int64_t frames) const;
    std::int64_t FramesOf(double seconds) const;
    std::int64_t FrameNow() const;

    // The decisions, each with the game context current.
    void Decide(Events& events);
    bool LookAtWindow(const game::BaseWindow& top);
    bool LookAtItems(const game::ItemsWindow& window);
    bool LookAtMap();
    bool LookAtOtherWindow(const std::string& top);
    bool LookAtStreet();
    void TapBoss();
    void AimAtZombies(Events& events);
    bool StreetAffordable() const;

    /// Queues a press on the centre of the element at `path` and its release; false when it is not there.
    bool ClickPath(const std::string& path);
    void ClickAt(engine::Vector2 point);
    void LiftFinger();
    /// The screen point where the world point (x, y, z) shows through the game camera, when it is on the
    /// screen and, for a new press (`pressing`), no piece of the interface covers it.
    std::optional<engine::Vector2> StreetPoint(float x, float y, float z, bool pressing) const;

    void Reach(const std::string& name);
    void ObserveMilestones();
    void ObserveWindow();
    void ObservePacing();
    /// `pacing`: `killsPerMinute` (kills in each whole game minute), `drivingSeconds` (the time the street
    /// played with no boss and no window, counted frame by frame), `secondsWithoutZombies` (of that, the time
    /// with no zombie alive), `longestWithoutZombies`, `longestNothingToBuy` and `longestDryStretch`
    /// ({`seconds`, `from`: when it began}).
    engine::JsonValue PacingReport() const;

    /// A running stretch and the longest one so far.
    struct Stretches {
        Stretch current;
        Stretch longest;
        void Note(bool on, std::int64_t second);
    };

    game::GameSession& _session;
    int _fps;

    // The finger.
    std::deque<Events> _queued;  // input already decided, one entry a frame
    bool _fingerDown = false;
    engine::Vector2 _finger{};
    const void* _target = nullptr;  // the zombie the finger follows
    std::int64_t _nextLook = 0;
    std::int64_t _nextAim = 0;
    std::int64_t _nextBossTap = 0;

    // What the player remembers from the last look at each window.
    double _cheapestInShop = 0.0;                 // the cheapest thing the items window sold
    std::map<std::int32_t, bool> _noStreetAfter;  // streets whose map showed no next street to buy

    // Milestones and counters.
    std::vector<Milestone> _milestones;
    std::int64_t _clicks = 0;
    std::int64_t _upgrades = 0;
    std::int64_t _bossesDefeated = 0;
    std::int64_t _bossesEscaped = 0;
    bool _bossVisit = false;
    bool _bossSettled = false;
    std::int32_t _lastRegion = 0;
    std::int32_t _lastCarLevel = 0;
    std::int64_t _lastLevelSum = -1;
    std::string _topWindow;
    std::int64_t _topSince = 0;
    bool _boughtThisFrame = false;
    double _longestWindowSeconds = 0.0;
    std::vector<std::string> _stuckWindows;

    // Pacing, once a second.
    bool _shopSellsOnlyTheCar = false;  // the last look at the shop found every row capped
    bool _boughtThisSecond = false;     // a purchase since the last whole second
    std::vector<std::int64_t> _killsPerMinute;
    std::int64_t _killsAtMinute = 0;
    std::int64_t _drivingFrames = 0;
    std::int64_t _framesWithoutZombies = 0;
    Stretches _withoutZombies;
    Stretches _nothingToBuy;
    Stretches _dry;
};

}  // namespace cli
