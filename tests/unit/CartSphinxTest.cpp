// Africa's first two places on the driven clock: the face behind the rocks, the
// cart scene giving way to the sphinx, the sphinx's timeline and its riddle.

#include "GameFixture.h"

#include <cstdint>
#include <ostream>
#include <string>

namespace lindora::testing {
namespace {

using namespace lindora::forms;

const std::string riddlePrompt = "What can it be? - Co to může být?";

struct Lines {
    std::string czech;
    std::string english;
};

const Lines faceQuestion{"Nevíte kde tady sehnat kouzelný nápoj?",
                         "Don´t you know where I can get magic drink?"};
const Lines faceAnswer{"Slyšel jsme o legendárním pití v pyramidách.",
                       "I heard about a legendary drink in pyramids."};
const Lines cartLook{"Nějaký vozík.", "Some cart."};
const Lines princessQuestion{"Nevíš kde najdu pyramidy?",
                             "Don´t you know where I find the pyramids?"};
const Lines sphinxCondition{"Řeknu ti to, ale musíš správně odpovědět na mojí otázku.",
                            "I tell it you, but you must answer on my question in right."};
const Lines riddle{
    "Ráno to chodí po čtyřech, v poledne po dvou a večer po třech. Co je to???",
    "In the morning it walks for four, at noon for two, at the ewening for three. What is it?"};
const Lines pyramidsWhere{"A ted kde jsou pyramidy?", "And now where are the pyramids?"};

// Answers the riddle's box like ScriptedBoxes, and notes what the game looked
// like while the box was open: the panel's lines, the clock, the sphinx scene.
class WatchingBoxes : public ScriptedBoxes {
public:
    std::string input(const std::string& title, const std::string& prompt) override
    {
        Open seen;
        seen.at = runtime->now();
        seen.modal = runtime->modalOpen();
        seen.lines = {(*runtime)[Form4::Text2].text(), (*runtime)[Form4::Text1].text()};
        Form* sphinx = runtime->loadedForm(Form14::form.name);
        seen.sphinxShown = sphinx && sphinx->visible();
        opened.push_back(seen);
        return ScriptedBoxes::input(title, prompt);
    }

    struct Open {
        std::int64_t at = 0;
        bool modal = false;
        Lines lines;
        bool sphinxShown = false;
    };
    Runtime* runtime = nullptr;
    std::vector<Open> opened;
};

class CartSphinxTest : public GameTest {
protected:
    CartSphinxTest()
    {
        watching.runtime = runtime.get();
        runtime->setModalBoxes(&watching);
    }

    void expectPair(const Lines& lines) { expectLines(lines.czech, lines.english); }

    // From the cart scene to the sphinx scene just loaded; returns the load time.
    std::int64_t reachSphinx()
    {
        arriveAt(Form13::form);
        click(Form13::Image2);
        advance(3000);
        EXPECT_TRUE(shown(Form14::form));
        return game().now();
    }

