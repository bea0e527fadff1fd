/*
 * Turns a position into a colour by finding the first key at or after it and blending from the key
 * before; positions outside the keys take the nearest end's colour.
 */
#pragma once

#include <glm/glm.hpp>

#include <algorithm>
#include <vector>

namespace engine {

// A colour ramp over [0, 1]: keys sorted by time, linear between them.
struct Gradient {
    struct Key {
        float time;
        glm::vec4 color;
    };
    std::vector<Key> keys;

    glm::vec4 Evaluate(float t) const {
        if (keys.empty()) return glm::vec4(1.0f);
        if (t <= keys.front().time) return keys.front().color;
        for (std::size_t i = 1; i < keys.size(); ++i) {
            if (t <= keys[i].time) {
                const float span = keys[i].time - keys[i - 1].time;
                // Keys at 0.2 and 0.6 give s = 0.25 for t = 0.3.
                const float s = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
                return glm::mix(keys[i - 1].color, keys[i].color, std::clamp(s, 0.0f, 1.0f));
            }
        }
        return keys.back().color;
    }
};

}  // namespace engine
