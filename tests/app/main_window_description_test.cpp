// The committed description of the main window holds the window's required
// settings and controls.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/window_rules/description.h"
#include "app/window_rules/window_settings.h"
#include "costumes/catalogue.h"

namespace qorvel {
namespace {

// Gives the tests the settings read from the file. The check inside is EXPECT because ASSERT
// returns without a value and so cannot stand in a function that returns one. With a missing file
// the text stays empty, the check fails, and parseDescription then throws as well.
FormSettings mainWindow() {
  // Binary mode hands the bytes over unchanged, so line endings reach the parser as they are
  // stored.
  std::ifstream file{QORVEL_RESOURCES_DIR "/main_window.txt", std::ios::binary};
  std::ostringstream text;
  text << file.rdbuf();
  EXPECT_FALSE(text.str().empty());
  return readFormSettings(parseDescription(text.str()));
}

// The fields are name, height, colour and bold. Fonts are compared whole, so one changed field is
// enough to fail a test.
const FontSettings WindowFont{"MS Sans Serif", -11, clWindowText, false};
const FontSettings LabelFont{"MS Sans Serif", -13, clWindowText, true};
const FontSettings ButtonFont{"MS Sans Serif", -11, clBlue, true};

TEST(MainWindowDescription, Window) {
  const FormSettings form = mainWindow();
  EXPECT_EQ(form.name, "MainWindow");
  EXPECT_EQ(form.className, "TMainWindow");
  EXPECT_EQ(form.clientWidth, 782);
  EXPECT_EQ(form.clientHeight, 461);
  EXPECT_EQ(form.colour, clBtnFace);
  EXPECT_EQ(form.font, WindowFont);
  EXPECT_EQ(form.onCreate, "BackUpOriginals");
  EXPECT_EQ(form.onClose, "WindowClosing");
  // One form shape, three buttons, two labels and two lists. The tests below find them at
  // positions 0, 1 to 3, 4 to 5 and 6 to 7, so adding or moving a control shifts the order numbers
  // there.
  EXPECT_EQ(form.controls.size(), 8u);
}

// The skin lies beneath everything else: it is made, and painted, first.
TEST(MainWindowDescription, FormShapeComesFirst) {
  const FormSettings form = mainWindow();
  // front() on an empty vector is undefined behaviour, so the test has to stop here first.
  ASSERT_FALSE(form.controls.empty());
  // std::get_if yields null instead of throwing when the first control is of another type, and the
  // next check turns that into a plain test failure.
  const auto* shape = std::get_if<FormShapeSettings>(&form.controls.front());
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->name, "Skin");
  // The same 782 by 461 as the client area: the shape covers it from corner to corner.
  EXPECT_EQ(shape->placement, (Placement{0, 0, 782, 461}));
  EXPECT_EQ(shape->maskResource, "SKIN_BMP");
  EXPECT_EQ(shape->maskColour, clWhite);
  EXPECT_EQ(shape->rgnDataResource, "SKIN_RGN");
}

TEST(MainWindowDescription, ShadowButtons) {
  struct Expected {
    // Position in form.controls, which follows the order of the objects in the file.
    std::size_t order;
    const char* name;
    Placement placement;
    const char* caption;
    const char* onClick;
  };
  const FormSettings form = mainWindow();
  for (const Expected& e : {
           Expected{1, "OkAndPlayButton", {192, 392, 105, 25}, "&Ok and play", "OkAndPlayClick"},
           Expected{2, "HelpButton", {304, 392, 105, 25}, "&Help...", "HelpClick"},
           Expected{3, "ExitButton", {416, 392, 105, 25}, "E&xit", "ExitClick"},
       }) {
    // Adds the button's name to the failure messages of this round, since all rounds share the
    // same checks.
    SCOPED_TRACE(e.name);
    // Guards the index below. A failed ASSERT leaves the whole test, so the buttons after a
    // missing one are not checked.
    ASSERT_LT(e.order, form.controls.size());
    const auto* button = std::get_if<ShadowButtonSettings>(&form.controls[e.order]);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->name, e.name);
    EXPECT_EQ(button->placement, e.placement);
    EXPECT_EQ(button->caption, e.caption);
    EXPECT_EQ(button->onClick, e.onClick);
    EXPECT_EQ(button->shadowColour, clMoneyGreen);
    EXPECT_EQ(button->shadowOutline, clNone);
    EXPECT_EQ(button->penColour, clLime);
    EXPECT_EQ(button->font, ButtonFont);
  }
}

