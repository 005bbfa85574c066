#pragma once
#include <string>

#include "app/gui/delegating_accessible.h"

namespace qorvel::gui {

// A control named by the label painted beside it, which the system cannot
// see: the standard object with the label's text as its name, and the
// control's role, which not every system's standard object knows (Wine's
// calls every control a client area).
class LabelledAccessible final : public DelegatingAccessible {
 public:
  LabelledAccessible(IAccessible* standard, std::wstring name, long role)
      : DelegatingAccessible(standard), name_(std::move(name)), role_(role) {}

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;

 private:
  const std::wstring name_;
  const long role_;
};

}  // namespace qorvel::gui
