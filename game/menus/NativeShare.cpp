/*
 * Shares a line of text holding the title and a link through Android's chooser. Start prepares the
 * text once from the market and the language, and OnClickShare runs a routine that builds the
 * intent over the Java bridge and launches it. If the bridge reports that the text was copied
 * instead, the routine shows a note, which CallbackCopiedOff hides.
 */
#include "game/menus/NativeShare.h"

#include "engine/Engine.h"
#include "game/audio/SoundsController.h"
#include "game/menus/Links.h"
#include "game/menus/Texts.h"
#include "game/state/Singleton.h"

namespace game {

namespace {
constexpr std::string_view kTitle = "\"Brawnelle2\"";
// Used as the heading of the chooser; it is not put into the shared text.
constexpr Texts kSubject{"공유하기", "共有", "Share"};
constexpr Texts kCopied{"클립보드에 복사했습니다", "クリップボードにコピーしました", "Copied to the clipboard"};
constexpr std::string_view kIntent = "android.content.Intent";
}  // namespace

void NativeShare::Start() {
  S_Singleton = Singleton::instance;
  const std::string language = engine().platform().Language();
  sText = std::string(kTitle);
  sSubject = std::string(kSubject.For(language));
  if (Txt_Copied) Txt_Copied->text = std::string(kCopied.For(language));

  const float market = S_Singleton ? S_Singleton->GetMarket() : 0;
  std::string_view link = links::ForMarket(links::kShortLink, market);
  // The short links cover markets 0 and 1 only, so market 2 comes back empty and takes the iOS
  // page for the language.
  if (link.empty())
    link = language == "Korean" ? links::kIosPageKorean : language == "Japanese" ? links::kIosPageJapanese : links::kIosPage;
  sUrl = std::string(link);
  sText += " " + sUrl;
}

void NativeShare::OnDestroy() {
  S_Singleton = nullptr;
  SC_Sounds = nullptr;
  GO_Copied = nullptr;
  Txt_Copied = nullptr;
}

void NativeShare::OnClickShare() { StartRoutine("Share", Share()); }

engine::Routine NativeShare::Share() {
  if (SC_Sounds) SC_Sounds->PlayClick();
  co_await engine::WaitSeconds{0.1f};
  engine::JavaBridge& java = engine().bridge();
  engine::JavaRef intent = java.NewObject(kIntent);
  java.Call(intent, "setAction", {java.GetStaticString(kIntent, "ACTION_SEND")});
  java.Call(intent, "setType", {std::string("text/plain")});
  // These calls change the intent in place, so the references they return can be dropped.
  java.Call(intent, "putExtra", {java.GetStaticString(kIntent, "EXTRA_TEXT"), sText});
  engine::JavaRef activity = java.GetStaticObject(engine::JavaBridge::kPlayerClass, "currentActivity");
  engine::JavaRef chooser = java.CallStatic(kIntent, "createChooser", {intent, sSubject});
  // Read before startActivity so that the comparison afterwards notices a copy made by this share
  // and not one left from an earlier share.
  const int copiesBefore = java.copiedShares();
  java.CallVoid(activity, "startActivity", {chooser});
  if (java.copiedShares() != copiesBefore) {
    // Shown afresh, from its start, even when a share a moment ago left it up.
    engine::Hide(GO_Copied);
    engine::Show(GO_Copied);
  }
}

void NativeShare::CallbackCopiedOff() { engine::Hide(GO_Copied); }

bool NativeShare::Invoke(std::string_view method, std::optional<int> arg) {
  static const engine::MethodTable<NativeShare> kMethods{{
      {"OnClickShare", &NativeShare::OnClickShare},
      {"CallbackCopiedOff", &NativeShare::CallbackCopiedOff},
  }};
  return kMethods.Call(*this, method, arg);
}

}  // namespace game
