#include "tubesheets/shared/load_case_component.h"

#include "common/load_case_component_data.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "services/message_recorder.h"
#include "platform/load_case_server.h"

LoadCaseComponentState TS_COM_STATE;

// A component still held from an earlier run is released, so that no run
// answers from another run's instance.
static const RunReset reset_load_case_component{[] {
    if (TS_COM_STATE.component != nullptr) load_case_server_release(TS_COM_STATE.component);
    TS_COM_STATE = {};
}};

namespace {

// The joint's messages are recorded for component 117.
void joint_message(std::int64_t number, float value1, float value2) {
    const float saved = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = 117.0f;
    B_MESSAG(number, msg::kWarning, 0, 0, 0, value1, value2, 0.0f, 0.0f);
    CURRENT_COMPONENT() = saved;
}

bool held() { return TS_COM_STATE.use_count > 0; }

// The wide title as a 60-character text; a character beyond the 8-bit range
// becomes '?'.
void narrow_title(const char16_t* wide, FixedText<60>& text) {
    text.blank();
    if (wide == nullptr) return;
    for (std::int64_t k = 0; k < 60 && wide[k] != u'\0'; ++k)
        text.set(k + 1, wide[k] < 256 ? static_cast<char>(wide[k]) : '?');
}

void get_title(bool first, std::int64_t item, FixedText<60>& text, std::int64_t& status) {
    if (!held()) return;
    char16_t* wide = nullptr;
    const std::int32_t s = first ? load_case_server_title1(TS_COM_STATE.component, item, &wide)
                                 : load_case_server_title2(TS_COM_STATE.component, item, &wide);
    status = s;
    if (wide == nullptr) return;
    narrow_title(wide, text);
    load_case_server_free_text(wide);
}

void get_result(std::int32_t number, std::int64_t item, double& value, std::int64_t& status) {
    if (!held()) return;
    status = load_case_server_result(TS_COM_STATE.component, item, number, &value);
}

using ResultReader = void (*)(std::int64_t, double&, std::int64_t&);
constexpr ResultReader kResultReaders[kLoadCaseResults] = {B_TSCOMR01, B_TSCOMR02, B_TSCOMR03, B_TSCOMR04,
                                                           B_TSCOMR05, B_TSCOMR06, B_TSCOMR07, B_TSCOMR08,
                                                           B_TSCOMR09, B_TSCOMR10};

}  // namespace

void B_TSCOMOPEN() {
    if (held()) return;
    LoadCaseServer* component = nullptr;
    TS_COM_STATE.creation_status = load_case_server_create(kLoadCaseClassId, kLoadCaseInterfaceId, &component);
    if (TS_COM_STATE.creation_status == kLoadCaseOk && component != nullptr) {
        TS_COM_STATE.component = component;
        TS_COM_STATE.use_count = 1;
    } else {
        TS_COM_STATE.diagnostics(1) += 1;
    }
}

void B_TSCOMCLOSE() {
    if (!held()) return;
    TS_COM_STATE.release_result = load_case_server_release(TS_COM_STATE.component);
    TS_COM_STATE.use_count -= 1;
    if (TS_COM_STATE.use_count == 0) TS_COM_STATE.component = nullptr;
}

void B_TSCOMPUT() {
    if (!held()) B_TSCOMOPEN();
    if (TS_COM_STATE.use_count != 1) {
        TS_COM_STATE.diagnostics(1) += 1;
        return;
    }
    LoadCaseServer* c = TS_COM_STATE.component;
    const LoadCaseInputBlock& in = TS_COM_INPUT;
    // In the component's order; 17 and 20 hand over the low 32 bits of their words.
    const double reals[] = {in.shell_inside_diameter, in.inner_knuckle_radius,  in.outer_knuckle_radius,
                            in.joint_inside_diameter, in.joint_thickness,       in.outer_extension,
                            in.shell_length,          in.shell_modulus,         in.joint_material_value,
                            in.outer_element_thickness, in.shell_thickness,     in.inner_flange_length,
                            in.outer_flange_length,   in.load_case_8,           in.load_case_2,
                            in.shell_pressure};
    for (std::int32_t k = 1; k <= 16; ++k) TS_COM_STATE.put_status(k) = load_case_server_put_real(c, k, reals[k - 1]);
    TS_COM_STATE.put_status(17) = load_case_server_put_int32(c, 17, static_cast<std::int32_t>(in.reserved));
    TS_COM_STATE.put_status(18) = load_case_server_put_real(c, 18, in.load_case_1);
    TS_COM_STATE.put_status(19) = load_case_server_put_int64(c, 19, in.list_flag);
    TS_COM_STATE.put_status(20) = load_case_server_put_int32(c, 20, static_cast<std::int32_t>(in.run_selector));
    TS_COM_STATE.put_status(21) = load_case_server_put_real(c, 21, in.joint_corrosion);
    // A refused value is counted; the run still follows.
    for (std::int32_t k = 1; k <= kLoadCaseInputs; ++k)
        if (TS_COM_STATE.put_status(k) != kLoadCaseOk) TS_COM_STATE.diagnostics(2) += 1;
}

