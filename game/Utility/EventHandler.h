#pragma once
// A listener list with no, one or two arguments. Adding a listener that is already held moves it
// to the end; the list is never null, and changes made during an Invoke apply from the next one.

#include "engine/core/Event.h"

namespace Vesk::Utility {

template <class... Args>
using EventHandler = engine::Event<Args...>;

}  // namespace Vesk::Utility
