#pragma once

#include "shared/editoroptions.h"
#include "shared/profileedits.h"

#include <QObject>
#include <QPointer>

class VireoPage;

namespace Tamarin {
class Registry;
}

// What the wizard's pages share while a profile is edited: the registry, the
// options the editor was started with, which page is on screen and whether
// the profile has unsaved changes. The application makes one and hands it to
// every page.
class EditingSession final : public QObject
{
    Q_OBJECT

public:
    explicit EditingSession(Tamarin::Registry *registry, EditorOptions options = {}, QObject *parent = nullptr);

    Tamarin::Registry *registry() const { return m_registry; }
    // Every change the pages make to the profile goes through these.
    ProfileEdits *edits() { return &m_edits; }
    const EditorOptions &options() const { return m_options; }

    // The profile file being edited; empty until one is opened or saved.
    QString profilePath() const;
    // The "--outfile" file; null when none was given.
    QString outFile() const { return m_options.outFile; }
    // Where "Save Profile" writes: the output file when one was given, else
    // the profile file.
    QString saveTarget() const;

    // Whether saving would change anything: the profile as it would be
    // written, compared with its file, or with an untouched profile of the
    // same platform while there is no file. Worked out anew at each call.
    bool isModified() const;

    // Only the page on screen passes its help to the sidebar.
    bool isSelectedPage(const VireoPage *inPage) const;

signals:
    // Going to a place of the profile, asked from any page (the finish
    // page's lists); the page that shows that place comes forward with it.
    // path: a setting or directory ("root/..."), or an attached file's path.
    void showSetting(const QString &path);
    void showFile(const QString &path);
    void showPlatform();

public slots:
    // Every page calls it when it becomes the current page.
    void setSelectedPage(const VireoPage *inPage);

private:
    Tamarin::Registry *m_registry = nullptr; // not owned: the application owns the registry
    EditorOptions m_options;
    ProfileEdits m_edits{m_registry};
    // Forgotten when the page goes, so that a later page is never taken for it.
    QPointer<const VireoPage> m_selectedPage;
};
