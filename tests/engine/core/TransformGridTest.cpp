/*
 * Tests a grid that files transforms by their x and z and answers which ones may stand in a
 * rectangle or a cell. The grid watches each transform it files, so a move updates its cell
 * without a call from the test. Transforms it can't watch are kept aside and handed to every
 * query. Queries may return too much but must not miss anything, which the later tests check
 * against a plain scan. Tags and keys stay with a transform when it changes cell.
 */
#include "engine/core/TransformGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/testing/HeadlessApp.h"

namespace {

using engine::GameObject;
using engine::TransformGrid;
using engine::Vec3;
using Ids = std::set<std::uint32_t>;

class TransformGridTest : public testing::Test {
protected:
    TransformGridTest() {
        app.GetRuntime().Scenes().AddToBuild("Field", [](engine::Scene&) {});
        scene = &app.GetRuntime().Scenes().LoadScene(0);
        // Far off, so a small rectangle spans fewer cells than the grid holds transforms.
        for (std::uint32_t id = kFiller; id < kFiller + 40; ++id) {
            Track(id, {1000.0f + static_cast<float>(id), 0.0f, 1000.0f});
        }
    }

    // Ids 1000 to 1039 belong to the fillers, and InArea removes them from its result, so tests
    // must use ids outside that range.
    static constexpr std::uint32_t kFiller = 1000;

    GameObject& Track(std::uint32_t id, Vec3 position) {
        GameObject& object = scene->CreateObject("Object" + std::to_string(id));
        object.GetTransform().SetPosition(position);
        // The position is set first, so the grid files the transform where it really stands from
        // the start.
        grid.Add(id, object.GetTransform());
        return object;
    }
    // What a rectangle query visits.
    Ids InArea(float minX, float minZ, float maxX, float maxZ) const {
        Ids ids;
        // VisitArea returns false when it declines a rectangle as too wide, in which case the
        // collected ids would mean nothing; hence the check on walked below.
        const bool walked = grid.VisitArea(minX, minZ, maxX, maxZ,
                                           [&](std::uint32_t id, const Vec3*, std::uint64_t) {
                                               // insert reports false for an id already present, so
                                               // this also catches a transform visited twice by one
                                               // query.
                                               EXPECT_TRUE(ids.insert(id).second) << id;
                                           });
        std::erase_if(ids, [](std::uint32_t id) { return id >= kFiller && id < kFiller + 40; });
        EXPECT_TRUE(walked);
        return ids;
    }

