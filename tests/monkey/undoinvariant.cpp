/*
 * Records the profile as written when its history starts and checks that undoing every step gives
 * it back. written serialises the registry to bytes. The constructor re-records the start when the
 * session replaces the profile, or when the stack is empty after an index change or a registry
 * reset. check walks the stack to its start, its end and back, comparing serialisations, and
 * m_checking keeps those moves from resetting the start.
 */
#include "undoinvariant.h"

#include "shared/editingsession.h"

#include <tamarin.h>

#include <QBuffer>
#include <QScopedValueRollback>
#include <QXmlStreamWriter>

namespace {

// The first bytes where two documents differ, with some context.
QString difference(const QByteArray &expected, const QByteArray &actual)
{
    qsizetype at = 0;
    // at stops at the first unequal byte or at the end of the shorter document.
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        ++at;
    // Context begins up to 80 bytes before the difference and spans 200 bytes: a difference at
    // byte 300 shows bytes 220 to 419.
    const qsizetype from = qMax<qsizetype>(0, at - 80);
    return QStringLiteral("sizes %1 and %2, first difference at byte %3:\n  expected ...%4\n  actual   ...%5")
        .arg(expected.size())
        .arg(actual.size())
        .arg(at)
        .arg(QString::fromUtf8(expected.mid(from, 200)), QString::fromUtf8(actual.mid(from, 200)));
}

} // namespace

UndoInvariant::UndoInvariant(EditingSession *session, QObject *parent) : QObject(parent), m_session(session)
{
    // A new history: another profile, or steps dropped because the profile
    // changed behind the edits' back.
    connect(session, &EditingSession::profileReplaced, this, &UndoInvariant::startHistory);
    // Any index change that leaves the stack empty, such as clearing it, starts a new history.
    connect(session->undoStack(), &QUndoStack::indexChanged, this, [this] {
        if (m_session->undoStack()->count() == 0)
            startHistory();
    });
    // A registry reset while the edits are not changing and no steps exist also counts as a new
    // start.
    connect(session->registry(), &Tamarin::Registry::registryReset, this, [this] {
        if (!m_session->edits()->isChanging() && m_session->undoStack()->count() == 0)
            startHistory();
    });
    startHistory();
}

void UndoInvariant::startHistory()
{
    // During check the stack is moved on purpose, and those moves must not overwrite the recorded
    // start.
    if (!m_checking)
        m_start = written();
}

QByteArray UndoInvariant::written() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    m_session->registry()->writeProfile(writer, Tamarin::ContentBase64, Tamarin::ProfileLayout::Compact);
    // The name carries the date of writing.
    return buffer.data().mid(buffer.data().indexOf("</Name>"));
}

QString UndoInvariant::check()
{
    const QScopedValueRollback<bool> checking(m_checking, true);
    ++m_checks;
    QUndoStack *stack = m_session->undoStack();
    const int index = stack->index();
    m_longest = qMax(m_longest, stack->count());
    const QByteArray present = written();
    // setIndex undoes or redoes as many commands as needed to reach that index.
    stack->setIndex(0);
    const QByteArray start = written();
    stack->setIndex(stack->count());
    const QByteArray end = written();
    stack->setIndex(index);
    const QByteArray back = written();
    if (start != m_start)
        return QStringLiteral("undoing all %1 steps does not give the profile the history started with: %2")
            .arg(stack->count())
            .arg(difference(m_start, start));
    // The end is compared only when the present is the stack's end; with steps undone, the return
    // to the present is covered by back instead.
    if (index == stack->count() && end != present)
        return QStringLiteral("redoing all %1 steps does not give the present profile: %2")
            .arg(stack->count())
            .arg(difference(present, end));
    if (back != present)
        return QStringLiteral("undoing and redoing back to step %1 of %2 does not give the present profile: %3")
            .arg(index)
            .arg(stack->count())
            .arg(difference(present, back));
    return QString();
}
