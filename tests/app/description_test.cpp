#include <gtest/gtest.h>

#include <string>

#include "app/shell/description.h"
#include "app/shell/window_settings.h"
#include "costumes/errors.h"

namespace qorvel {
namespace {

TEST(Description, ReadsObjectsSettingsAndEveryKindOfValue) {
  const DescribedObject form = parseDescription(
      "// a comment\n"
      "object Form1: TForm1\n"
      "  ClientWidth = 782  // after a setting\n"
      "  Font.Height = -11\n"
      "  Color = clBtnFace\n"
      "  Caption = 'Arvenol''s window'\n"
      "  Font.Style = [fsBold, fsItalic]\n"
      "  Empty = []\n"
      "  object player: TComboBox\n"
      "    Items.Strings = (\n"
      "      'Ghost'\n"
      "      'Agent Smith')\n"
      "    Text = ''\n"
      "  end\n"
      "  object Label1: TLabel\r\n"
      "  end\n"
      "end\n");

  EXPECT_EQ(form.name, "Form1");
  EXPECT_EQ(form.className, "TForm1");
  ASSERT_EQ(form.settings.size(), 6u);
  EXPECT_EQ(form.settings[0].key, "ClientWidth");
  EXPECT_EQ(std::get<std::int32_t>(form.settings[0].value), 782);
  EXPECT_EQ(form.settings[0].line, 3);
  EXPECT_EQ(std::get<std::int32_t>(form.settings[1].value), -11);
  EXPECT_EQ(std::get<Name>(form.settings[2].value).text, "clBtnFace");
  EXPECT_EQ(std::get<std::string>(form.settings[3].value), "Arvenol's window");
  EXPECT_EQ(std::get<NameSet>(form.settings[4].value).names,
            (std::vector<std::string>{"fsBold", "fsItalic"}));
  EXPECT_TRUE(std::get<NameSet>(form.settings[5].value).names.empty());
  EXPECT_EQ(form.settings[5].line, 8);

  ASSERT_EQ(form.children.size(), 2u);
  const DescribedObject& player = form.children[0];
  EXPECT_EQ(player.name, "player");
  EXPECT_EQ(player.className, "TComboBox");
  ASSERT_EQ(player.settings.size(), 2u);
  EXPECT_EQ(player.settings[0].key, "Items.Strings");
  EXPECT_EQ(std::get<TextList>(player.settings[0].value).texts,
            (std::vector<std::string>{"Ghost", "Agent Smith"}));
  EXPECT_EQ(std::get<std::string>(player.settings[1].value), "");
  EXPECT_EQ(player.settings[1].line, 13);
  EXPECT_EQ(form.children[1].name, "Label1");
  EXPECT_TRUE(form.children[1].settings.empty());
}

std::string failureOf(std::string_view text) {
  try {
    readFormSettings(parseDescription(text));
  } catch (const Error& error) {
    return error.what();
  }
  return "no failure";
}

TEST(Description, NamesTheLineOfItsFirstFault) {
  struct Case {
    const char* text;
    const char* message;
  };
  for (const Case& c : {
           Case{"", "Window description, line 1: \"object\" expected"},
           Case{"object Form1 TForm1\nend", "Window description, line 1: \":\" expected"},
           Case{"object Form1: TForm1\n  Left = 1\n", "Window description, line 3: a setting, an object or \"end\" expected"},
           Case{"object Form1: TForm1\n  Caption = 'Form1\nend", "Window description, line 2: a text without its closing quote"},
           Case{"object Form1: TForm1\n  Caption =\n  'Form1'\nend", "Window description, line 2: a value expected"},
           Case{"object Form1: TForm1\n  Caption = #1\nend", "Window description, line 2: a value expected"},
           Case{"object Form1: TForm1\n  ClientWidth = 99999999999\nend", "Window description, line 2: a whole number expected"},
           Case{"object Form1: TForm1\n  ClientWidth = -\nend", "Window description, line 2: a whole number expected"},
           Case{"object Form1: TForm1\n  Font.Style = [fsBold fsItalic]\nend", "Window description, line 2: \",\" expected"},
           Case{"object Form1: TForm1\nend\nend", "Window description, line 3: text after the last \"end\""},
       }) {
    EXPECT_EQ(failureOf(c.text), c.message) << c.text;
  }
}

TEST(WindowSettings, RefuseWhatTheWindowDoesNotKnow) {
  struct Case {
    const char* text;
    const char* message;
  };
  for (const Case& c : {
           Case{"object F: TForm1\n  object B: TButton\n  end\nend", "Window description: B: unknown class TButton"},
           Case{"object F: TForm1\n  Colour = clLime\nend", "Window description, line 2: Colour: not a setting of the window"},
           Case{"object F: TForm1\n  object L: TLabel\n    Text = 'x'\n  end\nend", "Window description, line 3: Text: not a setting of a label"},
           Case{"object F: TForm1\n  object P: TComboBox\n    OnClick = PClick\n  end\nend", "Window description, line 3: OnClick: not a setting of a list"},
           Case{"object F: TForm1\n  object B: TVrShadowButton\n    Text = 'x'\n  end\nend", "Window description, line 3: Text: not a setting of a shadow button"},
           Case{"object F: TForm1\n  ClientWidth = '782'\nend", "Window description, line 2: ClientWidth: a whole number expected"},
           Case{"object F: TForm1\n  Caption = Form1\nend", "Window description, line 2: Caption: a text expected"},
           Case{"object F: TForm1\n  OnCreate = 'FormCreate'\nend", "Window description, line 2: OnCreate: a name expected"},
           Case{"object F: TForm1\n  Color = clOlive\nend", "Window description, line 2: Color: unknown colour clOlive"},
           Case{"object F: TForm1\n  Font.Style = [fsBold, fsItalic]\nend", "Window description, line 2: Font.Style: unknown style fsItalic"},
           Case{"object F: TForm1\n  object P: TComboBox\n    Items.Strings = 'Ghost'\n  end\nend", "Window description, line 3: Items.Strings: a list of texts expected"},
           Case{"object F: TForm1\n  object S: TVrFormShape\n    Mask = 'SKIN'\n  end\nend", "Window description, line 3: Mask: not a setting of a form shape"},
           Case{"object F: TForm1\n  object S: TVrFormShape\n    MaskColor = 'clWhite'\n  end\nend", "Window description, line 3: MaskColor: a name expected"},
           // Only the window owns controls, and the form shape says so in its own words.
           Case{"object F: TForm1\n  object L: TLabel\n    object S: TVrFormShape\n    end\n  end\nend", "VrFormShape requires a FORM as parent!"},
           Case{"object F: TForm1\n  object B: TVrShadowButton\n    object L: TLabel\n    end\n  end\nend", "Window description: L: B owns no controls"},
       }) {
    EXPECT_EQ(failureOf(c.text), c.message) << c.text;
  }
}

TEST(WindowSettings, FormShapeKeepsItsOwnMaskColourAndNoDataUnlessSet) {
  const FormSettings form = readFormSettings(parseDescription(
      "object F: TForm1\n"
      "  object Bare: TVrFormShape\n"
      "  end\n"
      "  object Skin: TVrFormShape\n"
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
  EXPECT_EQ(bare.maskColour, clOlive);
  EXPECT_EQ(bare.maskResource, "");
  EXPECT_EQ(bare.rgnDataResource, "");
  const auto& skin = std::get<FormShapeSettings>(form.controls[1]);
  EXPECT_EQ(skin.name, "Skin");
  EXPECT_EQ(skin.placement, (Placement{1, 2, 30, 40}));
  EXPECT_EQ(skin.maskResource, "SKIN_BMP");
  EXPECT_EQ(skin.maskColour, clWhite);
  EXPECT_EQ(skin.rgnDataResource, "SKIN_RGN");
}

TEST(WindowSettings, ControlsTakeTheWindowsFontButForWhatTheySetThemselves) {
  const FormSettings form = readFormSettings(parseDescription(
      "object F: TForm1\n"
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
  EXPECT_EQ(std::get<LabelSettings>(form.controls[1]).font,
            (FontSettings{"MS Sans Serif", -13, clBlue, true}));
}

}  // namespace
}  // namespace qorvel
