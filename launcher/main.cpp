/*
 * Hands the whole run to StarterHauptprogramm and returns its exit code.
 */
#include "launcher/starter.h"

int main(int, char**) { return Starter::StarterHauptprogramm(); }
