#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class EditingSession;

// What the undo history must give back: undoing every step gives the profile
// as its history started (opened, made new, read at start), and redoing them
// gives the present profile again, byte for byte as the profile is written.
class UndoInvariant final : public QObject
{
    Q_OBJECT

public:
    // session is not owned and outlives the check.
    explicit UndoInvariant(EditingSession *session, QObject *parent = nullptr);

    // Walks the history to its start and back, leaving it where it was.
    // Empty when the history holds, else what differs.
    QString check();
    int checks() const { return m_checks; }
    // The most steps a checked history held.
    int longestHistory() const { return m_longest; }

private:
    // The profile now starts the history.
    void startHistory();
    QByteArray written() const;

    EditingSession *m_session = nullptr; // not owned
    QByteArray m_start;
    bool m_checking = false;
    int m_checks = 0;
    int m_longest = 0;
};
