// A stand-in for the other program in hand-over tests: writes the arguments it was
// started with, one per line, to "argumente.txt" in the working folder.
#include <cstdio>

int main(int argc, char** argv) {
  std::FILE* datei = std::fopen("argumente.txt", "w");
  if (!datei) return 2;
  for (int i = 0; i < argc; ++i) std::fprintf(datei, "%s\n", argv[i]);
  std::fclose(datei);
  return 0;
}
