#include "runtime/Encoding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace rt {

namespace {

// Windows-1252 code points of the bytes 0x80..0x9F; 0 where the code page leaves the byte undefined.
constexpr std::array<char32_t, 32> kHigh = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at i; returns its length, 0 when invalid.
size_t DecodeUtf8(std::string_view s, size_t i, char32_t& cp) {
    auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    size_t len;
    if (c < 0x80) {
        cp = c;
        return 1;
    } else if ((c & 0xE0) == 0xC0) {
        len = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        len = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        len = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not UTF-8.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

// The length of the run of ASCII bytes that starts `text`, found eight bytes at a time.
size_t AsciiRun(std::string_view text) {
    constexpr std::uint64_t High = 0x8080808080808080ULL;
    size_t i = 0;
    for (; i + 32 <= text.size(); i += 32) {
        std::uint64_t w[4];
        std::memcpy(w, text.data() + i, 32);
        if (((w[0] | w[1] | w[2] | w[3]) & High) != 0) break;
    }
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, text.data() + i, 8);
        if ((w & High) != 0) break;
    }
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80)
        ++i;
    return i;
}

} // namespace

bool IsValidUtf8(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        // Files are nearly all ASCII: whole runs of it at a time.
        i += AsciiRun(bytes.substr(i));
        if (i >= bytes.size()) break;
        char32_t cp;
        size_t n = DecodeUtf8(bytes, i, cp);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

namespace {

// The code page's bytes appended to `out` as UTF-8.
void AppendCp1252(std::string& out, std::string_view bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) {
        // The ASCII between two other characters is copied as it is, a run at a time.
        if (const size_t run = AsciiRun(bytes.substr(i)); run > 0) {
            out.append(bytes.data() + i, run);
            i += run;
            if (i >= bytes.size()) break;
        }
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c < 0xA0) {
            char32_t cp = kHigh[c - 0x80];
            AppendUtf8(out, cp ? cp : c);
        } else {
            AppendUtf8(out, c);
        }
    }
}

} // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    AppendCp1252(out, bytes);
    return out;
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t cp;
        size_t n = DecodeUtf8(text, i, cp);
        if (n == 0) { // not UTF-8: keep the byte as it is
            out += text[i];
            ++i;
            continue;
        }
        i += n;
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += static_cast<char>(cp);
            continue;
        }
        char mapped = '?';
        for (size_t k = 0; k < kHigh.size(); ++k)
            if (kHigh[k] == cp) mapped = static_cast<char>(0x80 + k);
        out += mapped;
    }
    return out;
}

bool IsUtf16Text(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return true;
    // The first characters tell: letters, digits and blanks each with a zero byte on the same side.
    const size_t pairs = std::min<size_t>(bytes.size() / 2, 64);
    // Plain text, nearly every file read, holds no zero byte there.
    if (std::memchr(bytes.data(), '\0', 2 * pairs) == nullptr) return false;
    size_t zeroFirst = 0, zeroSecond = 0;
    for (size_t k = 0; k < pairs; ++k) {
        const bool first = bytes[2 * k] == '\0', second = bytes[2 * k + 1] == '\0';
        if (first && !second) ++zeroFirst;
        if (second && !first) ++zeroSecond;
    }
    return pairs > 0 && 2 * std::max(zeroFirst, zeroSecond) >= pairs + 1;
}

std::string DecodeFileText(std::string_view bytes) {
    // A file of the code page may hold a line pasted or typed in UTF-8 ("185\u2019000" from a spreadsheet):
    // that line is kept as UTF-8, so that what the readers see and quote is what the user wrote, not the
    // code page's reading of its bytes ("185\u00E2\u20AC\u2122000"). Only the lines that hold a byte
    // beyond ASCII are looked at; the ASCII between them is copied a run at a time.
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    size_t copied = 0;
    for (size_t i = 0; i < bytes.size();) {
        i += AsciiRun(bytes.substr(i));
        if (i >= bytes.size()) break;
        const void* const newline = memrchr(bytes.data() + copied, '\n', i - copied);
        const size_t start =
            newline ? static_cast<size_t>(static_cast<const char*>(newline) - bytes.data()) + 1 : copied;
        const size_t lineEnd = bytes.find('\n', i);
        const size_t end = lineEnd == std::string_view::npos ? bytes.size() : lineEnd + 1;
        out.append(bytes.substr(copied, start - copied));
        const std::string_view line = bytes.substr(start, end - start);
        if (IsValidUtf8(line))
            out.append(line);
        else
            AppendCp1252(out, line);
        copied = i = end;
    }
    out.append(bytes.substr(copied));
    return out;
}

} // namespace rt
