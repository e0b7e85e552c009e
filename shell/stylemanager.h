#pragma once

#include "stylescaler.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class QAction;
class QActionGroup;
class QWidget;

// Owns the application's style sheet: scales it to the main
// window's size and offers the "*.qss" files of the "styles" directory beside
// the program as actions for the "&Style" menu. One per process.
class StyleManager : public QObject
{
    Q_OBJECT

public:
    // The manager of the process, reading "styles" beside the program.
    static StyleManager *instance();

    // A manager over another styles directory (tests use a temporary one).
    explicit StyleManager(const QString &stylesDirectory, QObject *parent = nullptr);

    // Keeps the window whose size scales the style and applies the style at once.
    void setMainWindow(QWidget *window);
    // Makes text the scaler's source and applies the scaled style.
    void setBaseStyleSheet(const QString &text);
    QActionGroup *actionGroup() const { return m_actionGroup; }
    const StyleScaler &scaler() const { return m_scaler; }
    QString stylesDirectory() const { return m_stylesDirectory; }

public slots:
    void setStyle(const QString &stylename);
    void doAction(QAction *action);
    void setScaledStyle();
    // Applies the scaled style only when it differs from the application's
    // sheet: setting a sheet re-polishes every widget, and most resizes (the
    // window shown, centred, moved) leave the scaled sizes as they were.
    // Whether the sheet changed.
    bool updateScaledStyle();

private:
    QString m_stylesDirectory;
    QStringList m_styleFiles;
    QActionGroup *m_actionGroup = nullptr; // owned by the manager (child)
    QPointer<QWidget> m_mainWindow;        // not owned
    StyleScaler m_scaler;
};
