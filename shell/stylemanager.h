#pragma once

#include "colourroles.h"
#include "stylescaler.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class QAction;
class QActionGroup;
class QWidget;

// Owns the application's style sheet: fills in its colour roles in the light
// or the dark variant, scales it to the main window and the desktop's text
// size, and offers the "*.qss" files of the "styles" directory beside the
// program as actions for the "&Style" menu. One per process.
class StyleManager : public QObject
{
    Q_OBJECT

public:
    // Which variant the colour roles take.
    enum class Choice { FollowDesktop, Light, Dark };
    Q_ENUM(Choice)

    // The manager of the process, reading "styles" beside the program.
    static StyleManager *instance();

    // A manager over another styles directory (tests use a temporary one).
    explicit StyleManager(const QString &stylesDirectory, QObject *parent = nullptr);

    // Keeps the window whose size scales the style and applies the style at once.
    void setMainWindow(QWidget *window);
    // Makes text the scaler's source and applies the scaled style.
    void setBaseStyleSheet(const QString &text);
    // The colours that "@name" in a sheet stands for.
    void setColourRoles(const ColourRoles &roles);
    const ColourRoles &colourRoles() const { return m_roles; }

    // The style files' actions.
    QActionGroup *actionGroup() const { return m_actionGroup; }
    // "Follow the desktop", "Light" and "Dark", for the "&Style" menu.
    QActionGroup *variantGroup() const { return m_variantGroup; }
    const StyleScaler &scaler() const { return m_scaler; }
    QString stylesDirectory() const { return m_stylesDirectory; }

    Choice choice() const { return m_choice; }
    // The variant in force: the chosen one, or the desktop's.
    StyleVariant variant() const;
    // The desktop's text size in pixels, which the f units start from.
    static int desktopTextSize();

    void retranslateUi();

public slots:
    void setStyle(const QString &stylename);
    void doAction(QAction *action);
    void setScaledStyle();
    // Applies the scaled style only when it differs from the application's
    // sheet: setting a sheet re-polishes every widget, and most resizes (the
    // window shown, centred, moved) leave the scaled sizes as they were.
    // Whether the sheet changed.
    bool updateScaledStyle();
    void setChoice(StyleManager::Choice choice);

signals:
    void choiceChanged(StyleManager::Choice choice);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setSource(const QString &source);
    void setApplicationPalette(const QPalette &palette);
    void followDesktopPalette();

    QString m_stylesDirectory;
    QStringList m_styleFiles;
    QActionGroup *m_actionGroup = nullptr;  // owned by the manager (child)
    QActionGroup *m_variantGroup = nullptr; // owned by the manager (child)
    QPointer<QWidget> m_mainWindow;         // not owned
    StyleScaler m_scaler;
    ColourRoles m_roles;
    QString m_source; // the sheet before its colour roles are filled in
    Choice m_choice = Choice::FollowDesktop;
    bool m_desktopDark = false;
    bool m_settingPalette = false; // the palette change under way is our own
};
