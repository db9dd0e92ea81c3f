#pragma once
// Qt's own dialogs (font, colour, file, message box buttons) in the program's language,
// Chinese, from the translations the Qt packages install; where none are installed they
// stay in English.

namespace qt {

// Installs Qt's Chinese translations in the running application, once.
void SpeakProgramLanguage();

}  // namespace qt
