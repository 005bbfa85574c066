#pragma once
// The main window: Ghost's and Niobe's lists, the three buttons and the
// handlers that the window description binds to its events; the costume
// work itself is the costume manager's.

#include <string_view>

#include "app/gui/application.h"
#include "app/gui/form.h"
#include "costumes/costume_manager.h"

namespace qorvel {

class MainWindow final : public CostumeWindow {
 public:
  MainWindow(gui::Application& application, CostumeManager& manager,
             const FormSettings& settings);

  gui::Form& form() { return form_; }

  // Bound by the window description.
  void backUpOriginals();
  void okAndPlayClick();
  void helpClick();
  void exitClick();
  void windowClosing();

  int itemIndex(Hero hero) override;
  void endApplication() override;
  void showError(const std::exception& failure) override;
  void showReport(const EReport& report) override;

 private:
  gui::Handler handler(std::string_view name);

  gui::Application& application_;
  CostumeManager& manager_;
  gui::Form form_;
  gui::ComboBox& ghostList_;
  gui::ComboBox& niobeList_;
};

}  // namespace qorvel
