// The main menu and the instructions window.

#include "GameFixture.h"

namespace lindora::testing {
namespace {

using namespace forms;

class MainMenuTest : public GameTest {};

TEST_F(MainMenuTest, StartsWithTheMenuAloneInFront)
{
    EXPECT_TRUE(shown(Form1::form));
    EXPECT_EQ(game().loadedForms().size(), 1u);
    EXPECT_TRUE(loaded(Form1::form)->inUse());
}

// Each element gets its own new runtime from the embedded assets, so the game one click starts
// cannot mask the next. Passing means four things: the panel (Form4) and the inventory (Form9) are
// both loaded and visible, the menu no longer reports inUse, and the panel's show serial is above
// the menu's, so it was shown later.
TEST_F(MainMenuTest, EveryNewGameElementStartsTheSameGame)
{
    for (const ElementId start : {Form1::Image3, Form1::Label3, Form1::Label4, Form1::Label5,
                                  Form1::Label6}) {
        auto fresh = Runtime::withEmbeddedAssets();
        bindGame(*fresh);
        startGame(*fresh);
        fresh->click((*fresh)[start]);
        Form* panel = fresh->loadedForm("Form4");
        Form* inventory = fresh->loadedForm("Form9");
        ASSERT_TRUE(panel && inventory) << start.name;
        EXPECT_TRUE(panel->visible() && inventory->visible()) << start.name;
        EXPECT_FALSE(fresh->loadedForm("Form1")->inUse()) << start.name;
        EXPECT_GT(panel->showSerial(), fresh->loadedForm("Form1")->showSerial()) << start.name;
    }
}

TEST_F(MainMenuTest, EveryInstructionsElementOpensTheSameWindowAndLeavesTheMenuAsItWas)
{
    // All three clicks run on one fixture, so the second and third land while the instructions are
    // already open. After each one, the menu must still be in use and the panel must never have
    // loaded.
    for (const ElementId open : {Form1::Image1, Form1::Label1, Form1::Label7}) {
        click(open);
        ASSERT_TRUE(shown(Form2::form)) << open.name;
        EXPECT_TRUE(loaded(Form1::form)->inUse());
        EXPECT_FALSE(loaded(Form4::form));
    }
}

TEST_F(MainMenuTest, InstructionsClickWhileOpenOnlyBringsThemToTheFront)
{
    click(Form1::Label1);
    Form* instructions = loaded(Form2::form);
    // The instance number tells a new load apart from the same window. The show serial grows with
    // every Show, so a second click must keep the instance and raise the serial.
    const auto instance = instructions->instance();
    const auto serial = instructions->showSerial();
    click(Form1::Label7);
    EXPECT_EQ(loaded(Form2::form)->instance(), instance);
    EXPECT_GT(loaded(Form2::form)->showSerial(), serial);
}

TEST_F(MainMenuTest, InstructionsCloseBoxClosesThemAndTheyOpenAgainFromTheirLayout)
{
    click(Form1::Image1);
    // Closing the instructions unloads them without ending the game. The next click must load them
    // again from their layout.
    game().closeBox(*loaded(Form2::form));
    EXPECT_FALSE(loaded(Form2::form));
    EXPECT_FALSE(game().ended());
    click(Form1::Image1);
    EXPECT_TRUE(shown(Form2::form));
}

TEST_F(MainMenuTest, AnyOtherCloseBoxEndsTheGame)
{
    // Only the menu's own close box is tried here; unlike the instructions' box, it ends the game.
    game().closeBox(*loaded(Form1::form));
    EXPECT_TRUE(game().ended());
}

TEST_F(MainMenuTest, InstructionsTextKeepsEveryBlank)
{
    // The blanks are counted exactly, 21, 47 and 23 spaces, and every line ends in CRLF. Trimming
    // trailing spaces or converting line ends therefore fails the comparison.
    const std::string expected = std::string("Lindora") + std::string(21, ' ') + "\r\n"
        + "It is continuation to fairy-tale Mirelka and \r\n"
        + "seven dwarfs. All game is controled with \r\n"
        + "mouse. In minigamse you´ll be information \r\n"
        + "about else keys." + std::string(47, ' ') + "\r\n"
        + std::string(23, ' ') + "\r\n"
        + "Lindora\r\n"
        + "Jde o pokračování pohádky Mirelka a 7 \r\n"
        + "trpaslíků. \r\n"
        + "Celá hra je ovládána myší. U miniher budete \r\n"
        + "informováni o ostatních klávesách.\r\n";
    EXPECT_EQ(element(Form2::Text1).text(), expected);
}

TEST_F(MainMenuTest, EndKonecEndsTheGame)
{
    click(Form1::Command1);
    EXPECT_TRUE(game().ended());
}

TEST_F(MainMenuTest, AfterANewGameTheMenuTakesNoMoreClicks)
{
    // Label5 starts a new game. Three seconds into the intro, an instructions label, another
    // new-game label and the end button are clicked. None may open Form2, end the game or reload
    // the panel, and the intro's English line must stand.
    click(Form1::Label5);
    const auto panel = loaded(Form4::form)->instance();
    advance(3000);
    click(Form1::Label1);
    click(Form1::Label6);
    click(Form1::Command1);
    EXPECT_FALSE(loaded(Form2::form));
    EXPECT_FALSE(game().ended());
    EXPECT_EQ(loaded(Form4::form)->instance(), panel);
    EXPECT_EQ(english(), "What´s wrong with you?") << "the intro goes on undisturbed";
}

} // namespace
} // namespace lindora::testing
