#pragma once
// kavero-cli --gebaeude DIR|FILE.kavero [--csv OUT] [--xlsx OUT] [--komma]

#include "common/Kopie.h"

// `args` are the arguments behind "--gebaeude"; `format` says whether
// --komma stood before it. Returns the exit status.
int GebaeudeKommando(int argc, char** argv, int at, CopyFormat format);
