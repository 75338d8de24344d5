// The shared popup pattern as the settings, tutorial and review popups use it over
// a frozen scene: the close animation on real time, the flag that routes the Back
// key until the animation has ended, the save on hide and the way back to the menu.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/AudioSource.h"
#include "engine/Image.h"
#include "game/audio/SoundsController.h"
#include "engine/Slider.h"
#include "game/layout/Popups.h"
#include "game/menus/ReviewController.h"
#include "game/menus/SettingController.h"
#include "game/menus/TutorialController.h"
#include "support/Game.h"

namespace {

using testing_support::GameRun;

// A scene that is neither the menu nor a battle: a sound bank and the three
// shared popups, opened the way a battle or a story opens them.
struct FrozenSceneRun : GameRun {
  // The scene has to be registered before it can be loaded by name. The intro is loaded first, as
  // in the menu runs, and the last frame lets the new scene settle before a test opens a popup.
  FrozenSceneRun() {
    engine().scenes().Register("99.Frozen", [](engine::GameObject& root) {
      game::layout::EnsureGameState(root);
      game::layout::AddSoundBank(root);
      game::layout::AddSettingPopup(root, false);
      game::layout::AddTutorialPopup(root);
      game::layout::AddReviewPopup(root);
    });
    Load("01.Intro");
    Frame();
    Load("99.Frozen");
    Frame();
  }

  // Does by hand what a scene does to open the popup: it stops game time, raises the flag that
  // sends Back to the popup, and shows the window. The frame comes last, so the popup's first
  // update finds all three in place.
  void OpenSettings() {
    engine().SetTimeScale(0);
    state().SetShowOptionPopup(true);
    Find("GO_Setting")->SetActive(true);
    Frame();
  }

