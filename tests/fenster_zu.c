// Closes a window as a window manager's close button does, for scripts/grenzfaelle.sh: sends
// it the WM_DELETE_WINDOW message, which SDL turns into SDL_QUIT (xdotool's windowkill
// would cut the program off from the X server instead).
//
//   cc -O2 -o fenster_zu tests/fenster_zu.c -lX11
//   fenster_zu <window id>
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "Aufruf: fenster_zu <Fenster-Id>\n");
    return 2;
  }
  Display* anzeige = XOpenDisplay(NULL);
  if (!anzeige) {
    fprintf(stderr, "kein X-Server\n");
    return 1;
  }
  const Window fenster = (Window)strtoul(argv[1], NULL, 0);
  XEvent nachricht = {0};
  nachricht.xclient.type = ClientMessage;
  nachricht.xclient.window = fenster;
  nachricht.xclient.message_type = XInternAtom(anzeige, "WM_PROTOCOLS", False);
  nachricht.xclient.format = 32;
  nachricht.xclient.data.l[0] = (long)XInternAtom(anzeige, "WM_DELETE_WINDOW", False);
  nachricht.xclient.data.l[1] = CurrentTime;
  const Status gesendet = XSendEvent(anzeige, fenster, False, NoEventMask, &nachricht);
  XSync(anzeige, False);
  XCloseDisplay(anzeige);
  return gesendet ? 0 : 1;
}
