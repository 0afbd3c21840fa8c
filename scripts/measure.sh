#!/usr/bin/env bash
# The real window's costs: starts the game under Xvfb, lets it idle ten
# seconds, then plays one computer turn and shows the battle report for a
# while, and prints frames a second, CPU (percent of one core), resident
# memory and heap allocations per frame for the whole process (SDL and the
# X libraries included).
#
#   scripts/measure.sh [build dir] [screen size]     e.g. build 1280x1024
#
# Allocations and frames are counted by a small LD_PRELOAD library built
# here: every malloc, calloc and realloc, and every paced frame (the frame
# pacing asks SDL for the counter frequency once a frame).
set -euo pipefail

BUILD=${1:-build}
SIZE=${2:-1024x768}
DISPLAY_NUM=${MEASURE_DISPLAY:-91}
GAME=$BUILD/run/skirmora_adv
[ -x "$GAME" ] || { echo "no $GAME: build first" >&2; exit 1; }
WORK=$(mktemp -d)
trap 'kill $GAME_PID $XVFB_PID 2>/dev/null || true; rm -rf "$WORK"' EXIT

cat > "$WORK/count.c" <<'EOF'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdatomic.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
extern void* __libc_malloc(size_t);
extern void* __libc_calloc(size_t, size_t);
extern void* __libc_realloc(void*, size_t);
#include <time.h>
static atomic_long allocs, frames;
static struct timespec born, first_frame;
static double ms_between(struct timespec a, struct timespec b) {
  return (b.tv_sec - a.tv_sec) * 1e3 + (b.tv_nsec - a.tv_nsec) / 1e6;
}
void* malloc(size_t n) { atomic_fetch_add(&allocs, 1); return __libc_malloc(n); }
void* calloc(size_t a, size_t b) { atomic_fetch_add(&allocs, 1); return __libc_calloc(a, b); }
void* realloc(void* p, size_t n) { atomic_fetch_add(&allocs, 1); return __libc_realloc(p, n); }
uint64_t SDL_GetPerformanceFrequency(void) {
  static uint64_t (*real)(void);
  if (!real) real = (uint64_t (*)(void))dlsym(RTLD_NEXT, "SDL_GetPerformanceFrequency");
  if (atomic_fetch_add(&frames, 1) == 0) clock_gettime(CLOCK_MONOTONIC, &first_frame);
  return real();
}
static void* report(void* arg) {
  const char* path = arg;
  for (;;) {
    char line[96];
    const long f = atomic_load(&frames);
    int n = snprintf(line, sizeof line, "%ld %ld %.1f\n", atomic_load(&allocs), f,
                     f ? ms_between(born, first_frame) : -1.0);
    // Written beside and renamed, so that a reader never sees half a line.
    char temp[4096];
    snprintf(temp, sizeof temp, "%s.new", path);
    int fd = open(temp, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      if (write(fd, line, (size_t)n) < 0) {}
      close(fd);
      rename(temp, path);
    }
    usleep(100000);
  }
  return 0;
}
__attribute__((constructor)) static void start(void) {
  clock_gettime(CLOCK_MONOTONIC, &born);
  const char* p = getenv("MEASURE_COUNTS");
  if (!p) return;
  pthread_t t;
  pthread_create(&t, 0, report, (void*)p);
}
EOF
cc -O2 -shared -fPIC -o "$WORK/count.so" "$WORK/count.c" -ldl -lpthread

Xvfb ":$DISPLAY_NUM" -screen 0 "${SIZE}x24" -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
for _ in $(seq 50); do xdpyinfo -display ":$DISPLAY_NUM" >/dev/null 2>&1 && break; sleep 0.1; done

START=$(date +%s.%N)
DISPLAY=":$DISPLAY_NUM" MEASURE_COUNTS="$WORK/counts" LD_PRELOAD="$WORK/count.so" "$GAME" &
GAME_PID=$!

ticks() { awk '{print $14 + $15}' "/proc/$GAME_PID/stat"; }
counts() { cat "$WORK/counts"; }
HZ=$(getconf CLK_TCK)

