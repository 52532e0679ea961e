// Writes every scheme page, with sample texts in grey field boxes, and every
// picture of the assets folder as PNG files, so that they can be looked at.
// A tool for the developer; not installed.
//
//   zarvo_render_drawings OUTDIR [ASSETSDIR]
#include "page_image.h"

#include "drawings/scheme_drawing.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>

#ifdef ZARVO_RENDER_SVG
#include <QSvgRenderer>
#endif

#include <cstdio>

namespace {

using zarvo::drawings::FieldSpot;
using zarvo::drawings::SchemeDrawing;
using zarvo::drawings::ValueKind;

// Fields as the window shows them: a frame, a pressure on white, a distance
// on sky blue, in the window's small font.
void drawSampleFields(QImage& image, const SchemeDrawing& drawing, double scale) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    painter.setFont(font);
    for (const FieldSpot& spot : drawing.spots()) {
        const bool distance = spot.kind() == ValueKind::Distance;
        painter.setPen(QPen(QColor(0x7A, 0x7A, 0x7A), 1));
        painter.setBrush(distance ? QColor(166, 202, 240) : QColor(Qt::white));
        painter.drawRect(spot.box.adjusted(0.5, 0.5, -0.5, -0.5));
        painter.setPen(Qt::black);
        painter.drawText(spot.box.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         distance ? QStringLiteral("24.75") : QStringLiteral("-0.035"));
    }
}

bool writePages(const QDir& out) {
    for (const std::string_view name : zarvo::drawings::schemePageNames()) {
        const SchemeDrawing* drawing = zarvo::drawings::schemeDrawing(name);
        for (const int scale : {1, 2}) {
            QImage image = zarvo::drawings::test::renderPage(*drawing, scale);
            drawSampleFields(image, *drawing, scale);
            const QString file = out.filePath(
                QStringLiteral("page-%1@%2x.png")
                    .arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())))
                    .arg(scale));
            if (!image.save(file)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return false;
            }
        }
    }
    return true;
}

#ifdef ZARVO_RENDER_SVG
// Each picture at its own size and at four times that size.
bool writePictures(const QDir& assets, const QDir& out) {
    QDirIterator it(assets.path(), {QStringLiteral("*.svg")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QSvgRenderer renderer(path);
        if (!renderer.isValid()) {
            std::fprintf(stderr, "not a valid picture: %s\n", qPrintable(path));
            return false;
        }
        const QString stem =
            assets.relativeFilePath(path).replace(QLatin1Char('/'), QLatin1Char('-')).chopped(4);
        for (const int scale : {1, 4}) {
            QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            renderer.render(&painter);
            painter.end();
            const QString file = out.filePath(QStringLiteral("%1@%2x.png").arg(stem).arg(scale));
            if (!image.save(file)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return false;
            }
        }
    }
    return true;
}
#endif

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: zarvo_render_drawings OUTDIR [ASSETSDIR]\n");
        return 2;
    }
    const QDir out(arguments.at(1));
    if (!QDir().mkpath(out.path()) || !writePages(out)) {
        return 1;
    }
    if (arguments.size() > 2) {
#ifdef ZARVO_RENDER_SVG
        if (!writePictures(QDir(arguments.at(2)), out)) {
            return 1;
        }
#else
        std::fprintf(stderr, "built without Qt SVG: pictures not written\n");
        return 1;
#endif
    }
    return 0;
}
