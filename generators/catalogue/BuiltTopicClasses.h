// The chapter generator classes this build has: the one list that the tests, the topic checker
// and the generation benchmark go through.
#pragma once

#include <vector>

// Class names of the built chapter generators, each registered by name, in the order of the
// chapter tree. A topic that lands adds its line here; its preset classes come from the ones
// its topic declares.
const std::vector<const char*>& builtTopicClasses();

// The registered preset classes whose chapter generator is built, chapter by chapter in the order
// of builtTopicClasses, each chapter's in the order its topic declares them.
std::vector<const char*> builtPresetClasses();
