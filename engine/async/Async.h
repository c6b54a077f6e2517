#pragma once
// Everything for writing routines: tasks, the scheduler's waits, combinators, completion sources,
// worker threads and cancellation.

#include "engine/async/Cancellation.h"
#include "engine/async/Delay.h"
#include "engine/async/FrameWait.h"
#include "engine/async/MainThreadDispatcher.h"
#include "engine/async/RunOnWorker.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/ToTask.h"
#include "engine/async/UnobservedExceptionHandler.h"
#include "engine/async/WhenAll.h"
#include "engine/async/WhenAny.h"
