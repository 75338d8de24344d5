#pragma once
// The grid of the balance simulation: battles x modes x players, a number of fights
// in each cell, played by forked worker processes, written as one CSV row a fight.

#include <cstdint>
#include <string>
#include <vector>

#include "app/balance/Fight.h"

namespace balance {

struct GridOptions {
  std::vector<int> battles;                // battle numbers
  std::vector<int> modes = {0, 1, 2};
  std::vector<double> reactions = {200, 300, 400, 550, 650, 750, 900};  // ms, each at refError
  std::vector<double> errors = {0, 5, 15, 30};                          // %, each at refReaction
  double refReaction = 400;
  double refError = 5;
  std::vector<PlayerSpec::Kind> degenerates = {PlayerSpec::Nothing, PlayerSpec::Hold, PlayerSpec::Mash,
                                               PlayerSpec::Random, PlayerSpec::GuardOnly};
  int fights = 200;                        // per cell
  double capSeconds = 600;
  int jobs = 1;
  uint64_t seed = 1;                       // the first fight's seed of every cell
  std::string out = "build/balance";
  bool scripts = false;                    // also write every fight's driver script
  bool progress = false;                   // a progress line on standard error
};

struct Cell {
  int battle = 1;
  int mode = 1;
  PlayerSpec player;
};

// Every cell of the grid, in the order of the CSV.
std::vector<Cell> Cells(const GridOptions& options);

// The CSV's first line, and the row of one fight.
std::string CsvHeader();
std::string CsvRow(const Cell& cell, uint64_t seed, const FightResult& result);
// The name of a fight's script file.
std::string ScriptName(const Cell& cell, uint64_t seed);

// Plays the grid into OUT/fights.csv (and OUT/scripts/ with `scripts`). The
// number of fights played, or -1 when a worker or a file failed (said on stderr).
long RunGrid(const GridOptions& options);

}  // namespace balance
