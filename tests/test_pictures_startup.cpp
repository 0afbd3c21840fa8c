// From file to screen: the picture loaded from a file is the one drawn at
// that file's place. A platform that hands out a distinct handle per load
// and logs the draws follows each file through start-up and a frame.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/null.h"
#include "shell/shell.h"
#include "state/state.h"

using namespace sk;

namespace {

class FilePlatform : public plat::NullPlatform {
 public:
  std::map<std::string, int> handle_of;  // path -> handle
  int next = 100;
  int load_picture(const std::string& path, int) override { return handle_of[path] = ++next; }
  int load_strip(const std::string& path, int, int, int, int, int) override { return handle_of[path] = ++next; }
  int create_picture(int, int, int) override { return ++next; }
};

std::vector<plat::DrawCall> at(const std::vector<plat::DrawCall>& v, int x, int y) {
  std::vector<plat::DrawCall> out;
  for (const auto& c : v)
    if (c.kind == plat::DrawCall::Picture && c.x == x && c.y == y) out.push_back(c);
  return out;
}

}  // namespace

// The grid's right edge: basehex2.PNG ten times down x 920, the top corner
// from basehex4.PNG at (922, -10), the bottom corner from basehex3.PNG at
// (920, 671); the board picture at (0, 0) first of all. Both editions.
TEST(PicturesStartup, GridEdgePiecesShowTheirFiles) {
  for (Edition ed : {Edition::Advanced, Edition::Standard}) {
    SCOPED_TRACE(ed == Edition::Advanced ? "advanced" : "standard");
    FilePlatform p;
    auto g = make_state(ed, &p);
    startup(*g);
    const int b4 = p.handle_of.at(".\\grafix\\basehex4.PNG");
    const int b3 = p.handle_of.at(".\\grafix\\basehex3.PNG");
    const int b2 = p.handle_of.at(".\\grafix\\basehex2.PNG");
    const int bd = p.handle_of.at(".\\userstuff\\board.PNG");
    ASSERT_NE(b3, b4);
    frame(*g);  // the first frame's log also holds start-up's draw
    frame(*g);
    const auto& d = p.frame_draws();
    const auto top = at(d, 922, -10);
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0].handle, b4);
    EXPECT_EQ(top[0].frame, 0);
    const auto bottom = at(d, 920, 671);
    ASSERT_EQ(bottom.size(), 1u);
    EXPECT_EQ(bottom[0].handle, b3);
    EXPECT_EQ(bottom[0].frame, 0);
    for (int k = 0; k < 10; ++k) {
      const auto edge = at(d, 920, 51 + 62 * k);
      ASSERT_EQ(edge.size(), 1u) << k;
      EXPECT_EQ(edge[0].handle, b2) << k;
    }
    // The frame opens with the clear and the board picture.
    ASSERT_GE(d.size(), 2u);
    EXPECT_EQ(d[0].kind, plat::DrawCall::Clear);
    EXPECT_EQ(d[1].kind, plat::DrawCall::Picture);
    EXPECT_EQ(d[1].handle, bd);
    EXPECT_EQ(d[1].x, 0);
    EXPECT_EQ(d[1].y, 0);
  }
}

// A chit, its ground and its hex tile come from the three strips of the
// battle module, framed by their codes at the hex's place.
TEST(PicturesStartup, WindowHexDrawsFromTheModuleStrips) {
  FilePlatform p;
  auto g = make_state(Edition::Advanced, &p);
  startup(*g);
  const int chits = p.handle_of.at(".\\userstuff\\55x55chits.PNG");
  const int ground = p.handle_of.at(".\\userstuff\\55x55ground.PNG");
  const int tiles = p.handle_of.at(".\\userstuff\\hextiles.PNG");
  const int trench = p.handle_of.at(".\\userstuff\\trench.PNG");
  i32* h = g->bigstore[5][3];  // window column 5, row 3: x 334, y 240
  h[L_CHIT] = 42;
  h[L_GROUND] = 17;
  h[L_TILE] = 33;
  h[L_TRENCH] = 1;
  refresh(*g);
  frame(*g);
  const auto& d = p.frame_draws();
  auto find = [&](int handle, int x, int y) {
    for (const auto& c : at(d, x, y))
      if (c.handle == handle) return c.frame;
    return -1;
  };
  EXPECT_EQ(find(chits, 334, 240), 42);
  EXPECT_EQ(find(ground, 334, 240), 17);
  EXPECT_EQ(find(tiles, 322, 236), 33);
  EXPECT_EQ(find(trench, 334, 240), 0);
}
