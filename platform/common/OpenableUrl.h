#pragma once
// Links the game may hand to the device: web pages and the store pages of the
// phone builds, in plain printable ASCII. Anything else (files, programs,
// scripts, other schemes) is refused, on the desktop and in the browser alike.

#include <string_view>

namespace platform {

bool IsOpenableUrl(std::string_view url);

}  // namespace platform
