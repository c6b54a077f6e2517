/*
 * Drives a component through its lifecycle hooks, using flags to keep them paired and in order.
 * Activation leads to Awake once, then OnEnable, then a Start queued with the runtime;
 * deactivation and destruction undo only what has run.
 */
#include "engine/core/Component.h"

#include "engine/core/Runtime.h"

namespace engine {

Component::~Component() {
    if (_registered) {
        _gameObject->GetRuntime().Unregister(*this);
    }
}

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}

Runtime& Component::GetRuntime() const {
    return _gameObject->GetRuntime();
}

const std::string& Component::Name() const {
    return _gameObject->Name();
}

CancellationToken Component::LifetimeToken() const {
    return _gameObject->LifetimeToken();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    _gameObject->GetRuntime().NoteStructureChange();
    if (!_gameObject->ActiveInHierarchy() || _destroyed) {
        return;
    }
    if (enabled) {
        Activate();
    } else if (_enableCalled) {
        // Cleared before the hook, so a nested disable inside OnDisable does not call it again.
        _enableCalled = false;
        OnDisable();
    }
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroyed && _gameObject->ActiveInHierarchy();
}

void Component::Activate() {
    if (_destroyed) {
        return;
    }
    // Awake depends on the object being active, not on the component being enabled.
    if (!_awoken) {
        _awoken = true;
        GetRuntime().Register(*this);
        Awake();
    }
    // Checked after Awake, which may itself have disabled the component or deactivated the object.
    if (_enabled && !_enableCalled && _gameObject->ActiveInHierarchy()) {
        _enableCalled = true;
        OnEnable();
        if (!_started && !_startQueued) {
            _startQueued = true;
            GetRuntime().QueueStart(*this);
        }
    }
}

void Component::Deactivate() {
    if (_enableCalled) {
        _enableCalled = false;
        OnDisable();
    }
}

void Component::RunStart() {
    // Clearing this lets a component disabled before its Start queue again when next enabled.
    _startQueued = false;
    if (_started || !IsActiveAndEnabled()) {
        return;
    }
    _started = true;
    Start();
}

void Component::RunDestroy() {
    Deactivate();
    if (_awoken) {
        OnDestroy();
    }
}

}  // namespace engine
