#include "platform/web/WebPlatform.h"

#include "platform/web/Imports.h"

namespace platform::web {

// The host opens only the links the desktop build would (web and store pages).
void WebPlatform::OpenURL(const std::string& url) { brawnelle_open_url(url.data(), url.size()); }

void WebPlatform::Quit() { brawnelle_quit(); }

void WebPlatform::Vibrate() { brawnelle_vibrate(); }

void WebPlatform::SetClipboard(const std::string& text) { brawnelle_share(text.data(), text.size()); }

engine::Vec2 WebPlatform::MeasureText(const std::string& text, int fontSize, float wrapWidth) const {
  const TextLines::Layout& layout = lines_.Get(text, fontSize, false, static_cast<int>(wrapWidth));
  return {layout.width, layout.skip * static_cast<float>(layout.lines.size())};
}

}  // namespace platform::web
