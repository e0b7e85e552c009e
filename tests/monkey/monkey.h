#pragma once

#include <QElapsedTimer>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QStringList>
#include <QTimer>

#include <chrono>

class EditingSession;
class UndoInvariant;
class QWidget;

// Drives the editor's window with random user actions from one seed: clicks
// (and double clicks) on visible, enabled widgets, keys with the window's
// shortcuts among them, text typed into fields, page changes. Open and save
// come from the shortcuts and buttons, answered by the dialog seam. One
// action per turn of the event loop, so that the actions go on inside a
// nested loop (a context menu) as they would for a user. The undo history
// is checked every few actions and at the end.
class Monkey final : public QObject
{
    Q_OBJECT

public:
    struct Limits {
        qint64 actions = 10000;
        std::chrono::seconds time{0}; // 0: no time limit
        int checkEvery = 25;          // actions between checks of the history
        bool trace = false;           // each action on the standard error as it starts
    };

    // None is owned; all outlive the monkey. random is the seeded generator
    // the dialog seam shares.
    Monkey(QWidget *window, EditingSession *session, UndoInvariant *invariant, QRandomGenerator *random,
           Limits limits, QObject *parent = nullptr);

    void start();
    qint64 actions() const { return m_actions; }
    qint64 elapsedMs() const { return m_clock.elapsed(); }
    // Why the run stopped early; empty when it did not.
    QString failure() const { return m_failure; }
    // The last actions, oldest first, to retrace a failure.
    QStringList recentActions() const { return m_recent; }
    const QMap<QString, int> &actionCounts() const { return m_counts; }

signals:
    void finished();

private:
    // Each tick of the timer queues one action: a timer does not fire
    // again inside its own slot, but a queued call runs in a nested loop.
    void tick();
    void act();
    void finish(const QString &failure = QString());
    // The widget the user is acting in: an open popup (menu, drop-down
    // list) first, then a modal widget, then the window.
    QWidget *stage() const;
    QList<QWidget *> usableWidgets(QWidget *root) const;
    void click(QWidget *root);
    void pressKey(QWidget *root);
    void type(QWidget *root);
    // A choice changed from the keyboard: a drop-down list, a check box, a
    // number field.
    void choose(QWidget *root);
    // A setting of the registry page edited as a user does: down the tree,
    // F2, a value, Return.
    void editSetting();
    void changePage();
    QString randomText();
    void log(const QString &action);

    QPointer<QWidget> m_window;
    EditingSession *m_session = nullptr;  // not owned
    UndoInvariant *m_invariant = nullptr; // not owned
    QRandomGenerator *m_random = nullptr; // not owned
    Limits m_limits;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_actions = 0;
    bool m_acting = false;
    bool m_queued = false;
    QString m_failure;
    QStringList m_recent;
    QMap<QString, int> m_counts;
};
