/*
 * Passes the game's requests for links, quitting, vibration and sharing to the browser host, and
 * answers text sizes from the cached line layouts.
 */
#include "platform/web/WebPlatform.h"

#include <cstdio>

#include "platform/common/OpenableUrl.h"
#include "platform/web/Imports.h"

namespace platform::web {

// A store app's link opens the store's web page: a browser follows no other.
void WebPlatform::OpenURL(const std::string& url) {
  const std::string page = BrowserUrl(url);
  if (page.empty()) {
    std::fputs("brawnelle: not opening a link that is not a web or store page\n", stderr);
    return;
  }
  brawnelle_open_url(page.data(), page.size());
}

void WebPlatform::Quit() { brawnelle_quit(); }

void WebPlatform::Vibrate() { brawnelle_vibrate(); }

void WebPlatform::SetClipboard(const std::string& text) { brawnelle_share(text.data(), text.size()); }

// Measures in regular weight, with the wrap width cut to whole pixels (199.8 becomes 199). The
// height is skip times line count: 3 lines with a skip of 20 give 60.
engine::Vec2 WebPlatform::MeasureText(const std::string& text, int fontSize, float wrapWidth) const {
  const TextLines::Layout& layout = lines_.Get(text, fontSize, false, static_cast<int>(wrapWidth));
  return {layout.width, layout.skip * static_cast<float>(layout.lines.size())};
}

}  // namespace platform::web
