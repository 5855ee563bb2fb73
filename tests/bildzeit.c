// Frame times of the real game, for scripts/grenzfaelle.sh. Loaded into TB with LD_PRELOAD,
// it wraps SDL_Flip (the game shows every frame and the loading bar with it, and calls no
// SDL_UpdateRect) and appends one line per flip to the file that BILDZEIT_DATEI names: the
// wall clock after the flip in seconds (as `date +%s.%N` gives it) and the milliseconds
// since the previous flip (0 for the first). Each line is one write, so what was written
// stays when the game dies. The variable is taken out of the environment at start, so the
// launcher the game hands over to writes nothing.
//
//   cc -shared -fPIC -O2 -o bildzeit.so tests/bildzeit.c -ldl
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

typedef struct SDL_Surface SDL_Surface;

static int datei = -1;
static double letztes = -1;  // the monotonic clock at the previous flip, in ms

__attribute__((constructor)) static void OeffneDatei(void) {
  const char* name = getenv("BILDZEIT_DATEI");
  if (!name) return;
  datei = open(name, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  unsetenv("BILDZEIT_DATEI");
}

static void VermerkeBild(void) {
  if (datei < 0) return;
  struct timespec wand, uhr;
  clock_gettime(CLOCK_REALTIME, &wand);
  clock_gettime(CLOCK_MONOTONIC, &uhr);
  const double jetzt = uhr.tv_sec * 1e3 + uhr.tv_nsec * 1e-6;
  char zeile[64];
  const int n = snprintf(zeile, sizeof zeile, "%lld.%06ld %.3f\n", (long long)wand.tv_sec,
                         wand.tv_nsec / 1000, letztes < 0 ? 0.0 : jetzt - letztes);
  letztes = jetzt;
  if (n > 0 && write(datei, zeile, (size_t)n) < 0) datei = -1;
}

int SDL_Flip(SDL_Surface* schirm) {
  static int (*echt)(SDL_Surface*);
  if (!echt) echt = (int (*)(SDL_Surface*))dlsym(RTLD_NEXT, "SDL_Flip");
  const int ergebnis = echt ? echt(schirm) : -1;
  VermerkeBild();
  return ergebnis;
}
