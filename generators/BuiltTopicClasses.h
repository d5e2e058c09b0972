// The chapter generator classes this build has: the one list that the tests, the topic checker
// and the generation benchmark go through.
#pragma once

#include <vector>

// Class names of the built chapter generators, each registered by name, in the order of the
// chapter tree. A topic that lands adds its line here; its preset classes come from the preset
// table.
const std::vector<const char*>& builtTopicClasses();

// The preset classes of the preset table whose chapter generator is built, in the table's order.
std::vector<const char*> builtPresetClasses();
