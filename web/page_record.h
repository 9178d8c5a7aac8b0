// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The design record as the page takes it from the engine: its printed page,
// and the HTML and tab-separated forms the clipboard takes.

#include "layout/design_record.h"

#include <emscripten/val.h>

namespace viandor::web {

emscripten::val PrintedPageValue(const DesignRecord& record);
emscripten::val RecordFormsValue(const DesignRecord& record);

// What the page says of the record in its own words: after a copy, or where
// there was nothing to copy.
emscripten::val RecordTexts();

} // namespace viandor::web
