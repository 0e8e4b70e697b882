#pragma once
// Files are Windows-1252 on disk; the program holds UTF-8. A file that is already valid UTF-8 is kept as is.
#include <string>
#include <string_view>

namespace rt {

bool IsValidUtf8(std::string_view bytes);
std::string Cp1252ToUtf8(std::string_view bytes);
// Characters that Windows-1252 cannot hold become "?".
std::string Utf8ToCp1252(std::string_view text);
// Whether the bytes are text saved as UTF-16 ("Unicode" in a text editor), with or without its byte-order
// mark: two bytes a character, one of them zero for every character of the files' alphabet. No text file
// of the program holds a zero byte.
bool IsUtf16Text(std::string_view bytes);
// Disk bytes that are not valid UTF-8 as a whole (TextOfFileBytes keeps those) to program text, line by
// line: a line that is valid UTF-8 as it is, any other in Windows-1252.
std::string DecodeFileText(std::string_view bytes);

} // namespace rt
