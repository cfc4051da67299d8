// The front end on Qt's offscreen platform: real widgets fed by real events.

#include "FormNames.h"
#include "qt/Fonts.h"
#include "qt/FormWindow.h"
#include "qt/FrontEnd.h"
#include "runtime/Runtime.h"
#include "shell/GameHandlers.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>
#include <QPushButton>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace lindora::qt {
namespace {

using namespace forms;

// Each test gets its own runtime built from the embedded assets, with the game's handlers bound
// and the game started, so the main menu's window already exists when the test body runs.
class FrontEndTest : public ::testing::Test {
protected:
    FrontEndTest()
    {
        // Handlers are bound before the start is delivered, so whatever the start runs finds them;
        // going through deliver lets the front end build the windows the start shows.
        bindGame(*runtime);
        frontEnd.deliver([](Runtime& game) { startGame(game); });
    }

    // Throws instead of returning null, so a test that expects a window fails with the form's name
    // rather than dereferencing null.
    FormWindow& window(FormId form)
    {
        FormWindow* shown = frontEnd.window(std::string(form.name));
        if (!shown)
            throw std::runtime_error("no window for " + std::string(form.name));
        return *shown;
    }

    // The middle of an element, in its window's pixels.
    QPoint middleOf(ElementId id)
    {
        // The element's rectangle comes from the runtime, not the widget, and Canvas converts it
        // to pixels; its centre is the point the tests click or hover.
        return Canvas::toPixels((*runtime)[id].rect()).center();
    }

    // Sent synchronously with no button held, so the cursor the window picks in response can be
    // read right after the call.
    static void moveMouse(QWidget& widget, QPoint position)
    {
        QMouseEvent move(QEvent::MouseMove, position, widget.mapToGlobal(position), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&widget, &move);
    }

