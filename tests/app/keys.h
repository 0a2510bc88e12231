// A keyboard with some keys down.
#pragma once

#include "app/input_state.h"

#include <vector>

inline InputState holding(const std::vector<KeySlot>& keys) {
    InputState input;
    for (const KeySlot key : keys) {
        input.handle(KeyEvent{key, true});
    }
    return input;
}
