#pragma once
#include <string>

// Appends one line to "Protokoll.log". The first line of a run empties the file and
// writes the start line before it. Never fails visibly.
void Protokolliere(const char* text);
void Protokolliere(const std::string& text);

// For tests: makes the next call behave like the first of a run again.
void SetzeProtokollZurueck();
