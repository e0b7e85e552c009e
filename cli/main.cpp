/*
 * Starts the tool. It installs the message filter and the default sets before CommandLine parses
 * the arguments, then returns that run's exit code.
 */
#include "commandline.h"
#include "messagefilter.h"

#include <defaultsetresources.h>

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rirezav-profile"));
    QCoreApplication::setApplicationVersion(QStringLiteral("5.0.0.25013"));
    MessageFilter::install();
    initDefaultSets();
    return CommandLine().run(app.arguments());
}
