// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout/binding.h"

namespace viandor {

const FieldState* RigidStateOf(const ViewState& view, const TextBinding& text) {
    // Which inputs only a rigid pavement reads is the engine's fact; the
    // table adds only their control names.
    for (const RigidInput& input : RigidInputs)
        if (input.Text == text.Member)
            return &(view.*input.State);
    return nullptr;
}

const OptionGroupBinding* FindOptionGroup(std::string_view name) {
    for (const OptionGroupBinding& group : OptionGroups)
        if (group.Name == name)
            return &group;
    return nullptr;
}

} // namespace viandor
