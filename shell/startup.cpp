// Start-up: display, pictures, arrays, window positions, posture hexes.
#include <iterator>
#include <vector>

#include "board/board.h"
#include "platform/platform.h"
#include "shell/shell.h"

namespace sk {

namespace {

// The handle field is written through the entry's member pointer. A positive count loads a strip
// of count cells, each cw by ch, starting at cell 0; otherwise a single picture is loaded.
void load_entry(GameState& g, const PictureEntry& e) {
  plat::Platform& p = *g.pf;
  i32& h = g.pic.*(e.handle);
  if (e.count > 0)
    h = p.load_strip(e.path, e.cw, e.ch, 0, e.count, 1);
  else
    h = p.load_picture(e.path, 1);
}

}  // namespace

void startup(GameState& g) {
  plat::Platform& p = *g.pf;
  p.open_display(1024, 768, 32, 60);
  std::vector<plat::PictureLoad> ahead;
  // Only entries with a non-empty path go on the preload list, so the created entry, ampz, is left
  // out.
  for (const PictureEntry& e : kPictureTable)
    if (e.path[0] != '\0') ahead.push_back({e.path, 1});
  p.preload(ahead);
  // Indices 0..65 hold entries 1..66. Index 66 (entry 67, ampz) is skipped here because it is
  // created and grabbed below rather than loaded.
  for (int i = 0; i < 66; ++i) load_entry(g, kPictureTable[i]);  // 1..66
  // bd must be drawn before the grab, since ampz is filled from position 22, 20 of what is on
  // screen at this point.
  p.draw(g.pic.bd, 0, 0, 0);
  g.pic.ampz = p.create_picture(980, 682, 1);
  p.grab(g.pic.ampz, 22, 20, 0);
  (void)g.rnd(0, 1);
  (void)g.rnd(0, 1);
  for (int i = 67; i < 90; ++i) load_entry(g, kPictureTable[i]);  // 68..90
  startup_board(g);
}

void startup_board(GameState& g) {
  plat::Platform& p = *g.pf;
  // The arrays are zero from creation (GameState).
  g.cupstate = 1;
  initit(g);
  // The advanced edition sets all 21 posture hexes to ground 10; otherwise only the first one, {0,
  // 0}, is set.
  const int n = g.advanced() ? static_cast<int>(std::size(kPostureHexes)) : 1;
  for (int i = 0; i < n; ++i) g.bigstore[kPostureHexes[i][0]][kPostureHexes[i][1]][L_GROUND] = 10;
  p.create_timer(1000);
  for (auto& col : g.obigstore)
    for (auto& hex : col)
      for (auto& v : hex) v = 0;
  // This runs after initit and the posture ground are set, so the view window loaded from the map
  // at mapleft, maptop shows them.
  refresh(g);
  g.minisel = 0;
  g.ontim = 0;
}

}  // namespace sk