    WatchingBoxes watching;
};

TEST_F(CartSphinxTest, WalkthroughFromTheCartToThePyramidEntrance)
{
    arriveAt(Form13::form);
    ASSERT_TRUE(shown(Form13::form));
    EXPECT_EQ(loaded(Form14::form), nullptr);

    click(Form13::Image1);
    expectPair(cartLook);

    const std::int64_t asked = game().now();
    click(Form13::Image2);
    expectPair(faceQuestion);
    advanceTo(asked + 2999);
    expectPair(faceQuestion);
    EXPECT_TRUE(shown(Form13::form));
    EXPECT_EQ(loaded(Form14::form), nullptr);

    advance(1);
    expectPair(faceAnswer);
    EXPECT_FALSE(shown(Form13::form));
    EXPECT_NE(loaded(Form13::form), nullptr) << "the cart scene is hidden, not unloaded";
    EXPECT_FALSE(element(Form13::Timer1).enabled());
    ASSERT_TRUE(shown(Form14::form));
    const std::int64_t sphinxLoaded = game().now();

    // The face's answer stays until the sphinx scene's first tick.
    advanceTo(sphinxLoaded + 1999);
    expectPair(faceAnswer);
    advance(1);
    expectPair(princessQuestion);
    EXPECT_FALSE(element(Form14::Timer2).enabled());
    EXPECT_TRUE(element(Form14::Timer3).enabled());
    EXPECT_FALSE(element(Form14::Timer1).enabled());

    advanceTo(sphinxLoaded + 3999);
    expectPair(princessQuestion);
    advance(1);
    expectPair(sphinxCondition);
    EXPECT_FALSE(element(Form14::Timer3).enabled());
    EXPECT_TRUE(element(Form14::Timer1).enabled());

    watching.answers = {"kůň", "člověk"};
    advanceTo(sphinxLoaded + 5999);
    EXPECT_TRUE(watching.opened.empty());
    expectPair(sphinxCondition);

    // The riddle's pair is written first, then the box opens.
    advance(1);
    ASSERT_EQ(watching.opened.size(), 1u);
    EXPECT_EQ(watching.opened[0].at, sphinxLoaded + 6000);
    EXPECT_TRUE(watching.opened[0].modal);
    EXPECT_EQ(watching.opened[0].lines.czech, riddle.czech);
    EXPECT_EQ(watching.opened[0].lines.english, riddle.english);
    EXPECT_EQ(watching.prompts.back(), riddlePrompt);
    EXPECT_EQ(watching.titles.back(), "Lindora");
    EXPECT_FALSE(game().modalOpen());

    // The wrong answer writes nothing and changes nothing.
    expectPair(riddle);
    EXPECT_TRUE(shown(Form14::form));
    EXPECT_TRUE(element(Form14::Timer1).enabled());
    EXPECT_EQ(loaded(Form15::form), nullptr);

    advanceTo(sphinxLoaded + 7999);
    EXPECT_EQ(watching.opened.size(), 1u);
    advance(1);
    ASSERT_EQ(watching.opened.size(), 2u);
    EXPECT_EQ(watching.opened[1].at, sphinxLoaded + 8000);
    EXPECT_TRUE(watching.opened[1].sphinxShown);
    EXPECT_EQ(watching.prompts.back(), riddlePrompt);

    // The right one: the pyramid entrance, the closing pair, the sphinx gone.
    EXPECT_TRUE(shown(Form15::form));
    EXPECT_EQ(loaded(Form14::form), nullptr);
    expectPair(pyramidsWhere);
    EXPECT_FALSE(shown(Form13::form));

    advance(20000);
    EXPECT_EQ(watching.opened.size(), 2u) << "the riddle is asked no more";
    EXPECT_EQ(loaded(Form14::form), nullptr);
}

// A look at the cart and a second question while the answer is pending: the
// answer and the move to the sphinx come once, 3000 ms after the first click.
TEST_F(CartSphinxTest, AskingTwiceKeepsTheFirstQuestionsSchedule)
{
    arriveAt(Form13::form);
    const std::int64_t asked = game().now();
    click(Form13::Image2);
    advanceTo(asked + 1000);
    click(Form13::Image1);
    expectPair(cartLook);
    advanceTo(asked + 2000);
    click(Form13::Image2);
    expectPair(faceQuestion);

    advanceTo(asked + 2999);
    EXPECT_EQ(loaded(Form14::form), nullptr);
    advance(1);
    expectPair(faceAnswer);
    ASSERT_TRUE(shown(Form14::form));

    // The sphinx's timeline counts from this one load.
    advanceTo(asked + 4999);
    expectPair(faceAnswer);
    advance(1);
    expectPair(princessQuestion);
    advanceTo(asked + 12000);
    EXPECT_FALSE(shown(Form13::form));
    EXPECT_FALSE(element(Form13::Timer1).enabled());
}

// The sphinx scene takes no clicks and no drops: nothing the player does moves
// its timeline, and the hidden cart scene stays quiet.
TEST_F(CartSphinxTest, ThePlayerCannotHurryTheSphinx)
{
    const std::int64_t sphinxLoaded = reachSphinx();
    click(Form13::Image2);
    slot(1).setVisible(true);
    game().drop(slot(1), game().form(Form14::form), 3000, 3000);
    advanceTo(sphinxLoaded + 1999);
    expectPair(faceAnswer);
    EXPECT_FALSE(element(Form13::Timer1).enabled());
    advanceTo(sphinxLoaded + 5999);
    EXPECT_TRUE(watching.opened.empty());
    advance(1);
    EXPECT_EQ(watching.opened.size(), 1u);
}

// ---- The riddle's answers --------------------------------------------------------------

std::string repeated(const std::string& text, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

struct Answer {
    const char* name;
    std::string typed;
    bool accepted;

    friend std::ostream& operator<<(std::ostream& out, const Answer& a) { return out << a.name; }
};

class RiddleAnswerTest : public CartSphinxTest, public ::testing::WithParamInterface<Answer> {};

// Each answer given at the first asking: a right one leads on at once, any
// other asks again at the next tick, where "man" then leads on.
TEST_P(RiddleAnswerTest, IsAcceptedOrAskedAgain)
{
    const Answer& answer = GetParam();
    const std::int64_t sphinxLoaded = reachSphinx();
    watching.answers = {answer.typed, "man"};
    advanceTo(sphinxLoaded + 6000);
    ASSERT_EQ(watching.opened.size(), 1u);

    if (answer.accepted) {
        EXPECT_TRUE(shown(Form15::form));
        EXPECT_EQ(loaded(Form14::form), nullptr);
        expectPair(pyramidsWhere);
        advance(10000);
        EXPECT_EQ(watching.opened.size(), 1u);
        return;
    }
    EXPECT_TRUE(shown(Form14::form));
    EXPECT_TRUE(element(Form14::Timer1).enabled());
    EXPECT_EQ(loaded(Form15::form), nullptr);
    expectPair(riddle);

    advanceTo(sphinxLoaded + 8000);
    ASSERT_EQ(watching.opened.size(), 2u);
    EXPECT_EQ(watching.opened[1].lines.czech, riddle.czech);
    EXPECT_EQ(watching.opened[1].lines.english, riddle.english);
    EXPECT_TRUE(shown(Form15::form));
    EXPECT_EQ(loaded(Form14::form), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Sphinx, RiddleAnswerTest,
    ::testing::Values(
        Answer{"CzechCapital", "Člověk", true},
        Answer{"CzechCapitalPlain", "Clovek", true},
        Answer{"Czech", "člověk", true},
        Answer{"CzechPlain", "clovek", true},
        Answer{"English", "man", true},
        Answer{"EnglishCapital", "Man", true},
        Answer{"CzechAllCapitals", "ČLOVĚK", false},
        Answer{"EnglishAllCapitals", "MAN", false},
        Answer{"OneDiacriticMissing", "človek", false},
        Answer{"OtherDiacriticMissing", "Clověk", false},
        Answer{"DiacriticAdded", "mán", false},
        Answer{"DiacriticsAsCombiningMarks", "c\u030Clove\u030Ck", false},
        Answer{"BlankBefore", " man", false},
        Answer{"BlankAfter", "clovek ", false},
        Answer{"InsideALongerAnswer", "a man", false},
        Answer{"Doubled", "manman", false},
        Answer{"NulAfter", std::string("man\0", 4), false},
        Answer{"EmptyFromOkCancelOrClose", "", false},
        Answer{"TenThousandCharacters", "man" + std::string(9997, 'n'), false},
        Answer{"TenThousandCzechLetters", repeated("č", 9994) + "člověk", false},
        Answer{"InvalidUtf8Alone", "\xC4", false},
        Answer{"InvalidUtf8Bytes", "\xFF\xFE\x80", false},
        Answer{"CzechCutInsideALetter", std::string("\xC4\x8Dlov\xC4", 6), false}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlimited tries: a right answer after many wrong ones still leads on.
TEST_F(CartSphinxTest, TheRiddleHasNoLimitOfTries)
{
    constexpr int wrongTries = 50;
    constexpr int riddleIntervalMs = 2000;
    const std::int64_t sphinxLoaded = reachSphinx();
    for (int i = 0; i < wrongTries; ++i)
        watching.answers.push_back("");
    watching.answers.push_back("Člověk");

    advanceTo(sphinxLoaded + 6000 + std::int64_t(wrongTries - 1) * riddleIntervalMs);
    EXPECT_EQ(watching.opened.size(), std::size_t(wrongTries));
    EXPECT_TRUE(shown(Form14::form));
    advance(riddleIntervalMs);
    EXPECT_EQ(watching.opened.back().at, sphinxLoaded + 6000 + wrongTries * riddleIntervalMs);
    EXPECT_TRUE(shown(Form15::form));
    EXPECT_EQ(loaded(Form14::form), nullptr);
}

} // namespace
} // namespace lindora::testing
