#pragma once

#include "FormNames.h"
#include "ScriptedBoxes.h"
#include "runtime/Runtime.h"
#include "shell/GameHandlers.h"
#include "shell/Inventory.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lindora::testing {

// What an item slot holds: its tag, its picture and the picture's size in twips.
struct Item {
    const char* tag;
    const char* picture;
    float width;
    float height;
};

// The whole game on the driven clock, started at its main menu.
class GameTest : public ::testing::Test {
protected:
    GameTest()
    {
        bindGame(*runtime);
        runtime->setModalBoxes(&boxes);
        startGame(*runtime);
    }

    Runtime& game() { return *runtime; }
    Element& element(ElementId id) { return (*runtime)[id]; }
    Form* loaded(FormId id) { return runtime->loadedForm(id.name); }
    bool shown(FormId id)
    {
        Form* form = loaded(id);
        return form && form->visible();
    }

    void click(ElementId id) { runtime->click(element(id)); }
    // Drags one element and lets it go over the middle of another.
    void drag(ElementId source, ElementId target)
    {
        Element& over = element(target);
        runtime->drop(element(source), over.form(), over.left() + over.width() / 2,
                      over.top() + over.height() / 2, over.container());
    }
    void advance(std::int64_t ms) { runtime->advanceBy(ms); }
    void advanceTo(std::int64_t time) { advance(time - game().now()); }

    std::string english() { return element(forms::Form4::Text1).text(); }
    std::string czech() { return element(forms::Form4::Text2).text(); }

    Element& slot(int number) { return itemSlot(game(), number); }
    std::optional<Color> inventoryColor() { return game().form(forms::Form9::form).backColor(); }

    void expectLines(const std::string& czechLine, const std::string& englishLine)
    {
        EXPECT_EQ(czech(), czechLine);
        EXPECT_EQ(english(), englishLine);
    }

    void expectHolds(int number, const Item& item)
    {
        SCOPED_TRACE("item slot " + std::to_string(number));
        Element& held = slot(number);
        EXPECT_TRUE(held.visible());
        EXPECT_EQ(held.tag(), item.tag);
        EXPECT_EQ(held.picture(), item.picture);
        EXPECT_EQ(held.width(), item.width);
        EXPECT_EQ(held.height(), item.height);
    }

    void expectEmpty(int number)
    {
        EXPECT_FALSE(slot(number).visible()) << "item slot " << number;
    }

    // From the main menu through the intro to the city map.
    void startJourney()
    {
        click(forms::Form1::Label5);
        advance(32000);
    }

    // A jump along the journey: the intro played, the city map put away and
    // `scene` shown, with the inventory as the intro leaves it (cyan, empty).
    void arriveAt(FormId scene)
    {
        startJourney();
        game().unload(forms::Form5::form);
        game().show(scene);
    }

    std::unique_ptr<Runtime> runtime = Runtime::withEmbeddedAssets();
    ScriptedBoxes boxes;
};

} // namespace lindora::testing
