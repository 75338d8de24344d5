#include "platform/common/OpenableUrl.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace platform {

bool IsOpenableUrl(std::string_view url) {
  // The link goes to the system's opener as one argument; plain printable ASCII
  // with a known scheme keeps it from being read as anything but a link.
  constexpr std::string_view kSchemes[] = {"https://", "http://", "market://", "itms-apps://"};
  const bool known = std::any_of(std::begin(kSchemes), std::end(kSchemes), [&](std::string_view scheme) {
    return url.size() > scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
             return a == std::tolower(static_cast<unsigned char>(b));
           });
  });
  return known && std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c < 127; });
}

}  // namespace platform
