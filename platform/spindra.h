// Stand-in for Spindra, the package's RTF report library.
//
// IsRTFEnabled answers from the host setting `rtf_enabled` (qel --rtf). With
// RTF on, the engine hands its report to the other entries instead of the
// .ZTO file, and they write one RTF document, the host setting
// `rtf_document` (qel makes it <work folder><job>.rtf):
//
//   SectionStart(name)  a section heading (outline level 1): the title of
//                       the report's section ("DetFlanges": "Body flanges"),
//                       any other name as it is, on a new page (a break with
//                       nothing after it adds no page)
//   ParseRTF(template, key, stream)
//                       one form page: the form `key` of the RTF template
//                       file `template`, its field marks filled with the
//                       values of `stream`; a form follows the one before
//                       it on the page, one line below it, and its lines
//                       are kept together on one page; its equation keys
//                       show their formula texts (platform/rtf_equations.h)
//   PageBreak, ComponentBreak
//                       nothing visible: the forms after them follow on
//                       the page where they fit, the word processor laying
//                       the pages, so that short pages do not each take a
//                       page of the document
//                       Every page's foot names the job and numbers the
//                       page among all of them.
//   SectionEnd, TOCBreak
//                       nothing visible (the document has no table of
//                       contents)
//
// The document is a complete RTF file after every call: the first call for
// a document path (after the host set it, or after platform_reset) writes it
// anew, later calls insert before its closing brace.
//
// RTF template file (install folder DAT/LAN/<family>.R<language>, built with
// the form files from the same templates): text lines; a line
// "#FORM <key>" starts a form, whose two header lines and up to 24 page
// lines follow; column 80 of a page line is its control character. The page
// is laid by the routine of the .ZTO page (platform/form_layout.h): field
// marks take the stream's values in order, "{" left aligned on the mark, "}"
// right aligned, "`" and "~" centred; "#", "@" and groups "[[...]]" are
// blanked. Lines with control "x", blank lines with "U"
// or "-" are left out; "X", or "*" on a blank line, ends the page; "0" puts
// a blank line before its line.
//
// Every entry returns 1 when it did its work, 0 when RTF output is off or no
// document is set, -1 when a template or a form key is missing or the
// document cannot be written. The engine uses no result.
#pragma once

#include <cstdint>

#include "platform/host_link.h"

PLATFORM_API std::int32_t IsRTFEnabled();
PLATFORM_API std::int32_t ParseRTF(const char* template_path, const char* key, const char* stream);
PLATFORM_API std::int32_t SectionStart(const char* name);
// The heading SectionStart writes for a section name, into `title` (at most
// `size` - 1 characters and a NUL), so that the .ZTO report can print the same
// heading: its length.
PLATFORM_API std::int32_t SectionTitle(const char* name, char* title, std::int32_t size);
PLATFORM_API std::int32_t SectionEnd();
PLATFORM_API std::int32_t PageBreak();
PLATFORM_API std::int32_t ComponentBreak();
PLATFORM_API std::int32_t TOCBreak();

// The next call starts its document afresh (platform_reset calls it).
void spindra_forget_document();
