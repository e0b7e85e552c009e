/*
 * Routes Qt messages through filter. Messages from tamarin.* categories are handled here: fatal
 * ones are printed, critical ones are collected for takeErrors and echoed with --verbose, and
 * others appear only with --verbose. Messages from all other categories go to the handler that was
 * installed before. The state lives in file-level globals shared by install, setVerbose and
 * takeErrors.
 */
#include "messagefilter.h"

#include "console.h"

#include <QTextStream>

namespace {

bool verboseOutput = false;
QStringList collectedErrors;
QtMessageHandler previousHandler = nullptr;

// The library writes an error as "Error" followed by the quoted message.
QString plainErrorText(QString text)
{
    // The text 'Error "bad\nvalue"' becomes 'bad value': the six-character prefix and the quotes
    // are dropped and the escapes are undone.
    if (text.startsWith(QLatin1String("Error ")))
        text.remove(0, 6);
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"'))) {
        text = text.mid(1, text.size() - 2);
        text.replace(QLatin1String("\\n"), QLatin1String(" "));
        text.replace(QLatin1String("\\\""), QLatin1String("\""));
        text.replace(QLatin1String("\\\\"), QLatin1String("\\"));
    }
    return text;
}

void filter(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Only the first eight bytes of the category are compared, the length of 'tamarin.'.
    const bool fromLibrary = context.category && qstrncmp(context.category, "tamarin.", 8) == 0;
    if (!fromLibrary) {
        if (previousHandler)
            previousHandler(type, context, message);
        return;
    }
    if (type == QtFatalMsg) {
        // The process ends right after this message: it is all the user gets.
        Console::error(message);
        return;
    }
    if (type == QtCriticalMsg) {
        collectedErrors.append(plainErrorText(message));
        if (verboseOutput)
            Console::err() << context.category << ": " << message << '\n';
        return;
    }
    if (verboseOutput)
        Console::err() << context.category << ": " << message << '\n';
}

} // namespace

void MessageFilter::install()
{
    previousHandler = qInstallMessageHandler(filter);
}

void MessageFilter::setVerbose(bool verbose)
{
    verboseOutput = verbose;
}

QStringList MessageFilter::takeErrors()
{
    // exchange empties the list as it returns it, so each error is handed out once.
    return std::exchange(collectedErrors, QStringList());
}
