#pragma once
// The game program's entry: start-up, main loop and shut-down.

// Runs the whole game; returns the program's exit code.
int SpielHauptprogramm();
