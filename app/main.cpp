#include "engine/core/Log.h"

int main() {
    engine::Log::Info("Brimholds: engine ready");
    return 0;
}
