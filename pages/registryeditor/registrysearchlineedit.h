#pragma once

#include <QLineEdit>

class RegistrySearchCompleter;

// The search field of the registry tree: each keystroke offers the names that
// contain what has been typed so far; Escape empties it.
class RegistrySearchLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit RegistrySearchLineEdit(QWidget *parent = nullptr);

    void setCompleter(RegistrySearchCompleter *completer);
    RegistrySearchCompleter *completer() const { return m_completer; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void insertCompletion(const QString &inCompletion);

private:
    RegistrySearchCompleter *m_completer = nullptr; // not owned
};
