#include "common/vocabularies.h"

#include "common/run_reset.h"

VocabBvocBlock VOCAB_BVOC;
VocabBvosBlock VOCAB_BVOS;
VocabBvodBlock VOCAB_BVOD;

static const RunReset reset_vocabularies{[] {
    VOCAB_BVOC = {};
    VOCAB_BVOS = {};
    VOCAB_BVOD = {};
}};

std::string_view vocabulary_record(std::string_view table, std::span<const VocabularySegment> layout,
                                   std::int64_t record) {
    const VocabularyPlace place = vocabulary_place(layout, record);
    if (place.width == 0 || place.start + place.width > static_cast<std::int64_t>(table.size())) return {};
    return table.substr(static_cast<std::size_t>(place.start), static_cast<std::size_t>(place.width));
}

TextRef vocabulary_entry(TextRef table, std::span<const VocabularySegment> layout, std::int64_t record) {
    const VocabularyPlace place = vocabulary_place(layout, record);
    if (place.width == 0 || place.start + place.width > table.length) return TextRef(table.data, 0);
    return TextRef(table.data + place.start, place.width);
}

std::string_view bvoc_text(std::int64_t record) { return vocabulary_record(VOCAB_BVOC.text.view(), kBvocLayout, record); }
std::string_view bvos_text(std::int64_t record) { return vocabulary_record(VOCAB_BVOS.text.view(), kBvosLayout, record); }
std::string_view bvod_text(std::int64_t record) { return vocabulary_record(VOCAB_BVOD.text.view(), kBvodLayout, record); }

std::string_view component_name(std::int64_t component) {
    if (component < 1 || component > kComponentNameEntries) return {};
    return bvos_text(kBvosFirstNameRecord - 1 + component);
}

TextRef component_name_entry(std::int64_t component) {
    if (component < 1 || component > kComponentNameEntries) return TextRef(VOCAB_BVOS.text.c, 0);
    return vocabulary_entry(VOCAB_BVOS.text, kBvosLayout, kBvosFirstNameRecord - 1 + component);
}

namespace {
// Component `component` takes the name of entry `source`.
void rename(TextRef table, std::span<const VocabularySegment> layout, std::int64_t first_name_record,
            std::int64_t component, std::int64_t source) {
    const TextRef to = vocabulary_entry(table, layout, first_name_record - 1 + component);
    const TextRef from = vocabulary_entry(table, layout, first_name_record - 1 + source);
    if (to.length > 0 && to.length == from.length) copy_padded(to.data, static_cast<std::size_t>(to.length), from.view());
}
}  // namespace

void use_no_bundle_names(TextRef table, std::span<const VocabularySegment> layout, std::int64_t first_name_record) {
    constexpr std::int64_t kRenamed[] = {17, 18, 31, 32, 101, 102, 107, 108};
    std::int64_t source = 203;
    for (const std::int64_t component : kRenamed) rename(table, layout, first_name_record, component, source++);
}

void use_packed_ring_names(TextRef table, std::span<const VocabularySegment> layout, std::int64_t first_name_record) {
    constexpr std::int64_t kPackedRingBolting = 105, kPackedRingBoltingName = 201;
    rename(table, layout, first_name_record, kPackedRingBolting, kPackedRingBoltingName);
}
