/*
 * Loads an input-actions asset, resolves its two maps and their actions to raw pointers once, and
 * routes action events to registered receivers. The asset is held by a shared pointer for the
 * wrapper's whole life, which the raw pointers rely on. The map views hold just a pointer to the
 * wrapper: they read the actions from it and keep their receiver lists in it. Registering goes
 * through a table that pairs the actions of a map with handler methods, and the templates below
 * attach or detach a receiver by walking that table.
 */
#include "game/Core/PlayerInput.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace Vesk {

namespace {

// A pointer to a virtual method still calls the receiver's own override, so the tables can name
// the interface methods.
template <class Receiver>
using Handler = void (Receiver::*)(const PlayerInput::CallbackContext&);

template <class Receiver, std::size_t Count>
using HandlerTable = std::array<std::pair<engine::InputAction*, Handler<Receiver>>, Count>;

// Adds three listeners per table row, so a receiver of the five-action Player map gets 15 and one
// of the four-action Editor map gets 12. The same handler serves all three events.
template <class Receiver, std::size_t Count>
void Attach(Receiver* receiver, const HandlerTable<Receiver, Count>& handlers) {
    for (const auto& [action, handler] : handlers) {
        action->started.AddListener(receiver, handler);
        action->performed.AddListener(receiver, handler);
        action->canceled.AddListener(receiver, handler);
    }
}

// Mirrors Attach: it must name the same receiver, handler and events, or a listener would stay
// behind. Both work from tables built by the same function, which keeps them matched.
template <class Receiver, std::size_t Count>
void Detach(Receiver* receiver, const HandlerTable<Receiver, Count>& handlers) {
    for (const auto& [action, handler] : handlers) {
        action->started.RemoveListener(receiver, handler);
        action->performed.RemoveListener(receiver, handler);
        action->canceled.RemoveListener(receiver, handler);
    }
}

// Keeps the list free of null and of duplicates, so one removal undoes one registration. The list
// borrows its receivers: one that is destroyed while listed leaves a dangling pointer here.
template <class Receiver, std::size_t Count>
void AddReceiver(std::vector<Receiver*>& receivers, Receiver* receiver,
                 const HandlerTable<Receiver, Count>& handlers) {
    if (receiver == nullptr || std::ranges::find(receivers, receiver) != receivers.end()) {
        return;
    }
    // Listed before attaching: if the vector cannot grow, the exception leaves no listener that
    // the list does not know of.
    receivers.push_back(receiver);
    Attach(receiver, handlers);
}

template <class Receiver, std::size_t Count>
void RemoveReceiver(std::vector<Receiver*>& receivers, Receiver* receiver,
                    const HandlerTable<Receiver, Count>& handlers) {
    // The erase count tells whether the receiver was registered; an unknown or null one is
    // compared by address only and nothing is detached.
    if (std::erase(receivers, receiver) > 0) {
        Detach(receiver, handlers);
    }
}

template <class Receiver, std::size_t Count>
void ReplaceReceivers(std::vector<Receiver*>& receivers, Receiver* receiver,
                      const HandlerTable<Receiver, Count>& handlers) {
    // Detaching needs the old entries, so it runs before the list is cleared.
    for (Receiver* registered : receivers) {
        Detach(registered, handlers);
    }
    receivers.clear();
    // The list is empty by now, so a receiver that was already registered is attached again
    // instead of being skipped as a duplicate. Null leaves the map without receivers.
    AddReceiver(receivers, receiver, handlers);
}

}  // namespace

// Members are initialized in the order the class declares them, so _asset must stay declared ahead
// of the maps, and each map ahead of its actions. The true arguments make a missing map or action
// throw, which is why the views dereference these pointers without a check.
PlayerInput::PlayerInput(engine::Runtime& runtime, const engine::Resources& resources)
    : _inputSystem(&engine::InputSystem::Of(runtime)),
      _asset(std::make_shared<engine::InputActionAsset>(
          resources.Load<engine::InputActionAsset>(kAssetName))),
      _actions(_asset->Actions()),
      _player(_asset->FindActionMap("Player", true)),
      _playerTouchPosition(_player->FindAction("TouchPosition", true)),
      _playerTouchDelta(_player->FindAction("TouchDelta", true)),
      _playerTouch(_player->FindAction("Touch", true)),
      _playerMove(_player->FindAction("Move", true)),
      _playerBack(_player->FindAction("Back", true)),
      _editor(_asset->FindActionMap("Editor", true)),
      _editorSpeedUp(_editor->FindAction("SpeedUp", true)),
      _editorSlowDown(_editor->FindAction("SlowDown", true)),
      _editorPauseEditor(_editor->FindAction("PauseEditor", true)),
      _editorGiveExp(_editor->FindAction("GiveExp", true)) {
    // Tracking comes last, after every lookup has succeeded, so a constructor that throws in a
    // lookup leaves nothing registered with the input system.
    _inputSystem->Track(_asset);
}

