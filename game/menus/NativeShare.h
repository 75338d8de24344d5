#pragma once
// The share button: a short text with the game's title and a link, sent to the
// system's share sheet through the Java bridge.

#include <string>

#include "engine/Behaviour.h"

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

  void Start() override;
  void OnDestroy() override;
  void OnClickShare();

  bool Invoke(std::string_view method, std::optional<int> arg) override;

 private:
  engine::Routine Share();
};

}  // namespace game
