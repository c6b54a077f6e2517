#pragma once
// Cooperative cancellation: a source cancels once; its tokens report it and run their registered
// callbacks. A default token never cancels. Cancelled work ends with OperationCanceled.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {

class OperationCanceled : public std::runtime_error {
public:
    OperationCanceled() : std::runtime_error("The operation was canceled.") {}
};

namespace detail {
struct CancellationState {
    bool cancelled = false;
    std::uint64_t nextId = 1;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;

    void Cancel();
    std::uint64_t Add(std::function<void()> callback);
    void Remove(std::uint64_t id);
};
}  // namespace detail

// Unregisters its callback when destroyed (or on Reset()).
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
        : _state(std::move(state)), _id(id) {}
    ~CancellationRegistration() { Reset(); }
    CancellationRegistration(CancellationRegistration&& other) noexcept {
        *this = std::move(other);
    }
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;

    void Reset();

private:
    std::weak_ptr<detail::CancellationState> _state;
    std::uint64_t _id = 0;
};

class CancellationToken {
public:
    // A token that is never cancelled.
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state)
        : _state(std::move(state)) {}

    [[nodiscard]] bool IsCancellationRequested() const { return _state && _state->cancelled; }
    [[nodiscard]] bool CanBeCanceled() const { return _state != nullptr; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) {
            throw OperationCanceled();
        }
    }
    // Runs the callback when cancelled (at once if already cancelled) unless unregistered first.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

    bool operator==(const CancellationToken&) const = default;

private:
    std::shared_ptr<detail::CancellationState> _state;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : _state(std::make_shared<detail::CancellationState>()) {}
    // A source that is cancelled when any of the given tokens is, or by its own Cancel().
    static CancellationTokenSource CreateLinked(const std::vector<CancellationToken>& tokens);

    [[nodiscard]] CancellationToken Token() const { return CancellationToken(_state); }
    [[nodiscard]] bool IsCancellationRequested() const { return _state->cancelled; }
    // Callbacks run before this returns; the state stays alive even if one destroys this source.
    void Cancel() {
        const std::shared_ptr<detail::CancellationState> state = _state;
        state->Cancel();
    }

private:
    std::shared_ptr<detail::CancellationState> _state;
    std::vector<CancellationRegistration> _links;
};

}  // namespace engine
