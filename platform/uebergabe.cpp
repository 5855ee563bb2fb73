#include "platform/uebergabe.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/datei.h"

int Uebergabe(const char* programm) {
  const std::string pfad = "./" + FindeDatei(programm);
  std::fflush(nullptr);  // what is still buffered would be lost with the process image
  execl(pfad.c_str(), programm, "_execl", "two", static_cast<char*>(nullptr));
  return -1;
}
