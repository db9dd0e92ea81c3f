#pragma once
// A key held down on X11 repeats as press, release, press, release... unless the client asks
// the keyboard extension for detectable auto-repeat: then it repeats as press, press, ... and
// sends one release when the key is let go, as the program's keys expect. Qt tells only some
// of the repeats' releases apart (it looks for the next press already in its queue).
namespace qt {

// Asks the X server for detectable auto-repeat on the front end's connection; false off X11
// or when the server refuses it.
bool AskForDetectableAutoRepeat();

}  // namespace qt
