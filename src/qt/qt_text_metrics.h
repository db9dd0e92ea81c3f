#pragma once
// Text measurement with the fonts that draw the text.
#include "qt/twips.h"
#include "ui/text_metrics.h"

namespace qt {

class QtTextMetrics final : public ui::TextMetrics {
public:
    explicit QtTextMetrics(const TwipScale& scale) : scale_(scale) {}
    double TextWidth(const ui::Font& font, std::string_view line) const override;
    double TextHeight(const ui::Font& font) const override;
    double TextAscent(const ui::Font& font) const override;

private:
    const TwipScale& scale_;
};

}  // namespace qt
