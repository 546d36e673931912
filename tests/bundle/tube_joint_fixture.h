// A run for the tube-hole and tube-joint tests: the cylinder tests' run (the
// shipped ASME set, US customary or SI), one weld-sizing call with the values
// a case names, and the message lines a case sent.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

#include "bundle/tube_joint_welds.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/tube_joint.h"
#include "services/message_recorder.h"
#include "pressure_parts/cylinder_fixture.h"

namespace tube_joint_test {

// The arguments of one weld sizing; by default the 3/4 in x 0.083 in tube of
// the UW-20 hand calculations, equal allowables, full strength, joint type 5.
struct Joint {
    float weld_type = 1;
    float od = 0.75f;
    float t = 0.083f;
    float Sa = 13400, St = 13400;
    float groove = 0, fillet = 0;  // given sizes
    float a = 1.4f * 0.083f;       // starting size
    float option = 1;
    float Fd = 0;
    float joint_type = 5;
    float pitch = 0.9375f;
    bool pitch_fixed = false;      // input item 1154 given
};

// What the call hands back.
struct Weld {
    float a, option, groove, fillet, Fd;
};

class TubeJointRun : public cylinder_test::CylinderRun {
protected:
    void SetUp() override {
        CylinderRun::SetUp();
        COMPONENT_RECORD_BLOCK = {};
        JOINT_LOAD_LIMITS_BLOCK = {};
    }

    static Weld weld(const Joint& j) {
        CURRENT_COMPONENT() = 38;
        ZDIMD(comp::kTubes) = j.joint_type;
        ZDIMA(comp::kTubes) = j.pitch;
        RAW_INPUT(1154) = j.pitch_fixed ? j.pitch : 0.0f;
        Weld w{j.a, j.option, 0, 0, j.Fd};
        const float tubesheet_temperature = 400, tube_temperature = 350, yield = 26000;
        B_TTSWLD(j.weld_type, j.od, j.t, j.Sa, j.St, j.groove, j.fillet, w.a, tubesheet_temperature, tube_temperature,
                 w.option, w.groove, w.fillet, w.Fd, yield);
        return w;
    }
    // Word `w` of the tube joint record as the call left it.
    static float rec(int w) { return COMPONENT_RECORD(w); }
    // Word `w` of section 38 as stored.
    static float stored(int w) {
        std::int64_t not_stored = 0;
        DSKIO(store::kRead, store::kFromRecord, 2, 38, not_stored);
        return not_stored == 0 ? COMPONENT_WORKAREA(w) : std::nanf("");
    }

    // Starts a case: messages sent from now on count, each pair once more.
    void new_case() {
        clear_message_table();
        mark_ = message_lines().size();
    }
    // Lines of message `number` of `kind` for `component` since the case began.
    int sent(const char* kind, int number, int component = 38) {
        char prefix[48];
        std::snprintf(prefix, sizeof prefix, "Message,%s;%4d;%2d;", kind, number, component);
        const std::string text = message_lines().substr(mark_);
        int n = 0;
        for (std::size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) ++n;
        return n;
    }
    std::string case_lines() { return message_lines().substr(mark_); }

private:
    std::size_t mark_ = 0;
};

}  // namespace tube_joint_test
