/*
 * Opens and closes the log for each line; one flag decides between emptying and extending it.
 */
#include "core/protokoll.h"

#include <cstdio>

#include "platform/datei.h"

namespace {
bool ersterAufruf = true;
}

void Protokolliere(const char* text) {
  std::FILE* datei;
  if (ersterAufruf) {
    // Cleared before the open, so after a failed first open later lines append without the start
    // line.
    ersterAufruf = false;
    datei = OeffneDatei("Protokoll.log", "w");
    if (datei) std::fputs("Programm wird gestartet (Beta 4)\n", datei);
  } else {
    datei = OeffneDatei("Protokoll.log", "a");
  }
  if (!datei) return;
  std::fputs(text ? text : "", datei);
  std::fputc('\n', datei);
  std::fclose(datei);
}

void Protokolliere(const std::string& text) { Protokolliere(text.c_str()); }

void SetzeProtokollZurueck() { ersterAufruf = true; }
