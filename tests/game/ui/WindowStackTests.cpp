#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/InputGroup.h"
#include "game/ui/UiFixture.h"

namespace window_stack_test {

using game::BaseWindow;
using game::GameUI;
using ui_test::UiFixture;
using ui_test::WindowA;
using ui_test::WindowB;
using ui_test::WindowC;

class Loose final : public ui_test::JournalWindow<Loose> {
public:
    /// No editor fields of its own.
    template <class V>
    void Fields(V& v) {
        game::BaseWindow::Fields(v);
    }
};

// Windows without a panel open and close at once, so each step's effects are complete when it returns.
struct StackBoard : UiFixture {
    StackBoard() {
        ui_test::RegisterWindow<WindowA>({.panel = false});
        ui_test::RegisterWindow<WindowB>({.panel = false});
        ui_test::RegisterWindow<WindowC>({.panel = false});
        ui_test::RegisterWindow<Loose>({.panel = false, .stacked = false});
        BuildRoot();
    }
    static BaseWindow* Window(char name) {
        switch (name) {
            case 'A':
                return GameUI::Get<WindowA>();
            case 'B':
                return GameUI::Get<WindowB>();
            case 'C':
                return GameUI::Get<WindowC>();
            default:
                return GameUI::Get<Loose>();
        }
    }
    static bool Blocks(char name) { return Window(name)->InputGroup()->BlocksRaycasts(); }
};

TEST(WindowStack, FollowsNestedOpensAndClosesAndTellsOnlyTheWindowJustBelow) {
    struct Step {
        const char* action;  // "+A" opens A, "-A" closes it
        const char* stack;
        const char* top;
        const char* notes;
    };
    const Step steps[] = {
        {"+A", "WindowA", "WindowA", "WindowA.Opened WindowOpenedEvent(WindowA)"},
        {"+B", "WindowA WindowB", "WindowB", "WindowA.AboveOpened(WindowB) WindowB.Opened WindowOpenedEvent(WindowB)"},
        {"+C", "WindowA WindowB WindowC", "WindowC",
         "WindowB.AboveOpened(WindowC) WindowC.Opened WindowOpenedEvent(WindowC)"},
        // A window that is not on top leaves quietly.
        {"-B", "WindowA WindowC", "WindowC", "InterruptInput WindowB.Reset WindowB.Closed WindowClosedEvent(WindowB)"},
        // A window off the stack never covers or uncovers anyone.
        {"+L", "WindowA WindowC", "WindowC", "Loose.Opened WindowOpenedEvent(Loose)"},
        {"-C", "WindowA", "WindowA",
         "InterruptInput WindowC.Reset WindowC.Closed WindowClosedEvent(WindowC) WindowA.AboveClosed(WindowC)"},
        {"-L", "WindowA", "WindowA", "InterruptInput Loose.Reset Loose.Closed WindowClosedEvent(Loose)"},
        {"-A", "", "none", "InterruptInput WindowA.Reset WindowA.Closed WindowClosedEvent(WindowA)"},
        // Closing a closed window does nothing.
        {"-A", "", "none", ""},
    };
    StackBoard board;
    for (const Step& step : steps) {
        BaseWindow* window = StackBoard::Window(step.action[1]);
        if (step.action[0] == '+') {
            window->Open();
        } else {
            window->Close();
        }
        EXPECT_EQ(UiFixture::Stack(), step.stack) << step.action;
        EXPECT_EQ(UiFixture::Top(), step.top) << step.action;
        EXPECT_EQ(UiFixture::TakeJournal(), step.notes) << step.action;
    }
    EXPECT_FALSE(GameUI::Get<Loose>()->IsTop());
}

TEST(WindowStack, ACoveredWindowTakesNoTapsUntilItIsOnTopAgain) {
    StackBoard board;
    StackBoard::Window('A')->Open();
    EXPECT_TRUE(StackBoard::Blocks('A'));
    StackBoard::Window('B')->Open();
    EXPECT_FALSE(StackBoard::Blocks('A'));
    EXPECT_TRUE(StackBoard::Blocks('B'));
    StackBoard::Window('C')->Open();
    StackBoard::Window('C')->Close();
    EXPECT_TRUE(StackBoard::Blocks('B'));
    EXPECT_FALSE(StackBoard::Blocks('A'));
    StackBoard::Window('B')->Close();
    EXPECT_TRUE(StackBoard::Blocks('A'));
}

TEST(WindowStack, AWindowJoiningTheStackIsDrawnAboveTheOthersAndBelowTheOverlay) {
    StackBoard board;
    // Made in the order C, B, A, then opened A, B, C: the drawing order follows the opening order.
    for (char name : {'C', 'B', 'A'})
        StackBoard::Window(name);
    for (char name : {'A', 'B', 'C'})
        StackBoard::Window(name)->Open();
    std::string order;
    const engine::Transform& root = *GameUI::Root();
    for (int i = 0; i < root.ChildCount(); ++i)
        order += (order.empty() ? "" : " ") + root.GetChild(i)->GameObject().Name();
    EXPECT_EQ(order, "WindowA WindowB WindowC HUDOverlayContainer");
}

TEST(WindowStack, CloseWindowBeforeClosesTheTopmostWindowThatIsNotTheException) {
    struct Row {
        const char* open;  // in order
        char except;       // '-' for none on the stack
        const char* stackAfter;
    };
    const Row rows[] = {
        {"ABC", 'C', "WindowA WindowC"},
        {"ABC", 'B', "WindowA WindowB"},
        {"AB", '-', "WindowA"},
        {"A", 'A', "WindowA"},
        {"", '-', ""},
    };
    for (const Row& row : rows) {
        StackBoard board;
        for (const char* c = row.open; *c != '\0'; ++c)
            StackBoard::Window(*c)->Open();
        BaseWindow* except = row.except == '-' ? StackBoard::Window('L') : StackBoard::Window(row.except);
        BaseWindow::CloseWindowBefore(except);
        EXPECT_EQ(UiFixture::Stack(), row.stackAfter) << row.open << " except " << row.except;
    }
}

TEST(WindowStack, CloseAllClosesTheLastOpenedFirst) {
    struct Row {
        void (*close)();
        const char* closedOrder;
        const char* stillOpen;
    };
    const Row rows[] = {
        {&BaseWindow::CloseAll, "WindowB Loose WindowC WindowA", ""},
        // Only the stacked ones, from the top.
        {&BaseWindow::CloseAllInStack, "WindowB WindowC WindowA", "Loose"},
        // The registry's own windows are those present under the root at start: copies made from
        // templates are not among them, so none of these closes.
        {&GameUI::CloseAllWindows, "", "WindowA WindowC Loose WindowB"},
    };
    for (const Row& row : rows) {
        StackBoard board;
        for (char name : {'A', 'C', 'L', 'B'})
            StackBoard::Window(name);
        for (char name : {'A', 'C', 'L', 'B'})
            StackBoard::Window(name)->Open();
        std::string closed;
        BaseWindow::WindowClosedEvent().Subscribe(
            [&closed](game::BaseUI* ui) { closed += (closed.empty() ? "" : " ") + ui->TypeName(); });
        row.close();
        EXPECT_EQ(closed, row.closedOrder);
        std::string open;
        for (const BaseWindow* window : BaseWindow::AllOpened())
            open += (open.empty() ? "" : " ") + window->TypeName();
        EXPECT_EQ(open, row.stillOpen);
    }
}

TEST(WindowStack, MisusedLifecycleCallsAreLoggedAndRecoverAsTheGameExpects) {
    StackBoard board;
    BaseWindow* a = StackBoard::Window('A');
    a->Open();
    board.log.Clear();
    // Opening an open window warns twice (the window, then the screen) and keeps it on the stack once.
    a->Open();
    EXPECT_EQ(board.log.Count(engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(board.log.Contains(engine::LogLevel::Warning, "Gui WindowA is already opened"));
    EXPECT_EQ(UiFixture::Stack(), "WindowA");

    // Initialising twice only says so.
    board.log.Clear();
    a->Init();
    EXPECT_TRUE(board.log.Contains(engine::LogLevel::Info, "Calling Init() for already initialized ui (WindowA)"));
    EXPECT_TRUE(a->IsOpened());

    // A window handed out before initialisation is initialised when it is opened, with a warning; the
    // registry's own Init has already run and does not run again.
    WindowB* early = GameUI::GetBeforeInit<WindowB>();
    ASSERT_NE(early, nullptr);
    EXPECT_TRUE(early->IsNotInitialized());
    GameUI::Init();
    EXPECT_TRUE(early->IsNotInitialized());
    board.log.Clear();
    early->Open();
    EXPECT_TRUE(board.log.Contains(engine::LogLevel::Warning, "Trying to open not initialized WindowB (WindowB)"));
    EXPECT_TRUE(early->IsOpened());
    EXPECT_EQ(UiFixture::Stack(), "WindowA WindowB");
}

}  // namespace window_stack_test
