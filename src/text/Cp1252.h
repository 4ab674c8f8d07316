#pragma once
// Windows-1252 <-> UTF-8, for the project file's bytes. Plain text work at the
// bottom of the program: includes nothing of it, so every layer may use it.

#include <string>
#include <string_view>

// Every Windows-1252 byte to UTF-8. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value.
std::string cp1252ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1252. A character the code page cannot hold, and an
// invalid UTF-8 sequence, become '?'.
std::string utf8ToCp1252(std::string_view utf8);

// True when every character of `utf8` can be stored in Windows-1252.
bool fitsCp1252(std::string_view utf8);
