#pragma once
// The phonetic font "pron" that the build makes (tools/fonts/make_pron_font.py) and embeds.
// An installed font of that name wins; otherwise the embedded one is registered with Qt.

namespace qt {

// Registers the embedded "pron" (regular and bold) unless the system has that family. Needs
// the Qt application; safe to call again. Whether the embedded font is the one in use.
bool RegisterPhoneticFont();

}  // namespace qt
