// The interface framework raises the interface-sound events the sound player listens to.
#include "game/state/InterfaceSounds.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/ui/ButtonBoard.h"

namespace interface_sounds_tests {

using game::InterfaceSounds;
using ui_test::ButtonBoard;

TEST(InterfaceSounds, AButtonWithASoundAndAWindowOpeningOrClosingAreHeard) {
    ButtonBoard board;
    std::vector<int> clicks;
    int opened = 0;
    int closed = 0;
    InterfaceSounds::ButtonClicked().Subscribe([&](int sound) { clicks.push_back(sound); });
    InterfaceSounds::WindowOpened().Subscribe([&] { ++opened; });
    InterfaceSounds::WindowClosed().Subscribe([&] { ++closed; });

    board.TapOn(*board.buy);
    board.TapOn(*board.other);  // a silent button (-1) makes no sound
    EXPECT_EQ(clicks, std::vector<int>{7});
    EXPECT_EQ(board.sounds, clicks) << "the framework's own click-sound event carries the same";

    board.window->Close();
    board.Frame();
    EXPECT_EQ(closed, 1);
    board.window->Open();
    board.Frame();
    EXPECT_EQ(opened, 1);
}

}  // namespace interface_sounds_tests
