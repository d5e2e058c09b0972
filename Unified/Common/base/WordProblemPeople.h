// First names with their pronouns for the stories told by probability and counting questions.
#pragma once

#include "CString.h"

// The names are a fixed table of 86 given names (41 male, 45 female), drawn with the calling
// thread's generator, so seeded worksheets tell the same stories on every thread.

// A random person: first name, subject pronoun ("he"/"she") and possessive ("his"/"her").
void randomPerson(CString& name, CString& subject, CString& possessive);

// A random first name that differs from exclude byte for byte (so "ANNA" does not exclude
// "Anna"); an exclude that is not in the table does not restrict the draw.
CString randomOtherFirstName(const CString& exclude);

// The table, for the tests: row count and row k (0-based); male is set for "he"/"his".
int peopleCount();
const char* personName(int row);
bool personIsMale(int row);
