// B_UHXFIX: the ASME analysis of one fixed tubesheet (VIII-1 UHX-13; a
// Division 2 run, 4.18, takes the same path). Lengths in the run's length
// unit, pressures and stresses in its stress unit, temperatures in its
// degrees. The words of one call, in the order of the analysis's arguments;
// the references that are not const are written back. The twelve words the
// analysis accepted and never read are not carried.
// Sets UHX_FAILED (array 16 slot 46) when the analysis gives up: the
// designed thickness passed its limit (message 2216, an error, when the
// calculation will not restart; else note 786 of the restart with a joint).
#pragma once

#include <cstdint>

struct UhxFixedCall {
    const float& ds;               // shell inside diameter
    const float& shell_thk;        // shell thickness
    const float& shell_mat;        // shell material
    const float& dc;               // channel inside diameter
    float& channel_thk;            // channel thickness; raised when the channel is designed (out)
    const float& channel_mat;      // channel material
    const float& gc;               // channel gasket diameter
    const float& layout;           // tube layout code
    const float& dt;               // tube outside diameter
    const float& tt;               // tube wall
    const float& pitch;            // tube pitch
    const float& ntubes;           // number of tubes
    const float& tube_mat;         // tube material
    const float& ts_mat;           // tubesheet material
    const float& flange_load;      // flange load of the side
    const float* bolt_circle;      // three words; the first is the bolt circle (null: none)
    const float& config;           // UHX configuration 1..4 (a..d)
    const float& ts_temp;          // tubesheet design temperature
    const float& shell_temp;       // shell design temperature
    const float& tube_temp;        // tube design temperature
    const float& passes;           // tube passes
    float& lane_code;              // pass-lane code (overwritten)
    const float& user_thk;         // given tubesheet thickness (<= 0: design it)
    const float& do_limit;         // outer tube limit diameter
    const float& r1w14;            // record value
    const float& kj;               // joint axial stiffness
    const float& tube_len;         // tube length
    const float& alpha_s;          // shell expansion coefficient (10^-6)
    const float& alpha_t;          // tube expansion coefficient (10^-6)
    const float& temp_a;           // two temperature values of the caller
    const float& temp_b;
    const float& thk_factor;       // bound factor of the designed thickness
    float& out;                    // thickness of the last evaluated case (out)
    const float& r1w46;            // record value
    const float& comp_no;          // 11 front, 12 rear
    const std::int64_t& extra_run; // 0 main analysis, 1 an allowable-pressure run
    void*& handle;                 // set to null
    const float& tube_temp_user;   // tube design temperature (<= 0: the larger side)
};

void B_UHXFIX(const UhxFixedCall& call);

// While one lives, a main run whose plate is given ends, without its
// close-out, once a check has failed that the rest of the run cannot pass
// again (the side's verdict fails whatever follows); a run that cannot
// change its passes after the failure is the one stopped. The tables of a
// stopped run are part-filled: the caller puts its state back and, where it
// needs the verdict, runs that pressure again without the stop.
class UhxFailureStop {
public:
    UhxFailureStop();
    ~UhxFailureStop();
    UhxFailureStop(const UhxFailureStop&) = delete;
    UhxFailureStop& operator=(const UhxFailureStop&) = delete;
    // The last run under this stop ended at a failed check.
    bool stopped() const;
};
