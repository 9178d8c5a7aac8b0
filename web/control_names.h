// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The page's words for the layout table's kinds, alignments and looks: the
// class names its stylesheets draw by, the same in the markup written at
// build time and in the layout the engine hands the page.

#include "layout/control_table.h"

namespace viandor::web {

constexpr const char* KindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::Label: return "label";
    case ControlKind::Frame: return "frame";
    case ControlKind::Option: return "option";
    case ControlKind::Combo: return "combo";
    case ControlKind::TextBox: return "text";
    case ControlKind::Button: return "button";
    }
    return "";
}

constexpr const char* AlignName(TextAlign align) {
    switch (align) {
    case TextAlign::Left: return "left";
    case TextAlign::Center: return "center";
    case TextAlign::Right: return "right";
    }
    return "";
}

constexpr const char* LookName(ControlLook look) {
    switch (look) {
    case ControlLook::System: return "system";
    case ControlLook::Banner: return "banner";
    case ControlLook::Credit: return "credit";
    case ControlLook::Result: return "result";
    case ControlLook::Observation: return "observation";
    }
    return "";
}

} // namespace viandor::web
