// The notices, tags and late screens drawn over the board.
#include <gtest/gtest.h>

#include "tests/test_shell_fixture.h"

using namespace shelltest;

TEST(LateScreens, ComputerTurnAndMoveForMeScreensShowWhileTheComputerPlays) {
  Shell t;
  t.s.da = 1;
  t.s.aicon2 = 1;
  t.s.viv = 3;
  t.p.mx = 512, t.p.my = 400;
  t.p.clear_log();
  run_late_screens(t.s);
  const auto& d = t.p.current_draws();
  auto index_of = [&](auto pred) {
    return std::find_if(d.begin(), d.end(), pred) - d.begin();
  };
  const long bd = index_of([&](const DrawCall& c) { return c.handle == t.pic(&Pictures::bd); });
  const long cppp = index_of([&](const DrawCall& c) { return c.handle == t.pic(&Pictures::cppp); });
  const long line = index_of([](const DrawCall& c) {
    return c.kind == DrawCall::Text && c.text == "The Computer is Moveing & Fireing For You!";
  });
  EXPECT_LT(bd, cppp);
  EXPECT_LT(cppp, line);
  EXPECT_LT(line, static_cast<long>(d.size()));
  int ruh = 0, dil1_dial = 0, dil1_legend = 0;
  for (const DrawCall& c : d) {
    ruh += c.handle == t.pic(&Pictures::ruh);
    dil1_dial += c.handle == t.pic(&Pictures::dil1) && c.kind == DrawCall::Picture && c.x == 330;
    dil1_legend += c.handle == t.pic(&Pictures::dil1) && c.kind == DrawCall::Scaled && c.w == 80 && c.h == 25;
  }
  EXPECT_EQ(ruh, 3);
  EXPECT_EQ(dil1_dial, 1);
  EXPECT_EQ(dil1_legend, 1);
  for (const char* s : {"After useing 'Move For Me' some", "Control will Return To You Shortly",
                        "You will NOT be able To use the Forward & Back Buttons            To Review "
                        "Movement And Fire Targets",
                        "HUNTERs fire is Active       100 pixels", "SK fire is Active             75 pixels",
                        "A 'Move For Me' costs 1 TURN. ", "A Computer move costs 2 TURNs "}) {
    bool found = false;
    for (const DrawCall& c : d) found = found || (c.kind == DrawCall::Text && c.text == s);
    EXPECT_TRUE(found) << s;
  }
}
