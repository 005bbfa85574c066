#pragma once
#include <memory>
#include <optional>
#include <span>

#include "app/gui/combo_box.h"
#include "app/gui/delegating_accessible.h"
#include "app/gui/shadow_button.h"

namespace qorvel::gui {

// The form's client area for accessibility tools: its painted buttons as
// push buttons, children 1 to n, then its lists, each the object that the
// list's own window gives. Pressing a button posts pressMessage with the
// button's number from 0 to the form: the tool's call returns before the
// button's work begins, which may open a box or end the program.
//
// It reads the form's buttons and lists as they are: it is called only
// through the form's COM apartment, which ends, and lets go of it, after
// the form's controls are gone, and no call reaches it meanwhile, since
// calls come through the window messages that nobody takes by then.
class FormAccessible final : public DelegatingAccessible {
 public:
  FormAccessible(IAccessible* standard, HWND form, std::span<ShadowButton* const> buttons,
                 std::span<const std::unique_ptr<ComboBox>> lists, UINT pressMessage);

  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;

 private:
  // The button's index for a child id naming one.
  std::optional<std::size_t> buttonOf(const VARIANT& child) const;
  // The list's window for a child id naming one.
  HWND listOf(const VARIANT& child) const;

  const HWND form_;
  const std::span<ShadowButton* const> buttons_;
  const std::span<const std::unique_ptr<ComboBox>> lists_;
  const UINT pressMessage_;
};

}  // namespace qorvel::gui
