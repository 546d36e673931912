// DSKIO: the component store. A calculation fills COMPONENT_RECORD and stores
// it as a numbered section; a report page reads the section back into
// COMPONENT_WORKAREA long after (blocks in common/component_store.h).
//
// Scratch file: unit 53, "FORT53" of type "TMP" in the temporary folder,
// direct access with 400-byte records numbered from 1, record n at byte
// (n-1)*400, no header and no framing. A record is the byte image of one
// 100-word buffer record. Section s occupies records first(s) to
// first(s)+count(s)-1 (DSKIO_INDEX), reserved in the order sections are first
// stored, with no gaps and no reuse. Modules that need one record of a stored
// section may reach it directly on unit 53 by its record number.
#pragma once

#include <cstdint>

namespace store {
constexpr std::int64_t kRead = 1;           // mode; any other value stores (callers pass 2)
constexpr std::int64_t kStore = 2;
constexpr std::int64_t kFromRecord = 1;     // source of a store: COMPONENT_RECORD
constexpr std::int64_t kFromWorkarea = 3;   // COMPONENT_WORKAREA
}  // namespace store

// section 0 or less: nothing happens (not_stored keeps its value). Otherwise
// not_stored := 0, and
//   mode 1  reads records 1..min(count,6) of the section into the work area;
//           a section never stored (or not readable) gives not_stored = 1 and
//           words 1..500 of the work area zeroed, record 6 left as it was;
//   else    stores the section from the source buffer (source 1 or 3; any
//           other source writes nothing). Its first store reserves `count`
//           records; later stores write the reserved count, whatever `count`
//           says. At most six records are transferred.
void DSKIO(std::int64_t mode, std::int64_t source, std::int64_t count, std::int64_t section,
           std::int64_t& not_stored);
