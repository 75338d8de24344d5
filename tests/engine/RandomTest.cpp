// The engine's random ranges: a seed gives the same draws on every standard
// library (this suite also runs in the WebAssembly build), and every draw stays
// in its range.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/Random.h"

namespace {

// Draws of seed 7 as the game has always made them; a different standard library
// or a change of the ranges would show here first.
TEST(Random, ASeedGivesTheSameDrawsEverywhere) {
  engine::Random random(7);
  std::vector<int> digits, percents, whole;
  for (int i = 0; i < 8; ++i) digits.push_back(random.Range(0, 10));
  for (int i = 0; i < 8; ++i) percents.push_back(random.Range(1, 101));
  for (int i = 0; i < 4; ++i) whole.push_back(random.Range(INT_MIN, INT_MAX));
  EXPECT_EQ(digits, (std::vector<int>{7, 9, 1, 8, 1, 0, 8, 9}));
  EXPECT_EQ(percents, (std::vector<int>{26, 72, 76, 60, 40, 31, 84, 31}));
  EXPECT_EQ(whole, (std::vector<int>{2127133347, 2120222322, 1574288096, -998101595}));
  const float expected[] = {1.4308424f, 0.938479185f, 0.564831734f, 0.550172448f};
  for (float value : expected) EXPECT_EQ(random.Range(0.5f, 2.0f), value);
}

TEST(Random, DrawsStayInTheirRange) {
  engine::Random random(3);
  struct Case {
    int low, high;
  } cases[] = {{0, 2}, {-3, 4}, {5, 6}, {INT_MIN, INT_MIN + 3}, {INT_MAX - 2, INT_MAX}, {INT_MIN, INT_MAX}};
  for (const Case& c : cases) {
    bool sawLow = false, sawLast = false;
    for (int i = 0; i < 2000; ++i) {
      const int v = random.Range(c.low, c.high);
      ASSERT_GE(v, c.low) << c.low << ".." << c.high;
      ASSERT_LT(v, c.high) << c.low << ".." << c.high;
      sawLow = sawLow || v == c.low;
      sawLast = sawLast || v == c.high - 1;
    }
    if (static_cast<long long>(c.high) - c.low <= 7) {
      EXPECT_TRUE(sawLow && sawLast) << "both ends come out of " << c.low << ".." << c.high;
    }
  }
  EXPECT_EQ(random.Range(4, 4), 4) << "an empty range gives its lower end";
  EXPECT_EQ(random.Range(9, 2), 9);
  for (int i = 0; i < 2000; ++i) {
    const float f = random.Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

}  // namespace
