/* Preloaded into a measured program: notes the monotonic time of the first presented frame
   and counts presented frames, written to $PRESENT_PROBE_OUT when the program ends. A frame is
   presented by the renderer's present or, by a program drawing into the window's own pixels,
   by pushing some of them to the screen. Both are looked up by name, so no SDL header is
   needed. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static double first_present = -1;
static long presents = 0;

static double monotonic_seconds(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

static void write_figures(void) {
  const char* path = getenv("PRESENT_PROBE_OUT");
  if (!path) return;
  FILE* out = fopen(path, "w");
  if (!out) return;
  fprintf(out, "%.6f %ld\n", first_present, presents);
  fclose(out);
}

static void presented(void) {
  if (first_present < 0) {
    first_present = monotonic_seconds();
    write_figures();
  }
  ++presents;
  /* Kept current so a program ended by a signal still leaves its count. */
  if (presents % 30 == 0) write_figures();
}

void SDL_RenderPresent(void* renderer) {
  static void (*real)(void*) = NULL;
  if (!real) {
    real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    atexit(write_figures);
  }
  real(renderer);
  presented();
}

int SDL_UpdateWindowSurfaceRects(void* window, const void* rects, int count) {
  static int (*real)(void*, const void*, int) = NULL;
  if (!real) {
    real = (int (*)(void*, const void*, int))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects");
    atexit(write_figures);
  }
  int result = real(window, rects, count);
  presented();
  return result;
}
