#pragma once
// Windows-1252 <-> UTF-8, for the project file's bytes.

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

// Typed and pasted texts never carry a tab, a line break or another control
// character (below 0x20) into a record: each becomes a blank.
std::string sanitizeTypedText(std::string text);
