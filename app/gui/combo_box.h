#pragma once
// An editable drop-down list (a child window of the form) that completes
// what is typed into its field from its items.

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "app/gui/application.h"
#include "app/gui/gdi.h"
#include "app/window_rules/window_settings.h"

namespace qorvel::gui {

class ComboBox {
 public:
  // The window belongs to the form, which destroys it with itself.
  ComboBox(Application& application, HWND form, const ComboBoxSettings& settings);
  ComboBox(const ComboBox&) = delete;
  ComboBox& operator=(const ComboBox&) = delete;

  const std::string& name() const { return settings_.name; }
  HWND handle() const { return window_; }
  // The selected item's number, -1 when none is selected.
  int itemIndex() const;
  // Takes the keyboard focus with its whole field highlighted, as a list
  // reached by Tab has it.
  void focusWholeField() const;

  // What accessibility tools call the list and its field: the label that
  // names it.
  void nameForAccessibility(std::wstring name) { accessibleName_ = std::move(name); }

  // The answer to WM_CTLCOLOR* from the list, its field or its opened list:
  // its background brush, or nullptr when part is none of them.
  HBRUSH colours(HWND part, HDC dc) const;

  // Tab and Shift+Tab in the field; the form moves the focus.
  std::function<void(bool backwards)> onTab;
  // Alt pressed in the field, and Alt with a character: the form's access
  // keys, which answers whether the character pressed a button.
  std::function<void()> onAlt;
  std::function<bool(wchar_t typed)> onAccessKey;

 private:
  static LRESULT CALLBACK fieldProcedure(HWND field, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR self);
  LRESULT fieldMessage(UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK listProcedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                        DWORD_PTR self);
  // The answer to WM_GETOBJECT for the list or its field; 0 where the
  // system's own answer is to be given.
  LRESULT accessibleObject(HWND part, long role, WPARAM wParam) const;
  bool completeTyping(wchar_t typed);
  void fitClosedHeight();

  Application& application_;
  const ComboBoxSettings settings_;
  const Font font_;
  const Brush background_;
  HWND window_ = nullptr;
  HWND field_ = nullptr;
  HWND openedList_ = nullptr;
  std::wstring accessibleName_;
};

}  // namespace qorvel::gui
