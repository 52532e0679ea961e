#include "report/report_style.h"

#include <QTextLayout>
#include <QTextOption>

namespace zarvo::report {

namespace {
constexpr double kSideMarginMm = 20;
constexpr double kTopMarginMm = 16;
constexpr double kBottomMarginMm = 20;
constexpr double kFooterHeightMm = 6;
} // namespace

QRectF PageStyle::body() const {
    return {mm(kSideMarginMm), mm(kTopMarginMm), mm(kPageWidthMm - 2 * kSideMarginMm),
            mm(kPageHeightMm - kTopMarginMm - kBottomMarginMm)};
}

QRectF PageStyle::footer() const {
    return {mm(kSideMarginMm), mm(kPageHeightMm - kBottomMarginMm + 6),
            mm(kPageWidthMm - 2 * kSideMarginMm), mm(kFooterHeightMm)};
}

QString qt(const std::string& text) {
    QString result = QString::fromStdString(text);
    constexpr QChar kMinusSign(0x2212);
    for (qsizetype i = 0; i + 1 < result.size(); ++i) {
        if (result[i] == kMinusSign && (result[i + 1].isDigit() || result[i + 1] == u'.')) {
            result[i] = u'-';
        }
    }
    return result;
}

QStringList PageStyle::lines(const QFont& f, const QString& text, double width, int maxLines,
                             double indent) const {
    // One paragraph: a line break typed into a field is a space here.
    const QString simple = text.simplified();
    QTextLayout layout(simple, f, &device_);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList result;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(result.isEmpty() ? width : width - indent);
        const qsizetype end = line.textStart() + line.textLength();
        if (result.size() + 1 >= maxLines && end < simple.size()) {
            result << metrics(f).elidedText(simple.mid(line.textStart()), Qt::ElideRight,
                                            result.isEmpty() ? width : width - indent);
            break;
        }
        result << simple.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    if (result.isEmpty()) {
        result << QString();
    }
    return result;
}

QFont PageStyle::font(double points, bool bold) const {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    // Sizes follow the device, whatever its resolution.
    f.setPixelSize(qRound(points / 72.0 * device_.logicalDpiY()));
    f.setBold(bold);
    // No hinting: the same glyph positions on every device.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

} // namespace zarvo::report
