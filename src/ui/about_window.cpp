#include "ui/about_window.h"

#include "app/about_names.h"
#include "app/about_window_model.h"
#include "ui/assets.h"
#include "ui/field_binding.h"

#include <QFrame>
#include <QLabel>

#include <string_view>

namespace zarvo::ui {

namespace {

// The picture keeps the proportions of its drawing (252 x 223) in the
// window's width.
const QSize kPictureSize(246, 218);

} // namespace

AboutWindow::AboutWindow(HandlerRunner& runner, QWidget* parent)
    : SideWindow(runner, runner.application().aboutModel(), QStringLiteral("За програмата"),
                 QSize(kClientWidth, kClientHeight), Qt::WindowFlags(), parent) {
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    auto* picture = new QLabel(client());
    picture->setObjectName(QString::fromLatin1(about_names::picture));
    picture->setGeometry(QRect(QPoint(0, 12), kPictureSize));
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(assetIcon(QStringLiteral("side/windsock")).pixmap(kPictureSize));

    const auto text = [this](const char* name, std::string_view shown, const QRect& box,
                             const QString& style) {
        QLabel* label = addLabel(qtText(shown), box, Qt::AlignHCenter | Qt::AlignTop);
        label->setObjectName(QString::fromLatin1(name));
        label->setStyleSheet(style);
        label->setWordWrap(true);
        return label;
    };
    text(about_names::productLabel, AboutWindowModel::kProduct, QRect(8, 256, 230, 24),
         QStringLiteral("font-size: 17px; font-weight: bold; color: #1F3F66"));
    text(about_names::versionLabel, AboutWindowModel::kVersion, QRect(8, 284, 230, 20),
         QStringLiteral("font-size: 13px; color: #37474F"));

    // A light rule sets the disclaimer apart from the product's name.
    auto* rule = new QFrame(client());
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Plain);
    rule->setGeometry(48, 322, kClientWidth - 96, 1);
    QPalette ruleColour = rule->palette();
    ruleColour.setColor(QPalette::WindowText, QColor(0xCF, 0xD8, 0xDC));
    rule->setPalette(ruleColour);

    text(about_names::disclaimerLabel, AboutWindowModel::kDisclaimer, QRect(24, 340, 198, 40),
         QStringLiteral("font-size: 12px; color: #37474F"));

    addButton(&AboutWindowModel::exit, QStringLiteral("Затвори"), QStringLiteral("buttons/exit"),
              QRect((kClientWidth - 113) / 2, kClientHeight - 24 - 34, 113, 34));
}

} // namespace zarvo::ui
