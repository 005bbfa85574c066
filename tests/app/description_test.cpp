/*
 * Checks the reading of a window description in its two stages: parseDescription turns the text
 * into a tree of named objects with keyed values, and readFormSettings turns that tree into typed
 * settings for the window and its controls. Good texts are compared field by field, faulty ones by
 * the exact message of the Error they raise, which failureOf returns after running both stages.
 * Values keep the line they stood on, so that the second stage can still name the line of a
 * setting it refuses.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/window_rules/description.h"
#include "app/window_rules/window_settings.h"
#include "costumes/errors.h"

namespace qorvel {
namespace {

TEST(Description, ReadsObjectsSettingsAndEveryKindOfValue) {
  const DescribedObject form = parseDescription(
      "// a comment\n"
      "object MainWindow: TMainWindow\n"
      "  ClientWidth = 782  // after a setting\n"
      "  Font.Height = -11\n"
      "  Color = clBtnFace\n"
      "  Caption = 'Arvenol''s window'\n"
      "  Font.Style = [fsBold, fsItalic]\n"
      "  Empty = []\n"
      "  object GhostList: TComboBox\n"
      "    Items.Strings = (\n"
      "      'Ghost'\n"
      "      'Agent Smith')\n"
      "    Text = ''\n"
      "  end\n"
      "  object GhostLabel: TLabel\r\n"
      "  end\n"
      "end\n");

  EXPECT_EQ(form.name, "MainWindow");
  EXPECT_EQ(form.className, "TMainWindow");
  // ASSERT, not EXPECT, because the checks after it index the vector. Settings of the nested
  // objects are not counted here; they belong to the children.
  ASSERT_EQ(form.settings.size(), 6u);
  EXPECT_EQ(form.settings[0].key, "ClientWidth");
  // std::get throws when the variant holds another type, so this also fixes that a bare number is
  // read as a 32-bit integer.
  EXPECT_EQ(std::get<std::int32_t>(form.settings[0].value), 782);
  EXPECT_EQ(form.settings[0].line, 3);
  EXPECT_EQ(std::get<std::int32_t>(form.settings[1].value), -11);
  EXPECT_EQ(std::get<Name>(form.settings[2].value).text, "clBtnFace");
  EXPECT_EQ(std::get<std::string>(form.settings[3].value), "Arvenol's window");
  EXPECT_EQ(std::get<NameSet>(form.settings[4].value).names,
            (std::vector<std::string>{"fsBold", "fsItalic"}));
  // Empty brackets are a value in their own right: a set without names, not a missing setting.
  EXPECT_TRUE(std::get<NameSet>(form.settings[5].value).names.empty());
  EXPECT_EQ(form.settings[5].line, 8);

  ASSERT_EQ(form.children.size(), 2u);
  const DescribedObject& ghostList = form.children[0];
  EXPECT_EQ(ghostList.name, "GhostList");
  EXPECT_EQ(ghostList.className, "TComboBox");
  ASSERT_EQ(ghostList.settings.size(), 2u);
  EXPECT_EQ(ghostList.settings[0].key, "Items.Strings");
  EXPECT_EQ(std::get<TextList>(ghostList.settings[0].value).texts,
            (std::vector<std::string>{"Ghost", "Agent Smith"}));
  EXPECT_EQ(std::get<std::string>(ghostList.settings[1].value), "");
  EXPECT_EQ(ghostList.settings[1].line, 13);
  EXPECT_EQ(form.children[1].name, "GhostLabel");
  EXPECT_TRUE(form.children[1].settings.empty());
}

std::string failureOf(std::string_view text) {
  try {
    // The parser finishes the whole text before any setting is judged, so a syntax fault anywhere
    // wins over an unknown setting.
    readFormSettings(parseDescription(text));
  } catch (const Error& error) {
    return error.what();
  }
  // No expected message reads like this, so a text that is wrongly accepted fails the comparison.
  return "no failure";
}

TEST(Description, NamesTheLineOfItsFirstFault) {
  struct Case {
    const char* text;
    const char* message;
  };
  for (const Case& c : {
           Case{"", "Window description, line 1: \"object\" expected"},
           Case{"object MainWindow TMainWindow\nend", "Window description, line 1: \":\" expected"},
           Case{"object MainWindow: TMainWindow\n  Left = 1\n", "Window description, line 3: a setting, an object or \"end\" expected"},
           Case{"object MainWindow: TMainWindow\n  Caption = 'MainWindow\nend", "Window description, line 2: a text without its closing quote"},
           Case{"object MainWindow: TMainWindow\n  Caption =\n  'MainWindow'\nend", "Window description, line 2: a value expected"},
           Case{"object MainWindow: TMainWindow\n  Caption = #1\nend", "Window description, line 2: a value expected"},
           Case{"object MainWindow: TMainWindow\n  ClientWidth = 99999999999\nend", "Window description, line 2: a whole number expected"},
           Case{"object MainWindow: TMainWindow\n  ClientWidth = -\nend", "Window description, line 2: a whole number expected"},
           Case{"object MainWindow: TMainWindow\n  Font.Style = [fsBold fsItalic]\nend", "Window description, line 2: \",\" expected"},
           Case{"object MainWindow: TMainWindow\nend\nend", "Window description, line 3: text after the last \"end\""},
       }) {
    EXPECT_EQ(failureOf(c.text), c.message) << c.text;
  }
}

TEST(WindowSettings, RefuseWhatTheWindowDoesNotKnow) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Setting faults carry the line of the setting, while an unknown class or a misplaced control is
  // reported without one. A key is matched whole: Mask is refused here though Mask.Resource is
  // accepted further down. The kind of value matters as much as its content, so '782' in quotes is
  // no number and Ghost without quotes is no text.
  for (const Case& c : {
           Case{"object F: TMainWindow\n  object B: TButton\n  end\nend", "Window description: B: unknown class TButton"},
           Case{"object F: TMainWindow\n  Colour = clLime\nend", "Window description, line 2: Colour: not a setting of the window"},
           Case{"object F: TMainWindow\n  object L: TLabel\n    Text = 'x'\n  end\nend", "Window description, line 3: Text: not a setting of a label"},
           Case{"object F: TMainWindow\n  object P: TComboBox\n    OnClick = PClick\n  end\nend", "Window description, line 3: OnClick: not a setting of a list"},
           Case{"object F: TMainWindow\n  object B: TShadowButton\n    Text = 'x'\n  end\nend", "Window description, line 3: Text: not a setting of a shadow button"},
           Case{"object F: TMainWindow\n  ClientWidth = '782'\nend", "Window description, line 2: ClientWidth: a whole number expected"},
           Case{"object F: TMainWindow\n  object L: TLabel\n    Caption = Ghost\n  end\nend", "Window description, line 3: Caption: a text expected"},
           Case{"object F: TMainWindow\n  object L: TLabel\n    FocusControl = 'GhostList'\n  end\nend", "Window description, line 3: FocusControl: a name expected"},
           Case{"object F: TMainWindow\n  OnCreate = 'BackUpOriginals'\nend", "Window description, line 2: OnCreate: a name expected"},
           Case{"object F: TMainWindow\n  Color = clOlive\nend", "Window description, line 2: Color: unknown colour clOlive"},
           Case{"object F: TMainWindow\n  Font.Style = [fsBold, fsItalic]\nend", "Window description, line 2: Font.Style: unknown style fsItalic"},
           Case{"object F: TMainWindow\n  object P: TComboBox\n    Items.Strings = 'Ghost'\n  end\nend", "Window description, line 3: Items.Strings: a list of texts expected"},
           Case{"object F: TMainWindow\n  object S: TFormShape\n    Mask = 'SKIN'\n  end\nend", "Window description, line 3: Mask: not a setting of a form shape"},
           Case{"object F: TMainWindow\n  object S: TFormShape\n    MaskColor = 'clWhite'\n  end\nend", "Window description, line 3: MaskColor: a name expected"},
           // Only the window owns controls, and the form shape says so in its own words.
           Case{"object F: TMainWindow\n  object L: TLabel\n    object S: TFormShape\n    end\n  end\nend", "VrFormShape requires a FORM as parent!"},
           Case{"object F: TMainWindow\n  object B: TShadowButton\n    object L: TLabel\n    end\n  end\nend", "Window description: L: B owns no controls"},
       }) {
    EXPECT_EQ(failureOf(c.text), c.message) << c.text;
  }
}

TEST(WindowSettings, FormShapeKeepsItsOwnMaskColourAndNoDataUnlessSet) {
  const FormSettings form = readFormSettings(parseDescription(
      "object F: TMainWindow\n"
      "  object Bare: TFormShape\n"
      "  end\n"
      "  object Skin: TFormShape\n"
      "    Left = 1\n"
      "    Top = 2\n"
      "    Width = 30\n"
      "    Height = 40\n"
      "    Mask.Resource = 'SKIN_BMP'\n"
      "    MaskColor = clWhite\n"
      "    RgnData.Resource = 'SKIN_RGN'\n"
      "  end\n"
      "end\n"));
  ASSERT_EQ(form.controls.size(), 2u);
  const auto& bare = std::get<FormShapeSettings>(form.controls[0]);
  // Here clOlive comes from the settings' default and not from the text; as a window's Color, the
  // same name is refused in the table above.
  EXPECT_EQ(bare.maskColour, clOlive);
  EXPECT_EQ(bare.maskResource, "");
  EXPECT_EQ(bare.rgnDataResource, "");
  const auto& skin = std::get<FormShapeSettings>(form.controls[1]);
  EXPECT_EQ(skin.name, "Skin");
  // Four different numbers, so a swap of left, top, width or height would show.
  EXPECT_EQ(skin.placement, (Placement{1, 2, 30, 40}));
  EXPECT_EQ(skin.maskResource, "SKIN_BMP");
  EXPECT_EQ(skin.maskColour, clWhite);
  EXPECT_EQ(skin.rgnDataResource, "SKIN_RGN");
}

TEST(WindowSettings, ControlsTakeTheWindowsFontButForWhatTheySetThemselves) {
  // The window's Font lines come after both controls, so the inherited font cannot be final while
  // the controls are read in order; it has to be settled once the window's own settings are known.
  const FormSettings form = readFormSettings(parseDescription(
      "object F: TMainWindow\n"
      "  object P: TComboBox\n"
      "  end\n"
      "  object L: TLabel\n"
      "    Font.Height = -13\n"
      "    Font.Style = [fsBold]\n"
      "  end\n"
      "  Font.Name = 'MS Sans Serif'\n"
      "  Font.Height = -11\n"
      "  Font.Color = clBlue\n"
      "end\n"));
  ASSERT_EQ(form.controls.size(), 2u);
  EXPECT_EQ(std::get<ComboBoxSettings>(form.controls[0]).font,
            (FontSettings{"MS Sans Serif", -11, clBlue, false}));
  // Inheritance works field by field: L replaces the height -11 with -13 and turns bold on, but
  // keeps the window's font name and colour.
  EXPECT_EQ(std::get<LabelSettings>(form.controls[1]).font,
            (FontSettings{"MS Sans Serif", -13, clBlue, true}));
}

}  // namespace
}  // namespace qorvel
