#pragma once

#include <QObject>

class EditingSession;
class RecoveryWriter;
class QWidget;

// At start, before anything else: the work that editors which ended without
// saving it (a crash, a killed process) left in recovery files, offered
// newest first with Restore (the default) or Discard, until one is restored.
// Restore brings the work back into the session, modified, on its platform
// and with its file name, and the writer keeps the file as its own; Discard
// deletes the file. A file that cannot be read is said so and set aside
// (renamed to end in ".unreadable"), never deleted unasked.
class RecoveryOffer final : public QObject
{
    Q_OBJECT

public:
    // Neither is owned; both outlive the offer.
    RecoveryOffer(EditingSession *session, RecoveryWriter *writer, QObject *parent = nullptr);

    // Asks about each file no running editor holds; true when one was
    // restored. parent is the widget the questions belong to.
    bool ask(QWidget *parent);

private:
    EditingSession *m_session = nullptr; // not owned
    RecoveryWriter *m_writer = nullptr;  // not owned
};
