#pragma once
// A top-level window built from its description: borderless, its windowless
// controls painted by itself in order of creation over its background, its
// lists as child windows above them. Failures of its handlers are shown by
// the application's default error handler, and the window goes on.

#include <windows.h>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/gui/application.h"
#include "app/gui/com_apartment.h"
#include "app/gui/combo_box.h"
#include "app/gui/gdi.h"
#include "app/gui/shadow_button.h"
#include "app/gui/unique_window.h"
#include "app/gui/windowless_control.h"
#include "app/window_rules/window_settings.h"

namespace qorvel::gui {

using Handler = std::function<void()>;
// The handler that the description binds by this name; raises qorvel::Error
// for a name it does not know.
using HandlerLookup = std::function<Handler(std::string_view name)>;

class Form {
 public:
  // Creates the window hidden, with all its controls; once all are made,
  // the skin gives the window its outline.
  Form(Application& application, const FormSettings& settings, const HandlerLookup& handlers);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  HWND handle() const { return window_.get(); }
  // Raises qorvel::Error when the description has no list of that name.
  ComboBox& list(std::string_view name) const;

  // OnCreate; a failure is shown in the error box.
  void create();
  // Shows the window centred on the screen; the first list in tab order
  // takes the focus when the window becomes active.
  void showCentred(int showCommand);
  // OnClose, whatever asked for the close.
  void close();

 private:
  static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void paint();
  WindowlessControl* controlAt(Point p) const;
  void leftPress(Point p);
  void leftRelease();
  void moveFocus(const ComboBox& from, bool backwards);
  HBRUSH listColours(HWND part, HDC dc) const;
  void showKeyboardCues(bool shown);
  LRESULT accessibleObject(WPARAM wParam) const;
  bool pressAccessKey(wchar_t typed) const;

  Application& application_;
  // First, so that it outlasts every object it lent to accessibility tools.
  const ComApartment apartment_;
  const Brush background_;
  Handler onCreate_;
  Handler onClose_;
  std::vector<std::unique_ptr<WindowlessControl>> windowless_;  // in order of creation
  std::vector<std::unique_ptr<ComboBox>> lists_;                // in tab order
  std::vector<ShadowButton*> buttons_;                           // among the windowless ones
  WindowlessControl* captured_ = nullptr;
  ComboBox* focused_ = nullptr;
  // Last, so that the window and its children go before the controls.
  UniqueWindow window_;
};

}  // namespace qorvel::gui
