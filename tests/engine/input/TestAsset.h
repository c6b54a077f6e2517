/*
 * Supplies the JSON document the input tests load, with actions chosen to differ in type, binding
 * group and start-up behaviour. Tests look actions up by name, so renaming one here breaks them at
 * run time and not at compile time.
 */
#pragma once
// A small input-actions asset for the input tests: touch and keyboard schemes, one map "Play".

#include <nlohmann/json.hpp>

#include <string>

namespace input_test {

// Parses the text anew on each call, so a caller may change its copy freely. Tap's binding is in
// the Touch group, the key bindings are in Keyboard, and Point and Drag have no group; the mask
// test relies on that split. Two bindings share the "up" part of Move, so W and the up arrow can
// be held together. Charge is the one action with an initial state check, which separates it from
// Tap when input is already held on enabling.
inline nlohmann::json TestAssetJson() {
    return nlohmann::json::parse(R"({
      "name": "Test",
      "controlSchemes": [
        {"name": "Touch", "bindingGroup": "Touch", "devices": [{"devicePath": "<Touchscreen>"}]},
        {"name": "Keyboard", "bindingGroup": "Keyboard", "devices": [{"devicePath": "<Keyboard>"}]}
      ],
      "maps": [{
        "name": "Play", "id": "map-play",
        "actions": [
          {"name": "Tap", "type": "Button", "id": "action-tap"},
          {"name": "Point", "type": "PassThrough", "expectedControlType": "Vector2"},
          {"name": "Drag", "type": "PassThrough", "expectedControlType": "Vector2"},
          {"name": "Move", "type": "Value", "expectedControlType": "Vector2"},
          {"name": "Jump", "type": "Button"},
          {"name": "Charge", "type": "Value", "expectedControlType": "Button",
           "initialStateCheck": true}
        ],
        "bindings": [
          {"path": "<Pointer>/press", "action": "Tap", "groups": "Touch"},
          {"path": "<Pointer>/position", "action": "Point"},
          {"path": "<Pointer>/delta", "action": "Drag"},
          {"name": "WASD", "path": "2DVector", "action": "Move", "isComposite": true},
          {"name": "up", "path": "<Keyboard>/w", "action": "Move", "isPartOfComposite": true,
           "groups": "Keyboard"},
          {"name": "down", "path": "<Keyboard>/s", "action": "Move", "isPartOfComposite": true,
           "groups": "Keyboard"},
          {"name": "left", "path": "<Keyboard>/a", "action": "Move", "isPartOfComposite": true,
           "groups": "Keyboard"},
          {"name": "right", "path": "<Keyboard>/d", "action": "Move", "isPartOfComposite": true,
           "groups": "Keyboard"},
          {"name": "up", "path": "<Keyboard>/upArrow", "action": "Move",
           "isPartOfComposite": true, "groups": "Keyboard"},
          {"path": "<Keyboard>/space", "action": "Jump", "groups": "Keyboard"},
          {"path": "<Keyboard>/enter", "action": "Charge", "groups": "Keyboard"}
        ]
      }]
    })");
}

}  // namespace input_test
