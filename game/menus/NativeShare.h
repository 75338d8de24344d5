#pragma once
// The share button: a short text with the game's title and a link, sent to the
// system's share sheet through the Java bridge.

#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

namespace game {

class Singleton;
class SoundsController;

class NativeShare : public engine::Behaviour {
 public:
  Singleton* S_Singleton = nullptr;
  SoundsController* SC_Sounds = nullptr;
  std::string sSubject;
  std::string sText;
  std::string sUrl;
  // Where there is no share sheet (a desktop, a browser) the text goes to the
  // clipboard, and this short note says so; it fades out and hides itself.
  engine::GameObject* GO_Copied = nullptr;
  engine::Text* Txt_Copied = nullptr;

  void Start() override;
  void OnDestroy() override;
  void OnClickShare();
  void CallbackCopiedOff();

  bool Invoke(std::string_view method, std::optional<int> arg) override;

 private:
  engine::Routine Share();
};

}  // namespace game
