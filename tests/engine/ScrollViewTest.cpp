// A scroll view stacks its content from the top, keeps its scroll inside the
// content, and moves its scroll bar's value and handle with it.

#include "engine/Image.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "tests/engine/EngineFixture.h"

namespace enginetest {
namespace {

TEST_F(EngineTest, ScrollViewKeepsItsBarAndHandleInStep) {
  engine::ScrollView* view = nullptr;
  engine::GameObject* handle = nullptr;
  engine::ScrollBar* bar = nullptr;
  Scene("Scrolling", [&](engine::GameObject& root) {
    engine::GameObject& box = root.CreateChild("View");
    box.size = {300, 200};
    view = &box.AddComponent<engine::ScrollView>();
    view->padding = 0;
    view->spacing = 0;
    engine::GameObject& content = box.CreateChild("Content");
    for (int i = 0; i < 5; ++i) content.CreateChild("Row" + std::to_string(i)).size = {300, 100};
    engine::GameObject& track = box.CreateChild("Bar");
    track.size = {10, 200};
    bar = &track.AddComponent<engine::ScrollBar>();
    handle = &track.CreateChild("Handle");
    handle->size = {10, 40};
    bar->handle = handle->handle();
    view->content = content.handle();
    view->scrollBar = track.handle();
  });
  EXPECT_FLOAT_EQ(view->contentHeight(), 500);
  EXPECT_FLOAT_EQ(view->maxScroll(), 300);
  EXPECT_FLOAT_EQ(bar->value, 1);
  EXPECT_FLOAT_EQ(handle->position.y, 80);  // the top of a 200-high bar, less half the handle
  view->ScrollToBottom();
  EXPECT_FLOAT_EQ(bar->value, 0);
  EXPECT_FLOAT_EQ(handle->position.y, -80);
  view->Drag(-1000);  // past the top stops at the top
  EXPECT_FLOAT_EQ(view->scroll(), 0);
  EXPECT_FLOAT_EQ(handle->position.y, 80);
}

}  // namespace
}  // namespace enginetest
