#pragma once
// Links the game may hand to the device: web pages and the store pages of the
// phone builds, in plain printable ASCII. Anything else (files, programs,
// scripts, other schemes) is refused, on the desktop and in the browser alike.

#include <string>
#include <string_view>

namespace platform {

bool IsOpenableUrl(std::string_view url);

// The page a browser opens for a link the game may open: a store app's link
// (which a browser cannot follow) becomes the same listing on the store's web
// site, a web page stays itself; empty for a link that may not open.
std::string BrowserUrl(std::string_view url);

}  // namespace platform
