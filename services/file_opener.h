// B_OPENF: the one routine through which the engine opens and closes its
// files by unit number.
//
// Open-mode code, eight characters; positions 2, 3, 5 and 7 are read:
//   2  "F" formatted, any other letter unformatted; on closing, "D" deletes
//      the file
//   3  "D" direct access, any other letter sequential
//   5  "O" the file must exist, "S" scratch (deleted when closed), any other
//      letter: opened whether it exists or not
//   7  "A" append (takes the place of position 3)
// Codes in use: "DFSEORZZ" (formatted sequential, must exist), "DUDFORZZ"
// (unformatted direct, must exist), "DUDFUWZZ" (unformatted direct, either),
// "DUSVNWZZ" (unformatted sequential, either), "DUSVOWZZ", "DUSVUWZZ", ...
//
// Record length in bytes, 0 meaning 32000; an unformatted file counts it in
// 4-byte units, so a remainder is dropped. Types decide the folder (see
// services/data_paths.h): "TMP" names a scratch file from the job and the unit
// (the caller's name is not used), "LAN" a vocabulary in the report language
// (English when it is missing), "PDA" a data table by the folder choice (4:
// work folder, then the install folder). Table and language types are opened
// for reading only.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/fixed_text.h"
#include "services/file_units.h"

// action 2 closes the unit, any other value opens it. status: 0, or a positive
// number when the open failed; the path of a failed open goes to the host.
void B_OPENF(std::int64_t action, std::int64_t unit, std::string_view name, std::string_view type,
             std::int64_t folder_choice, std::int64_t record_length, std::int64_t spare,
             std::string_view mode, std::int64_t& status);

// Opens `unit` on the file at `path` as it stands, no folder or type added
// (the interface file the host named), with the attributes of `mode`, `type`
// and `record_length` as B_OPENF gives them; a failed open goes to the host
// as B_OPENF's does.
void open_named_file(std::int64_t unit, std::string_view path, std::string_view type, std::int64_t record_length,
                     std::string_view mode, std::int64_t& status);

// Name of the scratch file of `unit`: the six characters of the job name and
// the unit in two digits ("EXCHAN07"; "E101  55" keeps its blanks).
std::string scratch_name(std::int64_t unit);
// Attributes an open-mode code, a type and a record length (bytes) give.
UnitAttributes open_mode_attributes(std::string_view mode, std::string_view type, std::int64_t record_length);
// True for the types that are opened for reading only.
bool is_read_only_type(std::string_view type);