    // Declared before frontEnd, so the runtime is built first and destroyed last; the front end
    // keeps a reference to it.
    std::unique_ptr<Runtime> runtime = Runtime::withEmbeddedAssets();
    FrontEnd frontEnd{*runtime};
};

// A click in the middle of the menu's Label1 runs its handler, which opens Form2 with its
// bilingual title.
TEST_F(FrontEndTest, ClickOnALabelReachesItsHandler)
{
    QTest::mouseClick(&window(Form1::form), Qt::LeftButton, {}, middleOf(Form1::Label1));
    ASSERT_NE(frontEnd.window("Form2"), nullptr);
    EXPECT_TRUE(window(Form2::form).isVisible());
    EXPECT_EQ(window(Form2::form).windowTitle(), QString("Instructions-Návod"));
}

// The press lands on Label1 but the release lands at 5,5, away from it, so no click is delivered
// and Form2 is never shown.
TEST_F(FrontEndTest, PressAndDragAwayIsNoClick)
{
    FormWindow& menu = window(Form1::form);
    QTest::mousePress(&menu, Qt::LeftButton, {}, middleOf(Form1::Label1));
    QTest::mouseRelease(&menu, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(frontEnd.window("Form2"), nullptr);
}

TEST_F(FrontEndTest, WindowsStandAtTheirClientRectanglesWithTheirBorders)
{
    FormWindow& menu = window(Form1::form);
    EXPECT_EQ(menu.geometry(), QRect(172, 12, 707, 492));
    EXPECT_EQ(menu.windowTitle(), QString("Menu"));
    EXPECT_EQ(menu.minimumSize(), menu.maximumSize()) << "a fixed border";
    EXPECT_FALSE(menu.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(menu.windowFlags() & Qt::WindowMinimizeButtonHint);

    // Form5 is shown only to check that its window has no close box.
    frontEnd.deliver([](Runtime& game) {
        game.show(Form3::form);
        game.show(Form5::form);
    });
    FormWindow& credits = window(Form3::form);
    EXPECT_TRUE(credits.windowFlags() & Qt::WindowMaximizeButtonHint) << "a sizable border";
    EXPECT_TRUE(credits.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_NE(credits.minimumSize(), credits.maximumSize());
    EXPECT_EQ(credits.geometry(), QRect(23, 13, 995, 741));
    EXPECT_FALSE(window(Form5::form).windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(FrontEndTest, ElementsShowTheirActionCursorWithItsHotSpot)
{
    frontEnd.deliver([](Runtime& game) { game.show(Form8::form); });
    FormWindow& shop = window(Form8::form);
    // Over an element with an action, the window shows the "cursor_talk" picture as a bitmap
    // cursor with hot spot 7,7; over the bare backdrop it falls back to the arrow.
    moveMouse(shop, middleOf(Form8::Image1)); // the seller
    EXPECT_EQ(shop.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(shop.cursor().hotSpot(), QPoint(7, 7));
    EXPECT_EQ(shop.cursor().pixmap().toImage(),
              frontEnd.pictures().pixmap("cursor_talk").toImage());

    moveMouse(shop, QPoint(600, 100)); // the bare backdrop
    EXPECT_EQ(shop.cursor().shape(), Qt::ArrowCursor);
}

// The tower: a sizable window whose picture box reaches 48 pixels above the
// client area and shows its photograph unscaled from its own top left, and a
// small box inside it that clips the bottle picture to its top left 57x105.
TEST_F(FrontEndTest, PictureBoxesDrawTheirPictureUnscaledAndClipped)
{
    frontEnd.deliver([](Runtime& game) { game.show(Form22::form); });
    FormWindow& tower = window(Form22::form);
    EXPECT_EQ(tower.geometry(), QRect(284, 23, 456, 644));
    EXPECT_TRUE(tower.windowFlags() & Qt::WindowMaximizeButtonHint) << "a sizable border";

    auto* scene = tower.findChild<QWidget*>("Picture1");
    auto* bottle = tower.findChild<QWidget*>("Picture2");
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(bottle, nullptr);
    EXPECT_EQ(scene->parentWidget(), &tower);
    EXPECT_EQ(bottle->parentWidget(), scene);
    // The scene starts 48 pixels above the window, so the window's pixel x,y shows the
    // photograph's x,y+48. The bottle box spans scene x 240 to 296, so window x 239 and 297 at y
    // 600 lie just outside it and must still show the photograph.
    EXPECT_EQ(scene->geometry(), QRect(0, -48, 457, 705));
    EXPECT_EQ(bottle->geometry(), QRect(240, 592, 57, 105));

    const QImage shown = tower.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage photograph =
        frontEnd.pictures().pixmap("tower_backdrop").toImage().convertToFormat(QImage::Format_RGB32);
    for (const QPoint at : {QPoint(0, 0), QPoint(455, 0), QPoint(200, 300), QPoint(0, 643),
                            QPoint(455, 643), QPoint(239, 600), QPoint(297, 600)})
        EXPECT_EQ(shown.pixel(at), photograph.pixel(at + QPoint(0, 48))) << at.x() << "," << at.y();

    const QImage clipped = bottle->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture =
        frontEnd.pictures().pixmap("bottle").toImage().convertToFormat(QImage::Format_RGB32);
    // The grab of the bottle box equals the picture's top-left 57x105 pixels, so the picture is
    // clipped to the box, not scaled.
    EXPECT_EQ(clipped, picture.copy(0, 0, 57, 105));
}

TEST_F(FrontEndTest, EnterOnTheFocusedButtonClicksIt)
{
    FormWindow& menu = window(Form1::form);
    auto* button = menu.findChild<QPushButton*>("Command1");
    ASSERT_NE(button, nullptr);
    // The menu's Command1 is the "End-Konec" button; Return on it clicks it, and its handler ends
    // the game.
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_TRUE(runtime->ended());
}

// The igloo's button is two lines high for its long caption: the caption wraps
// at its blanks and every word stays readable; a caption that fits stays whole.
TEST_F(FrontEndTest, AButtonCaptionTooLongForOneLineWraps)
{
    frontEnd.deliver([](Runtime& game) { game.show(Form12::form); });
    auto* igloo = window(Form12::form).findChild<QPushButton*>("Command1");
    ASSERT_NE(igloo, nullptr);
    const QString caption = QString::fromUtf8("Return to cold -Zpět do mrazu");
    const QStringList lines = igloo->text().split('\n');
    EXPECT_GT(lines.size(), 1);
    // Joining the lines with single blanks gives the caption back, so the wrap only turns blanks
    // into line breaks and loses no character.
    EXPECT_EQ(lines.join(' '), caption);
    const QFontMetrics metrics(igloo->font());
    for (const QString& line : lines)
        EXPECT_LT(metrics.horizontalAdvance(line), igloo->width()) << line.toStdString();
    EXPECT_LE(lines.size() * metrics.lineSpacing(), igloo->height());

    auto* menu = window(Form1::form).findChild<QPushButton*>("Command1");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->text(), QString::fromUtf8("End-Konec"));
}

TEST_F(FrontEndTest, KeysGoToTheFormsKeyHandlers)
{
    // The cathedral has no key handlers of its own in the game.
    std::vector<int> pressed;
    std::vector<int> released;
    // The tests bind these handlers themselves before the window is shown, so the front end's key
    // events have somewhere to go.
    runtime->bind("Form20_Form_KeyPress",
                  [&](Runtime&, const EventArgs& args) { pressed.push_back(args.keyAscii); });
    runtime->bind("Form20_Form_KeyUp",
                  [&](Runtime&, const EventArgs& args) { released.push_back(args.keyCode); });
    frontEnd.deliver([](Runtime& game) { game.show(Form20::form); });
    FormWindow& cathedral = window(Form20::form);
    QTest::keyClick(&cathedral, Qt::Key_A);
    QTest::keyClick(&cathedral, Qt::Key_Space);
    QTest::keyClick(&cathedral, Qt::Key_Left);
    // A Czech keyboard's letters are characters too, in the Central European code page.
    QTest::sendKeyEvent(QTest::Click, &cathedral, Qt::Key(0x011A), QStringLiteral(u"ě"), {});
    QTest::sendKeyEvent(QTest::Click, &cathedral, Qt::Key_Delete, QStringLiteral(u"\x7f"), {});
    // KeyPress gets a character code only for keys that give one: 'a', the blank and 236 for ě.
    // Left and Delete give none, so the list has three entries.
    EXPECT_EQ(pressed, (std::vector<int>{'a', ' ', 236}));
    // KeyUp gets a key code for every key: 65, 32, 37 and 46 are the Windows virtual-key codes for
    // A, Space, Left and Delete, and ě, which has none, gives 0.
    EXPECT_EQ(released, (std::vector<int>{65, 32, 37, 0, 46}));
}

TEST_F(FrontEndTest, TheRaceShowsTheCrossHairEverywhereAndHasItsOwnIcon)
{
    frontEnd.deliver([](Runtime& game) { game.show(Form19::form); });
    FormWindow& race = window(Form19::form);
    const QImage crossHair = frontEnd.pictures().pixmap("cursor_crosshair").toImage();
    // The crosshair with hot spot 6,7 shows over an image, a label and the bare backdrop alike.
    for (const QPoint at : {middleOf(Form19::Image3), middleOf(Form19::Label2), QPoint(500, 300)}) {
        moveMouse(race, at);
        EXPECT_EQ(race.cursor().pixmap().toImage(), crossHair) << at.x() << "," << at.y();
        EXPECT_EQ(race.cursor().hotSpot(), QPoint(6, 7));
    }
    EXPECT_FALSE(race.windowIcon().isNull());
}

// A key held down repeats as release and press pairs marked as repeats; only
// its real release moves the race's frog, and only while the race is active.
TEST_F(FrontEndTest, AHeldKeyMovesTheFrogOnceOnItsRealReleaseInTheRace)
{
    frontEnd.deliver([](Runtime& game) {
        game.show(Form9::form);
        game.show(Form19::form);
    });
    FormWindow& race = window(Form19::form);
    FormWindow& inventory = window(Form9::form);
    const Element& frog = (*runtime)[Form19::Image6];
    auto send = [](QWidget& to, QEvent::Type type, bool repeat) {
        QKeyEvent key(type, Qt::Key_Space, Qt::NoModifier, " ", repeat);
        QApplication::sendEvent(&to, &key);
    };

    // One real press, then five auto-repeat release and press pairs. The frog keeps left 0 with
    // its hop picture until the unmarked release, which moves it 40 pixels and seats it.
    send(race, QEvent::KeyPress, false);
    for (int repeat = 0; repeat < 5; ++repeat) {
        send(race, QEvent::KeyRelease, true);
        send(race, QEvent::KeyPress, true);
    }
    EXPECT_EQ(frog.left(), 0);
    EXPECT_EQ(frog.picture(), "frog_player_hop");
    send(race, QEvent::KeyRelease, false);
    EXPECT_EQ(frog.left(), 40);
    EXPECT_EQ(frog.picture(), "frog_player_sit");

    // The window active at the release decides, wherever the key went down.
    send(inventory, QEvent::KeyPress, false);
    send(race, QEvent::KeyRelease, false);
    EXPECT_EQ(frog.left(), 80);
    send(race, QEvent::KeyPress, false);
    send(inventory, QEvent::KeyRelease, false);
    EXPECT_EQ(frog.left(), 80);
}

// When the X server's repeated press arrives too late for Qt to mark the pair,
// the release and the press still share one timestamp, and that gives them away.
TEST_F(FrontEndTest, ARepeatQtCouldNotMarkStillDoesNotMoveTheFrog)
{
    frontEnd.deliver([](Runtime& game) { game.show(Form19::form); });
    FormWindow& race = window(Form19::form);
    const Element& frog = (*runtime)[Form19::Image6];
    // Every event carries a native scan code and none is marked as auto-repeat, so only the shared
    // timestamps can reveal the repeats.
    constexpr quint32 spaceScanCode = 65;
    auto send = [&](QEvent::Type type, ulong timestamp) {
        QKeyEvent key(type, Qt::Key_Space, Qt::NoModifier, spaceScanCode, 0, 0, " ");
        key.setTimestamp(timestamp);
        QApplication::sendEvent(&race, &key);
    };

    send(QEvent::KeyPress, 1000);
    for (ulong repeat = 1; repeat <= 5; ++repeat) {
        // Each repeat's release and press share a timestamp, 1033, 1066 and so on up to 1165,
        // which marks the pair as a repeat.
        send(QEvent::KeyRelease, 1000 + repeat * 33);
        send(QEvent::KeyPress, 1000 + repeat * 33);
    }
    // This release at 1400 has no press after it, so the front end holds it while it waits for
    // one.
    send(QEvent::KeyRelease, 1400);
    EXPECT_EQ(frog.left(), 0); // the last release waits for a press that never comes
    // Waits up to 200 times 10 ms of real time for the held release to be settled, and stops as
    // soon as the frog moves.
    for (int wait = 0; wait < 200 && frog.left() == 0; ++wait)
        QTest::qWait(10);
    EXPECT_EQ(frog.left(), 40);
    EXPECT_EQ(frog.picture(), "frog_player_sit");
}

TEST_F(FrontEndTest, TheInstructionsCloseBoxClosesThemAndAnyOtherEndsTheGame)
{
    // Closing the instructions' window unloads Form2 and drops its window but keeps the game
    // running; closing the menu's window ends the game.
    QTest::mouseClick(&window(Form1::form), Qt::LeftButton, {}, middleOf(Form1::Label1));
    window(Form2::form).close();
    EXPECT_EQ(runtime->loadedForm("Form2"), nullptr);
    EXPECT_EQ(frontEnd.window("Form2"), nullptr);
    EXPECT_FALSE(runtime->ended());

    window(Form1::form).close();
    EXPECT_TRUE(runtime->ended());
}

TEST_F(FrontEndTest, TheClockSleepsUntilAGameTimerIsDue)
{
    // The clock must be started before msUntilWake reports anything; at the menu no timer is
    // enabled, so there is nothing to wake for.
    frontEnd.startClock();
    EXPECT_EQ(frontEnd.msUntilWake(), std::nullopt) << "no timer runs at the main menu";

    // NEW starts the intro, whose first line is due between 1 and 2 seconds later.
    QTest::mouseClick(&window(Form1::form), Qt::LeftButton, {}, middleOf(Form1::Label5)); // NEW
    const std::optional<int> untilFirstLine = frontEnd.msUntilWake();
    ASSERT_TRUE(untilFirstLine) << "the intro's first line is due";
    EXPECT_GT(*untilFirstLine, 1000);
    EXPECT_LE(*untilFirstLine, 2000);

    // Turning the intro's timer off through a delivery leaves nothing due, which shows the wake
    // time is computed again after every delivery.
    frontEnd.deliver([](Runtime& game) { game[Form4::Timer1].setEnabled(false); });
    EXPECT_EQ(frontEnd.msUntilWake(), std::nullopt) << "set again after every delivery";
}

TEST_F(FrontEndTest, EveryLayoutFontIsABuiltInFaceInItsWeightWithTheCzechLetters)
{
    // Built-in faces under names no installed font carries, whatever cuts of
    // their original families the machine has.
    struct Face {
        std::string layoutName;
        bool bold;
        QString family;
        QFont::Weight weight;
    };
    const std::vector<Face> faces{
        {"Kristen ITC", true, "Lindora Playful", QFont::Bold},
        {"Harrington", true, "Lindora Ornate", QFont::Bold},
        {"Square721 BdEx BT", false, "Lindora Wide", QFont::DemiBold}, // one cut: bold extended
        {"Orator10 BT", true, "Lindora Typewriter", QFont::Bold},
        {"NewsGoth Dm BT", false, "Lindora Grotesque", QFont::Normal},
        {"MS Sans Serif", false, "Lindora Sans", QFont::Normal},
        {"MS Sans Serif", true, "Lindora Sans", QFont::Bold},
    };
    // Collects each distinct name and bold pair that any form or element layout uses, so every
    // pair is checked once.
    std::set<std::pair<std::string, bool>> used;
    for (const FormLayout& layout : runtime->layouts()) {
        used.insert({layout.font.name, layout.font.bold});
        for (const ElementLayout& element : layout.elements)
            used.insert({element.font.name, element.font.bold});
    }
    for (const auto& [name, bold] : used) {
        SCOPED_TRACE(name + (bold ? " bold" : " regular"));
        const auto face = std::find_if(faces.begin(), faces.end(), [&](const Face& f) {
            return f.layoutName == name && f.bold == bold;
        });
        ASSERT_NE(face, faces.end()) << "a layout font without a built-in face";
        // The 12-pixel size is arbitrary; only the resolved face matters here.
        const QFont font = toQFont(FontSpec{name, 12, bold, 238});
        // QFontInfo checks the family Qt resolves the font to, and QRawFont checks the face it
        // actually loads, including that face's weight.
        EXPECT_EQ(QFontInfo(font).family(), face->family);
        const QRawFont raw = QRawFont::fromFont(font);
        EXPECT_EQ(raw.familyName(), face->family);
        EXPECT_EQ(raw.weight(), face->weight);
        // Every Czech letter with a háček, čárka or kroužek, in both cases, plus the standalone
        // acute accent, must have a glyph in the face.
        for (const char32_t letter : std::u32string_view(U"ěščřžýáíéúůďťňĚŠČŘŽÝÁÍÉÚŮĎŤŇ´"))
            EXPECT_TRUE(raw.supportsCharacter(letter)) << "lacks U+" << std::hex << int(letter);
    }
}

} // namespace
} // namespace lindora::qt
