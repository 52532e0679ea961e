// zarvo_render_pictures MANIFEST ASSETS_DIR OUT_DIR
//
// A build step: draws every SVG the manifest names at each size given there,
// once at that size (OUT_DIR/<name>/<W>x<H>.png) and once at twice it
// (<W>x<H>@2x.png), and writes OUT_DIR/pictures.qrc listing them, with
// OUT_DIR/pictures.index ("<name> <W>x<H> ..." per line). The program
// then shows ready-made pictures: no SVG is parsed or drawn while it starts.
// <name> is the SVG's path without ".svg" ("toolbar/map").
//
// A line that ends with the word "unpacked" also gets its pictures at their
// own size as bare pixels (<W>x<H>.argb32: premultiplied 32-bit ARGB words of
// this machine, row by row), which the program shows without decoding: for
// the large picture of the splash, which goes up before anything else.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Entry {
    QString svg; // below the assets folder
    std::vector<QSize> sizes;
    bool unpacked = false;
    int line = 0;
};

[[noreturn]] void fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

std::optional<QSize> parseSize(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral("^([1-9][0-9]{0,3})x([1-9][0-9]{0,3})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return QSize(match.captured(1).toInt(), match.captured(2).toInt());
}

// "path size size ..." per line; '#' starts a comment.
std::vector<Entry> readManifest(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    }
    std::vector<Entry> entries;
    QTextStream in(&file);
    int number = 0;
    while (!in.atEnd()) {
        QString line = in.readLine();
        ++number;
        line = line.left(line.indexOf(QLatin1Char('#'))).trimmed();
        if (line.isEmpty()) {
            continue;
        }
        const QStringList words = line.split(QRegularExpression(QStringLiteral("\\s+")));
        Entry entry{words.front(), {}, false, number};
        if (!entry.svg.endsWith(QStringLiteral(".svg")) ||
            entry.svg.contains(QStringLiteral(".."))) {
            fail(QStringLiteral("%1:%2: not an SVG below the assets folder: %3")
                     .arg(path)
                     .arg(number)
                     .arg(entry.svg));
        }
        qsizetype last = words.size();
        if (words.back() == QStringLiteral("unpacked")) {
            entry.unpacked = true;
            --last;
        }
        for (qsizetype i = 1; i < last; ++i) {
            const std::optional<QSize> size = parseSize(words[i]);
            if (!size) {
                fail(QStringLiteral("%1:%2: not a size WxH: %3")
                         .arg(path)
                         .arg(number)
                         .arg(words[i]));
            }
            entry.sizes.push_back(*size);
        }
        if (entry.sizes.empty()) {
            fail(QStringLiteral("%1:%2: %3 has no size").arg(path).arg(number).arg(entry.svg));
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

QImage draw(QSvgRenderer& renderer, const QSize& size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

void writePng(const QImage& image, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        fail(QStringLiteral("cannot write %1").arg(path));
    }
}

void writePixels(const QImage& image, const QString& path) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    for (int y = 0; written && y < pixels.height(); ++y) {
        const auto rowBytes = static_cast<qint64>(pixels.width()) * 4;
        written = file.write(reinterpret_cast<const char*>(pixels.constScanLine(y)), rowBytes) ==
                  rowBytes;
    }
    if (!written || !file.commit()) {
        fail(QStringLiteral("cannot write %1").arg(path));
    }
}

// Writes the pictures of one entry; returns their paths below OUT_DIR.
QStringList render(const Entry& entry, const QString& assetsDir, const QString& outDir) {
    QSvgRenderer renderer(assetsDir + QLatin1Char('/') + entry.svg);
    if (!renderer.isValid()) {
        fail(QStringLiteral("line %1: %2 is not a valid SVG drawing")
                 .arg(entry.line)
                 .arg(entry.svg));
    }
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    const QString name = entry.svg.chopped(4);
    if (!QDir(outDir).mkpath(name)) {
        fail(QStringLiteral("cannot make the folder %1/%2").arg(outDir, name));
    }
    QStringList written;
    for (const QSize& size : entry.sizes) {
        const QString base =
            QStringLiteral("%1/%2x%3").arg(name).arg(size.width()).arg(size.height());
        for (const auto& [suffix, scale] : {std::pair{QString(), 1}, {QStringLiteral("@2x"), 2}}) {
            const QString file = base + suffix + QStringLiteral(".png");
            const QImage picture = draw(renderer, size * scale);
            writePng(picture, outDir + QLatin1Char('/') + file);
            written << file;
            if (entry.unpacked && scale == 1) {
                const QString pixels = base + QStringLiteral(".argb32");
                writePixels(picture, outDir + QLatin1Char('/') + pixels);
                written << pixels;
            }
        }
    }
    return written;
}

void writeText(const QString& path, const QString& text) {
    QSaveFile file(path);
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        fail(QStringLiteral("cannot write %1").arg(path));
    }
}

// The pictures by name with their sizes, so that the program finds them
// without listing folders.
QString index(const std::vector<Entry>& entries) {
    QString text;
    for (const Entry& entry : entries) {
        text += entry.svg.chopped(4);
        for (const QSize& size : entry.sizes) {
            text += QStringLiteral(" %1x%2").arg(size.width()).arg(size.height());
        }
        text += QLatin1Char('\n');
    }
    return text;
}

void writeResourceList(QStringList files, const std::vector<Entry>& entries,
                       const QString& outDir) {
    writeText(outDir + QStringLiteral("/pictures.index"), index(entries));
    files << QStringLiteral("pictures.index");
    QSaveFile qrc(outDir + QStringLiteral("/pictures.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Text)) {
        fail(QStringLiteral("cannot write %1").arg(qrc.fileName()));
    }
    QTextStream out(&qrc);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n    <qresource prefix=\"/\">\n";
    for (const QString& file : files) {
        out << "        <file>" << file << "</file>\n";
    }
    out << "    </qresource>\n</RCC>\n";
    out.flush();
    if (!qrc.commit()) {
        fail(QStringLiteral("cannot write %1").arg(qrc.fileName()));
    }
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv); // the SVG texts need the font database
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fputs("usage: zarvo_render_pictures MANIFEST ASSETS_DIR OUT_DIR\n", stderr);
        return 2;
    }
    try {
        QStringList files;
        const std::vector<Entry> entries = readManifest(args[1]);
        for (const Entry& entry : entries) {
            files << render(entry, args[2], args[3]);
        }
        writeResourceList(files, entries, args[3]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zarvo_render_pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
