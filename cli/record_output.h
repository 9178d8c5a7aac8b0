// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The design record on the terminal, in the forms the window gives it: the
// HTML and the tab-separated text its copy puts on the clipboard, and the
// printed page's lines as plain text.

#include "layout/design_record.h"

#include <optional>
#include <string>
#include <string_view>

namespace viandor::cli {

enum class RecordForm { Text, Tsv, Html };

// "texto", "tsv" or "html"; nothing for another word.
std::optional<RecordForm> RecordFormNamed(std::string_view name);

// `date`: when the record is made, as every face writes it (layout/record_date.h).
std::string RecordIn(RecordForm form, const DesignRecord& record, std::string_view date);

} // namespace viandor::cli
