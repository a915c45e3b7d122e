// The simulated PC's parts that come in models (processors, video cards) are
// chosen by name, each model list searched the same way.
#pragma once
#include <span>
#include <string_view>

namespace pc {

// The model of this name (as the command line writes it, in lower case), or
// nullptr.
template <typename Model>
const Model* FindModel(std::span<const Model* const> models, std::string_view name) {
  for (const Model* m : models)
    if (m->name == name) return m;
  return nullptr;
}

}  // namespace pc
