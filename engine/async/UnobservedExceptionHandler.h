#pragma once
// Where faults of tasks nobody awaited go: a forgotten or dropped task that ends with an exception
// other than OperationCanceled is handed to one process-wide handler, by default an Error log line.

#include <exception>
#include <functional>
#include <string>

namespace engine {

using UnobservedExceptionHandler = std::function<void(std::exception_ptr)>;

// Installs a handler (an empty one restores the default) and returns the previous one.
UnobservedExceptionHandler SetUnobservedExceptionHandler(UnobservedExceptionHandler handler);

// The exception's message, for logs.
[[nodiscard]] std::string DescribeException(const std::exception_ptr& error);

namespace detail {
void ReportUnobserved(const std::exception_ptr& error) noexcept;
}  // namespace detail

}  // namespace engine
