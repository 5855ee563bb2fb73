#pragma once
// The one place that knows every subsystem: it builds the game's global objects in order,
// tears them down in reverse, and tells the world model which class to make for each
// type code.

// Builds the global objects in order: save store (reads "Konfig.cfg" and puts unplayable
// settings right), strategy map, display, object registry and load table, map, object
// list, menu list, music (then the sound device); the pointer starts at (0, 0, 0). The
// classes are entered in the factory and the map reports its progress to the display.
void ErzeugeGlobaleObjekte();
// Destroys them in the reverse order; the pointers become null.
void ZerstoereGlobaleObjekte();

// Enters the maker of every world-object class under its type code.
void MeldeKlassenAn();
