// Text utilities the whole engine shares: character copies, trimmed lengths,
// substring search, blank squeezing and shifting, integer-to-text and
// text-to-number conversion, and the reader of form data streams.
//
// Texts are fixed-length and blank-padded; positions are 1-based. A text read
// comes as a std::string_view, a text changed in place as a TextRef (a
// FixedText, a std::string or a pointer with its length). No routine reads or
// writes outside the text it was given: the part of a request that falls
// outside is left out. The routines ending in 4 are the 32-bit forms the
// field formatter uses; they behave as the 64-bit ones.
//
// Error lines (" ERROR IN MOVEC - CONTACT ZTOR TECH SUPPORT" and the like) go
// to the host console.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/fixed_text.h"

// Separator after each value of a form data stream, and its end mark.
constexpr char kStreamSeparator = '\x03';
constexpr char kStreamEnd = '\x19';

// c := the character whose code is the low byte of `code` (position 1 of c).
void B_CHAR1(TextRef c, std::int32_t code);

// Letters a..z among text(1..n) become upper case; nothing else changes.
void B_UPCASE(TextRef text, std::int64_t n);

// length := position of the last non-blank among text(1..n), 0 when all are
// blank (n is cut to the text's length).
void B_LENTRM(std::int64_t n, std::string_view text, std::int64_t& length);
void B_LENTR4(std::int32_t n, std::string_view text, std::int32_t& length);

// Copies n characters: dest(dest_start + k - 1) := source(source_start + k - 1)
// for k = 1..n, one at a time in rising k (so an overlapping move to the right
// repeats characters, as callers expect). n <= 0 does nothing. A move of more
// than 2000 characters, or one that reaches outside either text, writes the
// error line; only the characters inside both texts are copied.
void MOVEC(std::int64_t n, std::string_view source, std::int64_t source_start, TextRef dest,
           std::int64_t dest_start);
void MOVEC4(std::int32_t n, std::string_view source, std::int32_t source_start, TextRef dest,
            std::int32_t dest_start);

// text(1..4n) := n copies of the 4 characters of `pattern`; nothing when n <= 0.
void B_FILLC(TextRef text, std::int64_t n, std::string_view pattern);

// value := the number formed by the leading decimal digits of text, at most 4;
// 0 when the text begins with a non-digit.
void B_CTOI(std::string_view text, std::int32_t& value);

// text(first..last) := blanks (zeros when pad is '0'), then the digits of
// |value| right-aligned at `last` ("0" for 0), with "-" before the first digit
// of a negative value when it fits. Digits that do not fit are dropped from
// the left.
void B_ITOA0(TextRef text, std::int32_t first, std::int32_t last, std::int32_t value, char pad);

// The n characters text(start..start+n-1) move `shift` positions (left when
// negative); the positions they leave become blanks.
void B_SHIFTC(std::int64_t n, TextRef text, std::int64_t start, std::int64_t shift);

// Removes every blank from `first` up to the last non-blank at or before
// `last`, closing the gaps; the rest of the text moves left and blanks fill
// its end.
void B_SQZBLK(TextRef text, std::int64_t first, std::int64_t last);

// position := the first k = start, start + stride, ... with k >= 1 and
// k + pattern_length - 1 <= end at which text(k..k+pattern_length-1) equals
// pattern(1..pattern_length), the pattern blank-padded; 0 when there is none
// (or when stride < 1).
void B_INDEXS(std::string_view text, std::int64_t start, std::int64_t end, std::string_view pattern,
              std::int64_t pattern_length, std::int64_t stride, std::int64_t& position);

// Reads the next field of a form data stream (values each followed by
// kStreamSeparator, the whole ended by kStreamEnd). restart 1 starts at the
// stream's first character. field := the field's characters (at most 80),
// blank-padded; length := their count. At the end mark (or the stream's end)
// length is 0 and the next call starts again at position 1. An empty field
// also gives length 0.
void B_DELIMS(std::int64_t restart, std::string_view stream, FixedText<80>& field,
              std::int64_t& length);

// Converts the number in text(first..last): blanks are squeezed out first (the
// text changes), then an optional sign, at most 10 whole digits, an optional
// point and at most 10 fraction digits. whole := the signed whole part,
// value := the signed number; status 1 (whole 0) for an empty field, a stray
// character or too many digits.
void B_NUMPRS(TextRef text, std::int64_t first, std::int64_t last, std::int64_t& whole, float& value,
              std::int64_t& status);

// Writes " Invalid entry - reenter." when code is not 0.
void B_FRDERR(std::int64_t code);
