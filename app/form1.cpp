#include "app/form1.h"

#include <array>
#include <utility>

#include "app/gui/system_text.h"
#include "app/shell/help_text.h"
#include "app/win32/module_path.h"
#include "costumes/errors.h"

namespace qorvel {

TForm1::TForm1(const gui::Application& application, CostumeManager& manager, const FormSettings& settings)
    : application_(application),
      manager_(manager),
      form_(application, settings, [this](std::string_view name) { return handler(name); }),
      player(form_.list("player")),
      Player1(form_.list("Player1")) {}

gui::Handler TForm1::handler(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, void (TForm1::*)()>, 5> Handlers{{
      {"FormCreate", &TForm1::FormCreate},
      {"VrShadowButton1Click", &TForm1::VrShadowButton1Click},
      {"VrShadowButton2Click", &TForm1::VrShadowButton2Click},
      {"VrShadowButton3Click", &TForm1::VrShadowButton3Click},
      {"FormClose", &TForm1::FormClose},
  }};
  for (const auto& [known, method] : Handlers) {
    if (name == known) return [this, method = method] { (this->*method)(); };
  }
  throw Error("Window description: no handler " + std::string{name});
}

void TForm1::FormCreate() { manager_.FormCreate(win32::executablePath()); }

void TForm1::VrShadowButton1Click() { manager_.VrShadowButton1Click(*this); }

void TForm1::VrShadowButton2Click() {
  application_.ShowMessage(gui::fromWindows1251(HelpText1251), form_.handle());
}

void TForm1::VrShadowButton3Click() { form_.Close(); }

// The manager decides: it starts the game when PlayGame is set and ends the
// application, or puts the close off until a run's copies have ended.
void TForm1::FormClose() { manager_.Close(*this); }

int TForm1::itemIndex(Hero hero) {
  return hero == Hero::Ghost ? player.ItemIndex() : Player1.ItemIndex();
}

// The window stays on screen until the program ends, right after the loop.
void TForm1::endApplication() { application_.Terminate(); }

void TForm1::showError(const std::exception& failure) {
  application_.ShowException(failure, form_.handle());
}

}  // namespace qorvel
