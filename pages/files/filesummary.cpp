/*
 * Words an attached file for the review lists. kind gives only the sort of entry. state puts the
 * size, the link target or the word directory first, then owner and group as AccountNames shows
 * them, then the mode.
 */
#include "filesummary.h"

#include "files/accountnames.h"

#include <tamarin.h>

using Tamarin::MFile;

QString FileSummary::kind(const Tamarin::AttachedFile &file)
{
    switch (file.kind) {
    case MFile::Directory:
        return tr("directory");
    case MFile::Link:
        return tr("link");
    default:
        return tr("file");
    }
}

QString FileSummary::state(const Tamarin::AttachedFile &file)
{
    QString what;
    switch (file.kind) {
    case MFile::Directory:
        what = tr("directory");
        break;
    case MFile::Link:
        what = tr("link to %1").arg(file.target);
        break;
    default:
        what = MFile::formatSize(double(file.content.size()), true);
        break;
    }
    return tr("%1, owner %2, group %3, mode %4")
        .arg(what, AccountNames::users().shown(file.owner), AccountNames::groups().shown(file.group), file.mode());
}
