#pragma once
// How a looping tween repeats: Restart jumps back to the start each loop; Yoyo plays forward, then
// backward, alternately (there and back).

namespace engine {

enum class LoopType { Restart, Yoyo };

}  // namespace engine
