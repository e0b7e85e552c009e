#include "stylemanager.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QWidget>

StyleManager *StyleManager::instance()
{
    // Created on first use and never destroyed: styles outlive every window.
    static StyleManager *manager = new StyleManager(QCoreApplication::applicationDirPath() + QStringLiteral("/styles"));
    return manager;
}

StyleManager::StyleManager(const QString &stylesDirectory, QObject *parent)
    : QObject(parent)
    , m_stylesDirectory(stylesDirectory)
    , m_actionGroup(new QActionGroup(this))
{
    m_styleFiles = QDir(m_stylesDirectory).entryList({QStringLiteral("*.qss")}, QDir::Files, QDir::Name);

    int n = 0;
    for (const QString &fileName : std::as_const(m_styleFiles)) {
        const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
        if (dot < 0 || fileName.mid(dot).compare(QStringLiteral(".qss"), Qt::CaseInsensitive) != 0)
            continue;
        const QString baseName = fileName.left(dot);
        ++n;
        auto *action = new QAction(tr("&%1 %2").arg(n).arg(baseName), m_actionGroup);
        action->setCheckable(true);
        action->setData(baseName);
    }
    m_actionGroup->setExclusive(true);
    connect(m_actionGroup, &QActionGroup::triggered, this, &StyleManager::doAction);

    const QList<QAction *> actions = m_actionGroup->actions();
    if (!actions.isEmpty()) {
        QAction *preferred = actions.constFirst();
        for (QAction *action : actions) {
            if (action->text().contains(QStringLiteral("brisktools"), Qt::CaseSensitive)) {
                preferred = action;
                break;
            }
        }
        preferred->setChecked(true);
        doAction(preferred);
    }
}

void StyleManager::setMainWindow(QWidget *window)
{
    m_mainWindow = window;
    setScaledStyle();
}

void StyleManager::setBaseStyleSheet(const QString &text)
{
    m_scaler.setSource(text);
    setScaledStyle();
}

void StyleManager::doAction(QAction *action)
{
    if (action)
        setStyle(action->data().toString());
}

void StyleManager::setStyle(const QString &stylename)
{
    QFile file(m_stylesDirectory + QDir::separator() + stylename + QStringLiteral(".qss"));
    if (!file.open(QIODevice::ReadOnly)) {
        // The scaler keeps its source; only the application's sheet is cleared.
        qApp->setStyleSheet(QString());
        return;
    }
    m_scaler.setSource(QString::fromUtf8(file.readAll()));
    setScaledStyle();
}

void StyleManager::setScaledStyle()
{
    if (!m_mainWindow)
        return;
    m_scaler.setSize(m_mainWindow->width(), m_mainWindow->height());
    qApp->setStyleSheet(m_scaler.scaled());
}

bool StyleManager::updateScaledStyle()
{
    if (!m_mainWindow)
        return false;
    m_scaler.setSize(m_mainWindow->width(), m_mainWindow->height());
    if (qApp->styleSheet() == m_scaler.scaled())
        return false;
    qApp->setStyleSheet(m_scaler.scaled());
    return true;
}
