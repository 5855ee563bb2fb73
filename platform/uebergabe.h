#pragma once
// The hand-over between the two programs: the running process is replaced by the other
// program, which lies in the working folder. Nothing but the fixed arguments passes.

// Replaces the process with "./<programm>" (the name matched on disk without regard to
// case), started with the arguments <programm>, "_execl", "two". Returns only when that
// failed: -1, with errno telling why. Shut SDL down before calling it.
int Uebergabe(const char* programm);
