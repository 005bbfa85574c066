#include "app/gui/resource_text.h"

#include <windows.h>

#include "app/gui/system_failure.h"
#include "app/win32/utf.h"

namespace qorvel::gui {

std::string_view resourceText(const wchar_t* name) {
  const HRSRC found = FindResourceW(nullptr, name, RT_RCDATA);
  const HGLOBAL loaded = found != nullptr ? LoadResource(nullptr, found) : nullptr;
  const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (data == nullptr) throw systemFailure("Cannot load the resource " + win32::toUtf8(name));
  return {static_cast<const char*>(data), SizeofResource(nullptr, found)};
}

}  // namespace qorvel::gui
