// The pressure class of a standard flange by the ASME B16.5 pressure-
// temperature ratings of its material group: the lowest of the seven classes
// (150, 300, 400, 600, 900, 1500, 2500) that covers a pressure, or the
// rating of a given class.
#pragma once

#include <cstdint>
#include <string>

// B_ANSCLS: in the run's units. `cls` above 0: the class given (an index 1-7
// when 7 or less, else a class number), rewritten as the class number;
// `pressure` receives its rating. `cls` 0 or less: `pressure` is the required
// one and `cls` receives the lowest class that covers it (class 400 only when
// settings word 42 is set, else 600), unchanged when none does. The group is
// word 28 of the material's data (group 1 under design codes 3 and 4, or input
// item 20 = 4, when it has none); no group, no rating.
void B_ANSCLS(const float& temperature, float& pressure, const float& material, float& cls);

// The B16.5 material group B_ANSCLS rates a material by (the record of the
// rating file, 20 (major - 1) + minor; 0 or less: none), and its name
// ("1.1"; "-" for none).
std::int64_t flange_rating_group(float material);
std::string flange_group_name(std::int64_t group);

// B_FLRATE: in degrees F and psi, for material group `group` (the record of
// the rating file "B_ANSIRT"). `class_index` above 0: `pressure` receives the
// rating of that class (0 when it has none there); 0 or less: `class_index`
// receives the lowest index whose rating covers `pressure`, 0 when none. Above
// 1500 F, or without a readable rating record, nothing changes.
void B_FLRATE(const float& temperature, float& pressure, const std::int64_t& group, float& class_index);

// How often the rating file was read in this run (a group is read once and
// kept while the next calls ask for it).
std::int64_t flange_rating_reads();
