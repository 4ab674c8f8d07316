#pragma once
// The binary frame of the project file: int32 version, int32 length n, then
// n bytes of Windows-1252 text, all little-endian whatever the host.

#include <string>

enum class RahmenStatus { Ok, NichtGeoeffnet, Lesefehler };

struct Rahmen {
    RahmenStatus status = RahmenStatus::Lesefehler;
    int version = 0;
    std::string text;  // UTF-8; ends at the first zero byte of the stored text
};

inline constexpr int kProjektVersion = 8;

// Reads the frame. The length is checked against the bytes really in the file
// before anything is reserved: a length of 0, a negative one or one beyond the
// end of the file is a read error. A missing file is NichtGeoeffnet; a folder,
// FIFO, device or a file that may not be read is a read error, found without
// waiting.
Rahmen RahmenLesen(const std::string& path);

// Writes the frame with version 8 and `utf8Text` in Windows-1252 through
// DateiErsetzen, so a failed write leaves an existing file as it was. Returns
// an empty text on success, otherwise the reason in German.
std::string RahmenSchreiben(const std::string& path, const std::string& utf8Text);

// The frame as bytes (for tests and the writer).
std::string RahmenBytes(const std::string& utf8Text, int version = kProjektVersion);
