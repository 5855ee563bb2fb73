#pragma once
// The saved records of the buildings, the producers and the settlers: one table per class
// (savegame/objektsatz.h), each its base class's rows with its own added. A class's
// Speichere, Lade and Verknuepfe walk its table; the start of the program enters each
// table beside the class's maker, so the loader checks a record with the same rows.
#include "core/basissatz.h"

class GEBAUDE;
class HAUPTQ;
class PRODGEB;
class ZALP;
class MINEL;
class BACK;
class DORF;
class KOHLEKR;
class KATA;
class ZKLOSTER;
class FABRIK;
class SAEGE;

// Every building: in the list file its stock, then its carriers under way.
const SATZTABELLE<GEBAUDE>& GebaeudeSatz();
// + the finished flag.
const SATZTABELLE<HAUPTQ>& HauptquartierSatz();
// + switch, progress, working flag, carriers and workers at home; in the list file the
// workers away and the settlers asked for. Producers without fields of their own use it.
const SATZTABELLE<PRODGEB>& ProduktionSatz();
// Each producer's own fields added to the producers' rows.
const SATZTABELLE<MINEL>& MinenSatz();  // the animation clock and the good
const SATZTABELLE<BACK>& BaeckereiSatz();
const SATZTABELLE<DORF>& DorfSatz();
const SATZTABELLE<KOHLEKR>& KraftwerkSatz();  // also the nuclear plant's
const SATZTABELLE<KATA>& KatapultSatz();
const SATZTABELLE<ZKLOSTER>& KlosterSatz();
const SATZTABELLE<FABRIK>& FabrikSatz();
const SATZTABELLE<SAEGE>& SaegewerkSatz();
// The settler: the moving objects' rows + home, target, job, state, marker; in the list
// file after the path its cargo.
const SATZTABELLE<ZALP>& ZalpSatz();
