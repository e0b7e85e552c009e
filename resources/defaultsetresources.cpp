/*
 * Registers the compiled-in resource data of each default set, and the records of those sets, with
 * Qt's resource system.
 */
#include "defaultsetresources.h"

#include <QtGlobal>

void initDefaultSets()
{
    // Each call registers the data of the resource file named by its argument.
    Q_INIT_RESOURCE(defaults_v9135z);
    Q_INIT_RESOURCE(defaults_v9165z);
    Q_INIT_RESOURCE(defaults_pivotclient410);
    Q_INIT_RESOURCE(defaults_pivotclient411);
    Q_INIT_RESOURCE(defaults_pivotclient412);
    Q_INIT_RESOURCE(defaults_pivotclient420);
    Q_INIT_RESOURCE(defaults_pivotclient430);
    Q_INIT_RESOURCE(defaults_pivotclient431);
    Q_INIT_RESOURCE(defaults_pivotclient440);
    Q_INIT_RESOURCE(defaults_tessera500);
    // Their records, made when the program is built.
    Q_INIT_RESOURCE(defaults_records);
}
