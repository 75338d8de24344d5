#pragma once
// The one place where the balance tool reads what a battle is: its number, its scene
// and the stage code it is entered from. Everything else of the tool asks here, so
// that when each battle becomes one record of content only this file changes.

#include <string>
#include <vector>

namespace balance {

inline constexpr int kModes = 3;

struct BattleFacts {
  int number = 0;          // 1 .. 10
  std::string scene;       // "10.Act10"
  int stage = 0;           // the story stage it is entered from (161)
};

// Every battle, in order of battle number.
const std::vector<BattleFacts>& Battles();
// The battle of that number, or null.
const BattleFacts* BattleNumbered(int number);

// "Easy", "Normal", "Hard".
std::string ModeName(int mode);

}  // namespace balance
