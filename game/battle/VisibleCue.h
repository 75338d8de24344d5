#pragma once
// What a player can tell from the battle screen at one moment: the enemy's pose,
// whose turn the icons mark, the counter prompt, the start sign and the result
// overlay. Only what is drawn goes in, never the fight's state word, so a model
// player that reads this sees what a person sees, and follows the rules whenever
// the screen does.

#include <string_view>

namespace game {

class GameController;

enum class Cue {
  StartSign,         // the start sign is up; the fight has not begun
  Nothing,           // nothing asks for a button (a blow under way, a groggy sequence)
  EnemyGuardsRight,  // the princess's turn, the enemy guards its right: punch left
  EnemyGuardsLeft,   // ... its left: punch right
  EnemyOpen,         // the princess's turn, the enemy stands idle: punch either side
  StrikeFromRight,   // the enemy's wind-up from the right: guard right
  StrikeFromLeft,    // ... from the left: guard left
  CounterPrompt,     // the counter prompt: Up
  Result,            // the result overlay darkens the fight
};

// The cue of the frame as it is drawn (call it between the frame's step and its end).
Cue VisibleCue(const GameController& battle);

std::string_view CueName(Cue cue);

}  // namespace game
