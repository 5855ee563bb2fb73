#pragma once
// Background music from the pack's playlist. (Placeholder.)

class MUSIK {
 public:
  bool an = true;  // switched on (F1 toggles)
  // Keeps a track playing; closes the stream while switched off.
  void Aktualisiere();
};
