#include "briskshell.h"

#include "stylemanager.h"

#include <QCoreApplication>
#include <QFile>
#include <QVariant>

namespace {

QString readAll(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

void initBriskShell(const QString &appTitle, const QString &styleSheetFile)
{
    // The resources live in the static library; without this call the linker
    // of an executable could drop them. Registered once per process.
    static const bool resourcesRegistered = [] {
        Q_INIT_RESOURCE(brisk_shell);
        return true;
    }();
    Q_UNUSED(resourcesRegistered)

    // The style manager exists before the base style sheet is handed over, so
    // a style file it picks from "styles" is replaced by the built-in sheets.
    StyleManager *styles = StyleManager::instance();
    styles->setColourRoles(ColourRoles::fromTable(readAll(QStringLiteral(":/colour-roles"))));

    QString style;
    QString defaultSheet = readAll(QStringLiteral(":/default-stylesheet"));
    // The default sheet names its images relatively ("images/tick.svg");
    // point them into the resources.
    defaultSheet.replace(QStringLiteral("url(\""), QStringLiteral("url(\":/"), Qt::CaseSensitive);
    style += defaultSheet;
    style += readAll(QStringLiteral(":/additional-stylesheet"));
    if (!styleSheetFile.isEmpty())
        style += readAll(styleSheetFile);

    if (!style.isEmpty())
        styles->setBaseStyleSheet(style);

    if (QCoreApplication *app = QCoreApplication::instance())
        app->setProperty("app-title", appTitle);
}
