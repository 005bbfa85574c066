#pragma once
#include <string>

#include "app/gui/delegating_accessible.h"

namespace qorvel::gui {

// A control named by the label painted beside it, which the system cannot
// see: the standard object with the label's text as its name, the text that
// the control shows as its value, and the control's role, which not every
// system's standard object knows (Wine's calls a list a client area).
class LabelledAccessible final : public DelegatingAccessible {
 public:
  LabelledAccessible(IAccessible* standard, HWND control, std::wstring name, long role)
      : DelegatingAccessible(standard), control_(control), name_(std::move(name)), role_(role) {}

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;

 private:
  const HWND control_;
  const std::wstring name_;
  const long role_;
};

}  // namespace qorvel::gui
