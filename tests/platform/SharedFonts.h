#pragma once
// The installed fonts, opened once for a whole test suite (opening the CJK font is
// the slow part); a test skips where no font covers Hangul, Kana and Latin.

#include <gtest/gtest.h>

#include "platform/sdl/Fonts.h"

template <typename Base>
class SharedFonts : public Base {
 protected:
  static void SetUpTestSuite() { fonts_ = new platform::Fonts(); }
  static void TearDownTestSuite() {
    delete fonts_;
    fonts_ = nullptr;
  }
  void SetUp() override {
    if (!fonts_->available()) GTEST_SKIP() << "no font covering Hangul, Kana and Latin on this system";
  }

  static inline platform::Fonts* fonts_ = nullptr;
};