void B_TSCOMRUN(std::int64_t& status) {
    if (!held()) return;
    status = load_case_server_run(TS_COM_STATE.component, TS_COM_STATE.diagnostics.at(3));
}

void B_TSCOMCNT(std::int64_t& count, std::int64_t& status) {
    if (!held()) return;
    std::int32_t n = 0;
    status = load_case_server_count(TS_COM_STATE.component, &n);
    if (status == kLoadCaseOk) count = n;
}

void B_TSCOMSCAL(double& value, std::int64_t& status) {
    if (!held()) return;
    status = load_case_server_scalar(TS_COM_STATE.component, &value);
}

void B_TSCOMKIND(std::int64_t item, std::int32_t& kind, std::int64_t& status) {
    if (!held()) return;
    status = load_case_server_kind(TS_COM_STATE.component, item, &kind);
}

void B_TSCOMTIT1(std::int64_t item, FixedText<60>& text, std::int64_t& status) { get_title(true, item, text, status); }
void B_TSCOMTIT2(std::int64_t item, FixedText<60>& text, std::int64_t& status) { get_title(false, item, text, status); }

void B_TSCOMR01(std::int64_t item, double& value, std::int64_t& status) { get_result(1, item, value, status); }
void B_TSCOMR02(std::int64_t item, double& value, std::int64_t& status) { get_result(2, item, value, status); }
void B_TSCOMR03(std::int64_t item, double& value, std::int64_t& status) { get_result(3, item, value, status); }
void B_TSCOMR04(std::int64_t item, double& value, std::int64_t& status) { get_result(4, item, value, status); }
void B_TSCOMR05(std::int64_t item, double& value, std::int64_t& status) { get_result(5, item, value, status); }
void B_TSCOMR06(std::int64_t item, double& value, std::int64_t& status) { get_result(6, item, value, status); }
void B_TSCOMR07(std::int64_t item, double& value, std::int64_t& status) { get_result(7, item, value, status); }
void B_TSCOMR08(std::int64_t item, double& value, std::int64_t& status) { get_result(8, item, value, status); }
void B_TSCOMR09(std::int64_t item, double& value, std::int64_t& status) { get_result(9, item, value, status); }
void B_TSCOMR10(std::int64_t item, double& value, std::int64_t& status) { get_result(10, item, value, status); }

void B_TSCOMCALC(std::int64_t side, std::int64_t mode) {
    ++TS_COM_RESULTS_WRITES;
    TS_COM_INPUT.run_selector = 2;
    B_TSCOMPUT();
    // The statuses of the reading operations are not acted on; every output
    // starts from 0 or blanks, so an operation that answers nothing (no
    // component, or a refused item) leaves 0 rather than an earlier call's
    // value.
    std::int64_t status = 0;
    B_TSCOMRUN(status);

    std::int64_t count = 0;
    B_TSCOMCNT(count, status);
    if (count < 0) count = 0;
    if (count > kLoadCaseItems) {
        joint_message(load_case::kItemsBeyondTables, static_cast<float>(count), static_cast<float>(kLoadCaseItems));
        count = kLoadCaseItems;
    }
    TS_COM_RESULTS.count = static_cast<float>(count);
    if (count == 0) joint_message(msg::kLoadCaseNoItems, 0.0f, 0.0f);

    double scalar = 0.0;
    B_TSCOMSCAL(scalar, status);
    TS_COM_INPUT.scalar = scalar;
    if (mode == 1) return;

    // The side's entries are cleared first, so its tables hold only this
    // call's items; kinds and titles belong to the item, shared by both sides.
    for (std::int64_t i = 1; i <= kLoadCaseItems; ++i)
        for (std::int64_t r = 1; r <= kLoadCaseResults; ++r) TS_COM_RESULTS.result(r)(side, i) = 0.0f;
    for (std::int64_t i = 1; i <= count; ++i) {
        std::int32_t kind = 0;
        B_TSCOMKIND(i, kind, status);
        TS_COM_RESULTS.kind(i) = static_cast<std::int16_t>(kind);
        FixedText<60> title;
        B_TSCOMTIT1(i, title, status);
        TS_COM_RESULTS.title1(i) = title;
        title.blank();
        B_TSCOMTIT2(i, title, status);
        TS_COM_RESULTS.title2(i) = title;
        for (std::int64_t r = 1; r <= kLoadCaseResults; ++r) {
            double value = 0.0;
            kResultReaders[r - 1](i, value, status);
            TS_COM_RESULTS.result(r)(side, i) = static_cast<float>(value);
        }
    }
    TS_COM_RESULTS.side_count(side) = count;
}