# Start-up: until the first frame is paced.
for _ in $(seq 1000); do
  [ "$(awk '{print $2 + 0}' "$WORK/counts" 2>/dev/null || echo 0)" -gt 0 ] 2>/dev/null && break
  sleep 0.005
done
FIRST=$(date +%s.%N)
sleep 2  # settle

read -r A0 F0 UP < <(counts); C0=$(ticks); T0=$(date +%s.%N)
sleep 10
read -r A1 F1 _ < <(counts); C1=$(ticks); T1=$(date +%s.%N)
RSS=$(awk '/VmRSS/ {print $2}' "/proc/$GAME_PID/status")

# A click on the game's point (x, y) of 1024 x 768: the window shows the
# game scaled by the smaller of the two ratios and centred, with bars
# beside or above it when the screen is not 4:3. The game reads the button
# once a frame, so it is held for a few frames.
click() {
  local at
  at=$(awk -v w="${SIZE%x*}" -v h="${SIZE#*x}" -v x="$1" -v y="$2" 'BEGIN {
    s = w / 1024 < h / 768 ? w / 1024 : h / 768
    printf "%d %d", int((w - int(1024 * s)) / 2 + (x + 0.5) * s), int((h - int(768 * s)) / 2 + (y + 0.5) * s)
  }')
  # shellcheck disable=SC2086
  DISPLAY=":$DISPLAY_NUM" xdotool mousemove --sync $at mousedown 1 sleep 0.1 mouseup 1 \
    mousemove "$(( ${SIZE%x*} / 2 ))" "$(( ${SIZE#*x} / 2 ))" >/dev/null 2>&1 || true
}

# One computer turn: the turn dial, then the time the turn runs.
read -r A2 F2 _ < <(counts); C2=$(ticks); T2=$(date +%s.%N)
click 420 730
sleep 0.4
[ -n "${MEASURE_SHOT:-}" ] && DISPLAY=":$DISPLAY_NUM" import -window root "$MEASURE_SHOT" 2>/dev/null || true
sleep 1.1
read -r A3 F3 _ < <(counts); C3=$(ticks); T3=$(date +%s.%N)

# The battle report: its button, the report up for a second and a half,
# then the button again.
read -r A4 F4 _ < <(counts); C4=$(ticks); T4=$(date +%s.%N)
click 360 735
sleep 1.5
read -r A5 F5 _ < <(counts); C5=$(ticks); T5=$(date +%s.%N)
click 360 735

awk -v a0="$A0" -v a1="$A1" -v f0="$F0" -v f1="$F1" -v c0="$C0" -v c1="$C1" -v t0="$T0" -v t1="$T1" \
    -v a2="$A2" -v a3="$A3" -v f2="$F2" -v f3="$F3" -v c2="$C2" -v c3="$C3" -v t2="$T2" -v t3="$T3" \
    -v a4="$A4" -v a5="$A5" -v f4="$F4" -v f5="$F5" -v c4="$C4" -v c5="$C5" -v t4="$T4" -v t5="$T5" \
    -v hz="$HZ" -v rss="$RSS" -v start="$START" -v first="$FIRST" -v up="$UP" -v size="$SIZE" 'BEGIN {
  d = t1 - t0; frames = f1 - f0
  printf "screen %s\n", size
  printf "start-up to first presented frame: %.0f ms in the process (%.0f ms from outside)\n", up, (first - start) * 1000
  printf "idle: %d frames in %.1f s = %.1f frames/s\n", frames, d, frames / d
  printf "idle CPU: %.1f%% of one core\n", 100 * (c1 - c0) / hz / d
  printf "idle heap allocations: %d = %.3f per frame\n", a1 - a0, frames ? (a1 - a0) / frames : 0
  printf "resident memory: %.1f MB\n", rss / 1024
  d2 = t3 - t2  # the turn and the frames after it, with the shot taken
  printf "computer turn: %d frames in %.1f s, CPU %.1f%% of one core, %d allocations\n", f3 - f2, d2, 100 * (c3 - c2) / hz / d2, a3 - a2
  d3 = t5 - t4
  printf "battle report: %d frames in %.1f s, CPU %.1f%% of one core, %d allocations\n", f5 - f4, d3, 100 * (c5 - c4) / hz / d3, a5 - a4
}'
