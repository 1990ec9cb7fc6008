#pragma once

namespace game {
class GameSession;
}

namespace webapp {

/// The page's stress street (`crowd=N` in its address): N zombies always running at the car from far
/// ahead, a horde crossing and the boss walking up, to measure what a phone's browser draws. Every
/// zombie shot down is replaced far ahead.
///
/// Owned by the web game while the option is given; `Frame` runs before each game frame.
class WebCrowd {
public:
    explicit WebCrowd(int size) : _size(size) {}

    void Frame(game::GameSession& session);

private:
    int _size;
    int _spawned = 0;
    bool _started = false;
};

}  // namespace webapp
