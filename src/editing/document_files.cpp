#include "editing/document_files.h"

#include <cerrno>
#include <filesystem>

#include "app/main_form.h"
#include "base/document.h"
#include "base/write_failure.h"
#include "editing/editing_texts.h"

namespace editing {

StoredText ReadStored(const app::MainForm& m, std::string_view programPath) {
    const auto path = m.programFolder.Resolve(programPath);
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) return {};
    auto text = base::ReadDocumentText(path);
    if (!text) return {StoredText::Unreadable, ""};
    return {StoredText::Ready, std::move(*text)};
}

bool SaveStored(app::MainForm& m, std::string_view programPath, std::string_view text) {
    const auto path = m.programFolder.Resolve(programPath);
    int error = EINVAL;
    if (!path.empty() && base::WriteDocumentText(path, text, &error)) return true;
    m.env.Desktop().MsgBox(base::UnsavedFileNotice(programPath, error), ui::mb::OkOnly | ui::mb::Exclamation, kTipTitle);
    return false;
}

}  // namespace editing
