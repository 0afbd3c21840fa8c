/*
 * Holds the posture hexes and the sector table, the state factory and its in-place renewal, and
 * the copies between the view window and the map. commit and refresh move layers 2 onward of each
 * window cell to or from the map at mapleft, maptop, with window column j stored in slot(j).
 * copy_map copies a range of layers across the whole map.
 */
#include "state/state.h"

#include <cstring>
#include <new>

#include "platform/platform.h"

namespace sk {

const int kPostureHexes[21][2] = {
    {0, 0},   {0, 11},  {0, 22},  {16, 0},  {16, 11}, {16, 22}, {32, 0},
    {32, 11}, {32, 22}, {8, 0},   {8, 11},  {8, 22},  {24, 0},  {24, 11},
    {24, 22}, {0, 6},   {0, 16},  {16, 6},  {16, 16}, {32, 6},  {32, 16}};

// Each sector holds the GameState counter that end_player_turn lowers through the member pointer.
const Sector kSectors[9] = {
    {0, 0, &GameState::cbt1},  {0, 11, &GameState::cbt2},  {0, 22, &GameState::cbt3},
    {16, 0, &GameState::cbt4}, {16, 11, &GameState::cbt5}, {16, 22, &GameState::cbt6},
    {32, 0, &GameState::cbt7}, {32, 11, &GameState::cbt8}, {32, 22, &GameState::cbt9},
};

// Returns the first sector whose VIEWCOLS by VIEWROWS block, starting at left, top, contains x, y.
// Returns null when no block contains it.
const Sector* sector_of(int x, int y) {
  for (const Sector& s : kSectors)
    if (x >= s.left && x < s.left + VIEWCOLS && y >= s.top && y < s.top + VIEWROWS) return &s;
  return nullptr;
}

int GameState::rnd(int a, int b) { return pf->rand_range(a, b); }
void GameState::rnd_fill(int a, int b, int* out, int n) { pf->rand_fill(a, b, out, n); }

std::unique_ptr<GameState> make_state(Edition ed, plat::Platform* pf) {
  return std::make_unique<GameState>(ed, pf);
}

// The edition, platform pointer and pictures are saved before the destructor runs. The state is
// then rebuilt in the same storage and the pictures are put back, so loaded handles survive while
// everything else returns to its constructed values.
void renew_state(GameState& g) {
  const Edition ed = g.edition;
  plat::Platform* const pf = g.pf;
  const Pictures pic = g.pic;
  g.~GameState();
  ::new (&g) GameState(ed, pf);
  g.pic = pic;
}

namespace {
// Layers 2..26 of one hex lie together in both arrays: each hex of the
// window is one copy (the computer's turn does this many times a frame).
constexpr std::size_t kWindowLayerBytes = sizeof(i32) * (LAYERS - 2);
}  // namespace

// Map layers 0 and 1 under the window are left as they are.
void commit(GameState& g) {
  for (int j = 0; j < VIEWCOLS; ++j)
    for (int r = 0; r < VIEWROWS; ++r)
      std::memcpy(&g.bigstore[g.mapleft + j][g.maptop + r][2], &g.store[slot(j)][r][2], kWindowLayerBytes);
}

// This is the inverse of commit. It must follow any change of mapleft or maptop, as in
// end_computer_turn, so that the window matches the map.
void refresh(GameState& g) {
  for (int j = 0; j < VIEWCOLS; ++j)
    for (int r = 0; r < VIEWROWS; ++r)
      std::memcpy(&g.store[slot(j)][r][2], &g.bigstore[g.mapleft + j][g.maptop + r][2], kWindowLayerBytes);
}

void copy_map(MapArray& dst, const MapArray& src, int k0, int k1) {
  // An empty range copies nothing.
  if (k0 > k1) return;
  if (k0 == 0 && k1 == LAYERS - 1) {  // the whole map lies in one run
    std::memcpy(dst, src, sizeof(MapArray));
    return;
  }
  // For example, k0 = 2 and k1 = 4 copy three layers, 3 * sizeof(i32) bytes per hex.
  const std::size_t bytes = sizeof(i32) * static_cast<std::size_t>(k1 - k0 + 1);
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y) std::memcpy(&dst[x][y][k0], &src[x][y][k0], bytes);
}

}  // namespace sk
