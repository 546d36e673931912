// The report data block, shared by the report routines and the page
// services: the second data line of a form page (searched for picture
// references), the data stream of a page and the reply of the form-page
// writer.
//
// A data stream is the values of one form page, each followed by
// kStreamSeparator (character 3), the whole ended by kStreamEnd (character
// 25); the report routines compose it with the line composer in stream mode
// (unit 99).
//
// RTF_FLAG: 1 when the report goes to the RTF library; the calculation driver
// asks once per calculation pass (B_RTFON).
#pragma once

#include <cstdint>

#include "common/fixed_text.h"

constexpr int kPageLineLength = 2000;
constexpr int kPageStreamLength = 4000;

struct ReportDataBlock {
    FixedText<kPageLineLength> page_line;
    FixedText<kPageStreamLength> page_stream;
    FixedText<1> reply;
    std::int64_t rtf_flag = 0;
};
extern ReportDataBlock REPORT_DATA;

inline FixedText<kPageLineLength>& PAGE_LINE = REPORT_DATA.page_line;
inline FixedText<kPageStreamLength>& PAGE_STREAM = REPORT_DATA.page_stream;
inline FixedText<1>& FORM_REPLY = REPORT_DATA.reply;
inline std::int64_t& RTF_FLAG = REPORT_DATA.rtf_flag;
