#include "ui/assets.h"

#include "ui/png_image.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QResource>
#include <QStyle>
#include <QStyleOption>

#include <map>
#include <utility>

// The resource of the pictures drawn while building, compiled into a static
// library: it has to be named once so that the linker keeps it. Outside any
// namespace, as Qt asks.
static void initPictureResource() {
    Q_INIT_RESOURCE(pictures);
}

namespace zarvo::ui {

namespace {

// A picture of `size` pixels from "<name>/<W>x<H>.png", or from the bare
// pixels beside it ("<W>x<H>.argb32") where the build left them; null when
// neither reads.
QPixmap readPicture(const QString& pngFile, const QSize& size) {
    const QResource pixels(pngFile.chopped(4) + QStringLiteral(".argb32"));
    if (pixels.isValid() && pixels.compressionAlgorithm() == QResource::NoCompression &&
        pixels.size() == static_cast<qint64>(size.width()) * size.height() * 4) {
        // The image reads the resource's bytes where they lie.
        return QPixmap::fromImage(QImage(pixels.data(), size.width(), size.height(),
                                         QImage::Format_ARGB32_Premultiplied));
    }
    return QPixmap::fromImage(decodePng(QResource(pngFile).uncompressedData()));
}

// A compiled-in picture that is read only when it is first shown: the
// toolbar holds some thirty icons, most of them on pages not open at
// start-up, and reading them all would add to the start-up time.
class PictureEngine : public QIconEngine {
public:
    PictureEngine(QString name, QList<QSize> sizes)
        : name_(std::move(name)), sizes_(std::move(sizes)) {}

    QIconEngine* clone() const override { return new PictureEngine(*this); }
    QString key() const override { return QStringLiteral("zarvo-picture"); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return sizes_; }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const QSize drawn = closestDrawn(size).first;
        return drawn.scaled(size, Qt::KeepAspectRatio).boundedTo(drawn);
    }

    // `size` is in device pixels: Qt asks for the logical size times the
    // screen's scale.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        if (size.isEmpty() || sizes_.isEmpty()) {
            return {};
        }
        const auto [drawn, file] = closestDrawn(size);
        QPixmap picture = read(file, drawn);
        if (picture.size() != size) {
            picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        if (mode == QIcon::Disabled || mode == QIcon::Selected || mode == QIcon::Active) {
            // The greyed and highlighted looks are the style's, as for any icon.
            QStyleOption option;
            option.palette = QApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        return picture;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal scale = painter->device()->devicePixelRatioF();
        QPixmap picture = pixmap((QSizeF(rect.size()) * scale).toSize(), mode, state);
        picture.setDevicePixelRatio(scale);
        const QSize shown = (QSizeF(picture.size()) / scale).toSize();
        const QRect placed(rect.topLeft() + QPoint((rect.width() - shown.width()) / 2,
                                                   (rect.height() - shown.height()) / 2),
                           shown);
        painter->drawPixmap(placed, picture);
    }

private:
    // The smallest drawing at least as large as `pixels`, the largest when
    // none is; each drawn size also exists at twice it ("@2x").
    std::pair<QSize, QString> closestDrawn(const QSize& pixels) const {
        std::pair<QSize, QString> best;
        for (const QSize& size : sizes_) {
            const QString base =
                QStringLiteral(":/%1/%2x%3").arg(name_).arg(size.width()).arg(size.height());
            for (const auto& [drawn, file] :
                 {std::pair{size, base + QStringLiteral(".png")},
                  std::pair{size * 2, base + QStringLiteral("@2x.png")}}) {
                const bool fits =
                    drawn.width() >= pixels.width() && drawn.height() >= pixels.height();
                const bool bestFits =
                    best.first.width() >= pixels.width() && best.first.height() >= pixels.height();
                const bool smaller =
                    drawn.width() * drawn.height() < best.first.width() * best.first.height();
                if (best.second.isEmpty() || (fits && (!bestFits || smaller)) ||
                    (!fits && !bestFits && !smaller)) {
                    best = {drawn, file};
                }
            }
        }
        return best;
    }

    QPixmap read(const QString& file, const QSize& size) {
        auto found = read_.find(file);
        if (found == read_.end()) {
            found = read_.emplace(file, readPicture(file, size)).first;
        }
        return found->second;
    }

    QString name_;
    QList<QSize> sizes_;
    std::map<QString, QPixmap> read_;
};

} // namespace

void initAssets() {
    initPictureResource();
}

// Each picture's sizes by its name, from the index the build wrote.
static const std::map<QString, QList<QSize>>& pictureSizes() {
    static const std::map<QString, QList<QSize>> sizes = [] {
        std::map<QString, QList<QSize>> read;
        const QString index =
            QString::fromUtf8(QResource(QStringLiteral(":/pictures.index")).uncompressedData());
        for (const QStringView line : QStringView(index).split(u'\n', Qt::SkipEmptyParts)) {
            const QList<QStringView> words = line.split(u' ', Qt::SkipEmptyParts);
            if (words.isEmpty()) {
                continue;
            }
            QList<QSize> drawn;
            for (qsizetype i = 1; i < words.size(); ++i) {
                const qsizetype x = words[i].indexOf(u'x');
                drawn.append(QSize(words[i].left(x).toInt(), words[i].mid(x + 1).toInt()));
            }
            read[words.front().toString()] = drawn;
        }
        return read;
    }();
    return sizes;
}

QIcon assetIcon(const QString& name) {
    const auto& sizes = pictureSizes();
    const auto found = sizes.find(name);
    if (found == sizes.end() || found->second.isEmpty()) {
        return {};
    }
    return QIcon(new PictureEngine(name, found->second));
}

} // namespace zarvo::ui