    engine::HeadlessApp app;
    engine::Scene* scene = nullptr;
    TransformGrid grid{2.0f};
};

TEST_F(TransformGridTest, ARectangleFindsWhatStandsInItAfterEveryKindOfMove) {
    GameObject& walker = Track(0, {1.0f, 0.0f, 1.0f});
    Track(1, {9.0f, 0.0f, 9.0f});
    EXPECT_EQ(InArea(0, 0, 3, 3), (Ids{0}));

    // The move takes effect in the grid at once, with no frame step between it and the query. The
    // height of 2 plays no part, as rectangles cover x and z only.
    walker.GetTransform().SetPosition({8.5f, 2.0f, 9.5f});
    EXPECT_EQ(InArea(0, 0, 3, 3), Ids{});
    EXPECT_EQ(InArea(7, 7, 11, 11), (Ids{0, 1}));

    // For a root object the local position is the world position, so this second way of moving
    // must reach the grid as well. It also covers negative coordinates.
    walker.GetTransform().SetLocalPosition({-5.0f, 0.0f, -5.0f});
    EXPECT_EQ(InArea(-6, -6, -4, -4), (Ids{0}));

    // Filed positions are where the transforms stand.
    grid.VisitArea(-6, -6, -4, -4, [&](std::uint32_t, const Vec3* position, std::uint64_t) {
        ASSERT_NE(position, nullptr);
        EXPECT_EQ(*position, walker.GetTransform().Position());
    });
}

TEST_F(TransformGridTest, TransformsWhosePositionItCannotFollowAreVisitedByEveryQuery) {
    GameObject& parent = scene->CreateObject("Parent");
    GameObject& child = Track(0, {1.0f, 0.0f, 1.0f});
    GameObject& watched = scene->CreateObject("WatchedElsewhere");
    TransformGrid other(1.0f);
    other.Add(7, watched.GetTransform());
    // The other grid already watches this transform, so here it is accepted under id 1 but not
    // filed, and IdOf can't find it.
    grid.Add(1, watched.GetTransform());
    EXPECT_FALSE(grid.IsFiled(1));
    EXPECT_EQ(grid.IdOf(watched.GetTransform()), std::nullopt);

    // A parent's move is not told, so a child stays aside, and is filed again once it is a root.
    child.SetParent(&parent);
    parent.GetTransform().SetPosition({50.0f, 0.0f, 50.0f});
    EXPECT_FALSE(grid.IsFiled(0));
    // Neither object stands near this rectangle. Both are returned because the grid can't rule
    // them out.
    EXPECT_EQ(InArea(100, 100, 101, 101), (Ids{0, 1}));
    child.SetParent(nullptr);
    EXPECT_TRUE(grid.IsFiled(0));
    EXPECT_EQ(InArea(100, 100, 101, 101), (Ids{1}));
    // Leaving the parent keeps the world position, which is (1, 0, 1) moved by the parent's 50 to
    // (51, 0, 51), so the child is now found by its place. Id 1 is still returned everywhere.
    EXPECT_EQ(InArea(50, 50, 52, 52), (Ids{0, 1}));
}

TEST_F(TransformGridTest, AGoneTransformIsDroppedAndTheRestUnhookedWhenTheGridGoes) {
    GameObject& doomed = Track(0, {1.0f, 0.0f, 1.0f});
    GameObject* kept = nullptr;
    {
        TransformGrid shortLived(2.0f);
        kept = &scene->CreateObject("Kept");
        shortLived.Add(3, kept->GetTransform());
        EXPECT_EQ(shortLived.IdOf(kept->GetTransform()), 3u);
    }
    EXPECT_EQ(kept->GetTransform().Watcher(), nullptr);
    // The grid that watched this transform no longer exists. Had its watcher not been cleared,
    // this move would call into a destroyed object.
    kept->GetTransform().SetPosition({4.0f, 0.0f, 4.0f});

    doomed.Destroy();
    app.Step();
    // The 40 fillers are all that is left: the deleted transform removed itself without a call to
    // Remove.
    EXPECT_EQ(grid.Count(), 40u);
    EXPECT_EQ(InArea(0, 0, 3, 3), Ids{});
}

TEST_F(TransformGridTest, TagsTravelWithTheirTransforms) {
    GameObject& object = Track(4, {1.0f, 0.0f, 1.0f});
    grid.SetTag(4, 0xABCDu);
    object.GetTransform().SetPosition({30.0f, 0.0f, -30.0f});
    std::uint64_t seen = 0;
    grid.VisitArea(29, -31, 31, -29,
                   [&](std::uint32_t, const Vec3*, std::uint64_t tag) { seen = tag; });
    EXPECT_EQ(seen, 0xABCDu);
    grid.Remove(4);
    // Tagging an id that was removed is ignored and doesn't bring the entry back, as the count
    // shows.
    grid.SetTag(4, 1u);
    EXPECT_EQ(grid.Count(), 40u);
    EXPECT_EQ(object.GetTransform().Watcher(), nullptr);
}

// Many transforms wandering and re-added: rectangles and the cells in use never miss one that
// stands where they look, and a too wide rectangle asks for a scan instead.
TEST_F(TransformGridTest, QueriesNeverMissAWanderingTransform) {
    // The fixed seed makes a failing round repeat exactly.
    engine::Random random(11);
    std::vector<GameObject*> objects;
    // Removes the fillers, so the counts below cover only the 300 wandering transforms.
    grid.Clear();
    for (std::uint32_t id = 0; id < 300; ++id) {
        objects.push_back(
            &Track(id, {random.Range(-40.0f, 40.0f), 0.0f, random.Range(-40.0f, 40.0f)}));
    }
    for (int round = 0; round < 40; ++round) {
        for (GameObject* object : objects) {
            const Vec3 at = object->GetTransform().Position();
            object->GetTransform().SetPosition(
                at + Vec3{random.Range(-3.0f, 3.0f), 0.0f, random.Range(-3.0f, 3.0f)});
        }
        // The upper end is excluded, so this is always a valid index from 0 to 299. Removing and
        // adding again must file the transform at its present place, not where it first stood.
        const std::uint32_t readded = static_cast<std::uint32_t>(random.Range(0, 300));
        grid.Remove(readded);
        grid.Add(readded, objects[readded]->GetTransform());

        const Vec3 centre{random.Range(-45.0f, 45.0f), 0.0f, random.Range(-45.0f, 45.0f)};
        // Rectangles stay at most 24 units wide, since InArea fails the test if the grid declines
        // one.
        const float half = random.Range(0.0f, 12.0f);
        Ids expected;
        for (std::uint32_t id = 0; id < objects.size(); ++id) {
            const Vec3 at = objects[id]->GetTransform().Position();
            // This plain scan over all the objects is the reference answer. It includes the edges,
            // so even a half width of zero has a defined result.
            if (std::abs(at.x - centre.x) <= half && std::abs(at.z - centre.z) <= half) {
                expected.insert(id);
            }
        }
        const Ids found =
            InArea(centre.x - half, centre.z - half, centre.x + half, centre.z + half);
        // The answer only has to contain the expected ids, as a query may also return transforms
        // that stand just outside. Both sets are sorted, which includes requires.
        EXPECT_TRUE(std::ranges::includes(found, expected)) << "round " << round;

        Ids celled;
        const TransformGrid::CellRange used = grid.CellsInUse();
        // The bounds are inclusive on both axes. Walking all of these cells must meet each
        // transform exactly once: a failed insert shows a repeat, and the size check below shows a
        // miss.
        for (std::int64_t z = used.MinZ; z <= used.MaxZ; ++z) {
            for (std::int64_t x = used.MinX; x <= used.MaxX; ++x) {
                grid.VisitCell(x, z, [&](std::uint32_t id, const Vec3*, std::uint64_t) {
                    EXPECT_TRUE(celled.insert(id).second) << id;
                });
            }
        }
        EXPECT_EQ(celled.size(), objects.size()) << "round " << round;
    }
    EXPECT_FALSE(grid.VisitArea(-1.0e6f, -1.0e6f, 1.0e6f, 1.0e6f,
                                [](std::uint32_t, const Vec3*, std::uint64_t) {}));
}

}  // namespace

