#pragma once
// Probes the version of every record in the save file before anything is written: one record
// stored by a newer build blocks every write of the run at once, so nothing changes that file,
// not even the load of a record that comes before it or the cut of an unreadable settings record.

#include "game/Saves/Repositories/SaveRepositoryBase.h"

#include <memory>

namespace Vesk::Brimholds::Saves::Repositories {

class RecordVersionGuard : public SaveRepositoryBase {
public:
    explicit RecordVersionGuard(std::shared_ptr<SaveRepositoryManager> saveRepositoryManager);

    // False, with writes blocked, when a record is newer than this build reads.
    bool Check() const;
};

}  // namespace Vesk::Brimholds::Saves::Repositories