TEST(MainWindowDescription, Labels) {
  struct Expected {
    std::size_t order;
    const char* name;
    Placement placement;
    const char* caption;
    // The name of a list, compared as text and not looked up. The lists come after the labels in
    // the file, so the name refers forward.
    const char* focusControl;
  };
  const FormSettings form = mainWindow();
  for (const Expected& e : {
           Expected{4, "GhostLabel", {232, 291, 66, 16}, "Ghost as:", "GhostList"},
           Expected{5, "NiobeLabel", {234, 337, 63, 16}, "Niobi as:", "NiobeList"},
       }) {
    SCOPED_TRACE(e.name);
    ASSERT_LT(e.order, form.controls.size());
    const auto* label = std::get_if<LabelSettings>(&form.controls[e.order]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->name, e.name);
    EXPECT_EQ(label->placement, e.placement);
    EXPECT_EQ(label->caption, e.caption);
    EXPECT_EQ(label->focusControl, e.focusControl);
    EXPECT_EQ(label->font, LabelFont);
  }
}

TEST(MainWindowDescription, ListsInTabOrder) {
  struct Expected {
    std::size_t order;
    const char* name;
    Placement placement;
    // Serves two checks: the list's text and its item 0 must both be this name.
    const char* hero;
  };
  const FormSettings form = mainWindow();
  for (const Expected& e : {
           Expected{6, "GhostList", {304, 288, 193, 21}, "Ghost"},
           Expected{7, "NiobeList", {304, 336, 193, 21}, "Niobi"},
       }) {
    SCOPED_TRACE(e.name);
    ASSERT_LT(e.order, form.controls.size());
    const auto* list = std::get_if<ComboBoxSettings>(&form.controls[e.order]);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->name, e.name);
    EXPECT_EQ(list->placement, e.placement);
    EXPECT_EQ(list->text, e.hero);
    // The characters follow, as EveryListItemWearsItsCharactersModel holds.
    ASSERT_FALSE(list->items.empty());
    EXPECT_EQ(list->items.front(), e.hero);
    EXPECT_EQ(list->dropDownCount, 8);
    EXPECT_EQ(list->colour, clMoneyGreen);
    EXPECT_EQ(list->font, WindowFont);
  }
}

// Each list's item k stands for the catalogue's model k, and every model
// has its item: an item or a model added on one side alone shows here.
TEST(MainWindowDescription, EveryListItemWearsItsCharactersModel) {
  struct Character {
    const char* item;
    std::string_view model;
  };
  // Item k pairs with entry k - 1, since item 0 is the hero and has no entry here: item 1 is Neo
  // with neo.dcx, item 10 is Agent Thompson.
  const Character characters[] = {
      {"Neo", "neo.dcx"},
      {"Morpheus", "Morpheus_coat.dcx"},
      {"Trinity", "Trinity_zen.dcx"},
      {"Axel", "Axel.dcx"},
      {"Abel", "Abel.dcx"},
      {"Twins", "Twin01.dcx"},
      {"Agent Jackson", "AgentJackson.dcx"},
      {"Agent Johnson", "AgentJohnson.dcx"},
      {"Agent Smith", "AgentSmith.dcx"},
      {"Agent Thompson", "AgentThompson.dcx"},
  };
  // Ten characters and the hero's own place make 11. The loop below indexes characters up to
  // ModelFiles.size() - 2, so this check also keeps it in bounds.
  ASSERT_EQ(std::size(characters) + 1, ModelFiles.size());
  for (const char* listName : {"GhostList", "NiobeList"}) {
    SCOPED_TRACE(listName);
    const FormSettings form = mainWindow();
    const ComboBoxSettings* list = nullptr;
    for (const auto& control : form.controls) {
      const auto* found = std::get_if<ComboBoxSettings>(&control);
      // list points into form, so form has to live as long as the checks that follow; both belong
      // to the same round of the loop.
      if (found != nullptr && found->name == listName) list = found;
    }
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->items.size(), ModelFiles.size());
    // Item 0, the hero, wears no model; -1 and, after the loop, 11 lie just outside the list. With
    // the loop they pin the accepted range to 1 to 10.
    EXPECT_FALSE(itemWearsModel(0));
    EXPECT_FALSE(itemWearsModel(-1));
    for (std::size_t k = 1; k < ModelFiles.size(); ++k) {
      EXPECT_EQ(list->items[k], characters[k - 1].item);
      EXPECT_EQ(ModelFiles[k], characters[k - 1].model);
      EXPECT_TRUE(itemWearsModel(static_cast<int>(k))) << k;
    }
    EXPECT_FALSE(itemWearsModel(static_cast<int>(ModelFiles.size())));
  }
}

}  // namespace
}  // namespace qorvel