// A cell's key floor stays at or below every key filed there as keys rise, fall and travel
// (including through the buckets' growth), and rises again once its lowest key has gone.
TEST_F(TransformGridTest, ACellsKeyFloorBoundsItsKeysAndRisesWhenTheLowestGoes) {
    grid.Clear();
    GameObject& lone = Track(0, {1.0f, 0.0f, 1.0f});
    // A transform without a key counts as having the lowest one, so the floor is still a correct
    // lower bound for its cell.
    EXPECT_EQ(grid.KeyFloor(0, 0), TransformGrid::kLowestKey);
    grid.SetTag(0, 0, 50);
    EXPECT_EQ(grid.KeyFloor(0, 0), 50);
    grid.SetTag(0, 0, 70);
    // The cell's only key rose from 50 to 70, so the floor has to follow it up instead of keeping
    // the old minimum.
    EXPECT_EQ(grid.KeyFloor(0, 0), 70);
    lone.GetTransform().SetPosition({-31.0f, 0.0f, 1.0f});
    // An empty cell reports the highest key, so it never looks as if it held a low one. The key of
    // 70 has moved to the new cell with its transform.
    EXPECT_EQ(grid.KeyFloor(0, 0), TransformGrid::kHighestKey);
    EXPECT_EQ(grid.KeyFloor(grid.CellOf(-31.0f), 0), 70);

    engine::Random random(5);
    std::vector<GameObject*> objects{&lone};
    // Runs parallel to objects, and an object's index in both is also its id in the grid. The
    // first entry is the lone transform with its last key.
    std::vector<std::int32_t> keys{70};
    // Past 128 transforms the buckets grow.
    for (int round = 0; round < 150; ++round) {
        // Taken before the push, so the id equals the index that the new object is about to get.
        const auto id = static_cast<std::uint32_t>(objects.size());
        objects.push_back(
            &Track(id, {random.Range(-12.0f, 12.0f), 0.0f, random.Range(-12.0f, 12.0f)}));
        keys.push_back(random.Range(-100, 100));
        grid.SetTag(id, 0, keys.back());
        for (std::size_t moved = 0; moved < objects.size(); ++moved) {
            if (random.Range(0, 3) == 0) {
                objects[moved]->GetTransform().SetPosition(
                    {random.Range(-12.0f, 12.0f), 0.0f, random.Range(-12.0f, 12.0f)});
            }
            // Separate draws for the move and the key let a round change either, both or neither.
            // The key shifts by -30 to 29, so floors are pushed down as well as up.
            if (random.Range(0, 3) == 0) {
                keys[moved] += random.Range(-30, 30);
                grid.SetTag(static_cast<std::uint32_t>(moved), 0, keys[moved]);
            }
        }
        for (std::size_t each = 0; each < objects.size(); ++each) {
            const Vec3 at = objects[each]->GetTransform().Position();
            // The check is for a bound, not equality: the floor may lie below the lowest key in
            // the cell, but a floor above a key would let a search skip that transform.
            EXPECT_LE(grid.KeyFloor(grid.CellOf(at.x), grid.CellOf(at.z)), keys[each])
                << "round " << round << " id " << each;
        }
    }
}
