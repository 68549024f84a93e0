/* Preloaded into a measured program: notes the monotonic time of the first presented frame
   and counts presented frames, written to $PRESENT_PROBE_OUT when the program ends. The
   renderer's present is looked up by name, so no SDL header is needed. */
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

void SDL_RenderPresent(void* renderer) {
  static void (*real)(void*) = NULL;
  if (!real) {
    real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    atexit(write_figures);
  }
  real(renderer);
  if (first_present < 0) {
    first_present = monotonic_seconds();
    write_figures();
  }
  ++presents;
  /* Kept current so a program ended by a signal still leaves its count. */
  if (presents % 30 == 0) write_figures();
}
