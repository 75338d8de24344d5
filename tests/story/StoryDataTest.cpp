// Reading the stored form of a story script.

#include <gtest/gtest.h>

#include "game/story/StoryData.h"

namespace {

using game::story::StoryData;

// Covers a byte order mark, both kinds of line end, both escapes and a last record without a line
// end. Numbers may jump: the record numbered 7 is at index 1.
TEST(StoryData, ReadsRecordsWithEscapesInOrder) {
  // The literal is split because a hex escape would otherwise take the following 0 as another
  // digit.
  const StoryData data = StoryData::Parse(
      "\xEF\xBB\xBF" "0\tprologue\t[start]\r\n"
      "7\t설명\tTwo lines:\\nthe second.\n"
      "8\tSima\tA backslash \\\\ stays one.\n"
      "9\tprologue\t[end]");
  ASSERT_EQ(data.Llist.size(), 4u);
  EXPECT_EQ(data.Llist[0].sTalker, "prologue");
  EXPECT_EQ(data.Llist[0].sTalk, "[start]");
  EXPECT_EQ(data.Llist[1].iNumber, 7);
  EXPECT_EQ(data.Llist[1].sTalker, "설명");
  EXPECT_EQ(data.Llist[1].sTalk, "Two lines:\nthe second.");
  EXPECT_EQ(data.Llist[2].sTalk, "A backslash \\ stays one.");
  EXPECT_EQ(data.Llist[3].sTalk, "[end]");
}

// A bad record still takes its place, so later lines keep their indices. Problems count lines from
// 0.
TEST(StoryData, MalformedRecordKeepsItsIndexAndIsReported) {
  std::vector<StoryData::Problem> problems;
  const StoryData data = StoryData::Parse("0\tSima\tfirst\nno tabs here\nx\tSima\tthird\n", &problems);
  ASSERT_EQ(data.Llist.size(), 3u);
  EXPECT_EQ(data.Llist[2].sTalk, "third");
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].line, 1);
  EXPECT_EQ(problems[1].line, 2);
}

TEST(StoryData, EmptyTextGivesEmptyScript) {
  EXPECT_TRUE(StoryData::Parse("").Llist.empty());
}

}  // namespace
