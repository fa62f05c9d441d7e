// The handheld's C library: its generator and wsprintfW.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// The C library's own value, before the handheld's header is seen.
constexpr long kLibraryRandMax = RAND_MAX;

#include "host/crt.h"

using namespace host;

namespace {

TEST(Rand, FollowsTheHandheldsGenerator) {
  host::srand(1);
  EXPECT_EQ(host::rand(), 41);
  EXPECT_EQ(host::rand(), 18467);
  EXPECT_EQ(host::rand(), 6334);
  host::srand(1);
  EXPECT_EQ(host::rand(), 41) << "the same seed restarts the sequence";
  // The largest seed must still give draws from 0 to RandRange - 1; the loop samples 1000 of them.
  host::srand(0xFFFFFFFFu);
  for (int i = 0; i < 1000; ++i) {
    int v = host::rand();
    ASSERT_GE(v, 0);
    ASSERT_LT(v, RandRange);
  }
  static_assert(RandRange == 32768);
}

TEST(Rand, LeavesTheCLibrarysRandMaxAsItIs) {
#ifdef RAND_MAX
  // RAND_MAX expands here, after the header, while the constant kept the value from before it. A
  // header that redefines the macro fails this comparison; one that removes it reaches the branch
  // below.
  EXPECT_EQ(RAND_MAX, kLibraryRandMax);
#else
  ADD_FAILURE() << "including host/crt.h took RAND_MAX away";
#endif
}

std::u16string Format(const char16_t* format, int value) {
  char16_t buffer[1100];
  int n = wsprintfW(buffer, format, value);
  // The returned count leaves out the terminating zero.
  EXPECT_EQ(static_cast<std::size_t>(n), std::u16string(buffer).size());
  return buffer;
}

TEST(Wsprintf, FormatsDecimalNumbers) {
  struct Case {
    int value;
    const char16_t* expected;
  };
  // The smallest int is written as a subtraction because 2147483648 does not fit an int.
  for (Case c : {Case{0, u"0"}, Case{42, u"42"}, Case{-7, u"-7"}, Case{2147483647, u"2147483647"},
                 Case{-2147483647 - 1, u"-2147483648"}}) {
    EXPECT_EQ(Format(u"%d", c.value), c.expected);
  }
  EXPECT_EQ(Format(u"Level %d!", 9), u"Level 9!");
  EXPECT_EQ(Format(u"100%% %d", 5), u"100% 5");
}

TEST(Wsprintf, FormatsStringsAndStopsAtTheLimit) {
  char16_t buffer[1100];
  EXPECT_EQ(wsprintfW(buffer, u"%s=%d", u"score", 12), 8);
  EXPECT_EQ(std::u16string(buffer), u"score=12");
  std::u16string longText(2000, u'x');
  // Output is cut at 1023 characters plus the zero at index 1023, so 1024 elements are used and
  // the 1100 here leave room.
  EXPECT_EQ(wsprintfW(buffer, u"%s", longText.c_str()), 1023);
  EXPECT_EQ(buffer[1023], 0);
}

}  // namespace
