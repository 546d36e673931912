// The shared helpers: 1-based arrays, blank-padded texts and the layout of
// the component master block.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/component_master.h"
#include "common/fixed_array.h"
#include "common/fixed_text.h"
#include "common/run_reset.h"
#include "common/tube_layout.h"

namespace {

TEST(Array1, IsIndexedFromOne) {
    Array1<float, 3> a;
    a(1) = 1.5f;
    a(3) = 3.5f;
    EXPECT_EQ(a.data[0], 1.5f);
    EXPECT_EQ(a.data[2], 3.5f);
}

TEST(Array1, AnIndexOutsideTheTableNeverReachesNeighbouringMemory) {
    clear_index_faults();
    struct {
        Array1<float, 3> a;
        float after = 7.0f;
    } guarded;
    guarded.a(4) = 99.0f;
    guarded.a(0) = 99.0f;
    EXPECT_EQ(guarded.after, 7.0f);
    EXPECT_EQ(guarded.a(1), 0.0f);
    EXPECT_EQ(index_fault_count(), 2);
    EXPECT_STREQ(first_index_fault(), "Array1 index 4 outside 1..3");
    clear_index_faults();
}

TEST(Array2, IsColumnMajorLikeTheEngineRecords) {
    Array2<int, 15, 20> t;
    t(2, 1) = 21;
    t(1, 2) = 12;
    EXPECT_EQ(t.data[1], 21);   // first index fastest
    EXPECT_EQ(t.data[15], 12);  // next column starts after 15 rows
}

TEST(FixedText, IsBlankPaddedAndTrimsToTheLastNonBlank) {
    FixedText<8> t("ENG");
    EXPECT_EQ(t.view(), "ENG     ");
    EXPECT_EQ(t.length(), 3);
    EXPECT_TRUE(t == "ENG");
    EXPECT_FALSE(t == "EN");
    FixedText<4> cut("TRACE=3");
    EXPECT_EQ(cut.view(), "TRAC");
    FixedText<6> inner(" A B  ");
    EXPECT_EQ(inner.length(), 4);
    EXPECT_EQ(FixedText<5>().length(), 0);
}

TEST(ComponentMaster, ArraysLieOneAfterAnotherInComponentOrder) {
    reset_run_state();
    ZOD(comp::kTubes) = 0.75f;     // array 3, element 38: word 200*2+38
    ZARR16(comp::kShell) = 2.0f;    // array 16, element 1: word 3001
    ZDIMK(comp::kFrontHeadCylinder) = 3.0f;     // the same array 16 under its letter name
    EXPECT_EQ(COMPONENT_MASTER.words(438), 0.75f);
    EXPECT_EQ(COMPONENT_MASTER.words(3001), 2.0f);
    EXPECT_EQ(ZARR16(comp::kFrontHeadCylinder), 3.0f);
    EXPECT_EQ(&ZARR31(comp::kHighPressureClosure), &COMPONENT_MASTER.words(6200));
    EXCHANGER_TYPE() = 2.0f;
    EXPECT_EQ(ZTKS(slot::kTubeSide), 2.0f);
    DESIGN_CODE() = 1.0f;
    EXPECT_EQ(ZDIMG(slot::kExchanger), 1.0f);
    reset_run_state();
    EXPECT_EQ(ZOD(comp::kTubes), 0.0f);
}

// A block of several pages that starts and ends inside pages it shares with
// its neighbours, zero at load time as the run's large blocks are.
struct PagedBlock {
    unsigned char before;
    unsigned char bytes[5 * 4096 + 123];
    unsigned char after;
};
PagedBlock g_paged;

void fill_paged(PagedBlock& block) {
    block.before = 'b';
    std::fill(std::begin(block.bytes), std::end(block.bytes), 0xA5);
    block.after = 'a';
}

bool all_zero(const unsigned char* bytes, std::size_t size) {
    return std::all_of(bytes, bytes + size, [](unsigned char c) { return c == 0; });
}

// The first reset of a process gives whole pages back instead of writing
// them, later ones write: both leave every byte of the block zero and its
// neighbours as they were, in static memory and on the heap.
TEST(RunReset, ALargeBlockIsZeroAfterEveryResetAndItsNeighboursAreKept) {
    for (int pass = 1; pass <= 2; ++pass) {
        fill_paged(g_paged);
        clear_run_bytes(g_paged.bytes, sizeof g_paged.bytes);
        EXPECT_TRUE(all_zero(g_paged.bytes, sizeof g_paged.bytes)) << "pass " << pass;
        EXPECT_EQ(g_paged.before, 'b');
        EXPECT_EQ(g_paged.after, 'a');

        std::vector<PagedBlock> on_heap(3);
        for (PagedBlock& block : on_heap) fill_paged(block);
        clear_run_bytes(on_heap[1].bytes, sizeof on_heap[1].bytes);
        EXPECT_TRUE(all_zero(on_heap[1].bytes, sizeof on_heap[1].bytes)) << "pass " << pass;
        EXPECT_EQ(on_heap[1].before, 'b');
        EXPECT_EQ(on_heap[1].after, 'a');
        EXPECT_EQ(on_heap[0].bytes[sizeof on_heap[0].bytes - 1], 0xA5);
        EXPECT_EQ(on_heap[2].bytes[0], 0xA5);
        reset_run_state();
    }
}

// A later reset writes only the pages of a large block touched since the
// process was loaded: a few pages written among many never touched, or only
// read, are all zero again, and so is every page written after that.
struct ManyPages {
    unsigned char bytes[40 * 4096 + 77];
};
ManyPages g_many;

TEST(RunReset, ALaterResetZeroesThePagesWrittenAmongUntouchedOnes) {
    reset_run_state();  // the process's first reset is behind
    clear_run_bytes(g_many.bytes, sizeof g_many.bytes);
    ASSERT_TRUE(all_zero(g_many.bytes, sizeof g_many.bytes));
    const std::size_t written[] = {0, 5 * 4096 + 7, 11 * 4096 - 1, sizeof g_many.bytes - 1};
    for (const std::size_t at : written) g_many.bytes[at] = 0x5A;
    clear_run_bytes(g_many.bytes, sizeof g_many.bytes);
    EXPECT_TRUE(all_zero(g_many.bytes, sizeof g_many.bytes));
    for (std::size_t at = 3 * 4096 + 1; at < sizeof g_many.bytes; at += 2 * 4096 + 13) g_many.bytes[at] = 0xC3;
    std::fill(g_many.bytes + 17 * 4096, g_many.bytes + 19 * 4096 + 10, 0x11);
    clear_run_bytes(g_many.bytes, sizeof g_many.bytes);
    EXPECT_TRUE(all_zero(g_many.bytes, sizeof g_many.bytes));
}

// A block put back from its load-time image is that image again, whichever
// of its pages a run changed: its first and last bytes, bytes either side of
// a page boundary, whole pages; its neighbours are kept.
TEST(RunReset, ABlockRestoredFromItsImageEqualsItAndItsNeighboursAreKept) {
    static PagedBlock image;
    for (std::size_t at = 0; at < sizeof image.bytes; ++at) image.bytes[at] = static_cast<unsigned char>(at * 7 + 3);
    std::vector<PagedBlock> on_heap(3);
    for (PagedBlock& block : on_heap) fill_paged(block);
    unsigned char* const bytes = on_heap[1].bytes;
    std::copy(std::begin(image.bytes), std::end(image.bytes), bytes);
    // The offset of the first page boundary inside the block.
    const std::size_t boundary = 4096 - reinterpret_cast<std::uintptr_t>(bytes) % 4096;
    for (const std::size_t at : {std::size_t{0}, boundary - 1, boundary, boundary + 2 * 4096 + 5, sizeof image.bytes - 1})
        bytes[at] ^= 0xFF;
    std::fill(bytes + boundary + 4096, bytes + boundary + 2 * 4096, 0x11);
    restore_run_bytes(bytes, image.bytes, sizeof image.bytes);
    EXPECT_TRUE(std::equal(std::begin(image.bytes), std::end(image.bytes), bytes));
    EXPECT_EQ(on_heap[1].before, 'b');
    EXPECT_EQ(on_heap[1].after, 'a');
    EXPECT_EQ(on_heap[0].bytes[sizeof on_heap[0].bytes - 1], 0xA5);
    EXPECT_EQ(on_heap[2].bytes[0], 0xA5);
}

// The tube layout is put back by the reset: its map blank, its numbers zero,
// as a block made now holds them.
TEST(RunReset, TheTubeLayoutIsAsAtLoadTimeAfterAReset) {
    TubeLayoutBlock& t = TUBE_LAYOUT;
    t.host_layout_flag = 1;
    t.tube_map(1).assign("1 2 3");
    t.tube_map(kLayoutRows).set(kLayoutRowWidth, '2');
    t.TubeLocY(kLayoutRows) = 4.5f;
    t.row_count = 12;
    t.group_rows(kPassGroups) = 3;
    t.TubeToTubeXDist = 1.25f;
    t.TieRodLocX(1) = 2.0f;
    t.ImpPlateTks = 0.5f;
    t.SealStripOrient(kSealStrips) = 90.0f;
    t.ShlOutletOrient = 270;
    t.NOZZLE_GAP(2) = 7.0f;
    reset_run_state();
    const auto fresh = std::make_unique<TubeLayoutBlock>();
    for (std::int64_t r = 1; r <= kLayoutRows; ++r) ASSERT_TRUE(t.tube_map(r).is_blank()) << r;
    EXPECT_EQ(t.host_layout_flag, 0);
    EXPECT_EQ(t.TubeLocY, fresh->TubeLocY);
    EXPECT_EQ(t.row_count, 0);
    EXPECT_EQ(t.group_rows, fresh->group_rows);
    EXPECT_EQ(t.TubeToTubeXDist, 0.0f);
    EXPECT_EQ(t.TieRodLocX, fresh->TieRodLocX);
    EXPECT_EQ(t.ImpPlateTks, 0.0f);
    EXPECT_EQ(t.SealStripOrient, fresh->SealStripOrient);
    EXPECT_EQ(t.ShlOutletOrient, 0);
    EXPECT_EQ(t.NOZZLE_GAP, fresh->NOZZLE_GAP);
}

}  // namespace
