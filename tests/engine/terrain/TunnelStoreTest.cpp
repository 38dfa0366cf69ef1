/*
 * Digs, persists, restarts and loads, then checks which strokes are still open. Most tests alter
 * or reread the stored bytes between the restart and the load, as that is when the terrain takes
 * them in. The compaction test works on a field and a store of its own, without the running
 * terrain.
 */
#include "engine/io/Files.h"
#include "support/TerrainTest.h"

namespace underbunk {
namespace {

class StoredTunnel : public TerrainTest {
protected:
    static constexpr Vec3 First{0, -2, 0};
    static constexpr Vec3 Second{0, -4, 0};
    static constexpr Vec3 Third{0, -6, 0};

    void DigAndPersist(Vec3 position) {
        Dig(position);
        Terrain::Persist();
    }

    static std::string Stored() { return Files::Disk().Read(TunnelStore::Path()); }

    /// As after a kill that left these bytes.
    void ComeBackTo(const std::string& stored) {
        Restart();
        // Written after the restart, so that these bytes are the ones LoadTerrain finds.
        Files::Disk().Write(TunnelStore::Path(), stored);
        LoadTerrain();
    }

    static std::vector<float> Soundings() {
        std::vector<float> distances;
        for (float y = -10; y < 0; y += 0.1f) {
            // Samples a slanted plane, so that all three coordinates vary; comparing two such
            // lists exactly shows even small differences in the dirt.
            for (float x = -3; x < 3; x += 0.1f) distances.push_back(Terrain::SignedDistance({x, y, x / 2}));
        }
        return distances;
    }
};

TEST_F(StoredTunnel, PersistingAndLosingFocusBothOutlastAKill) {
    DigAndPersist(First);
    Dig(Second);
    // The second stroke was not persisted by the test, so losing focus has to save it.
    Scenes::AnnounceFocus(false);
    const std::vector<float> soundings = Soundings();

    ComeBackTo(Stored());

    EXPECT_TRUE(IsOpen(Second));
    EXPECT_EQ(Soundings(), soundings);
    EXPECT_NEAR(Physics::Raycast({First, Axis::Down}, 1).value().distance, Spoon, 0.06f);
}

TEST_F(StoredTunnel, AllButATornOrDamagedStrokeComesBackAndLaterOnesAreKept) {
    for (const Vec3& place : {First, Second, Third}) DigAndPersist(place);
    std::string stored = Stored();
    // One flipped bit spoils the first stroke and the missing three bytes tear the last. The
    // middle one must still be read, so damage may not end the loading.
    stored[8] ^= 1;
    stored.resize(stored.size() - 3);

    ComeBackTo(stored);
    EXPECT_THAT((std::array{IsOpen(First), IsOpen(Second), IsOpen(Third)}), testing::ElementsAre(false, true, false));

    // A stroke stored after such a load must not be lost behind the damaged bytes.
    DigAndPersist(Third);
    ComeBackTo(Stored());
    EXPECT_TRUE(IsOpen(Third));
}

TEST_F(StoredTunnel, ALongJournalIsCompactedWithoutLoss) {
    DirtField field({-4, -11, -4}, 0.35f);
    TunnelStore store;
    // Goes ten strokes past the limit and saves after each, so the journal is compacted on the way
    // and then added to again.
    for (int stroke = 0; stroke < TunnelStore::CarveLimit + 10; ++stroke) {
        const Carve carve{.position = {Random::Range(-0.5f, 0.5f), Random::Range(-5.0f, -4.0f), 0}, .size = Spoon};
        field.Apply(carve);
        store.Note(carve);
        store.Save(field);
    }
    EXPECT_LT(Stored().size(), 10'000);

    DirtField loaded({-4, -11, -4}, 0.35f);
    TunnelStore().Load(loaded);
    for (int y = 0; y < DirtField::Size.y; ++y) {
        ASSERT_TRUE(std::ranges::equal(loaded.GetLayer(y), field.GetLayer(y)));
        // The solid rows are compared as well as the layers, since both must match the field that
        // was never stored.
        ASSERT_EQ(loaded.SolidRow(y, 32), field.SolidRow(y, 32));
    }
}

TEST_F(StoredTunnel, WhatAFailingDiskRefusedIsWrittenTheNextTime) {
    // A file where the folder should be makes the first save fail.
    const std::string obstruction = dataFolder.Write("Terrain", "a file in the folder's place");
    DigAndPersist(First);
    EXPECT_EQ(log.TakeErrors("Terrain"), 1);

    Files::Disk().Remove(obstruction);
    // This save must also write the first stroke, which the failed one could not.
    DigAndPersist(Second);
    ComeBackTo(Stored());
    EXPECT_TRUE(IsOpen(First));
}

TEST_F(StoredTunnel, NothingBringsADeletedTunnelBack) {
    DigAndPersist(First);
    Dig(Second);
    // Leaves one tunnel stored, one dug but not saved, and one still waiting in the queue with a
    // save to follow. Deleting must deal with all three.
    Terrain::RequestCarve({.position = Third, .size = Spoon}, &Terrain::Persist);

    Terrain::DeletePersistedData();
    // Would write whatever strokes were still remembered, and so bring them back with the load.
    Scenes::AnnounceFocus(false);
    LoadTerrain();
    for (const Vec3& place : {First, Second, Third}) EXPECT_FALSE(IsOpen(place));

    DigAndPersist(Third);
    ComeBackTo(Stored());
    EXPECT_TRUE(IsOpen(Third));
}

} // namespace
} // namespace underbunk
