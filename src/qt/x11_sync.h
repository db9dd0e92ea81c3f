#pragma once
// Waits until the X server has carried out every request the front end has made, so that a
// window just created can be handed to another X client (a video engine drawing into it):
// that client's requests may otherwise reach the server first and find no such window.
// Does nothing off X11.
namespace qt {

void SyncWithXServer();

}  // namespace qt
