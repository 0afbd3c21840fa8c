// The game's own code takes nothing from the heap once it has started: not
// in a computer turn (light or dense battle), a Move For Me turn, the
// battle report, nor anything of the scripted session (hover panels, the
// three minimaps, the notices, scrolling). The back end here keeps and
// draws nothing, so every allocation counted is the game's.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <string_view>

#include "tests/support/frame_session.h"
#include "platform/null.h"
#include "shell/shell.h"
#include "state/state.h"
#include "tests/support/game_fixture.h"

// ---- counting allocator: every operator new of this thread ----
namespace {
thread_local long t_allocs = 0;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t n) {
  ++t_allocs;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace sk;

// The null back end with its draw log switched off: draws, texts, kept
// drawings and presents do nothing at all.
class QuietPlatform : public plat::NullPlatform {
 public:
  void clear() override {}
  void present() override {}
  void draw(int, int, int, int) override {}
  void draw_scaled(int, int, int, int, int, int) override {}
  void draw_text(int, int, const std::string&) override {}
  using plat::NullPlatform::draw_text;
  bool draw_kept(int, std::uint64_t) override { return false; }
  void begin_kept(int, std::uint64_t) override {}
  void end_kept() override {}

 protected:
  void draw_line(int, int, std::string_view) override {}
};

struct QuietDriver : session::Driver {
  explicit QuietDriver(QuietPlatform& p) : p(p) {}
  void move(int x, int y) override { p.mx = x, p.my = y; }
  void key(int code) override { ++p.hits[code]; }
  QuietPlatform& p;
};

struct Lcg {
  std::uint32_t s;
  int next(int n) {
    s = s * 1103515245u + 12345u;
    return static_cast<int>((s >> 16) % static_cast<std::uint32_t>(n));
  }
};

// A started game of the advanced edition with a battle laid out: 40 chits
// a side, or a chit on every hex; one frame played.
struct Battle {
  QuietPlatform p;
  std::unique_ptr<GameState> g;

  explicit Battle(bool dense) {
    g = make_state(Edition::Advanced, &p);
    startup(*g);
    Lcg r{7};
    if (dense) {
      for (int x = 0; x < MAPW; ++x)
        for (int y = 0; y < MAPH; ++y) support::put_chit(*g, x, y, r.next(2) ? 1 + r.next(49) : 50 + r.next(50));
    } else {
      for (int side = 0; side < 2; ++side)
        for (int n = 0; n < 40;) {
          const int x = r.next(48), y = r.next(33);
          if (g->bigstore[x][y][L_CHIT] != 0) continue;
          support::put_chit(*g, x, y, side ? 50 + r.next(50) : 1 + r.next(49));
          ++n;
        }
    }
    g->mapleft = 16;
    g->maptop = 11;
    refresh(*g);
    frame(*g);
  }

  // One frame with the left button down at (x, y), then the pointer away.
  void click(int x, int y) {
    p.mx = x, p.my = y, p.left = true;
    frame(*g);
    p.left = false, p.mx = 512, p.my = 400;
  }
  // Frames until the turn is the player's again; their count.
  int finish_turn() {
    int n = 0;
    while (g->da != 2 && n < 5000) frame(*g), ++n;
    return n;
  }
};

using support::kDialX;
using support::kDialY;
constexpr int kMoveForMeX = 650, kMoveForMeY = 715;
constexpr int kReportX = 360, kReportY = 735;  // the REPORT button

TEST(FrameAllocations, ComputerAndMoveForMeTurnsAndTheReportTakeNothing) {
  for (const bool dense : {false, true}) {
    SCOPED_TRACE(dense ? "dense battle" : "light battle");
    Battle b(dense);
    struct Part {
      const char* what;
      int x, y;       // the click that starts it
      int shown;      // frames shown after it, or 0: until the player's turn
      int report_up;  // the report is up at its end
    };
    const Part parts[] = {
        {"computer turn", kDialX, kDialY, 0, 0},
        {"battle report", kReportX, kReportY, 30, 1},
        {"report closed", kReportX, kReportY, 2, 0},
        {"Move For Me turn", kMoveForMeX, kMoveForMeY, 0, 0},
        {"report refused after Move For Me", kReportX, kReportY, 30, 0},
        {"second computer turn", kDialX, kDialY, 0, 0},
    };
    for (const Part& part : parts) {
      SCOPED_TRACE(part.what);
      const long before = t_allocs;
      b.click(part.x, part.y);
      const int frames = part.shown ? part.shown : b.finish_turn();
      for (int i = 0; i < part.shown; ++i) frame(*b.g);
      const long taken = t_allocs - before;  // before any check, which may allocate
      EXPECT_EQ(taken, 0);
      EXPECT_EQ(b.g->da, 2);  // the player's turn again
      EXPECT_EQ(b.g->itsreported, part.report_up);
      EXPECT_GT(frames, part.shown ? 1 : 20);  // a whole turn was played
    }
  }
}

TEST(FrameAllocations, TheScriptedSessionTakesNothingAfterItsFirstFrame) {
  QuietPlatform p;
  auto g = make_state(Edition::Advanced, &p);
  QuietDriver d(p);
  long at_first = 0;
  int frames = 0;
  session::play(*g, d, [&](int n) {
    if (n == 0) at_first = t_allocs;
    frames = n + 1;
  });
  EXPECT_EQ(t_allocs - at_first, 0);
  EXPECT_GT(frames, 40);
}

}  // namespace
