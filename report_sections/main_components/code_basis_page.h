// The code basis the report opens with: the run's design code and, in one
// line, which rules size the pressure parts, then the parts that follow rules
// of another code and, for an ASME Division 2 run, where its allowable
// stresses come from. Every page still names the rule it applies; this page
// says it once where a reader looks first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The lines of the code-basis page for a design code (1 ASME VIII, 2 CODAP,
// 3 AD 2000, 4 EN), the ASME division (2: Division 2), the tubesheet rules
// (1 the code's analysis, 2 TEMA only, 3 and 4 both; 0: no tube bundle), the
// division class of input item 1998 (1 Division 1 or Division 2 Class 1, 3
// Class 2, 4 Division 2 before the classes) and the number of materials the run took Division 1 allowable stresses for
// (message 969). An empty line is left out of the page.
struct CodeBasisLines {
    std::string code;        // the design code's name
    std::string parts;       // the rules of the pressure parts
    std::string other;       // the parts that follow other rules
    std::string allowables;  // Division 2 runs: the allowable stresses
    std::string test;        // Division 2 runs: the pressure test's factor
    std::string standards;   // the other standards the pages cite
};
// The parts whose pages apply an ASME rule beside the tubesheets: a bellows
// expansion joint, and tube joints with joint-load pages.
struct CodeBasisParts {
    bool bellows = false;
    bool tube_joints = false;
};
CodeBasisLines code_basis_lines(std::int64_t design_code, std::int64_t division, std::int64_t tubesheet_rules,
                                std::int64_t division_class, std::int64_t division_1_allowables,
                                const CodeBasisParts& pages);

// Writes the code-basis page (form "B_DN0084") for this run: design code
// from CODE_FAMILY, division from input item 1109, tubesheet rules from the
// configuration, and the materials that recorded message 969 in this run.
void write_code_basis_page(std::string_view destination);
