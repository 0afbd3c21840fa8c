// The frame loop: one frame runs the steps of shell/steps.h and is
// presented; the loop runs frames until Escape.
#include "platform/platform.h"
#include "shell/shell.h"
#include "shell/steps.h"

namespace sk {

namespace {

// The steps of shell/steps.h, in its order.
void frame_steps(GameState& g) {
  for (FrameStep step : kFrameSteps) step(g);
}

}  // namespace

void frame(GameState& g) {
  try {
    frame_steps(g);
  } catch (const plat::WindowClosed&) {
    // The window was closed during a wait: the rest of the frame is skipped
    // and the loop ends after it.
  }
  g.pf->present();
}

long run_loop(GameState& g, long max_frames) {
  plat::Platform& p = *g.pf;
  long n = 0;
  while (max_frames < 0 || n < max_frames) {
    if (p.key_hits(plat::KEY_ESCAPE) != 0 || p.quit_requested()) g.quit = true;
    if (g.quit) break;
    frame(g);
    ++n;
  }
  return n;
}

int run_game(GameState& g) {
  startup(g);
  run_loop(g);
  return 0;
}

}  // namespace sk
