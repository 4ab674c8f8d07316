#pragma once
// The conversion lives in text/; this name stays for the files that still include it.
#include "text/Cp1252.h"
