#include "app/main_window.h"

#include <array>
#include <utility>

#include "app/win32/module_path.h"
#include "app/win32/utf.h"
#include "costumes/errors.h"
#include "costumes/player_texts.h"

namespace qorvel {

MainWindow::MainWindow(gui::Application& application, CostumeManager& manager,
                       const FormSettings& settings)
    : application_(application),
      manager_(manager),
      form_(application, settings, [this](std::string_view name) { return handler(name); }),
      ghostList_(form_.list("GhostList")),
      niobeList_(form_.list("NiobeList")) {}

gui::Handler MainWindow::handler(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, void (MainWindow::*)()>, 5> Handlers{{
      {"BackUpOriginals", &MainWindow::backUpOriginals},
      {"OkAndPlayClick", &MainWindow::okAndPlayClick},
      {"HelpClick", &MainWindow::helpClick},
      {"ExitClick", &MainWindow::exitClick},
      {"WindowClosing", &MainWindow::windowClosing},
  }};
  for (const auto& [known, method] : Handlers) {
    if (name == known) return [this, method = method] { (this->*method)(); };
  }
  throw Error("Window description: no handler " + std::string{name});
}

void MainWindow::backUpOriginals() {
  try {
    manager_.backUpOriginals(win32::executablePath());
  } catch (const EReport& report) {
    showReport(report);
  }
}

void MainWindow::okAndPlayClick() {
  try {
    manager_.okAndPlay(*this);
  } catch (const EReport& report) {
    showReport(report);
  }
}

void MainWindow::helpClick() {
  // English letters are the same bytes in Windows-1251.
  const std::string help = std::string{texts::HelpText1251}.append(texts::HelpTextsBetween).append(texts::HelpTextEnglish);
  application_.showMessage(win32::toWide(help, texts::Windows1251), form_.handle());
}

void MainWindow::exitClick() { form_.close(); }

// The manager decides: it starts the game when a run chose it and ends the
// application, or puts the close off until a run's copies have ended.
void MainWindow::windowClosing() { manager_.close(*this); }

int MainWindow::itemIndex(Hero hero) {
  return hero == Hero::Ghost ? ghostList_.itemIndex() : niobeList_.itemIndex();
}

// The window stays on screen until the program ends, right after the loop.
void MainWindow::endApplication() { application_.terminate(); }

void MainWindow::showError(const std::exception& failure) {
  application_.showException(failure, form_.handle());
}

void MainWindow::showReport(const EReport& report) {
  if (report.failed()) {
    showError(report);
  } else {
    application_.showNotice(report.what(), form_.handle());
  }
}

}  // namespace qorvel
