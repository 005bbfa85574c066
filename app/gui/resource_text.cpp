/*
 * Finds, loads and locks an RCDATA resource of the running executable and returns a view straight
 * onto its bytes, without a copy.
 */
#include "app/gui/resource_text.h"

#include <windows.h>

#include "app/gui/system_failure.h"
#include "app/win32/utf.h"

namespace qorvel::gui {

std::span<const std::uint8_t> resourceData(const wchar_t* name) {
  const HRSRC found = FindResourceW(nullptr, name, RT_RCDATA);
  const HGLOBAL loaded = found != nullptr ? LoadResource(nullptr, found) : nullptr;
  const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (data == nullptr) throw systemFailure("Cannot load the resource " + win32::toUtf8(name));
  return {static_cast<const std::uint8_t*>(data), SizeofResource(nullptr, found)};
}

std::string_view resourceText(const wchar_t* name) {
  const std::span<const std::uint8_t> data = resourceData(name);
  // The length comes from the resource's size, so the text need not end in a null character.
  return {reinterpret_cast<const char*>(data.data()), data.size()};
}

}  // namespace qorvel::gui
