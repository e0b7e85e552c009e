#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

class BriskMainWindow;
class EditingSession;
class GuideCamera;
class QAbstractItemModel;
class QComboBox;
class QModelIndex;
class QWidget;
class TourDialogs;

// The tasks of the user guide, done in the editor's window through the
// widgets a user works, each followed by the pictures the guide shows. The
// tour starts from the editor as it opens without a profile, then opens the
// fixture profile; each task leaves the editor as the next one expects.
class GuideTour final
{
public:
    struct Places
    {
        QDir fixtures;         // the fixture profile and the files it attaches
        QDir work;             // a scratch directory: copies, saved profiles
        QString profileTool;   // rirezav-profile, for the command-line task
        QString editor;        // rirezav-ivuzov, run and stopped for the crash-recovery task
    };

    GuideTour(BriskMainWindow *window, EditingSession *session, GuideCamera *camera, TourDialogs *dialogs, Places places);

    // Every task in turn; false at the first step that fails, with the reason
    // in failure().
    bool run();
    QString failure() const { return m_failure; }

private:
    bool startScreen();
    bool makeProfile();
    bool openProfile();
    bool changeSettings();
    bool undoAndRedo();
    bool keepEditsAcrossPlatforms();
    bool setDefaultConnection();
    bool attachFiles();
    bool reviewAndSave();
    bool recoverAfterCrash();
    bool shortcuts();
    bool commandLine();

    // Clicks the index entry of the page titled title.
    bool openPage(const QString &title);
    // The window's child of that class and object name; a failure when absent.
    template<class T>
    T *find(const char *objectName);
    // The row reached by following names from the model's top, column 0.
    QModelIndex row(const QAbstractItemModel *model, const QStringList &names);
    // Picks the entry of combo whose data is value, after a picture with its
    // list open when shot names one.
    bool pick(QComboBox *combo, const QVariant &value, const QString &shot = QString());
    bool shoot(const QString &name, QWidget *overlay = nullptr);
    bool fail(const QString &why);

    BriskMainWindow *m_window = nullptr; // not owned
    EditingSession *m_session = nullptr; // not owned
    GuideCamera *m_camera = nullptr;     // not owned
    TourDialogs *m_dialogs = nullptr;    // not owned
    Places m_places;
    QString m_failure;
};
