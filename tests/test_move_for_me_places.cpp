// Where the Move For Me button and the panel's other fixed buttons stand,
// and the Move For Me notice's backdrop, text rows and picture column, in
// their drawing order.
#include <string>
#include <vector>

#include "tests/test_shell_fixture.h"

using namespace shelltest;

namespace {

struct Spot {
  int handle, frame, x, y;
  bool operator==(const Spot& o) const {
    return handle == o.handle && frame == o.frame && x == o.x && y == o.y;
  }
};

}  // namespace

TEST(MoveForMePlaces, NoticeDrawsBackdropRowsThenThePictureColumn) {
  Shell t;
  t.s.aicon2 = 1;
  t.idle();
  const auto& d = t.draws();
  const int chits = t.pic(&Pictures::chits);
  // The backdrop, then the five text rows at x 30, then the picture column
  // at x 480: back, the chit in hand's frame 55, the Move For Me button and
  // the report button.
  std::vector<Spot> want = {
      {t.pic(&Pictures::cppp), 0, 22, 20},  {-1, 0, 30, 30},  {-1, 0, 30, 65},
      {-1, 0, 30, 115},                     {-1, 0, 30, 130}, {-1, 0, 30, 190},
      {t.pic(&Pictures::back), 0, 480, 65}, {chits, 55, 480, 115},
      {t.pic(&Pictures::moveme), 0, 480, 30}, {t.pic(&Pictures::report), 0, 480, 190},
  };
  long from = -1;
  for (const DrawCall& c : d)
    if (c.kind == DrawCall::Picture && c.handle == want[0].handle && c.x == 22 && c.y == 20) {
      from = &c - d.data();
      break;
    }
  ASSERT_GE(from, 0) << "no Move For Me backdrop";
  std::vector<Spot> got;
  for (long i = from; i < static_cast<long>(d.size()) && got.size() < want.size(); ++i) {
    const DrawCall& c = d[i];
    if (c.kind == DrawCall::Text && c.x == 30) got.push_back({-1, 0, c.x, c.y});
    else if (c.kind == DrawCall::Picture && (c.x == 22 || c.x == 480))
      got.push_back({c.handle, c.frame, c.x, c.y});
  }
  EXPECT_EQ(got, want);
  EXPECT_TRUE(t.has_text("The Computer is Moveing & Fireing For You!"));
}
