/*
 * Loads libcurl at run time and fills a table with the addresses of its functions. Get opens the
 * library on its first call and gives the same table from then on, or null if the library or one
 * of the functions is missing.
 */
#include "engine/io/curl_library.h"

#include <dlfcn.h>

#include <optional>

namespace {

/// False when the library lacks it.
template <typename Function>
bool Find(void* library, const char* name, Function& function) {
  // `Function` is deduced from the table's field, whose type comes from curl.h, so the untyped
  // address gets the declared signature.
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

std::optional<CurlLibrary> Open() {
  // Never closed: the network thread may use it to the very end.
  void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  if (!library) return std::nullopt;
  CurlLibrary curl{};
  // Stops at the first missing name. One gap rejects the whole table, so a caller who gets a table
  // never meets a null function in it.
  const bool found =
      Find(library, "curl_global_init", curl.global_init) &&
      Find(library, "curl_global_cleanup", curl.global_cleanup) && Find(library, "curl_free", curl.free) &&
      Find(library, "curl_easy_init", curl.easy_init) &&
      Find(library, "curl_easy_setopt", curl.easy_setopt) &&
      Find(library, "curl_easy_getinfo", curl.easy_getinfo) &&
      Find(library, "curl_easy_strerror", curl.easy_strerror) &&
      Find(library, "curl_easy_cleanup", curl.easy_cleanup) &&
      Find(library, "curl_multi_init", curl.multi_init) &&
      Find(library, "curl_multi_add_handle", curl.multi_add_handle) &&
      Find(library, "curl_multi_remove_handle", curl.multi_remove_handle) &&
      Find(library, "curl_multi_perform", curl.multi_perform) &&
      Find(library, "curl_multi_info_read", curl.multi_info_read) &&
      Find(library, "curl_multi_poll", curl.multi_poll) &&
      Find(library, "curl_multi_wakeup", curl.multi_wakeup) &&
      Find(library, "curl_multi_cleanup", curl.multi_cleanup) && Find(library, "curl_url", curl.url) &&
      Find(library, "curl_url_set", curl.url_set) && Find(library, "curl_url_get", curl.url_get) &&
      Find(library, "curl_url_cleanup", curl.url_cleanup);
  if (!found) return std::nullopt;
  return curl;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
  // Open runs once, even when two threads arrive here first together, and a failure is remembered
  // too, not tried again.
  static const std::optional<CurlLibrary> library = Open();
  return library ? &*library : nullptr;
}
