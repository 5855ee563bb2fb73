#include "display/anzeige.h"

ANZEIGE::ANZEIGE() {}
ANZEIGE::~ANZEIGE() {}
void ANZEIGE::Zeichne(POSITION, int32_t) {}
void ANZEIGE::Scrolle(POSITION, POSITION schritt) { ansicht += schritt; }
void ANZEIGE::Klicke(POSITION) {}
POSITION ANZEIGE::BestimmeFeld(POSITION) { return POSITION(0, 0, ansicht.z); }
void ANZEIGE::SpeichereBildschirm() {}
void ANZEIGE::ErzeugeMinikarten(int32_t) {}
void ANZEIGE::ZeichneMinikarte(int32_t) {}
void ANZEIGE::ZeigeFortschritt(double, const std::string&) {}
