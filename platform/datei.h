#pragma once
// Files are named as on the original platform, where case does not matter: every path
// given here is matched against what lies on disk without regard to case.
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
