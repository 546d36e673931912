// Fixed-length, blank-padded texts, the engine's only text type.
//
// A text of N characters holds exactly N bytes, padded on the right with
// blanks; positions are 1-based; the trimmed length is the position of the
// last non-blank character (0 for an all-blank text).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Trimmed length of any character run: position of its last non-blank.
inline std::int64_t trimmed_length(std::string_view text) {
    std::size_t n = text.size();
    while (n > 0 && text[n - 1] == ' ') --n;
    return static_cast<std::int64_t>(n);
}

// Copies `source` into `dest` of `width` characters, blank-padding or cutting.
inline void copy_padded(char* dest, std::size_t width, std::string_view source) {
    std::size_t n = source.size() < width ? source.size() : width;
    if (n > 0) std::memcpy(dest, source.data(), n);
    if (width > n) std::memset(dest + n, ' ', width - n);
}

template <std::size_t N>
struct FixedText {
    char c[N];

    // A loop rather than memset, so that a block of texts can be laid out
    // blank when the library is loaded, with no code run.
    constexpr FixedText() {
        for (char& ch : c) ch = ' ';
    }
    FixedText(std::string_view s) { assign(s); }  // NOLINT: texts convert freely

    static constexpr std::size_t width() { return N; }

    void assign(std::string_view s) { copy_padded(c, N, s); }
    void blank() { std::memset(c, ' ', N); }

    // The whole N characters.
    std::string_view view() const { return std::string_view(c, N); }
    // The characters up to the last non-blank.
    std::string_view trimmed() const { return std::string_view(c, static_cast<std::size_t>(length())); }
    std::string str() const { return std::string(trimmed()); }
    std::int64_t length() const { return trimmed_length(view()); }
    bool is_blank() const { return length() == 0; }

    // Character at 1-based position; a position outside the text reads a blank.
    char at(std::int64_t pos) const {
        return (pos >= 1 && pos <= static_cast<std::int64_t>(N)) ? c[pos - 1] : ' ';
    }
    void set(std::int64_t pos, char ch) {
        if (pos >= 1 && pos <= static_cast<std::int64_t>(N)) c[pos - 1] = ch;
    }

    // Compared as a blank-padded field: "ENG" equals "ENG   ".
    bool operator==(std::string_view s) const {
        if (s.size() > N) return false;
        if (std::memcmp(c, s.data(), s.size()) != 0) return false;
        for (std::size_t i = s.size(); i < N; ++i)
            if (c[i] != ' ') return false;
        return true;
    }
    bool operator==(const FixedText& o) const { return std::memcmp(c, o.c, N) == 0; }
    // True when the text begins with `prefix`.
    bool starts_with(std::string_view prefix) const { return view().substr(0, prefix.size()) == prefix; }
};

// A writable view of a caller's text: its characters and their count. Routines
// that change a text in place take one, so that they can never write past its
// end; it is made from a FixedText, a std::string or a pointer with a length.
struct TextRef {
    char* data;
    std::int64_t length;

    TextRef(char* chars, std::int64_t count) : data(chars), length(count > 0 ? count : 0) {}
    template <std::size_t N>
    TextRef(FixedText<N>& text) : data(text.c), length(static_cast<std::int64_t>(N)) {}  // NOLINT
    TextRef(std::string& text) : data(text.data()), length(static_cast<std::int64_t>(text.size())) {}  // NOLINT

    std::string_view view() const { return std::string_view(data, static_cast<std::size_t>(length)); }
    bool inside(std::int64_t pos) const { return pos >= 1 && pos <= length; }
    // Character at 1-based position `pos`; the caller checks `inside` first.
    char& at(std::int64_t pos) const { return data[pos - 1]; }
};
