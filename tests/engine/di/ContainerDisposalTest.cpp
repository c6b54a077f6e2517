/*
 * Checks what a container destroys when it goes out of scope, and in which order. Tracked objects
 * write their names to a Journal from their destructors, so the tests end the container in an
 * inner block and then read the journal. Locals declared before that block, the journal first,
 * outlive the container and the objects that refer to them.
 */
#include "engine/di/Container.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Journal {
    std::vector<std::string> lines;
};

// Writes its name to the journal when destroyed.
struct Tracked {
    Tracked(std::string name, Journal& journal) : name(std::move(name)), journal(journal) {}
    // A derived destructor body runs before this one, so a Database logs "logger: database closed"
    // first and "database" second.
    ~Tracked() { journal.lines.push_back(name); }
    std::string name;
    Journal& journal;
};

struct Logger : Tracked {
    using Tracked::Tracked;
    void Write(const std::string& line) { journal.lines.push_back(name + ": " + line); }
};

// Uses its logger while being destroyed, so it must go first.
struct Database : Tracked {
    // Keeps a plain reference, so the logger must still exist when the destructor writes through
    // it.
    Database(Journal& journal, Logger& logger) : Tracked("database", journal), logger(logger) {}
    ~Database() { logger.Write("database closed"); }
    Logger& logger;
};

struct Cache : Tracked {
    using Tracked::Tracked;
};

struct Settings : Tracked {
    using Tracked::Tracked;
};

// Binding order here is logger, database, cache, settings, which differs from creation order on
// purpose. Reversing the binding order would put settings first, while the expected list starts
// with the database.
TEST(ContainerDisposal, ReleasesSingletonsInReverseCreationOrder) {
    Journal journal;
    {
        engine::Container container;
        container.BindSingleton<Logger>(
            [&journal](engine::Container&) { return std::make_shared<Logger>("logger", journal); });
        container.BindSingleton<Database>([&journal](engine::Container& c) {
            return std::make_shared<Database>(journal, c.Resolve<Logger>());
        });
        container.BindSingleton<Cache>(
            [&journal](engine::Container&) { return std::make_shared<Cache>("cache", journal); });
        // An installer may build an instance from a service it resolved while binding.
        container.Resolve<Cache>();
        // The temporary shared pointer leaves the container as sole owner, so settings is
        // destroyed with it.
        container.BindInstance(std::make_shared<Settings>("settings", journal));
        container.Build();

        // Created: cache, settings (when bound), logger, database.
        container.Resolve<Database>();
        EXPECT_TRUE(journal.lines.empty());
    }
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"logger: database closed", "database",
                                                       "logger", "settings", "cache"}));
}

// Three kinds of outside ownership meet here: an instance bound by reference, a shared instance,
// and a singleton whose shared pointer was handed out. Just the database belongs to the container
// alone, so its two lines are the whole journal.
TEST(ContainerDisposal, NeverDestroysObjectsItDoesNotOwnAlone) {
    Journal journal;
    Logger sceneLogger("scene logger", journal);
    auto shared = std::make_shared<Settings>("shared settings", journal);
    std::shared_ptr<Cache> resolvedCache;
    {
        engine::Container container;
        container.BindInstance<Logger>(sceneLogger);
        container.BindInstance(shared);
        container.BindSingleton<Cache>(
            [&journal](engine::Container&) { return std::make_shared<Cache>("cache", journal); });
        container.BindSingleton<Database>([&journal](engine::Container& c) {
            return std::make_shared<Database>(journal, c.Resolve<Logger>());
        });
        container.Build();
        resolvedCache = container.ResolveShared<Cache>();
        container.Resolve<Database>();
    }
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"scene logger: database closed", "database"}));
    EXPECT_EQ(sceneLogger.name, "scene logger");
    // A count of one means the container has dropped its own share and the local pointer is the
    // last owner.
    EXPECT_EQ(shared.use_count(), 1);
    EXPECT_EQ(resolvedCache.use_count(), 1);
}

}  // namespace