const std::optional<engine::InputBinding>& PlayerInput::bindingMask() const {
    return _asset->BindingMask();
}

const std::optional<std::vector<std::string>>& PlayerInput::devices() const {
    return _asset->Devices();
}

const std::vector<engine::InputControlScheme>& PlayerInput::controlSchemes() const {
    return _asset->ControlSchemes();
}

std::vector<engine::InputBinding> PlayerInput::bindings() const {
    return _asset->Bindings();
}

bool PlayerInput::Contains(const engine::InputAction& action) const {
    return _asset->Contains(action);
}

engine::InputAction* PlayerInput::FindAction(std::string_view actionNameOrId,
                                             bool throwIfNotFound) const {
    return _asset->FindAction(actionNameOrId, throwIfNotFound);
}

int PlayerInput::FindBinding(const engine::InputBinding& bindingMask,
                             engine::InputAction*& action) const {
    return _asset->FindBinding(bindingMask, action);
}

const engine::InputControlScheme& PlayerInput::TouchScheme() {
    return SchemeAt(_touchSchemeIndex, "Touch");
}

const engine::InputControlScheme& PlayerInput::KeyboardScheme() {
    return SchemeAt(_keyboardSchemeIndex, "Keyboard");
}

void PlayerInput::SetBindingMask(std::optional<engine::InputBinding> mask) {
    _asset->SetBindingMask(std::move(mask));
}

void PlayerInput::SetDevices(std::optional<std::vector<std::string>> devices) {
    _asset->SetDevices(std::move(devices));
}

// Goes to the whole asset, while Enable on a view goes to its one map; Disable differs in the same
// way.
void PlayerInput::Enable() {
    _asset->Enable();
}

void PlayerInput::Disable() {
    _asset->Disable();
}

// Uses _inputSystem, but keeps _asset, so the pointers into the asset remain valid afterwards.
void PlayerInput::Dispose() {
    _asset->Disable();
    _inputSystem->Untrack(*_asset);
}

// The index is passed by reference, so this const method can fill the caller's cache. -1 means not
// looked up yet; a lookup that gives -1 is therefore repeated on the next call.
const engine::InputControlScheme& PlayerInput::SchemeAt(int& cachedIndex,
                                                        std::string_view name) const {
    if (cachedIndex == -1) {
        cachedIndex = _asset->FindControlSchemeIndex(name);
    }
    // Must precede the cast below, which would turn a negative index into a huge one.
    if (cachedIndex < 0) {
        throw std::out_of_range("no control scheme '" + std::string(name) + "' in '" +
                                _asset->Name() + "'");
    }
    return _asset->ControlSchemes()[static_cast<std::size_t>(cachedIndex)];
}

// Player map view.

namespace {

// The count in the return type must match the rows. An extra row does not compile, but a missing
// one would leave a null action that Attach dereferences, so raise the count only together with a
// new row.
HandlerTable<PlayerInput::IPlayerActions, 5> PlayerHandlers(
    const PlayerInput::PlayerActions& view) {
    using Receiver = PlayerInput::IPlayerActions;
    // The outer braces are for std::array and the inner ones for the array it wraps.
    return {{
        {&view.TouchPosition(), &Receiver::OnTouchPosition},
        {&view.TouchDelta(), &Receiver::OnTouchDelta},
        {&view.Touch(), &Receiver::OnTouch},
        {&view.Move(), &Receiver::OnMove},
        {&view.Back(), &Receiver::OnBack},
    }};
}

// Same rule as PlayerHandlers: four rows for a count of four.
HandlerTable<PlayerInput::IEditorActions, 4> EditorHandlers(
    const PlayerInput::EditorActions& view) {
    using Receiver = PlayerInput::IEditorActions;
    return {{
        {&view.SpeedUp(), &Receiver::OnSpeedUp},
        {&view.SlowDown(), &Receiver::OnSlowDown},
        {&view.PauseEditor(), &Receiver::OnPauseEditor},
        {&view.GiveExp(), &Receiver::OnGiveExp},
    }};
}

}  // namespace

