#pragma once
// The game's data, settings and saves name their files without regard to case, so every
// path given here is matched against what lies on disk ignoring case.
#include <cstdio>
#include <string>

// The name on disk that matches the path, folder by folder, ignoring case. When a part
// has no match, the rest of the path is kept as given (so a new file is created under
// the given name in the matching folder).
std::string FindeDatei(const std::string& pfad);

// fopen through FindeDatei.
std::FILE* OeffneDatei(const std::string& pfad, const char* modus);

// Existence test as the runtime's access(name, 0), through FindeDatei.
bool DateiExistiert(const std::string& pfad);

// remove and rename through FindeDatei; true on success.
bool EntferneDatei(const std::string& pfad);
bool BenenneUm(const std::string& alt, const std::string& neu);

// Whether a name used inside a folder ("Spielstaende/" + name + ".tsz") stays there: no
// "/" or "\\", no control character, no leading ".".
bool BleibtImOrdner(const std::string& name);

// Flushes an open file to the disk (fflush, then fsync): what is written survives a crash
// of the system once this returns true.
bool SichereDatei(std::FILE* datei);
// The same for a closed file named by its path.
bool SichereDatei(const std::string& pfad);
// Makes the names in a folder (a rename or a new file in it) survive a crash of the system.
bool SichereOrdner(const std::string& ordner);
// The time all calls of the two took in this process, in seconds (for the benchmarks).
double SicherungsZeit();
