#include "platform/common/OpenableUrl.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace platform {

namespace {

struct Scheme {
  std::string_view prefix;
  std::string_view web;  // the store's web site for the same listing; empty for a web page
};

// The Android store's app links name a listing as its web site does below its
// root; the iOS store's app links are its web pages under another scheme.
constexpr Scheme kSchemes[] = {
    {"https://", ""},
    {"http://", ""},
    {"market://", "https://brawnelle.studio/store/android/"},
    {"itms-apps://", "https://"},
};

const Scheme* SchemeOf(std::string_view url) {
  for (const Scheme& scheme : kSchemes) {
    const std::string_view prefix = scheme.prefix;
    if (url.size() > prefix.size() && std::equal(prefix.begin(), prefix.end(), url.begin(), [](char a, char b) {
          return a == std::tolower(static_cast<unsigned char>(b));
        }))
      return &scheme;
  }
  return nullptr;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
  // The link goes to the system's opener as one argument; plain printable ASCII
  // with a known scheme keeps it from being read as anything but a link.
  return SchemeOf(url) && std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c < 127; });
}

std::string BrowserUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) return {};
  const Scheme& scheme = *SchemeOf(url);
  if (scheme.web.empty()) return std::string(url);
  return std::string(scheme.web) + std::string(url.substr(scheme.prefix.size()));
}

}  // namespace platform
