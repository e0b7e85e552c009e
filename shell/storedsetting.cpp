#include "storedsetting.h"

#include <QSettings>

void StoredSetting::store(const QString &key, const QVariant &value)
{
    QSettings settings;
    // Stored as text, a value reads back as text: compared in its own type.
    QVariant stored = settings.value(key);
    if (!stored.isValid() || !stored.convert(value.metaType()) || stored != value)
        settings.setValue(key, value);
}
