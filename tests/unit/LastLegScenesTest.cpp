// The pagoda, the cathedral and the tower on the driven clock: each scene's
// timer chain from its start to the window it leads on to, a click on the man
// while his chain runs, and the way back after a lost race or swim.

#include "GameFixture.h"

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace lindora::testing {
namespace {

using namespace lindora::forms;

struct Lines {
    const char* czech;
    const char* english;
};

// The pair a won race or swim leaves in the panel when it shows the next scene.
constexpr Lines raceWon{"Mám další láhev", "I have next bottle."};
constexpr Lines swimWon{"Tak jsem u Eifelovy věže.", "So I´m about Eifel tower."};
constexpr Lines swimLost{"Uf to byla rána.", "Uf,that was blow."};

constexpr Lines pagodaQuestion{"Nevíte, kde mohu sehnat kouzelný nápoj?",
                               "Don´t you know where can I get a magic drink?"};
constexpr Lines pagodaAnswer{
    "Musíte závodit s našima žabkama. Kdo vyhraje, ten získa lahev s nápojem.",
    "You must race with our frogs. Who wins that will get bottle with drink."};
constexpr Lines pagodaControls{"Musíte mačkat enter pro běh a střílet po ostatních žabách myší.",
                               "You must push Enter for run and shoot for either frogs by mouse."};

constexpr Lines cathedralQuestion{"Nevíte, kde mohu dostat kouzelný nápoj?",
                                  "Don´t you know where can I get magic drink? "};
constexpr Lines cathedralAnswer{
    "Vím, stačí přeplavat kanál Le Manche. Moje bratr vám pak dá u Eifelovky Láhev.",
    "I know, it is enough to swim across the chanel La Manche. My brother get you bottle about "
    "Eifel tower."};
constexpr Lines cathedralHint{"Enter mačkáte pro plavání.", "Push Enter to swimming."};

constexpr Lines towerBottle{"Báječně. Jste skvělá. Láhev je vaše.",
                            "Wonderful. You are very good. The bottle is yours."};
constexpr Lines towerThanks{
    "Děkuji vám. Chybí mi ale ještě jedna lahev. Nevíte, kde ji mohu dostat?",
    "Thank you. But it misses one bottle. Don´t you know where can I get it?"};
constexpr Lines towerSendsOn{
    "Je mi líto. Já už žádnou nemam. Musíte do Karlových Varů v České republice.",
    "I´m sorry. I have not another. You must to Karlovy Vary in Czech Republic."};

enum class Scene { Pagoda, Cathedral, Tower };

enum class Act {
    ClickMan,  // a click on the man
    Lose,      // the race or swim is lost: it unloads itself and shows the scene again
    Fiddle,    // clicks on every element but the man, and Enter pressed in the scene window
};

struct Action {
    int at; // ms after arriving at the scene
    Act act;
};

// What the player sees at one moment, after the ticks due then and the actions of that ms.
struct Moment {
    int at;
    Lines lines;
    bool sceneShown;
    int nextShows; // Shows of the window the scene leads on to, so far
    bool chainIdle; // none of the scene's timers is counting
};

struct ChainCase {
    const char* name;
    Scene scene;
    std::vector<Action> actions;
    std::vector<Moment> moments;
};

std::ostream& operator<<(std::ostream& out, const ChainCase& chain) { return out << chain.name; }

const std::vector<ChainCase> chainCases{
    {"PagodaOneClick",
     Scene::Pagoda,
     {{0, Act::ClickMan}},
     {{0, pagodaQuestion, true, 0, false},
      {3999, pagodaQuestion, true, 0, false},
      {4000, pagodaAnswer, true, 0, false},
      {7999, pagodaAnswer, true, 0, false},
      {8000, pagodaControls, true, 0, false},
      {9999, pagodaControls, true, 0, false},
      {10000, pagodaControls, false, 1, true},
      {30000, pagodaControls, false, 1, true}}},
    {"PagodaSecondClickBeforeTheAnswer",
     Scene::Pagoda,
     {{0, Act::ClickMan}, {3000, Act::ClickMan}},
     {{3000, pagodaQuestion, true, 0, false},
      {4000, pagodaAnswer, true, 0, false},
      {8000, pagodaControls, true, 0, false},
      {10000, pagodaControls, false, 1, true},
      {20000, pagodaControls, false, 1, true}}},
    {"PagodaSecondClickAfterTheAnswerRunsTwice",
     Scene::Pagoda,
     {{0, Act::ClickMan}, {5000, Act::ClickMan}},
     {{4000, pagodaAnswer, true, 0, false},
      {5000, pagodaQuestion, true, 0, false},
      {8000, pagodaControls, true, 0, false},
      {9000, pagodaAnswer, true, 0, false},
      {10000, pagodaAnswer, false, 1, false},
      {13000, pagodaControls, false, 1, false},
      {15000, pagodaControls, false, 2, true}}},
    {"PagodaAfterALostRace",
     Scene::Pagoda,
     {{0, Act::ClickMan}, {11000, Act::Lose}, {11500, Act::Fiddle}, {40000, Act::ClickMan}},
     {{11000, pagodaControls, true, 1, true},
      {39999, pagodaControls, true, 1, true},
      {40000, pagodaQuestion, true, 1, false},
      {44000, pagodaAnswer, true, 1, false},
      {48000, pagodaControls, true, 1, false},
      {50000, pagodaControls, false, 2, true}}},
    {"PagodaSecondRunOutlivesALostRace",
     Scene::Pagoda,
     {{0, Act::ClickMan}, {5000, Act::ClickMan}, {12000, Act::Lose}},
     {{12000, pagodaAnswer, true, 1, false},
      {13000, pagodaControls, true, 1, false},
      {15000, pagodaControls, false, 2, true}}},
    {"CathedralOneClick",
     Scene::Cathedral,
     {{0, Act::ClickMan}},
     {{0, cathedralQuestion, true, 0, false},
      {3999, cathedralQuestion, true, 0, false},
      {4000, cathedralAnswer, true, 0, false},
      {7999, cathedralAnswer, true, 0, false},
      {8000, cathedralHint, false, 1, true},
      {9000, cathedralHint, false, 1, true}}}, // until the swim ends
    {"CathedralSecondClickBeforeTheAnswer",
     Scene::Cathedral,
     {{0, Act::ClickMan}, {3999, Act::ClickMan}},
     {{3999, cathedralQuestion, true, 0, false},
      {4000, cathedralAnswer, true, 0, false},
      {8000, cathedralHint, false, 1, true},
      {20000, cathedralHint, false, 1, true}}},
    {"CathedralSecondClickAfterTheAnswerRunsTwice",
     Scene::Cathedral,
     {{0, Act::ClickMan}, {5000, Act::ClickMan}},
     {{5000, cathedralQuestion, true, 0, false},
      {8000, cathedralHint, false, 1, false},
      {9000, cathedralAnswer, false, 1, false},
      {13000, cathedralHint, false, 2, true}}},
    {"CathedralAfterALostSwim",
     Scene::Cathedral,
     {{0, Act::ClickMan}, {9000, Act::Lose}, {9500, Act::Fiddle}, {30000, Act::ClickMan}},
     {{9000, swimLost, true, 1, true},
      {29999, swimLost, true, 1, true},
      {30000, cathedralQuestion, true, 1, false},
      {34000, cathedralAnswer, true, 1, false},
      {38000, cathedralHint, false, 2, true}}},
    {"TowerFromItsLoad",
     Scene::Tower,
     {{1000, Act::Fiddle}},
     {{0, swimWon, true, 0, false},
      {1999, swimWon, true, 0, false},
      {2000, towerBottle, true, 0, false},
      {6999, towerBottle, true, 0, false},
      {7000, towerThanks, true, 0, false},
      {11999, towerThanks, true, 0, false},
      {12000, towerSendsOn, false, 1, true},
      {12014, towerSendsOn, false, 1, true}}}, // until the director's greeting
};

class LastLegChainTest : public GameTest, public ::testing::WithParamInterface<ChainCase> {
protected:
    FormId scene() const
    {
        switch (GetParam().scene) {
        case Scene::Pagoda: return Form18::form;
        case Scene::Cathedral: return Form20::form;
        case Scene::Tower: return Form22::form;
        }
        return Form18::form;
    }

    FormId next() const
    {
        switch (GetParam().scene) {
        case Scene::Pagoda: return Form19::form;
        case Scene::Cathedral: return Form21::form;
        case Scene::Tower: return Form23::form;
        }
        return Form19::form;
    }

    ElementId man() const
    {
        return GetParam().scene == Scene::Cathedral ? Form20::Image1 : Form18::Image1;
    }

    // Arrives the way the journey does: the won race or swim writes its pair.
    void arrive()
    {
        arriveAt(scene());
        if (GetParam().scene == Scene::Cathedral)
            write(raceWon);
        if (GetParam().scene == Scene::Tower)
            write(swimWon);
        arrivedAt = game().now();
    }

    void write(const Lines& lines)
    {
        element(Form4::Text2).setText(lines.czech);
        element(Form4::Text1).setText(lines.english);
    }

    void perform(Act act)
    {
        switch (act) {
        case Act::ClickMan:
            click(man());
            break;
        case Act::Lose:
            // The race's loss closes its message box first and writes nothing;
            // the swim's loss writes its pair. Both then unload and show the scene.
            if (GetParam().scene == Scene::Cathedral)
                write(swimLost);
            game().unload(next());
            game().show(scene());
            break;
        case Act::Fiddle: {
            Form& window = game().form(scene());
            for (const auto& each : window.elements()) {
                if (each->name() != man().name)
                    game().click(*each);
            }
            game().keyPress(window, 13);
            game().keyUp(window, 13, 0);
            break;
        }
        }
    }

    // Counts the Shows of the next window: each one brings it to the front
    // anew, and one after an unload loads a new instance.
    void noteShows()
    {
        const Form* form = loaded(next());
        if (!form || !form->visible())
            return;
        const auto show = std::make_pair(form->instance(), form->showSerial());
        if (show != lastShow)
            ++nextShows;
        lastShow = show;
    }

    bool chainIdle()
    {
        for (const auto& each : game().form(scene()).elements()) {
            if (each->kind() == ElementKind::Timer && each->enabled())
                return false;
        }
        return true;
    }

    void expectMoment(const Moment& moment)
    {
        SCOPED_TRACE("at " + std::to_string(moment.at) + " ms");
        expectLines(moment.lines.czech, moment.lines.english);
        EXPECT_EQ(shown(scene()), moment.sceneShown);
        EXPECT_EQ(nextShows, moment.nextShows);
        EXPECT_EQ(chainIdle(), moment.chainIdle);
    }

    std::int64_t arrivedAt = 0;
    int nextShows = 0;
    std::pair<std::uint64_t, std::uint64_t> lastShow{0, 0};
};

TEST_P(LastLegChainTest, PlaysItsChainToTheNextWindow)
{
    const ChainCase& chain = GetParam();
    arrive();
    std::vector<int> times;
    for (const Action& action : chain.actions)
        times.push_back(action.at);
    for (const Moment& moment : chain.moments)
        times.push_back(moment.at);
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());

    // Ticks due at a time come first, then the actions of that time, then the checks.
    for (const int time : times) {
        for (std::int64_t ms = game().now(); ms < arrivedAt + time; ms = game().now()) {
            advance(1);
            noteShows();
        }
        for (const Action& action : chain.actions) {
            if (action.at == time)
                perform(action.act);
        }
        noteShows();
        for (const Moment& moment : chain.moments) {
            if (moment.at == time)
                expectMoment(moment);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LastLeg, LastLegChainTest, ::testing::ValuesIn(chainCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace lindora::testing
