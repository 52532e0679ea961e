// assets/pictures.txt as the tests read it: each drawing the build turns into
// pictures, with the sizes it is drawn at and whether it is also kept as bare
// pixels ("unpacked").
#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QTextStream>

#include <vector>

namespace zarvo::test_support {

struct ListedPicture {
    QString drawing; // "toolbar/map.svg"
    std::vector<QSize> sizes;
    bool unpacked = false;

    QString name() const { return drawing.chopped(4); } // "toolbar/map"
};

// Empty when the file cannot be read.
inline std::vector<ListedPicture> readPictureManifest(const QString& path) {
    QFile manifest(path);
    std::vector<ListedPicture> listed;
    if (!manifest.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return listed;
    }
    QTextStream in(&manifest);
    while (!in.atEnd()) {
        QString line = in.readLine();
        line = line.left(line.indexOf(QLatin1Char('#'))).trimmed();
        if (line.isEmpty()) {
            continue;
        }
        const QStringList words = line.split(QRegularExpression(QStringLiteral("\\s+")));
        ListedPicture picture{words.front(), {}, words.back() == QStringLiteral("unpacked")};
        for (qsizetype i = 1; i < words.size() - (picture.unpacked ? 1 : 0); ++i) {
            const QStringList wh = words[i].split(QLatin1Char('x'));
            picture.sizes.emplace_back(wh.value(0).toInt(), wh.value(1).toInt());
        }
        listed.push_back(picture);
    }
    return listed;
}

} // namespace zarvo::test_support
