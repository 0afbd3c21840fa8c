// Drawing of the battle marks of the view window.
#include "combat/combat.h"
#include "platform/platform.h"

namespace sk {
namespace {

struct MarkPicture {
  std::int32_t Pictures::*handle;
  int dx, dy;  // from the hex's screen position
};
// Battle marks 1 (artillery hit), 2 (crossbones), 3 (stone).
constexpr MarkPicture kMarkPictures[3] = {
    {&Pictures::burny, 10, 10}, {&Pictures::bones, 14, 10}, {&Pictures::coff, 14, 10}};

}  // namespace

void burn(GameState& g) {
  for (int s = 0; s < VIEWCOLS; ++s) {
    for (int r = 0; r < VIEWROWS; ++r) {
      if (hidden_cell(s, r)) continue;
      if (g.chitit != 0 || g.chitit2 != 0) continue;
      const i32* h = g.store[s][r];
      const i32 mark = h[L_MARK];
      if (mark < 1 || mark > 3) continue;
      const MarkPicture& p = kMarkPictures[mark - 1];
      g.pf->draw(g.pic.*p.handle, h[L_X] + p.dx, h[L_Y] + p.dy, 0);
    }
  }
}

}  // namespace sk