// Reads through the wrapper at call time, so a view must not be used after its wrapper is
// destroyed.
engine::InputAction& PlayerInput::PlayerActions::TouchPosition() const {
    return *_wrapper->_playerTouchPosition;
}

engine::InputAction& PlayerInput::PlayerActions::TouchDelta() const {
    return *_wrapper->_playerTouchDelta;
}

engine::InputAction& PlayerInput::PlayerActions::Touch() const {
    return *_wrapper->_playerTouch;
}

engine::InputAction& PlayerInput::PlayerActions::Move() const {
    return *_wrapper->_playerMove;
}

engine::InputAction& PlayerInput::PlayerActions::Back() const {
    return *_wrapper->_playerBack;
}

engine::InputActionMap& PlayerInput::PlayerActions::Get() const {
    return *_wrapper->_player;
}

bool PlayerInput::PlayerActions::enabled() const {
    return Get().Enabled();
}

void PlayerInput::PlayerActions::Enable() const {
    Get().Enable();
}

void PlayerInput::PlayerActions::Disable() const {
    Get().Disable();
}

// The list lives in the wrapper, so a receiver added through one view can be removed through
// another view of the same wrapper.
void PlayerInput::PlayerActions::AddCallbacks(IPlayerActions* instance) const {
    AddReceiver(_wrapper->_playerActionsCallbackInterfaces, instance, PlayerHandlers(*this));
}

void PlayerInput::PlayerActions::UnregisterCallbacks(IPlayerActions* instance) const {
    Detach(instance, PlayerHandlers(*this));
}

void PlayerInput::PlayerActions::RemoveCallbacks(IPlayerActions* instance) const {
    RemoveReceiver(_wrapper->_playerActionsCallbackInterfaces, instance, PlayerHandlers(*this));
}

void PlayerInput::PlayerActions::SetCallbacks(IPlayerActions* instance) const {
    ReplaceReceivers(_wrapper->_playerActionsCallbackInterfaces, instance, PlayerHandlers(*this));
}

// Editor map view.

engine::InputAction& PlayerInput::EditorActions::SpeedUp() const {
    return *_wrapper->_editorSpeedUp;
}

engine::InputAction& PlayerInput::EditorActions::SlowDown() const {
    return *_wrapper->_editorSlowDown;
}

engine::InputAction& PlayerInput::EditorActions::PauseEditor() const {
    return *_wrapper->_editorPauseEditor;
}

engine::InputAction& PlayerInput::EditorActions::GiveExp() const {
    return *_wrapper->_editorGiveExp;
}

engine::InputActionMap& PlayerInput::EditorActions::Get() const {
    return *_wrapper->_editor;
}

bool PlayerInput::EditorActions::enabled() const {
    return Get().Enabled();
}

void PlayerInput::EditorActions::Enable() const {
    Get().Enable();
}

void PlayerInput::EditorActions::Disable() const {
    Get().Disable();
}

// The Editor list is separate from the Player list: an object that implements both interfaces has
// to be registered once with each view.
void PlayerInput::EditorActions::AddCallbacks(IEditorActions* instance) const {
    AddReceiver(_wrapper->_editorActionsCallbackInterfaces, instance, EditorHandlers(*this));
}

void PlayerInput::EditorActions::UnregisterCallbacks(IEditorActions* instance) const {
    Detach(instance, EditorHandlers(*this));
}

void PlayerInput::EditorActions::RemoveCallbacks(IEditorActions* instance) const {
    RemoveReceiver(_wrapper->_editorActionsCallbackInterfaces, instance, EditorHandlers(*this));
}

// Touches Editor receivers only; those of the Player map stay attached.
void PlayerInput::EditorActions::SetCallbacks(IEditorActions* instance) const {
    ReplaceReceivers(_wrapper->_editorActionsCallbackInterfaces, instance, EditorHandlers(*this));
}

}  // namespace Vesk
