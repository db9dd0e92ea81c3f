#include "qt/drawing.h"

#include <QHash>
#include <QTextOption>
#include <algorithm>
#include <cmath>

#include "qt/colors.h"
#include "qt/fonts.h"
#include "qt/twips.h"
#include "ui/containers.h"
#include "ui/environment.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/shapes.h"
#include "ui/text_metrics.h"

namespace qt {
namespace {

QHash<QString, QPixmap>& Pictures() {
    static QHash<QString, QPixmap> cache;
    return cache;
}

int AlignmentFlags(ui::Alignment a) {
    switch (a) {
        case ui::Alignment::Right: return Qt::AlignRight;
        case ui::Alignment::Center: return Qt::AlignHCenter;
        default: return Qt::AlignLeft;
    }
}

void DrawFlatBorder(QPainter& p, const QRect& r, const QColor& color) {
    p.setPen(color);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

void DrawLabel(QPainter& p, const ui::Label& l, const QRect& r, const TwipScale& scale) {
    if (l.BackStyle() == ui::Opaque) p.fillRect(r, ToQColor(l.BackColor()));
    if (l.BorderStyle() == 1) DrawFlatBorder(p, r, Qt::black);
    if (l.Caption().empty()) return;
    p.setFont(QFontFor(l.Font()));
    // Disabled labels show their text greyed, like the platform's.
    p.setPen(l.IsEffectivelyEnabled() ? ToQColor(l.ForeColor()) : QColor(128, 128, 128));
    const int align = AlignmentFlags(l.Alignment()) | Qt::AlignTop | Qt::TextSingleLine |
                      (l.UseMnemonic() ? Qt::TextShowMnemonic : 0) | Qt::TextDontClip;
    // Lines break where the model measured them, so a wrapped label's height
    // and its drawn lines always agree. A label of a fixed size with room for more than
    // one line breaks its text at its width too (a long Chinese sentence given the
    // height of its wrapped lines), so none runs past the label's right edge.
    const ui::TextMetrics& metrics = l.Parent().Env().Metrics();
    const double lineHeight = metrics.TextHeight(l.Font());
    std::vector<std::string> lines;
    if (l.WordWrap() || (!l.AutoSize() && lineHeight > 0 && l.Height() >= 2 * lineHeight)) {
        lines = ui::WrapLines(metrics, l.Font(), l.Caption(), l.Width());
    } else {
        for (std::string_view line : ui::SplitLines(l.Caption())) lines.emplace_back(line);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int top = r.top() + scale.ToPixels(double(i) * lineHeight);
        const QRect row(r.left(), top, r.width(), scale.ToPixels(lineHeight));
        p.drawText(row, align, QString::fromStdString(lines[i]));
    }
}

// A picture whose file is missing or unreadable: a plain raised face where it would stand,
// so that a thumb, an icon or a tick is still seen and found.
void DrawMissingPicture(QPainter& p, const QRect& r) {
    if (r.width() <= 0 || r.height() <= 0) return;
    p.fillRect(r, QColor(212, 208, 200));
    DrawFlatBorder(p, r, QColor(128, 128, 128));
    if (r.width() > 4 && r.height() > 4) {
        p.setPen(Qt::white);
        p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
        p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
    }
}

// At a device pixel ratio between whole numbers (1.5 at 144 dpi) an edge of `r` can fall in the
// middle of a device pixel: a widget's own drawing leaves that pixel out, a picture drawn to `r`
// takes it (a strip of the skin stood out a device pixel below the course tree). The rectangle
// is taken to the device pixels whose middles it holds, as a fill is.
QRectF OnWholeDevicePixels(const QPainter& p, const QRect& r) {
    const QTransform toDevice = p.deviceTransform();
    if (toDevice.isRotating()) return r;
    const QRectF onDevice = toDevice.mapRect(QRectF(r));
    const auto edge = [](qreal x) { return std::ceil(x - 0.5); };
    const QRectF snapped(QPointF(edge(onDevice.left()), edge(onDevice.top())),
                         QPointF(edge(onDevice.right()), edge(onDevice.bottom())));
    return toDevice.inverted().mapRect(snapped);
}

void DrawImage(QPainter& p, const ui::Image& img, const QRect& r) {
    const QPixmap& pm = PictureFor(img.Picture());
    if (pm.isNull() && !img.Picture().empty()) DrawMissingPicture(p, r);
    if (!pm.isNull()) {
        const QRectF target = OnWholeDevicePixels(p, r);
        if (img.Stretch()) p.drawPixmap(target, pm, QRectF(pm.rect()));
        else p.drawPixmap(target, pm, QRectF(0, 0, r.width(), r.height()));
    }
    if (img.BorderStyle() == 1) DrawFlatBorder(p, r, Qt::black);
}

Qt::PenStyle PenStyleOf(int borderStyle) {
    switch (borderStyle) {
        case 0: return Qt::NoPen;
        case 2: return Qt::DashLine;
        case 3: return Qt::DotLine;
        case 4: return Qt::DashDotLine;
        case 5: return Qt::DashDotDotLine;
        default: return Qt::SolidLine;
    }
}

void DrawShape(QPainter& p, const ui::Shape& s, const QRect& r) {
    QPen pen(ToQColor(s.BorderColor()), std::max(1, s.BorderWidth()), PenStyleOf(s.BorderStyle()));
    const int inset = pen.width() / 2;
    QRect box = r.adjusted(inset, inset, -inset - 1, -inset - 1);
    const int kind = s.ShapeKind();
    if (kind == 1 || kind == 3 || kind == 5) {  // square kinds: centred, the shorter side
        const int side = std::min(box.width(), box.height());
        box = QRect(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, kind >= 2);
    p.setPen(pen);
    if (s.FillStyle() == 0) p.setBrush(ToQColor(s.FillColor()));
    else if (s.BackStyle() == ui::Opaque) p.setBrush(ToQColor(s.BackColor()));
    else p.setBrush(Qt::NoBrush);
    if (kind == 2 || kind == 3) p.drawEllipse(box);
    else if (kind == 4 || kind == 5) p.drawRoundedRect(box, 20, 20, Qt::RelativeSize);
    else p.drawRect(box);
    p.restore();
}

void DrawLine(QPainter& p, const ui::Line& l, const TwipScale& scale, const QRect& r) {
    QPen pen(ToQColor(l.BorderColor()), std::max(1, l.BorderWidth()), PenStyleOf(l.BorderStyle()));
    p.save();
    p.setPen(pen);
    // r is the line's box already moved inside its container's border.
    const QPoint a(scale.ToPixels(l.X1()), scale.ToPixels(l.Y1()));
    const QPoint b(scale.ToPixels(l.X2()), scale.ToPixels(l.Y2()));
    const QPoint shift = r.topLeft() - QRect(a, b).normalized().topLeft();
    p.drawLine(a + shift, b + shift);
    p.restore();
}

}  // namespace

const QPixmap& PictureFor(const std::string& path) {
    static const QPixmap none;
    if (path.empty()) return none;
    const QString key = QString::fromStdString(path);
    auto& cache = Pictures();
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.insert(key, QPixmap(key));
    return *it;
}

void ForgetPictures() { Pictures().clear(); }

void DrawBackground(QPainter& p, const QRect& r, long backColor, const std::string& picture) {
    p.fillRect(r, ToQColor(backColor));
    const QPixmap& pm = PictureFor(picture);
    if (!pm.isNull()) p.drawPixmap(r.topLeft(), pm);
}

void DrawSunkenBorder(QPainter& p, const QRect& r) {
    auto ring = [&p](const QRect& at, const QColor& topLeft, const QColor& bottomRight) {
        p.setPen(topLeft);
        p.drawLine(at.topLeft(), at.topRight());
        p.drawLine(at.topLeft(), at.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(at.bottomLeft(), at.bottomRight());
        p.drawLine(at.topRight(), at.bottomRight());
    };
    ring(r, QColor(128, 128, 128), QColor(255, 255, 255));
    ring(r.adjusted(1, 1, -1, -1), QColor(64, 64, 64), QColor(192, 192, 192));
}

void DrawControl(QPainter& p, const ui::Control& c, const QRect& r, const TwipScale& scale) {
    switch (c.kind()) {
        case ui::Kind::Label: DrawLabel(p, static_cast<const ui::Label&>(c), r, scale); break;
        case ui::Kind::Image: DrawImage(p, static_cast<const ui::Image&>(c), r); break;
        case ui::Kind::Shape: DrawShape(p, static_cast<const ui::Shape&>(c), r); break;
        case ui::Kind::Line: DrawLine(p, static_cast<const ui::Line&>(c), scale, r); break;
        default: break;
    }
}

}  // namespace qt
