#pragma once
// The game's typed wrapper around the "PlayerInput" input-actions asset (input/
// Player.inputactions): the "Player" map (touch position, delta and press, move, back), the
// "Editor" map of development keys, and the "Touch" and "Keyboard" control schemes. The runtime's
// input system updates the asset at the start of every frame.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/resources/Resources.h"

namespace Vesk {

class PlayerInput {
public:
    using CallbackContext = engine::InputAction::CallbackContext;

    static constexpr std::string_view kAssetName = "input/Player.inputactions";

    class IPlayerActions {
    public:
        virtual ~IPlayerActions() = default;
        virtual void OnTouchPosition(const CallbackContext& context) = 0;
        virtual void OnTouchDelta(const CallbackContext& context) = 0;
        virtual void OnTouch(const CallbackContext& context) = 0;
        virtual void OnMove(const CallbackContext& context) = 0;
        virtual void OnBack(const CallbackContext& context) = 0;
    };

    class IEditorActions {
    public:
        virtual ~IEditorActions() = default;
        virtual void OnSpeedUp(const CallbackContext& context) = 0;
        virtual void OnSlowDown(const CallbackContext& context) = 0;
        virtual void OnPauseEditor(const CallbackContext& context) = 0;
        virtual void OnGiveExp(const CallbackContext& context) = 0;
    };

    // A light view of the "Player" map; copies look at the same wrapper.
    class PlayerActions {
    public:
        explicit PlayerActions(PlayerInput& wrapper) : _wrapper(&wrapper) {}

        [[nodiscard]] engine::InputAction& TouchPosition() const;
        [[nodiscard]] engine::InputAction& TouchDelta() const;
        [[nodiscard]] engine::InputAction& Touch() const;
        [[nodiscard]] engine::InputAction& Move() const;
        [[nodiscard]] engine::InputAction& Back() const;
        [[nodiscard]] engine::InputActionMap& Get() const;
        [[nodiscard]] bool enabled() const;
        operator engine::InputActionMap&() const { return Get(); }

        void Enable() const;
        void Disable() const;
        // Ignored for null or a receiver already registered; otherwise the receiver's handlers
        // follow started, performed and canceled of every action of the map.
        void AddCallbacks(IPlayerActions* instance) const;
        void UnregisterCallbacks(IPlayerActions* instance) const;
        void RemoveCallbacks(IPlayerActions* instance) const;
        // Replaces every registered receiver with this one.
        void SetCallbacks(IPlayerActions* instance) const;

    private:
        PlayerInput* _wrapper;
    };

    // A light view of the "Editor" map; copies look at the same wrapper.
    class EditorActions {
    public:
        explicit EditorActions(PlayerInput& wrapper) : _wrapper(&wrapper) {}

        [[nodiscard]] engine::InputAction& SpeedUp() const;
        [[nodiscard]] engine::InputAction& SlowDown() const;
        [[nodiscard]] engine::InputAction& PauseEditor() const;
        [[nodiscard]] engine::InputAction& GiveExp() const;
        [[nodiscard]] engine::InputActionMap& Get() const;
        [[nodiscard]] bool enabled() const;
        operator engine::InputActionMap&() const { return Get(); }

        void Enable() const;
        void Disable() const;
        void AddCallbacks(IEditorActions* instance) const;
        void UnregisterCallbacks(IEditorActions* instance) const;
        void RemoveCallbacks(IEditorActions* instance) const;
        void SetCallbacks(IEditorActions* instance) const;

    private:
        PlayerInput* _wrapper;
    };

    // Reads the asset and finds its maps and actions; throws engine::AssetError for a bad file
    // and std::invalid_argument naming a map or action that is missing. The runtime's input
    // system must outlive Dispose calls; the wrapper itself may outlive the runtime.
    PlayerInput(engine::Runtime& runtime, const engine::Resources& resources);
    PlayerInput(const PlayerInput&) = delete;
    PlayerInput& operator=(const PlayerInput&) = delete;

    [[nodiscard]] engine::InputActionAsset& asset() const { return *_asset; }
    [[nodiscard]] const std::optional<engine::InputBinding>& bindingMask() const;
    // The device paths whose bindings count ("<Touchscreen>", "<Keyboard>" ...); none: all.
    [[nodiscard]] const std::optional<std::vector<std::string>>& devices() const;
    [[nodiscard]] const std::vector<engine::InputControlScheme>& controlSchemes() const;
    [[nodiscard]] std::vector<engine::InputBinding> bindings() const;
    [[nodiscard]] bool Contains(const engine::InputAction& action) const;
    [[nodiscard]] auto begin() const { return _actions.begin(); }
    [[nodiscard]] auto end() const { return _actions.end(); }
    [[nodiscard]] engine::InputAction* FindAction(std::string_view actionNameOrId,
                                                  bool throwIfNotFound = false) const;
    [[nodiscard]] int FindBinding(const engine::InputBinding& bindingMask,
                                  engine::InputAction*& action) const;
    // The scheme named "Touch" / "Keyboard"; its index is looked up on first use and kept.
    [[nodiscard]] const engine::InputControlScheme& TouchScheme();
    [[nodiscard]] const engine::InputControlScheme& KeyboardScheme();
    [[nodiscard]] PlayerActions Player() { return PlayerActions(*this); }
    [[nodiscard]] EditorActions Editor() { return EditorActions(*this); }

    void SetBindingMask(std::optional<engine::InputBinding> mask);
    // Throws std::invalid_argument naming an unknown device.
    void SetDevices(std::optional<std::vector<std::string>> devices);
    void Enable();
    void Disable();
    // Disables every action and stops the updates; the wrapper stays readable until destroyed.
    void Dispose();

private:
    [[nodiscard]] const engine::InputControlScheme& SchemeAt(int& cachedIndex,
                                                             std::string_view name) const;

    engine::InputSystem* _inputSystem;
    std::shared_ptr<engine::InputActionAsset> _asset;
    std::vector<engine::InputAction*> _actions;

    engine::InputActionMap* _player;
    std::vector<IPlayerActions*> _playerActionsCallbackInterfaces;
    engine::InputAction* _playerTouchPosition;
    engine::InputAction* _playerTouchDelta;
    engine::InputAction* _playerTouch;
    engine::InputAction* _playerMove;
    engine::InputAction* _playerBack;

    engine::InputActionMap* _editor;
    std::vector<IEditorActions*> _editorActionsCallbackInterfaces;
    engine::InputAction* _editorSpeedUp;
    engine::InputAction* _editorSlowDown;
    engine::InputAction* _editorPauseEditor;
    engine::InputAction* _editorGiveExp;

    int _touchSchemeIndex = -1;
    int _keyboardSchemeIndex = -1;
};

}  // namespace Vesk