  // Takes the same steps as OpenSettings, but with the tutorial's own flag. Raising the wrong flag
  // would leave Back unrouted for this window.
  void OpenTutorial() {
    engine().SetTimeScale(0);
    state().SetShowTutorial(true);
    Find("GO_Tutorial")->SetActive(true);
    Frame();
  }
};

TEST(Popups, SettingsOverAFrozenSceneOffersMainAndItsOwnClose) {
  FrozenSceneRun run;
  run.OpenSettings();
  EXPECT_TRUE(run.Shown("GO_SettingPanel"));
  EXPECT_TRUE(run.Shown("GO_Setting/GO_Main"));
  EXPECT_TRUE(run.Shown("GO_Setting/GO_Close2"));
  EXPECT_FALSE(run.Shown("GO_Setting/GO_Close"));
}

TEST(Popups, EveryLabelCarriesTheNameOfItsField) {
  // The driver and the tests reach a label by the name the controller gives it.
  FrozenSceneRun run;
  auto& setting = *run.Find("GO_Setting")->GetComponent<game::SettingController>();
  auto& tutorial = *run.Find("GO_Tutorial")->GetComponent<game::TutorialController>();
  auto& review = *run.Find("GO_Review")->GetComponent<game::ReviewController>();
  // Txt_Close appears three times because each popup has a label of that name. The pointers come
  // from the controllers, so each row checks its own popup's label and not the first one found by
  // name.
  struct Field {
    engine::Text* label;
    const char* name;
  } fields[] = {
      {setting.Txt_SoundVolume, "Txt_SoundVolume"}, {setting.Txt_MusicVolume, "Txt_MusicVolume"},
      {setting.Txt_Vibration, "Txt_Vibration"},     {setting.Txt_Close, "Txt_Close"},
      {setting.Txt_Main, "Txt_Main"},               {setting.Txt_Close2, "Txt_Close2"},
      {tutorial.Txt_Prev, "Txt_Prev"},              {tutorial.Txt_Close, "Txt_Close"},
      {tutorial.Txt_Next, "Txt_Next"},              {tutorial.Txt_Tutorial1, "Txt_Tutorial1"},
      {tutorial.Txt_Skill, "Txt_Skill"},            {review.Txt_ReviewText, "Txt_ReviewText"},
      {review.Txt_Review, "Txt_Review"},            {review.Txt_Close, "Txt_Close"},
  };
  for (const Field& f : fields) {
    ASSERT_NE(f.label, nullptr) << f.name;
    EXPECT_EQ(f.label->gameObject().name(), f.name);
  }
}

TEST(Popups, SettingsInTheMenuHasOnlyClose) {
  // The real menu is used here instead of the frozen scene, and the popup is opened by its button.
  // Time must keep running at 1, since only the other scenes freeze behind the window.
  GameRun run;
  run.ToMenu();
  run.Tap("OnClickSettings");
  EXPECT_TRUE(run.Shown("GO_Setting/GO_Close"));
  EXPECT_FALSE(run.Shown("GO_Setting/GO_Main"));
  EXPECT_FALSE(run.Shown("GO_Setting/GO_Close2"));
  EXPECT_FLOAT_EQ(run.engine().timeScale(), 1);
}

TEST(Popups, CloseRunsOnRealTimeAndTheFlagHoldsUntilItEnds) {
  FrozenSceneRun run;
  run.OpenSettings();
  run.Tap("GO_Setting/GO_Close2");
  EXPECT_EQ(run.Count("sound", "AS_Back"), 1u);
  // At 0.2 s the close is still under way, so the flag must be up and game time still at 0. An
  // animation that ran on game time would never end here. By 0.2 + 0.3 = 0.5 s it must have
  // finished and set the time scale back to 1.
  run.Wait(0.2f);
  EXPECT_TRUE(run.state().GetShowOptionPopup());
  EXPECT_FLOAT_EQ(run.engine().timeScale(), 0);
  run.Wait(0.3f);
  EXPECT_FALSE(run.state().GetShowOptionPopup());
  EXPECT_FALSE(run.Shown("GO_Setting"));
  EXPECT_FALSE(run.Shown("GO_SettingPanel"));
  EXPECT_FLOAT_EQ(run.engine().timeScale(), 1);
  // The hide must save at least once; further saves are allowed.
  EXPECT_GE(run.Count("save"), 1u);
}

TEST(Popups, EveryShowBringsTheWindowBackWhole) {
  FrozenSceneRun run;
  run.OpenSettings();
  run.Press(engine::Key::Back);
  run.Wait(0.5f);
  // The window is opened again only after a complete close, so anything the animation left behind
  // in its scale or alpha would show up in the checks below.
  run.OpenSettings();
  engine::GameObject* window = run.Find("GO_Setting");
  EXPECT_FLOAT_EQ(window->scale.x, 1);
  EXPECT_FLOAT_EQ(window->GetComponent<engine::Image>()->color.a, 1);
}

TEST(Popups, BackDuringTheCloseStartsItAgainAndTheFirstEndFinishes) {
  FrozenSceneRun run;
  run.OpenSettings();
  run.Press(engine::Key::Back);
  // The second Back comes 0.1 s into the close, while the flag is still up. It is therefore
  // handled by the popup again, which the count of two AS_Back sounds confirms.
  run.Wait(0.1f);
  run.Press(engine::Key::Back);
  EXPECT_EQ(run.Count("sound", "AS_Back"), 2u);
  run.Wait(0.5f);
  EXPECT_FALSE(run.state().GetShowOptionPopup());
  EXPECT_FLOAT_EQ(run.engine().timeScale(), 1);
}

TEST(Popups, MusicSliderActsAtOnceWhileFrozen) {
  FrozenSceneRun run;
  run.OpenSettings();
  auto& music = *run.Find("Singleton")->GetComponent<engine::AudioSource>();
  auto& slider = *run.Find("GO_Setting/S_MusicVolume")->GetComponent<engine::Slider>();
  // No frame runs between setting the value and reading the volume, so the slider has to pass the
  // change on within SetValue itself.
  slider.SetValue(0.3f);
  EXPECT_FLOAT_EQ(music.volume(), 0.3f);
  EXPECT_FLOAT_EQ(run.state().GetMusicVolume(), 0.3f);
  auto& effects = *run.Find("GO_Setting/S_SoundVolume")->GetComponent<engine::Slider>();
  // Effects go through the listener's volume and music through its own source. Setting effects to
  // 0.6 must therefore leave the music source at 0.3.
  effects.SetValue(0.6f);
  EXPECT_FLOAT_EQ(run.engine().listenerVolume(), 0.6f);
  EXPECT_FLOAT_EQ(music.volume(), 0.3f);
}

// A volume knob stands half beyond its track at either end: a finger that lands on
// any part of it, even just above or below the thin track, takes it along.
TEST(Popups, ADragStartedAnywhereOnAVolumeKnobMovesIt) {
  FrozenSceneRun run;
  run.OpenSettings();
  for (const char* name : {"GO_Setting/S_SoundVolume", "GO_Setting/S_MusicVolume"}) {
    auto& slider = *run.Find(name)->GetComponent<engine::Slider>();
    const engine::GameObject& knob = *run.Find(std::string(name) + "/Handle");
    const engine::Vec3 track = run.Find(name)->WorldPosition();
    for (const float end : {1.0f, 0.0f}) {
      slider.SetValue(end);
      // The handle needs a frame to reach the end that was just set; its position is read only
      // after that.
      run.Frame();
      const engine::Vec3 at = knob.WorldPosition();
      // The touch point lies 2 units inside the knob's edge, so a knob 40 wide gives an offset of
      // 18. The same offset is used upwards, which counts on a knob about as tall as it is wide.
      // At the right end outward is +1, at the left end -1.
      const float outward = end == 1 ? 1.0f : -1.0f, half = knob.RectSize().x / 2 - 2;
      // The knob's outer edge, a little above the track.
      run.engine().QueuePointer({engine::PointerEvent::Down, {at.x + outward * half, at.y + half}});
      run.Frame();
      // The finger moves to the middle of the track and lifts there, so the value must end near
      // 0.5 from either end. A touch that missed the knob would leave it at 1 or 0.
      run.engine().QueuePointer({engine::PointerEvent::Move, {track.x, track.y}});
      run.engine().QueuePointer({engine::PointerEvent::Up, {track.x, track.y}});
      run.Frame();
      EXPECT_NEAR(slider.value(), 0.5f, 0.01f) << name << " from " << end;
    }
  }
}

TEST(Popups, VibrationSwitchHasTwoPositions) {
  FrozenSceneRun run;
  run.OpenSettings();
  auto& toggle = *run.Find("GO_Setting/S_Vibration")->GetComponent<engine::Slider>();
  // The slider accepts values between its ends, but the setting only knows on and off: 0.2 reads
  // as off and 0.8 as on.
  toggle.SetValue(0.2f);
  EXPECT_FALSE(run.state().GetVibration());
  toggle.SetValue(0.8f);
  EXPECT_TRUE(run.state().GetVibration());
}

TEST(Popups, ATapOnTheVibrationSwitchFlipsItEvenOnItsKnob) {
  FrozenSceneRun run;
  run.OpenSettings();
  engine::GameObject& track = *run.Find("GO_Setting/S_Vibration");
  engine::GameObject& knob = *run.Find("GO_Setting/S_Vibration/Handle");
  // The knob is inside when the distance between the centres plus half the knob is no more than
  // half the track. With a track 100 wide and a knob 40 wide, a distance of 30 just fits (30 + 20
  // = 50) and 31 does not. World scale is included because the positions are world positions.
  auto knobInside = [&] {
    const float half = track.RectSize().x * track.WorldScale().x / 2;
    const float knobHalf = knob.RectSize().x * knob.WorldScale().x / 2;
    return std::abs(knob.WorldPosition().x - track.WorldPosition().x) + knobHalf <= half;
  };
  // The sequence below counts on starting from on, so the test stops here if the switch starts
  // off.
  ASSERT_TRUE(run.state().GetVibration());
  EXPECT_TRUE(knobInside());
  for (bool after : {false, true, false}) {
    // The knob moves with every flip, so its position is read anew for each tap.
    const engine::Vec3 at = knob.WorldPosition();
    run.TapAt({at.x, at.y});
    EXPECT_EQ(run.state().GetVibration(), after);
    EXPECT_TRUE(knobInside());
  }
  ASSERT_TRUE(run.Tap("GO_Setting/S_Vibration"));  // the middle flips it too
  EXPECT_TRUE(run.state().GetVibration());
}

TEST(Popups, TheReviewRibbonCarriesItsOwnSign) {
  // Every window's ribbon says what it is: the settings a gear, the review a star.
  FrozenSceneRun run;
  for (const char* window : {"GO_Setting", "GO_Review"}) {
    engine::GameObject* sign = run.Find(std::string(window) + "/Img_Title");
    ASSERT_NE(sign, nullptr) << window;
    const auto& sprite = sign->GetComponent<engine::Image>()->sprite;
    ASSERT_TRUE(sprite) << window;
    EXPECT_FALSE(sprite->path.empty()) << window;
    // On the ribbon along the window's top edge.
    const engine::GameObject& frame = *run.Find(window);
    // The sign's position is compared with half the window's height, so it is taken as an offset
    // from the window's centre. In a window 800 high the sign must sit above 400 - 90 = 310.
    EXPECT_GT(sign->position.y, frame.RectSize().y / 2 - 90) << window;
  }
  EXPECT_NE(run.Find("GO_Setting/Img_Title")->GetComponent<engine::Image>()->sprite->path,
            run.Find("GO_Review/Img_Title")->GetComponent<engine::Image>()->sprite->path);
}

TEST(Popups, MainStopsTheMusicSilentlyAndLoadsTheMenuAfterTheAnimation) {
  FrozenSceneRun run;
  run.OpenSettings();
  const size_t sounds = run.Count("sound");
  run.Tap("GO_Setting/GO_Main");
  // Main differs from the close button here: it adds no sound at all, and the music stops at the
  // tap and not after the animation.
  EXPECT_EQ(run.Count("sound"), sounds);
  EXPECT_NE(run.LastOf("music").find("\"stop\""), std::string::npos);
  // At 0.2 s the old scene must still be active, and by 0.6 s the menu must have replaced it. Time
  // must be running again by then, or the menu would start frozen.
  run.Wait(0.2f);
  EXPECT_EQ(run.engine().scenes().activeName(), "99.Frozen");
  run.Wait(0.4f);
  EXPECT_EQ(run.engine().scenes().activeName(), "02.Menu");
  EXPECT_FLOAT_EQ(run.engine().timeScale(), 1);
}

TEST(Popups, ReviewOpensTheStoreAndCloses) {
  FrozenSceneRun run;
  // The review has no helper of its own, so the opening steps are written out: freeze, flag,
  // window, frame.
  run.engine().SetTimeScale(0);
  run.state().SetShowReview(true);
  run.Find("GO_Review")->SetActive(true);
  run.Frame();
  run.Tap("GO_Review/OnClickReview");
  EXPECT_EQ(run.Count("url"), 1u);
  EXPECT_EQ(run.Count("sound", "AS_Back"), 1u);
  run.Wait(0.5f);
  EXPECT_FALSE(run.state().GetShowReview());
  EXPECT_FLOAT_EQ(run.engine().timeScale(), 1);
}

TEST(Popups, TutorialPagesStopAtBothEndsAndThePageIsKept) {
  FrozenSceneRun run;
  auto picture = [&run] {
    return run.Find("GO_Tutorial/Img_Background")->GetComponent<engine::Image>()->sprite->path;
  };
  run.OpenTutorial();
  EXPECT_EQ(picture(), "Img_Tutorial/1");
  run.Tap("GO_Tutorial/OnClickPrev");
  EXPECT_EQ(picture(), "Img_Tutorial/1");
  // Seven taps lead from page 1 to page 8, and the two extra ones must change nothing. There are
  // eight pages but only six pictures, so the last page shows picture 6.
  for (int i = 0; i < 9; ++i) run.Tap("GO_Tutorial/OnClickNext");
  EXPECT_EQ(picture(), "Img_Tutorial/6");
  run.Tap("GO_Tutorial/OnClickPrev");
  run.Tap("GO_Tutorial/OnClickClose");
  run.Wait(0.5f);
  EXPECT_FALSE(run.state().GetShowTutorial());
  run.OpenTutorial();
  auto* tutorial = run.Find("GO_Tutorial")->GetComponent<game::TutorialController>();
  // One Prev from page 8 gives 7, and that page must survive closing and reopening. If the extra
  // Next taps had been counted, the page would have run on to 10 and Prev would have left 9.
  EXPECT_EQ(tutorial->iPage, 7);
}

TEST(Popups, TheNextTutorialPictureIsAskedForBeforeNextShowsIt) {
  FrozenSceneRun run;
  run.OpenTutorial();
  const engine::Resources& resources = run.engine().resources();
  // Looks for the file in the list the resources keep for the scene, which shows whether it was
  // requested without having to display it.
  auto asked = [&](const std::string& file) {
    const std::vector<std::string>& files = resources.sceneFiles();
    return std::find(files.begin(), files.end(), file) != files.end();
  };
  // Picture 1 is already on screen when the tutorial opens, so the search for pictures asked for
  // ahead begins with 2.
  for (int page = 2; page <= 6; ++page) {
    const std::string next = resources.Resolve("Img_Tutorial/" + std::to_string(page), {".png"});
    ASSERT_FALSE(next.empty());
    // This must be checked before the taps below, because showing the picture would put its file
    // on the list anyway.
    EXPECT_TRUE(asked(next)) << "page " << page << " is asked for only as it shows";
    // Pages that show the same picture twice need two taps to pass it.
    while (run.Find("GO_Tutorial/Img_Background")->GetComponent<engine::Image>()->sprite->file != next)
      ASSERT_TRUE(run.Tap("GO_Tutorial/OnClickNext"));
  }
}

TEST(Popups, EveryTutorialPageShowsExactlyItsBlocks) {
  // Blocks 1, 2, 3 and the skill note, page by page, forwards and then back.
  struct Page {
    int page;
    bool text1, text2, text3, skill;
  } pages[] = {{1, true, true, true, false},   {2, true, true, false, false}, {3, false, false, true, false},
               {4, true, true, false, false},  {5, false, false, true, false}, {6, true, true, true, false},
               {7, false, false, true, false}, {8, true, true, true, true}};
  FrozenSceneRun run;
  run.OpenTutorial();
  auto expectPage = [&run](const Page& p) {
    EXPECT_EQ(run.Shown("GO_Tutorial/GO_Text1"), p.text1) << "page " << p.page;
    EXPECT_EQ(run.Shown("GO_Tutorial/GO_Text2"), p.text2) << "page " << p.page;
    EXPECT_EQ(run.Shown("GO_Tutorial/GO_Text3"), p.text3) << "page " << p.page;
    EXPECT_EQ(run.Shown("GO_Tutorial/GO_Skill"), p.skill) << "page " << p.page;
  };
  for (const Page& p : pages) {
    expectPage(p);
    // Page 8 is the last, so no tap follows it and the way back starts from there.
    if (p.page < 8) run.Tap("GO_Tutorial/OnClickNext");
  }
  // Back again every page looks as it did: the blocks a page leaves alone were
  // set the same way by its neighbour on both paths.
  for (int page = 7; page >= 1; --page) {
    run.Tap("GO_Tutorial/OnClickPrev");
    // Pages count from 1 and the table from 0, so page 7 is compared with entry 6. The same rows
    // serve both directions, which catches a block that was set only on the way forward.
    expectPage(pages[page - 1]);
  }
}

}  // namespace
