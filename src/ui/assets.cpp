#include "ui/assets.h"

#include <QFile>

// The resource of assets/assets.qrc, compiled into a static library: it has
// to be named once so that the linker keeps it. Outside any namespace, as Qt
// asks.
static void initAssetResource() {
    Q_INIT_RESOURCE(assets);
}

namespace zarvo::ui {

void initAssets() {
    initAssetResource();
}

QIcon assetIcon(const QString& path) {
    const QString resource = QStringLiteral(":/") + path;
    if (path.isEmpty() || !QFile::exists(resource)) {
        return {};
    }
    return QIcon(resource);
}

} // namespace zarvo::ui
