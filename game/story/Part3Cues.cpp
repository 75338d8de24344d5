/*
 * Holds the staging of Part 3 as constant data: which script to read, who lights up for which
 * speaker, and what happens on stage at which line. MakeBook fills one StoryBook, and Story3Book
 * hands that instance to the controller and the script checker. Line numbers are zero-based
 * indices into the Part's whole script, so they run on across the stages. A tap runs the cue of
 * its line, the end of a fade or entry runs endCues and then moves, and the end of a move runs
 * afterMoves. Inserting a script line shifts the numbers of everything behind it in these tables.
 */
#include "game/story/Part3Cues.h"

namespace game::story {

namespace {

// Resource paths of the faces. The book keeps them as string_views, which works because they point
// at literals that live as long as the program; a path put together at run time would dangle.
constexpr std::string_view kEvaUsual = "Img_Character/00";
constexpr std::string_view kEvaSurprised = "Img_Character/01";
constexpr std::string_view kEvaFighting = "Img_Character/02";
constexpr std::string_view kEvaRain = "Img_Character/04";
constexpr std::string_view kEvaRainShout = "Img_Character/05";
constexpr std::string_view kLindaCalm = "Img_Character/09";
constexpr std::string_view kLindaSmile = "Img_Character/10";
constexpr std::string_view kVodiSinister = "Img_Character/13";
constexpr std::string_view kLeahTruthful = "Img_Character/31";
constexpr std::string_view kFionaCalm = "Img_Character/48";
constexpr std::string_view kFionaSorrow = "Img_Character/49";

Step Eva(std::string_view face) { return SpriteOf("Eva", face); }

// Both segments of chapter 15 start from this same empty stage, so an object that must be out of
// sight at either opening is added here once.
Steps Chapter15Hidden() { return {Hide("Eva"), Hide("Leah")}; }
Steps Chapter16Hidden() {
  // Fiona and Fiona2 are two separate portraits of one character and have to be hidden separately.
  return {Hide("Background2"), Hide("Illur1"), Hide("Illur2"), Hide("KnifeEvade"), Hide("Eva"),
          Hide("Fiona"),       Hide("Leah"),   Hide("Fiona2"), Hide("Linda")};
}

// The second segments open with the enemy just beaten already entering, lit.
Steps Then(Steps hidden, Steps more) {
  // The hides must run first. Stage 152 hides Leah here and then lets her enter; in the other
  // order the hide would take her off the stage again. The list is taken by value, so the caller's
  // steps are not changed.
  hidden.insert(hidden.end(), more.begin(), more.end());
  return hidden;
}

StoryBook MakeBook() {
  StoryBook book;
  // Compared with the part of the stage's StageInfo when a segment ends or is skipped. If the two
  // differ, the controller neither loads a battle nor moves on to the next chapter.
  book.part = 3;
  // Used when the platform language is "Korean"; any other language reads the English script. Both
  // scripts share the line numbers below, so they need the same length and the same order of
  // lines.
  book.scriptKorean = "Data/Part3DataK";
  book.scriptEnglish = "Data/Part3DataE";
  // Steps and rows refer to portraits by these names. A portrait name need not be a speaker key:
  // the speaker Jennifer lights the portrait Rabbit.
  book.portraits = {"Eva", "Clam", "Tuna", "Blowfish", "Vodi", "Leah", "Fiona", "Fiona2", "Linda", "Rabbit", "Liam"};

  book.highlights = {
      {{141}, {"에바", "Eva"}, {}, {"Eva"}},
      {{141}, {"참치", "Tuna"}, {}, {"Tuna"}},
      {{141}, {"조개", "Clam"}, {}, {"Clam"}},
      {{141}, {"복어", "Blowfish"}, {}, {"Blowfish"}},
      {{141}, {"에릭", "Vodi"}, {}, {"Vodi"}},
      {{151, 152}, {"에바", "Eva"}, {}, {"Eva"}},
      {{151, 152}, {"레아", "Leah"}, {86}, {"Leah"}},
      {{161, 162}, {"에바", "Eva"}, {253}, {"Eva"}},
      // The witch has two faces on stage; both light, the second ends in front.
      {{161, 162}, {"피오나", "Fiona"}, {146, 147}, {"Fiona", "Fiona2"}},
      {{161, 162}, {"레아", "Leah"}, {}, {"Leah"}},
      {{161, 162}, {"린다", "Linda"}, {}, {"Linda"}},
      {{171}, {"에바", "Eva"}, {}, {"Eva"}},
      {{171}, {"에릭", "Vodi"}, {}, {"Vodi"}},
      {{171}, {"린다", "Linda"}, {}, {"Linda"}},
      // From chapter 17 on she is Jennifer only; the old name lights nobody.
      {{171}, {"제니퍼", "Jennifer"}, {362}, {"Rabbit"}},
      {{181}, {"조개", "Clam"}, {}, {"Clam"}},
      {{181}, {"리암", "Liam"}, {}, {"Liam"}},
      {{191}, {"에바", "Eva"}, {}, {"Eva"}},
      {{191}, {"린다", "Linda"}, {}, {"Linda"}},
  };

  // These portraits are dimmed at every line before the speaker is lit. Whoever can be lit in a
  // stage must be listed for it too, or that portrait would stay bright for the rest of the
  // segment after its first line.
  book.greys = {
      {{141}, {"Eva", "Tuna", "Clam", "Blowfish", "Vodi"}},
      {{151, 152}, {"Eva", "Leah"}},
      {{161, 162}, {"Eva", "Fiona", "Fiona2", "Leah", "Linda"}},
      {{171}, {"Eva", "Vodi", "Linda", "Rabbit"}},
      {{181}, {"Clam", "Liam"}},
      {{191}, {"Eva", "Linda"}},
  };

  book.routines = {
      // The chaser's stars fly past twice.
      {"ShurikenSounds", {{"PlayShuriken", 0.5f}, {"PlayShuriken", 0}}},
  };

  book.stages = {
      {141, "ch14_1",
       {Hide("Background2"), Hide("BlackBackground"), Hide("Eva"), Hide("Clam"), Hide("Tuna"), Hide("Blowfish"),
        Hide("Vodi")},
       {
           {.line = 3, .cue = {TweenCharacter("Eva")}},
           {.line = 6, .cue = {TweenCharacter("Tuna")}},
           {.line = 7, .cue = {Eva(kEvaSurprised)}},
           {.line = 9, .cue = {Eva(kEvaUsual)}},
           {.line = 12, .cue = {Hide("Tuna"), TweenCharacter("Blowfish")}},
           {.line = 20, .cue = {Hide("Blowfish"), TweenCharacter("Tuna")}},
           {.line = 24, .cue = {Hide("Tuna"), TweenCharacter("Clam")}},
           {.line = 25, .cue = {Hide("Clam"), TweenCharacter("Tuna")}},
           // The walk frees the cursor after a second; the background fades on.
           {.line = 30, .cue = {Hide("Tuna"), MoveCenter("Eva"), TweenBackground("Background2")}},
           {.line = 33, .cue = {TweenCharacter("Vodi")}},
           {.line = 38, .cue = {Eva(kEvaSurprised), Hold(), MoveCharacter()}},
           {.line = 40, .cue = {Eva(kEvaUsual)}},
           {.line = 53, .cue = {Eva(kEvaSurprised)}},
           {.line = 55, .cue = {Eva(kEvaUsual)}},
           {.line = 62, .cue = {Eva(kEvaSurprised)}},
           {.line = 64, .cue = {Eva(kEvaUsual)}},
           {.line = 76, .cue = {Hide("Vodi"), MoveCenter("Eva")}},
           {.line = 77, .cue = {TweenFadeInBlack()}},
       }},
      {151, "ch15_1", Chapter15Hidden(),
       {
           {.line = 83, .cue = {TweenCharacter("Eva")}},
           {.line = 86, .cue = {TweenCharacter("Leah")}},
           {.line = 87, .cue = {Sound("PlayShieldSteel")}},
           {.line = 96, .cue = {Eva(kEvaSurprised)}},
           {.line = 98, .cue = {Eva(kEvaUsual)}},
           {.line = 102, .cue = {Eva(kEvaFighting)}},
           {.line = 106, .cue = {Eva(kEvaUsual)}},
           {.line = 110, .cue = {Sound("PlayShieldSteel")}},
           {.line = 115, .cue = {Eva(kEvaFighting)}},
       }},
      {152, "ch15_2",
       Then(Chapter15Hidden(), {TweenCharacter("Leah"), White("Leah"), SpriteOf("Leah", kLeahTruthful)}),
       {
           {.line = 120, .cue = {Eva(kEvaFighting), TweenCharacter("Eva")}},
           {.line = 122, .cue = {Eva(kEvaUsual)}},
           {.line = 135, .cue = {Hide("Leah"), MoveCenter("Eva")}},
       }},
      {161, "ch16_1", Chapter16Hidden(),
       {
           {.line = 143, .cue = {TweenCharacter("Eva")}},
           {.line = 146, .cue = {TweenCharacter("Fiona")}},
           {.line = 181, .cue = {TweenIllurFadeIn("Illur1")}},
           {.line = 183, .cue = {Eva(kEvaRain), TweenIllurFadeOut("Illur1")}},
           {.line = 192, .cue = {Eva(kEvaRainShout)}},
           {.line = 194, .cue = {Eva(kEvaRain)}},
       }},
      // After the witch's defeat the rain has stopped.
      {162, "ch16_2",
       Then(Chapter16Hidden(), {StopParticles("Rain"), Eva(kEvaRain), TweenCharacter("Fiona"), White("Fiona"),
                                SpriteOf("Fiona", kFionaCalm)}),
       {
           {.line = 208, .cue = {TweenCharacter("Eva")}},
           {.line = 226, .cue = {Hide("Eva"), MoveCenter("Fiona")}},
           {.line = 232, .cue = {ShowInFront("KnifeEvade"), Music("FadeoutMusic")}},
           {.line = 233, .cue = {Hold(), Sound("PlayKnife"), MoveCharacter()}},
           {.line = 236, .cue = {TweenCharacter("Leah")}},
           {.line = 238, .cue = {Hide("Leah"), Hide("Fiona"), TweenBackground("Background2")}},
           {.line = 239, .cue = {TweenCharacter("Linda")}},
           {.line = 240, .cue = {TweenCharacter("Fiona2")}},
           // The first background fades in again over the second.
           {.line = 248, .cue = {Hide("Fiona2"), Hide("Linda"), TweenIllurFadeIn("Background1")}},
           {.line = 249, .cue = {ChangeCenter("Fiona"), TweenCharacter("Fiona")}},
           {.line = 251, .cue = {TweenIllurFadeIn("Illur2")}},
           {.line = 253, .cue = {TweenIllurFadeOut("Illur2"), Hide("Fiona")}},
           {.line = 254, .cue = {ChangeCenter("Eva"), TweenCharacter("Eva")}},
       }},
      {171, "ch17_1", {Hide("Eva"), Hide("Vodi"), Hide("Linda"), Hide("Rabbit")},
       {
           {.line = 266, .cue = {TweenCharacter("Vodi")}},
           {.line = 269, .cue = {TweenCharacter("Eva")}},
           {.line = 272, .cue = {Eva(kEvaFighting)}},
           {.line = 274, .cue = {Eva(kEvaUsual)}},
           {.line = 296, .cue = {Eva(kEvaSurprised)}},
           {.line = 298, .cue = {Eva(kEvaFighting)}},
           {.line = 310, .cue = {Eva(kEvaUsual)}},
           {.line = 313, .cue = {Eva(kEvaSurprised)}},
           {.line = 315, .cue = {Eva(kEvaUsual)}},
           {.line = 334, .cue = {Hold(), Eva(kEvaSurprised), MoveCharacter()}},
           {.line = 336, .cue = {Eva(kEvaUsual)}},
           {.line = 345, .cue = {Hide("Eva"), MoveCenter("Vodi")}},
           {.line = 346, .cue = {TweenCharacter("Linda"), ToFront("Vodi")}},
           {.line = 347, .cue = {Hold(), MoveCharacter()}},
           {.line = 349, .cue = {SpriteOf("Linda", kLindaSmile)}},
           {.line = 351, .cue = {SpriteOf("Linda", kLindaCalm)}},
           {.line = 362, .cue = {Hide("Linda"), TweenCharacter("Rabbit")}},
           {.line = 368, .cue = {SpriteOf("Vodi", kVodiSinister)}},
       }},
      {181, "ch18_1", {Hide("Shuriken"), Hide("Clam"), Hide("Liam")},
       {
           {.line = 375, .cue = {Sound("PlaySwing")}},
           {.line = 376, .cue = {TweenCharacter("Liam")}},
           {.line = 377, .cue = {Start("ShurikenSounds")}},
           {.line = 378, .cue = {Hold(), MoveCharacter()}},
           {.line = 380, .cue = {TweenCharacter("Clam")}},
           // The shuriken effect reports to CallbackEnd when it has flown.
           {.line = 411, .cue = {Hold(), Sound("PlayShuriken"), ShowInFront("Shuriken")}},
           {.line = 412, .cue = {MoveCenter("Clam")}},
           {.line = 413, .cue = {Hide("Clam")}},
       }},
      {191, "epilogue", {Hide("BlackBackground"), Hide("Illur1"), Hide("Eva"), Hide("Linda")},
       {
           {.line = 419, .cue = {TweenCharacter("Eva")}},
           {.line = 420, .cue = {TweenCharacter("Linda")}},
           {.line = 423, .cue = {Hold(), MoveCharacter()}},
           {.line = 427, .cue = {SpriteOf("Linda", kLindaCalm)}},
           {.line = 430, .cue = {Eva(kEvaFighting)}},
           {.line = 431, .cue = {Eva(kEvaUsual)}},
           {.line = 476, .cue = {TweenIllurFadeIn("Illur1")}},
           {.line = 477, .cue = {TweenFadeInBlack()}},
       }},
  };

  // At 238 the second background replaces the first once it is opaque, at 248 the
  // first, faded in again on top, replaces the second; at 477 the black cover hides
  // what lies under it. At 411 the shuriken has hit: Liam shakes, and since the line
  // has no move the cursor is free again at once.
  book.endCues = {
      {{181}, {Sound("PlayPunch1")}},
      {{183}, {Hide("Illur1")}},
      {{238, 477}, {Hide("Background1")}},
      {{248}, {Hide("Background2")}},
      {{411}, {Hide("Shuriken"), Shake("Liam")}},
  };

  book.moves = {
      {{6}, {Slide("Eva", -230), Slide("Tuna", 180)}},
      {{12}, {Slide("Blowfish", 200)}},
      {{33}, {Slide("Eva", -230), Slide("Vodi", 200)}},
      {{38, 334}, {Shake("Eva")}},
      {{86, 120}, {Slide("Eva", -230), Slide("Leah", 180)}},
      {{146, 208}, {Slide("Eva", -230), Slide("Fiona", 200)}},
      {{233}, {Shake("Fiona")}},
      {{236}, {Slide("Fiona", 200), Slide("Leah", -180)}},
      {{240}, {Slide("Linda", 200), Slide("Fiona2", -200)}},
      // Here Eva takes the right and Vodi the left.
      {{269}, {Slide("Eva", 230), Slide("Vodi", -200)}},
      {{346}, {Slide("Linda", 200), Slide("Vodi", -200)}},
      {{347, 423}, {Shake("Linda")}},
      {{362}, {Slide("Rabbit", 200)}},
      {{378}, {Shake("Liam")}},
      {{380}, {Slide("Clam", -200), Slide("Liam", 170)}},
      {{420}, {Slide("Eva", -230), Slide("Linda", 200)}},
  };

  book.afterMoves = {
      {{233}, {Music("PlaySorrowMusic"), SpriteOf("Fiona", kFionaSorrow)}},
      // Only if the cursor is still on the line when the shake ends.
      {{411}, {Hide("Liam")}},
      {{423}, {SpriteOf("Linda", kLindaSmile)}},
  };
  return book;
}

}  // namespace

const StoryBook& Story3Book() {
  // Built on the first call and kept until the program ends. Controllers and the checker hold
  // references and pointers into it, so it has to stay one unchanging object.
  static const StoryBook book = MakeBook();
  return book;
}

}  // namespace game::story
