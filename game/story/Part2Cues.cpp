/*
 * Builds the data that directs Part 2 of the story, chapters 8 to 13, and hands it out as one
 * constant book. Small helpers produce the steps that recur: Eva's face changes, the objects a
 * chapter hides, and the opening of a second segment. MakeBook joins them into tables keyed by
 * stage code or by absolute script line. Nothing is played here: the tables are only read, so a
 * change to a line number or to the order of steps changes the scene without any change of logic.
 */
#include "game/story/Part2Cues.h"

namespace game::story {

namespace {

// Eva's faces, and the pictures the second segments give to the enemy just beaten.
constexpr std::string_view kEvaUsual = "Img_Character/00";
constexpr std::string_view kEvaSurprised = "Img_Character/01";
constexpr std::string_view kEvaFighting = "Img_Character/02";
constexpr std::string_view kEvaSad = "Img_Character/03";
constexpr std::string_view kPigDefeated = "Img_Character/39";
constexpr std::string_view kDuckDefeated = "Img_Character/41";
constexpr std::string_view kCowDefeated = "Img_Character/43";
constexpr std::string_view kRachelDefeated = "Img_Character/46";

// The step keeps a view of the path, not a copy. The face constants are string literals and
// outlive the book; a path built in a temporary string would not.
Step Eva(std::string_view face) { return SpriteOf("Eva", face); }

// Objects hidden at the set-up of both segments of a chapter, in this order.
Steps Chapter8Hidden() {
  // Stage 82 has no cue for Illur1, KnifeEvade or Smoke, yet it hides them as well: without these
  // steps they would stay in whatever state the scene gives them. Each call returns a new list, so
  // what Then appends for stage 82 does not reach stage 81.
  return {Hide("Illur1"), Hide("KnifeEvade"), Hide("Smoke"), Hide("Eva"), Hide("Clam"), Hide("Blowfish"),
          Hide("Pig")};
}
// Chapter 9 uses no illustration or effect object, so its list holds just the four portraits that
// its grey set also names.
Steps Chapter9Hidden() { return {Hide("Eva"), Hide("Clam"), Hide("Blowfish"), Hide("Duck")}; }
// The review request lives in the chapter 11 scene only; it starts hidden there.
Steps Chapter11Hidden() {
  return {Hide("Review"), Hide("Shuriken"), Hide("Smoke"), Hide("Eva"),
          Hide("Clam"),   Hide("Blowfish"), Hide("Cow"),   Hide("Rabbit")};
}
Steps Chapter12Hidden() {
  return {Hide("Background2"), Hide("Eva"),    Hide("Blowfish"), Hide("Clam"),
          Hide("Tuna"),        Hide("Rachel"), Hide("Vodi"),     Hide("Linda")};
}

// A second segment opens with the enemy of the battle before it already on stage,
// beaten: the entrance holds the cursor until it has played.
Steps Then(Steps hidden, std::string_view beaten, std::string_view picture) {
  // The three steps must follow the hides, because the chapter's list hides the beaten character
  // as well; placed before them, the entrance would be undone at once. For stage 92 the result is
  // seven steps: hide Eva, Clam, Blowfish and Duck, then bring Duck in, set its image colour to
  // (1, 1, 1, 1) and load its defeated picture. Both names are kept as views, so callers must pass
  // literals or constants.
  hidden.insert(hidden.end(), {TweenCharacter(beaten), White(beaten), SpriteOf(beaten, picture)});
  return hidden;
}

StoryBook MakeBook() {
  StoryBook book;
  book.part = 2;
  // One set of tables serves both scripts, so the two must keep the same line at the same index. A
  // line inserted into either shifts every later cue, forced highlight, end and move away from its
  // text.
  book.scriptKorean = "Data/Part2DataK";
  book.scriptEnglish = "Data/Part2DataE";
  // Lists the portraits of the whole Part, although a single chapter uses only some of them:
  // chapter 9 needs four of the thirteen. Stage objects such as Smoke or Illur1 are not portraits
  // and are left out. A new character needs its name here as well as in the highlight and grey
  // tables of its stages.
  book.portraits = {"Eva", "Clam", "Blowfish", "Pig", "Duck", "Mark", "Jin",
                    "Cow", "Rabbit", "Rachel", "Vodi", "Tuna", "Linda"};
  // While the review request is up its own Back key closes it.
  book.backWaitsForReview = true;

  book.highlights = {
      {{81, 82}, {"에바", "Eva"}, {10, 11}, {"Eva"}},
      {{81, 82}, {"조개", "Clam"}, {}, {"Clam"}},
      {{81, 82}, {"복어", "Blowfish"}, {}, {"Blowfish"}},
      {{81, 82}, {"돼지", "Pig"}, {14, 17, 40}, {"Pig"}},
      {{91, 92}, {"에바", "Eva"}, {}, {"Eva"}},
      {{91, 92}, {"조개", "Clam"}, {}, {"Clam"}},
      {{91, 92}, {"복어", "Blowfish"}, {}, {"Blowfish"}},
      {{91, 92}, {"오리", "Duck"}, {129, 132}, {"Duck"}},
      {{101}, {"에바", "Eva"}, {}, {"Eva"}},
      {{101}, {"마커", "Mark"}, {}, {"Mark"}},
      {{101}, {"진", "Jin"}, {}, {"Jin"}},
      {{111, 112}, {"에바", "Eva"}, {}, {"Eva"}},
      {{111, 112}, {"조개", "Clam"}, {}, {"Clam"}},
      {{111, 112}, {"복어", "Blowfish"}, {}, {"Blowfish"}},
      {{111, 112}, {"젖소", "Milk Cow"}, {390, 393}, {"Cow"}},
      // Chapter 11 is where the rabbit's true name comes out: both names light her.
      {{111, 112}, {"토끼", "제니퍼", "Rabbit", "Jennifer"}, {}, {"Rabbit"}},
      {{121, 122}, {"에바", "Eva"}, {}, {"Eva"}},
      {{121, 122}, {"조개", "Clam"}, {}, {"Clam"}},
      {{121, 122}, {"복어", "Blowfish"}, {}, {"Blowfish"}},
      {{121, 122}, {"참치", "Tuna"}, {}, {"Tuna"}},
      {{121, 122}, {"레이첼", "Rachel"}, {}, {"Rachel"}},
      {{121, 122}, {"에릭", "Vodi"}, {}, {"Vodi"}},
      {{121, 122}, {"린다", "Linda"}, {582, 584}, {"Linda"}},
      {{131}, {"에바", "Eva"}, {656}, {"Eva"}},
      {{131}, {"린다", "Linda"}, {}, {"Linda"}},
  };

  // Greying comes before lighting. On a line of Mark's in stage 101, Eva, Mark and Jin are all
  // greyed and then Mark is lit. Every portrait that a highlight row can light must be in the grey
  // set of the same stage, or it would stay lit when the next character speaks.
  book.greys = {
      {{81, 82}, {"Eva", "Clam", "Blowfish", "Pig"}},
      {{91, 92}, {"Eva", "Clam", "Blowfish", "Duck"}},
      {{101}, {"Eva", "Mark", "Jin"}},
      {{111, 112}, {"Eva", "Clam", "Blowfish", "Cow", "Rabbit"}},
      {{121, 122}, {"Eva", "Blowfish", "Clam", "Tuna", "Rachel", "Vodi", "Linda"}},
      {{131}, {"Eva", "Linda"}},
  };

  book.stages = {
      {81, "ch8_1", Chapter8Hidden(),
       {
           {.line = 4, .cue = {TweenCharacter("Clam")}},
           {.line = 5, .cue = {TweenCharacter("Eva")}},
           {.line = 8, .cue = {Hide("Clam"), TweenCharacter("Blowfish")}},
           {.line = 10, .cue = {Hide("Blowfish"), MoveCenter("Eva")}},
           {.line = 11, .cue = {ShowInFront("KnifeEvade")}},
           {.line = 12, .cue = {Sound("PlayBomb"), TweenIllurFadeIn("Smoke")}},
           {.line = 14, .cue = {TweenCharacter("Pig")}},
           {.line = 15, .cue = {TweenIllurFadeOut("Smoke")}},
           {.line = 29, .cue = {TweenIllurFadeIn("Illur1")}},
           {.line = 32, .cue = {TweenIllurFadeOut("Illur1"), ChangePosition("Clam"), TweenCharacter("Clam")}},
           {.line = 38, .cue = {Hide("Clam"), Eva(kEvaFighting), TweenCharacter("Eva")}},
           {.line = 40, .cue = {Hold(), Eva(kEvaUsual), Sound("PlayKnife"), MoveCharacter()}},
           {.line = 48, .cue = {Sound("PlayPunch1")}},
           {.line = 49, .cue = {Hold(), MoveCharacter()}},
       }},
      {82, "ch8_2", Then(Chapter8Hidden(), "Pig", kPigDefeated),
       {
           {.line = 66, .cue = {TweenCharacter("Eva")}},
           {.line = 72, .cue = {Eva(kEvaFighting)}},
           {.line = 76, .cue = {Eva(kEvaSurprised)}},
           {.line = 79, .cue = {Hide("Pig"), Eva(kEvaUsual), TweenCharacter("Blowfish")}},
           {.line = 80, .cue = {Eva(kEvaFighting)}},
           {.line = 82,
            .cue = {Eva(kEvaUsual), Hide("Eva"), Hide("Blowfish"), ChangeCenter("Pig"), TweenCharacter("Pig")}},
           {.line = 85, .cue = {Hide("Pig"), TweenCharacter("Blowfish"), TweenCharacter("Eva")}},
           {.line = 97, .cue = {Hide("Eva"), TweenCharacter("Clam")}},
           {.line = 99, .cue = {Hide("Clam"), TweenCharacter("Eva")}},
           {.line = 109, .cue = {Hide("Blowfish"), ChangePosition("Clam"), TweenCharacter("Clam")}},
           {.line = 112, .cue = {Hide("Clam"), TweenCharacter("Blowfish")}},
       }},
      {91, "ch9_1", Chapter9Hidden(),
       {
           {.line = 125, .cue = {TweenCharacter("Clam")}},
           {.line = 126, .cue = {TweenCharacter("Eva")}},
           {.line = 128, .cue = {Hide("Clam"), TweenCharacter("Blowfish")}},
           {.line = 129, .cue = {Hide("Blowfish"), TweenCharacter("Duck")}},
           {.line = 135, .cue = {Eva(kEvaFighting)}},
           {.line = 137, .cue = {Eva(kEvaUsual)}},
           {.line = 144, .cue = {Eva(kEvaSurprised)}},
           {.line = 146, .cue = {Eva(kEvaFighting)}},
           {.line = 148, .cue = {Eva(kEvaUsual)}},
           {.line = 150, .cue = {Eva(kEvaFighting)}},
           {.line = 154, .cue = {Hide("Duck"), Eva(kEvaUsual), TweenCharacter("Blowfish")}},
           {.line = 156, .cue = {Hide("Blowfish"), TweenCharacter("Duck")}},
           {.line = 158, .cue = {Eva(kEvaFighting)}},
           {.line = 160, .cue = {Eva(kEvaUsual), Hide("Duck"), TweenCharacter("Clam")}},
           {.line = 162, .cue = {Sound("PlayGroggyFinish")}},
           {.line = 163, .cue = {Hide("Eva"), ChangePosition("Duck"), TweenCharacter("Duck")}},
           {.line = 167, .cue = {Hide("Duck"), TweenCharacter("Eva")}},
           {.line = 169, .cue = {Hide("Clam"), ChangePosition("Duck"), TweenCharacter("Duck"), ToFront("Eva")}},
       }},
      {92, "ch9_2", Then(Chapter9Hidden(), "Duck", kDuckDefeated),
       {
           {.line = 174, .cue = {Eva(kEvaFighting), TweenCharacter("Eva")}},
           {.line = 176, .cue = {Eva(kEvaUsual)}},
           {.line = 182, .cue = {Eva(kEvaFighting)}},
           {.line = 184, .cue = {Eva(kEvaUsual)}},
           {.line = 195, .cue = {Eva(kEvaFighting)}},
           {.line = 196, .cue = {Hide("Duck"), TweenCharacter("Clam")}},
           {.line = 197, .cue = {Eva(kEvaUsual)}},
           {.line = 198, .cue = {Hide("Clam"), TweenCharacter("Duck"), ToFront("Eva")}},
           {.line = 202, .cue = {Eva(kEvaSurprised)}},
           {.line = 204, .cue = {Eva(kEvaUsual)}},
           {.line = 206, .cue = {Eva(kEvaFighting)}},
           {.line = 210, .cue = {Eva(kEvaUsual)}},
           {.line = 214, .cue = {Eva(kEvaSurprised)}},
           {.line = 216,
            .cue = {Eva(kEvaUsual), Hide("Duck"), Place("Blowfish", 200, 110), TweenCharacter("Blowfish"),
                    ToFront("Eva")}},
           {.line = 221, .cue = {Hide("Blowfish"), TweenCharacter("Duck"), ToFront("Eva")}},
           {.line = 224, .cue = {Hide("Duck"), MoveCenter("Eva")}},
           {.line = 226, .cue = {ChangeCenter("Blowfish"), TweenCharacter("Blowfish")}},
           {.line = 231, .cue = {Hide("Blowfish"), TweenCharacter("Duck"), ToFront("Eva")}},
           {.line = 233, .cue = {Hide("Duck"), MoveCenter("Eva"), Sound("PlayPunch1")}},
       }},
      {101, "ch10_1",
       {Hide("BlackBackground"), Hide("Illur1"), Hide("Illur2"), Hide("Eva"), Hide("Mark"), Hide("Jin")},
       {
           {.line = 241, .cue = {TweenCharacter("Mark")}},
           {.line = 242, .cue = {TweenCharacter("Eva")}},
           {.line = 248, .cue = {Hide("Mark"), TweenCharacter("Jin")}},
           {.line = 249, .cue = {Hide("Jin"), TweenCharacter("Mark")}},
           {.line = 284, .cue = {Hide("Eva"), Sound("PlayCloseDoor"), MoveCenter("Mark")}},
           {.line = 287, .cue = {ChangeLook("Jin"), ChangePosition("Jin"), TweenCharacter("Jin")}},
           {.line = 362, .cue = {Music("FadeoutMusic"), TweenIllurFadeIn("Illur1")}},
           {.line = 364, .cue = {Music("PlaySorrowMusic"), TweenIllurFadeIn("Illur2")}},
           {.line = 365, .cue = {TweenFadeInBlack()}},
       }},
      {111, "ch11_1", Chapter11Hidden(),
       {
           {.line = 370, .cue = {TweenCharacter("Eva")}},
           {.line = 371, .cue = {TweenCharacter("Clam")}},
           {.line = 372, .cue = {Hide("Clam"), TweenCharacter("Blowfish")}},
           {.line = 374, .cue = {Hide("Blowfish"), TweenCharacter("Clam")}},
           {.line = 378, .cue = {Hide("Clam"), MoveCenter("Eva")}},
           {.line = 381, .cue = {ChangeCenter("Blowfish"), TweenCharacter("Blowfish")}},
           {.line = 382,
            .cue = {Sound("PlayBomb"), TweenIllurFadeIn("Smoke"), Hide("Eva"), MoveCenter("Blowfish")}},
           {.line = 386, .cue = {Hide("Blowfish"), TweenIllurFadeOut("Smoke")}},
           {.line = 387, .cue = {Sound("PlaySwing")}},
           {.line = 388, .cue = {ChangeCenter("Eva"), TweenCharacter("Eva")}},
           {.line = 389, .cue = {ChangeCenter("Blowfish"), TweenCharacter("Blowfish")}},
           {.line = 390, .cue = {Hide("Blowfish"), TweenCharacter("Cow")}},
           {.line = 396, .cue = {Hide("Cow"), TweenCharacter("Blowfish")}},
           {.line = 398, .cue = {Hide("Blowfish"), TweenCharacter("Cow")}},
           {.line = 399, .cue = {Eva(kEvaSurprised)}},
           {.line = 401, .cue = {Eva(kEvaUsual)}},
           {.line = 406, .cue = {Hide("Cow"), TweenCharacter("Blowfish"), ToFront("Eva")}},
           {.line = 410, .cue = {Hide("Blowfish"), TweenCharacter("Cow")}},
           {.line = 411, .cue = {Eva(kEvaFighting)}},
       }},
      {112, "ch11_2", Then(Chapter11Hidden(), "Cow", kCowDefeated),
       {
           {.line = 416, .cue = {Hide("Cow"), Eva(kEvaFighting), TweenCharacter("Eva")}},
           {.line = 417, .cue = {TweenCharacter("Blowfish")}},
           {.line = 418, .cue = {Eva(kEvaUsual)}},
           {.line = 419, .cue = {Hide("Blowfish"), TweenCharacter("Cow")}},
           {.line = 422, .cue = {Hide("Cow"), TweenCharacter("Blowfish")}},
           {.line = 423, .cue = {Eva(kEvaFighting)}},
           {.line = 425, .cue = {Eva(kEvaSurprised)}},
           {.line = 426, .cue = {Hide("Blowfish"), TweenCharacter("Cow")}},
           // The shuriken effect reports to CallbackEnd when it has flown.
           {.line = 427, .cue = {Hold(), Eva(kEvaUsual), Sound("PlayShuriken"), ShowInFront("Shuriken")}},
           {.line = 429, .cue = {TweenCharacter("Blowfish")}},
           {.line = 433, .cue = {Hide("Blowfish"), TweenCharacter("Rabbit")}},
           {.line = 448, .cue = {Hide("Rabbit"), TweenCharacter("Blowfish")}},
           {.line = 450, .cue = {Hide("Blowfish"), TweenCharacter("Rabbit")}},
           {.line = 451, .cue = {Hide("Rabbit"), TweenCharacter("Blowfish")}},
           {.line = 456, .cue = {Sound("PlayWhistle")}},
           {.line = 458, .cue = {Eva(kEvaSurprised)}},
           {.line = 460, .cue = {Eva(kEvaUsual)}},
           {.line = 468, .cue = {Eva(kEvaSurprised)}},
           {.line = 470, .cue = {Eva(kEvaUsual)}},
           {.line = 488, .cue = {Hide("Blowfish"), MoveCenter("Eva")}},
       }},
      {121, "ch12_1", Chapter12Hidden(),
       {
           {.line = 497, .cue = {TweenCharacter("Eva")}},
           {.line = 498, .cue = {TweenCharacter("Blowfish")}},
           {.line = 502, .cue = {Hide("Blowfish"), MoveCenter("Eva")}},
           {.line = 503, .cue = {Hide("Eva")}},
           {.line = 504, .cue = {Sound("PlayArrows")}},
           {.line = 505, .cue = {TweenCharacter("Rachel")}},
           {.line = 506, .cue = {Show("Vodi"), TweenCharacter("Vodi")}},
           {.line = 509, .cue = {Hide("Vodi"), TweenCharacter("Eva")}},
           {.line = 511, .cue = {Eva(kEvaFighting)}},
           {.line = 515, .cue = {Hold(), MoveCharacter()}},
           {.line = 516, .cue = {Eva(kEvaUsual)}},
           {.line = 524, .cue = {Eva(kEvaFighting)}},
           {.line = 526, .cue = {Eva(kEvaUsual)}},
           {.line = 535, .cue = {Sound("PlayShield")}},
           {.line = 536, .cue = {Eva(kEvaFighting)}},
       }},
      {122, "ch12_2", Then(Chapter12Hidden(), "Rachel", kRachelDefeated),
       {
           {.line = 544, .cue = {TweenCharacter("Eva")}},
           {.line = 549, .cue = {Hide("Rachel"), TweenCharacter("Vodi")}},
           {.line = 559, .cue = {Eva(kEvaFighting)}},
           {.line = 560, .cue = {Hide("Vodi"), MoveCenter("Eva")}},
           {.line = 561, .cue = {Eva(kEvaUsual)}},
           {.line = 562, .cue = {TweenCharacter("Blowfish")}},
           {.line = 564, .cue = {Hide("Blowfish"), TweenCharacter("Tuna")}},
           {.line = 568, .cue = {Eva(kEvaSad)}},
           {.line = 569, .cue = {Hide("Eva"), ChangePosition("Blowfish"), TweenCharacter("Blowfish")}},
           {.line = 570, .cue = {Eva(kEvaUsual)}},
           {.line = 571, .cue = {Hide("Blowfish"), Hide("Tuna"), TweenCharacter("Clam")}},
           {.line = 572, .cue = {TweenCharacter("Eva")}},
           {.line = 574, .cue = {Hide("Clam"), Hide("Eva"), TweenBackground("Background2")}},
           {.line = 575, .cue = {ChangeCenter("Eva"), TweenCharacter("Eva")}},
           {.line = 580, .cue = {Sound("PlayKnock")}},
           {.line = 582, .cue = {Sound("PlayOpenDoor"), TweenCharacter("Linda")}},
           {.line = 597, .cue = {Eva(kEvaSurprised)}},
           {.line = 599, .cue = {Eva(kEvaUsual)}},
           {.line = 614, .cue = {Eva(kEvaFighting)}},
           {.line = 616, .cue = {Eva(kEvaUsual)}},
       }},
      {131, "ch13_1", {Hide("Illur1"), Hide("Eva"), Hide("Linda")},
       {
           {.line = 624, .cue = {TweenCharacter("Linda")}},
           {.line = 625, .cue = {TweenCharacter("Eva")}},
           {.line = 639, .cue = {Eva(kEvaSurprised)}},
           {.line = 641, .cue = {Eva(kEvaUsual)}},
           {.line = 652, .cue = {Eva(kEvaSurprised)}},
           {.line = 654, .cue = {Eva(kEvaUsual)}},
           {.line = 655, .cue = {Eva(kEvaSurprised)}},
           {.line = 656, .cue = {Hold(), MoveCharacter()}},
           {.line = 657, .cue = {Eva(kEvaUsual)}},
           {.line = 682, .cue = {Eva(kEvaSurprised)}},
           {.line = 684, .cue = {Eva(kEvaUsual)}},
           {.line = 714, .cue = {Sound("PlayOpenDoor"), Hide("Linda"), MoveCenter("Eva")}},
           {.line = 716, .cue = {TweenIllurFadeIn("Illur1")}},
       }},
  };

  // What CallbackEnd does while a line is current, before the move. At 29 the
  // illustration covers the stage while Eva leaves it; at 364 the second
  // illustration replaces the first; at 574 the new background replaces the old
  // one once it is fully opaque.
  book.endCues = {
      {{15, 386}, {Hide("Smoke")}},
      {{29}, {Hide("Eva"), Sound("PlayKnife")}},
      {{32}, {Hide("Illur1")}},
      {{362}, {Hide("Mark"), Hide("Jin")}},
      {{364}, {Hide("Illur1")}},
      {{574}, {Hide("Background1")}},
  };

  // What MoveCharacter starts; the first-named portrait reports to CallbackMoveEnd.
  book.moves = {
      {{5, 126, 371}, {Slide("Eva", -230), Slide("Clam", 200)}},
      {{8, 79, 128, 372}, {Slide("Blowfish", 200)}},
      {{14, 66}, {Slide("Eva", -230), Slide("Pig", 210)}},
      {{40, 49}, {Shake("Pig")}},
      {{97}, {Slide("Clam", -200)}},
      {{129}, {Slide("Duck", 200)}},
      {{174}, {Slide("Eva", -230), Slide("Duck", 200)}},
      {{196, 572}, {Slide("Clam", 200)}},
      {{226, 381, 389, 417, 498, 562}, {Slide("Eva", -230), Slide("Blowfish", 200)}},
      {{242}, {Slide("Eva", -230), Slide("Mark", 200)}},
      {{287}, {Slide("Mark", 200)}},
      {{390, 419}, {Slide("Cow", 200)}},
      // The shuriken has hit: it vanishes and the spy reels.
      {{427}, {Hide("Shuriken"), Shake("Cow")}},
      {{433}, {Slide("Rabbit", 200)}},
      {{506}, {Slide("Vodi", -200), Slide("Rachel", 190)}},
      {{509}, {Slide("Eva", -230)}},
      {{515}, {Shake("Rachel")}},
      {{544}, {Slide("Eva", -230), Slide("Rachel", 190)}},
      {{549}, {Slide("Vodi", 200)}},
      {{564}, {Slide("Tuna", 180)}},
      {{582, 625}, {Slide("Eva", -230), Slide("Linda", 200)}},
      {{656}, {Shake("Eva")}},
  };

  book.afterMoves = {
      {{427}, {Hide("Cow")}},
  };
  return book;
}

}  // namespace

const StoryBook& Story2Book() {
  // Built on the first call and kept until the program ends, so later calls cost nothing and
  // return the same object. Being constant and never moved, it lets callers hold on to the
  // reference, or to a pointer from FindStage, for as long as they run.
  static const StoryBook book = MakeBook();
  return book;
}

}  // namespace game::story
