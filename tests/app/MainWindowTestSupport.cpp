/*
 * Defines the script, the records and the instance count that all ScriptedTopic objects share.
 */
#include "MainWindowTestSupport.h"

M_IMPLEMENT_SERIAL(ScriptedTopic, "CObject", 1)
QList<int> ScriptedTopic::script;
QStringList ScriptedTopic::buttons;
QList<int> ScriptedTopic::quantities;
int ScriptedTopic::alive = 0;
