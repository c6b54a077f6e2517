/*
 * Keeps one process-wide handler in a function-local static, which starts as the log line on first
 * use, and passes reported faults to it.
 */
#include "engine/async/UnobservedExceptionHandler.h"

#include "engine/core/Log.h"

namespace engine {

namespace {

void LogUnobserved(std::exception_ptr error) {
    Log::Error("Unobserved task exception: {}", DescribeException(error));
}

UnobservedExceptionHandler& CurrentHandler() {
    static UnobservedExceptionHandler handler = LogUnobserved;
    return handler;
}

}  // namespace

UnobservedExceptionHandler SetUnobservedExceptionHandler(UnobservedExceptionHandler handler) {
    UnobservedExceptionHandler previous = std::move(CurrentHandler());
    // An empty std::function throws when called, so the default takes its place.
    CurrentHandler() = handler ? std::move(handler) : UnobservedExceptionHandler(LogUnobserved);
    return previous;
}

std::string DescribeException(const std::exception_ptr& error) {
    if (!error) {
        return "no exception";
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

namespace detail {

void ReportUnobserved(const std::exception_ptr& error) noexcept {
    // This function is noexcept, so an exception leaving the handler would end the process; it is
    // logged instead.
    try {
        CurrentHandler()(error);
    } catch (...) {
        Log::Error("Unobserved exception handler threw: {}",
                   DescribeException(std::current_exception()));
    }
}

}  // namespace detail

}  // namespace engine
