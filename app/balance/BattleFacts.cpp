/*
 * Copies the game's battle catalogue once, on first use, into the tool's own records and answers
 * lookups by number from that copy; nothing alters the list afterwards, so pointers into it stay
 * good.
 */
#include "app/balance/BattleFacts.h"

#include "game/state/Catalogue.h"

namespace balance {

const std::vector<BattleFacts>& Battles() {
  static const std::vector<BattleFacts> battles = [] {
    std::vector<BattleFacts> all;
    for (const game::BattleInfo& info : game::Battles())
      all.push_back({info.number, std::string(info.scene), info.fromStage});
    return all;
  }();
  return battles;
}

const BattleFacts* BattleNumbered(int number) {
  for (const BattleFacts& battle : Battles())
    if (battle.number == number) return &battle;
  return nullptr;
}

std::string ModeName(int mode) { return std::string(game::ModeName(mode, "English")); }

}  // namespace balance
