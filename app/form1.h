#pragma once
// The main window: the two lists, the three buttons and their handlers,
// which leave the costume work to the costume manager.

#include <string_view>

#include "app/gui/application.h"
#include "app/gui/form.h"
#include "costumes/costume_manager.h"

namespace qorvel {

class TForm1 final : public CostumeWindow {
 public:
  TForm1(const gui::Application& application, CostumeManager& manager, const FormSettings& settings);

  gui::Form& form() { return form_; }

  // Bound by the window description.
  void FormCreate();
  void VrShadowButton1Click();
  void VrShadowButton2Click();
  void VrShadowButton3Click();
  void FormClose();

  int itemIndex(Hero hero) override;
  void endApplication() override;
  void showError(const std::exception& failure) override;

 private:
  gui::Handler handler(std::string_view name);

  const gui::Application& application_;
  CostumeManager& manager_;
  gui::Form form_;
  gui::ComboBox& player;
  gui::ComboBox& Player1;
};

}  // namespace qorvel
